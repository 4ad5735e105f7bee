/* The x86 back end: the only module that knows the target.  It writes
   32-bit AT&T assembly to standard output as the source is parsed, and
   evaluates expressions on the machine stack in 8-byte slots. */
#ifndef BACKEND_X86_H
#define BACKEND_X86_H

#include <vector>
#include <cstddef>
#include <utility>
#include <vector>
#include "defs.h"
#include "types.h"

/* Branch conditions of b_cond_jump.  Like the operator enumerations below,
   based on int so that a stray value reaches the internal-error default. */
typedef enum : int { B_ZERO = 0, B_NONZERO = 1 } B_COND;

/* Binary operators of the arithmetic, comparison and dispatch operations;
   the shifts and bitwise operators take integers only. */
typedef enum : int {
    B_ADD = 0, B_SUB = 1, B_MULT = 2, B_DIV = 3, B_MOD = 4,
    B_LT = 5, B_LE = 6, B_GT = 7, B_GE = 8, B_EQ = 9, B_NE = 10,
    B_LSHIFT = 11, B_RSHIFT = 12, B_BITAND = 13, B_BITXOR = 14, B_BITOR = 15
} B_ARITH_REL_OP;

/* Increment and decrement forms of b_inc_dec. */
typedef enum : int {
    B_PRE_INC = 0, B_POST_INC = 1, B_PRE_DEC = 2, B_POST_DEC = 3
} B_INC_DEC_OP;

/* The assembler section the output is in. */
typedef enum {
    SEC_NONE = 0, SEC_TEXT = 1, SEC_RODATA = 2, SEC_DATA = 3
} ASM_SECTION;

/* What the back end handles beyond the operations every compilation
   needs, given once at start-up: short values (converted, stepped,
   returned, and taken back from calls), unsigned words converted to int,
   float arguments in one word with floating parameters used where the
   caller put them (no homes), structure and union results taken back
   from calls, and how many argument lists may be open at once. */
typedef struct {
    bool short_values;
    bool unsigned_to_int;
    bool float_arguments;
    bool record_results;
    int max_arglists;
    bool returns_twice_slot;  /* a frame word keeps the stack pointer across
                                 calls of setjmp and its kin */
    bool dynamic_storage;     /* blocks of a size known at run time below
                                 the frame's locals (b_alloc_dynamic) */
} B_CAPABILITIES;

void b_set_capabilities(const B_CAPABILITIES &caps);

/* ---- output, labels and comment texts ---- */

/* printf-formatted text to standard output, then a newline. */
void emit(const char *format, ...) __attribute__((format(printf, 1, 2)));
/* The same without the newline (the start of a line completed later). */
void emitn(const char *format, ...) __attribute__((format(printf, 1, 2)));
/* From now on the assembly is collected in a large buffer and written to
   file descriptor 1 when the buffer is full, at b_finish_output and at
   exit; before, each emit passes its text to stdio's stdout at once. */
void b_start_output(void);
/* From now on each function's code is rewritten by the optimizer
   (peephole.h) before it is written out, or no longer; comments: the
   operations' comment lines are kept in the rewritten code. */
void b_set_optimize(bool on, bool comments = false);
/* The place in the held text of the function being compiled at which the
   next instruction goes (SIZE_MAX when its text is written at once), and
   the instructions written from such a place to another (SIZE_MAX: to
   the end) taken out of it: a statement that a constant test never runs.
   The labels and the data written among them (string literals, static
   locals) stay. */
size_t b_code_mark(void);
void b_drop_code(size_t mark, size_t end);
/* Writes out what is still buffered; a write error, here or in emit or
   emitn, is a fatal error. */
void b_finish_output(void);
/* A label definition "label:". */
void b_label(const char *label);
/* A fresh label ".LCn" from the run's single counter; the text lives
   until b_release_labels. */
char *new_symbol(void);
/* Frees every label text at once (when a function definition ends). */
void b_release_labels(void);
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
/* The same for an object private to the file (no .globl). */
void b_static_global_decl(const char *id, int alignment, unsigned int size);
/* The same for an array whose size its initializer gives; its size is
   written by b_close_array_decl after the initial values. */
