/* The code generator: walks finished expression trees into back-end
   operations, encodes statements, function entry and exit, local storage,
   and the storage and initial values of global variables. */
#ifndef ENCODE_H
#define ENCODE_H

#include <vector>

#include "defs.h"
#include "types.h"

typedef struct expr_data *EXPR;

/* Name of the function being compiled; the epilogue is emitted for it. */
extern char *global_static_fname;

/* Frame operations, forwarded to the back end.  Entry and exit also
   start the function's frame record afresh. */
void encode_fcn_entry(char *f_name, BOOLEAN is_static = FALSE);
int store_formal_param(TYPE type, BOOLEAN is_ref);
/* A parameter of an old-style definition, which callers pass promoted. */
int store_promoted_param(TYPE type, BOOLEAN is_ref);
/* The hidden first parameter of a function returning a structure or
   union: where its return statements copy the result. */
void store_result_pointer(void);
void encode_fcn_exit(void);
/* Reserve size bytes of locals; the frame offset of the lowest address.
   The frame record decides how: with a relative "subl" where the code
   runs exactly once after every earlier reservation of the function,
   else by setting the stack pointer from the frame pointer. */
int alloc_local_vars(int size);
/* The largest object, member offset or frame the target addresses:
   every size stays at or below it, and so fits the back end's offsets. */
const unsigned long long MAX_OBJECT_SIZE = 0x7fffffff;
/* TRUE when size more bytes of locals keep the frame within
   MAX_OBJECT_SIZE; otherwise says so. */
BOOLEAN frame_has_room(unsigned long long size);

/* [size] -> []: a block of size bytes on the stack for the current
   block scope, its address in the frame word at slot; it is released
   when frame_close_scope closes that scope. */
void alloc_dynamic_block(int slot);
/* The block scope being closed: its dynamic blocks are released. */
void frame_close_scope(void);
/* The frame words of the live dynamic blocks, the lowest last. */
std::vector<int> frame_dynamic_blocks(void);

/* The frame record is told which constructs are open around the code
   being generated: ifs, and loops and switches (innermost last); and when
   the innermost switch gets its first case or default label. */
void frame_open_if(void);
void frame_close_if(void);
void frame_open_loop(void);
void frame_open_switch(void);
void frame_close_construct(void);       /* the innermost loop or switch */
void frame_switch_labelled(void);

/* Leave the value of expr (the address of a designator) on the stack. */
void encode_expr(EXPR expr);
/* Encode expr and discard its value; nothing for null or an error node. */
void encode_expr_statement(EXPR expr);
/* The return statement of a function with the given result type; expr
   is null for a bare return. */
void encode_return(EXPR expr, TYPE result);
/* The dispatch code of the innermost switch, with its value on top:
   start, a test for each case (newest first) against the value of the
   switch's type, end (with the default label or null). */
void encode_dispatch_start(void);
void encode_case_test(long long val, char *label, TYPETAG type = TYSIGNEDINT);
/* A jump to LABEL for a value from LOW to HIGH, compared as TYPE orders
   them. */
void encode_case_range_test(long long low, long long high, char *label, TYPETAG type);
void encode_dispatch_end(char *default_label);
void encode_label(char *label);
/* A label that jumps reach from anywhere in the function: the stack
   pointer is set below every local reserved so far. */
void encode_label_target(char *label);
void encode_jump(char *label);
/* Test the value just pushed for expr: jump if nonzero (jval TRUE) or
   zero (jval FALSE). */
void encode_cond_jump(EXPR expr, BOOLEAN jval, char *label);
/* A statement's test: expr is encoded and tested as by encode_expr and
   encode_cond_jump, except that a conditional (and so && and ||) becomes
   jumps, without its value.  A null label is made here, after the value
   is encoded; the label is returned. */
char *encode_test(EXPR expr, BOOLEAN jval, char *label);

/* Storage of the global id of the given type, private to the file when
   is_static; zero-filled unless init_flag says initial values follow.
   An array without its outermost dimension takes the size of its initial
   values, written by encode_global_end after them. */
void encode_global_decl(char *id, TYPE type, BOOLEAN init_flag,
                        BOOLEAN is_static = FALSE);
void encode_global_end(char *id);
/* Zero-filled storage under label for a static local of the given type;
   or the start of its storage, whose initial values follow, and the end. */
/* (align: at least so aligned, when more than the type asks) */
void encode_static_local(char *label, TYPE type, unsigned int align = 0);
void encode_static_local_start(char *label, TYPE type, unsigned int align = 0);
void encode_static_local_end(void);
/* Sets the size bytes of the object whose address is on top to zero. */
void encode_clear(unsigned int size);
/* One initial value from an integer or floating constant for an object
   of type tag (an integer's value already of that type, all its bits for
   a long long); TRUE if the value was rejected. */
int encode_simple_init_int(TYPETAG tag, long long val);
int encode_simple_init_double(TYPETAG tag, long double val);
/* The same in two steps: the messages (TRUE if the value is rejected),
   then, for a value accepted, the data without messages. */
int check_simple_init_int(TYPETAG tag, long long val);
int check_simple_init_double(TYPETAG tag);
void encode_checked_init_int(TYPETAG tag, long long val);
void encode_checked_init_double(TYPETAG tag, long double val);
/* Size in bytes of an object type, and its alignment. */
unsigned int ty_sizeof(TYPE type);
unsigned int ty_alignof(TYPE type);
/* The size of a structure or union; when id names one of its members,
   that member's offset and type too. */
unsigned int record_layout(TYPE type, ST_ID id, int *offset, TYPE *member);
/* The offset in bits of the member id of a structure or union from its
   start; a bit-field's unit lies at that offset rounded down to the size
   of the field's type. */
unsigned int member_bit_offset(TYPE type, ST_ID id);
/* An anonymous structure or union member: one without a name, not a
   bit-field.  Its members are named members of the record around it. */
BOOLEAN is_anonymous_member(MEMBER_LIST m);
/* Named member n (from 0) of a structure or union (unnamed bit-fields
   are passed over; an anonymous member counts as one), with its offset in
   bits; null past the last. */
MEMBER_LIST record_member(TYPE type, unsigned int n, unsigned int *bit_offset);
/* The members of a structure (or union, IS_UNION) that is being defined,
   cut before the first one that would end beyond MAX_OBJECT_SIZE, which
   is reported. */
MEMBER_LIST fit_members(MEMBER_LIST members, BOOLEAN is_union);
/* The largest alignment of the members of the records defined from here
   on (#pragma pack); 0 leaves them their own. */
void set_record_packing(unsigned int pack);
/* GNU attributes (full language), set before the layout is first asked
   for: a record packed, and aligned to at least align (0: its own); a
   member aligned to at least align, packed to alignment 1 first. */
void set_record_attributes(MEMBER_LIST members, BOOLEAN packed, unsigned int align);
void set_member_alignment(MEMBER_LIST m, unsigned int align, BOOLEAN packed);

#endif
