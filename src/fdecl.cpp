/* Function definitions: the function is installed (over any earlier
   declaration), its block opened, the prologue emitted, the parameters
   installed at their frame offsets and its control record pushed; at the
   end of the body all of that is undone in reverse, except that the
   function stays installed. */
#include "attributes.h"
#include "fdecl.h"

#include <cstring>
#include <unordered_map>
#include <vector>

#include "backend-x86.h"
#include "control.h"
#include "encode.h"
#include "language.h"
#include "message.h"
#include "symtab.h"
#include "tree.h"

static char empty_fname[1] = "";

/* Run at the end of close_fcn; null when none is established. */
static void (*close_func)(void) = nullptr;

/* The body of an erroneous or non-function header is still compiled, in
   a block of its own with a void result, but without prologue. */
static void open_headless_fcn(void)
{
    st_enter_block();
    start_function(ty_build_basic(TYVOID));
    global_static_fname = empty_fname;
    /* its code goes into a private function of its own, not into data */
    if (features.headless_bodies_in_text)
        encode_fcn_entry(new_symbol(), TRUE);
}

/* TRUE if the two lists have the same parameter types in step. */
static BOOLEAN same_param_types(PARAM_LIST a, PARAM_LIST b)
{
    for (; a && b; a = a->next, b = b->next)
        if (a->type != b->type)
            return FALSE;
    return !a && !b;
}

/* The parameter list written in the definition: that of the function
   node applied last, next to the identifier.  A shared function type keeps
   the names of the declaration that first built it, so an earlier
   prototype may have named the parameters otherwise. */
static PARAM_LIST definition_params(DECL declarator, PARAM_LIST type_params)
{
    DECL last = nullptr;
    for (DECL d = declarator; d; ) {
        switch (d->tag) {
        case POINTER:
            if (!d->u.pointer.is_ref)
                last = d;
            d = d->u.pointer.subdecl;
            break;
        case FUNCTION:
            last = d;
            d = d->u.function.subdecl;
            break;
        case ARRAY:
            last = d;
            d = d->u.array.subdecl;
            break;
        default:
            d = nullptr;
            break;
        }
    }
    if (last && last->tag == FUNCTION &&
        same_param_types(last->u.function.params, type_params))
        return last->u.function.params;
    return type_params;
}

/* Reports a conflict with the visible declaration of id, then replaces
   it: a definition always ends up as an FDECL record.  Where names are
   declared again, the definition's declaration has been checked. */
static void replace_earlier_decl(ST_ID id, TYPE type, TYPE result, ST_DR dr,
                                 int block, STORAGE_CLASS sc)
{
    if (block != 0)
        bug("open_fcn: cannot declare function inside local block #%d",
            block);
    if (features.redeclarations) {
        /* checked by the declaration */
    } else if (dr->tag == GDECL && ty_query(dr->u.decl.type) == TYFUNC) {
        PARAMSTYLE style;
        PARAM_LIST params;
        TYPE old_result = ty_query_func(dr->u.decl.type, &style, &params);
        if (!ty_test_equality(old_result, result))
            error("incompatible return type in function declaration");
    } else {
        error("duplicate or incompatible function declaration `%s'",
              st_get_id_str(id));
    }
    if (!install_decl(id, type, FDECL, sc, 0, FALSE, 1))
        bug("open_fcn: no data record to replace");
}

/* What the file-scope declarations of a function have said so far:
   external once one said extern or left inline out; private_definition
   when its definition was emitted without export as an inline one. */
typedef struct {
    BOOLEAN external;
    BOOLEAN private_definition;
} INLINE_RECORD;

static std::unordered_map<ST_ID, INLINE_RECORD> inline_records;

void note_function_declaration(ST_ID id, BOOLEAN is_inline, STORAGE_CLASS sc)
{
    if (is_inline && sc != EXTERN_SC)
        return;
    INLINE_RECORD &r = inline_records[id];
    if (r.private_definition && !r.external)
        b_export_symbol(assembly_name(id));
    r.external = TRUE;
}

/* TRUE when the definition of id, saying inline or not, is an inline
   definition, which is not exported; recorded for later declarations. */
static BOOLEAN is_inline_definition(ST_ID id, BOOLEAN is_inline, STORAGE_CLASS sc)
{
    if (!is_inline || sc == EXTERN_SC) {
        inline_records[id].external = TRUE;
        return FALSE;
    }
    INLINE_RECORD &r = inline_records[id];
    r.private_definition = !r.external;
    return r.private_definition;
}

