/* Type records: the basic types exist once, the C derived types pointer,
   array, function and bitfield are shared, so equal types are mostly the
   same record.  The Pascal forms are part of the interface too. */
#ifndef TYPES_H
#define TYPES_H

#include <string>

#include "defs.h"

/* Kinds of type; tables elsewhere are indexed by these fixed values.
   The enumerations that switches check with an internal-error default are
   based on int, so that any stray value is a defined one that reaches it. */
typedef enum : int {
    TYVOID = 0, TYFLOAT = 1, TYDOUBLE = 2, TYLONGDOUBLE = 3,
    TYSIGNEDLONGINT = 4, TYSIGNEDSHORTINT = 5, TYSIGNEDINT = 6,
    TYUNSIGNEDLONGINT = 7, TYUNSIGNEDSHORTINT = 8, TYUNSIGNEDINT = 9,
    TYUNSIGNEDCHAR = 10, TYSIGNEDCHAR = 11,
    TYSTRUCT = 12, TYUNION = 13, TYENUM = 14, TYARRAY = 15, TYSET = 16,
    TYFUNC = 17, TYPTR = 18, TYBITFIELD = 19, TYSUBRANGE = 20,
    TYERROR = 21,
    TYSIGNEDLONGLONGINT = 22, TYUNSIGNEDLONGLONGINT = 23,
    TYBOOL = 24
} TYPETAG;

typedef enum : int { NO_DIM = 0, DIM_PRESENT = 1 } DIMFLAG;

typedef enum { PROTOTYPE = 0, OLDSTYLE = 1, DOT_DOT_DOT = 2 } PARAMSTYLE;

typedef enum : int {
    NO_QUAL = 0, CONST_QUAL = 1, VOLATILE_QUAL = 2, CONST_VOL_QUAL = 3
} TYPE_QUALIFIER;

typedef enum : int {
    VOLATILE_SPEC = 0, CONST_SPEC = 1, MONO_SPEC = 2, POLY_SPEC = 3,
    SIGNED_SPEC = 4, UNSIGNED_SPEC = 5, SHORT_SPEC = 6, LONG_SPEC = 7,
    INT_SPEC = 8, FLOAT_SPEC = 9, DOUBLE_SPEC = 10, CHAR_SPEC = 11,
    VOID_SPEC = 12, STRUCT_SPEC = 13, UNION_SPEC = 14, ENUM_SPEC = 15,
    TYPENAME_SPEC = 16, STATIC_SPEC = 17, EXTERN_SPEC = 18, AUTO_SPEC = 19,
    TYPEDEF_SPEC = 20, REGISTER_SPEC = 21
} TYPE_SPECIFIER;

typedef enum {
    STATIC_SC = 0, EXTERN_SC = 1, AUTO_SC = 2, TYPEDEF_SC = 3,
    REGISTER_SC = 4, NO_SC = 5
} STORAGE_CLASS;

typedef struct type_rec TYPE_REC, *TYPE;

/* Parameter list node.  next runs first to last and ends in null; the
   first node's prev points to the last node. */
typedef struct param {
    ST_ID id;
    TYPE type;
    STORAGE_CLASS sc;
    TYPE_QUALIFIER qu;
    BOOLEAN err;
    BOOLEAN is_ref;
    int line, column;     /* where its declaration names it (its
                             specifiers when unnamed); 0: not known */
    struct param *next, *prev;
} PARAM, *PARAM_LIST;

typedef struct member {
    ST_ID id;
    TYPE type;
    STORAGE_CLASS sc;
    TYPE_QUALIFIER qu;
    BOOLEAN err;
    struct member *next, *prev;
} MEMBER, *MEMBER_LIST;

typedef struct tlist {
    TYPE type;
    struct tlist *next, *prev;
} TLIST, *INDEX_LIST;

