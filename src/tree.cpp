/* Semantic trees: expression nodes, conversions, operator rules and
   constant folding, then declarators, declaration lists and
   initializers. */
#include "attributes.h"
#include "tree.h"

#include <cctype>
#include <cmath>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "backend-x86.h"
#include "stmt.h"
#include "bucket.h"
#include "control.h"
#include "encode.h"
#include "language.h"
#include "freelist.h"
#include "message.h"
#include "symtab.h"
#include "types.h"
#include "decl.h"

/* ---- expression trees ---- */

/* Free lists of expression nodes and argument nodes.  A free expression
   node is threaded through its unop.left field. */
static EXPR &expr_link(EXPR e) { return e->u.unop.left; }
static ARGLIST &arg_link(ARGLIST a) { return a->next; }
static PooledFreeList<struct expr_data, expr_link> e_free_list;
static PooledFreeList<struct arglist, arg_link> a_free_list;

EXPR e_alloc(void) { return e_free_list.take("e_alloc"); }
void e_free(EXPR expr) { e_free_list.give(expr); }
ARGLIST a_alloc(void) { return a_free_list.take("a_alloc"); }
void a_free(ARGLIST arg) { a_free_list.give(arg); }

/* Marks a node erroneous.  It gets the error type so that later code that
   reads the type of any node (rvalue, the statement checks) stays safe. */
static EXPR make_error(EXPR expr)
{
    expr->tag = ERROR;
    expr->type = ty_build_basic(TYERROR);
    return expr;
}

EXPR make_error_expr(EXPR expr)
{
    return make_error(expr);
}

/* Operands that are never evaluated: a _Generic association not chosen,
   the branch of a conditional that its constant test leaves out (full
   language).  No code is made for them. */
static int unevaluated_depth = 0;

void begin_unevaluated(void)
{
    unevaluated_depth++;
}

void end_unevaluated(void)
{
    unevaluated_depth--;
}

void mark_const_object(ST_ID id)
{
    int block;
    ST_DR dr = st_lookup(id, &block);
    if (dr != NULL && dr->tag != ECONST && dr->tag != TYPENAME && dr->tag != TAG)
        dr->u.decl.read_only = TRUE;
}

/* TRUE for a structure or union that is a value, not an object: a call's
   result or a conditional's (full language). */
static BOOLEAN is_record_value(EXPR expr)
{
    return is_record(expr->type) && (expr->tag == FCALL || expr->tag == CONDOP);
}

/* TRUE for a member (of a member ...) of such a value, no l-value. */
static BOOLEAN member_of_call(EXPR expr)
{
    while (expr->tag == BINOP && expr->u.binop.op == MEMBER_EOP)
        expr = expr->u.binop.left;
    return is_record_value(expr);
}

/* TRUE for a variable declared const. */
static BOOLEAN is_const_variable(EXPR e)
{
    if (e->tag != VAR || e->u.var.id == NULL)
        return FALSE;
    int block;
    ST_DR dr = st_lookup(e->u.var.id, &block);
    return dr != NULL && dr->tag != ECONST && dr->tag != TYPENAME && dr->tag != TAG
        && dr->u.decl.read_only;
}

/* The qualifier of the object a designator designates, as far as types
   and declarations tell it: a const variable or a member of one, or
   what a pointer to a qualified type points to. */
static TYPE_QUALIFIER object_qualifier(EXPR e)
{
    while (e->tag == BINOP && e->u.binop.op == MEMBER_EOP)
        e = e->u.binop.left;
    if (e->tag == UNOP && e->u.unop.op == INDIRECTION_EOP)
        return ty_query(e->u.unop.left->type) == TYPTR
            ? ty_query_pointer_target(e->u.unop.left->type) : NO_QUAL;
    return is_const_variable(e) ? CONST_QUAL : NO_QUAL;
}

/* A pointer to an object of type object, which has the qualifier of the
   designator e (full language). */
static TYPE pointer_to_object(TYPE object, EXPR e)
{
    if (!features.pointee_qualifiers)
        return ty_build_ptr(object, NO_QUAL);
    return ty_build_ptr_to(object, NO_QUAL, object_qualifier(e));
}

/* TRUE, after an error, when the designator names a const object or a
   member of one, or a member of a call's result, which is no l-value.
   action names the change: "assignment", "increment" or "decrement". */
static BOOLEAN modifies_const(EXPR target, const char *action = "assignment")
{
    if (!features.const_objects)
        return FALSE;
    if (member_of_call(target)) {
        error("lvalue required as left operand of assignment");
        return TRUE;
    }
    EXPR base = target;
    while (base->tag == BINOP && base->u.binop.op == MEMBER_EOP)
        base = base->u.binop.left;
    if (is_const_variable(base)) {
        error("%s of read-only variable `%s'", action, st_get_id_str(base->u.var.id));
        return TRUE;
    }
    if (features.pointee_qualifiers && (object_qualifier(target) & CONST_QUAL)) {
        error("%s of read-only location", action);
        return TRUE;
    }
    return FALSE;
}

static BOOLEAN is_designator(EXPR expr)
{
    return expr->tag == VAR
        || (expr->tag == UNOP && expr->u.unop.op == INDIRECTION_EOP)
        || (expr->tag == BINOP && expr->u.binop.op == MEMBER_EOP);
}

BOOLEAN is_record(TYPE type)
{
    TYPETAG t = ty_query(type);
    return t == TYSTRUCT || t == TYUNION;
}

/* A structure or union whose members have not been declared. */
static BOOLEAN is_incomplete(TYPE type)
{
    return is_record(type) && ty_retrieve_members(type) == NULL;
}

/* A pointee that pointer arithmetic cannot step over: an incomplete
   structure or union, and in the full language an array without its
   dimension. */
static BOOLEAN is_sizeless_pointee(TYPE type)
{
    return is_incomplete(type) || (features.open_array_arithmetic_refused && is_open_array(type))
        || is_zero_length_array(type);
}

/* The name of the bit-field that the MEMBER_EOP node MEMBER designates,
   or null when it is not found among its record's own members. */
static const char *member_name_at(EXPR member)
{
    TYPE record = member->u.binop.left->type;
    EXPR offset = member->u.binop.right;
    if (!is_record(record) || offset == NULL || offset->tag != INTCONST)
        return NULL;
    for (MEMBER_LIST m = ty_retrieve_members(record); m != NULL; m = m->next)
        if (m->id != NULL && ty_query(m->type) == TYBITFIELD
            && member_bit_offset(record, m->id) == (unsigned int) offset->u.intconst.val)
            return st_get_id_str(m->id);
    return NULL;
}

/* The refusal of arithmetic on a pointer to type, a sizeless pointee. */
static const char *sizeless_pointee_refusal(TYPE type)
{
    return is_zero_length_array(type) ? "arithmetic on pointer to an empty aggregate"
                                      : features.gnu_diagnostics
                                            ? "arithmetic on pointer to an incomplete type"
                                            : "arithmetic on a pointer to an incomplete type";
}

static BOOLEAN is_lvalue(EXPR expr)
{
    if (!is_designator(expr))
        return FALSE;
    TYPETAG t = ty_query(expr->type);
    return t != TYFUNC && t != TYARRAY;
}

static BOOLEAN is_pointer(EXPR expr)
{
    return ty_query(expr->type) == TYPTR;
}

/* The type a pointer type points to. */
static TYPE pointee(TYPE ptr)
{
    TYPE_QUALIFIER qual;
    return ty_query_pointer(ptr, &qual);
}

static TYPE pointed_type(EXPR expr)
{
    return pointee(expr->type);
}

static EXPR new_unop(EXPR_OP op, TYPE type, EXPR operand)
{
    EXPR e = e_alloc();
    e->tag = UNOP;
    e->type = type;
    e->u.unop.op = op;
    e->u.unop.left = operand;
    return e;
}

/* ---- leaves ---- */

EXPR make_int_const_expr(int val)
{
    EXPR e = e_alloc();
    e->tag = INTCONST;
    e->type = ty_build_basic(TYSIGNEDINT);
    e->u.intconst.val = val;
    return e;
}

EXPR make_typed_int_const(long long val, TYPETAG tag)
{
    EXPR e = make_int_const_expr(0);
    e->u.intconst.val = val;
    if (tag != TYSIGNEDINT)
        e->type = ty_build_basic(tag);
    return e;
}

unsigned long long int_const_bits(EXPR e)
{
    TYPETAG t = ty_query(e->type);
    if (ty_is_long_long_tag(t))
        return (unsigned long long) e->u.intconst.val;
    if (ty_is_unsigned_tag(t))
        return (unsigned int) e->u.intconst.val;
    return (unsigned long long) (long long) (int) e->u.intconst.val;
}

/* Makes e a constant of the integer type tag holding bits: all 64 for a
   long long, else the low 32 as an int. */
static void set_const_bits(EXPR e, TYPETAG tag, unsigned long long bits)
{
    e->tag = INTCONST;
    e->type = ty_build_basic(tag);
    e->u.intconst.val = ty_is_long_long_tag(tag) ? (long long) bits
                                                 : (int) (unsigned int) bits;
}

/* An integer constant of a 64-bit type. */
static BOOLEAN is_long_long_const(EXPR e)
{
    return e->tag == INTCONST && ty_is_long_long_tag(ty_query(e->type));
}

EXPR make_float_const_expr(double val)
{
    EXPR e = e_alloc();
    e->tag = REALCONST;
    e->type = ty_build_basic(TYDOUBLE);
    e->u.realconst.val = val;
    return e;
}

EXPR make_long_double_const_expr(long double val)
{
    EXPR e = make_float_const_expr(0.0);
    e->type = ty_build_basic(TYLONGDOUBLE);
    e->u.realconst.val = val;
    return e;
}

EXPR make_string_const_expr(char *val)
{
    EXPR e = e_alloc();
    e->tag = STRINGCONST;
    e->type = ty_build_array(ty_build_basic(TYSIGNEDCHAR), NO_DIM, 0);
    e->u.stringconst.val = val;
    e->u.stringconst.wide = FALSE;
    return e;
}

EXPR make_wide_string_const_expr(char *codes)
{
    EXPR e = make_string_const_expr(codes);
    e->type = ty_build_array(ty_build_basic(TYSIGNEDLONGINT), NO_DIM, 0);
    e->u.stringconst.wide = TRUE;
    return e;
}

std::vector<unsigned int> wide_literal_codes(const char *codes)
{
    std::vector<unsigned int> values;
    for (const char *p = codes; strlen(p) >= 8; p += 8)
        values.push_back((unsigned int) strtoul(std::string(p, 8).c_str(), NULL, 16));
    return values;
}

/* The provisional type, function returning int, is replaced by
   lookup_var. */
EXPR make_var_expr(ST_ID id)
{
    EXPR e = e_alloc();
    e->tag = VAR;
    e->type = ty_build_func(ty_build_basic(TYSIGNEDINT), OLDSTYLE, NULL);
    e->u.var.id = id;
    e->u.var.sc = NO_SC;
    e->u.var.binding = 0;
    e->u.var.is_ref = FALSE;
    e->u.var.label = NULL;
    e->u.var.align = 0;
    return e;
}

BOOLEAN is_undeclared_name(ST_ID id)
{
    int block;
    return st_lookup(id, &block) == NULL;
}

/* The name was read at LINE; the token after it, read since, told
   whether it is called. */
/* An undeclared name used (read at LINE; 0: at the current place).  In
   the full language in gcc's words: in a function once for each name, the
   first time with gcc's note. */
static void report_undeclared(ST_ID id, int line)
{
    const char *name = st_get_id_str(id);
    if (!features.gnu_diagnostics) {
        if (line > 0)
            error_at(line, "`%s' is undefined", name);
        else
            error("`%s' is undefined", name);
        return;
    }
    static std::string function;
    static std::unordered_set<ST_ID> reported;
    static BOOLEAN noted = FALSE;
    DIAG_PLACE at = diag_here();
    if (line > 0 && at.line != line)
        at = DIAG_PLACE{line, 0};
    if (!in_function()) {
        error_place(at, "'%s' undeclared here (not in a function)", name);
        return;
    }
    const char *current = global_static_fname != NULL ? global_static_fname : "";
    if (function != current) {
        function = current;
        reported.clear();
    }
    if (!reported.insert(id).second)
        return;
    error_place(at, "'%s' undeclared (first use in this function)", name);
    if (!noted)
        note_place(at, "each undeclared identifier is reported only once for each function it "
                       "appears in");
    noted = TRUE;
}

void refuse_undeclared(EXPR var, BOOLEAN called, int line)
{
    if (called)
        error_at(line, "implicit declaration of function `%s'", st_get_id_str(var->u.var.id));
    else
        report_undeclared(var->u.var.id, line);
    var->tag = ERROR;
}

/* A declaration record gives the variable its type and storage; an
   enumeration constant is replaced by its value. */
void lookup_var(EXPR var)
{
    int block;
    if (var->tag != VAR)
        bug("lookup_var: expression is not a variable");
    ST_DR dr = st_lookup(var->u.var.id, &block);
    if (dr == NULL) {
        report_undeclared(var->u.var.id, 0);
        var->tag = ERROR;
        return;
    }
    if (dr->tag == ECONST) {
        var->tag = INTCONST;
        var->type = ty_build_basic(TYSIGNEDINT);
        var->u.intconst.val = dr->u.econst.val;
        return;
    }
    if (dr->tag == TYPENAME || dr->tag == TAG) {
        error("`%s' is not a variable", st_get_id_str(var->u.var.id));
        make_error(var);
        return;
    }
    var->type = dr->u.decl.type;
    var->u.var.sc = dr->u.decl.sc;
    var->u.var.binding = dr->u.decl.binding;
    var->u.var.is_ref = dr->u.decl.is_ref;
    var->u.var.align = dr->tag == LDECL && dr->u.decl.sc == AUTO_SC ? dr->u.decl.align : 0;
    if (dr->tag == LDECL && dr->u.decl.sc == STATIC_SC)
        var->u.var.label = dr->u.decl.v.global_func_name;
}

/* ---- calls ---- */

const std::vector<DIAG_PLACE> *call_argument_places = NULL;

/* The argument being converted (full language): its number from 1 (0:
   none) and the called function's name (null for another expression). */
static size_t argument_number = 0;
static const char *argument_function = NULL;

/* The name of a called function or pointer, for messages: null for
   another expression. */
static const char *called_name(EXPR function)
{
    return function->tag == VAR ? st_get_id_str(function->u.var.id) : NULL;
}

/* A wrong count of arguments; in the full language the message names the
   function (FEW: too few), and a note follows at its declaration. */
static void report_argument_count(EXPR function, BOOLEAN few)
{
    const char *name = called_name(function);
    const char *how = few ? "few" : "many";
    if (!features.gnu_diagnostics || name == NULL) {
        error("too %s arguments to function", how);
        return;
    }
    error("too %s arguments to function '%s'", how, name);
    int block;
    ST_DR dr = st_lookup(function->u.var.id, &block);
    if (dr != NULL && ty_query(function->type) == TYFUNC && dr->u.decl.column > 0)
        note_place(DIAG_PLACE{dr->u.decl.line, dr->u.decl.column}, "declared here");
}

/* The full language checks a call against the prototype: each argument
   is converted to its parameter's type as assignment converts (a pointer
   to another pointer type warns, and is passed as a cast would pass it)
   and promoted again; arguments
   past the named parameters of a variadic prototype keep their default
   promotions.  A float parameter takes a float where the language passes
   floats as they are.  The messages about an argument are at it, and
   name its number and the function.  FALSE after reporting a wrong
   count. */
static BOOLEAN convert_args(EXPR function, ARGLIST args, PARAM_LIST params, BOOLEAN variadic)
{
    ARGLIST first = args ? args->next : NULL;
    ARGLIST a = first;
    PARAM_LIST p = params;
    const char *name = called_name(function);
    size_t number = 0;
    for (; a != NULL && p != NULL; p = p->next, number++) {
        EXPR arg = a->arg;
        std::string context = "passing argument";
        DIAG_PLACE focus = diag_focus;
        if (features.gnu_diagnostics) {
            context += " " + std::to_string(number + 1);
            if (name != NULL)
                context += std::string(" of '") + name + "'";
            if (call_argument_places != NULL && number < call_argument_places->size())
                diag_focus = (*call_argument_places)[number];
        }
        /* a reference parameter takes the address the caller passes */
        if (p->is_ref && is_record(arg->type)) {
            error("passing a structure by value is not supported");
            diag_focus = focus;
            return FALSE;
        } else if (p->is_ref)
            ;
        else {
            int messages = compiler_warnings + compiler_errors;
            TYPE given = arg->type;
            if (ty_query(given) == TYARRAY) {
                DIMFLAG dimflag;
                unsigned int dim;
                given = ty_build_ptr(ty_query_array(given, &dimflag, &dim), NO_QUAL);
            }
            argument_number = number + 1;
            argument_function = name;
            arg = make_assign_conversion(arg, p->type, context.c_str());
            argument_number = 0;
            if (features.gnu_diagnostics && compiler_warnings + compiler_errors > messages
                && p->line > 0)
                note_place(DIAG_PLACE{p->line, p->column}, "expected '%s' but argument is of type '%s'",
                           ty_spelling(p->type).c_str(), ty_spelling(given).c_str());
        }
        diag_focus = focus;
        if (arg->tag == ERROR)
            return FALSE;
        if (!(features.float_arguments && !p->is_ref && ty_query(p->type) == TYFLOAT)
            && !is_record(arg->type))
            arg = make_unary_conversion(arg);
        a->arg = arg;
        a = a->next == first ? NULL : a->next;
    }
    if (p != NULL) {
        report_argument_count(function, TRUE);
        return FALSE;
    }
    if (a != NULL && !variadic) {
        report_argument_count(function, FALSE);
        return FALSE;
    }
    return TRUE;
}

/* The parameter lists written with a trailing "...". */
static std::unordered_set<PARAM_LIST> variadic_lists;

PARAM_LIST mark_variadic(PARAM_LIST pl)
{
    if (pl != NULL && features.prototypes)
        variadic_lists.insert(pl);
    return pl;
}

/* TRUE when an argument of the circular list was kept erroneous. */
static BOOLEAN has_erroneous_arg(ARGLIST args)
{
    if (args == NULL)
        return FALSE;
    ARGLIST a = args;
    do {
        if (a->arg->tag == ERROR)
            return TRUE;
        a = a->next;
    } while (a != args);
    return FALSE;
}

/* The called expression keeps its designator form: a function name stays
   a VAR of function type, a pointer variable is fetched. */
