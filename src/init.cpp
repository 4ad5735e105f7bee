/* Initializers: the values of a declarator with an initializer, as data
   or as stores into an automatic local. */
#include <climits>
#include <string>
#include <vector>

#include "backend-x86.h"
#include "decl.h"
#include "encode.h"
#include "init.h"
#include "language.h"
#include "message.h"

/* TRUE for an automatic local of a type that holds initial values. */
static BOOLEAN is_initializable_local(TYPE type, DLIST dl)
{
    TYPETAG t = ty_query(type);
    return t != TYFUNC && t != TYVOID && !dl->is_ref;
}

/* An automatic local whose size its type gives is reserved and installed
   before its initializer is read: the initializer is in its scope
   (int n = sizeof n;).  An open array waits for its values. */
static void reserve_initialized_local(INIT_STATE *init, DLIST dl)
{
    init->reserved = !is_open_array(dl->type) && is_initializable_local(dl->type, dl);
    if (init->reserved)
        init->local_offset = make_local(dl->id, dl->type);
}

/* A declarator with an initializer: at file scope, and in the full
   language in a block.  A global's label is emitted here; the data comes
   from the initializer. */
DLIST declare_with_initializer(INIT_STATE *init, BUCKET_PTR bucket, DLIST dl)
{
    init->sink = INIT_DATA;
    init->bit_cursor = 0;
    init->partial = 0;
    init->is_const = dl != NULL && declares_const(bucket, dl);
    if (dl == NULL)
        return NULL;
    if (get_class(bucket) == TYPEDEF_SC) {
        error("typedef `%s' is initialized", st_get_id_str(dl->id));
        return NULL;
    }
    if (st_get_cur_block() != 0 && !features.block_initializers)
        bug("local declarations currently unimplemented");
    if (st_get_cur_block() == 0) {
        declare_global(bucket, dl, TRUE);
    } else if (get_class(bucket) == STATIC_SC) {
        make_static_local(dl->id, dl->type, TRUE);
        init->sink = INIT_STATIC_LOCAL;
    } else {
        init->sink = INIT_LOCAL;
        init->cursor = 0;
        init->stores.clear();
        reserve_initialized_local(init, dl);
    }
    return dl;
}

/* bytes of zeros among the initial values. */
static void init_skip(INIT_STATE *init, unsigned int bytes)
{
    if (init->sink == INIT_LOCAL)
        init->cursor += bytes;
    else
        b_skip(bytes);
}

/* An automatic local with its initial values: reserved and installed
   unless it was before them, cleared when it is an aggregate, then each
   value stored in order. */
static void initialize_local(const INIT_STATE *init, DLIST dl)
{
    TYPE type = dl->type;
    if (is_open_array(type))
        type = completed_array(type, init->open_array_items);
    TYPETAG t = ty_query(type);
    if (!is_initializable_local(type, dl)) {
        error("`%s' cannot be initialized", st_get_id_str(dl->id));
        return;
    }
    int offset = init->reserved ? init->local_offset : make_local(dl->id, type);
    if (t == TYARRAY || is_record(type)) {
        encode_expr(make_frame_designator(offset, type));
        encode_clear(ty_sizeof(type));
    }
    for (const LOCAL_STORE &s : init->stores) {
        EXPR target = make_frame_designator(offset + (int) s.offset, s.type, s.shift);
        encode_expr_statement(make_bin_expr(target, s.value, ASSIGN_EOP));
    }
}

/* The installed record of a static local whose open dimension its
   initial values gave. */
static void complete_static_local(const INIT_STATE *init, DLIST dl)
{
    int block;
    ST_DR dr = st_lookup(dl->id, &block);
    if (dr != NULL && dr->tag == LDECL && dr->u.decl.sc == STATIC_SC)
        dr->u.decl.type = completed_array(dl->type, init->open_array_items);
}

/* After the initial values: an array sized by them is completed.  A
   local is installed already, so nothing is left for the block's list. */
