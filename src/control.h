/* The control stack: one record for the function being compiled and one
   for each enclosing loop and switch, holding the labels that return,
   break, continue, case and default need before their construct is
   complete.  Also the code around the bodies of for loops and switches. */
#ifndef CONTROL_H
#define CONTROL_H

#include "defs.h"
#include "types.h"

typedef struct expr_data *EXPR;

typedef enum { CT_FCN = 0, CT_LOOP = 1, CT_SWITCH = 2 } CONTROL_TAG;

/* One case of a switch: its label and value. */
typedef struct lab_list {
    char *label;
    int val;
    struct lab_list *next;
} LAB_LIST_REC, *LABEL_LIST;

typedef struct c_rec {
    CONTROL_TAG tag;
    struct c_rec *next;          /* the enclosing construct, null at bottom */
    union {
        struct { char *ret; TYPE type; } fn;
        struct { char *cont; char *brk; } lp;
        /* reserve: lowest frame offset of locals declared before the
           first case label, whose reservation the jump to the dispatch
           code skips (0 when there are none) */
        struct { LABEL_LIST cases; char *dflt; char *brk; int reserve; } sw;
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
/* Record a case (a folded constant) of the innermost switch. */
void add_case_to_switch(EXPR expr, char *label);
/* Record the default label of the innermost switch. */
void add_default_to_switch(char *label);

/* After the clauses of a for: push the record, encode the first clause,
   place the test label and the test; returns the test label. */
char *start_for_loop(EXPR init, EXPR test);
/* After the body of a for: the third clause and the jump back. */
void end_for_loop(EXPR inc, char *test_label);

/* The if statement's bodies: between the two calls code is conditional. */
void start_if(void);
void end_if(void);
/* TRUE while the code being generated may run more than once per call or
   not at all: inside a loop, a switch or an if. */
BOOLEAN in_conditional_code(void);
/* TRUE inside the body of a loop. */
BOOLEAN in_loop(void);
/* Records locals reserved at the head of the innermost switch body, before
   its first case label (see CT_SWITCH's reserve). */
void note_switch_head_locals(int offset);

#endif