EXPR make_fcall_expr(EXPR function, ARGLIST args)
{
    if (function->tag == ERROR || has_erroneous_arg(args))
        return make_error(function);
    EXPR e = e_alloc();
    EXPR called = function;
    function = rvalue(function);
    TYPE ft = function->type;
    if (ty_query(ft) == TYPTR) {
        TYPE_QUALIFIER qual;
        ft = ty_query_pointer(ft, &qual);
    }
    if (ty_query(ft) != TYFUNC) {
        error("expression not of function type");
        return make_error(e);
    }
    PARAMSTYLE style;
    PARAM_LIST params;
    e->tag = FCALL;
    e->type = ty_query_func(ft, &style, &params);
    if (args != NULL && is_void_param_list(params)) {
        report_argument_count(called, FALSE);
        return make_error(e);
    }
    if (features.prototypes && params != NULL && !is_void_param_list(params)
        && !convert_args(called, args, params, style == DOT_DOT_DOT))
        return make_error(e);
    e->u.fcall.fcn = function;
    e->u.fcall.args = args;
    return e;
}

/* Arguments are promoted like unary operands, a structure or union (in
   the full language) passed as it is; an erroneous argument is left out
   of the call, or where erroneous code generates nothing, kept so that
   the call becomes erroneous without a count of its own. */
ARGLIST insert_actual_arg(EXPR expr, ARGLIST arglist)
{
    if (expr->tag != ERROR && is_record(expr->type) && !features.records_by_value) {
        error("passing a structure by value is not supported");
        make_error(expr);
    }
    if (expr->tag == ERROR && !features.skip_erroneous_code)
        return arglist;
    ARGLIST a = a_alloc();
    a->arg = expr->tag == ERROR || is_record(expr->type) ? expr
                                                        : make_unary_conversion(rvalue(expr));
    if (arglist == NULL) {
        a->next = a;
    } else {
        a->next = arglist->next;
        arglist->next = a;
    }
    return a;
}

/* ---- conversions ---- */

BOOLEAN is_scalar(TYPE type)
{
    TYPETAG t = ty_query(type);
    return (t >= TYFLOAT && t <= TYSIGNEDCHAR) || ty_is_long_long_tag(t) || t == TYENUM
        || t == TYPTR || t == TYBOOL;
}

static BOOLEAN is_bitfield(TYPE type)
{
    return ty_query(type) == TYBITFIELD;
}

/* The type of the value an object of type holds: a bit-field's is an
   integer type. */
static TYPE value_type(TYPE type)
{
    return is_bitfield(type) ? ty_bitfield_value(type) : type;
}

/* Puts a fetch over an l-value; arrays and functions stay designators
   and are turned into pointers by the unary conversion. */
static EXPR add_deref(EXPR expr)
{
    return new_unop(DEREF_EOP, value_type(expr->type), expr);
}

/* A structure or union is never fetched: its address stands for it. */
EXPR rvalue(EXPR expr)
{
    if (!is_lvalue(expr) || is_record(expr->type))
        return expr;
    return add_deref(expr);
}

/* A scalar value converted to _Bool: 1 unless it compares equal to 0.
   A constant folds; otherwise the comparison's int, 0 or 1, is
   narrowed. */
static EXPR bool_conversion(EXPR expr, TYPE type)
{
    if (expr->tag == INTCONST || expr->tag == REALCONST) {
        BOOLEAN set = expr->tag == INTCONST ? expr->u.intconst.val != 0
                                            : expr->u.realconst.val != 0.0;
        expr->tag = INTCONST;
        expr->u.intconst.val = set ? 1 : 0;
        expr->type = type;
        return expr;
    }
    EXPR test = make_bin_expr(expr, make_int_const_expr(0), UNEQUAL_EOP);
    if (test->tag == ERROR)
        return test;
    return new_unop(CONVERT_EOP, type, test);
}

static BOOLEAN is_arithmetic_tag(TYPETAG t);
static EXPR fold_cast(EXPR e, TYPE type);

EXPR make_convert_expr(EXPR expr, TYPE type)
{
    if (expr->tag == ERROR)
        return expr;
    if (ty_query(type) == TYBOOL && expr->type != NULL && ty_query(expr->type) != TYBOOL)
        return bool_conversion(expr, type);
    /* a constant to or from long double is converted at once, exactly */
    if (features.extended_long_double && (expr->tag == INTCONST || expr->tag == REALCONST)
        && (ty_query(type) == TYLONGDOUBLE || ty_query(expr->type) == TYLONGDOUBLE)
        && is_arithmetic_tag(ty_query(type)))
        return fold_cast(expr, type);
    return new_unop(CONVERT_EOP, type, expr);
}

/* In the full language, while an operator's operands are converted, what
   gcc says of an operand of a type the operator does not take; empty
   outside. */
static std::string operand_refusal;

/* The message for an operand that does not convert. */
static void refuse_unconvertible_operand(void)
{
    if (features.gnu_diagnostics && !operand_refusal.empty())
        error("%s", operand_refusal.c_str());
    else
        error("illegal type of operand of unary conversion");
}

/* The full language's integer promotions: the narrow types become int,
   long (as wide as int here) int and unsigned long unsigned int. */
static EXPR full_unary_conversion(EXPR expr)
{
    TYPETAG t = ty_query(expr->type);
    switch (t) {
    case TYUNSIGNEDINT:
    case TYSIGNEDLONGLONGINT:
    case TYUNSIGNEDLONGLONGINT:
        return expr;
    case TYBOOL:
    case TYUNSIGNEDCHAR:
    case TYSIGNEDSHORTINT:
    case TYUNSIGNEDSHORTINT:
    case TYSIGNEDLONGINT:
        if (expr->tag == INTCONST) {
            expr->type = ty_build_basic(TYSIGNEDINT);
            return expr;
        }
        return make_convert_expr(expr, ty_build_basic(TYSIGNEDINT));
    case TYUNSIGNEDLONGINT:
        if (expr->tag == INTCONST) {
            expr->type = ty_build_basic(TYUNSIGNEDINT);
            return expr;
        }
        return make_convert_expr(expr, ty_build_basic(TYUNSIGNEDINT));
    case TYLONGDOUBLE:
        if (features.extended_long_double)
            return expr;
        refuse_unconvertible_operand();
        break;
    default:
        refuse_unconvertible_operand();
        break;
    }
    expr->tag = ERROR;
    return expr;
}

/* A promoted integer operand: int, and in the full language unsigned
   and the long longs. */
static BOOLEAN is_integer_type(TYPE type)
{
    TYPETAG t = ty_query(type);
    return t == TYSIGNEDINT || (t == TYUNSIGNEDINT && features.wide_integers)
        || ty_is_long_long_tag(t);
}

/* Promotes an operand to int, double or pointer. */
EXPR make_unary_conversion(EXPR expr)
{
    DIMFLAG dimflag;
    unsigned int dim;

    if (expr->tag == ERROR)
        return expr;
    /* a folded cast to char or float holds its promoted value already */
    if (expr->tag == INTCONST || expr->tag == REALCONST) {
        TYPETAG t = ty_query(expr->type);
        if (t == TYSIGNEDCHAR)
            expr->type = ty_build_basic(TYSIGNEDINT);
        else if (t == TYFLOAT)
            expr->type = ty_build_basic(TYDOUBLE);
    }
    switch (ty_query(expr->type)) {
    case TYDOUBLE:
    case TYSIGNEDINT:
    case TYPTR:
        return expr;
    case TYFLOAT:
        return make_convert_expr(expr, ty_build_basic(TYDOUBLE));
    case TYENUM:
        if (features.unsigned_enums)
            return make_convert_expr(expr, ty_build_basic(ty_enum_value_tag(expr->type)));
        return make_convert_expr(expr, ty_build_basic(TYSIGNEDINT));
    case TYSIGNEDCHAR:
        return make_convert_expr(expr, ty_build_basic(TYSIGNEDINT));
    case TYARRAY:
        return make_convert_expr(expr,
            pointer_to_object(ty_query_array(expr->type, &dimflag, &dim), expr));
    case TYFUNC:
        return make_convert_expr(expr, ty_build_ptr(expr->type, NO_QUAL));
    default:
        if (features.wide_integers)
            return full_unary_conversion(expr);
        refuse_unconvertible_operand();
        expr->tag = ERROR;
        return expr;
    }
}

static EXPR retype(EXPR e, TYPETAG tag)
{
    e->type = ty_build_basic(tag);
    return e;
}

/* An integer operand widened to a long long type: a constant is
   converted in place. */
static EXPR widened(EXPR expr, TYPETAG tag)
{
    if (expr->tag != INTCONST)
        return make_convert_expr(expr, ty_build_basic(tag));
    set_const_bits(expr, tag, int_const_bits(expr));
    return expr;
}

/* Brings an int or double operand to the type of its partner (both
   already promoted and neither a pointer); in the full language an int
   meets an unsigned int as unsigned, and the 32-bit integers meet a long
   long as it, a long long meets an unsigned long long as that. */
EXPR make_binary_conversion(EXPR expr, TYPETAG other)
{
    if (features.extended_long_double) {
        TYPETAG own = ty_query(expr->type);
        if (own == TYLONGDOUBLE)
            return expr;
        if (other == TYLONGDOUBLE
            && (is_integer_type(expr->type) || own == TYDOUBLE || own == TYFLOAT))
            return make_convert_expr(expr, ty_build_basic(TYLONGDOUBLE));
    }
    if (ty_is_long_long_tag(other) && !ty_is_long_long_tag(ty_query(expr->type))
        && is_integer_type(expr->type))
        return widened(expr, other);
    switch (ty_query(expr->type)) {
    case TYSIGNEDLONGLONGINT:
        if (other == TYUNSIGNEDLONGLONGINT)
            return widened(expr, other);
        [[fallthrough]];
    case TYUNSIGNEDLONGLONGINT:
        if (other == TYDOUBLE)
            return make_convert_expr(expr, ty_build_basic(TYDOUBLE));
        if (is_integer_type(ty_build_basic(other)))
            return expr;
        break;
    case TYDOUBLE:
        return expr;
    case TYSIGNEDINT:
        if (other == TYDOUBLE)
            return make_convert_expr(expr, ty_build_basic(TYDOUBLE));
        if (other == TYSIGNEDINT)
            return expr;
        if (other == TYUNSIGNEDINT && features.wide_integers)
            return expr->tag == INTCONST ? retype(expr, TYUNSIGNEDINT)
                                         : make_convert_expr(expr, ty_build_basic(TYUNSIGNEDINT));
        break;
    case TYUNSIGNEDINT:
        if (!features.wide_integers)
            break;
        if (other == TYDOUBLE)
            return make_convert_expr(expr, ty_build_basic(TYDOUBLE));
        if (other == TYSIGNEDINT || other == TYUNSIGNEDINT)
            return expr;
        break;
    case TYFLOAT:
        return make_convert_expr(expr, ty_build_basic(TYDOUBLE));
    default:
        break;
    }
    bug("make_binary_conversion: illegal operand for binary convert");
}

/* In the full language a function declared without a prototype, f(), is
   compatible with any function type of the same result. */
BOOLEAN compatible_functions(TYPE a, TYPE b)
{
    if (!features.prototypes || ty_query(a) != TYFUNC || ty_query(b) != TYFUNC)
        return FALSE;
    PARAMSTYLE sa, sb;
    PARAM_LIST pa, pb;
    TYPE ra = ty_query_func(a, &sa, &pa);
    TYPE rb = ty_query_func(b, &sb, &pb);
    return ty_test_equality(ra, rb) && (pa == NULL || pb == NULL);
}

/* A pointer to void. */
static BOOLEAN is_void_pointer(TYPE type)
{
    return ty_query(type) == TYPTR && ty_query(pointee(type)) == TYVOID;
}

/* In the full language a pointer to void meets any pointer without a
   cast (a function pointer too, as gcc allows). */
static BOOLEAN void_pointer_pair(TYPE a, TYPE b)
{
    return features.void_pointers && (is_void_pointer(a) || is_void_pointer(b));
}

/* The integer constant 0, and in the full language (void *) 0. */
static BOOLEAN is_null_pointer(EXPR e)
{
    if (is_null_constant(e))
        return TRUE;
    return features.void_pointers && e->tag == UNOP && e->u.unop.op == CONVERT_EOP
        && is_void_pointer(e->type) && is_null_constant(e->u.unop.left);
}

/* Pointers to an enumeration and to the integer type of its values
   (int, or unsigned int where no enumerator is negative): compatible
   types, as gcc has them (full language). */
static BOOLEAN enum_pointer_pair(TYPE a, TYPE b)
{
    if (!features.unsigned_enums || ty_query(a) != TYPTR || ty_query(b) != TYPTR)
        return FALSE;
    TYPE x = pointee(a), y = pointee(b);
    if (ty_query(x) != TYENUM)
        std::swap(x, y);
    return ty_query(x) == TYENUM && ty_query(y) == ty_enum_value_tag(x);
}

/* The kinds of implicit conversion that warn. */
enum CONVERSION_WARNING { INTEGER_FROM_POINTER, POINTER_FROM_INTEGER, OTHER_POINTER };

/* The warning for converting FROM to TO in CONTEXT (assignment,
   initialization, return, or an argument): in the full language with
   gcc's words, which name both types. */
static void warn_conversion(CONVERSION_WARNING kind, TYPE from, TYPE to, const char *context)
{
    const char *makes = kind == INTEGER_FROM_POINTER ? "makes integer from pointer without a cast"
                                                     : "makes pointer from integer without a cast";
    if (!features.gnu_diagnostics) {
        if (kind == OTHER_POINTER)
            warning("%s from incompatible pointer type", context);
        else
            warning("%s %s", context, makes);
        return;
    }
    const char *option = kind == OTHER_POINTER ? "incompatible-pointer-types" : "int-conversion";
    std::string f = ty_spelling(from), t = ty_spelling(to);
    std::string what = context;
    if (what == "initialization" || what == "assignment") {
        std::string head = what + (what == "assignment" ? " to '" : " of '") + t + "' from ";
        if (kind == OTHER_POINTER)
            warning_tagged(option, "%sincompatible pointer type '%s'", head.c_str(), f.c_str());
        else
            warning_tagged(option, "%s'%s' %s", head.c_str(), f.c_str(), makes);
    } else if (what == "return") {
        if (kind == OTHER_POINTER)
            warning_tagged(option, "returning '%s' from a function with incompatible return type '%s'",
                           f.c_str(), t.c_str());
        else
            warning_tagged(option, "returning '%s' from a function with return type '%s' %s",
                           f.c_str(), t.c_str(), makes);
    } else {
        warning_tagged(option, "%s %s", context,
                       kind == OTHER_POINTER ? "from incompatible pointer type" : makes);
    }
}

/* A pointer of another type, or an integer, assigned to a pointer: in
   the full language a warning, and the bits are kept as a cast keeps
   them; FALSE when the conversion is refused. */
static BOOLEAN warns_pointer_mismatch(EXPR *expr, TYPE ltype, const char *context)
{
    if (!features.pointer_mismatch_warns)
        return FALSE;
    if (is_pointer(*expr)) {
        if (!enum_pointer_pair((*expr)->type, ltype))
            warn_conversion(OTHER_POINTER, (*expr)->type, ltype, context);
    } else {
        TYPETAG t = ty_query((*expr)->type);
        if (!ty_is_integer_tag(t) && t != TYENUM)
            return FALSE;
        TYPE from = (*expr)->type;
        *expr = make_unary_conversion(*expr);
        if ((*expr)->tag == ERROR)
            return FALSE;
        warn_conversion(POINTER_FROM_INTEGER, from, ltype, context);
    }
    *expr = make_convert_expr(*expr, ltype);
    return TRUE;
}

/* A pointer assigned to one whose pointed-to type lacks a qualifier of
   its own: gcc's warning, in the full language.  TRUE when it warned. */
static BOOLEAN warn_discarded_qualifier(EXPR expr, TYPE ltype, const char *context)
{
    if (!features.pointee_qualifiers || !is_pointer(expr) || ty_query(ltype) != TYPTR)
        return FALSE;
    unsigned lost = ty_query_pointer_target(expr->type) & ~ty_query_pointer_target(ltype);
    if (lost == 0)
        return FALSE;
    warning_tagged("discarded-qualifiers", "%s discards '%s' qualifier from pointer target type",
                   context, lost & CONST_QUAL ? "const" : "volatile");
    return TRUE;
}

/* A value of a type that does not convert to the target's TO: in the full
   language gcc's words for CONTEXT.  EXPR becomes erroneous. */
static EXPR refuse_conversion(EXPR expr, TYPE to, const char *context)
{
    std::string what = context, f = ty_spelling(expr->type), t = ty_spelling(to);
    if (!features.gnu_diagnostics)
        error("type mismatch in assignment");
    else if (argument_number > 0 && argument_function != NULL)
        error("incompatible type for argument %zu of '%s'", argument_number, argument_function);
    else if (argument_number > 0)
        error("incompatible type for argument %zu", argument_number);
    else if (what == "initialization")
        error("incompatible types when initializing type '%s' using type '%s'", t.c_str(),
              f.c_str());
    else if (what == "return")
        error("incompatible types when returning type '%s' but '%s' was expected", f.c_str(),
              t.c_str());
    else
        error("incompatible types when assigning to type '%s' from type '%s'", t.c_str(),
              f.c_str());
    expr->tag = ERROR;
    return expr;
}

/* Converts a value to the type of an assignment target; also used for
   return values, initializers and arguments, which name themselves in
   context for the warnings. */
