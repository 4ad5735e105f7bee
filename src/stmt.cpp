/* Statement and expression pieces shared by the parsers. */
#include "backend-x86.h"
#include "control.h"
#include "encode.h"
#include "message.h"
#include "stmt.h"

extern TYPETAG double_const_type;

void place_case_label(EXPR expr)
{
    char *label = new_symbol();
    add_case_to_switch(expr, label);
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
    return make_string_const_expr(st_save_string(global_static_fname));
}

EXPR make_scanned_double(double value)
{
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
    if ((left->tag == INTCONST || left->tag == REALCONST)
        && (right->tag == INTCONST || right->tag == REALCONST))
        return right;
    return make_comma_expr(left, right);
}
