/* The code generator: walks finished expression trees into back-end
   operations, encodes statements, function entry and exit, local storage,
   and the storage and initial values of global variables. */
#ifndef ENCODE_H
#define ENCODE_H

#include "control.h"
#include "defs.h"
#include "types.h"

typedef struct expr_data *EXPR;

/* Name of the function being compiled; the epilogue is emitted for it. */
extern char *global_static_fname;

/* Frame operations, forwarded to the back end. */
void encode_fcn_entry(char *f_name);
int store_formal_param(TYPE type, BOOLEAN is_ref);
void encode_fcn_exit(void);
/* Reserve size bytes of locals; the frame offset of the lowest address. */
int alloc_local_vars(int size);

/* Leave the value of expr (the address of a designator) on the stack. */
void encode_expr(EXPR expr);
/* Encode expr and discard its value; nothing for null or an error node. */
void encode_expr_statement(EXPR expr);
/* The return statement; expr is null for a bare return. */
void encode_return(EXPR expr);
void encode_break(void);
void encode_continue(void);
/* The dispatch of a switch, with its value on top: cases newest first. */
void encode_switch_dispatch(LABEL_LIST cases, char *default_label);
void encode_label(char *label);
void encode_jump(char *label);
/* Test the value just pushed for expr: jump if nonzero (jval TRUE) or
   zero (jval FALSE). */
void encode_cond_jump(EXPR expr, BOOLEAN jval, char *label);

/* Storage of the global id of the given type; zero-filled unless
   init_flag says initial values follow. */
void encode_global_decl(char *id, TYPE type, BOOLEAN init_flag);
/* One initial value from an integer or floating constant for an object
   of type tag; TRUE if the value was rejected. */
int encode_simple_init_int(TYPETAG tag, int val);
int encode_simple_init_double(TYPETAG tag, double val);
/* Size in bytes of an object type. */
unsigned int ty_sizeof(TYPE type);

#endif
