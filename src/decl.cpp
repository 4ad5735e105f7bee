/* Declarations as both parsers read them: specifiers, declarators in
   file scope and in blocks, tags, members, parameters and function
   definitions. */
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "attributes.h"
#include "decl.h"
#include "backend-x86.h"
#include "encode.h"
#include "fdecl.h"
#include "language.h"
#include "message.h"

/* The file-scope objects declared without initial values, in order: their
   zero-filled storage waits for the end of the unit. */
static std::vector<ST_ID> tentative_objects;

/* TRUE for a type whose value a call without prototype cannot pass as
   it is: the default promotions widen it. */
static BOOLEAN is_promoted(TYPE type)
{
    switch (ty_query(type)) {
    case TYSIGNEDCHAR: case TYUNSIGNEDCHAR: case TYSIGNEDSHORTINT:
    case TYUNSIGNEDSHORTINT: case TYFLOAT: case TYBOOL:
        return TRUE;
    default:
        return FALSE;
    }
}

/* The composite of the types of two declarations of one name, or null
   when they conflict: a prototype completes a function declared without
   one (whose parameters must then be of promoted types), a dimension an
   array declared without one. */
static TYPE composite_type(TYPE old, TYPE now)
{
    if (ty_test_equality(old, now))
        return now;
    if (compatible_functions(old, now)) {
        PARAMSTYLE style;
        PARAM_LIST params;
        ty_query_func(old, &style, &params);
        TYPE prototyped = params != NULL ? old : now;
        ty_query_func(prototyped, &style, &params);
        for (PARAM_LIST p = params; p != NULL; p = p->next)
            if (is_promoted(p->type))
                return NULL;
        return prototyped;
    }
    if (ty_query(old) != TYARRAY || ty_query(now) != TYARRAY)
        return NULL;
    DIMFLAG f1, f2;
    unsigned int d1, d2;
    TYPE e1 = ty_query_array(old, &f1, &d1);
    TYPE e2 = ty_query_array(now, &f2, &d2);
    if (!ty_test_equality(e1, e2) || (f1 == DIM_PRESENT && f2 == DIM_PRESENT))
        return NULL;
    return f1 == DIM_PRESENT ? old : now;
}

/* The file-scope record that a declaration of id at file scope meets:
   null for none, after a message for one that is not an object or a
   function. */
static ST_DR earlier_file_scope_record(ST_ID id, BOOLEAN *other_kind)
{
    int block;
    ST_DR dr = st_lookup(id, &block);
    *other_kind = FALSE;
    if (dr == NULL || block != 0)
        return NULL;
    if (dr->tag == GDECL || dr->tag == FDECL)
        return dr;
    error("`%s' redeclared as different kind of symbol", st_get_id_str(id));
    *other_kind = TRUE;
    return NULL;
}

/* The type of a declaration of a name declared before as old, with class
   sc: the composite type, or null after a message for a conflict of types
   or of linkage.  A static name stays static when declared again extern,
   and a function also without class. */
/* The quote that opens a name in a message: GNU tools write 'x'. */
static const char *lq(void)
{
    return features.gnu_diagnostics ? "'" : "`";
}

/* In the full language a message about a name declared again is followed
   by a note at the earlier declaration (WHAT: declaration, definition). */
static void note_earlier(ST_DR old, const char *name, const char *what)
{
    if (features.gnu_diagnostics)
        note_place(DIAG_PLACE{old->u.decl.line, old->u.decl.column},
                   "previous %s of '%s' with type '%s'", what, name,
                   ty_spelling(old->u.decl.type).c_str());
}

/* conflicting types for id, declared before as OLD (at its line in the
   specified form; in the full language at the declarator, and a note at
   the earlier one). */
static void report_conflicting_types(ST_DR old, ST_ID id, TYPE type)
{
    const char *name = st_get_id_str(id);
    if (features.gnu_diagnostics)
        error_place(declarator_place(id), "conflicting types for '%s'; have '%s'", name,
                    ty_spelling(type).c_str());
    else
        error("conflicting types for `%s' (declared at line %d)", name, old->u.decl.line);
    note_earlier(old, name, "declaration");
}

static TYPE redeclared_type(ST_ID id, ST_DR old, TYPE type, STORAGE_CLASS sc)
{
    const char *name = st_get_id_str(id);
    TYPE composite = composite_type(old->u.decl.type, type);
    if (composite == NULL) {
        report_conflicting_types(old, id, type);
        return NULL;
    }
    BOOLEAN was_static = old->u.decl.sc == STATIC_SC;
    BOOLEAN to_static = sc == STATIC_SC && !was_static;
    if (!to_static && !(sc == NO_SC && was_static && ty_query(type) != TYFUNC))
        return composite;
    const char *now = to_static ? "static" : "non-static";
    const char *before = to_static ? "non-static" : "static";
    if (features.gnu_diagnostics)
        error_place(declarator_place(id), "%s declaration of '%s' follows %s declaration", now,
                    name, before);
    else
        error("%s declaration of `%s' follows %s declaration", now, name, before);
    note_earlier(old, name, "declaration");
    return NULL;
}

/* The names that calls declared implicitly, each with the line of the
   first such call: every later declaration of the name with linkage must
   agree with int (). */
static std::unordered_map<ST_ID, int> implicit_lines;

/* The type of an implicit declaration. */
static TYPE implicit_type(void)
{
    return ty_build_func(ty_build_basic(TYSIGNEDINT), PROTOTYPE, NULL);
}

void declare_implicitly(ST_ID id, int line)
{
    if (!implicit_lines.emplace(id, line).second)
        ;
    else if (features.gnu_diagnostics) {
        DIAG_PLACE at = diag_here();
        warning_place(at.line == line ? at : DIAG_PLACE{line, 0}, "implicit-function-declaration",
                      "implicit declaration of function '%s'", st_get_id_str(id));
    } else
        warning_at(line, "implicit declaration of function `%s'", st_get_id_str(id));
    install_decl(id, implicit_type(), GDECL, EXTERN_SC, 0, FALSE, 0);
}