EXPR make_assign_conversion(EXPR expr, TYPE ltype, const char *context)
{
    if (expr->tag == ERROR)
        return expr;
    switch (ty_query(ltype)) {
    case TYSIGNEDLONGINT:
    case TYUNSIGNEDLONGINT:
    case TYSIGNEDSHORTINT:
    case TYUNSIGNEDSHORTINT:
    case TYSIGNEDLONGLONGINT:
    case TYUNSIGNEDLONGLONGINT:
        if (!features.wide_integers)
            bug("unexpected type on left of assignment");
        [[fallthrough]];
    case TYLONGDOUBLE:
        if (ty_query(ltype) == TYLONGDOUBLE && !features.extended_long_double)
            bug("unexpected type on left of assignment");
        [[fallthrough]];
    case TYFLOAT:
    case TYDOUBLE:
    case TYSIGNEDINT:
    case TYENUM:
    case TYUNSIGNEDINT:
    case TYUNSIGNEDCHAR:
    case TYSIGNEDCHAR:
        if (is_pointer(expr) && features.pointer_mismatch_warns
            && !ty_is_floating_tag(ty_query(ltype))) {
            warn_conversion(INTEGER_FROM_POINTER, expr->type, ltype, context);
            return make_convert_expr(expr, ltype);
        }
        if (!is_scalar(expr->type) || ty_query(expr->type) == TYPTR)
            return refuse_conversion(expr, ltype, context);
        if (ty_test_equality(expr->type, ltype))
            return expr;
        return make_convert_expr(expr, ltype);
    case TYBOOL: {
        /* any scalar, a pointer too, tests as it converts */
        TYPETAG rt = ty_query(expr->type);
        if (rt == TYARRAY || rt == TYFUNC)
            expr = make_unary_conversion(expr);
        if (!is_scalar(expr->type))
            return refuse_conversion(expr, ltype, context);
        return make_convert_expr(expr, ltype);
    }
    case TYPTR: {
        TYPETAG rt = ty_query(expr->type);
        if (rt == TYARRAY || rt == TYFUNC)
            expr = make_unary_conversion(expr);
        if (ty_test_equality(expr->type, ltype))
            return warn_discarded_qualifier(expr, ltype, context)
                ? make_convert_expr(expr, ltype) : expr;
        if (is_pointer(expr) && compatible_functions(pointed_type(expr), pointee(ltype)))
            return make_convert_expr(expr, ltype);
        if (is_pointer(expr) && void_pointer_pair(expr->type, ltype)) {
            warn_discarded_qualifier(expr, ltype, context);
            return make_convert_expr(expr, ltype);
        }
        if (expr->tag == INTCONST && expr->u.intconst.val == 0)
            return make_convert_expr(expr, ltype);
        if (warns_pointer_mismatch(&expr, ltype, context))
            return expr;
        if (expr->tag == ERROR)
            return expr;
        if (features.gnu_diagnostics)
            return refuse_conversion(expr, ltype, context);
        error("type mismatch in pointer conversion");
        expr->tag = ERROR;
        return expr;
    }
    case TYSTRUCT:
    case TYUNION:
        /* a structure or union argument, result or initial value */
        if (!features.records_by_value)
            bug("unexpected type on left of assignment");
        if (!ty_test_equality(expr->type, ltype))
            return refuse_conversion(expr, ltype, context);
        return expr;
    case TYVOID:
        /* an object declared extern void, or refused as void */
        if (!features.void_objects_refused)
            bug("unexpected type on left of assignment");
        error("object of void type in %s", context);
        expr->tag = ERROR;
        return expr;
    default:
        bug("unexpected type on left of assignment");
    }
}

/* ---- constant folding ---- */

/* 32-bit arithmetic that wraps instead of overflowing. */
static int wrap_add(int a, int b) { return (int) ((unsigned) a + (unsigned) b); }
static int wrap_sub(int a, int b) { return (int) ((unsigned) a - (unsigned) b); }
static int wrap_mul(int a, int b) { return (int) ((unsigned) a * (unsigned) b); }

/* x86 shifts: the count is taken modulo 32, and a right shift copies the
   sign bit. */
static int shift_left(int a, int count)
{
    return (int) ((unsigned) a << (count & 31));
}

static int shift_right(int a, int count)
{
    count &= 31;
    return a >= 0 ? a >> count : ~(~a >> count);
}

/* The message for an operator that takes integer operands only, given
   another; also used when both operands are constants. */
static void integer_operator_error(EXPR_OP op)
{
    switch (op) {
    case COMPL_EOP:
        error("complement operator requires integer operand");
        break;
    case LSHIFT_EOP:
    case RSHIFT_EOP:
        error("shift operator requires integer operands");
        break;
    default:
        error("bitwise operator requires integer operands");
        break;
    }
}

/* An integer constant of an unsigned type (full language). */
static BOOLEAN is_unsigned_const(EXPR e)
{
    TYPETAG t = ty_query(e->type);
    return e->tag == INTCONST && (t == TYUNSIGNEDINT || t == TYUNSIGNEDLONGINT);
}

/* The type an integer constant keeps through -, ~ and +: a long long
   stays one, unsigned stays unsigned, anything narrower becomes int. */
static TYPE promoted_const_type(EXPR e)
{
    if (is_long_long_const(e))
        return e->type;
    return ty_build_basic(is_unsigned_const(e) ? TYUNSIGNEDINT : TYSIGNEDINT);
}

/* 64-bit folding into left, of type tag (a long long one), on the
   operands' bits; a shift's count is taken modulo 64.  The quotient of
   the most negative long long by -1 wraps to itself.  Comparisons give
   an int. */
static void fold_long_long(EXPR left, unsigned long long a, unsigned long long b,
                           EXPR_OP op, TYPETAG tag)
{
    BOOLEAN is_signed = !ty_is_unsigned_tag(tag);
    long long sa = (long long) a, sb = (long long) b;
    unsigned long long r;
    switch (op) {
    case PLUS_EOP:  r = a + b; break;
    case MINUS_EOP: r = a - b; break;
    case MULT_EOP:  r = a * b; break;
    case DIV_EOP:
    case MOD_EOP:
        if (b == 0) {
            error("division by zero in integer constant folding");
            left->tag = ERROR;
            return;
        }
        if (is_signed && sb == -1)
            r = op == DIV_EOP ? 0 - a : 0;
        else if (is_signed)
            r = (unsigned long long) (op == DIV_EOP ? sa / sb : sa % sb);
        else
            r = op == DIV_EOP ? a / b : a % b;
        break;
    case LESS_EOP:      r = is_signed ? sa < sb : a < b; tag = TYSIGNEDINT; break;
    case GREATER_EOP:   r = is_signed ? sa > sb : a > b; tag = TYSIGNEDINT; break;
    case LESSEQ_EOP:    r = is_signed ? sa <= sb : a <= b; tag = TYSIGNEDINT; break;
    case GREATEREQ_EOP: r = is_signed ? sa >= sb : a >= b; tag = TYSIGNEDINT; break;
    case EQUAL_EOP:     r = a == b; tag = TYSIGNEDINT; break;
    case UNEQUAL_EOP:   r = a != b; tag = TYSIGNEDINT; break;
    case LSHIFT_EOP:    r = a << (b & 63); break;
    case RSHIFT_EOP:
        r = is_signed && sa < 0 ? ~(~a >> (b & 63)) : a >> (b & 63);
        break;
    case BITAND_EOP:    r = a & b; break;
    case BITXOR_EOP:    r = a ^ b; break;
    case BITOR_EOP:     r = a | b; break;
    default:
        error("illegal binary operation on constant operands");
        left->tag = ERROR;
        return;
    }
    set_const_bits(left, tag, r);
}

/* Unsigned folding into left: comparisons give an int. */
static void fold_unsigned(EXPR left, unsigned int a, unsigned int b, EXPR_OP op)
{
    unsigned int r;
    BOOLEAN comparison = FALSE;
    switch (op) {
    case PLUS_EOP:  r = a + b; break;
    case MINUS_EOP: r = a - b; break;
    case MULT_EOP:  r = a * b; break;
    case DIV_EOP:
    case MOD_EOP:
        if (b == 0) {
            error("division by zero in integer constant folding");
            left->tag = ERROR;
            return;
        }
        r = op == DIV_EOP ? a / b : a % b;
        break;
    case LESS_EOP:      r = a < b; comparison = TRUE; break;
    case GREATER_EOP:   r = a > b; comparison = TRUE; break;
    case LESSEQ_EOP:    r = a <= b; comparison = TRUE; break;
    case GREATEREQ_EOP: r = a >= b; comparison = TRUE; break;
    case EQUAL_EOP:     r = a == b; comparison = TRUE; break;
    case UNEQUAL_EOP:   r = a != b; comparison = TRUE; break;
    case LSHIFT_EOP:    r = a << (b & 31); break;
    case RSHIFT_EOP:    r = a >> (b & 31); break;
    case BITAND_EOP:    r = a & b; break;
    case BITXOR_EOP:    r = a ^ b; break;
    case BITOR_EOP:     r = a | b; break;
    default:
        error("illegal binary operation on constant operands");
        left->tag = ERROR;
        return;
    }
    left->u.intconst.val = (int) r;
    left->type = ty_build_basic(comparison ? TYSIGNEDINT : TYUNSIGNEDINT);
}

/* The promoted type of a floating constant: double, or a long double's
   own. */
static TYPE real_const_type(EXPR e)
{
    if (ty_query(e->type) == TYLONGDOUBLE && features.extended_long_double)
        return e->type;
    return ty_build_basic(TYDOUBLE);
}

static EXPR fold_unary(EXPR e, EXPR_OP op)
{
    if (e->tag != INTCONST && e->tag != REALCONST)
        bug("constant_fold: nonconstant tag for expression");
    if (op == UPLUS_EOP) {
        e->type = e->tag == INTCONST ? promoted_const_type(e) : real_const_type(e);
        return e;
    }
    if (op == NOT_EOP) {
        int val = e->tag == INTCONST ? !e->u.intconst.val
                                     : e->u.realconst.val == 0.0;
        e->tag = INTCONST;
        e->type = ty_build_basic(TYSIGNEDINT);
        e->u.intconst.val = val;
        return e;
    }
    if (op == COMPL_EOP) {
        if (e->tag != INTCONST) {
            integer_operator_error(op);
            e->tag = ERROR;
            return e;
        }
        e->u.intconst.val = ~e->u.intconst.val;
        e->type = promoted_const_type(e);
        return e;
    }
    if (op != UMINUS_EOP) {
        error("illegal unary operation on constant operand");
        e->tag = ERROR;
        return e;
    }
    if (is_long_long_const(e)) {
        e->u.intconst.val = (long long) (0 - (unsigned long long) e->u.intconst.val);
    } else if (e->tag == INTCONST) {
        e->u.intconst.val = wrap_sub(0, (int) e->u.intconst.val);
        e->type = promoted_const_type(e);
    } else {
        e->u.realconst.val = -e->u.realconst.val;
        e->type = real_const_type(e);
    }
    return e;
}

/* Integer folding into left.  The quotient of the most negative int by -1
   wraps to itself and the remainder is 0, as in two's complement. */
static void fold_int(EXPR left, int a, int b, EXPR_OP op)
{
    int r;
    switch (op) {
    case PLUS_EOP:  r = wrap_add(a, b); break;
    case MINUS_EOP: r = wrap_sub(a, b); break;
    case MULT_EOP:  r = wrap_mul(a, b); break;
    case DIV_EOP:
    case MOD_EOP:
        if (b == 0) {
            error("division by zero in integer constant folding");
            left->tag = ERROR;
            return;
        }
        if (b == -1)
            r = op == DIV_EOP ? wrap_sub(0, a) : 0;
        else
            r = op == DIV_EOP ? a / b : a % b;
        break;
    case LESS_EOP:      r = a < b; break;
    case GREATER_EOP:   r = a > b; break;
    case LESSEQ_EOP:    r = a <= b; break;
    case GREATEREQ_EOP: r = a >= b; break;
    case EQUAL_EOP:     r = a == b; break;
    case UNEQUAL_EOP:   r = a != b; break;
    case LSHIFT_EOP:    r = shift_left(a, b); break;
    case RSHIFT_EOP:    r = shift_right(a, b); break;
    case BITAND_EOP:    r = a & b; break;
    case BITXOR_EOP:    r = a ^ b; break;
    case BITOR_EOP:     r = a | b; break;
    default:
        error("illegal binary operation on constant operands");
        left->tag = ERROR;
        return;
    }
    left->u.intconst.val = r;
}

/* Floating folding into left, which has already been given its result
   kind: REALCONST for arithmetic, INTCONST for comparisons. */
template <typename REAL>
static void fold_real(EXPR left, REAL a, REAL b, EXPR_OP op)
{
    switch (op) {
    case PLUS_EOP:  left->u.realconst.val = a + b; return;
    case MINUS_EOP: left->u.realconst.val = a - b; return;
    case MULT_EOP:  left->u.realconst.val = a * b; return;
    case DIV_EOP:
        if (b == 0.0 && !features.division_by_zero_runs) {
            error("division by zero in floating point constant folding");
            left->tag = ERROR;
            return;
        }
        left->u.realconst.val = a / b;
        return;
    case MOD_EOP:
        error("mod operation illegal on floating point constant operands");
        left->tag = ERROR;
        return;
    case LESS_EOP:      left->u.intconst.val = a < b; return;
    case GREATER_EOP:   left->u.intconst.val = a > b; return;
    case LESSEQ_EOP:    left->u.intconst.val = a <= b; return;
    case GREATEREQ_EOP: left->u.intconst.val = a >= b; return;
    case EQUAL_EOP:     left->u.intconst.val = a == b; return;
    case UNEQUAL_EOP:   left->u.intconst.val = a != b; return;
    case LSHIFT_EOP:
    case RSHIFT_EOP:
    case BITAND_EOP:
    case BITXOR_EOP:
    case BITOR_EOP:
        integer_operator_error(op);
        left->tag = ERROR;
        return;
    default:
        error("illegal binary operation on constant operands");
        left->tag = ERROR;
        return;
    }
}

/* A constant's exact value in the extended format. */
static long double const_as_long_double(EXPR e)
{
    if (e->tag == REALCONST)
        return e->u.realconst.val;
    if (is_long_long_const(e) && ty_is_unsigned_tag(ty_query(e->type)))
        return (long double) (unsigned long long) e->u.intconst.val;
    if (is_long_long_const(e))
        return (long double) e->u.intconst.val;
    if (is_unsigned_const(e))
        return (long double) (unsigned int) e->u.intconst.val;
    return (long double) e->u.intconst.val;
}

/* A long double among a folded operation's operands. */
static BOOLEAN has_long_double_const(EXPR left, EXPR right)
{
    return features.extended_long_double
           && ((left->tag == REALCONST && ty_query(left->type) == TYLONGDOUBLE)
               || (right->tag == REALCONST && ty_query(right->type) == TYLONGDOUBLE));
}

static double const_as_double(EXPR e)
{
    if (e->tag == REALCONST)
        return (double) e->u.realconst.val;
    if (is_long_long_const(e) && ty_is_unsigned_tag(ty_query(e->type)))
        return (double) (unsigned long long) e->u.intconst.val;
    if (is_long_long_const(e))
        return (double) e->u.intconst.val;
    if (is_unsigned_const(e))
        return (double) (unsigned int) e->u.intconst.val;
    return (double) e->u.intconst.val;
}

/* The result is left, changed in place; right is always released. */
EXPR constant_fold(EXPR left, EXPR right, EXPR_OP op)
{
    if (right == NULL)
        return fold_unary(left, op);
    if ((left->tag != INTCONST && left->tag != REALCONST)
        || (right->tag != INTCONST && right->tag != REALCONST))
        bug("constant_fold: nonconstant tag for expression");

    if (has_long_double_const(left, right)) {
        long double a = const_as_long_double(left), b = const_as_long_double(right);
        BOOLEAN arithmetic = op == PLUS_EOP || op == MINUS_EOP || op == MULT_EOP
                             || op == DIV_EOP;
        left->tag = arithmetic ? REALCONST : INTCONST;
        left->type = ty_build_basic(arithmetic ? TYLONGDOUBLE : TYSIGNEDINT);
        fold_real(left, a, b, op);
    } else if (left->tag == REALCONST || right->tag == REALCONST) {
        double a = const_as_double(left), b = const_as_double(right);
        /* float operands without a double among them: float arithmetic,
           each operand and the result rounded to float */
        BOOLEAN in_float = features.float_constant_arithmetic
                           && (left->tag != REALCONST || ty_query(left->type) == TYFLOAT)
                           && (right->tag != REALCONST || ty_query(right->type) == TYFLOAT);
        if (in_float) {
            a = (float) a;
            b = (float) b;
        }
        BOOLEAN arithmetic = op == PLUS_EOP || op == MINUS_EOP || op == MULT_EOP
                             || op == DIV_EOP;
        if (arithmetic) {
            left->tag = REALCONST;
            left->type = ty_build_basic(in_float ? TYFLOAT : TYDOUBLE);
        } else {
            left->tag = INTCONST;
            left->type = ty_build_basic(TYSIGNEDINT);
        }
        fold_real(left, a, b, op);
        if (in_float && arithmetic && left->tag == REALCONST)
            left->u.realconst.val = (float) (double) left->u.realconst.val;
    } else if (is_long_long_const(left) || (op != LSHIFT_EOP && op != RSHIFT_EOP
                                            && is_long_long_const(right))) {
        TYPETAG tag = op == LSHIFT_EOP || op == RSHIFT_EOP ? ty_query(left->type)
                    : ty_is_unsigned_tag(ty_query(left->type)) && is_long_long_const(left)
                      ? TYUNSIGNEDLONGLONGINT
                    : ty_is_unsigned_tag(ty_query(right->type)) && is_long_long_const(right)
                      ? TYUNSIGNEDLONGLONGINT : TYSIGNEDLONGLONGINT;
        fold_long_long(left, int_const_bits(left), int_const_bits(right), op, tag);
    } else if (op == LSHIFT_EOP || op == RSHIFT_EOP ? is_unsigned_const(left)
               : is_unsigned_const(left) || is_unsigned_const(right)) {
        fold_unsigned(left, (unsigned int) left->u.intconst.val,
                      (unsigned int) right->u.intconst.val, op);
    } else {
        left->type = ty_build_basic(TYSIGNEDINT);
        fold_int(left, (int) left->u.intconst.val, (int) right->u.intconst.val, op);
    }
    e_free(right);
    return left;
}

/* ---- operators ---- */

/* Converts the operand of *, unary + and unary - to a promoted value. */
static EXPR unary_value(EXPR operand)
{
    return make_unary_conversion(rvalue(operand));
}

/* ++ and -- of a pointer to a variable-length array step it by a size
   known at run time: p += 1, and p++ is (p += 1) - 1. */
static EXPR step_by_run_time_size(EXPR pointer, EXPR_OP op)
{
    BOOLEAN up = op == POSTINC_EOP || op == PREINC_EOP;
    EXPR step = make_compound_assign(pointer, make_int_const_expr(1), up ? PLUS_EOP : MINUS_EOP);
    if (op == PREINC_EOP || op == PREDEC_EOP || step->tag == ERROR)
        return step;
    return make_bin_expr(step, make_int_const_expr(1), up ? MINUS_EOP : PLUS_EOP);
}