static void install_params(PARAM_LIST params, int (*store)(TYPE, BOOLEAN));

/* A function is private to the file when its definition or an earlier
   declaration says static, and its code is when it is an inline
   definition.  The function keeps a "..." of its own parameter list, so
   later calls may pass more arguments. */
void open_fcn(DLIST header, DECL declarator, STORAGE_CLASS sc,
              PARAM_LIST old_style, BOOLEAN is_inline)
{
    if (!header) {
        open_headless_fcn();
        return;
    }
    if (ty_query(header->type) != TYFUNC) {
        error("id in function declaration not of function type");
        open_headless_fcn();
        return;
    }

    PARAMSTYLE style;
    PARAM_LIST params;
    TYPE result = ty_query_func(header->type, &style, &params);
    TYPE type = ty_build_func(result, style == DOT_DOT_DOT ? DOT_DOT_DOT : PROTOTYPE,
                              params);
    ST_ID id = header->id;

    int block;
    ST_DR dr = st_lookup(id, &block);
    BOOLEAN is_static = sc == STATIC_SC
        || (dr && block == 0 && (dr->tag == GDECL || dr->tag == FDECL)
            && dr->u.decl.sc == STATIC_SC);
    STORAGE_CLASS record_sc = is_static ? STATIC_SC : NO_SC;
    if (dr)
        replace_earlier_decl(id, type, result, dr, block, record_sc);
    else if (!install_decl(id, type, FDECL, record_sc, 0, FALSE, 0))
        bug("open_fcn: data record already installed");

    BOOLEAN is_private = is_static || is_inline_definition(id, is_inline, sc);
    st_enter_block();
    b_next_section(symbol_section(assembly_name(id)));
    b_debug_function_begin(assembly_name(id), type, !is_private, sc_line());
    encode_fcn_entry(assembly_name(id), is_private);
    if (is_record(result))
        store_result_pointer();
    PARAM_LIST installed = old_style != NULL ? old_style
        : declarator ? definition_params(declarator, params) : params;
    if (old_style != NULL)
        install_params(old_style, store_promoted_param);
    else
        install_store_params(installed);
    start_function(result);
    size_variable_length_params(installed);
}

void install_store_params(PARAM_LIST params)
{
    install_params(params, store_formal_param);
}

/* Parameters in source order, each given its slot by STORE; a reference
   parameter keeps its declared type and its flag, so its uses go through
   the address it holds. */
static void install_params(PARAM_LIST params, int (*store)(TYPE, BOOLEAN))
{
    if (is_void_param_list(params))
        return;
    for (PARAM_LIST p = params; p; p = p->next) {
        if (p->id == NULL) {
            error("parameter name omitted in function definition");
            continue;
        }
        int binding = store(p->type, p->is_ref);
        if (!install_decl(p->id, p->type, PDECL, AUTO_SC, binding, p->is_ref,
                          0))
            bug("install_params: duplicate parameter declaration");
    }
}

/* The function's record goes first: its return label is placed before
   the epilogue.  In the full language, main returns 0 when its body ends
   without a return, as C99 has it.  The established callback runs last. */
void close_fcn(void)
{
    TYPE result = function_record("close_fcn")->u.fn.type;
    if (features.main_returns_zero && strcmp(global_static_fname, "main") == 0
        && ty_query(result) == TYSIGNEDINT)
        return_statement(make_int_const_expr(0));
    end_function();
    encode_fcn_exit();
    st_exit_block();
    if (close_func != nullptr)
        close_func();
}

/* The ends reached of the functions defined so far that return a value. */
static std::vector<DIAG_PLACE> ends_reached;

void note_end_reached(DIAG_PLACE closing)
{
    TYPE result = function_record("note_end_reached")->u.fn.type;
    if (features.return_value_warnings && ty_query(result) != TYVOID
        && strcmp(global_static_fname, "main") != 0)
        ends_reached.push_back(closing);
}

void warn_ends_reached(void)
{
    if (compiler_errors == 0)
        for (DIAG_PLACE at : ends_reached)
            warning_place(at, "return-type", "control reaches end of non-void function");
    ends_reached.clear();
}

void fd_establish_close_func(void (*f)(void))
{
    close_func = f;
}