/* The GNU builtins that are library functions under another name: the
   C library's own, and libgcc's bit counts.  The signature is the return
   type's code, then the parameters' (a trailing '.' for "..."): v void,
   i int, u unsigned, l long, L long long, Q unsigned long long, d double,
   f float, p void *, P const void *, s char *, S const char *. */
struct LIBRARY_BUILTIN {
    const char *name;       /* after __builtin_ */
    const char *symbol;
    const char *signature;
};

static const LIBRARY_BUILTIN library_builtins[] = {
    { "abort", "abort", "v" }, { "exit", "exit", "vi" }, { "_exit", "_exit", "vi" },
    { "memcpy", "memcpy", "ppPu" }, { "memmove", "memmove", "ppPu" },
    { "memset", "memset", "ppiu" }, { "memcmp", "memcmp", "iPPu" },
    { "memchr", "memchr", "pPiu" }, { "strlen", "strlen", "uS" },
    { "strcpy", "strcpy", "ssS" }, { "strncpy", "strncpy", "ssSu" },
    { "strcat", "strcat", "ssS" }, { "strncat", "strncat", "ssSu" },
    { "strcmp", "strcmp", "iSS" }, { "strncmp", "strncmp", "iSSu" },
    { "strchr", "strchr", "sSi" }, { "strrchr", "strrchr", "sSi" },
    { "strstr", "strstr", "sSS" }, { "strdup", "strdup", "sS" },
    { "printf", "printf", "iS." }, { "sprintf", "sprintf", "isS." },
    { "snprintf", "snprintf", "isuS." }, { "fprintf", "fprintf", "ipS." },
    { "puts", "puts", "iS" }, { "putchar", "putchar", "ii" }, { "fputs", "fputs", "iSp" },
    { "malloc", "malloc", "pu" }, { "calloc", "calloc", "puu" },
    { "realloc", "realloc", "ppu" }, { "free", "free", "vp" },
    { "abs", "abs", "ii" }, { "labs", "labs", "ll" }, { "llabs", "llabs", "LL" },
    { "copysign", "copysign", "ddd" }, { "copysignf", "copysignf", "fff" },
    { "ffs", "ffs", "ii" }, { "ffsl", "ffsl", "il" }, { "ffsll", "ffsll", "iL" },
    { "clz", "__clzsi2", "iu" }, { "clzl", "__clzsi2", "iu" }, { "clzll", "__clzdi2", "iQ" },
    { "ctz", "__ctzsi2", "iu" }, { "ctzl", "__ctzsi2", "iu" }, { "ctzll", "__ctzdi2", "iQ" },
    { "clrsb", "__clrsbsi2", "ii" }, { "clrsbl", "__clrsbsi2", "ii" },
    { "clrsbll", "__clrsbdi2", "iL" },
    { "popcount", "__popcountsi2", "iu" }, { "popcountl", "__popcountsi2", "iu" },
    { "popcountll", "__popcountdi2", "iQ" },
    { "parity", "__paritysi2", "iu" }, { "parityl", "__paritysi2", "iu" },
    { "parityll", "__paritydi2", "iQ" },
    { "bswap32", "__bswapsi2", "uu" }, { "bswap64", "__bswapdi2", "QQ" },
};

static TYPE library_builtin_type(char code)
{
    TYPE plain_char = ty_build_basic(TYSIGNEDCHAR);
    switch (code) {
    case 'v': return ty_build_basic(TYVOID);
    case 'i': return ty_build_basic(TYSIGNEDINT);
    case 'u': return ty_build_basic(TYUNSIGNEDINT);
    case 'l': return ty_build_basic(TYSIGNEDLONGINT);
    case 'L': return ty_build_basic(TYSIGNEDLONGLONGINT);
    case 'Q': return ty_build_basic(TYUNSIGNEDLONGLONGINT);
    case 'd': return ty_build_basic(TYDOUBLE);
    case 'f': return ty_build_basic(TYFLOAT);
    case 'p': return ty_build_ptr(ty_build_basic(TYVOID), NO_QUAL);
    case 'P': return ty_build_ptr_to(ty_build_basic(TYVOID), NO_QUAL, CONST_QUAL);
    case 's': return ty_build_ptr(plain_char, NO_QUAL);
    default: return ty_build_ptr_to(plain_char, NO_QUAL, CONST_QUAL);
    }
}

BOOLEAN declare_library_builtin(ST_ID id)
{
    const char *name = st_get_id_str(id);
    if (strncmp(name, "__builtin_", 10) != 0)
        return FALSE;
    for (const LIBRARY_BUILTIN &b : library_builtins) {
        if (strcmp(name + 10, b.name) != 0)
            continue;
        const char *sig = b.signature;
        PARAMSTYLE style = PROTOTYPE;
        PARAM_LIST params = NULL, last = NULL;
        for (const char *c = sig + 1; *c != '\0'; c++) {
            if (*c == '.') {
                style = DOT_DOT_DOT;
                break;
            }
            PARAM_LIST param = plist_alloc();
            param->id = NULL;
            param->type = library_builtin_type(*c);
            param->sc = NO_SC;
            param->qu = NO_QUAL;
            param->err = FALSE;
            param->is_ref = FALSE;
            param->next = NULL;
            param->prev = last == NULL ? param : last;
            if (last == NULL)
                params = param;
            else
                last->next = param;
            params->prev = param;
            last = param;
        }
        if (params == NULL)
            params = void_param_list();
        TYPE type = ty_build_func(library_builtin_type(sig[0]), style, params);
        install_decl(id, type, GDECL, EXTERN_SC, 0, FALSE, 0);
        ATTRIBUTES attrs;
        attrs.asm_name = b.symbol;
        note_symbol_attributes(id, attrs, TRUE);
        return TRUE;
    }
    return FALSE;
}

/* FALSE after a message when id was declared implicitly and the
   declaration of type with class sc, seeing no other, conflicts. */