EXPR make_un_expr(EXPR subexpr, EXPR_OP op)
{
    if (subexpr->tag == STRINGCONST && !features.string_operands) {
        error("illegal unary operation on string constants");
        subexpr->tag = ERROR;
        return subexpr;
    }
    if (subexpr->tag == INTCONST || subexpr->tag == REALCONST)
        return constant_fold(subexpr, NULL, op);
    if (subexpr->tag == ERROR)
        return subexpr;

    EXPR e = e_alloc();
    TYPE type;
    TYPETAG t;
    switch (op) {
    case POSTINC_EOP:
    case POSTDEC_EOP:
    case PREINC_EOP:
    case PREDEC_EOP:
        if (!is_scalar(subexpr->type) && !is_bitfield(subexpr->type)) {
            error("cannot increment or decrement nonscalar type");
            return make_error(e);
        }
        if (is_bitfield(subexpr->type) && ty_query(value_type(subexpr->type)) == TYBOOL) {
            error("++ and -- of a _Bool bit-field are not supported");
            return make_error(e);
        }
        if (!is_designator(subexpr)) {
            error("operator requires function designator or l-value");
            return make_error(e);
        }
        if (features.stepped_pointee_checks && is_pointer(subexpr)
            && (ty_query(pointed_type(subexpr)) == TYFUNC
                || is_sizeless_pointee(pointed_type(subexpr)))) {
            error("%s", ty_query(pointed_type(subexpr)) == TYFUNC
                  ? "arithmetic on function pointers not allowed"
                  : sizeless_pointee_refusal(pointed_type(subexpr)));
            return make_error(e);
        }
        if (member_of_call(subexpr)) {
            error("lvalue required as %s operand",
                  op == POSTINC_EOP || op == PREINC_EOP ? "increment" : "decrement");
            return make_error(e);
        }
        if (modifies_const(subexpr, op == POSTINC_EOP || op == PREINC_EOP ? "increment"
                                                                          : "decrement"))
            return make_error(e);
        if (is_pointer(subexpr) && is_sizeless_pointee(pointed_type(subexpr))) {
            error("%s", sizeless_pointee_refusal(pointed_type(subexpr)));
            return make_error(e);
        }
        if (is_pointer(subexpr) && ty_query_vla_slot(pointed_type(subexpr)) != 0) {
            e_free(e);
            return step_by_run_time_size(subexpr, op);
        }
        type = value_type(subexpr->type);
        break;
    case INDIRECTION_EOP:
    case UPLUS_EOP:
    case UMINUS_EOP:
    case COMPL_EOP:
    case NOT_EOP:
        operand_refusal = op == INDIRECTION_EOP ? "invalid type argument of unary '*' (have '"
                                                      + ty_spelling(subexpr->type) + "')"
                          : op == UPLUS_EOP  ? "wrong type argument to unary plus"
                          : op == UMINUS_EOP ? "wrong type argument to unary minus"
                          : op == COMPL_EOP  ? "wrong type argument to bit-complement"
                                             : "wrong type argument to unary exclamation mark";
        subexpr = unary_value(subexpr);
        operand_refusal.clear();
        if (subexpr->tag == ERROR) {
            e_free(e);
            return subexpr;
        }
        type = subexpr->type;
        if (op == INDIRECTION_EOP) {
            if (!is_pointer(subexpr)) {
                if (features.gnu_diagnostics)
                    error("invalid type argument of unary '*' (have '%s')",
                          ty_spelling(subexpr->type).c_str());
                else
                    error("indirection on nonpointer type");
                return make_error(e);
            }
            type = pointed_type(subexpr);
        } else if (op == UMINUS_EOP && is_pointer(subexpr)) {
            error("%s", features.gnu_diagnostics ? "wrong type argument to unary minus"
                                                 : "illegal pointer operation");
            return make_error(e);
        } else if (op == COMPL_EOP && !is_integer_type(type)) {
            if (features.gnu_diagnostics)
                error("wrong type argument to bit-complement");
            else
                integer_operator_error(op);
            return make_error(e);
        } else if (op == NOT_EOP) {
            if (!is_scalar(type)) {
                error("%s", features.gnu_diagnostics ? "wrong type argument to unary exclamation mark"
                                                     : "logical not requires scalar operand");
                return make_error(e);
            }
            type = ty_build_basic(TYSIGNEDINT);
        }
        break;
    case ADDRESS_EOP:
        t = ty_query(subexpr->type);
        if (t == TYBITFIELD) {
            EXPR member = subexpr;
            if (features.gnu_diagnostics && member->tag == BINOP && member->u.binop.op == MEMBER_EOP
                && member_name_at(member) != NULL)
                error("cannot take address of bit-field '%s'", member_name_at(member));
            else
                error("cannot take address of bit-field");
            return make_error(e);
        }
        if (t == TYARRAY) {
            if (features.array_address_warns)
                warning("`&' before array ignored");
        } else if (t != TYFUNC && is_designator(subexpr) && member_of_call(subexpr)) {
            error("lvalue required as unary `&' operand");
            return make_error(e);
        } else if (t != TYFUNC && !is_designator(subexpr)) {
            error("address operator requires function designator or l-value");
            return make_error(e);
        }
        type = pointer_to_object(subexpr->type, subexpr);
        break;
    default:
        bug("make_un_expr: illegal unary operator");
    }
    e->tag = UNOP;
    e->type = type;
    e->u.unop.op = op;
    e->u.unop.left = subexpr;
    return e;
}

/* Operand preparation for every operator but assignment: fetch, promote,
   and bring two non-pointers to a common arithmetic type. */
static void convert_operands(EXPR *left, EXPR *right, EXPR_OP op)
{
    *left = make_unary_conversion(rvalue(*left));
    *right = make_unary_conversion(rvalue(*right));
    /* a shift has the type of its promoted left operand; a refused
       operand was reported */
    if (features.wide_integers && (op == LSHIFT_EOP || op == RSHIFT_EOP
                            || (*left)->tag == ERROR || (*right)->tag == ERROR))
        return;
    if (!is_pointer(*left) && !is_pointer(*right)) {
        *left = make_binary_conversion(*left, ty_query((*right)->type));
        *right = make_binary_conversion(*right, ty_query((*left)->type));
    }
}

/* The operand that == or != compares with a pointer, brought to the
   pointer's type; in the full language a pointer of another type or an
   integer other than 0 warns, as gcc does, and is compared bit for bit. */
static EXPR compared_with_pointer(EXPR other, TYPE ptype)
{
    if (features.pointer_mismatch_warns && !is_null_pointer(other)) {
        if (is_pointer(other) && !ty_test_equality(other->type, ptype)
            && !void_pointer_pair(other->type, ptype)
            && !compatible_functions(pointed_type(other), pointee(ptype))) {
            warning("comparison of distinct pointer types lacks a cast");
            return make_convert_expr(other, ptype);
        }
        if (!is_pointer(other) && is_integer_type(other->type)) {
            warning("comparison between pointer and integer");
            return make_convert_expr(other, ptype);
        }
    }
    /* pointers to differently qualified objects compare freely */
    if (features.pointee_qualifiers && is_pointer(other)
        && (ty_test_equality(other->type, ptype) || void_pointer_pair(other->type, ptype)))
        return make_convert_expr(other, ptype);
    return make_assign_conversion(other, ptype);
}

/* <, >, <= and >= with a pointer and an operand of another type: in the
   full language, as gcc does, a pointer of another type or an integer
   other than 0 warns, and the other operand is compared as the pointer's
   type.  FALSE when the comparison is refused. */
static BOOLEAN ordered_as_pointers(EXPR *left, EXPR *right, BOOLEAN lptr)
{
    EXPR *other = lptr ? right : left;
    TYPE ptype = (lptr ? *left : *right)->type;
    if (!features.pointer_mismatch_warns)
        return FALSE;
    if (is_pointer(*other))
        warning("comparison of distinct pointer types lacks a cast");
    else if (!is_integer_type((*other)->type))
        return FALSE;
    else if (!is_null_constant(*other))
        warning("comparison between pointer and integer");
    *other = make_convert_expr(*other, ptype);
    return TRUE;
}

/* The integer that steps a pointer: a long long is cut to the pointer's
   32 bits, as gcc does. */
static EXPR pointer_step(EXPR step)
{
    if (!ty_is_long_long_tag(ty_query(step->type)))
        return step;
    return make_cast_expr(ty_build_basic(TYSIGNEDINT), step);
}

/* The types of a binary operation's operands as written (an array's and
   a function's as the pointers they become), while make_bin_expr checks
   it; null outside. */
static TYPE written_operands[2] = {NULL, NULL};

static TYPE written_type(EXPR e)
{
    TYPETAG tag = ty_query(e->type);
    if (tag == TYFUNC)
        return ty_build_ptr(e->type, NO_QUAL);
    if (tag != TYARRAY)
        return e->type;
    DIMFLAG dimflag;
    unsigned int dim;
    return ty_build_ptr(ty_query_array(e->type, &dimflag, &dim), NO_QUAL);
}

/* A binary operator as the source spells it. */
static const char *operator_spelling(EXPR_OP op)
{
    switch (op) {
    case MULT_EOP: return "*";
    case DIV_EOP: return "/";
    case MOD_EOP: return "%";
    case PLUS_EOP: return "+";
    case MINUS_EOP: return "-";
    case LESS_EOP: return "<";
    case GREATER_EOP: return ">";
    case LESSEQ_EOP: return "<=";
    case GREATEREQ_EOP: return ">=";
    case EQUAL_EOP: return "==";
    case UNEQUAL_EOP: return "!=";
    case LSHIFT_EOP: return "<<";
    case RSHIFT_EOP: return ">>";
    case BITAND_EOP: return "&";
    case BITXOR_EOP: return "^";
    case BITOR_EOP: return "|";
    default: return "?";
    }
}

/* Type rules of the binary operators on prepared operands.  Returns the
   type of the node, or null after reporting an error.  May exchange or
   convert the operands. */
static TYPE check_binary(EXPR *left, EXPR *right, EXPR_OP op)
{
    BOOLEAN lptr = is_pointer(*left), rptr = is_pointer(*right);
    /* OLD, or in the full language gcc's words, which name the types */
    auto refuse = [&](const char *old) -> TYPE {
        if (features.gnu_diagnostics && op != INDEX_EOP && written_operands[0] != NULL)
            error("invalid operands to binary %s (have '%s' and '%s')", operator_spelling(op),
                  ty_spelling(written_operands[0]).c_str(),
                  ty_spelling(written_operands[1]).c_str());
        else
            error("%s", old);
        return NULL;
    };
    switch (op) {
    case ASSIGN_EOP:
        return value_type((*left)->type);
    case PLUS_EOP:
    case INDEX_EOP:
        if (rptr) {
            EXPR tmp = *left;
            *left = *right;
            *right = tmp;
            lptr = TRUE;
        }
        if (lptr) {
            if (!is_integer_type((*right)->type))
                return refuse("noninteger added to pointer");
            if (ty_query(pointed_type(*left)) == TYFUNC) {
                error("arithmetic on function pointers not allowed");
                return NULL;
            }
            if (is_sizeless_pointee(pointed_type(*left))) {
                error("%s", sizeless_pointee_refusal(pointed_type(*left)));
                return NULL;
            }
            *right = pointer_step(*right);
        }
        return (*left)->type;
    case MINUS_EOP:
        if (!lptr && !rptr)
            return (*left)->type;
        if (!lptr) {
            return refuse("pointer subtracted from nonpointer");
        }
        if (ty_query(pointed_type(*left)) == TYFUNC) {
            error("arithmetic on function pointers not allowed");
            return NULL;
        }
        if (is_sizeless_pointee(pointed_type(*left))
            || (rptr && features.open_array_arithmetic_refused
                && is_sizeless_pointee(pointed_type(*right)))) {
            error("%s", sizeless_pointee_refusal(pointed_type(*left)));
            return NULL;
        }
        if (!is_integer_type((*right)->type)
            && !ty_test_equality((*right)->type, (*left)->type)) {
            return refuse("type mismatch in pointer subtraction");
        }
        if (!rptr)
            *right = pointer_step(*right);
        return rptr ? ty_build_basic(TYSIGNEDINT) : (*left)->type;
    case MULT_EOP:
    case DIV_EOP:
    case MOD_EOP:
        if (lptr || rptr) {
            return refuse("illegal pointer operation");
        }
        if (op == MOD_EOP && !is_integer_type((*left)->type)) {
            return refuse("mod operator requires integer operand");
        }
        return (*left)->type;
    case LESS_EOP:
    case GREATER_EOP:
    case LESSEQ_EOP:
    case GREATEREQ_EOP:
        if ((lptr || rptr) && !ty_test_equality((*left)->type, (*right)->type)
            && !ordered_as_pointers(left, right, lptr)) {
            return refuse("type mismatch in pointer operation");
        }
        return ty_build_basic(TYSIGNEDINT);
    case EQUAL_EOP:
    case UNEQUAL_EOP:
        if (lptr)
            *right = compared_with_pointer(*right, (*left)->type);
        else if (rptr)
            *left = compared_with_pointer(*left, (*right)->type);
        return ty_build_basic(TYSIGNEDINT);
    case LSHIFT_EOP:
    case RSHIFT_EOP:
    case BITAND_EOP:
    case BITXOR_EOP:
    case BITOR_EOP:
        if (lptr || rptr) {
            return refuse("illegal pointer operation");
        }
        if (!is_integer_type((*left)->type) || !is_integer_type((*right)->type)) {
            if (features.gnu_diagnostics)
                return refuse("");
            integer_operator_error(op);
            return NULL;
        }
        return (*left)->type;
    default:
        bug("make_bin_expr: illegal binary operator");
    }
}

/* In the full language an integer division or remainder by the constant
   0 is a warning and is compiled to run, as gcc does: it may sit in code
   that never runs.  A floating division by 0 folds to an infinity. */
static BOOLEAN runs_division_by_zero(EXPR left, EXPR right, EXPR_OP op)
{
    if (!features.division_by_zero_runs || (op != DIV_EOP && op != MOD_EOP)
        || left->tag != INTCONST || right->tag != INTCONST
        || right->u.intconst.val != 0)
        return FALSE;
    warning_tagged("div-by-zero", "division by zero");
    return TRUE;
}

/* In the full language a && b is a ? (b != 0) : 0 and a || b is
   a ? 1 : (b != 0): the right operand runs only when it decides. */
static EXPR make_logical_expr(EXPR left, EXPR right, EXPR_OP op)
{
    EXPR test = make_bin_expr(right, make_int_const_expr(0), UNEQUAL_EOP);
    if (test->tag == ERROR)
        return test;
    if (op == AND_EOP)
        return make_cond_expr(left, test, make_int_const_expr(0));
    return make_cond_expr(left, make_int_const_expr(1), test);
}

static EXPR fold_address_difference(EXPR e);

/* TRUE for a value that a call of setjmp or its kin gives (converted):
   such a call may return again after the stack below it was used, so
   nothing may wait on the stack across it. */
static BOOLEAN calls_returning_twice(EXPR e)
{
    if (!features.returns_twice_calls)
        return FALSE;
    while (e->tag == UNOP && e->u.unop.op == CONVERT_EOP)
        e = e->u.unop.left;
    return e->tag == FCALL && e->u.fcall.fcn->tag == VAR && e->u.fcall.fcn->u.var.id != NULL
        && b_returns_twice(assembly_name(e->u.fcall.fcn->u.var.id));
}

/* An EARLY_EOP node: RIGHT runs, then ASSIGN, which reads its value
   through a raised node (an erroneous ASSIGN as it is). */
static EXPR early_then(EXPR right, EXPR assign)
{
    if (assign->tag == ERROR)
        return assign;
    EXPR e = e_alloc();
    e->tag = BINOP;
    e->type = assign->type;
    e->u.binop.op = EARLY_EOP;
    e->u.binop.left = right;
    e->u.binop.right = assign;
    return e;
}

/* left = right, right (converted already) evaluated before the target's
   address is pushed. */
static EXPR make_value_first_assign(EXPR left, EXPR right)
{
    EXPR raised = e_alloc();
    raised->tag = UNOP;
    raised->type = right->type;
    raised->u.unop.op = RAISED_SECOND_EOP;
    raised->u.unop.left = NULL;
    return early_then(right, make_bin_expr(left, raised, ASSIGN_EOP));
}

EXPR make_bin_expr(EXPR left, EXPR right, EXPR_OP op)
{
    if (left->tag == ERROR)
        return left;
    if (right->tag == ERROR)
        return right;
    if ((op == AND_EOP || op == OR_EOP) && features.short_circuit)
        return make_logical_expr(left, right, op);
    if (op != ASSIGN_EOP) {
        if ((left->tag == STRINGCONST || right->tag == STRINGCONST)
            && !features.string_operands) {
            error("illegal binary operation on string constants");
            left->tag = ERROR;
            return left;
        }
        if ((left->tag == INTCONST || left->tag == REALCONST)
            && (right->tag == INTCONST || right->tag == REALCONST)
            && !runs_division_by_zero(left, right, op))
            return constant_fold(left, right, op);
    }

    if (op == ASSIGN_EOP && modifies_const(left))
        return make_error(left);
    EXPR e = e_alloc();
    if (op == ASSIGN_EOP && is_lvalue(left) && is_record(left->type)) {
        /* the bytes of the right operand's object are copied */
        if (!ty_test_equality(left->type, right->type)) {
            refuse_conversion(right, left->type, "assignment");
            return make_error(e);
        }
        if (is_incomplete(left->type)) {
            error("incomplete structure or union type");
            return make_error(e);
        }
    } else if (op == ASSIGN_EOP) {
        if (!is_lvalue(left)) {
            error("left side of assignment is not an l-value");
            return make_error(e);
        }
        right = make_assign_conversion(rvalue(right), value_type(left->type));
        if (right->tag != ERROR && calls_returning_twice(right)) {
            e_free(e);
            return make_value_first_assign(left, right);
        }
    } else {
        written_operands[0] = written_type(left);
        written_operands[1] = written_type(right);
        if (features.gnu_diagnostics)
            operand_refusal = std::string("invalid operands to binary ") + operator_spelling(op)
                              + " (have '" + ty_spelling(written_operands[0]) + "' and '"
                              + ty_spelling(written_operands[1]) + "')";
        convert_operands(&left, &right, op);
        operand_refusal.clear();
    }
    if (left->tag == ERROR) {
        e_free(e);
        written_operands[0] = NULL;
        return left;
    }
    if (right->tag == ERROR) {
        e_free(e);
        written_operands[0] = NULL;
        return right;
    }

    TYPE type = check_binary(&left, &right, op);
    written_operands[0] = NULL;
    if (type == NULL)
        return make_error(e);
    if (left->tag == ERROR) {
        e_free(e);
        return left;
    }
    if (right->tag == ERROR) {
        e_free(e);
        return right;
    }
    e->tag = BINOP;
    e->type = type;
    e->u.binop.op = op == INDEX_EOP ? PLUS_EOP : op;
    e->u.binop.left = left;
    e->u.binop.right = right;
    if (op == INDEX_EOP)
        return make_un_expr(e, INDIRECTION_EOP);
    if (op == MINUS_EOP && features.address_integers)
        return fold_address_difference(e);
    return e;
}

