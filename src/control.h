/* The control stack: one record for the function being compiled and one
   for each enclosing loop and switch, holding the labels that return,
   break, continue, case and default need before their construct is
   complete.  Also the label protocol of every statement that needs one;
   the frame is told whenever a construct opens or closes. */
#ifndef CONTROL_H
#define CONTROL_H

#include "defs.h"
#include "types.h"

typedef struct expr_data *EXPR;

typedef enum { CT_FCN = 0, CT_LOOP = 1, CT_SWITCH = 2 } CONTROL_TAG;

/* One case of a switch: its label and value, of the switch's type (all
   the bits of a long long); a range of values (GNU) runs from val to
   high, which is val for a single value. */
typedef struct lab_list {
    char *label;
    long long val;
    long long high;
    struct lab_list *next;
} LAB_LIST_REC, *LABEL_LIST;

typedef struct c_rec {
    CONTROL_TAG tag;
    struct c_rec *next;          /* the enclosing construct, null at bottom */
    union {
        struct { char *ret; TYPE type; } fn;
        struct { char *cont; char *brk; } lp;
        struct { LABEL_LIST cases; char *dflt; char *brk; TYPETAG type; BOOLEAN is_unsigned; } sw;
    } u;
} C_REC, *CONTROL;

/* The top record, null when no function is being compiled. */
extern CONTROL global_control_stack;

/* Push a record of the given kind with fresh labels. */
void push_control(CONTROL_TAG tag);
/* Unlink and release the top record. */
void pop_control(void);
/* Stop with an internal error unless the top record has the given tag. */
void check_control(CONTROL_TAG tag, const char *caller);

/* After the switch value: push the record, encode the value and jump to
   the dispatch code; returns the dispatch label. */
char *start_switch(EXPR sw_expr);
/* After the switch body: the dispatch code and the break label. */
void end_switch(char *label);
/* Record a case (a folded constant) of the innermost switch; with HIGH,
   the range of values from EXPR to HIGH (GNU). */
void add_case_to_switch(EXPR expr, char *label, EXPR high = nullptr);
/* Record the default label of the innermost switch. */
void add_default_to_switch(char *label);

/* Every statement that needs labels has its operations here, one pair per
   statement kind, so that each label protocol lives in one place; the
   grammar's actions only call them. */

/* A function body: push the function's record with its result type, and
   at the end place the return label and pop it. */
void start_function(TYPE result);
void end_function(void);

/* if: after the test, encode it and jump past the then-part when it is
   zero; returns that label.  With an else, start_else_part jumps past the
   else-part and places the label; returns the new end label.  At the end,
   end_if_statement places the last label.  Code between start and end is
   conditional. */
char *start_if_statement(EXPR test);
char *start_else_part(char *false_label);
void end_if_statement(char *label);

/* while: after the test, push the loop, place the continue label, test
   and leave when zero; after the body, jump back and place the break
   label. */
void start_while_loop(EXPR test);
void end_while_loop(void);

/* do: before the body, push the loop and place the top label (returned);
   after the test, place the continue label, test, jump back to the top
   when nonzero, and place the break label. */
char *start_do_loop(void);
void end_do_loop(EXPR test, char *top_label);

/* for: after the clauses, push the loop, encode the first clause, place
   the test label and the test; returns the test label.  After the body,
   the third clause and the jump back. */
char *start_for_loop(EXPR init, EXPR test);
void end_for_loop(EXPR inc, char *test_label);

/* return, break and continue find their construct on the stack. */
void return_statement(EXPR expr);
void break_statement(void);
void continue_statement(void);

/* Labels belong to the function being compiled: a label is placed where
   it is defined, and a goto jumps to it, before or after.  A label that
   is used but never defined is reported at the end of the function. */
void define_label(ST_ID id);
void goto_statement(ST_ID id);

/* Queries.  The function's record (an internal error when there is none),
   the innermost loop (null outside every loop), and whether a function
   body is being compiled. */
CONTROL function_record(const char *caller);
CONTROL innermost_loop(void);
BOOLEAN in_function(void);

#endif