void b_open_array_decl(const char *id, int alignment, BOOLEAN exported);
void b_close_array_decl(const char *id);
/* Zero-filled storage of size bytes under label, for a static local:
   written in the middle of a function, which then goes on. */
void b_static_local(const char *label, int alignment, unsigned int size);
/* The same for a static local with initial values, which follow as data
   until b_static_local_close goes back to the code. */
void b_static_local_open(const char *label, int alignment);
void b_static_local_close(void);
/* One initial value each. */
void b_alloc_char(int init);
void b_alloc_short(int init);
void b_alloc_int(int init);
void b_alloc_long(long int init);
/* A 64-bit integer, its low word first. */
void b_alloc_long_long(long long init);
void b_alloc_ptr(const char *init);
/* A string literal in read-only data among the initial values of a
   global (the output goes on in the section it was in); its label. */
char *b_data_string(const char *string);
/* The same for a wide string literal, its N wide characters (4 bytes
   each) and a terminating zero. */
char *b_data_wide_string(const unsigned int *codes, size_t n);
void b_alloc_float(double init);
void b_alloc_double(double init);
/* A long double in the x87's 80-bit format: three words, the last two
   bytes zero. */
void b_alloc_long_double(long double init);
/* amount zero bytes. */
void b_skip(unsigned int amount);

/* Kept in utils: one initial value of a basic type (int, long, long
   long, char * or double argument by tag), and the target size of a basic
   type. */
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
void b_dispatch(B_ARITH_REL_OP op, TYPETAG type, long long cmp_value,
                const char *label, BOOLEAN pop_on_jump);
/* Whether a switch may dispatch through a table (the optimized code). */
bool b_dispatch_tables(void);
/* Switch through a table: pop the 32-bit top v and jump to
   labels[v - low] when v - low < count as unsigned, else to otherwise. */
void b_dispatch_table(long long low, const std::vector<const char *> &labels,
                      const char *otherwise);
/* [v] -> [v, v] */
void b_duplicate(TYPETAG type);
/* [a, b, c] -> [b, c, a]: the value under the top two comes up. */
void b_raise_third(void);
/* Swaps the two slots on top of the stack. */
void b_raise_second(void);
/* The same for values of any number of slots: the raised bytes of slots
   under the over bytes on top come up over them. */
void b_raise_block(int raised, int over);
/* TRUE for a function that may return a second time after the stack
   below its caller's was used again (setjmp). */
bool b_returns_twice(const char *f_name);
/* Push the address of a global object or function. */
void b_push_ext_addr(const char *id);
/* Push %ebp + offset. */
void b_push_loc_addr(int offset);
/* Push the first address aligned to align (a power of 2) from %ebp +
   offset on. */
void b_push_aligned_loc_addr(int offset, unsigned int align);
/* Add a constant to the address on top. */
void b_offset(int offset);
/* Replace the address on top by the value stored there. */
void b_deref(TYPETAG type);
/* Push constants; the double and the string go to read-only data. */
void b_push_const_int(int value);
/* Both words of a long long constant. */
void b_push_const_long_long(long long value);
void b_push_const_double(double value);
/* A long double value takes two slots (16 bytes), its 10 bytes at the
   lower address: every operation given TYLONGDOUBLE pushes and pops it
   so, and the caller pops both slots when it drops one. */
void b_push_const_long_double(long double value);
void b_push_const_string(const char *string);
/* Pushes the address of a wide string literal placed in read-only data:
   its N wide characters and a terminating zero. */
void b_push_const_wide_string(const unsigned int *codes, size_t n);
/* [a, v] -> [v], storing v at a. */
void b_assign(TYPETAG type);
/* A bit-field of width bits at bit shift in the size-byte unit whose
   address is on top: [a] -> [v], sign-extended when is_signed, else
   zero-extended.  A size is 1, 2 or 4, or 5 for a field of a packed
   record that crosses from a dword into the byte after it. */
