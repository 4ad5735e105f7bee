/* The type module: construction, queries, equality and printing of type
   records.

   Basic types are static singletons and the C derived types (pointer,
   array, function, bitfield) are shared through one storage list per kind,
   so most equality questions are settled by record identity.  Structures,
   unions, enumerations and the Pascal forms are made fresh on every call.

   A TYPTR, TYFUNC, TYARRAY or TYENUM record is laid out either in its C or
   in its Pascal variant, and the two variants do not overlay field for
   field.  The module remembers which records were made by a Pascal
   constructor, so that no operation reads a record through the variant
   that did not build it: a query or printer of the other form reports it as
   the wrong kind of type instead.

   Printer choices: the parameter style PROTOTYPE prints as "prototype", and
   a structure, union or enumeration without a tag name prints "<no tag>"
   where the name would go (likewise "<no id>" for an unnamed parameter or
   member). */
#include "types.h"

#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "message.h"
#include "symtab.h"

#define STORAGE_MAX 500

static TYPE_REC basic_void, basic_float, basic_double, basic_long_double,
    basic_signed_long_int, basic_signed_short_int, basic_signed_int,
    basic_unsigned_long_int, basic_unsigned_short_int, basic_unsigned_int,
    basic_unsigned_char, basic_signed_char, basic_error,
    basic_signed_long_long_int, basic_unsigned_long_long_int, basic_bool;

/* The basic records indexed by their tags 0 to 11; the long longs, tags
   22 and 23, follow the error tag. */
static TYPE_REC *const basic_records[] = {
    &basic_void, &basic_float, &basic_double, &basic_long_double,
    &basic_signed_long_int, &basic_signed_short_int, &basic_signed_int,
    &basic_unsigned_long_int, &basic_unsigned_short_int, &basic_unsigned_int,
    &basic_unsigned_char, &basic_signed_char,
};

/* The shared records of each derived kind, found by what they are built
   from: the key holds the object's record and the kind's other inputs
   (for a prototype, its parameter types), so that a lookup costs the
   same however many records there are. */
typedef std::vector<uintptr_t> STORAGE_KEY;

struct STORAGE_KEY_HASH {
    size_t operator()(const STORAGE_KEY &key) const
    {
        size_t h = 0;
        for (uintptr_t part : key)
            h = h * 1000003u ^ std::hash<uintptr_t>()(part);
        return h;
    }
};

struct STORAGE_LIST {
    std::unordered_map<STORAGE_KEY, TYPE, STORAGE_KEY_HASH> by_key;
    const char *overflow_text;
};

static STORAGE_LIST storage_ptr = { {}, "overflow in storage list ptr \"add_storage_list\"\n" };
static STORAGE_LIST storage_arr = { {}, "overflow in storage list arr \"add_storage_list\"\n" };
static STORAGE_LIST storage_func = { {}, "overflow in storage list func \"add_storage_list\"\n" };
static STORAGE_LIST storage_bitfield = { {}, "overflow in storage list bit  \"add_storage_list\"\n" };
static int storage_max = STORAGE_MAX;

/* Records built by the Pascal constructors of the shared-tag kinds. */
static std::unordered_set<const TYPE_REC *> pascal_forms;

/* Names of tags 0 to 24, as the type printers and ty_print_typetag show
   them. */
static const char *const tag_names[] = {
    "void", "float", "double", "long double", "signed long int",
    "signed short int", "signed int", "unsigned long int",
    "unsigned short int", "unsigned int", "unsigned char", "signed char",
    "structure", "union", "enumeration", "array", "set",
    "function returning", "pointer to", "bitfield", "subrange", "error",
    "signed long long int", "unsigned long long int", "_Bool",
};

/* Indexed by tag: size, alignment, integer, unsigned, floating.  Only
   the size of long double is set by the language. */
static TAG_FACTS tag_facts[] = {
    /* TYVOID */             { 1, 1, false, false, false },
    /* TYFLOAT */            { 4, 4, false, false, true },
    /* TYDOUBLE */           { 8, 4, false, false, true },
    /* TYLONGDOUBLE */       { 8, 4, false, false, true },
    /* TYSIGNEDLONGINT */    { 4, 4, true, false, false },
    /* TYSIGNEDSHORTINT */   { 2, 2, true, false, false },
    /* TYSIGNEDINT */        { 4, 4, true, false, false },
    /* TYUNSIGNEDLONGINT */  { 4, 4, true, true, false },
    /* TYUNSIGNEDSHORTINT */ { 2, 2, true, true, false },
    /* TYUNSIGNEDINT */      { 4, 4, true, true, false },
    /* TYUNSIGNEDCHAR */     { 1, 1, true, true, false },
    /* TYSIGNEDCHAR */       { 1, 1, true, false, false },
    /* TYSTRUCT */           { 0, 0, false, false, false },
    /* TYUNION */            { 0, 0, false, false, false },
    /* TYENUM */             { 4, 4, false, false, false },
    /* TYARRAY */            { 0, 0, false, false, false },
    /* TYSET */              { 0, 0, false, false, false },
    /* TYFUNC */             { 0, 0, false, false, false },
    /* TYPTR */              { 4, 4, false, true, false },
    /* TYBITFIELD */         { 0, 0, false, false, false },
    /* TYSUBRANGE */         { 0, 0, false, false, false },
    /* TYERROR */            { 0, 0, false, false, false },
    /* TYSIGNEDLONGLONGINT */   { 8, 4, true, false, false },
    /* TYUNSIGNEDLONGLONGINT */ { 8, 4, true, true, false },
    /* TYBOOL */             { 1, 1, true, true, false },
};

