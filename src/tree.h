/* Semantic trees: declarator trees and declaration lists, initializer
   trees, and typed expression trees with their implicit conversions,
   operator type rules and constant folding. */
#ifndef TREE_H
#define TREE_H

#include <string>
#include <vector>

#include "defs.h"
#include "types.h"
#include "symtab.h"
#include "message.h"

/* ---- declarators, declaration lists, initializers ---- */
#include "bucket.h"

typedef struct tree_rec *DECL;
typedef struct dlist *DLIST;
typedef struct init *INITIALIZER;
typedef struct expr_data *EXPR;

/* Kind of a declarator node.  DECLARATOR is never a node's tag. */
typedef enum {
    DECLARATOR = 0, POINTER = 1, FUNCTION = 2, ARRAY = 3, ID = 4,
    D_ERROR = 5
} DECL_TAG;

/* A declarator node.  The root is the constructor applied first to the
   base type; each subdecl leads one step towards the ID leaf.  A D_ERROR
   node has no meaningful fields and stands for the whole declarator. */
struct tree_rec {
    DECL_TAG tag;
    union {
        /* vla_dim: a dimension computed at run time (dim is then 0);
           zero_length: a dimension of 0 (dim 0 otherwise means none);
           unspecified: a parameter's [*], a length not told */
        struct {
            int dim; DECL subdecl; EXPR vla_dim; BOOLEAN zero_length; BOOLEAN unspecified;
        } array;
        struct { PARAM_LIST params; DECL subdecl; } function;
        struct { BOOLEAN is_ref; TYPE_QUALIFIER qual; DECL subdecl; } pointer;
        struct { ST_ID papers; } id;
    } u;
};

/* One declared name with its complete type; offset is the place of a
   local within its block's storage. */
struct dlist {
    ST_ID id;
    TYPE type;
    BOOLEAN is_ref;
    TYPE_QUALIFIER qual;   /* of the declared object itself */
    int offset;
    DLIST next;
};

/* Record allocation through free lists; records are not cleared and
   releasing null does nothing. */
DECL d_alloc(void);
void d_free(DECL decl);
DLIST dl_alloc(void);
void dl_free(DLIST dl);
/* Frees every expression, argument, declarator and declaration-list
   record at once: called when a function definition ends, when nothing
   refers to the records of the function or of the file-scope
   declarations before it (types keep parameter lists of their own). */
void release_function_records(void);

/* The array declarator of a member's own name, of dimension dim: a
   dimension of 0 makes a zero-length array (GNU) where the language has
   them, else as build_decl. */
DECL build_member_array_decl(EXPR dim, DECL child);

/* A declarator node of kind tag over child (dim for ARRAY, pl for
   FUNCTION, is_ref for POINTER, id for ID); impossible declarators are
   reported and become D_ERROR, and an erroneous child is returned as is. */
DECL build_decl(DECL_TAG tag, EXPR dim, BOOLEAN is_ref, DECL child,
                PARAM_LIST pl, ST_ID id);
/* The qualifiers written after a pointer's '*' (none unless set). */
void set_pointer_qualifier(DECL pointer, TYPE_QUALIFIER qual);
/* The parameter list of a prototype without parameters, f(void): one
   unnamed void parameter, which declares none. */
PARAM_LIST void_param_list(void);
BOOLEAN is_void_param_list(PARAM_LIST pl);
/* Reports and removes repeated parameter names; TRUE if any was removed. */
BOOLEAN duplicate_param(PARAM_LIST pl);
/* Releases every node of a parameter list. */
void plist_free_all(PARAM_LIST pl);
/* The declared name, full type and reference flag of decl over the base
   type of bucket; null when the bucket or the declarator is erroneous. */
DLIST insert_decl(BUCKET_PTR bucket, DECL decl);
/* insert_decl for a parameter's declarator (full language): an array
   inside it whose length is variable, or [*], makes a variable-length
   array of a size known in a definition's body only (PARAMETER_VLA_SLOT),
   its length kept with it; the parameter's own array is a pointer to its
   element, whatever that is. */
DLIST insert_param_decl(BUCKET_PTR bucket, DECL decl);
/* The parameter named in decl, over bucket's type: make_param of
   insert_param_decl.  A variable length of its own array is kept with
   it too: a definition evaluates it, as gcc does, for its effects. */