EXPR make_member_expr(EXPR expr, ST_ID id, BOOLEAN arrow)
{
    if (expr->tag == ERROR)
        return expr;
    if (arrow && is_record(expr->type)) {
        error("`->' on something not a pointer to a structure or union");
        return make_error(expr);
    }
    if (arrow) {
        EXPR p = make_unary_conversion(rvalue(expr));
        if (p->tag == ERROR)
            return p;
        if (!is_pointer(p) || !is_record(pointed_type(p))) {
            error("`->' on something not a pointer to a structure or union");
            return make_error(p);
        }
        expr = make_un_expr(p, INDIRECTION_EOP);
        if (expr->tag == ERROR)
            return expr;
    } else if (!is_record(expr->type) || !(is_designator(expr) || is_record_value(expr))) {
        error("`.' on something not a structure or union");
        return make_error(expr);
    }
    if (is_incomplete(expr->type)) {
        error("incomplete structure or union type");
        return make_error(expr);
    }
    int offset = 0;
    TYPE member = NULL;
    record_layout(expr->type, id, &offset, &member);
    if (member == NULL) {
        error("no member `%s'", st_get_id_str(id));
        return make_error(expr);
    }
    EXPR e = e_alloc();
    e->tag = BINOP;
    e->type = member;
    e->u.binop.op = MEMBER_EOP;
    e->u.binop.left = expr;
    /* a bit-field's node holds its offset in bits */
    if (is_bitfield(member))
        offset = (int) member_bit_offset(expr->type, id);
    e->u.binop.right = make_int_const_expr(offset);
    return e;
}

/* An erroneous left operand is dropped, as it would be when compiled on
   its own; an erroneous right operand stands for the whole comma. */
EXPR make_comma_expr(EXPR left, EXPR right)
{
    right = rvalue(right);
    if (left->tag == ERROR || right->tag == ERROR)
        return right;
    EXPR e = e_alloc();
    e->tag = BINOP;
    e->type = right->type;
    e->u.binop.op = COMMA_EOP;
    e->u.binop.left = left;
    e->u.binop.right = right;
    return e;
}

static BOOLEAN is_constant(EXPR e)
{
    return e->tag == INTCONST || e->tag == REALCONST;
}

/* All three operands constant: the chosen branch, a double when either
   branch is one; in the full language integer branches meet in the usual
   arithmetic conversion.  The other branch is released. */
static EXPR fold_cond(EXPR cond, EXPR left, EXPR right)
{
    BOOLEAN truth = cond->tag == INTCONST ? cond->u.intconst.val != 0
                                          : cond->u.realconst.val != 0.0;
    BOOLEAN real = left->tag == REALCONST || right->tag == REALCONST;
    BOOLEAN extended = has_long_double_const(left, right);
    if (!real && features.long_longs) {
        left = make_unary_conversion(left);
        right = make_unary_conversion(right);
        left = make_binary_conversion(left, ty_query(right->type));
        right = make_binary_conversion(right, ty_query(left->type));
    }
    EXPR chosen = truth ? left : right;
    e_free(cond);
    e_free(truth ? right : left);
    if (extended) {
        long double val = const_as_long_double(chosen);
        chosen->tag = REALCONST;
        chosen->type = ty_build_basic(TYLONGDOUBLE);
        chosen->u.realconst.val = val;
    } else if (real && chosen->tag == INTCONST) {
        double val = const_as_double(chosen);
        chosen->tag = REALCONST;
        chosen->type = ty_build_basic(TYDOUBLE);
        chosen->u.realconst.val = val;
    }
    return chosen;
}

BOOLEAN is_null_constant(EXPR e)
{
    return e->tag == INTCONST && e->u.intconst.val == 0;
}

/* Pointer branches of which one points to void: (void *) 0 takes the
   other's type, as a null pointer does; otherwise both are void *. */
static TYPE void_pointer_branches(EXPR *left, EXPR *right)
{
    EXPR *null = is_null_pointer(*left) ? left : is_null_pointer(*right) ? right : NULL;
    EXPR *other = null == left ? right : left;
    TYPE type = null != NULL ? (*other)->type
              : is_void_pointer((*left)->type) ? (*left)->type : (*right)->type;
    if (!ty_test_equality((*left)->type, type))
        *left = make_convert_expr(*left, type);
    if (!ty_test_equality((*right)->type, type))
        *right = make_convert_expr(*right, type);
    return type;
}

/* Of two equal pointer types, the one to the object with the qualifiers
   of both. */
static TYPE merged_pointer(TYPE a, TYPE b)
{
    if (!features.pointee_qualifiers)
        return a;
    TYPE_QUALIFIER qual;
    TYPE object = ty_query_pointer(a, &qual);
    return ty_build_ptr_to(object, qual, (TYPE_QUALIFIER) (ty_query_pointer_target(a)
                                                           | ty_query_pointer_target(b)));
}

/* The type of the branches' values, with both converted to it; null after
   reporting a mismatch.  Arithmetic branches meet in the usual arithmetic
   conversion; pointers must have the same type, or one branch be a null
   constant; void goes only with void. */
static TYPE cond_branch_type(EXPR *left, EXPR *right)
{
    TYPETAG lt = ty_query((*left)->type), rt = ty_query((*right)->type);
    if (lt == TYVOID || rt == TYVOID) {
        if (lt == rt)
            return (*left)->type;
        /* GNU C: the other branch's value is discarded */
        if (features.mixed_void_branches) {
            TYPE void_type = ty_build_basic(TYVOID);
            EXPR *valued = lt == TYVOID ? right : left;
            *valued = make_cast_expr(void_type, *valued);
            return (*valued)->tag == ERROR ? NULL : void_type;
        }
        error("type mismatch in conditional expression");
        return NULL;
    }
    /* structures or unions of one type: the address of the chosen one */
    if (features.records_by_value && (is_record((*left)->type) || is_record((*right)->type))) {
        if (ty_test_equality((*left)->type, (*right)->type))
            return (*left)->type;
        error("type mismatch in conditional expression");
        return NULL;
    }
    *left = make_unary_conversion(rvalue(*left));
    *right = make_unary_conversion(rvalue(*right));
    if ((*left)->tag == ERROR || (*right)->tag == ERROR)
        return NULL;
    BOOLEAN lptr = is_pointer(*left), rptr = is_pointer(*right);
    if (!lptr && !rptr) {
        *left = make_binary_conversion(*left, ty_query((*right)->type));
        *right = make_binary_conversion(*right, ty_query((*left)->type));
        return (*left)->type;
    }
    /* a size that only the branch not taken may have computed is not
       the result's */
    if (lptr && rptr && ty_test_equality((*left)->type, (*right)->type)
        && is_sized_by_expression((*left)->type) && is_sized_by_expression((*right)->type)) {
        error("conditional expression between pointers to variable-length array type "
              "names is not supported");
        return NULL;
    }
    if (lptr && rptr && ty_test_equality((*left)->type, (*right)->type))
        return is_sized_by_expression((*left)->type)
            ? merged_pointer((*right)->type, (*left)->type)
            : merged_pointer((*left)->type, (*right)->type);
    if (lptr && rptr && void_pointer_pair((*left)->type, (*right)->type))
        return void_pointer_branches(left, right);
    if (lptr && rptr && enum_pointer_pair((*left)->type, (*right)->type)) {
        TYPE type = merged_pointer((*left)->type, (*right)->type);
        *left = make_convert_expr(*left, type);
        *right = make_convert_expr(*right, type);
        return type;
    }
    if (lptr && is_null_constant(*right)) {
        *right = make_convert_expr(*right, (*left)->type);
        return (*left)->type;
    }
    if (rptr && is_null_constant(*left)) {
        *left = make_convert_expr(*left, (*right)->type);
        return (*right)->type;
    }
    error("type mismatch in conditional expression");
    return NULL;
}

EXPR make_cond_expr(EXPR cond, EXPR left, EXPR right)
{
    if (cond->tag == ERROR)
        return cond;
    /* a branch that a constant test leaves out may have been refused
       unseen (full language): the other one is the value */
    if (features.constant_test_branches && cond->tag == INTCONST
        && (cond->u.intconst.val != 0 ? right : left)->tag == ERROR) {
        EXPR live = cond->u.intconst.val != 0 ? left : right;
        return live->tag == ERROR ? live : make_unary_conversion(rvalue(live));
    }
    if (left->tag == ERROR)
        return left;
    if (right->tag == ERROR)
        return right;
    if (is_constant(cond) && is_constant(left) && is_constant(right))
        return fold_cond(cond, left, right);

    cond = make_unary_conversion(rvalue(cond));
    if (cond->tag == ERROR)
        return cond;
    EXPR e = e_alloc();
    TYPE type = cond_branch_type(&left, &right);
    if (type == NULL)
        return make_error(e);
    e->tag = CONDOP;
    e->type = type;
    e->u.condop.cond = cond;
    e->u.condop.left = left;
    e->u.condop.right = right;
    return e;
}

/* TRUE when a call is part of e (walked without recursion, as operands
   nest deeply). */
static BOOLEAN has_call(EXPR e)
{
    std::vector<EXPR> pending{e};
    while (!pending.empty()) {
        EXPR n = pending.back();
        pending.pop_back();
        if (n == NULL)   /* a RAISED_EOP node's missing operand */
            continue;
        switch (n->tag) {
        case FCALL:
            return TRUE;
        case BINOP:
            pending.push_back(n->u.binop.left);
            pending.push_back(n->u.binop.right);
            break;
        case UNOP:
            pending.push_back(n->u.unop.left);
            break;
        case CONDOP:
            pending.push_back(n->u.condop.cond);
            pending.push_back(n->u.condop.left);
            pending.push_back(n->u.condop.right);
            break;
        default:
            break;
        }
    }
    return FALSE;
}

/* The right operand, promoted, runs first and its value waits on the
   stack; the target's address and value are pushed over it, and a
   RAISED_EOP node stands for the right operand in op, bringing its value
   up.  A pointer on the right is an operand that op moves to the left,
   so that form keeps the usual order. */
static EXPR make_call_first_assign(EXPR left, EXPR right, EXPR_OP op)
{
    right = make_unary_conversion(rvalue(right));
    if (right->tag == ERROR)
        return right;
    if (is_pointer(right)) {
        EXPR target = new_unop(TARGET_EOP, left->type, left);
        EXPR value = make_bin_expr(add_deref(target), right, op);
        return value->tag == ERROR ? value : make_bin_expr(left, value, ASSIGN_EOP);
    }
    EXPR raised = new_unop(RAISED_EOP, right->type, NULL);
    EXPR target = new_unop(TARGET_EOP, left->type, left);
    EXPR value = make_bin_expr(add_deref(target), raised, op);
    if (value->tag == ERROR)
        return value;
    if (value->tag != BINOP)
        bug("make_call_first_assign: the operation is no binary node");
    /* the target's value as the operation takes it (a long double's
       takes two slots) */
    raised->u.unop.under = ty_query(value->u.binop.left->type);
    return early_then(right, make_bin_expr(left, value, ASSIGN_EOP));
}

/* The target's value is fetched through a TARGET_EOP node, which
   duplicates the address that the assignment pushed: the operation is
   built on it as on any operand, so that it gets the conversions, type
   rules and messages of op, and the result is then assigned. */
EXPR make_compound_assign(EXPR left, EXPR right, EXPR_OP op)
{
    if (left->tag == ERROR)
        return left;
    if (right->tag == ERROR)
        return right;
    if (!is_lvalue(left)) {
        error("left side of assignment is not an l-value");
        return make_error(e_alloc());
    }
    if (modifies_const(left))
        return make_error(left);
    if (features.calls_before_compound_target && has_call(right))
        return make_call_first_assign(left, right, op);
    EXPR target = new_unop(TARGET_EOP, left->type, left);
    EXPR value = make_bin_expr(add_deref(target), right, op);
    if (value->tag == ERROR)
        return value;
    return make_bin_expr(left, value, ASSIGN_EOP);
}

/* ---- address constants ---- */

static BOOLEAN address_of(EXPR e, std::string &sym, long &offset);
static BOOLEAN pointer_value(EXPR e, std::string &sym, long &offset);

/* TRUE for a pointer, and for an integer type of a pointer's size: a
   conversion to it keeps an address whole. */
static BOOLEAN holds_address(TYPETAG t)
{
    return t == TYPTR || t == TYENUM || (ty_is_integer_tag(t) && ty_tag_facts(t).size == 4);
}

/* An address converted to an integer, plus or minus an integer constant
   (in bytes), as (int) &x + 4. */
static BOOLEAN integer_address_value(EXPR e, std::string &sym, long &offset)
{
    EXPR left = e->u.binop.left, right = e->u.binop.right;
    EXPR_OP op = e->u.binop.op;
    if (op == PLUS_EOP && left->tag == INTCONST)
        std::swap(left, right);
    if ((op != PLUS_EOP && op != MINUS_EOP) || right->tag != INTCONST
        || !holds_address(ty_query(e->type)) || !pointer_value(left, sym, offset)
        || sym.empty())
        return FALSE;
    offset += op == PLUS_EOP ? right->u.intconst.val : -(long) right->u.intconst.val;
    return TRUE;
}

/* The value of a pointer expression as a symbol and an offset; of a
   conditional with a constant test, the value of the branch it takes. */
static BOOLEAN pointer_value(EXPR e, std::string &sym, long &offset)
{
    switch (e->tag) {
    case INTCONST:
        sym = "";
        offset = (int) e->u.intconst.val;
        return e->u.intconst.val == 0 || features.absolute_address_constants;
    case STRINGCONST:
        if (e->u.stringconst.wide) {
            std::vector<unsigned int> codes = wide_literal_codes(e->u.stringconst.val);
            sym = b_data_wide_string(codes.data(), codes.size());
        } else {
            sym = b_data_string(e->u.stringconst.val);
        }
        offset = 0;
        return TRUE;
    case UNOP:
        if (e->u.unop.op == CONVERT_EOP) {
            TYPETAG from = ty_query(e->u.unop.left->type);
            if (!holds_address(ty_query(e->type)))
                return FALSE;
            if (e->u.unop.left->tag == STRINGCONST)
                return pointer_value(e->u.unop.left, sym, offset);
            if (from == TYARRAY || from == TYFUNC)
                return address_of(e->u.unop.left, sym, offset);
            return pointer_value(e->u.unop.left, sym, offset);
        }
        if (e->u.unop.op == ADDRESS_EOP)
            return address_of(e->u.unop.left, sym, offset);
        return FALSE;
    case BINOP:
        if ((e->u.binop.op == PLUS_EOP || e->u.binop.op == MINUS_EOP)
            && is_pointer(e->u.binop.left) && e->u.binop.right->tag == INTCONST) {
            if (!pointer_value(e->u.binop.left, sym, offset))
                return FALSE;
            if (ty_is_variably_modified(pointed_type(e->u.binop.left)))
                return FALSE;
            long step = (long) ty_sizeof(pointed_type(e->u.binop.left))
                        * e->u.binop.right->u.intconst.val;
            offset += e->u.binop.op == PLUS_EOP ? step : -step;
            return TRUE;
        }
        if (!is_pointer(e))
            return integer_address_value(e, sym, offset);
        return FALSE;
    case CONDOP:
        if (e->u.condop.cond->tag != INTCONST)
            return FALSE;
        return pointer_value(e->u.condop.cond->u.intconst.val ? e->u.condop.left
                                                              : e->u.condop.right, sym, offset);
    default:
        return FALSE;
    }
}

/* The address of a designator of static storage. */
static BOOLEAN address_of(EXPR e, std::string &sym, long &offset)
{
    if (e->tag == VAR) {
        if (e->u.var.sc == AUTO_SC || e->u.var.is_ref || e->u.var.id == NULL)
            return FALSE;
        sym = e->u.var.label ? e->u.var.label : assembly_name(e->u.var.id);
        offset = 0;
        return TRUE;
    }
    if (e->tag == UNOP && e->u.unop.op == INDIRECTION_EOP)
        return pointer_value(e->u.unop.left, sym, offset);
    if (e->tag == BINOP && e->u.binop.op == MEMBER_EOP) {
        if (!address_of(e->u.binop.left, sym, offset))
            return FALSE;
        offset += e->u.binop.right->u.intconst.val;
        return TRUE;
    }
    return FALSE;
}

/* The difference of two addresses in one object of static storage is a
   constant, as GNU C has it: of pointers, in elements (&a[3] - &a[1]); of
   addresses converted to integers, in bytes ((int) &s.m - (int) &s).
   Any other difference E stays as it is. */
static EXPR fold_address_difference(EXPR e)
{
    EXPR left = e->u.binop.left, right = e->u.binop.right;
    BOOLEAN pointers = is_pointer(left) && is_pointer(right);
    if (!pointers && !(holds_address(ty_query(left->type)) && holds_address(ty_query(right->type))
                       && ty_is_integer_tag(ty_query(e->type))))
        return e;
    if (left->tag == INTCONST || right->tag == INTCONST)
        return e;
    std::string sym_left, sym_right;
    long offset_left = 0, offset_right = 0;
    if (!pointer_value(left, sym_left, offset_left) || !pointer_value(right, sym_right, offset_right)
        || sym_left.empty() || sym_left != sym_right)
        return e;
    long difference = offset_left - offset_right;
    if (pointers) {
        TYPE element = pointed_type(left);
        if (ty_is_variably_modified(element) || ty_sizeof(element) == 0)
            return e;
        difference /= (long) ty_sizeof(element);
    }
    return make_typed_int_const(difference, ty_query(e->type));
}

std::string address_constant(EXPR expr)
{
    std::string sym;
    long offset = 0;
    if (!pointer_value(expr, sym, offset))
        return "";
    if (sym.empty())
        return std::to_string(offset);
    if (offset != 0)
        sym += (offset > 0 ? "+" : "") + std::to_string(offset);
    return sym;
}

/* Whether the address E computes starts from an integer constant, as
   in &((T *) 0)->m, rather than from an object or a string. */