DLIST end_initialized_declaration(INIT_STATE *init, DLIST dl)
{
    INIT_SINK sink = init->sink;
    init->sink = INIT_DATA;
    if (sink == INIT_STATIC_LOCAL)
        encode_static_local_end();
    if (dl == NULL)
        return NULL;
    if (sink == INIT_LOCAL)
        initialize_local(init, dl);
    if (init->is_const)
        mark_const_object(dl->id);
    if (sink == INIT_STATIC_LOCAL && is_open_array(dl->type))
        complete_static_local(init, dl);
    else if (sink == INIT_DATA && is_open_array(dl->type))
        complete_global_array(dl->id, init->open_array_items);
    return sink == INIT_DATA ? dl : NULL;
}

/* TRUE for an array of characters. */
static BOOLEAN is_char_array(TYPE type)
{
    DIMFLAG dimflag;
    unsigned int dim;
    if (ty_query(type) != TYARRAY)
        return FALSE;
    TYPETAG e = ty_query(ty_query_array(type, &dimflag, &dim));
    return e == TYSIGNEDCHAR || e == TYUNSIGNEDCHAR;
}

/* TRUE for an array of wchar_t, which is long. */
static BOOLEAN is_wide_array(TYPE type)
{
    DIMFLAG dimflag;
    unsigned int dim;
    return ty_query(type) == TYARRAY
           && ty_query(ty_query_array(type, &dimflag, &dim)) == TYSIGNEDLONGINT;
}

/* Whether EXPR is a string literal that fills an array of the target
   type: a narrow one a character array, a wide one a wchar_t array. */
static BOOLEAN is_string_for(TYPE target, EXPR expr)
{
    if (expr->tag != STRINGCONST)
        return FALSE;
    return expr->u.stringconst.wide ? is_wide_array(target) : is_char_array(target);
}

/* A character array filled from a string literal's units (bytes, or
   wchar_t code points of size 4): the units and the terminating zero, as
   far as the dimension allows (the literal's length for an open one),
   then zeros. */
static void init_from_units(INIT_STATE *init, TYPE target, const std::vector<int> &units,
                            unsigned int size)
{
    DIMFLAG dimflag;
    unsigned int dim;
    TYPE element = ty_query_array(target, &dimflag, &dim);
    if (dimflag == NO_DIM) {
        dim = (unsigned int) units.size() + 1;
        init->open_array_items = dim;
    }
    if (units.size() > dim) {
        error("initializer string too long");
        return;
    }
    unsigned int n = 0;
    for (; n < dim && n <= units.size(); n++) {
        int c = n < units.size() ? units[n] : 0;
        if (init->sink == INIT_LOCAL)
            init->stores.push_back({ init->cursor + size * n, element, make_int_const_expr(c), 0 });
        else if (size == 4)
            b_alloc_long(c);
        else
            b_alloc_char(c);
    }
    if (init->sink == INIT_LOCAL)
        init->cursor += size * dim;
    else if (dim > n)
        b_skip(size * (dim - n));
}

/* A character array from a narrow literal, a wchar_t array from a wide
   one. */
static void init_from_string(INIT_STATE *init, TYPE target, EXPR literal)
{
    std::vector<int> units;
    if (literal->u.stringconst.wide) {
        for (unsigned int code : wide_literal_codes(literal->u.stringconst.val))
            units.push_back((int) code);
        init_from_units(init, target, units, 4);
        return;
    }
    for (char byte : string_literal_bytes(literal->u.stringconst.val))
        units.push_back((signed char) byte);
    init_from_units(init, target, units, 1);
}

/* TRUE for an array, a structure or a union: the types whose places an
   initializer's items fill one by one. */
BOOLEAN is_aggregate(TYPE type)
{
    return ty_query(type) == TYARRAY || is_record(type);
}

/* TRUE when expr is the whole value of an object of the target type
   rather than the value of its first place: a scalar's value, a string
   for a character array, a structure of the same type; an erroneous
   expression stands for the whole, so that it gives no second message. */