void b_bitfield_load(unsigned int size, unsigned int shift, unsigned int width,
                     BOOLEAN is_signed);
/* [a, v] -> [v'], storing the low width bits of v into the bit-field at
   a (the unit's other bits kept); v' is the field's new value. */
void b_bitfield_store(unsigned int size, unsigned int shift, unsigned int width,
                      BOOLEAN is_signed);
/* Steps the bit-field whose unit address is on top by one; the slot
   receives its new value (pre-forms) or its old one (post-forms). */
void b_bitfield_inc_dec(unsigned int size, unsigned int shift, unsigned int width,
                        BOOLEAN is_signed, B_INC_DEC_OP idop);
/* [a, b] -> [a], copying size bytes from address b to address a. */
void b_copy_block(unsigned int size);
/* [a] -> [], setting size bytes at address a to zero. */
void b_clear_block(unsigned int size);
/* Pops the slot on top and ends the program there: an invalid
   instruction. */
void b_trap(void);

/* ---- arithmetic, conversion, frames and calls ---- */

/* Convert the value on top in place from one basic type to another. */
void b_convert(TYPETAG from_type, TYPETAG to_type);
/* [v] -> [-v] for the integer types and double. */
void b_negate(TYPETAG type);
/* The absolute value of the double or long double on top. */
void b_abs(TYPETAG type);
/* [v] -> [~v] for the integer types. */
void b_complement(TYPETAG type);
/* [v] -> [v == 0] as an int, for the integer types, pointers and double. */
void b_logical_not(TYPETAG type);
/* Step the object whose address is on top; the slot receives the new
   value (pre-forms) or the old one (post-forms).  size is the step of a
   pointer. */
void b_inc_dec(TYPETAG type, B_INC_DEC_OP idop, unsigned int size);
/* [l, r] -> [l arop r] for integers, doubles and pointer comparisons.  A
   shift count is taken modulo 32 (0 to 63 for a long long, whose
   division and remainder call the C runtime's helpers), and a signed
   right shift copies the sign bit. */
void b_arith_rel_op(B_ARITH_REL_OP arop, TYPETAG type);
/* Pointer plus or minus an integer (type is the right operand's), or the
   difference of two pointers, with size the pointed-to type's size. */
void b_ptr_arith_op(B_ARITH_REL_OP arop, TYPETAG type, unsigned int size);

/* Function entry and exit; main also aligns its stack to 16 bytes. */
void b_func_prologue(const char *f_name);
/* The entry of a function private to the file (no .global). */
void b_static_func_prologue(const char *f_name);
/* Makes the function or object name, defined earlier or later in the
   unit, visible to other units. */
void b_export_symbol(const char *name);
/* GNU attributes of symbols (full language).  The next object or function
   opened goes to section name ("" for the usual one); the others are
   written at the end of the unit. */
void b_next_section(const char *name);
void b_weak_symbol(const char *name);
void b_symbol_visibility(const char *name, const char *visibility);
void b_alias_symbol(const char *alias, const char *target);
/* A pointer to function f in .init_array, or .fini_array when fini. */
void b_init_array_entry(const char *f, BOOLEAN fini);
void b_func_epilogue(const char *f_name);
/* Frame offset of the next parameter; floating ones get a home below
   %ebp (a float home holds a single) unless float_arguments leaves them
   in the caller's words. */
int b_store_formal_param(TYPETAG type);
/* The same for a parameter its caller promoted: a float comes as a double. */
int b_store_promoted_param(TYPETAG type);
/* A structure or union parameter of size bytes, in the caller's words. */
int b_store_formal_block(unsigned int size);
/* The hidden first parameter of a function whose result is a structure
   or union: the address to fill, which the function returns in %eax and
   pops on return ("ret $4"), as gcc -m32 does.  Its frame offset. */