static BOOLEAN rests_on_integer(EXPR e)
{
    for (;;) {
        if (e->tag == INTCONST)
            return TRUE;
        if (e->tag == UNOP && (e->u.unop.op == CONVERT_EOP || e->u.unop.op == ADDRESS_EOP
                               || e->u.unop.op == INDIRECTION_EOP))
            e = e->u.unop.left;
        else if (e->tag == BINOP && (e->u.binop.op == MEMBER_EOP || e->u.binop.op == PLUS_EOP
                                     || e->u.binop.op == MINUS_EOP))
            e = e->u.binop.left;
        else
            return FALSE;
    }
}

/* An address computed from an integer constant, converted to an integer
   type, is the integer constant it comes to (offsetof); NULL when the
   pointer is no such address. */
static EXPR fold_absolute_address(EXPR value)
{
    std::string sym;
    long offset = 0;
    if (!rests_on_integer(value) || !pointer_value(value, sym, offset) || !sym.empty())
        return NULL;
    return make_int_const_expr((int) offset);
}

/* ---- casts, sizeof, type names ---- */

static BOOLEAN is_arithmetic_tag(TYPETAG t)
{
    return (ty_is_integer_tag(t) || ty_is_floating_tag(t))
           && (t != TYLONGDOUBLE || features.extended_long_double);
}

/* A double converted to int as the x86 does: toward zero, and the
   "integer indefinite" value when it does not fit. */
static int double_to_int(long double d)
{
    if (d > -2147483649.0 && d < 2147483648.0)
        return (int) d;
    return INT_MIN;
}

/* A double converted to a long long type as the x86 does: toward zero,
   values from 2^63 on of an unsigned one through a subtraction of 2^63,
   and the "integer indefinite" value when it does not fit. */
static unsigned long long double_to_long_long(long double d, TYPETAG to)
{
    const long double two63 = 9223372036854775808.0L;
    if (ty_is_unsigned_tag(to) && d >= two63 && d < 2 * two63)
        return (unsigned long long) (d - two63) ^ (1ULL << 63);
    if (d > -two63 - 1025.0 && d < two63)
        return (unsigned long long) (long long) d;
    return 1ULL << 63;
}

/* A constant converted to a long long type. */
static void fold_long_long_cast(EXPR e, TYPE type)
{
    TYPETAG to = ty_query(type);
    unsigned long long bits = e->tag == INTCONST ? int_const_bits(e)
                              : double_to_long_long(e->u.realconst.val, to);
    set_const_bits(e, to, bits);
}

/* The full language's integer types, as x86 truncates and extends. */
static BOOLEAN fold_full_integer_cast(EXPR e, TYPE type)
{
    TYPETAG to = ty_query(type);
    if (ty_is_long_long_tag(to)) {
        fold_long_long_cast(e, type);
        return TRUE;
    }
    if (to != TYUNSIGNEDINT && to != TYUNSIGNEDLONGINT && to != TYSIGNEDLONGINT
        && to != TYSIGNEDSHORTINT && to != TYUNSIGNEDSHORTINT && to != TYUNSIGNEDCHAR)
        return FALSE;
    unsigned int v;
    if (e->tag == INTCONST) {
        v = (unsigned int) int_const_bits(e);
    } else {
        long double d = e->u.realconst.val;
        v = d > -2147483649.0 && d < 4294967296.0
            ? (d < 0 ? (unsigned int) (int) d : (unsigned int) d) : 0u;
    }
    if (to == TYSIGNEDSHORTINT)
        v = (unsigned int) (int) (short) (v & 0xffff);
    else if (to == TYUNSIGNEDSHORTINT)
        v &= 0xffff;
    else if (to == TYUNSIGNEDCHAR)
        v &= 0xff;
    e->tag = INTCONST;
    e->u.intconst.val = (int) v;
    e->type = type;
    return TRUE;
}

/* A constant as a float, rounded once: a long long straight from its
   value, as the x87 rounds it. */
static float const_as_float(EXPR e)
{
    if (is_long_long_const(e) && ty_is_unsigned_tag(ty_query(e->type)))
        return (float) (unsigned long long) e->u.intconst.val;
    if (is_long_long_const(e))
        return (float) e->u.intconst.val;
    if (e->tag == REALCONST)
        return (float) e->u.realconst.val;
    return (float) const_as_double(e);
}

/* A constant cast to int, char, float or double is folded (in the full
   language to every integer type too); the folded char or float keeps
   its type until it is promoted. */
static EXPR fold_cast(EXPR e, TYPE type)
{
    TYPETAG to = ty_query(type);
    if (features.wide_integers && fold_full_integer_cast(e, type))
        return e;
    if (to == TYSIGNEDINT || to == TYSIGNEDCHAR || to == TYENUM) {
        int v = e->tag == INTCONST ? (int) (unsigned int) int_const_bits(e)
                                   : double_to_int(e->u.realconst.val);
        if (to == TYSIGNEDCHAR)
            v = (signed char) (v & 0xff);
        e->tag = INTCONST;
        e->u.intconst.val = v;
        e->type = to == TYENUM ? ty_build_basic(TYSIGNEDINT) : type;
        return e;
    }
    if (to == TYLONGDOUBLE) {
        long double x = const_as_long_double(e);
        e->tag = REALCONST;
        e->u.realconst.val = x;
        e->type = type;
        return e;
    }
    double d = const_as_double(e);
    if (to == TYFLOAT)
        d = (double) const_as_float(e);
    e->tag = REALCONST;
    e->u.realconst.val = d;
    e->type = type;
    return e;
}

EXPR make_cast_expr(TYPE type, EXPR expr)
{
    if (expr->tag == ERROR)
        return expr;
    if (type == NULL || ty_query(type) == TYERROR)
        return make_error(expr);
    TYPETAG to = ty_query(type);
    if (to == TYVOID)
        return new_unop(CONVERT_EOP, type, rvalue(expr));
    if (to == TYARRAY || to == TYFUNC) {
        error("cast to array or function type");
        return make_error(expr);
    }
    if (!is_arithmetic_tag(to) && to != TYENUM && to != TYPTR) {
        error("illegal type in cast");
        return make_error(expr);
    }
    if (expr->tag == STRINGCONST && to != TYPTR
        && !(features.address_integers && holds_address(to))) {
        error("illegal cast of a string constant");
        return make_error(expr);
    }
    EXPR value = make_unary_conversion(rvalue(expr));
    if (value->tag == ERROR)
        return value;
    TYPETAG from = ty_query(value->type);
    if (from != TYPTR && !is_arithmetic_tag(from)) {
        error("illegal type in cast");
        return make_error(value);
    }
    if ((from == TYPTR && ty_is_floating_tag(to))
        || (to == TYPTR && (from == TYDOUBLE || from == TYLONGDOUBLE))) {
        error("illegal cast between pointer and floating type");
        return make_error(value);
    }
    if (to == TYBOOL)
        return make_convert_expr(value, type);
    if (features.absolute_address_constants && from == TYPTR && to != TYPTR) {
        EXPR folded = fold_absolute_address(value);
        if (folded != NULL)
            value = folded;
    }
    if ((value->tag == INTCONST || value->tag == REALCONST)
        && (to == TYSIGNEDINT || to == TYSIGNEDCHAR || to == TYENUM
            || to == TYFLOAT || to == TYDOUBLE
            || (to == TYLONGDOUBLE && features.extended_long_double)
            || (features.wide_integers && to != TYPTR)))
        return fold_cast(value, type);
    if (ty_test_equality(value->type, type)) {
        if (to != TYPTR || !features.pointee_qualifiers || value->type == type)
            return value;
        /* equal but for the qualifiers of what they point to: the value
           takes the cast's type, so that (char *) drops a const */
        EXPR copy = e_alloc();
        *copy = *value;
        copy->type = type;
        return copy;
    }
    return new_unop(CONVERT_EOP, type, value);
}

/* The value of the escape after a backslash at *p, which moves past it;
   the scanner has turned every other escape into these forms. */
static unsigned char escape_value(const char *&p)
{
    static const char simple[] = "n\nt\tr\rb\bf\fv\va\ae\033";
    unsigned int v = 0;
    if (*p >= '0' && *p <= '7') {
        for (int k = 0; k < 3 && *p >= '0' && *p <= '7'; k++)
            v = v * 8 + (unsigned int) (*p++ - '0');
        return (unsigned char) v;
    }
    if (*p == 'x') {
        for (p++; isxdigit((unsigned char) *p); p++)
            v = v * 16 + (unsigned int) (isdigit((unsigned char) *p) ? *p - '0'
                                         : (tolower((unsigned char) *p) - 'a' + 10));
        return (unsigned char) v;
    }
    for (const char *s = simple; *s; s += 2)
        if (*p == s[0]) {
            p++;
            return (unsigned char) s[1];
        }
    return (unsigned char) (*p ? *p++ : 0);
}

std::string string_literal_bytes(const char *s)
{
    std::string bytes;
    for (const char *p = s; *p;) {
        if (*p != '\\') {
            bytes += *p++;
            continue;
        }
        p++;
        bytes += (char) escape_value(p);
    }
    return bytes;
}

/* The bytes of a string literal with its terminating zero. */
static unsigned int literal_size(const char *s)
{
    return (unsigned int) string_literal_bytes(s).size() + 1;
}

/* A size in bytes: an int constant, or in the full language an unsigned
   int as C's size_t. */
static EXPR size_constant(unsigned int size)
{
    return make_typed_int_const((int) size,
                                features.unsigned_sizeof ? TYUNSIGNEDINT : TYSIGNEDINT);
}

EXPR make_sizeof_type(TYPE type)
{
    if (type == NULL || ty_query(type) == TYERROR)
        return make_error(e_alloc());
    TYPETAG t = ty_query(type);
    if (t == TYFUNC || t == TYVOID) {
        error("sizeof applied to a %s type", t == TYFUNC ? "function" : "void");
        return make_error(e_alloc());
    }
    if (t == TYBITFIELD) {
        error("%s", features.gnu_diagnostics ? "'sizeof' applied to a bit-field" : "sizeof applied to a bit-field");
        return make_error(e_alloc());
    }
    if (ty_query_vla_slot(type) != 0)
        return rvalue(make_frame_designator(ty_query_vla_slot(type),
                                            ty_build_basic(TYUNSIGNEDINT)));
    if (t == TYARRAY) {
        DIMFLAG dimflag;
        unsigned int dim;
        ty_query_array(type, &dimflag, &dim);
        if (dimflag == NO_DIM) {
            error("sizeof applied to an array of unknown size");
            return make_error(e_alloc());
        }
    }
    return size_constant(ty_sizeof(type));
}

/* The operand is typed but never encoded: its calls and side effects do
   not happen. */
EXPR make_sizeof_expr(EXPR expr)
{
    if (expr->tag == ERROR)
        return expr;
    if (expr->tag == STRINGCONST && expr->u.stringconst.wide)
        return size_constant(4 * (unsigned int) (strlen(expr->u.stringconst.val) / 8 + 1));
    if (expr->tag == STRINGCONST)
        return size_constant(literal_size(expr->u.stringconst.val));
    /* the operand of a variable-length array type is evaluated */
    if (ty_query_vla_slot(expr->type) != 0)
        return make_comma_expr(expr, make_sizeof_type(expr->type));
    return make_sizeof_type(expr->type);
}

/* While a type name in an expression is read: the computation of the
   sizes of its variable-length arrays, which runs each time the
   expression is evaluated, the innermost array's first; null until one
   is read. */
static EXPR *deferred_sizes = NULL;
/* The variable-length arrays of such type names, in the function being
   compiled. */
static std::unordered_set<TYPE> expression_vlas;

BOOLEAN is_sized_by_expression(TYPE type)
{
    TYPE_QUALIFIER qual;
    DIMFLAG dimflag;
    unsigned int dim;
    for (; type != NULL && (ty_query(type) == TYARRAY || ty_query(type) == TYPTR);
         type = ty_query(type) == TYPTR ? ty_query_pointer(type, &qual)
                                        : ty_query_array(type, &dimflag, &dim))
        if (expression_vlas.count(type))
            return TRUE;
    return FALSE;
}

TYPE make_type_name(BUCKET_PTR bucket, DECL decl, TYPE_QUALIFIER *qual, EXPR *sizes)
{
    if (sizes != NULL)
        *sizes = NULL;
    if (bucket == NULL || is_error_decl(bucket))
        return NULL;
    if (decl == NULL) {
        if (qual != NULL)
            *qual = get_qual(bucket);
        return build_base(bucket);
    }
    /* without a place for the sizes, a variable length would be computed
       where the type name is read, not each time its expression is
       evaluated */
    for (DECL d = decl; sizes == NULL && d != NULL && d->tag != ID;
         d = d->tag == FUNCTION ? d->u.function.subdecl
           : d->tag == ARRAY    ? d->u.array.subdecl
           : d->tag == POINTER  ? d->u.pointer.subdecl : NULL)
        if (d->tag == ARRAY && d->u.array.vla_dim != NULL) {
            error("variable-length array type names are not supported");
            return NULL;
        }
    EXPR *was_deferred = deferred_sizes;
    deferred_sizes = sizes;
    DLIST dl = insert_decl(bucket, decl);
    deferred_sizes = was_deferred;
    if (dl == NULL)
        return NULL;
    if (qual != NULL)
        *qual = dl->qual;
    if (dl->is_ref) {
        error("reference in type name");
        return NULL;
    }
    return dl->type;
}

/* ---- end of expression trees ---- */

/* ---- declarators, declaration lists, initializers ---- */

#include "backend-x86.h"
#include "bucket.h"
#include "encode.h"

/* Declarator nodes are chained on their free list through a subdecl,
   initializer cells through their block link. */
static DECL &decl_link(DECL d) { return d->u.pointer.subdecl; }
static DLIST &dlist_link(DLIST dl) { return dl->next; }
static INITIALIZER &init_link(INITIALIZER i) { return i->u.block.next; }
static PooledFreeList<struct tree_rec, decl_link> d_free_list;
static PooledFreeList<struct dlist, dlist_link> dl_free_list;
static FreeList<struct init, init_link> i_free_list;

DECL d_alloc(void) { return d_free_list.take("d_alloc"); }
void d_free(DECL decl) { d_free_list.give(decl); }
DLIST dl_alloc(void) { return dl_free_list.take("dl_alloc"); }
static void dl_forget_ends(void);
void dl_free(DLIST dl) { dl_forget_ends(); dl_free_list.give(dl); }

/* The length of each variable-length array of a parameter's type; null
   for [*].  Kept until the records of the function are released. */
static std::unordered_map<TYPE, EXPR> parameter_lengths;
/* The variable length of a parameter's own array, by parameter. */
static std::unordered_map<PARAM_LIST, EXPR> own_lengths;

/* The locals placed beyond the frame's alignment, by frame offset, each
   with its alignment: set again by each make_local at its offset. */
static std::unordered_map<int, unsigned int> aligned_locals;

void release_function_records(void)
{
    e_free_list.release_all();
    a_free_list.release_all();
    d_free_list.release_all();
    dl_free_list.release_all();
    dl_forget_ends();
    parameter_lengths.clear();
    own_lengths.clear();
    aligned_locals.clear();
    expression_vlas.clear();
}

void plist_free_all(PARAM_LIST pl)
{
    while (pl != NULL) {
        PARAM_LIST next = pl->next;
        plist_free(pl);
        pl = next;
    }
}

PARAM_LIST void_param_list(void)
{
    PARAM_LIST p = plist_alloc();
    p->id = NULL;
    p->type = ty_build_basic(TYVOID);
    p->sc = NO_SC;
    p->qu = NO_QUAL;
    p->err = FALSE;
    p->is_ref = FALSE;
    p->next = NULL;
    p->prev = p;
    return p;
}

BOOLEAN is_void_param_list(PARAM_LIST pl)
{
    return pl != NULL && pl->next == NULL && pl->id == NULL
        && ty_query(pl->type) == TYVOID;
}

/* For each parameter, every later one with the same name is reported and
   unlinked, so the first occurrence survives: the messages come grouped
   by name, in the order of the first occurrences.  The names are counted
   first, so that a long list is not scanned once for every parameter.
   Unnamed parameters are never duplicates.  The first node's prev is
   kept pointing at the last survivor. */
BOOLEAN duplicate_param(PARAM_LIST pl)
{
    std::unordered_map<ST_ID, int> occurrences;
    for (PARAM_LIST p = pl; p != NULL; p = p->next)
        if (p->id != NULL)
            occurrences[p->id]++;
    std::unordered_set<ST_ID> seen;
    BOOLEAN removed = FALSE;
    PARAM_LIST prev = NULL;
    for (PARAM_LIST p = pl; p != NULL;) {
        PARAM_LIST next = p->next;
        if (p->id == NULL || seen.insert(p->id).second) {
            for (int n = occurrences[p->id]; n > 1; n--)
                if (features.gnu_diagnostics)
                    error("multiple parameters named '%s'", st_get_id_str(p->id));
                else
                    error("duplicate parameter declaration for `%s'", st_get_id_str(p->id));
            prev = p;
        } else {
            prev->next = next;
            if (next == NULL)
                pl->prev = prev;
            plist_free(p);
            removed = TRUE;
        }
        p = next;
    }
    return removed;
}

static BOOLEAN has_tag(DECL d, DECL_TAG tag)
{
    return d != NULL && d->tag == tag;
}

static void build_function_decl(DECL node, DECL child, PARAM_LIST pl)
{
    if (has_tag(child, FUNCTION)) {
        error("cannot have function returning function");
        node->tag = D_ERROR;
    } else if (has_tag(child, ARRAY)) {
        error("cannot have array of functions");
        node->tag = D_ERROR;
    } else if (duplicate_param(pl)) {
        node->tag = D_ERROR;
    } else {
        node->u.function.params = pl;
        node->u.function.subdecl = child;
    }
}

/* The dimension must already be folded to a positive int constant; a
   missing one is recorded as 0, and only some declarations accept it. */