PARAM_LIST make_named_param(BUCKET_PTR bucket, DECL decl);
/* A name in an array length in a parameter's declarator that names an
   earlier parameter of the list, of the given type: in a definition's
   body it refers to that parameter.  A variably modified one is refused. */
EXPR make_parameter_reference(ST_ID id, TYPE type, BOOLEAN is_ref);
/* At the entry of a definition, its parameters installed: the lengths of
   their variably modified types are computed, each into a frame word of
   its own, and each such parameter has its type in the body. */
void size_variable_length_params(PARAM_LIST params);
/* first followed by last; either may be null. */
DLIST dl_append(DLIST first, DLIST last);
/* Creates the data record of a declaration and installs it: mode 0 in the
   current block, mode 1 over the innermost visible declaration.  TRUE if
   installed; a failure is reported. */
/* While the parser builds a call: where each of its arguments begins
   (full language; null: not known). */
extern const std::vector<DIAG_PLACE> *call_argument_places;
/* The place of the latest declarator naming id (full language), which
   the record of its declaration keeps for the notes that point at it. */
void note_declarator_place(ST_ID id, int line, int column);
/* That place: the declarator being read, when a message is about it. */
DIAG_PLACE declarator_place(ST_ID id);
/* A record's declaration of id is the one being read now. */
void mark_declared_here(ST_DR dr, ST_ID id);
BOOLEAN install_decl(ST_ID id, TYPE type, STDR_TAG tag, STORAGE_CLASS sc,
                     int binding, BOOLEAN is_ref, int mode);
/* Emits the storage of a file-scope declaration, then installs it; a
   static one is private to the file. */
void make_global_declaration(ST_ID id, TYPE type, BOOLEAN init_flag,
                             STORAGE_CLASS sc = NO_SC);
/* TRUE for an array type without its outermost dimension; the array type
   that an outermost dimension of n completes. */
BOOLEAN is_open_array(TYPE type);
/* An array of dimension 0 (GNU), not one whose size is computed at run
   time. */
BOOLEAN is_zero_length_array(TYPE type);
TYPE completed_array(TYPE type, unsigned int n);
/* TRUE for the integer constant 0. */
BOOLEAN is_null_constant(EXPR e);
/* Completes a global array whose dimension its initializer gave: n
   elements. */
void complete_global_array(ST_ID id, unsigned int n);
/* A static local: private storage under a fresh label, installed in the
   current block; with initial values (init), the storage is opened for
   them and encode_static_local_end closes it. */
void make_static_local(ST_ID id, TYPE type, BOOLEAN init = FALSE);
/* In the full language, each local is reserved and installed on its own
   as soon as it is declared; returns its frame offset.  A local aligned
   beyond the frame's 4 bytes (by its type, or as asked) lies at the first
   address so aligned from that offset on, computed at each use. */
int make_local(ST_ID id, TYPE type);
/* The alignment asked for the block-scope object id being declared (0:
   none), which its storage takes. */
void note_local_alignment(ST_ID id, unsigned int align);
/* A designator of the given type for the part at offset bytes into the
   local that make_local placed at local; a bit-field's is its member node
   over the unit there, at the given shift in it. */
EXPR make_local_part(int local, unsigned int offset, TYPE type, unsigned int shift = 0);
/* A designator of the given type at a frame offset: a part of a local
   that an initializer fills.  A bit-field's is its member node over the
   unit at offset, at the given shift in it. */
EXPR make_frame_designator(int offset, TYPE type, unsigned int shift = 0);
/* A designator of the given type for private static storage under
   label (a compound literal's), which need not be emitted yet. */
EXPR make_static_designator(const char *label, TYPE type);
/* Sets the object that designator designates to zeros; of type void. */
EXPR make_clear_expr(EXPR designator);
/* __builtin_trap (): an invalid instruction; of type void. */
EXPR make_trap_expr(void);
/* fabs, fabsf, fabsl (RESULT their type) of ARG: the absolute value, as
   gcc builds them without a call, so that no libm is needed. */
EXPR make_fabs_expr(TYPE result, EXPR arg);
/* A typedef name for type in the current block. */
void make_typedef(ST_ID id, TYPE type);
/* An enumeration constant in the current block; returns the value that
   the next one takes. */