void ty_set_long_double_size(unsigned int size)
{
    tag_facts[TYLONGDOUBLE].size = (unsigned char) size;
}

const TAG_FACTS &ty_tag_facts(TYPETAG tag)
{
    static const TAG_FACTS none = { 0, 0, false, false, false };
    if (tag < TYVOID || tag > TYBOOL)
        return none;
    return tag_facts[tag];
}

BOOLEAN ty_is_integer_tag(TYPETAG tag) { return ty_tag_facts(tag).integer; }

BOOLEAN ty_is_long_long_tag(TYPETAG tag)
{
    return ty_is_integer_of_size(tag, 8);
}

BOOLEAN ty_is_unsigned_tag(TYPETAG tag)
{
    return ty_tag_facts(tag).integer && ty_tag_facts(tag).is_unsigned;
}

BOOLEAN ty_is_floating_tag(TYPETAG tag) { return ty_tag_facts(tag).floating; }

BOOLEAN ty_is_integer_of_size(TYPETAG tag, unsigned int size)
{
    return ty_tag_facts(tag).integer && ty_tag_facts(tag).size == size;
}

BOOLEAN ty_is_word_tag(TYPETAG tag)
{
    return ty_is_integer_of_size(tag, 4) || tag == TYENUM || tag == TYPTR;
}

static BOOLEAN is_basic_tag(TYPETAG tag)
{
    return (tag >= TYVOID && tag <= TYSIGNEDCHAR) || tag == TYERROR
        || ty_is_long_long_tag(tag) || tag == TYBOOL;
}

static BOOLEAN is_pascal_form(TYPE type)
{
    return pascal_forms.count(type) != 0;
}

/* A fresh record with its tag set; running out of memory is fatal. */
static TYPE new_type(TYPETAG tag)
{
    TYPE t = (TYPE)malloc(sizeof(TYPE_REC));
    if (t == NULL)
        fatal("out of memory in \"new_type\"");
    t->tag = tag;
    t->variant_of = NULL;
    t->variant_align = 0;
    return t;
}

static TYPE new_pascal_type(TYPETAG tag)
{
    TYPE t = new_type(tag);
    pascal_forms.insert(t);
    return t;
}

/* ---------------------------------------------------------------------
   Construction
   --------------------------------------------------------------------- */

void ty_types_init(void)
{
    basic_error.tag = TYERROR;
    basic_signed_long_long_int.tag = TYSIGNEDLONGLONGINT;
    basic_unsigned_long_long_int.tag = TYUNSIGNEDLONGLONGINT;
    basic_bool.tag = TYBOOL;
    for (int tag = TYVOID; tag <= TYSIGNEDCHAR; tag++)
        basic_records[tag]->tag = (TYPETAG)tag;
}

TYPE ty_build_basic(TYPETAG tag)
{
    if (tag == TYERROR)
        return &basic_error;
    if (tag == TYSIGNEDLONGLONGINT)
        return &basic_signed_long_long_int;
    if (tag == TYUNSIGNEDLONGLONGINT)
        return &basic_unsigned_long_long_int;
    if (tag == TYBOOL)
        return &basic_bool;
    if (tag < TYVOID || tag > TYSIGNEDCHAR)
        bug("illegal tag in \"ty_build_basic\" \n");
    return basic_records[tag];
}

void ty_set_storage_limit(int entries)
{
    storage_max = entries;
}

static TYPE find_storage(const STORAGE_LIST &list, const STORAGE_KEY &key)
{
    auto found = list.by_key.find(key);
    return found != list.by_key.end() ? found->second : NULL;
}

/* Adds a new shared record to its storage list; a full list is fatal. */
static void add_storage_list(TYPE type, STORAGE_LIST &list, const STORAGE_KEY &key)
{
    if (list.by_key.size() >= (size_t) storage_max)
        fatal("%s", list.overflow_text);
    list.by_key.emplace(key, type);
}

static STORAGE_KEY ptr_key(TYPE object, TYPE_QUALIFIER qual, TYPE_QUALIFIER target)
{
    return { (uintptr_t) object, (uintptr_t) qual, (uintptr_t) target };
}

/* An array without dimension matches any other without one. */
static STORAGE_KEY arr_key(TYPE object, DIMFLAG dimflag, unsigned int dim)
{
    return { (uintptr_t) object, (uintptr_t) dimflag, dimflag == DIM_PRESENT ? dim : 0u };
}

/* Prototypes are the same when their parameter types are the same
   records pairwise (names are not compared); an old-style function
   matches any other of its result. */
static STORAGE_KEY func_key(TYPE object, PARAMSTYLE paramstyle, PARAM_LIST params)
{
    STORAGE_KEY key = { (uintptr_t) object, (uintptr_t) paramstyle };
    if (paramstyle != OLDSTYLE)
        for (PARAM_LIST p = params; p != NULL; p = p->next)
            key.push_back((uintptr_t) p->type);
    return key;
}

static STORAGE_KEY bitfield_key(TYPE object, unsigned int length)
{
    return { (uintptr_t) object, length };
}

TYPE ty_build_ptr(TYPE object, TYPE_QUALIFIER qual)
{
    return ty_build_ptr_to(object, qual, NO_QUAL);
}

TYPE ty_build_ptr_to(TYPE object, TYPE_QUALIFIER qual, TYPE_QUALIFIER target)
{
    STORAGE_KEY key = ptr_key(object, qual, target);
    TYPE t = find_storage(storage_ptr, key);
    if (t != NULL)
        return t;
    t = new_type(TYPTR);
    t->u.pointer.qual = qual;
    t->u.pointer.object = object;
    t->u.pointer.target = target;
    add_storage_list(t, storage_ptr, key);
    return t;
}