BOOLEAN initializes_whole(TYPE target, EXPR expr)
{
    if (!is_aggregate(target) || expr->tag == ERROR)
        return TRUE;
    if (is_record(target))
        return ty_test_equality(expr->type, target);
    return is_string_for(target, expr);
}

/* An initializer without braces: an array takes only a string, and only
   when it is an array of characters. */
void init_expression(INIT_STATE *init, TYPE target, EXPR expr)
{
    if (ty_query(target) == TYARRAY && !initializes_whole(target, expr))
        error("invalid initializer");
    else
        init_scalar(init, target, expr);
}

/* A pointer initialized with an address constant (full language). */
static void init_address(TYPE target, EXPR expr)
{
    EXPR value = make_assign_conversion(rvalue(expr), target, "initialization");
    if (value->tag == ERROR)
        return;
    std::string text = address_constant(value);
    if (text.empty())
        error("initializer is not an address constant");
    else
        b_alloc_ptr(text.c_str());
}

/* The complete bytes of the bit-fields filled: written as data, or
   passed by the cursor of a local's stores. */
static void complete_bytes(INIT_STATE *init)
{
    unsigned int bytes = init->bit_cursor / 8;
    init->bit_cursor %= 8;
    if (init->sink == INIT_LOCAL) {
        init->cursor += bytes;
        return;
    }
    for (; bytes > 0; bytes--) {
        b_alloc_char((int) (signed char) (init->partial & 0xff));
        init->partial >>= 8;
    }
}

/* bits of zeros among the initial values, around bit-fields. */
static void skip_bits(INIT_STATE *init, unsigned long long bits)
{
    while (bits > 0 && init->bit_cursor != 0) {
        unsigned int step = 8 - init->bit_cursor;
        step = bits < step ? (unsigned int) bits : step;
        init->bit_cursor += step;
        bits -= step;
        complete_bytes(init);
    }
    if (bits >= 8)
        init_skip(init, (unsigned int) (bits / 8));
    init->bit_cursor += (unsigned int) (bits % 8);
}

/* A bit-field's initial value at the bit cursor: a store for a local,
   the low bits of a constant for data. */
static void init_bitfield(INIT_STATE *init, TYPE target, EXPR expr)
{
    unsigned int width;
    TYPE object = ty_query_bitfield(target, &width);
    unsigned int unit = 8 * ty_tag_facts(ty_query(object)).size;
    if (init->sink == INIT_LOCAL) {
        unsigned int at = 8 * init->cursor + init->bit_cursor;
        init->stores.push_back({ at / unit * (unit / 8), target, expr, at % unit });
    } else if (expr->tag == INTCONST || expr->tag == REALCONST) {
        unsigned int value = expr->tag == INTCONST ? (unsigned int) expr->u.intconst.val
                             : (unsigned int) (long long) expr->u.realconst.val;
        unsigned int mask = width >= 32 ? 0xffffffffu : (1u << width) - 1;
        init->partial |= (unsigned long long) (value & mask) << init->bit_cursor;
    } else if (expr->tag != ERROR) {
        error("nonnumerical constant in initializer");
    }
    init->bit_cursor += width;
    complete_bytes(init);
}

/* Writes one scalar initial value for an object of the target type. */
void init_scalar(INIT_STATE *init, TYPE target, EXPR expr)
{
    TYPETAG tag = ty_query(target);
    if (expr == NULL)
        bug("null expression for initializer constant");
    if (tag == TYLONGDOUBLE && features.long_double_refused) {
        if (expr->tag != ERROR)
            error("long double operands are not supported");
        return;
    }
    if (tag == TYBITFIELD) {
        init_bitfield(init, target, expr);
        return;
    }
    if (features.string_initializers && is_string_for(target, expr)) {
        init_from_string(init, target, expr);
        return;
    }
    if (init->sink == INIT_LOCAL) {
        /* converted here, so that a warning names the initialization */
        if (features.pointer_mismatch_warns && is_scalar(target) && expr->tag != ERROR)
            expr = make_assign_conversion(rvalue(expr), target, "initialization");
        if (tag != TYERROR) {
            init->stores.push_back({ init->cursor, target, expr, 0 });
            init->cursor += ty_query(target) == TYFUNC ? 0 : ty_sizeof(target);
        }
        return;
    }
    if (expr->tag == INTCONST)
        encode_simple_init_int(tag, expr->u.intconst.val);
    else if (expr->tag == REALCONST)
        encode_simple_init_double(tag, expr->u.realconst.val);
    else if (features.address_initializers && tag == TYPTR && expr->tag != ERROR)
        init_address(target, expr);
    else if (expr->tag == ERROR && features.skip_erroneous_code)
        return;  /* reported where it went wrong */
    else
        error("nonnumerical constant in initializer");
}