int make_enum_const(ST_ID id, EXPR value, int next);
/* A file-scope extern declaration: installed without storage. */
void make_extern_declaration(ST_ID id, TYPE type);
/* Lays out the locals at the head of a block in one frame reservation
   and installs them. */
void install_alloc_local_decls(DLIST dl);

/* Initializer trees: a scalar constant, or a brace list of cells. */
typedef enum { IBLOCK = 0, ICONST = 1, I_ERROR = 2 } INIT_TAG;
typedef enum { INTVAL = 0, REALVAL = 1 } INIT_TYPE;

/* While a brace list is built it is a circular queue handled by its last
   cell, whose next is the first cell; i_listify makes it null-ended. */
struct init {
    INIT_TAG tag;
    union {
        struct block { INITIALIZER next; INITIALIZER item; } block;
        struct iconst {
            INIT_TYPE type;
            union { int intval; double realval; } val;
        } iconst;
    } u;
};

INITIALIZER i_alloc(void);
void i_free(INITIALIZER i);
/* Releases a whole tree given as a queue handle or a single node. */
void i_free_all(INITIALIZER i);
/* An ICONST node for an integer or floating constant expression; any
   other expression is reported and gives an I_ERROR node. */
INITIALIZER make_init_const(EXPR val);
/* Appends node to the queue i_list (null when empty); the new handle.
   An I_ERROR node discards the queue and stands for the whole list. */
INITIALIZER insert_init_block(INITIALIZER node, INITIALIZER i_list);
/* Turns a finished queue and its nested queues into null-ended lists;
   the first cell. */
INITIALIZER i_listify(INITIALIZER queue);
/* ---- end ---- */

/* ---- expression trees ---- */

/* Kind of an expression node. */
typedef enum {
    VAR = 0, FCALL = 1, INTCONST = 2, REALCONST = 3, STRINGCONST = 4,
    BINOP = 5, UNOP = 6, ERROR = 7, CONDOP = 8
} EXPR_TAG;

/* Operator of a BINOP or UNOP node.  INDEX_EOP, AND_EOP and OR_EOP are
   only requested by the parser and never stored in a node.  A COMMA_EOP
   node runs its left operand, discards the value, then yields the right.
   A MEMBER_EOP node is a member of the structure or union designated by
   its left operand, at the offset that its right (an INTCONST) holds.
   A TARGET_EOP node stands for the target of a compound assignment,
   whose address the assignment has pushed already: its left is that
   designator, which is not encoded again.  An EARLY_EOP node runs its
   left operand and leaves the value under its right, a compound
   assignment whose RAISED_EOP node (without operand) brings that value
   up to the top when the target's address and value have been pushed
   over it.  A CLEAR_EOP node, of type void, sets the object its left
   designates to zeros.  A TRAP_EOP node, of type void, ends the program
   with an invalid instruction (its operand, a constant, is discarded).
   A RAISED_SECOND_EOP node (without operand) is the value of an
   assignment's right operand that an EARLY_EOP node ran before the
   target's address was pushed: it brings that value up over the address
   (x = setjmp (env): no address waits on the stack across the call).
   An ABS_EOP node is the absolute value of its floating left operand
   (fabs). */
typedef enum {
    CONVERT_EOP = 0, DEREF_EOP = 1, ASSIGN_EOP = 2,
    POSTINC_EOP = 3, POSTDEC_EOP = 4, PREINC_EOP = 5, PREDEC_EOP = 6,
    INDIRECTION_EOP = 7, ADDRESS_EOP = 8, INDEX_EOP = 9,
    UPLUS_EOP = 10, UMINUS_EOP = 11,
    MULT_EOP = 12, DIV_EOP = 13, MOD_EOP = 14, PLUS_EOP = 15, MINUS_EOP = 16,
    LESS_EOP = 17, GREATER_EOP = 18, LESSEQ_EOP = 19, GREATEREQ_EOP = 20,
    EQUAL_EOP = 21, UNEQUAL_EOP = 22,
    AND_EOP = 23, OR_EOP = 24, COMMA_EOP = 25,
    COMPL_EOP = 26, NOT_EOP = 27, LSHIFT_EOP = 28, RSHIFT_EOP = 29,
    BITAND_EOP = 30, BITXOR_EOP = 31, BITOR_EOP = 32, TARGET_EOP = 33,
    MEMBER_EOP = 34, EARLY_EOP = 35, RAISED_EOP = 36, CLEAR_EOP = 37,
    TRAP_EOP = 38, RAISED_SECOND_EOP = 39, ABS_EOP = 40
} EXPR_OP;