TYPE ty_build_array(TYPE object, DIMFLAG dimflag, int dim)
{
    STORAGE_KEY key = arr_key(object, dimflag, (unsigned int)dim);
    TYPE t = find_storage(storage_arr, key);
    if (t != NULL)
        return t;
    t = new_type(TYARRAY);
    t->u.array.dimflag = dimflag;
    t->u.array.dim = (unsigned int)dim;
    t->u.array.object = object;
    t->u.array.size_slot = 0;
    add_storage_list(t, storage_arr, key);
    return t;
}

TYPE ty_build_vla(TYPE object, int size_slot)
{
    TYPE t = new_type(TYARRAY);
    t->u.array.dimflag = DIM_PRESENT;
    t->u.array.dim = 0;
    t->u.array.object = object;
    t->u.array.size_slot = size_slot;
    return t;
}

TYPE ty_build_aligned_variant(TYPE type, unsigned int align)
{
    TYPE base = type->variant_of != NULL ? type->variant_of : type;
    TYPE t = new_type(base->tag);
    t->u = base->u;
    t->variant_of = base;
    t->variant_align = align;
    return t;
}

unsigned int ty_variant_alignment(TYPE type)
{
    return type != NULL ? type->variant_align : 0;
}

int ty_query_vla_slot(TYPE type)
{
    return type != NULL && type->tag == TYARRAY ? type->u.array.size_slot : 0;
}

BOOLEAN ty_is_variably_modified(TYPE type)
{
    for (; type != NULL; type = type->tag == TYARRAY ? type->u.array.object
                                : type->tag == TYPTR ? type->u.pointer.object : NULL)
        if (ty_query_vla_slot(type) != 0)
            return TRUE;
    return FALSE;
}

TYPE ty_build_func(TYPE object, PARAMSTYLE paramstyle, PARAM_LIST params)
{
    STORAGE_KEY key = func_key(object, paramstyle, params);
    TYPE t = find_storage(storage_func, key);
    if (t != NULL)
        return t;
    t = new_type(TYFUNC);
    t->u.function.paramstyle = paramstyle;
    t->u.function.params = params;
    t->u.function.object = object;
    add_storage_list(t, storage_func, key);
    return t;
}

TYPE ty_build_bitfield(TYPE object, unsigned int length)
{
    STORAGE_KEY key = bitfield_key(object, length);
    TYPE t = find_storage(storage_bitfield, key);
    if (t != NULL)
        return t;
    t = new_type(TYBITFIELD);
    t->u.bitfield.length = length;
    t->u.bitfield.object = object;
    add_storage_list(t, storage_bitfield, key);
    return t;
}

static TYPE build_struct_union(TYPETAG tag, ST_ID tagname,
                               MEMBER_LIST members)
{
    TYPE t = new_type(tag);
    t->u.struct_union.tagname = tagname;
    t->u.struct_union.members = members;
    return t;
}

TYPE ty_build_struct(ST_ID tagname, MEMBER_LIST members)
{
    return build_struct_union(TYSTRUCT, tagname, members);
}

TYPE ty_build_union(ST_ID tagname, MEMBER_LIST members)
{
    return build_struct_union(TYUNION, tagname, members);
}

TYPE ty_build_enum(ST_ID tagname)
{
    TYPE t = new_type(TYENUM);
    t->u.enumeration.tagname = tagname;
    return t;
}

/* The enumerations with a negative enumerator. */
static std::unordered_set<TYPE> signed_enums;

void ty_mark_signed_enum(TYPE type)
{
    signed_enums.insert(type);
}

TYPETAG ty_enum_value_tag(TYPE type)
{
    if (type->variant_of != NULL)
        type = type->variant_of;
    return signed_enums.count(type) ? TYSIGNEDINT : TYUNSIGNEDINT;
}

TYPE ty_build_enum_pascal(unsigned int num_values)
{
    TYPE t = new_pascal_type(TYENUM);
    t->u.pascal_enumeration.num_values = num_values;
    return t;
}

TYPE ty_build_set(TYPE object)
{
    TYPE t = new_type(TYSET);
    t->u.set.object = object;
    return t;
}

TYPE ty_build_subrange(TYPE object, long low, long high)
{
    TYPE t = new_type(TYSUBRANGE);
    t->u.subrange.base_type = object;
    t->u.subrange.low = low;
    t->u.subrange.high = high;
    return t;
}

TYPE ty_build_array_pascal(TYPE object, INDEX_LIST indices)
{
    TYPE t = new_pascal_type(TYARRAY);
    t->u.pascal_array.indices = indices;
    t->u.pascal_array.object = object;
    return t;
}

TYPE ty_build_func_pascal(TYPE object, PARAM_LIST params, BOOLEAN check_args)
{
    TYPE t = new_pascal_type(TYFUNC);
    t->u.pascal_function.params = params;
    t->u.pascal_function.check_args = check_args;
    t->u.pascal_function.object = object;
    return t;
}

TYPE ty_build_ptr_pascal(TYPE object)
{
    if (object == NULL)
        fatal("NULL object passed to \"ty_build_ptr\"");
    TYPE t = new_pascal_type(TYPTR);
    t->u.pascal_pointer.object = object;
    t->u.pascal_pointer.id = NULL;
    return t;
}

/* A Pascal pointer known only by the name of its target type until
   ty_resolve_ptr supplies the target. */