static BOOLEAN agrees_with_implicit(ST_ID id, TYPE type, STORAGE_CLASS sc)
{
    auto found = implicit_lines.find(id);
    if (found == implicit_lines.end())
        return TRUE;
    ST_DR_REC old = {};
    old.tag = GDECL;
    old.u.decl.type = implicit_type();
    old.u.decl.sc = EXTERN_SC;
    old.u.decl.line = found->second;
    return redeclared_type(id, &old, type, sc) != NULL;
}

/* A new file-scope record of id, without storage yet. */
static void install_global(ST_ID id, TYPE type, STORAGE_CLASS sc)
{
    install_decl(id, type, GDECL, sc, 0, FALSE, 0);
}

/* The initial values of a refused file-scope declaration (with an
   initializer when init_flag) go into private storage, so that they are
   read and checked as usual; the file is not assembled. */
static void store_refused_values(BOOLEAN init_flag)
{
    if (init_flag)
        encode_global_decl(new_symbol(), ty_build_basic(TYSIGNEDINT), TRUE, TRUE);
}

/* The storage of a file-scope object with its initial values to come:
   emitted now, once. */
static void define_global(ST_ID id, ST_DR dr)
{
    if (dr->u.decl.defined) {
        if (features.gnu_diagnostics)
            error_place(declarator_place(id), "redefinition of '%s'", st_get_id_str(id));
        else
            error("redefinition of %s%s'", lq(), st_get_id_str(id));
        note_earlier(dr, st_get_id_str(id), "definition");
        store_refused_values(TRUE);
        return;
    }
    if (dr->u.decl.sc == EXTERN_SC)
        dr->u.decl.sc = NO_SC;
    dr->u.decl.defined = TRUE;
    TYPE storage = dr->u.decl.type;
    /* a void object has no storage: reported, and given an int's so that
       its initializer goes somewhere (the file is not assembled) */
    if (ty_query(storage) == TYVOID && features.void_objects_refused) {
        error("variable or field `%s' declared void", st_get_id_str(id));
        storage = ty_build_basic(TYSIGNEDINT);
    }
    encode_global_decl(assembly_name(id), storage, TRUE,
                       dr->u.decl.sc == STATIC_SC);
}

/* A tentative definition: the object's zero-filled storage goes out at
   the end of the unit unless a definition with initial values comes. */
static void define_tentatively(ST_ID id, ST_DR dr)
{
    if (dr->u.decl.sc == EXTERN_SC)
        dr->u.decl.sc = NO_SC;
    TYPE type = dr->u.decl.type;
    if ((is_record(type) && ty_retrieve_members(type) == NULL) || ty_query(type) == TYVOID) {
        error("storage size of `%s' isn't known", st_get_id_str(id));
        return;
    }
    if (!dr->u.decl.defined && !dr->u.decl.tentative) {
        dr->u.decl.tentative = TRUE;
        tentative_objects.push_back(id);
    }
}

/* The class of a file-scope declaration: auto and register are
   reported, and the name declared without a class. */
static STORAGE_CLASS file_scope_class(STORAGE_CLASS sc, ST_ID id)
{
    if (!features.file_scope_classes_checked)
        return sc;
    if (sc == AUTO_SC)
        error("file-scope declaration of `%s' specifies `auto'", st_get_id_str(id));
    else if (sc == REGISTER_SC)
        error("register name not specified for `%s'", st_get_id_str(id));
    else
        return sc;
    return NO_SC;
}

/* A file-scope declarator of the full language.  A name declared again
   with a compatible type is the same object or function, of the
   composite type (which the initializer fills); an object is defined once
   with initial values, and declared without them (and not extern) it is a
   tentative definition. */
static void declare_file_scope(BUCKET_PTR bucket, DLIST dl, BOOLEAN init_flag)
{
    STORAGE_CLASS sc = file_scope_class(get_class(bucket), dl->id);
    BOOLEAN other_kind;
    ST_DR dr = earlier_file_scope_record(dl->id, &other_kind);
    if (other_kind) {
        store_refused_values(init_flag);
        return;
    }
    if (dr != NULL) {
        TYPE type = redeclared_type(dl->id, dr, dl->type, sc);
        if (type == NULL) {
            store_refused_values(init_flag);
            return;
        }
        dr->u.decl.type = dl->type = type;
        /* a definition stays the place that later ones are told of */
        if (!dr->u.decl.defined)
            mark_declared_here(dr, dl->id);
    } else {
        if (!agrees_with_implicit(dl->id, dl->type, sc)) {
            store_refused_values(init_flag);
            return;
        }
        install_global(dl->id, dl->type, sc);
        int block;
        dr = st_lookup(dl->id, &block);
    }
    if (ty_query(dl->type) == TYFUNC)
        return;
    if (init_flag)
        define_global(dl->id, dr);
    else if (sc != EXTERN_SC && is_open_array(dl->type))
        error("array size missing in `%s'", st_get_id_str(dl->id));
    else if (sc != EXTERN_SC)
        define_tentatively(dl->id, dr);
}

/* At the end of the unit, the storage of each tentative definition that
   no definition with initial values followed, zero-filled. */
void end_translation_unit(void)
{
    for (ST_ID id : tentative_objects) {
        int block;
        ST_DR dr = st_lookup(id, &block);
        if (dr != NULL && dr->tag == GDECL && !dr->u.decl.defined)
            encode_global_decl(assembly_name(id), dr->u.decl.type, FALSE,
                               dr->u.decl.sc == STATIC_SC);
    }
    tentative_objects.clear();
}

/* A file-scope declarator: its storage is emitted and it is installed.  An
   extern declaration without initializer only declares the name, so that
   the object can be defined later or in another translation unit. */
void declare_global(BUCKET_PTR bucket, DLIST dl, BOOLEAN init_flag)
{
    if (features.redeclarations) {
        declare_file_scope(bucket, dl, init_flag);
        return;
    }
    if (get_class(bucket) == EXTERN_SC && !init_flag) {
        make_extern_declaration(dl->id, dl->type);
        return;
    }
    if (!init_flag && is_open_array(dl->type)) {
        error("array size missing in `%s'", st_get_id_str(dl->id));
        return;
    }
    make_global_declaration(dl->id, dl->type, init_flag, get_class(bucket));
}

