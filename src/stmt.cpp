/* Statement and expression pieces shared by the parsers. */
#include "backend-x86.h"
#include "control.h"
#include "encode.h"
#include "language.h"
#include "message.h"
#include "stmt.h"

// Turns pieces the parsers have recognised into expression nodes, switch entries and labels. A
// `_Generic` selection is spread over several calls: generic_control_type gives the type to match,
// add_generic_association is called for each association and records the outcome in a
// GENERIC_SELECTION, and generic_selection reads the result last. Constants and commas depend on
// state held elsewhere: the scanner's globals, and whether a function is being compiled.
extern TYPETAG double_const_type;
extern long double scanned_long_double;

void place_case_label(EXPR expr, EXPR high)
{
    // Each label gets its own symbol, so `case 1: case 2:` places two labels in a row, each with
    // its own entry in the switch.
    char *label = new_symbol();
    add_case_to_switch(expr, label, high);
    encode_label(label);
}

void place_default_label(void)
{
    char *label = new_symbol();
    add_default_to_switch(label);
    encode_label(label);
}

EXPR function_name_expr(void)
{
    if (!in_function()) {
        error("`__func__' is not defined outside of function scope");
        return make_error_expr(make_int_const_expr(0));
    }
    // The name is copied into the string pool, so the literal does not depend on what
    // global_static_fname holds later.
    return make_string_const_expr(st_save_string(global_static_fname));
}

TYPE generic_control_type(EXPR control)
{
    // This null makes add_generic_association choose nothing and generic_selection return an error
    // expression without a second message.
    if (control->tag == ERROR || control->type == NULL)
        return NULL;
    TYPE type = control->type;
    DIMFLAG dimflag;
    unsigned int dim;
    TYPE_QUALIFIER qual;
    switch (ty_query(type)) {
    case TYARRAY:
        return ty_build_ptr(ty_query_array(type, &dimflag, &dim), NO_QUAL);
    case TYFUNC:
        return ty_build_ptr(type, NO_QUAL);
    case TYBITFIELD:
        return ty_bitfield_value(type);
    case TYPTR:
        return ty_build_ptr_to(ty_query_pointer(type, &qual), NO_QUAL,
                               ty_query_pointer_target(type));
    default:
        return type;
    }
}

/* Types that one association may not name twice, and that select:
   compatible, pointers only to alike qualified objects. */
static BOOLEAN generic_compatible(TYPE a, TYPE b)
{
    // Compares level by level: the pointers' own qualifiers, then those of their targets, then the
    // pointed-to types by recursion. Thus `int *` and `const int *` differ at the target check.
    if (ty_query(a) == TYPTR && ty_query(b) == TYPTR) {
        TYPE_QUALIFIER qual_a, qual_b;
        TYPE object_a = ty_query_pointer(a, &qual_a);
        TYPE object_b = ty_query_pointer(b, &qual_b);
        return qual_a == qual_b && ty_query_pointer_target(a) == ty_query_pointer_target(b)
            && generic_compatible(object_a, object_b);
    }
    return ty_test_equality(a, b) || compatible_functions(a, b);
}

BOOLEAN types_compatible(TYPE a, TYPE b)
{
    TYPE_QUALIFIER qual;
    // Only the outermost qualifiers are cleared: `int *const` matches `int *`, but `int *const *`
    // still differs from `int **`, since the target's qualifiers are carried over.
    if (ty_query(a) == TYPTR)
        a = ty_build_ptr_to(ty_query_pointer(a, &qual), NO_QUAL, ty_query_pointer_target(a));
    if (ty_query(b) == TYPTR)
        b = ty_build_ptr_to(ty_query_pointer(b, &qual), NO_QUAL, ty_query_pointer_target(b));
    return generic_compatible(a, b);
}

BOOLEAN generic_chooses(TYPE control, TYPE type, TYPE_QUALIFIER qual)
{
    return qual == NO_QUAL && generic_compatible(control, type);
}

void add_generic_association(GENERIC_SELECTION *s, TYPE control, BOOLEAN is_default,
                             TYPE type, TYPE_QUALIFIER qual, EXPR e)
{
    if (is_default) {
        // After the message the later default still replaces the earlier one.
        if (s->has_default)
            error("duplicate `default' case in `_Generic'");
        s->has_default = TRUE;
        s->fallback = e;
        return;
    }
    if (type == NULL)
        return;
    // Qualifiers must match too, so `int` and `const int` may both be listed. A rejected duplicate
    // returns before the choice below, leaving an earlier match in place.
    for (const auto &t : s->types)
        if (t.second == qual && generic_compatible(t.first, type)) {
            error("`_Generic' specifies two compatible types");
            return;
        }
    s->types.push_back({type, qual});
    if (control != NULL && generic_chooses(control, type, qual))
        s->chosen = e;
}

EXPR generic_selection(GENERIC_SELECTION *s, TYPE control)
{
    if (control == NULL)
        return make_error_expr(make_int_const_expr(0));
    // Tested before the default, so where `default` stands among the associations does not matter.
    if (s->chosen != NULL)
        return s->chosen;
    if (s->has_default)
        return s->fallback;
    if (features.gnu_diagnostics)
        error("'_Generic' selector of type '%s' is not compatible with any association",
              ty_spelling(control).c_str());
    else
        error("`_Generic' selector is not compatible with any association");
    return make_error_expr(make_int_const_expr(0));
}

EXPR make_scanned_double(double value)
{
    // Here value is ignored in favour of the scanner's global, so the call must come before
    // another constant overwrites it.
    if (double_const_type == TYLONGDOUBLE)
        return make_long_double_const_expr(scanned_long_double);
    EXPR e = make_float_const_expr(value);
    if (double_const_type == TYFLOAT)
        e->type = ty_build_basic(TYFLOAT);
    return e;
}

EXPR make_assignment(EXPR left, EXPR right, EXPR_OP op)
{
    return op == ASSIGN_EOP ? make_bin_expr(left, right, ASSIGN_EOP)
                            : make_compound_assign(left, right, op);
}

/* The left operand of a comma is compiled and discarded at once.  Outside
   a function there is no code to put it in (it would land among the data
   of a global's initializer): a comma there is not a constant. */
static void encode_comma_left(EXPR left)
{
    if (!in_function())
        error("comma operator outside a function is not supported");
    else
        encode_expr_statement(left);
}

/* A constant left operand has no effect, so a comma of two constants
   stays a constant. */
EXPR comma_expression(EXPR left, EXPR right, BOOLEAN waits)
{
    if (!in_function() || !waits) {
        encode_comma_left(left);
        return right;
    }
    // The left node is dropped uncompiled: `(1, 2)` yields just the node for 2.
    if ((left->tag == INTCONST || left->tag == REALCONST)
        && (right->tag == INTCONST || right->tag == REALCONST))
        return right;
    return make_comma_expr(left, right);
}