TYPE ty_build_unresolved_ptr(ST_ID id)
{
    if (id == NULL)
        fatal("NULL id passed to \"ty_build_unresolved_ptr\"");
    TYPE t = new_pascal_type(TYPTR);
    t->u.pascal_pointer.object = NULL;
    t->u.pascal_pointer.id = id;
    return t;
}

TYPE ty_assign_members(TYPE type, MEMBER_LIST members)
{
    TYPETAG tag = ty_query(type);
    if (tag != TYSTRUCT && tag != TYUNION)
        bug("illegal tag in \"ty_assign_members\" ");
    type->u.struct_union.members = members;
    return type;
}

/* Resolves a Pascal forward pointer in place, so every holder of the
   pointer sees its target. */
BOOLEAN ty_resolve_ptr(TYPE ptr_type, TYPE object_type)
{
    if (ptr_type == NULL || object_type == NULL) {
        msg("null argument(s) to \"ty_resolve_ptr\"");
        return FALSE;
    }
    if (ptr_type->tag != TYPTR || !is_pascal_form(ptr_type)) {
        msg("Nonpointer type in \"ty_resolve_ptr\"");
        return FALSE;
    }
    if (ptr_type->u.pascal_pointer.object != NULL) {
        msg("Object type already resolved in \"ty_resolve_ptr\"");
        return FALSE;
    }
    ptr_type->u.pascal_pointer.object = object_type;
    ptr_type->u.pascal_pointer.id = NULL;
    return TRUE;
}

/* Type records are shared, so they are never freed. */
void ty_delete(TYPE type)
{
    (void)type;
}

/* ---------------------------------------------------------------------
   Queries
   --------------------------------------------------------------------- */

TYPETAG ty_query(TYPE type)
{
    if (type == NULL)
        fatal("NULL type in ty_query (%d %s).", __LINE__, "types.cpp");
    return type->tag;
}

/* TRUE when type has the tag and was built in the form (C or Pascal) that
   the caller reads. */
static BOOLEAN is_kind(TYPE type, TYPETAG tag, BOOLEAN pascal)
{
    return ty_query(type) == tag && is_pascal_form(type) == pascal;
}

TYPE ty_query_pointer(TYPE type, TYPE_QUALIFIER *qual)
{
    if (!is_kind(type, TYPTR, FALSE))
        bug("illegal type in \"ty_query_pointer\"");
    *qual = type->u.pointer.qual;
    return type->u.pointer.object;
}

TYPE_QUALIFIER ty_query_pointer_target(TYPE type)
{
    if (!is_kind(type, TYPTR, FALSE))
        bug("illegal type in \"ty_query_pointer_target\"");
    return type->u.pointer.target;
}

TYPE ty_query_array(TYPE type, DIMFLAG *dimflag, unsigned int *dim)
{
    if (!is_kind(type, TYARRAY, FALSE))
        bug("illegal type in \"ty_query_array\"");
    *dimflag = type->u.array.dimflag;
    *dim = type->u.array.dim;
    return type->u.array.object;
}

TYPE ty_query_func(TYPE type, PARAMSTYLE *paramstyle, PARAM_LIST *params)
{
    if (!is_kind(type, TYFUNC, FALSE))
        bug("not passed a function in \"ty_query_func\"");
    *paramstyle = type->u.function.paramstyle;
    *params = type->u.function.params;
    return type->u.function.object;
}

TYPE ty_query_bitfield(TYPE type, unsigned int *length)
{
    if (ty_query(type) != TYBITFIELD)
        bug("illegal type in \"ty_query_bitfield\"");
    *length = type->u.bitfield.length;
    return type->u.bitfield.object;
}

TYPE ty_bitfield_value(TYPE bitfield)
{
    unsigned int length;
    TYPETAG object = ty_query(ty_query_bitfield(bitfield, &length));
    if (object == TYBOOL)
        return ty_build_basic(TYBOOL);
    const TAG_FACTS &facts = ty_tag_facts(object);
    BOOLEAN wide = facts.is_unsigned && length == 8u * facts.size && facts.size == 4;
    return ty_build_basic(wide ? TYUNSIGNEDINT : TYSIGNEDINT);
}

MEMBER_LIST ty_retrieve_members(TYPE type)
{
    TYPETAG tag = ty_query(type);
    if (tag != TYSTRUCT && tag != TYUNION)
        bug("illegal type in \"ty_retrieve_members\"");
    return type->u.struct_union.members;
}

ST_ID ty_retrieve_tagname(TYPE type)
{
    TYPETAG tag = ty_query(type);
    if (tag == TYSTRUCT || tag == TYUNION)
        return type->u.struct_union.tagname;
    if (!is_kind(type, TYENUM, FALSE))
        bug("illegal type in \"ty_retrieve_tagname\"");
    return type->u.enumeration.tagname;
}

TYPE ty_query_func_pascal(TYPE type, PARAM_LIST *params, BOOLEAN *check_args)
{
    if (!is_kind(type, TYFUNC, TRUE))
        bug("not passed a function in \"ty_query_func\"");
    *params = type->u.pascal_function.params;
    *check_args = type->u.pascal_function.check_args;
    return type->u.pascal_function.object;
}

TYPE ty_query_array_pascal(TYPE type, INDEX_LIST *indices)
{
    if (!is_kind(type, TYARRAY, TRUE))
        bug("illegal type in \"ty_query_array\"");
    *indices = type->u.pascal_array.indices;
    return type->u.pascal_array.object;
}

TYPE ty_query_set(TYPE type)
{
    if (ty_query(type) != TYSET)
        bug("illegal type in \"ty_query_set\"");
    return type->u.set.object;
}