struct type_rec {
    TYPETAG tag;
    union {
        /* size_slot: for a variable-length array, the frame offset of the
           word holding its size in bytes, computed at run time; else 0 */
        struct { DIMFLAG dimflag; unsigned int dim; TYPE object; int size_slot; } array;
        struct { INDEX_LIST indices; TYPE object; } pascal_array;
        struct { TYPE object; } set;
        struct { PARAMSTYLE paramstyle; PARAM_LIST params; TYPE object; } function;
        struct { PARAM_LIST params; BOOLEAN check_args; TYPE object; } pascal_function;
        /* qual is the pointer's own qualifier, target that of the object
           it points to (set in the full language only) */
        struct { TYPE_QUALIFIER qual; TYPE object; TYPE_QUALIFIER target; } pointer;
        struct { TYPE object; ST_ID id; } pascal_pointer;
        struct { ST_ID tagname; MEMBER_LIST members; } struct_union;
        struct { ST_ID tagname; } enumeration;
        struct { unsigned int num_values; } pascal_enumeration;
        struct { unsigned int length; TYPE object; } bitfield;
        struct { TYPE base_type; long low, high; } subrange;
    } u;
    /* a typedef's variant of another type (full language): the type it
       varies, whose record it copies, and the alignment it has instead;
       else null and 0 */
    TYPE variant_of;
    unsigned int variant_align;
};

/* The i386 facts of a tag: its size and alignment in bytes (0 for a tag
   that is no scalar object), whether it is one of the integer tags
   (characters, shorts, ints, longs and long longs; not enumerations) and
   unsigned, or floating.  One table in the type module holds them all.
   A long long is 8 bytes aligned to 4, as a double is on i386.  _Bool is
   an unsigned integer of one byte whose values are 0 and 1 only. */
typedef struct {
    unsigned char size;
    unsigned char align;
    bool integer;
    bool is_unsigned;
    bool floating;
} TAG_FACTS;

const TAG_FACTS &ty_tag_facts(TYPETAG tag);
/* The questions asked of the table, one predicate each. */
BOOLEAN ty_is_integer_tag(TYPETAG tag);
/* The 64-bit integers, long long and unsigned long long. */
BOOLEAN ty_is_long_long_tag(TYPETAG tag);
BOOLEAN ty_is_unsigned_tag(TYPETAG tag);
BOOLEAN ty_is_floating_tag(TYPETAG tag);
/* An integer tag of the given size: char 1, short 2, int and long 4,
   long long 8. */
BOOLEAN ty_is_integer_of_size(TYPETAG tag, unsigned int size);
/* Held in one 32-bit word: the int and long tags, enumerations and
   pointers. */
BOOLEAN ty_is_word_tag(TYPETAG tag);

/* Construction */
void ty_types_init(void);
/* How many shared pointer, array, function and bit-field types of each
   kind may be built (500 unless set); one more is a fatal error. */
void ty_set_storage_limit(int entries);
/* The size of a long double object (8 unless set). */
void ty_set_long_double_size(unsigned int size);
TYPE ty_build_basic(TYPETAG tag);
TYPE ty_build_ptr(TYPE object, TYPE_QUALIFIER qual);
/* A pointer to an object qualified by target: a record of its own. */
TYPE ty_build_ptr_to(TYPE object, TYPE_QUALIFIER qual, TYPE_QUALIFIER target);
TYPE ty_build_array(TYPE object, DIMFLAG dimflag, int dim);
/* A variable-length array of object: a record of its own, whose size in
   bytes the frame word at size_slot holds. */
TYPE ty_build_vla(TYPE object, int size_slot);
/* A variant of type (a complete one) aligned to align, as a typedef with
   an alignment attribute names it: equal to type, of its size. */
TYPE ty_build_aligned_variant(TYPE type, unsigned int align);
/* The alignment of such a variant; 0 for any other type. */
unsigned int ty_variant_alignment(TYPE type);
/* The size slot of a variable-length array in a parameter's type: its
   size is known in the body of a definition only, which computes it into
   a slot of its own (no frame word is ever at this offset). */