/* The names of the locals declared at the head of the current block and
   not installed yet: the installation waits for the whole list, but such
   a name already hides a typedef name of an outer block. */
static std::vector<ST_ID> block_names;

void forget_block_names(void)
{
    block_names.clear();
}

/* In the full language each local is reserved and installed as soon as
   it is declared.  A function declared in a block is declared extern. */
static void declare_local(DLIST dl)
{
    TYPETAG t = ty_query(dl->type);
    const char *name = st_get_id_str(dl->id);
    if (t == TYFUNC)
        install_decl(dl->id, dl->type, GDECL, EXTERN_SC, 0, FALSE, 0);
    else if (dl->is_ref)
        error("reference `%s' is not a parameter", name);
    else if (t == TYVOID)
        error("`%s' has void type", name);
    else if (is_open_array(dl->type))
        error("array size missing in `%s'", name);
    else
        make_local(dl->id, dl->type);
}

/* An extern declaration or a function declaration in a block names the
   object or function of file scope: of the composite type with a visible
   file-scope declaration, which it must agree with. */
static void declare_block_extern(DLIST dl)
{
    int block;
    ST_DR dr = st_lookup(dl->id, &block);
    TYPE type = dl->type;
    STORAGE_CLASS sc = EXTERN_SC;
    if (dr != NULL && block == 0 && (dr->tag == GDECL || dr->tag == FDECL)) {
        type = redeclared_type(dl->id, dr, dl->type, EXTERN_SC);
        if (type == NULL)
            return;
        if (dr->u.decl.sc == STATIC_SC)
            sc = STATIC_SC;
    } else if (!agrees_with_implicit(dl->id, dl->type, EXTERN_SC)) {
        return;
    }
    install_decl(dl->id, type, GDECL, sc, 0, FALSE, 0);
}

/* TRUE in the full language when the declared object itself is const:
   for a pointer the specifiers' const is the pointed-to object's, and
   the pointer's own comes after its '*'. */
BOOLEAN declares_const(BUCKET_PTR, DLIST dl)
{
    return features.const_objects && (dl->qual & CONST_QUAL) && ty_query(dl->type) != TYFUNC;
}

BOOLEAN refuses_variably_modified(ST_ID id, TYPE type, STORAGE_CLASS sc)
{
    if (!ty_is_variably_modified(type) || (sc != STATIC_SC && sc != EXTERN_SC))
        return FALSE;
    if (sc == STATIC_SC && ty_query_vla_slot(type) != 0)
        error("storage size of `%s' isn't constant", st_get_id_str(id));
    else
        error("object with variably modified type `%s' must have no linkage",
              st_get_id_str(id));
    return TRUE;
}

/* A declarator without initializer.  At file scope the global is emitted
   and installed at once; a typedef name, a static local and an extern
   declaration in a block too; an ordinary local goes up in the list of
   the block.  Null when nothing is left for the list. */
DLIST declare(BUCKET_PTR bucket, DLIST dl)
{
    if (dl == NULL)
        return NULL;
    STORAGE_CLASS sc = get_class(bucket);
    if (sc == TYPEDEF_SC) {
        make_typedef(dl->id, dl->type);
        return NULL;
    }
    if (st_get_cur_block() == 0) {
        declare_global(bucket, dl, FALSE);
        if (declares_const(bucket, dl))
            mark_const_object(dl->id);
        return dl;
    }
    if (refuses_variably_modified(dl->id, dl->type, sc))
        return NULL;
    if (sc == STATIC_SC) {
        make_static_local(dl->id, dl->type);
        return NULL;
    }
    if (features.redeclarations && (sc == EXTERN_SC || ty_query(dl->type) == TYFUNC)) {
        declare_block_extern(dl);
        return NULL;
    }
    if (features.block_initializers) {
        declare_local(dl);
        if (declares_const(bucket, dl))
            mark_const_object(dl->id);
        return NULL;
    }
    block_names.push_back(dl->id);
    return dl;
}

/* A declaration without declarators declares a tag, or nothing. */
DLIST declare_no_declarators(BUCKET_PTR bucket)
{
    if (!declares_tag(bucket))
        error("no declarator in declaration");
    return NULL;
}

/* The locals at the head of a block are laid out together; from here on
   their names are installed. */
void install_block_locals(DLIST dl)
{
    forget_block_names();
    install_alloc_local_decls(dl);
}

/* The specifiers of a type name or a pointer's qualifier list, first to
   last. */
SPEC_LIST add_spec(TYPE_SPECIFIER spec, TYPE type, SPEC_LIST rest)
{
    SPEC_LIST cell = (SPEC_LIST) malloc(sizeof(SPEC_CELL));
    if (cell == NULL)
        bug("Ran out of mem in add_spec");
    cell->spec = spec;
    cell->type = type;
    cell->next = rest;
    return cell;
}

/* The bucket of a type name's specifiers, each checked as a declaration's
   would be. */
BUCKET_PTR bucket_of(SPEC_LIST list)
{
    if (list == NULL)
        return NULL;
    BUCKET_PTR bucket = bucket_of(list->next);
    return update_bucket(bucket, list->spec, list->type);
}

/* A tag of the current block for type; FALSE if it has one already. */
static BOOLEAN install_tag(ST_ID id, TYPE type)
{
    ST_DR dr = stdr_alloc();
    dr->tag = TAG;
    dr->u.stag.type = type;
    return st_tag_install(id, dr);
}

/* The enumerations whose list has been read. */
static std::vector<TYPE> defined_enums;

static BOOLEAN is_defined_enum(TYPE type)
{
    for (TYPE t : defined_enums)
        if (t == type)
            return TRUE;
    return FALSE;
}

/* The type of an enumeration: a new one for a list, tagged or not, and
   the tag's for a reference (a tag not seen before is declared, and its
   list may follow later in the same block). */