TYPE ty_query_ptr_pascal(TYPE type, ST_ID *id)
{
    if (!is_kind(type, TYPTR, TRUE))
        bug("illegal type in \"ty_query_ptr\"");
    *id = type->u.pascal_pointer.id;
    return type->u.pascal_pointer.object;
}

TYPE ty_query_subrange(TYPE type, long *low, long *high)
{
    if (ty_query(type) != TYSUBRANGE)
        bug("illegal type in \"ty_query_subrange\"");
    *low = type->u.subrange.low;
    *high = type->u.subrange.high;
    return type->u.subrange.base_type;
}

unsigned int ty_query_enum(TYPE type)
{
    if (!is_kind(type, TYENUM, TRUE))
        bug("Illegal type in \"ty_query_enum\"");
    return type->u.pascal_enumeration.num_values;
}

/* The type a modifier applies to, or null for a type without one (and for
   an unresolved Pascal pointer). */
TYPE ty_strip_modifier(TYPE type)
{
    if (type == NULL)
        return NULL;
    switch (type->tag) {
    case TYARRAY:
        return is_pascal_form(type) ? type->u.pascal_array.object
                                    : type->u.array.object;
    case TYSET:
        return type->u.set.object;
    case TYFUNC:
        return is_pascal_form(type) ? type->u.pascal_function.object
                                    : type->u.function.object;
    case TYPTR:
        return is_pascal_form(type) ? type->u.pascal_pointer.object
                                    : type->u.pointer.object;
    case TYSUBRANGE:
        return type->u.subrange.base_type;
    default:
        return NULL;
    }
}

/* ---------------------------------------------------------------------
   Equality
   --------------------------------------------------------------------- */

/* Parameter lists match when their types are equal pairwise and they have
   the same length. */
static BOOLEAN check_params_equality(PARAM_LIST list1, PARAM_LIST list2)
{
    for (; list1 != NULL && list2 != NULL;
         list1 = list1->next, list2 = list2->next)
        if (!ty_test_equality(list1->type, list2->type))
            return FALSE;
    return list1 == NULL && list2 == NULL;
}

static BOOLEAN funcs_equal(TYPE type1, TYPE type2)
{
    PARAMSTYLE style1, style2;
    PARAM_LIST params1, params2;
    TYPE ret1 = ty_query_func(type1, &style1, &params1);
    TYPE ret2 = ty_query_func(type2, &style2, &params2);
    return ty_test_equality(ret1, ret2) && style1 == style2
           && (style1 == OLDSTYLE || check_params_equality(params1, params2));
}

/* The qualifiers of the pointed-to objects are left out: assignments
   check them apart, so that a T * meets a const T * where C allows it. */
static BOOLEAN pointers_equal(TYPE type1, TYPE type2)
{
    TYPE_QUALIFIER qual1, qual2;
    TYPE target1 = ty_query_pointer(type1, &qual1);
    TYPE target2 = ty_query_pointer(type2, &qual2);
    return qual1 == qual2 && ty_test_equality(target1, target2);
}

/* An array without a dimension equals one with any dimension. */
static BOOLEAN arrays_equal(TYPE type1, TYPE type2)
{
    DIMFLAG flag1, flag2;
    unsigned int dim1, dim2;
    TYPE elem1 = ty_query_array(type1, &flag1, &dim1);
    TYPE elem2 = ty_query_array(type2, &flag2, &dim2);
    if (!ty_test_equality(elem1, elem2))
        return FALSE;
    if (ty_query_vla_slot(type1) != 0 || ty_query_vla_slot(type2) != 0)
        return TRUE;   /* dimensions known at run time only */
    return !(flag1 == DIM_PRESENT && flag2 == DIM_PRESENT && dim1 != dim2);
}

/* Equality of C types.  Records of the Pascal forms are equal only to
   themselves here. */
BOOLEAN ty_test_equality(TYPE type1, TYPE type2)
{
    if (type1 == NULL || type2 == NULL)
        bug("Null argument(s) to \"ty_test_equality\"");
    if (type1 == type2)
        return TRUE;
    /* a typedef's alignment makes no other type */
    if (type1->variant_of != NULL || type2->variant_of != NULL)
        return ty_test_equality(type1->variant_of != NULL ? type1->variant_of : type1,
                                type2->variant_of != NULL ? type2->variant_of : type2);
    if (type1->tag != type2->tag)
        return FALSE;
    if (is_pascal_form(type1) || is_pascal_form(type2))
        return FALSE;
    switch (type1->tag) {
    case TYFUNC:
        return funcs_equal(type1, type2);
    case TYPTR:
        return pointers_equal(type1, type2);
    case TYARRAY:
        return arrays_equal(type1, type2);
    default:
        return FALSE;
    }
}

BOOLEAN test_equality(TYPE type1, TYPE type2, int ptr_cnt);

/* Pascal parameters match in passing mode, storage class and type; their
   types compare with no pointer levels left to follow. */
static BOOLEAN pascal_params_equal(PARAM_LIST list1, PARAM_LIST list2)
{
    for (; list1 != NULL && list2 != NULL;
         list1 = list1->next, list2 = list2->next)
        if (list1->is_ref != list2->is_ref || list1->sc != list2->sc
            || !test_equality(list1->type, list2->type, 0))
            return FALSE;
    return list1 == NULL && list2 == NULL;
}

