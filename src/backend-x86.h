/* The x86 back end: the only module that knows the target.  It writes
   32-bit AT&T assembly to standard output as the source is parsed, and
   evaluates expressions on the machine stack in 8-byte slots. */
#ifndef BACKEND_X86_H
#define BACKEND_X86_H

#include "defs.h"
#include "types.h"

/* Branch conditions of b_cond_jump. */
typedef enum { B_ZERO = 0, B_NONZERO = 1 } B_COND;

/* Binary operators of the arithmetic, comparison and dispatch operations. */
typedef enum {
    B_ADD = 0, B_SUB = 1, B_MULT = 2, B_DIV = 3, B_MOD = 4,
    B_LT = 5, B_LE = 6, B_GT = 7, B_GE = 8, B_EQ = 9, B_NE = 10
} B_ARITH_REL_OP;

/* Increment and decrement forms of b_inc_dec. */
typedef enum {
    B_PRE_INC = 0, B_POST_INC = 1, B_PRE_DEC = 2, B_POST_DEC = 3
} B_INC_DEC_OP;

/* The assembler section the output is in. */
typedef enum {
    SEC_NONE = 0, SEC_TEXT = 1, SEC_RODATA = 2, SEC_DATA = 3
} ASM_SECTION;

/* ---- output, labels and comment texts ---- */

/* printf-formatted text to standard output, then a newline. */
void emit(const char *format, ...) __attribute__((format(printf, 1, 2)));
/* The same without the newline (the start of a line completed later). */
void emitn(const char *format, ...) __attribute__((format(printf, 1, 2)));
/* A label definition "label:". */
void b_label(const char *label);
/* A fresh label ".LCn" from the run's single counter; a heap copy. */
char *new_symbol(void);
/* The line-number comment " #%5d" that marks where a source line starts. */
void b_lineno_comment(int lineno);
/* The operator's text for comment lines, with its surrounding spaces. */
const char *b_arith_rel_op_string(B_ARITH_REL_OP arop);
/* The type tag's name, written with emitn. */
void my_print_typetag(TYPETAG tag);
/* x rounded up to a multiple of m (x non-negative). */
int next_multiple(int x, int m);

/* ---- global data ---- */

/* The directives and label that open a global object's storage. */
void b_global_decl(const char *id, int alignment, unsigned int size);
/* One initial value each. */
void b_alloc_char(int init);
void b_alloc_short(int init);
void b_alloc_int(int init);
void b_alloc_long(long int init);
void b_alloc_ptr(const char *init);
void b_alloc_float(double init);
void b_alloc_double(double init);
/* amount zero bytes. */
void b_skip(unsigned int amount);

/* Kept in utils: one initial value of a basic type (int, long, char *
   or double argument by tag), and the target size of a basic type. */
void b_alloc_gdata(TYPETAG tag, ...);
unsigned int get_size_basic(TYPETAG tag);

/* ---- evaluation stack ---- */

/* Release the top slot; display_flag writes the "b_pop" comment. */
void b_internal_pop(BOOLEAN display_flag);
/* Unconditional jump. */
void b_jump(const char *label);
/* Pop the top value and jump when it is zero / non-zero. */
void b_cond_jump(TYPETAG type, B_COND cond, const char *label);
/* Switch step: jump (optionally popping) when top op cmp_value holds. */
void b_dispatch(B_ARITH_REL_OP op, TYPETAG type, int cmp_value,
                const char *label, BOOLEAN pop_on_jump);
/* [v] -> [v, v] */
void b_duplicate(TYPETAG type);
/* Push the address of a global object or function. */
void b_push_ext_addr(const char *id);
/* Push %ebp + offset. */
void b_push_loc_addr(int offset);
/* Add a constant to the address on top. */
void b_offset(int offset);
/* Replace the address on top by the value stored there. */
void b_deref(TYPETAG type);
/* Push constants; the double and the string go to read-only data. */
void b_push_const_int(int value);
void b_push_const_double(double value);
void b_push_const_string(const char *string);
/* [a, v] -> [v], storing v at a. */
void b_assign(TYPETAG type);

/* ---- arithmetic, conversion, frames and calls ---- */
/* ---- end ---- */

#endif