TYPE enum_type(ST_ID tag, BOOLEAN defines)
{
    int block;
    if (tag != NULL && defines) {
        ST_DR dr = st_tag_lookup(tag, &block);
        if (dr != NULL && block == st_get_cur_block()
            && ty_query(dr->u.stag.type) == TYENUM
            && !is_defined_enum(dr->u.stag.type)) {
            defined_enums.push_back(dr->u.stag.type);
            return dr->u.stag.type;
        }
    }
    if (tag != NULL && !defines) {
        ST_DR dr = st_tag_lookup(tag, &block);
        if (dr != NULL && ty_query(dr->u.stag.type) == TYENUM)
            return dr->u.stag.type;
        if (dr != NULL) {
            error("`%s' is not an enumeration tag", st_get_id_str(tag));
            return ty_build_basic(TYSIGNEDINT);
        }
    }
    TYPE type = ty_build_enum(tag);
    if (defines)
        defined_enums.push_back(type);
    if (tag != NULL && !install_tag(tag, type))
        error(features.gnu_diagnostics ? "redeclaration of 'enum %s'"
                                       : "duplicate enumeration tag `%s'", st_get_id_str(tag));
    return type;
}

/* The names in each member list being built, by the list's first node
   (which stays first), so that a duplicate is found in constant time. */
static std::unordered_map<MEMBER_LIST, std::unordered_set<ST_ID>> member_names;

static MEMBER_LIST check_flexible_members(MEMBER_LIST members, BOOLEAN is_union);
static MEMBER_LIST check_sized_members(MEMBER_LIST members, const char *kind);

/* A structure or union type.  A list defines one: it completes the
   incomplete type of a tag declared earlier in the same block, or makes
   a new one (and installs its tag).  A reference takes the visible tag's
   type, or declares the tag with an incomplete type. */
TYPE record_type(TYPETAG tag, ST_ID id, MEMBER_LIST members,
                        BOOLEAN defines)
{
    const char *kind = tag == TYSTRUCT ? "structure" : "union";
    int block;
    ST_DR dr = id ? st_tag_lookup(id, &block) : NULL;
    if (dr != NULL && ty_query(dr->u.stag.type) != tag
        && (!defines || block == st_get_cur_block())) {
        error("`%s' is not a %s tag", st_get_id_str(id), kind);
        return ty_build_basic(TYSIGNEDINT);
    }
    if (dr != NULL && !defines)
        return dr->u.stag.type;
    if (defines) {
        if (features.flexible_array_members)
            members = check_flexible_members(members, tag == TYUNION);
        if (features.zero_length_members)
            members = check_sized_members(members, kind);
        member_names.erase(members);
        members = fit_members(members, tag == TYUNION);
    }
    if (dr != NULL && block == st_get_cur_block()) {
        if (ty_retrieve_members(dr->u.stag.type) != NULL) {
            if (features.gnu_diagnostics)
                error("redefinition of '%s %s'", tag == TYSTRUCT ? "struct" : "union",
                      st_get_id_str(id));
            else
                error("duplicate %s tag `%s'", kind, st_get_id_str(id));
            return dr->u.stag.type;
        }
        return ty_assign_members(dr->u.stag.type, members);
    }
    TYPE type = tag == TYSTRUCT ? ty_build_struct(id, members)
                                : ty_build_union(id, members);
    if (id != NULL && !install_tag(id, type))
        bug("record_type: tag already installed");
    return type;
}

/* Enters the names of member m in names, those of an anonymous member's
   own members too; FALSE when one is there already, which is reported. */
static BOOLEAN enter_member_names(std::unordered_set<ST_ID> &names, MEMBER_LIST m)
{
    if (m->id != NULL) {
        if (names.insert(m->id).second)
            return TRUE;
        error("duplicate member `%s'", st_get_id_str(m->id));
        return FALSE;
    }
    if (!is_anonymous_member(m))
        return TRUE;
    std::unordered_set<ST_ID> inner = names;
    for (MEMBER_LIST n = ty_retrieve_members(m->type); n; n = n->next)
        if (!enter_member_names(inner, n))
            return FALSE;
    names = std::move(inner);
    return TRUE;
}

/* Appends the members in more to list, in constant time through the
   first node's prev; a name already in list is reported and dropped. */
MEMBER_LIST append_members(MEMBER_LIST list, MEMBER_LIST more)
{
    std::unordered_set<ST_ID> names;
    member_names.erase(more);
    auto known = member_names.find(list);
    if (list != NULL && known != member_names.end()) {
        names = std::move(known->second);
        member_names.erase(known);
    }
    while (more != NULL) {
        MEMBER_LIST m = more;
        more = more->next;
        if (!enter_member_names(names, m))
            continue;
        m->next = NULL;
        if (list == NULL) {
            list = m;
        } else {
            list->prev->next = m;
        }
        list->prev = m;
    }
    if (list != NULL)
        member_names[list] = std::move(names);
    return list;
}

/* A member node of the given name (null for an unnamed bit-field). */
static MEMBER_LIST new_member(ST_ID id, TYPE type)
{
    MEMBER_LIST m = (MEMBER_LIST) calloc(1, sizeof(MEMBER));
    if (m == NULL)
        bug("Ran out of mem in make_members");
    m->id = id;
    m->type = type;
    m->sc = NO_SC;
    m->qu = NO_QUAL;
    m->prev = m;
    return m;
}

/* The bit-field type of a member of type type and the given width, or
   null after an error: an integer type (an enumeration's holds the bits
   of its unsigned int or int), a constant width from 0 (only unnamed) to
   the type's bits. */