static BOOLEAN pascal_funcs_equal(TYPE type1, TYPE type2, TYPE s1, TYPE s2,
                                  int ptr_cnt)
{
    if (!test_equality(s1, s2, ptr_cnt))
        return FALSE;
    PARAM_LIST params1, params2;
    BOOLEAN check1, check2;
    ty_query_func_pascal(type1, &params1, &check1);
    ty_query_func_pascal(type2, &params2, &check2);
    if (!check1 || !check2)
        return TRUE;
    return pascal_params_equal(params1, params2);
}

/* Unresolved pointers match by target name; resolved ones structurally
   while the pointer budget lasts, by identity below it. */
static BOOLEAN pascal_pointers_equal(TYPE type1, TYPE type2, TYPE s1,
                                     TYPE s2, int ptr_cnt)
{
    if (s1 == NULL && s2 == NULL) {
        ST_ID id1, id2;
        ty_query_ptr_pascal(type1, &id1);
        ty_query_ptr_pascal(type2, &id2);
        return id1 == id2;
    }
    if (s1 == NULL || s2 == NULL)
        return FALSE;
    if (ptr_cnt > 0)
        return test_equality(s1, s2, ptr_cnt - 1);
    return type1 == type2;
}

/* Structural equality of the Pascal forms.  ptr_cnt is the number of
   pointer levels still followed structurally, which bounds the walk over
   types that reach themselves through pointers. */
BOOLEAN test_equality(TYPE type1, TYPE type2, int ptr_cnt)
{
    if (type1 == NULL || type2 == NULL)
        bug("Null argument(s) to \"ty_test_equality\"");
    if (type1->tag == TYERROR || type2->tag == TYERROR)
        fatal("TYERROR encountered in \"ty_test_equality\"");
    if (type1->tag == TYBITFIELD || type2->tag == TYBITFIELD)
        fatal("Bit fields are not supported in Standard Pascal.");
    if (type1->tag != type2->tag)
        return FALSE;
    TYPE s1 = ty_strip_modifier(type1);
    TYPE s2 = ty_strip_modifier(type2);
    switch (type1->tag) {
    case TYSET:
        return test_equality(s1, s2, ptr_cnt);
    case TYFUNC:
        return pascal_funcs_equal(type1, type2, s1, s2, ptr_cnt);
    case TYPTR:
        return pascal_pointers_equal(type1, type2, s1, s2, ptr_cnt);
    case TYSUBRANGE:
        return s1 == s2 && type1->u.subrange.low == type2->u.subrange.low
               && type1->u.subrange.high == type2->u.subrange.high;
    case TYSTRUCT:
    case TYUNION:
    case TYENUM:
    case TYARRAY:
        return type1 == type2;
    default:
        return is_basic_tag(type1->tag);
    }
}

/* ---------------------------------------------------------------------
   Printing
   --------------------------------------------------------------------- */

/* The text of an identifier, or the fallback for a missing one, so that
   null never reaches %s. */
static const char *id_text(ST_ID id, const char *fallback)
{
    const char *s = st_get_id_str(id);
    return s != NULL ? s : fallback;
}

static const char *tag_text(TYPE type)
{
    return id_text(type->u.struct_union.tagname, "<no tag>");
}

static void print_type_c(TYPE type, BOOLEAN recurse_flag);
static void print_type_pascal(TYPE type, BOOLEAN recurse_flag, TYPE slow,
                              BOOLEAN cycle_check);

static void print_struct_union_c(TYPE type, BOOLEAN recurse_flag)
{
    msg("%s %s", type->tag == TYSTRUCT ? "structure" : "union",
        tag_text(type));
    if (recurse_flag)
        ty_print_memlist(type->u.struct_union.members);
}

static void print_array_c(TYPE type, BOOLEAN recurse_flag)
{
    if (type->u.array.dimflag == DIM_PRESENT)
        msgn("array of %d ", (int)type->u.array.dim);
    else
        msgn("array of ");
    print_type_c(type->u.array.object, recurse_flag);
}

static void print_func_c(TYPE type, BOOLEAN recurse_flag)
{
    PARAMSTYLE style = type->u.function.paramstyle;
    if (style == OLDSTYLE) {
        msgn("function returning ");
    } else {
        msgn("function prototype");
        if (style == DOT_DOT_DOT)
            msgn(" (elipsis)");
        ty_print_paramlist(type->u.function.params);
        msgn("\t\treturning ");
    }
    print_type_c(type->u.function.object, recurse_flag);
}

/* The C form; recurse_flag FALSE prints structures and unions by name
   only. */
static void print_type_c(TYPE type, BOOLEAN recurse_flag)
{
    if (type == NULL) {
        msgn("<null>");
        return;
    }
    if (is_pascal_form(type))
        bug("illegal typetag (%d) in \"ty_print_type\"", (int)type->tag);
    switch (type->tag) {
    case TYSTRUCT:
    case TYUNION:
        print_struct_union_c(type, recurse_flag);
        break;
    case TYENUM:
        msgn("enumeration %s", id_text(type->u.enumeration.tagname,
                                       "<no tag>"));
        break;
    case TYARRAY:
        print_array_c(type, recurse_flag);
        break;
    case TYFUNC:
        print_func_c(type, recurse_flag);
        break;
    case TYPTR:
        ty_print_qualifier(type->u.pointer.qual);
        msgn(" pointer to ");
        print_type_c(type->u.pointer.object, recurse_flag);
        break;
    case TYBITFIELD:
        print_type_c(type->u.bitfield.object, recurse_flag);
        msgn(" bitfield : %d", (int)type->u.bitfield.length);
        break;
    default:
        if (!is_basic_tag(type->tag))
            bug("illegal typetag (%d) in \"ty_print_type\"", (int)type->tag);
        msgn("%s", tag_names[type->tag]);
        break;
    }
}