/* The number of items a brace list may hold, or 0 for a target that
   takes none: the dimension of an array (UINT_MAX for an array whose
   list gives its dimension), the named members of a structure, the first
   named member of a union. */
unsigned int brace_dimension_of(TYPE target)
{
    DIMFLAG dimflag;
    unsigned int dim;
    TYPETAG tag = ty_query(target);
    if (is_record(target)) {
        unsigned int n = 0;
        for (MEMBER_LIST m = ty_retrieve_members(target); m; m = m->next)
            n += m->id != NULL;
        if (n == 0)
            error("initializer for an incomplete structure or union");
        return tag == TYUNION && n > 0 ? 1 : n;
    }
    if (ty_query(target) != TYARRAY) {
        error("initializer list for non-array type");
        return 0;
    }
    ty_query_array(target, &dimflag, &dim);
    return dimflag == NO_DIM ? UINT_MAX : dim;
}

/* The target type of the first item of a brace list; for an array, of
   every item. */
TYPE brace_element_of(TYPE target, unsigned int dim)
{
    DIMFLAG dimflag;
    unsigned int d;
    if (dim == 0)
        return ty_build_basic(TYERROR);
    if (is_record(target)) {
        unsigned int at;
        return record_member(target, 0, &at)->type;
    }
    return ty_query_array(target, &dimflag, &d);
}

/* The end in bits of the named member after n named members. */
static unsigned long long member_end(TYPE record, unsigned int n)
{
    unsigned int at, width;
    MEMBER_LIST m = record_member(record, n, &at);
    if (ty_query(m->type) == TYBITFIELD) {
        ty_query_bitfield(m->type, &width);
        return at + (unsigned long long) width;
    }
    return at + 8ULL * ty_sizeof(m->type);
}

/* The target of the item after n items of a brace list: the element of
   an array; for a structure the next named member, after the padding
   that comes before it; an error type past the end of the members. */
TYPE next_item_type(INIT_STATE *init, TYPE target, TYPE element, unsigned int n)
{
    if (!is_record(target))
        return element;
    unsigned int at;
    MEMBER_LIST m = record_member(target, n, &at);
    if ((ty_query(target) == TYUNION && n > 0) || m == NULL)
        return ty_build_basic(TYERROR);
    skip_bits(init, at - (n == 0 ? 0 : member_end(target, n - 1)));
    return m->type;
}

/* At the closing brace: too many items is an error, missing trailing
   elements are zero-filled (all of them after a list that filled none). */
void end_brace_list(INIT_STATE *init, TYPE target, unsigned int dim,
                    TYPE element, unsigned int n)
{
    if (dim == 0)
        return;
    if (dim == UINT_MAX) {
        init->open_array_items = n;
        return;
    }
    if (is_record(target)) {
        if (n > dim) {
            error("too many items in initializer");
            return;
        }
        unsigned long long filled = n == 0 ? 0 : member_end(target, n - 1);
        skip_bits(init, 8ULL * ty_sizeof(target) - filled);
        return;
    }
    if (n > dim)
        error("too many items in initializer");
    else if (n < dim)
        init_skip(init, ty_sizeof(element) * (dim - n));
}

TYPE init_target_type(DLIST dl)
{
    return dl ? dl->type : ty_build_basic(TYERROR);
}