static TYPE checked_bitfield_type(TYPE type, EXPR width, ST_ID id)
{
    const char *name = id ? st_get_id_str(id) : "<anonymous>";
    TYPETAG t = ty_query(type);
    if (t == TYENUM && features.enum_bitfields) {
        t = ty_enum_value_tag(type);
        type = ty_build_basic(t);
    }
    if (!ty_is_integer_tag(t)) {
        error("bit-field `%s' has invalid type", name);
        return NULL;
    }
    if (ty_is_long_long_tag(t)) {
        error("bit-field `%s' of a long long type is not supported", name);
        return NULL;
    }
    if (ty_variant_alignment(type) != 0) {
        error("bit-field `%s' of a typedef's aligned type is not supported", name);
        return NULL;
    }
    if (width->tag != INTCONST || !ty_is_integer_tag(ty_query(width->type))) {
        if (width->tag != ERROR)
            error("bit-field `%s' width not an integer constant", name);
        return NULL;
    }
    unsigned long long bits = int_const_bits(width);
    if ((long long) bits < 0 && !ty_is_unsigned_tag(ty_query(width->type))) {
        error("negative width in bit-field `%s'", name);
        return NULL;
    }
    if (bits > (t == TYBOOL ? 1u : 8u * ty_tag_facts(t).size)) {
        error("width of `%s' exceeds its type", name);
        return NULL;
    }
    if (bits == 0 && id != NULL) {
        error("zero width for bit-field `%s'", name);
        return NULL;
    }
    return ty_build_bitfield(type, (unsigned int) bits);
}

/* In the full language its messages are at the member's name. */
static TYPE bitfield_type(TYPE type, EXPR width, ST_ID id)
{
    DIAG_PLACE focus = diag_focus;
    if (features.gnu_diagnostics && id != NULL)
        diag_focus = declarator_place(id);
    TYPE t = checked_bitfield_type(type, width, id);
    diag_focus = focus;
    return t;
}

/* The type of one member, its declarator d over bucket with the width
   of a bit-field or none; null after an error.  *id gets its name. */
static TYPE member_type(BUCKET_PTR bucket, DECL d, EXPR width, ST_ID *id)
{
    *id = NULL;
    if (d == NULL) {
        TYPE type = width ? make_type_name(bucket, NULL) : NULL;
        return type ? bitfield_type(type, width, NULL) : NULL;
    }
    DLIST dl = insert_decl(bucket, d);
    if (dl == NULL)
        return NULL;
    TYPETAG t = ty_query(dl->type);
    const char *name = st_get_id_str(dl->id);
    *id = dl->id;
    if (dl->is_ref) {
        error("member `%s' is a reference", name);
        return NULL;
    }
    if (width != NULL)
        return bitfield_type(dl->type, width, dl->id);
    if (t == TYFUNC || t == TYVOID) {
        error("member `%s' has %s type", name, t == TYFUNC ? "function" : "void");
        return NULL;
    }
    if (is_record(dl->type) && ty_retrieve_members(dl->type) == NULL) {
        error("member `%s' has an incomplete type", name);
        return NULL;
    }
    if (is_open_array(dl->type) && !features.flexible_array_members) {
        error("array size missing in `%s'", name);
        return NULL;
    }
    if (ty_is_variably_modified(dl->type)) {
        error("member `%s' has a variably modified type", name);
        return NULL;
    }
    return dl->type;
}

/* An array member without dimension is a flexible array member: the
   last of a structure with another named member.  Anywhere else it is
   reported and dropped. */
static MEMBER_LIST check_flexible_members(MEMBER_LIST members, BOOLEAN is_union)
{
    MEMBER_LIST kept = NULL;
    for (MEMBER_LIST m = members, next; m; m = next) {
        next = m->next;
        m->next = NULL;
        m->prev = m;
        const char *refusal = NULL;
        if (ty_query(m->type) == TYARRAY && is_open_array(m->type)) {
            if (is_union)
                refusal = "flexible array member in union";
            else if (next != NULL)
                refusal = "flexible array member not at end of struct";
            else if (kept == NULL)
                refusal = "flexible array member in a struct with no named members";
        }
        if (refusal != NULL)
            error("%s", refusal);
        else
            kept = append_members(kept, m);
    }
    return kept;
}

/* A structure or union of zero-length arrays only would have no size, which
   the code generator cannot step over: it is reported and its members are
   dropped. */
static MEMBER_LIST check_sized_members(MEMBER_LIST members, const char *kind)
{
    for (MEMBER_LIST m = members; m; m = m->next)
        if (!is_zero_length_array(m->type))
            return members;
    if (members != NULL)
        error("a %s of zero-length arrays only is not supported", kind);
    return NULL;
}

/* The members of one declaration in a structure or union: objects of a
   complete type, and bit-fields. */
MEMBER_LIST make_members(BUCKET_PTR bucket, std::vector<DECL> *decls,
                         const std::vector<EXPR> *widths)
{
    MEMBER_LIST list = NULL;
    for (size_t i = 0; i < decls->size(); i++) {
        EXPR width = widths ? (*widths)[i] : NULL;
        ST_ID id;
        TYPE type = bucket ? member_type(bucket, (*decls)[i], width, &id) : NULL;
        if (type != NULL)
            list = append_members(list, new_member(id, type));
    }
    delete decls;
    return list;
}

MEMBER_LIST make_anonymous_member(BUCKET_PTR bucket)
{
    TYPE type = bucket != NULL && declares_tag(bucket) ? build_base(bucket) : NULL;
    if (type == NULL || !is_record(type) || ty_retrieve_tagname(type) != NULL
        || ty_retrieve_members(type) == NULL) {
        warning("declaration does not declare anything");
        return NULL;
    }
    return append_members(NULL, new_member(NULL, type));
}

/* The type that a typedef name visible here stands for, or null: a name
   declared in the current block's list hides it already. */
TYPE typedef_type(const char *name)
{
    ST_ID id = st_lookup_id(name);
    if (id == NULL)
        return NULL;
    for (ST_ID pending : block_names)
        if (pending == id)
            return NULL;
    int block;
    ST_DR dr = st_lookup(id, &block);
    return dr != NULL && dr->tag == TYPENAME ? dr->u.type_name.type : NULL;
}