static void print_func_pascal(TYPE type, BOOLEAN recurse_flag, TYPE slow,
                              BOOLEAN cycle_check)
{
    TYPE result = type->u.pascal_function.object;
    BOOLEAN is_procedure = result != NULL && result->tag == TYVOID;
    msgn("%s", is_procedure ? "procedure" : "function");
    msgn(" <check args = %s>",
         type->u.pascal_function.check_args ? "YES" : "NO");
    ty_print_paramlist(type->u.pascal_function.params);
    if (is_procedure)
        return;
    msgn(" returning ");
    print_type_pascal(result, recurse_flag, slow, cycle_check);
}

static void print_ptr_pascal(TYPE type, BOOLEAN recurse_flag, TYPE slow,
                             BOOLEAN cycle_check)
{
    if (type->u.pascal_pointer.object == NULL) {
        msgn("unresolved pointer to \"%s\"",
             id_text(type->u.pascal_pointer.id, "<no id>"));
        return;
    }
    msgn("pointer to ");
    print_type_pascal(type->u.pascal_pointer.object, recurse_flag, slow,
                      cycle_check);
}

/* Whether the Pascal printer can read this record: the C-only variants of
   arrays, functions and pointers are refused. */
static BOOLEAN printable_pascal(TYPE type)
{
    switch (type->tag) {
    case TYARRAY:
    case TYFUNC:
    case TYPTR:
        return is_pascal_form(type);
    case TYBITFIELD:
        return FALSE;
    default:
        return is_basic_tag(type->tag) || type->tag <= TYERROR;
    }
}

/* The Pascal form.  The printed type advances one modifier per level and
   slow one every second level, so on a cyclic type the two meet and the
   printer stops with "...". */
static void print_type_pascal(TYPE type, BOOLEAN recurse_flag, TYPE slow,
                              BOOLEAN cycle_check)
{
    if (type == NULL) {
        msgn("<null>");
        return;
    }
    if (cycle_check) {
        if (type == slow) {
            msgn("...");
            return;
        }
        slow = ty_strip_modifier(slow);
    }
    if (!printable_pascal(type))
        bug("illegal typetag (%d) in \"ty_print_type_pascal\"",
            (int)type->tag);
    BOOLEAN next_check = !cycle_check;
    switch (type->tag) {
    case TYSTRUCT:
    case TYUNION:
        msg("%s", type->tag == TYSTRUCT ? "struct " : "union ");
        if (recurse_flag)
            ty_print_memlist(type->u.struct_union.members);
        break;
    case TYENUM:
        msgn("enumeration ");
        break;
    case TYARRAY:
        msgn("array [");
        ty_print_indexlist(type->u.pascal_array.indices);
        msgn("\t\t] of ");
        print_type_pascal(type->u.pascal_array.object, recurse_flag, slow,
                          next_check);
        break;
    case TYSET:
        msgn("set of ");
        print_type_pascal(type->u.set.object, recurse_flag, slow, next_check);
        break;
    case TYFUNC:
        print_func_pascal(type, recurse_flag, slow, next_check);
        break;
    case TYPTR:
        print_ptr_pascal(type, recurse_flag, slow, next_check);
        break;
    case TYSUBRANGE:
        msgn("subrange %ld .. %ld of ", type->u.subrange.low,
             type->u.subrange.high);
        ty_print_type_pascal(type->u.subrange.base_type);
        break;
    default:
        msgn("%s", tag_names[type->tag]);
        break;
    }
}

void ty_print_type(TYPE type)
{
    print_type_c(type, TRUE);
}

void ty_print_type_pascal(TYPE type)
{
    print_type_pascal(type, TRUE, type, FALSE);
}

void ty_print_typetag(TYPETAG tag)
{
    if (tag < TYVOID || tag > TYBOOL || tag_names[tag] == NULL)
        bug("illegal tag in \"ty_print_typetag\"");
    msgn("%s", tag_names[tag]);
}

void ty_print_qualifier(TYPE_QUALIFIER qual)
{
    static const char *const names[] = {
        "<no qual>", "const", "volatile", "const volatile",
    };
    if (qual < NO_QUAL || qual > CONST_VOL_QUAL)
        bug("illegal tag in \"ty_print_qualifier\"");
    msgn("%s", names[qual]);
}

void ty_print_specifier(TYPE_SPECIFIER spec)
{
    /* Indexed by TYPE_SPECIFIER; null marks the two unused members. */
    static const char *const names[] = {
        "volatile", "const", NULL, NULL, "signed", "unsigned", "short",
        "long", "int", "float", "double", "char", "void", "struct", "union",
        "enum", "typename", "static", "extern", "auto", "typedef",
        "register",
    };
    if (spec < VOLATILE_SPEC || spec > REGISTER_SPEC || names[spec] == NULL)
        bug("illegal specifier in \"ty_print_specifier\"");
    msgn("%s", names[spec]);
}

void ty_print_class(STORAGE_CLASS sc)
{
    static const char *const names[] = {
        "static", "extern", "auto", "typedef", "register",
        "<no storage class>",
    };
    if (sc < STATIC_SC || sc > NO_SC)
        bug("illegal storage class in \"ty_print_class\"");
    msgn("%s", names[sc]);
}

void ty_print_dimflag(DIMFLAG dimflag)
{
    if (dimflag == NO_DIM)
        msgn("no dimension");
    else if (dimflag == DIM_PRESENT)
        msgn("dimension present");
    else
        bug("illegal flag in \"ty_print_dimflag\"");
}

