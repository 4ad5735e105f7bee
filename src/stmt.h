/* Pieces of statements and expressions that both parsers share beyond
   the tree's operators: case and default labels, constants as the scanner
   typed them, assignments, and the order of the comma operator. */
#ifndef STMT_H
#define STMT_H

#include <vector>

#include "defs.h"
#include "tree.h"

/* Places a fresh label for a case of value expr (of the values from expr
   to high, with high), or for the default, of the innermost switch. */
void place_case_label(EXPR expr, EXPR high = nullptr);
void place_default_label(void);

/* __func__: the name of the function being compiled as a string literal
   (full language); outside a function an error. */
EXPR function_name_expr(void);

/* A generic selection (full language) as its associations are read:
   the types named so far, and the chosen operand and the default's. */
typedef struct {
    std::vector<std::pair<TYPE, TYPE_QUALIFIER>> types;
    EXPR chosen = NULL;
    EXPR fallback = NULL;
    BOOLEAN has_default = FALSE;
} GENERIC_SELECTION;

/* The type that a controlling expression selects by: its value's type
   without promotion, an array or function as a pointer; null for an
   erroneous one; a pointer without its own qualifiers, as the value has
   none.  The expression itself is not run. */
TYPE generic_control_type(EXPR control);
/* Whether an association for type, qualified by qual at its top (as
   const int or int *const), is the one chosen for control: a qualified
   one never is. */
BOOLEAN generic_chooses(TYPE control, TYPE type, TYPE_QUALIFIER qual);
/* __builtin_types_compatible_p: compatible types, their own qualifiers
   left out but not those of the objects they point to. */
BOOLEAN types_compatible(TYPE a, TYPE b);
/* One association: the operand e for type qualified by qual (type null
   with is_default); two compatible types, or two defaults, are
   reported. */
void add_generic_association(GENERIC_SELECTION *s, TYPE control, BOOLEAN is_default,
                             TYPE type, TYPE_QUALIFIER qual, EXPR e);
/* The operand chosen for control, else the default's; an error when
   there is neither. */
EXPR generic_selection(GENERIC_SELECTION *s, TYPE control);

/* A floating constant of the type the scanner gave it. */
EXPR make_scanned_double(double value);
/* left = right for ASSIGN_EOP, else the compound assignment left op= right. */
EXPR make_assignment(EXPR left, EXPR right, EXPR_OP op);

/* left, right.  When waits is FALSE running the left operand at once
   keeps C's order, and it is compiled now (outside a function a comma is
   refused); otherwise the comma becomes a node that runs both operands
   where the whole expression is encoded. */
EXPR comma_expression(EXPR left, EXPR right, BOOLEAN waits);

#endif