/* One parameter node from a one-node declaration list (null stays null). */
PARAM_LIST make_param(DLIST dl)
{
    if (dl == NULL)
        return NULL;
    if (is_record(dl->type) && !features.records_by_value) {
        error("passing a structure by value is not supported");
        return NULL;
    }
    if (ty_query(dl->type) == TYVOID && !dl->is_ref && features.void_objects_refused) {
        error("parameter `%s' has incomplete type", st_get_id_str(dl->id));
        return NULL;
    }
    PARAM_LIST p = plist_alloc();
    p->id = dl->id;
    p->type = dl->type;
    /* a function parameter is a pointer to the function (full language) */
    if (ty_query(dl->type) == TYFUNC && features.prototypes)
        p->type = ty_build_ptr(dl->type, NO_QUAL);
    /* an array parameter is a pointer to its first element */
    if (ty_query(dl->type) == TYARRAY) {
        DIMFLAG dimflag;
        unsigned int dim;
        TYPE element = ty_query_array(dl->type, &dimflag, &dim);
        p->type = features.pointee_qualifiers ? ty_build_ptr_to(element, NO_QUAL, dl->qual)
                                              : ty_build_ptr(element, NO_QUAL);
    }
    p->sc = NO_SC;
    p->qu = NO_QUAL;
    p->err = FALSE;
    p->is_ref = dl->is_ref;
    p->next = NULL;
    p->prev = p;
    return p;
}

/* A parameter without a name: refused in the specified language; in the
   full language a parameter of a declaration (a definition's need their
   names), and a lone void, the empty list of a prototype. */
PARAM_LIST unnamed_param(BUCKET_PTR bucket, DECL decl)
{
    if (!features.unnamed_parameters) {
        error("no id in parameter list");
        return NULL;
    }
    if (is_error_decl(bucket))
        return NULL;
    if (decl == NULL && ty_query(build_base(bucket)) == TYVOID)
        return void_param_list();
    DLIST dl = decl ? insert_param_decl(bucket, decl) : NULL;
    if (decl != NULL && dl == NULL)
        return NULL;
    if (dl == NULL) {
        dl = dl_alloc();
        dl->type = build_base(bucket);
        dl->is_ref = FALSE;
        dl->qual = get_qual(bucket);
        dl->offset = 0;
        dl->next = NULL;
    }
    dl->id = NULL;
    return make_param(dl);
}

/* Appends a parameter in constant time through the first node's prev; a
   missing parameter makes the whole list null, and so does a void beside
   other parameters. */
PARAM_LIST plist_append(PARAM_LIST list, PARAM_LIST param)
{
    if (list == NULL || param == NULL)
        return NULL;
    if (is_void_param_list(list) || is_void_param_list(param)) {
        error("%s", features.gnu_diagnostics ? "'void' must be the only parameter"
                                             : "void must be the only parameter");
        return NULL;
    }
    list->prev->next = param;
    list->prev = param;
    return list;
}

/* The place of the missing name at the bottom of an abstract declarator. */
DECL abstract_leaf(void)
{
    return build_decl(ID, NULL, FALSE, NULL, NULL, NULL);
}

TYPE_SPECIFIER record_specifier(TYPE type)
{
    return ty_query(type) == TYUNION ? UNION_SPEC : STRUCT_SPEC;
}

/* A function defined after a declaration of its name: the declaration
   must be of a compatible function, not a definition. */
static void check_earlier_declaration(DLIST header, STORAGE_CLASS sc)
{
    BOOLEAN other_kind;
    ST_DR dr = earlier_file_scope_record(header->id, &other_kind);
    if (dr != NULL && dr->tag == FDECL) {
        if (features.gnu_diagnostics)
            error_place(declarator_place(header->id), "redefinition of '%s'",
                        st_get_id_str(header->id));
        else
            error("redefinition of %s%s'", lq(), st_get_id_str(header->id));
        note_earlier(dr, st_get_id_str(header->id), "definition");
    }
    else if (dr != NULL)
        redeclared_type(header->id, dr, header->type, sc);
    else
        agrees_with_implicit(header->id, header->type, sc);
}

/* A definition's header is declared as a one-node list; the body sees the
   parameter names that the declarator gives. */
/* The class of a function definition over bucket (null: none); auto,
   register and typedef are reported, and the function defined without a
   class. */
static STORAGE_CLASS definition_class(BUCKET_PTR bucket)
{
    STORAGE_CLASS sc = bucket == NULL ? NO_SC : get_class(bucket);
    if (!features.file_scope_classes_checked
        || (sc != AUTO_SC && sc != REGISTER_SC && sc != TYPEDEF_SC))
        return sc;
    error("function definition declared `%s'",
          sc == AUTO_SC ? "auto" : sc == REGISTER_SC ? "register" : "typedef");
    return NO_SC;
}

void open_function_definition(BUCKET_PTR bucket, DECL d, BOOLEAN is_inline)
{
    STORAGE_CLASS sc = definition_class(bucket);
    DLIST header = insert_decl(bucket == NULL ? update_bucket(NULL, INT_SPEC, NULL) : bucket, d);
    if (features.redeclarations && header != NULL && ty_query(header->type) == TYFUNC)
        check_earlier_declaration(header, sc);
    open_fcn(header, d, sc, nullptr, is_inline);
}

/* TRUE when the identifier list names id. */
static BOOLEAN names_parameter(const OLD_STYLE_PARAMS *params, ST_ID id)
{
    for (ST_ID name : params->names)
        if (name == id)
            return TRUE;
    return FALSE;
}

void declare_old_style_param(OLD_STYLE_PARAMS *params, BUCKET_PTR bucket, DLIST dl)
{
    if (dl == NULL)
        return;
    const char *name = st_get_id_str(dl->id);
    STORAGE_CLASS sc = get_class(bucket);
    if (sc != NO_SC && sc != REGISTER_SC) {
        error("storage class specified for parameter `%s'", name);
        return;
    }
    if (!names_parameter(params, dl->id)) {
        error("declaration for parameter `%s' but no such parameter", name);
        return;
    }
    for (DLIST d : params->declared)
        if (d->id == dl->id) {
            error("redefinition of parameter `%s'", name);
            return;
        }
    params->declared.push_back(dl);
}