void ty_print_paramstyle(PARAMSTYLE paramstyle)
{
    static const char *const names[] = {
        "prototype", "oldstyle", "elipsis prototype",
    };
    if (paramstyle < PROTOTYPE || paramstyle > DOT_DOT_DOT)
        bug("illegal tag in \"ty_print_paramstyle\"");
    msgn("%s", names[paramstyle]);
}

void ty_print_paramlist(PARAM_LIST params)
{
    if (params == NULL) {
        msgn("\n");
        msg("\t<parameter list is null>");
        return;
    }
    msgn(" (");
    for (PARAM_LIST p = params; p != NULL; p = p->next) {
        msgn("\n");
        msgn("\tparam: id %s; type ", id_text(p->id, "<no id>"));
        if (p->is_ref)
            msgn("reference to ");
        ty_print_type(p->type);
    }
    msgn("\n");
    msgn("\t\t)");
}

/* Members print in C form by name only, so a member structure shows just
   its tag. */
void ty_print_memlist(MEMBER_LIST members)
{
    if (members == NULL) {
        msgn("\n");
        msg("\tmember list is <null>");
        return;
    }
    for (MEMBER_LIST m = members; m != NULL; m = m->next) {
        msgn("\n");
        msgn("\tmember: id %s; type ", id_text(m->id, "<no id>"));
        print_type_c(m->type, FALSE);
    }
    msgn("\n");
}

void ty_print_indexlist(INDEX_LIST indices)
{
    if (indices == NULL) {
        msgn("<no indices>");
        return;
    }
    for (INDEX_LIST i = indices; i != NULL; i = i->next) {
        msgn("\n");
        msgn("\t\t\tindex: type ");
        print_type_pascal(i->type, FALSE, i->type, FALSE);
    }
    msgn("\n");
}

/* ---- spelling for messages ---- */

static std::string qualifier_words(unsigned qual)
{
    std::string s;
    if (qual & CONST_QUAL)
        s += "const ";
    if (qual & VOLATILE_QUAL)
        s += "volatile ";
    return s;
}

static std::string tag_words(const char *kind, ST_ID tag)
{
    return std::string(kind) + " " + (tag != NULL ? st_get_id_str(tag) : "<anonymous>");
}

/* TYPE around the declarator INNER (that of the type it is part of), an
   object of qualifier QUAL; POINTED tells that INNER begins with a '*',
   which a space parts from the specifiers. */
static std::string spelling(TYPE type, unsigned qual, const std::string &inner, bool pointed)
{
    TYPETAG tag = ty_query(type);
    std::string base;
    switch (tag) {
    case TYPTR: {
        TYPE_QUALIFIER own;
        TYPE target = ty_query_pointer(type, &own);
        qual |= own;
        std::string d = "*" + (qual != NO_QUAL ? " " + qualifier_words(qual) : "") + inner;
        while (!d.empty() && d.back() == ' ')
            d.pop_back();
        TYPETAG t = ty_query(target);
        if (t == TYARRAY || t == TYFUNC)
            d = "(" + d + ")";
        return spelling(target, ty_query_pointer_target(type), d, true);
    }
    case TYARRAY: {
        DIMFLAG dimflag;
        unsigned int dim;
        TYPE element = ty_query_array(type, &dimflag, &dim);
        std::string d = inner + "[" + (dimflag == DIM_PRESENT ? std::to_string(dim) : "") + "]";
        return spelling(element, qual, d, pointed);
    }
    case TYFUNC: {
        PARAMSTYLE style;
        PARAM_LIST params;
        TYPE result = ty_query_func(type, &style, &params);
        std::string list;
        for (PARAM_LIST p = params; p != NULL; p = p->next)
            list += (list.empty() ? "" : ", ") + spelling(p->type, p->qu, "", false);
        if (style == DOT_DOT_DOT)
            list += list.empty() ? "..." : ", ...";
        return spelling(result, NO_QUAL, inner + "(" + list + ")", pointed);
    }
    case TYSTRUCT: base = tag_words("struct", type->u.struct_union.tagname); break;
    case TYUNION: base = tag_words("union", type->u.struct_union.tagname); break;
    case TYENUM: base = tag_words("enum", type->u.enumeration.tagname); break;
    case TYBITFIELD: {
        unsigned int length;
        return spelling(ty_query_bitfield(type, &length), qual, inner, pointed);
    }
    case TYVOID: base = "void"; break;
    case TYFLOAT: base = "float"; break;
    case TYDOUBLE: base = "double"; break;
    case TYLONGDOUBLE: base = "long double"; break;
    case TYSIGNEDLONGINT: base = "long int"; break;
    case TYSIGNEDSHORTINT: base = "short int"; break;
    case TYSIGNEDINT: base = "int"; break;
    case TYUNSIGNEDLONGINT: base = "long unsigned int"; break;
    case TYUNSIGNEDSHORTINT: base = "short unsigned int"; break;
    case TYUNSIGNEDINT: base = "unsigned int"; break;
    case TYUNSIGNEDCHAR: base = "unsigned char"; break;
    case TYSIGNEDCHAR: base = "char"; break;
    case TYSIGNEDLONGLONGINT: base = "long long int"; break;
    case TYUNSIGNEDLONGLONGINT: base = "long long unsigned int"; break;
    case TYBOOL: base = "_Bool"; break;
    default: base = "<type>"; break;
    }
    base = qualifier_words(qual) + base;
    if (inner.empty())
        return base;
    return base + (pointed ? " " : "") + inner;
}

std::string ty_spelling(TYPE type)
{
    return spelling(type, NO_QUAL, "", false);
}