typedef struct expr_data *EXPR;

/* Actual arguments of a call.  While a call is collected the list is
   circular and handled by its last node, whose next is the first. */
typedef struct arglist {
    EXPR arg;
    struct arglist *next;
} ARGLIST_REC, *ARGLIST;

/* A typed expression node.  For a designator (a VAR node or an
   INDIRECTION_EOP node) type is that of the designated object.  A CONDOP
   node is `cond ? left : right`, its branches converted to its type. */
struct expr_data {
    EXPR_TAG tag;
    TYPE type;
    union {
        struct binop_rec { EXPR_OP op; EXPR left; EXPR right; } binop;
        /* a RAISED_EOP's under: the type of the target's value that it
           comes up past */
        struct unop_rec { EXPR_OP op; EXPR left; TYPETAG under; } unop;
        struct condop_rec { EXPR cond; EXPR left; EXPR right; } condop;
        /* a 64-bit constant's value, all its bits; any other's as an
           int, an unsigned one's bits as that int */
        struct intconst_rec { long long val; } intconst;
        /* a double's value, or a long double's (extended format) */
        struct realconst_rec { long double val; } realconst;
        struct stringconst_rec {
            char *val;       /* the saved spelling; a wide literal's codes */
            BOOLEAN wide;    /* an array of wchar_t (long) */
        } stringconst;
        struct var_rec {
            ST_ID id;
            STORAGE_CLASS sc;
            int binding;
            BOOLEAN is_ref;
            const char *label;   /* a static local's storage, or null */
            unsigned int align;  /* an automatic local's alignment beyond
                                    4 bytes, as its record has it; else 0 */
        } var;
        struct fcall_rec { EXPR fcn; ARGLIST args; } fcall;
    } u;
};

/* Node and argument allocation through free lists; records are not
   cleared.  Releasing null does nothing. */
EXPR e_alloc(void);
void e_free(EXPR expr);
ARGLIST a_alloc(void);
void a_free(ARGLIST arg);

/* Leaves. */
EXPR make_int_const_expr(int val);          /* INTCONST of type int */
/* An integer constant of the type the scanner gave it: int, or in the
   full language unsigned, long or long long (val holds a 64-bit
   constant's bits). */
EXPR make_typed_int_const(long long val, TYPETAG tag);
/* The bits of an integer constant's value in 64 bits: sign-extended
   from a signed type, zero-extended from an unsigned one. */
unsigned long long int_const_bits(EXPR e);
EXPR make_float_const_expr(double val);     /* REALCONST of type double */
EXPR make_long_double_const_expr(long double val);  /* of type long double */
EXPR make_string_const_expr(char *val);     /* array of signed char, no dim */
/* A wide string literal, an array of long without dimension, from its
   codes, eight hexadecimal digits each. */
EXPR make_wide_string_const_expr(char *codes);
EXPR make_var_expr(ST_ID id);               /* VAR with a provisional type */
/* Completes a VAR node from the symbol table (an enumeration constant
   becomes its INTCONST), or makes it an ERROR node after reporting the
   name as undefined. */
void lookup_var(EXPR var);
/* Whether no declaration in scope has the name ID. */
BOOLEAN is_undeclared_name(ST_ID id);
/* Makes VAR, an undeclared name read at LINE, an ERROR node after
   reporting it: called, as an implicit declaration of a function (full
   language), else as undefined. */
void refuse_undeclared(EXPR var, BOOLEAN called, int line);

/* A call of function (a function or pointer to one) with the circular
   argument list args; arguments are checked against a prototype's
   parameters in the full language only. */
EXPR make_fcall_expr(EXPR function, ARGLIST args);
/* Records that the parameter list ends in "..." (full language). */
PARAM_LIST mark_variadic(PARAM_LIST pl);
/* Appends expr, promoted, to the circular list arglist; returns the new
   handle (the last argument). */
ARGLIST insert_actual_arg(EXPR expr, ARGLIST arglist);

