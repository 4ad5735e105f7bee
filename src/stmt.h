/* Pieces of statements and expressions that both parsers share beyond
   the tree's operators: case and default labels, constants as the scanner
   typed them, assignments, and the order of the comma operator. */
#ifndef STMT_H
#define STMT_H

#include "defs.h"
#include "tree.h"

/* Places a fresh label for a case of value expr, or for the default, of
   the innermost switch. */
void place_case_label(EXPR expr);
void place_default_label(void);

/* __func__: the name of the function being compiled as a string literal
   (full language); outside a function an error. */
EXPR function_name_expr(void);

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