int b_store_result_pointer(void);
/* The same offset bookkeeping without any code. */
int b_get_formal_param_offset(TYPETAG type);
/* Reset the parameter offsets as the prologue does. */
void b_init_formal_param_offset(void);
/* Reserve a block of locals (rounded to 8); returns its frame offset. */
int b_alloc_local_vars(int size);
/* The frame offset of the lowest reserved byte. */
int b_get_local_var_offset(void);
/* Like b_alloc_local_vars, but sets the stack pointer from the frame
   pointer ("leal"), so running it again reserves nothing more: for blocks
   that may run more than once per call, or after a block whose
   reservation may have been skipped. */
int b_set_local_vars(int size);
/* Moves the top slot down to just below the frame offset, so that the
   locals above it are reserved: for a block whose own reservation was
   jumped over (the head of a switch body). */
void b_keep_top_below(int offset);
/* Sets the stack pointer below every local reserved so far: at a label,
   which jumps may reach from anywhere in the function. */
void b_set_stack_pointer(void);
/* [size] -> []: a block of size bytes, 16-byte aligned, below every
   fixed local of the function and every dynamic block still live, its
   address stored in the frame word at slot; the stack pointer goes to it,
   so that it stays reserved. */
void b_alloc_dynamic(int slot);
/* The frame word holding the address of the lowest dynamic block still
   live (0: none); from now on the stack pointer is set there between
   statements instead of below the locals. */
void b_set_dynamic_floor(int slot);
/* Release a block of locals. */
void b_dealloc_local_vars(int size);
/* return statement: load the result register from the top, leave, ret.
   For a structure or union the top is the address of the result. */
void b_encode_return(TYPETAG return_type);
/* A frame slot for the result, filled by b_set_return and loaded into
   the result register by b_prepare_return. */
void b_alloc_return_value(void);
void b_set_return(TYPETAG return_type);
void b_prepare_return(TYPETAG return_type);
/* Open an argument area of total_size bytes, 16-byte aligned. */
void b_alloc_arglist(int total_size);
/* Move the argument on top into the next word(s) of the innermost area. */
void b_load_arg(TYPETAG type);
/* [a] -> []: the size bytes at address a into the next words of the
   innermost area, rounded up to whole words (a structure or union). */
void b_load_arg_block(unsigned int size);
/* Call, close the innermost argument area, push the result if any.  A
   structure or union result (its address in the first argument word,
   popped by the callee) pushes that address. */
void b_funcall_by_name(const char *f_name, TYPETAG return_type);
/* The same through the function address on top of the stack. */
void b_funcall_by_ptr(TYPETAG return_type);

/* ---- debugging information (compiler-ext -g) ---- */

/* From now on the output carries the line table and DWARF; line_map
   (null: none) names the file that says where the compiler's lines came
   from.  FALSE when it cannot be read. */
bool b_debug_begin(const char *line_map);
bool b_debug_on(void);
/* A statement (or declaration with code) begins at the compiler's line
   and the column: its ".loc", inside a function only. */
void b_debug_line(int line, int column);
/* The function whose prologue comes next, of function type type, its
   body at the compiler's line; the prologue writes its entry's ".loc"
   after its label (b_debug_function_entry) and the epilogue ends it. */
void b_debug_function_begin(const char *name, TYPE type, bool external, int line);
/* own_section: the function's code is in a section of its own, not .text. */
void b_debug_function_entry(bool own_section);
void b_debug_function_end(void);
/* A parameter or local of the current function at a frame offset; by
   address when the frame word holds the object's address. */
void b_debug_local(const char *name, TYPE type, int offset, bool by_address, bool parameter);
/* A static local at its label, a global at its name; a file-scope typedef. */
void b_debug_static_local(const char *name, const char *label, TYPE type);
void b_debug_global(const char *name, TYPE type, bool external);
void b_debug_typedef(const char *name, TYPE type);
/* The enumerators of an enumeration type, with their values. */
void b_debug_enumerators(TYPE type, const std::vector<std::pair<const char *, int>> &names);
/* A block of the current function opens, or the innermost one closes:
   the locals declared in it are its own. */
void b_debug_block_open(void);
void b_debug_block_close(void);
/* At the end of the unit: the DWARF sections. */
void b_debug_finish(void);

/* ---- end ---- */

#endif