/* The declaration of one parameter of an old-style definition: its own,
   or int. */
static DLIST old_style_param(const OLD_STYLE_PARAMS *params, ST_ID id)
{
    for (DLIST d : params->declared)
        if (d->id == id)
            return d;
    return insert_decl(update_bucket(NULL, INT_SPEC, NULL),
                       build_decl(ID, NULL, FALSE, NULL, NULL, id));
}

/* The type a call without prototype passes for a parameter of type. */
static TYPE promoted_type(TYPE type)
{
    if (ty_query(type) == TYFLOAT)
        return ty_build_basic(TYDOUBLE);
    return is_promoted(type) ? ty_build_basic(TYSIGNEDINT) : type;
}

/* The prototype of an earlier declaration of the function that header
   defines in the old style, or null for none. */
static ST_DR earlier_prototype(DLIST header, PARAM_LIST *proto, PARAMSTYLE *style)
{
    int block;
    ST_DR dr = st_lookup(header->id, &block);
    if (dr == NULL || block != 0 || dr->tag != GDECL || ty_query(dr->u.decl.type) != TYFUNC)
        return NULL;
    ty_query_func(dr->u.decl.type, style, proto);
    return *proto != NULL ? dr : NULL;
}

/* TRUE when an old-style definition's parameters list agree with a
   prototype: each of the prototype's type, promoted or as declared. */
static BOOLEAN matches_prototype(PARAM_LIST proto, PARAMSTYLE style, PARAM_LIST list)
{
    PARAM_LIST p = list;
    for (; proto != NULL && p != NULL; proto = proto->next, p = p->next)
        if (!ty_test_equality(proto->type, promoted_type(p->type))
            && !ty_test_equality(proto->type, p->type))
            return FALSE;
    return style != DOT_DOT_DOT && proto == NULL && p == NULL;
}

/* An old-style definition is checked against an earlier declaration: one
   with a prototype must agree with the parameters, and then stands for
   the definition's type in the checks of any declaration again. */
static void check_old_style_definition(DLIST header, PARAM_LIST list, STORAGE_CLASS sc)
{
    PARAM_LIST proto;
    PARAMSTYLE style;
    ST_DR dr = earlier_prototype(header, &proto, &style);
    if (dr == NULL) {
        check_earlier_declaration(header, sc);
    } else if (!matches_prototype(proto, style, list)) {
        report_conflicting_types(dr, header->id, header->type);
    } else {
        TYPE written = header->type;
        header->type = dr->u.decl.type;
        check_earlier_declaration(header, sc);
        header->type = written;
    }
}

void open_old_style_definition(BUCKET_PTR bucket, DECL d, OLD_STYLE_PARAMS *params)
{
    PARAM_LIST list = NULL;
    for (size_t i = 0; i < params->names.size(); i++) {
        PARAM_LIST param = make_param(old_style_param(params, params->names[i]));
        list = i == 0 ? param : plist_append(list, param);
    }
    if (list != NULL)
        duplicate_param(list);
    STORAGE_CLASS sc = definition_class(bucket);
    DLIST header = insert_decl(bucket == NULL ? update_bucket(NULL, INT_SPEC, NULL) : bucket, d);
    if (header != NULL && ty_query(header->type) == TYFUNC)
        check_old_style_definition(header, list, sc);
    open_fcn(header, d, sc, list);
}

/* ---- #pragma ---- */

static const char *skip_blanks(const char *p)
{
    while (*p == ' ' || *p == '\t')
        p++;
    return p;
}

/* The word at p (letters, digits, _), moving p past it. */
static std::string pragma_word(const char *&p)
{
    p = skip_blanks(p);
    const char *start = p;
    while (isalnum((unsigned char) *p) || *p == '_')
        p++;
    return std::string(start, p);
}

/* pack(), pack(N), pack(push), pack(push, N), pack(pop): the packing of
   the records defined next (0 for none), with a stack of saved ones; an
   identifier pushed or popped is accepted and not matched.  A malformed
   one is ignored with gcc's warning. */
static void pragma_pack(const char *p)
{
    static std::vector<unsigned int> saved;
    static unsigned int pack = 0;
    p = skip_blanks(p);
    if (*p++ != '(') {
        warning_tagged("pragmas", "malformed `#pragma pack' - ignored");
        return;
    }
    unsigned int next = 0;
    bool pushed = false, popped = false, sized = false;
    for (int item = 0;; item++) {
        p = skip_blanks(p);
        if (*p == ')')
            break;
        if (item > 0 && *p++ != ',') {
            warning_tagged("pragmas", "malformed `#pragma pack' - ignored");
            return;
        }
        p = skip_blanks(p);
        std::string word = pragma_word(p);
        if (word.empty()) {
            warning_tagged("pragmas", "malformed `#pragma pack' - ignored");
            return;
        }
        if (isdigit((unsigned char) word[0])) {
            unsigned long n = strtoul(word.c_str(), NULL, 10);
            if (n != 1 && n != 2 && n != 4 && n != 8 && n != 16) {
                warning_tagged("pragmas", "alignment must be a small power of two, not %lu", n);
                return;
            }
            next = (unsigned int) n;
            sized = true;
        } else if (item == 0 && word == "push") {
            pushed = true;
        } else if (item == 0 && word == "pop") {
            popped = true;
        }
    }
    if (popped) {
        if (saved.empty()) {
            warning_tagged("pragmas", "`#pragma pack (pop)' encountered without matching `#pragma pack (push)'");
            return;
        }
        next = saved.back();
        saved.pop_back();
    } else if (pushed) {
        saved.push_back(pack);
        if (!sized)
            next = pack;
    }
    pack = next;
    set_record_packing(pack);
}

void take_pragma(const char *text)
{
    const char *p = text;
    if (pragma_word(p) != "pragma")
        return;
    if (pragma_word(p) == "pack")
        pragma_pack(p);
}