static void build_array_decl(DECL node, EXPR dim, DECL child)
{
    if (dim == NULL && has_tag(child, FUNCTION)) {
        error("cannot have function returning array");
        node->tag = D_ERROR;
        return;
    }
    node->u.array.vla_dim = NULL;
    node->u.array.zero_length = FALSE;
    node->u.array.unspecified = FALSE;
    if (dim == NULL) {
        node->u.array.dim = 0;
        node->u.array.subdecl = child;
        return;
    }
    if (dim->tag != INTCONST && dim->tag != ERROR && features.variable_length_arrays
        && dim->type != NULL && !has_tag(child, FUNCTION)
        && (ty_is_integer_tag(ty_query(dim->type)) || ty_query(dim->type) == TYENUM
            || ty_query(dim->type) == TYBOOL)) {
        node->u.array.dim = 0;
        node->u.array.vla_dim = dim;
        node->u.array.subdecl = child;
        return;
    }
    if (dim->tag == ERROR && features.skip_erroneous_code) {
        node->tag = D_ERROR;   /* reported where it went wrong */
    } else if (dim->tag == INTCONST && dim->u.intconst.val == 0
               && features.zero_length_arrays_refused) {
        error("zero-length arrays are not supported");
        node->tag = D_ERROR;
    } else if (dim->tag != INTCONST || dim->u.intconst.val <= 0) {
        error("illegal array dimension");
        node->tag = D_ERROR;
    } else if (dim->u.intconst.val > INT_MAX) {
        error("size of array is too large");
        node->tag = D_ERROR;
    } else if (has_tag(child, FUNCTION)) {
        error("cannot have function returning array");
        node->tag = D_ERROR;
    } else {
        node->u.array.dim = (int) dim->u.intconst.val;
        node->u.array.subdecl = child;
    }
    e_free(dim);
}

DECL build_decl(DECL_TAG tag, EXPR dim, BOOLEAN is_ref, DECL child,
                PARAM_LIST pl, ST_ID id)
{
    if (has_tag(child, D_ERROR)) {
        e_free(dim);
        plist_free_all(pl);
        return child;
    }
    DECL node = d_alloc();
    node->tag = tag;
    switch (tag) {
    case POINTER:
        node->u.pointer.is_ref = is_ref;
        node->u.pointer.qual = NO_QUAL;
        node->u.pointer.subdecl = child;
        break;
    case FUNCTION:
        build_function_decl(node, child, pl);
        break;
    case ARRAY:
        build_array_decl(node, dim, child);
        break;
    case ID:
        node->u.id.papers = id;
        break;
    default:
        bug("build_decl: illegal declarator type");
    }
    return node;
}

DECL build_member_array_decl(EXPR dim, DECL child)
{
    if (!features.zero_length_members || dim == NULL || dim->tag != INTCONST
        || dim->u.intconst.val != 0)
        return build_decl(ARRAY, dim, FALSE, child, NULL, NULL);
    e_free(dim);
    DECL node = build_decl(ARRAY, NULL, FALSE, child, NULL, NULL);
    if (node->tag == ARRAY)
        node->u.array.zero_length = TRUE;
    return node;
}

void set_pointer_qualifier(DECL pointer, TYPE_QUALIFIER qual)
{
    if (pointer->tag == POINTER)
        pointer->u.pointer.qual = qual;
}

static DLIST make_dlist(ST_ID id, TYPE type, BOOLEAN is_ref, TYPE_QUALIFIER qual)
{
    DLIST dl = dl_alloc();
    dl->id = id;
    dl->type = type;
    dl->is_ref = is_ref;
    dl->qual = qual;
    dl->offset = 0;
    dl->next = NULL;
    return dl;
}

/* The identifier at the leaf of a declarator; null in a type name. */
static ST_ID declared_id(DECL d)
{
    while (d != NULL && d->tag != ID)
        d = d->tag == FUNCTION ? d->u.function.subdecl
          : d->tag == ARRAY    ? d->u.array.subdecl
          : d->tag == POINTER  ? d->u.pointer.subdecl : NULL;
    return d != NULL ? d->u.id.papers : NULL;
}

/* Elements follow each other at their size: a typedef may not align
   them more. */
static BOOLEAN is_aligned_element(TYPE element)
{
    if (ty_variant_alignment(element) == 0
        || ty_variant_alignment(element) <= ty_sizeof(element))
        return TRUE;
    error("alignment of array elements is greater than element size");
    return FALSE;
}

/* The elements of an array need a size of their own: an array without
   dimension, or a structure or union whose members are still to come,
   cannot be one (which also keeps a structure from holding an array of
   itself); the full language refuses void and function elements here
   too.  The whole array must fit in MAX_OBJECT_SIZE. */
static BOOLEAN checked_array_element(TYPE element, DECL d)
{
    if (!is_aligned_element(element))
        return FALSE;
    TYPETAG tag = ty_query(element);
    if ((tag == TYVOID || tag == TYFUNC) && features.array_element_checks) {
        const char *what = tag == TYVOID ? "voids" : "functions";
        ST_ID id = declared_id(d);
        if (id != NULL)
            error("declaration of `%s' as array of %s", st_get_id_str(id), what);
        else
            error("declaration of type name as array of %s", what);
        return FALSE;
    }
    if (!is_open_array(element) && !is_incomplete(element)) {
        unsigned long long size = tag == TYFUNC || tag == TYERROR ? 0 : ty_sizeof(element);
        if (size * (unsigned) d->u.array.dim <= MAX_OBJECT_SIZE)
            return TRUE;
        error("size of array is too large");
        return FALSE;
    }
    if (features.array_element_checks && features.gnu_diagnostics)
        error("array type has incomplete element type '%s'", ty_spelling(element).c_str());
    else if (features.array_element_checks)
        error("array type has incomplete element type");
    else if (is_open_array(element))
        error("no defined size for incomplete array type");
    else
        error("incomplete structure or union type");
    return FALSE;
}

/* In the full language its messages are at the declared name. */
static BOOLEAN is_array_element(TYPE element, DECL d)
{
    DIAG_PLACE focus = diag_focus;
    ST_ID id = declared_id(d);
    if (features.gnu_diagnostics && id != NULL)
        diag_focus = declarator_place(id);
    BOOLEAN ok = checked_array_element(element, d);
    diag_focus = focus;
    return ok;
}

/* An element of a variable-length array needs a size. */
static BOOLEAN is_vla_element(TYPE element)
{
    if (!is_aligned_element(element))
        return FALSE;
    TYPETAG tag = ty_query(element);
    if (tag == TYVOID || tag == TYFUNC || (tag != TYARRAY && is_incomplete(element))
        || is_open_array(element)) {
        if (features.gnu_diagnostics)
            error("array type has incomplete element type '%s'", ty_spelling(element).c_str());
        else
            error("array type has incomplete element type");
        return FALSE;
    }
    return TRUE;
}

/* The number of elements of the array of declarator d, as the size type:
   its variable length, taken from d, or its constant dimension. */
static EXPR array_count(DECL d)
{
    EXPR count = d->u.array.vla_dim != NULL
        ? make_convert_expr(rvalue(d->u.array.vla_dim), ty_build_basic(TYUNSIGNEDINT))
        : make_typed_int_const(d->u.array.dim, TYUNSIGNEDINT);
    d->u.array.vla_dim = NULL;
    return count;
}

/* A variable-length array of count elements: its size is computed into
   a frame word of its own as the code reaches this point, or where the
   expression with the type name is evaluated. */
static TYPE sized_vla(TYPE element, EXPR count)
{
    TYPE size_type = ty_build_basic(TYUNSIGNEDINT);
    int element_slot = ty_query_vla_slot(element);
    EXPR element_size = element_slot != 0
        ? rvalue(make_frame_designator(element_slot, size_type))
        : make_typed_int_const(ty_sizeof(element), TYUNSIGNEDINT);
    int slot = alloc_local_vars(8);
    EXPR size = make_bin_expr(count, element_size, MULT_EOP);
    EXPR set = make_bin_expr(make_frame_designator(slot, size_type), size, ASSIGN_EOP);
    if (deferred_sizes == NULL) {
        encode_expr_statement(set);
        return ty_build_vla(element, slot);
    }
    *deferred_sizes = *deferred_sizes == NULL ? set : make_comma_expr(*deferred_sizes, set);
    TYPE t = ty_build_vla(element, slot);
    expression_vlas.insert(t);
    return t;
}

/* An array of element whose size is known at run time only (its
   dimension, or its element's size): the size is computed into a frame
   word as the declaration is reached.  A block-scope declaration only. */
static TYPE variable_length_array(TYPE element, DECL d)
{
    if (st_get_cur_block() == 0) {
        ST_ID id = declared_id(d);
        if (id != NULL && features.gnu_diagnostics)
            error_place(declarator_place(id), "variably modified '%s' at file scope",
                        st_get_id_str(id));
        else if (id != NULL)
            error("variably modified `%s' at file scope", st_get_id_str(id));
        else
            error("variably modified type at file scope");
        return NULL;
    }
    if (!is_vla_element(element))
        return NULL;
    return sized_vla(element, array_count(d));
}

/* ---- variably modified parameters ---- */

/* A parameter's declarator is being read; the variable length of its
   own array, once read. */
static BOOLEAN declaring_parameter = FALSE;
static EXPR own_length = NULL;

/* The binding of a reference to a parameter before the parameter is
   installed: none is ever at this offset. */
static const int PARAMETER_REFERENCE = INT_MIN;

DLIST insert_param_decl(BUCKET_PTR bucket, DECL decl)
{
    BOOLEAN was_declaring = declaring_parameter;
    declaring_parameter = TRUE;
    DLIST dl = insert_decl(bucket, decl);
    declaring_parameter = was_declaring;
    return dl;
}

PARAM_LIST make_named_param(BUCKET_PTR bucket, DECL decl)
{
    own_length = NULL;
    PARAM_LIST param = make_param(insert_param_decl(bucket, decl));
    if (param != NULL && own_length != NULL)
        own_lengths[param] = own_length;
    else if (param != NULL)
        own_lengths.erase(param);
    own_length = NULL;
    return param;
}

/* An array of a parameter's type with a variable length, or [*], or of
   variable size: the parameter's own array, which is a pointer to its
   element, or a variable-length array whose length the definition's
   body computes. */
static TYPE parameter_array(TYPE element, DECL d)
{
    if (d->u.array.subdecl != NULL && d->u.array.subdecl->tag == ID) {
        if (d->u.array.vla_dim != NULL)
            own_length = array_count(d);
        return ty_build_array(element, NO_DIM, 0);
    }
    if (!is_vla_element(element))
        return NULL;
    EXPR count = d->u.array.unspecified ? NULL : array_count(d);
    TYPE t = ty_build_vla(element, PARAMETER_VLA_SLOT);
    parameter_lengths[t] = count;
    return t;
}

EXPR make_parameter_reference(ST_ID id, TYPE type, BOOLEAN is_ref)
{
    EXPR e = make_var_expr(id);
    if (ty_is_variably_modified(type)) {
        error("variably modified parameter `%s' in an array length is not supported",
              st_get_id_str(id));
        return make_error(e);
    }
    e->type = type;
    e->u.var.sc = AUTO_SC;
    e->u.var.binding = PARAMETER_REFERENCE;
    e->u.var.is_ref = is_ref;
    return e;
}

/* The references to parameters in a length get the parameters' places
   in the frame. */
static void resolve_parameter_references(EXPR e)
{
    if (e == NULL)
        return;
    switch (e->tag) {
    case VAR:
        if (e->u.var.binding == PARAMETER_REFERENCE)
            lookup_var(e);
        break;
    case BINOP:
        resolve_parameter_references(e->u.binop.left);
        resolve_parameter_references(e->u.binop.right);
        break;
    case UNOP:
        resolve_parameter_references(e->u.unop.left);
        break;
    case CONDOP:
        resolve_parameter_references(e->u.condop.cond);
        resolve_parameter_references(e->u.condop.left);
        resolve_parameter_references(e->u.condop.right);
        break;
    case FCALL:
        resolve_parameter_references(e->u.fcall.fcn);
        if (e->u.fcall.args != NULL) {
            ARGLIST a = e->u.fcall.args;
            do {
                resolve_parameter_references(a->arg);
                a = a->next;
            } while (a != e->u.fcall.args);
        }
        break;
    default:
        break;
    }
}

/* The type a parameter of type t has in the body: each variable-length
   array in it gets its size, the element's first, as gcc computes them. */
static TYPE parameter_body_type(TYPE t)
{
    if (ty_query(t) == TYPTR) {
        TYPE_QUALIFIER qual;
        TYPE target = ty_query_pointer(t, &qual);
        TYPE body = parameter_body_type(target);
        if (body == target)
            return t;
        return features.pointee_qualifiers
            ? ty_build_ptr_to(body, qual, ty_query_pointer_target(t))
            : ty_build_ptr(body, qual);
    }
    if (ty_query_vla_slot(t) != PARAMETER_VLA_SLOT)
        return t;
    DIMFLAG dimflag;
    unsigned int dim;
    TYPE element = parameter_body_type(ty_query_array(t, &dimflag, &dim));
    auto length = parameter_lengths.find(t);
    if (length == parameter_lengths.end() || length->second == NULL) {
        error("`[*]' not allowed in other than function prototype scope");
        return t;
    }
    resolve_parameter_references(length->second);
    return sized_vla(element, length->second);
}

void size_variable_length_params(PARAM_LIST params)
{
    if (is_void_param_list(params))
        return;
    for (PARAM_LIST p = params; p != NULL; p = p->next) {
        if (p->id == NULL || !ty_is_variably_modified(p->type))
            continue;
        TYPE body = parameter_body_type(p->type);
        int block;
        ST_DR dr = st_lookup(p->id, &block);
        if (dr != NULL && dr->tag == PDECL)
            dr->u.decl.type = body;
    }
    /* the lengths of the parameters' own arrays come after all of them */
    for (PARAM_LIST p = params; p != NULL; p = p->next) {
        auto length = own_lengths.find(p);
        if (p->id == NULL || length == own_lengths.end())
            continue;
        resolve_parameter_references(length->second);
        encode_expr_statement(length->second);
    }
}

/* Applies the declarator's constructors to the base type from the root
   down; a reference mark only sets the flag, wherever it stands. */
DLIST insert_decl(BUCKET_PTR bucket, DECL decl)
{
    if (is_error_decl(bucket))
        return NULL;
    if (decl == NULL)
        bug("insert_decl: null declarator");
    TYPE t = build_base(bucket);
    BOOLEAN is_ref = FALSE;
    TYPE_QUALIFIER qual = get_qual(bucket);   /* of the object of type t */
    for (DECL d = decl;;) {
        if (d == NULL)
            bug("insert_decl: null declarator");
        switch (d->tag) {
        case POINTER:
            if (!d->u.pointer.is_ref) {
                t = features.pointee_qualifiers ? ty_build_ptr_to(t, NO_QUAL, qual)
                                                : ty_build_ptr(t, NO_QUAL);
                qual = d->u.pointer.qual;
            } else if (is_ref && features.void_objects_refused) {
                error("cannot declare a reference to a reference");
                return NULL;
            } else if (is_ref) {
                bug("duplicate reference");
            } else {
                is_ref = TRUE;
            }
            d = d->u.pointer.subdecl;
            break;
        case FUNCTION:
            if (is_record(t) && !features.records_by_value) {
                error("returning a structure by value is not supported");
                return NULL;
            }
            t = ty_build_func(t, variadic_lists.count(d->u.function.params)
                                     ? DOT_DOT_DOT : PROTOTYPE,
                              d->u.function.params);
            qual = NO_QUAL;
            d = d->u.function.subdecl;
            break;
        case ARRAY:
            if (declaring_parameter
                && (d->u.array.vla_dim != NULL || d->u.array.unspecified
                    || ty_is_variably_modified(t))) {
                t = parameter_array(t, d);
                if (t == NULL)
                    return NULL;
                d = d->u.array.subdecl;
                break;
            }
            if (d->u.array.vla_dim != NULL || ty_is_variably_modified(t)) {
                t = variable_length_array(t, d);
                if (t == NULL)
                    return NULL;
                d = d->u.array.subdecl;
                break;
            }
            if (!is_array_element(t, d))
                return NULL;
            if (d->u.array.dim == 0 && !d->u.array.zero_length)
                t = ty_build_array(t, NO_DIM, 0);
            else
                t = ty_build_array(t, DIM_PRESENT, d->u.array.dim);
            d = d->u.array.subdecl;
            break;
        case ID:
            return make_dlist(d->u.id.papers, t, is_ref, qual);
        case D_ERROR:
            return NULL;
        default:
            bug("insert_decl: bad tag field in declarator");
        }
    }
}

/* Long lists grow by appending to the same list again and again: the
   declarators of one declaration, and the declarations at the head of a
   block, two lists in turn.  So the last node reached in each of the two
   lists appended to most recently is remembered, and the walk to the end
   starts there rather than at the first node; without it a declaration of
   many names takes time quadratic in their number.  Nodes are never
   unlinked, so a remembered node stays on its list; releasing a node
   forgets them all. */
static struct {
    DLIST first;
    DLIST end;
} dl_ends[2];
static int dl_ends_older = 0;

static void dl_forget_ends(void)
{
    dl_ends[0].first = dl_ends[1].first = NULL;
}

DLIST dl_append(DLIST first, DLIST last)
{
    if (first == NULL)
        return last;
    int slot = dl_ends[0].first == first ? 0
             : dl_ends[1].first == first ? 1 : dl_ends_older;
    DLIST end = dl_ends[slot].first == first ? dl_ends[slot].end : first;
    while (end->next != NULL)
        end = end->next;
    end->next = last;
    dl_ends[slot].first = first;
    dl_ends[slot].end = end;
    dl_ends_older = 1 - slot;
    return first;
}

static std::unordered_map<ST_ID, std::pair<int, int>> declarator_places;

void note_declarator_place(ST_ID id, int line, int column)
{
    declarator_places[id] = {line, column};
}

DIAG_PLACE declarator_place(ST_ID id)
{
    auto found = declarator_places.find(id);
    if (found == declarator_places.end())
        return diag_here();
    return DIAG_PLACE{found->second.first, found->second.second};
}

void mark_declared_here(ST_DR dr, ST_ID id)
{
    dr->u.decl.line = sc_line();
    dr->u.decl.column = 0;
    auto found = declarator_places.find(id);
    if (features.gnu_diagnostics && found != declarator_places.end()) {
        dr->u.decl.line = found->second.first;
        dr->u.decl.column = found->second.second;
    }
}

/* The record is not released when installation fails. */
/* A name declared again in the block that holds it, as a record of kind
   TAG: in the full language in gcc's words, with a note at the earlier
   declaration. */