/* Operators: type-checked, converted, folded when the operands are
   constants.  An erroneous operand is passed through. */
EXPR make_un_expr(EXPR subexpr, EXPR_OP op);
EXPR make_bin_expr(EXPR left, EXPR right, EXPR_OP op);
/* A comma whose left operand must run where the whole expression is
   encoded; the result is the value of right, not a designator. */
EXPR make_comma_expr(EXPR left, EXPR right);
/* The member id of the structure or union that expr designates (through
   a pointer when arrow): a designator. */
EXPR make_member_expr(EXPR expr, ST_ID id, BOOLEAN arrow);
/* cond ? left : right, with the branches brought to one type; folded to
   the chosen branch when all three are constants. */
/* Between these, the operands read are never evaluated (full language);
   the depth is kept, though no check asks it at present. */
void begin_unevaluated(void);
void end_unevaluated(void);
EXPR make_cond_expr(EXPR cond, EXPR left, EXPR right);
/* left op= right for a binary operator op: the target's address is
   computed once, and the result is converted back as `=' converts.  In
   the full language a right operand with a call runs first, and the
   target's address and value are taken after it, as gcc orders them. */
EXPR make_compound_assign(EXPR left, EXPR right, EXPR_OP op);

/* In the full language, an object declared const: it is marked once its
   declaration (and its initializer) is complete, and assigning to it, or
   to a member of it, stepping it or compound-assigning it is an error. */
void mark_const_object(ST_ID id);

/* TRUE for a structure or union type. */
BOOLEAN is_record(TYPE type);

/* Marks a node erroneous (after its error was reported). */
EXPR make_error_expr(EXPR expr);

/* In the full language: a function type without a prototype and one of
   the same result are compatible. */
BOOLEAN compatible_functions(TYPE a, TYPE b);

/* Conversions. */
EXPR rvalue(EXPR expr);                     /* fetch the value of an l-value */
EXPR make_unary_conversion(EXPR expr);      /* promote to int, double, ptr */
/* Converts to ltype as assignment does; context names the conversion in
   the full language's warnings ("assignment", "initialization",
   "return", "passing argument"). */
EXPR make_assign_conversion(EXPR expr, TYPE ltype,
                            const char *context = "assignment");
EXPR make_binary_conversion(EXPR expr, TYPETAG other);
EXPR make_convert_expr(EXPR expr, TYPE type);
BOOLEAN is_scalar(TYPE type);

/* (type) expr: a value converted to type, or void; folded when expr is
   a constant and type arithmetic. */
EXPR make_cast_expr(TYPE type, EXPR expr);
/* sizeof expr (expr is not evaluated) and sizeof (type): int constants
   (unsigned int in the full language),
   or an ERROR node after a message. */
EXPR make_sizeof_expr(EXPR expr);
EXPR make_sizeof_type(TYPE type);
/* The assembler text of an address constant (full language): a global
   or static object's or function's name, with a byte offset ("a+8"), or a
   string literal's label, or an absolute address ("0", "4096"); an empty string when expr is none. */
std::string address_constant(EXPR expr);
/* The bytes that a string literal's saved spelling stands for, without
   the terminating zero. */
std::string string_literal_bytes(const char *s);
/* The wide characters of a wide string literal's codes, without the
   terminating zero. */
std::vector<unsigned int> wide_literal_codes(const char *codes);
/* The type named by a type name: specifiers and an abstract declarator
   (null when there is none); null for an erroneous one.  qual, when
   given, receives the qualifiers of the named type's top (const int,
   int *const).  With sizes, the type name is part of an expression (full
   language): the computation of the sizes of its variable-length arrays
   goes to *sizes (null when there is none), to run each time the
   expression is evaluated; without it a variable length is refused. */
TYPE make_type_name(BUCKET_PTR bucket, DECL decl, TYPE_QUALIFIER *qual = NULL,
                    EXPR *sizes = NULL);
/* TRUE for a pointer or array type whose target is, or is an array of, a
   variable-length array of such a type name: its size is known only where
   that expression has been evaluated. */
BOOLEAN is_sized_by_expression(TYPE type);

/* Folds op on constant operands (right is null for a unary operator)
   into left, releasing right. */
EXPR constant_fold(EXPR left, EXPR right, EXPR_OP op);

/* ---- end of expression trees ---- */

#endif