const int PARAMETER_VLA_SLOT = 1;
TYPE ty_build_func(TYPE object, PARAMSTYLE paramstyle, PARAM_LIST params);
TYPE ty_build_bitfield(TYPE object, unsigned int length);
TYPE ty_build_struct(ST_ID tagname, MEMBER_LIST members);
TYPE ty_build_union(ST_ID tagname, MEMBER_LIST members);
TYPE ty_build_enum(ST_ID tagname);
/* The enumeration type has a negative enumerator: its values are ints;
   any other enumeration's are unsigned ints (full language). */
void ty_mark_signed_enum(TYPE type);
/* TYSIGNEDINT or TYUNSIGNEDINT: the type of an enumeration's values. */
TYPETAG ty_enum_value_tag(TYPE type);
TYPE ty_build_enum_pascal(unsigned int num_values);
TYPE ty_build_set(TYPE object);
TYPE ty_build_subrange(TYPE object, long low, long high);
TYPE ty_build_array_pascal(TYPE object, INDEX_LIST indices);
TYPE ty_build_func_pascal(TYPE object, PARAM_LIST params, BOOLEAN check_args);
TYPE ty_build_ptr_pascal(TYPE object);
TYPE ty_build_unresolved_ptr(ST_ID id);
TYPE ty_assign_members(TYPE type, MEMBER_LIST members);
BOOLEAN ty_resolve_ptr(TYPE ptr_type, TYPE object_type);
void ty_delete(TYPE type);

/* Queries: each insists on its kind of type. */
TYPETAG ty_query(TYPE type);
TYPE ty_query_pointer(TYPE type, TYPE_QUALIFIER *qual);
/* The qualifier of the object a pointer points to. */
TYPE_QUALIFIER ty_query_pointer_target(TYPE type);
TYPE ty_query_array(TYPE type, DIMFLAG *dimflag, unsigned int *dim);
/* The size slot of a variable-length array type; 0 for any other type. */
int ty_query_vla_slot(TYPE type);
/* A variable-length array, or a pointer or array whose target is
   variably modified. */
BOOLEAN ty_is_variably_modified(TYPE type);
TYPE ty_query_func(TYPE type, PARAMSTYLE *paramstyle, PARAM_LIST *params);
TYPE ty_query_bitfield(TYPE type, unsigned int *length);
/* The type a bit-field's value has once read: int, which holds every
   value of a narrower field, or unsigned int for a full-width unsigned
   one; a _Bool field's is _Bool, so that values stored in it are tested
   as they convert. */
TYPE ty_bitfield_value(TYPE bitfield);
MEMBER_LIST ty_retrieve_members(TYPE type);
ST_ID ty_retrieve_tagname(TYPE type);
TYPE ty_query_func_pascal(TYPE type, PARAM_LIST *params, BOOLEAN *check_args);
TYPE ty_query_array_pascal(TYPE type, INDEX_LIST *indices);
TYPE ty_query_set(TYPE type);
TYPE ty_query_ptr_pascal(TYPE type, ST_ID *id);
TYPE ty_query_subrange(TYPE type, long *low, long *high);
unsigned int ty_query_enum(TYPE type);
TYPE ty_strip_modifier(TYPE type);
BOOLEAN ty_test_equality(TYPE type1, TYPE type2);

/* The type as gcc's messages spell it: "const char *", "int(int)",
   "int (*)[4]", "struct S". */
std::string ty_spelling(TYPE type);

/* Printing, through msgn/msg to the diagnostic stream. */
void ty_print_type(TYPE type);
void ty_print_type_pascal(TYPE type);
void ty_print_typetag(TYPETAG tag);
void ty_print_qualifier(TYPE_QUALIFIER qual);
void ty_print_specifier(TYPE_SPECIFIER spec);
void ty_print_class(STORAGE_CLASS sc);
void ty_print_dimflag(DIMFLAG dimflag);
void ty_print_paramstyle(PARAMSTYLE paramstyle);
void ty_print_paramlist(PARAM_LIST params);
void ty_print_memlist(MEMBER_LIST members);
void ty_print_indexlist(INDEX_LIST indices);

/* Parameter-list nodes (kept in utils). */
PARAM_LIST plist_alloc(void);
void plist_free(PARAM_LIST node);

#endif