static void report_duplicate(ST_ID id, STDR_TAG tag, TYPE type)
{
    const char *name = st_get_id_str(id);
    int block;
    ST_DR old = features.gnu_diagnostics ? st_lookup(id, &block) : NULL;
    if (old == NULL) {
        error("duplicate declaration for %s", name);
        return;
    }
    BOOLEAN old_object = old->tag == GDECL || old->tag == LDECL || old->tag == PDECL
                         || old->tag == FDECL;
    DIAG_PLACE at = declarator_place(id);
    if (old->tag == TYPENAME && tag == TYPENAME) {
        error_place(at, "conflicting types for '%s'; have '%s'", name, ty_spelling(type).c_str());
        return;
    }
    if (old->tag != tag || old->tag == PDECL)
        error_place(at, "'%s' redeclared as different kind of symbol", name);
    else
        error_place(at, "redeclaration of '%s' with no linkage", name);
    if (old_object && old->u.decl.column > 0)
        note_place(DIAG_PLACE{old->u.decl.line, old->u.decl.column},
                   "previous %s of '%s' with type '%s'",
                   old->tag == PDECL ? "definition" : "declaration", name,
                   ty_spelling(old->u.decl.type).c_str());
}

BOOLEAN install_decl(ST_ID id, TYPE type, STDR_TAG tag, STORAGE_CLASS sc,
                     int binding, BOOLEAN is_ref, int mode)
{
    ST_DR dr = stdr_alloc();
    dr->tag = tag;
    dr->u.decl.type = type;
    dr->u.decl.sc = sc;
    dr->u.decl.binding = binding;
    dr->u.decl.is_ref = is_ref;
    dr->u.decl.err = FALSE;
    dr->u.decl.align = 0;
    mark_declared_here(dr, id);
    if ((tag == LDECL || tag == PDECL) && sc == AUTO_SC)
        b_debug_local(st_get_id_str(id), type, binding, is_ref, tag == PDECL);
    BOOLEAN ok;
    switch (mode) {
    case 0:
        ok = st_install(id, dr);
        if (!ok)
            report_duplicate(id, tag, type);
        break;
    case 1:
        ok = st_replace(id, dr);
        if (!ok)
            error("no previous declaration for %s", st_get_id_str(id));
        break;
    default:
        bug("install_decl: unknown installation mode: %d", mode);
    }
    return ok;
}

/* The file-scope extern declaration of an array without its outermost
   dimension, which a definition of type completes (null if none). */
static ST_DR declared_open_array(ST_ID id, TYPE type)
{
    int block;
    ST_DR dr = st_lookup(id, &block);
    if (dr == NULL || block != 0 || dr->tag != GDECL
        || dr->u.decl.sc != EXTERN_SC || ty_query(type) != TYARRAY
        || ty_query(dr->u.decl.type) != TYARRAY)
        return NULL;
    DIMFLAG f1, f2;
    unsigned int d1, d2;
    TYPE e1 = ty_query_array(dr->u.decl.type, &f1, &d1);
    TYPE e2 = ty_query_array(type, &f2, &d2);
    if (f1 != NO_DIM || !ty_test_equality(e1, e2))
        return NULL;
    return dr;
}

/* The file-scope record of id when it has the given type (null if not). */
static ST_DR global_of_type(ST_ID id, TYPE type)
{
    int block;
    ST_DR dr = st_lookup(id, &block);
    if (dr == NULL || block != 0 || (dr->tag != GDECL && dr->tag != FDECL)
        || !ty_test_equality(dr->u.decl.type, type))
        return NULL;
    return dr;
}

/* Storage is emitted before the name is installed, so a duplicate global
   has its data written a second time.  The definition of a name declared
   extern earlier, with the same type, replaces that declaration. */
void make_global_declaration(ST_ID id, TYPE type, BOOLEAN init_flag,
                             STORAGE_CLASS sc)
{
    char *text = st_get_id_str(id);
    BOOLEAN is_static = sc == STATIC_SC;
    ST_DR dr = global_of_type(id, type);
    if (dr == NULL)
        dr = declared_open_array(id, type);
    int block;
    ST_DR old = st_lookup(id, &block);
    if (dr == NULL && old != NULL && block == 0 && (old->tag == GDECL || old->tag == FDECL)
        && compatible_functions(old->u.decl.type, type)) {
        /* the prototyped declaration is the one kept */
        PARAMSTYLE style;
        PARAM_LIST params;
        ty_query_func(type, &style, &params);
        if (params != NULL && old->tag == GDECL)
            old->u.decl.type = type;
        return;
    }
    /* a static function keeps its linkage */
    if (dr && dr->u.decl.sc == STATIC_SC)
        is_static = TRUE;
    encode_global_decl(assembly_name(id), type, init_flag, is_static);
    int mode = dr && dr->tag == GDECL && dr->u.decl.sc == EXTERN_SC ? 1 : 0;
    if (!install_decl(id, type, GDECL, is_static ? STATIC_SC : NO_SC, 0,
                      FALSE, mode))
        error("duplicate definition of `%s'", text);
}

BOOLEAN is_zero_length_array(TYPE type)
{
    DIMFLAG dimflag;
    unsigned int dim;
    if (ty_query(type) != TYARRAY || ty_query_vla_slot(type) != 0)
        return FALSE;
    ty_query_array(type, &dimflag, &dim);
    return dimflag == DIM_PRESENT && dim == 0;
}

BOOLEAN is_open_array(TYPE type)
{
    DIMFLAG dimflag;
    unsigned int dim;
    if (ty_query(type) != TYARRAY)
        return FALSE;
    ty_query_array(type, &dimflag, &dim);
    return dimflag == NO_DIM;
}

/* The element type is known, so the record's type is completed in
   place and its size written after the values. */
void complete_global_array(ST_ID id, unsigned int n)
{
    int block;
    ST_DR dr = st_lookup(id, &block);
    if (dr == NULL || dr->tag != GDECL || !is_open_array(dr->u.decl.type))
        return;
    dr->u.decl.type = completed_array(dr->u.decl.type, n);
    encode_global_end(assembly_name(id));
}

TYPE completed_array(TYPE type, unsigned int n)
{
    DIMFLAG dimflag;
    unsigned int dim;
    return ty_build_array(ty_query_array(type, &dimflag, &dim), DIM_PRESENT, (int) n);
}

/* Installs a new record in the current block, as install_decl's mode 0
   does. */
static void install_record(ST_ID id, ST_DR dr)
{
    if (!st_install(id, dr))
        report_duplicate(id, dr->tag, dr->u.decl.type);
}

/* The alignment asked for the object being declared, until its storage
   takes it. */
static struct { ST_ID id; unsigned int align; } asked_alignment = { NULL, 0 };

void note_local_alignment(ST_ID id, unsigned int align)
{
    asked_alignment = { id, align };
}

/* The alignment that the storage of id takes: as asked, or its type's
   when more. */
static unsigned int storage_alignment(ST_ID id, TYPE type)
{
    unsigned int align = asked_alignment.id == id ? asked_alignment.align : 0;
    asked_alignment = { NULL, 0 };
    unsigned int own = ty_query(type) == TYFUNC || ty_query(type) == TYVOID ? 0 : ty_alignof(type);
    return own > align ? own : align;
}

void make_static_local(ST_ID id, TYPE type, BOOLEAN init)
{
    TYPETAG t = ty_query(type);
    if (t == TYFUNC || t == TYVOID) {
        error("illegal type for static local `%s'", st_get_id_str(id));
        if (init)
            encode_static_local_start(new_symbol(), ty_build_basic(TYSIGNEDINT));
        return;
    }
    if (!init && is_open_array(type)) {
        error("array size missing in `%s'", st_get_id_str(id));
        return;
    }
    char *label = new_symbol();
    unsigned int align = storage_alignment(id, type);
    if (init)
        encode_static_local_start(label, type, align);
    else
        encode_static_local(label, type, align);
    ST_DR dr = stdr_alloc();
    dr->tag = LDECL;
    dr->u.decl.type = type;
    dr->u.decl.sc = STATIC_SC;
    dr->u.decl.v.global_func_name = label;
    install_record(id, dr);
    b_debug_static_local(st_get_id_str(id), label, type);
}

/* A variable-length array lives in a dynamic block whose address a frame
   word holds; its uses go through that address. */
static int make_dynamic_local(ST_ID id, TYPE type)
{
    int slot = alloc_local_vars(8);
    encode_expr(rvalue(make_frame_designator(ty_query_vla_slot(type),
                                             ty_build_basic(TYUNSIGNEDINT))));
    alloc_dynamic_block(slot);
    install_decl(id, type, LDECL, AUTO_SC, slot, TRUE, 0);
    return slot;
}

/* The frame rules of blocks apply to each local: inside a loop it is
   reserved again each time round without growing the stack.  The frame
   is 4-aligned: a local aligned beyond that gets the bytes to move up to
   its alignment too. */
int make_local(ST_ID id, TYPE type)
{
    if (ty_query_vla_slot(type) != 0)
        return make_dynamic_local(id, type);
    unsigned int size = ty_query(type) == TYFUNC ? 0 : ty_sizeof(type);
    unsigned int align = storage_alignment(id, type);
    if (align <= 4)
        align = 0;
    unsigned int room = size + (align != 0 ? align - 4 : 0);
    int offset = alloc_local_vars(frame_has_room(room) ? (int) room : 0);
    install_decl(id, type, LDECL, AUTO_SC, offset, FALSE, 0);
    int block;
    ST_DR dr = st_lookup(id, &block);
    if (dr != NULL && dr->tag == LDECL)
        dr->u.decl.align = align;
    if (align != 0)
        aligned_locals[offset] = align;
    else
        aligned_locals.erase(offset);
    return offset;
}

EXPR make_local_part(int local, unsigned int offset, TYPE type, unsigned int shift)
{
    auto aligned = aligned_locals.find(local);
    if (aligned == aligned_locals.end())
        return make_frame_designator(local + (int) offset, type, shift);
    unsigned int width;
    TYPE unit = is_bitfield(type) ? ty_query_bitfield(type, &width) : type;
    EXPR e = make_frame_designator(local, unit);
    e->u.var.align = aligned->second;
    if (offset != 0) {
        EXPR part = e_alloc();
        part->tag = BINOP;
        part->type = unit;
        part->u.binop.op = MEMBER_EOP;
        part->u.binop.left = e;
        part->u.binop.right = make_int_const_expr((int) offset);
        e = part;
    }
    if (!is_bitfield(type))
        return e;
    EXPR field = e_alloc();
    field->tag = BINOP;
    field->type = type;
    field->u.binop.op = MEMBER_EOP;
    field->u.binop.left = e;
    field->u.binop.right = make_int_const_expr((int) shift);
    return field;
}

EXPR make_frame_designator(int offset, TYPE type, unsigned int shift)
{
    if (is_bitfield(type)) {
        unsigned int width;
        EXPR e = e_alloc();
        e->tag = BINOP;
        e->type = type;
        e->u.binop.op = MEMBER_EOP;
        e->u.binop.left = make_frame_designator(offset, ty_query_bitfield(type, &width));
        e->u.binop.right = make_int_const_expr((int) shift);
        return e;
    }
    EXPR e = e_alloc();
    e->tag = VAR;
    e->type = type;
    e->u.var.id = NULL;
    e->u.var.sc = AUTO_SC;
    e->u.var.binding = offset;
    e->u.var.is_ref = FALSE;
    e->u.var.label = NULL;
    e->u.var.align = 0;
    return e;
}

/* The label is the symbol's name too: an address constant takes it. */
EXPR make_static_designator(const char *label, TYPE type)
{
    EXPR e = e_alloc();
    e->tag = VAR;
    e->type = type;
    e->u.var.id = st_enter_id(label);
    e->u.var.sc = STATIC_SC;
    e->u.var.binding = 0;
    e->u.var.is_ref = FALSE;
    e->u.var.label = st_get_id_str(e->u.var.id);
    e->u.var.align = 0;
    return e;
}

EXPR make_clear_expr(EXPR designator)
{
    EXPR e = e_alloc();
    e->tag = UNOP;
    e->type = ty_build_basic(TYVOID);
    e->u.unop.op = CLEAR_EOP;
    e->u.unop.left = designator;
    return e;
}

EXPR make_trap_expr(void)
{
    EXPR e = e_alloc();
    e->tag = UNOP;
    e->type = ty_build_basic(TYVOID);
    e->u.unop.op = TRAP_EOP;
    e->u.unop.left = make_int_const_expr(0);
    return e;
}

EXPR make_fabs_expr(TYPE result, EXPR arg)
{
    if (arg->tag == ERROR)
        return arg;
    TYPETAG from = ty_query(arg->type);
    if (!(is_scalar(arg->type) || from == TYBITFIELD) || from == TYPTR) {
        error("incompatible type for argument 1 of fabs");
        return make_error_expr(arg);
    }
    /* a float is taken as a double, whose absolute value is the same */
    TYPETAG tag = ty_query(result);
    TYPE wide = tag == TYFLOAT ? ty_build_basic(TYDOUBLE) : result;
    EXPR value = make_cast_expr(result, arg);
    if (tag == TYFLOAT)
        value = make_cast_expr(wide, value);
    EXPR e;
    if (value->tag == REALCONST) {
        e = make_long_double_const_expr(fabsl(value->u.realconst.val));
        e->type = wide;
    } else {
        e = e_alloc();
        e->tag = UNOP;
        e->type = wide;
        e->u.unop.op = ABS_EOP;
        e->u.unop.left = value;
    }
    return tag == TYFLOAT ? make_cast_expr(result, e) : e;
}

void make_typedef(ST_ID id, TYPE type)
{
    int block;
    ST_DR old = features.typedef_redefinitions ? st_lookup(id, &block) : NULL;
    /* C11: a typedef may be declared again in its block, as the same type */
    if (old != NULL && block == st_get_cur_block() && old->tag == TYPENAME
        && (old->u.type_name.type == type
            || (ty_test_equality(old->u.type_name.type, type)
                && types_compatible(old->u.type_name.type, type))))
        return;
    ST_DR dr = stdr_alloc();
    dr->tag = TYPENAME;
    dr->u.type_name.type = type;
    install_record(id, dr);
    if (st_get_cur_block() == 0)
        b_debug_typedef(st_get_id_str(id), type);
}

/* The value taken after the previous one only wraps round to INT_MIN
   when that one was INT_MAX, since the first starts at 0. */
int make_enum_const(ST_ID id, EXPR value, int next)
{
    if (value == NULL && next == INT_MIN)
        error("overflow in enumeration values");
    if (value != NULL) {
        if (value->tag == INTCONST && is_long_long_const(value)
            && (int) value->u.intconst.val != value->u.intconst.val)
            error("enumerator value for `%s' is outside the range of int",
                  st_get_id_str(id));
        else if (value->tag == INTCONST)
            next = (int) value->u.intconst.val;
        else if (value->tag != ERROR)
            error("enumerator value for `%s' is not an integer constant",
                  st_get_id_str(id));
    }
    ST_DR dr = stdr_alloc();
    dr->tag = ECONST;
    dr->u.econst.type = ty_build_basic(TYSIGNEDINT);
    dr->u.econst.val = next;
    install_record(id, dr);
    return (int) ((unsigned) next + 1u);
}

/* An extern declaration at file scope declares the name without storage:
   the object is defined in another file, or later in this one.  Declaring
   again a name already declared with the same type changes nothing. */
void make_extern_declaration(ST_ID id, TYPE type)
{
    if (global_of_type(id, type) == NULL)
        install_decl(id, type, GDECL, EXTERN_SC, 0, FALSE, 0);
}

/* Each local is aligned to its own basic size within one area, the first
   at the lowest address; the area is reserved once for the block. */
void install_alloc_local_decls(DLIST dl)
{
    /* the full language installs each local as it is declared */
    if (features.block_initializers && dl == NULL)
        return;
    unsigned long long size = 0;
    for (DLIST d = dl; d != NULL; d = d->next) {
        unsigned int next_size, align;
        if (is_record(d->type)) {
            next_size = ty_sizeof(d->type);
            align = ty_alignof(d->type);
        } else {
            next_size = align = get_size_basic(ty_query(d->type));
        }
        if (align == 0)
            align = 1;
        size += (align - size % align) % align;
        d->offset = (int)size;
        size += next_size;
    }
    if (!frame_has_room(size))
        return;
    int base_offset = alloc_local_vars((int)size);
    for (DLIST d = dl; d != NULL; d = d->next)
        install_decl(d->id, d->type, LDECL, AUTO_SC, base_offset + d->offset,
                     FALSE, 0);
}

/* Initializer records are chained on their free list through a cell's
   next. */
INITIALIZER i_alloc(void) { return i_free_list.take("i_alloc"); }
void i_free(INITIALIZER i) { i_free_list.give(i); }

/* A queue is walked from its first cell round to the handle; each cell's
   item goes before the cell. */
void i_free_all(INITIALIZER i)
{
    if (i == NULL)
        return;
    if (i->tag != IBLOCK) {
        i_free(i);
        return;
    }
    INITIALIZER cell = i->u.block.next;
    for (;;) {
        INITIALIZER next = cell->u.block.next;
        BOOLEAN last = cell == i || next == NULL;
        i_free_all(cell->u.block.item);
        i_free(cell);
        if (last)
            break;
        cell = next;
    }
}

INITIALIZER make_init_const(EXPR val)
{
    if (val == NULL)
        bug("make_init_const: null value for initializer element");
    INITIALIZER i = i_alloc();
    i->tag = ICONST;
    if (val->tag == INTCONST) {
        i->u.iconst.type = INTVAL;
        i->u.iconst.val.intval = (int) val->u.intconst.val;
    } else if (val->tag == REALCONST) {
        i->u.iconst.type = REALVAL;
        i->u.iconst.val.realval = val->u.realconst.val;
    } else {
        error("illegal expression in initializer");
        i->tag = I_ERROR;
    }
    return i;
}

/* A list already replaced by an error node stays that node. */
INITIALIZER insert_init_block(INITIALIZER node, INITIALIZER i_list)
{
    if (node == NULL)
        bug("insert_init_block: null item in initializer");
    if (node->tag == I_ERROR) {
        i_free_all(i_list);
        return node;
    }
    if (i_list != NULL && i_list->tag == I_ERROR) {
        i_free_all(node);
        return i_list;
    }
    INITIALIZER cell = i_alloc();
    cell->tag = IBLOCK;
    cell->u.block.item = node;
    if (i_list == NULL) {
        cell->u.block.next = cell;
    } else {
        cell->u.block.next = i_list->u.block.next;
        i_list->u.block.next = cell;
    }
    return cell;
}

INITIALIZER i_listify(INITIALIZER queue)
{
    if (queue == NULL || queue->tag != IBLOCK)
        return queue;
    INITIALIZER first = queue->u.block.next;
    queue->u.block.next = NULL;
    for (INITIALIZER cell = first; cell != NULL; cell = cell->u.block.next)
        cell->u.block.item = i_listify(cell->u.block.item);
    return first;
}
