#include "encode.h"

#include "message.h"

static char empty_fname[1] = "";
char *global_static_fname = empty_fname;

void encode_fcn_entry(char *f_name) { global_static_fname = f_name; }
int store_formal_param(TYPE, BOOLEAN) { bug("store_formal_param: not yet built"); }
void encode_fcn_exit(void) {}
int alloc_local_vars(int) { bug("alloc_local_vars: not yet built"); }
void encode_expr(EXPR) { bug("encode_expr: not yet built"); }
void encode_expr_statement(EXPR) { bug("encode_expr_statement: not yet built"); }
void encode_return(EXPR) { bug("encode_return: not yet built"); }
void encode_break(void) { bug("encode_break: not yet built"); }
void encode_continue(void) { bug("encode_continue: not yet built"); }
void encode_switch_dispatch(LABEL_LIST, char *) { bug("encode_switch_dispatch: not yet built"); }
void encode_label(char *) { bug("encode_label: not yet built"); }
void encode_jump(char *) { bug("encode_jump: not yet built"); }
void encode_cond_jump(EXPR, BOOLEAN, char *) { bug("encode_cond_jump: not yet built"); }
void encode_global_decl(char *, TYPE, BOOLEAN) { bug("encode_global_decl: not yet built"); }
int encode_simple_init_int(TYPETAG, int) { bug("encode_simple_init_int: not yet built"); }
int encode_simple_init_double(TYPETAG, double) { bug("encode_simple_init_double: not yet built"); }
unsigned int ty_sizeof(TYPE) { bug("ty_sizeof: not yet built"); }
