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
    init->collects = features.ordered_initializers;
    init->open = TRUE;
    init->cursor = 0;
    init->bit_cursor = 0;
    init->partial = 0;
    init->stores.clear();
    init->union_members.clear();
    init->is_const = dl != NULL && declares_const(bucket, dl);
    if (dl == NULL)
        return NULL;
    if (get_class(bucket) == TYPEDEF_SC) {
        error("typedef `%s' is initialized", st_get_id_str(dl->id));
        return NULL;
    }
    if (st_get_cur_block() != 0 && !features.block_initializers)
        bug("local declarations currently unimplemented");
    if (st_get_cur_block() != 0 && refuses_variably_modified(dl->id, dl->type, get_class(bucket)))
        return NULL;
    if (ty_query_vla_slot(dl->type) != 0) {
        error("variable-sized object `%s' may not be initialized", st_get_id_str(dl->id));
        return NULL;
    }
    if (st_get_cur_block() == 0) {
        declare_global(bucket, dl, TRUE);
    } else if (get_class(bucket) == STATIC_SC) {
        make_static_local(dl->id, dl->type, TRUE);
        init->sink = INIT_STATIC_LOCAL;
    } else {
        init->sink = INIT_LOCAL;
        init->collects = TRUE;
        reserve_initialized_local(init, dl);
    }
    return dl;
}

/* bytes of zeros among the initial values. */
static void init_skip(INIT_STATE *init, unsigned int bytes)
{
    if (init->collects)
        init->cursor += bytes;
    else
        b_skip(bytes);
}

/* The size in bytes of an object of the type, 0 for a type that has
   none. */
static unsigned int object_size(TYPE type)
{
    TYPETAG t = ty_query(type);
    if (t == TYFUNC || t == TYVOID || t == TYERROR || t == TYBITFIELD || is_open_array(type))
        return 0;
    if (is_record(type) && ty_retrieve_members(type) == NULL)
        return 0;
    return ty_sizeof(type);
}

/* The bit position of the cursor in the object. */
static unsigned long long cursor_position(const INIT_STATE *init)
{
    return 8ULL * init->cursor + init->bit_cursor;
}

static void seek(INIT_STATE *init, unsigned long long bit)
{
    init->cursor = (unsigned int) (bit / 8);
    init->bit_cursor = (unsigned int) (bit % 8);
}

/* Removes the stores that overlap the bits from..to; the stores never
   overlap each other, so only one can start before from. */
static void clear_range(INIT_STATE *init, unsigned long long from, unsigned long long to)
{
    auto &stores = init->stores;
    auto it = stores.lower_bound(from);
    if (it != stores.begin()) {
        auto before = std::prev(it);
        if (before->first + before->second.bits > from)
            stores.erase(before);
    }
    while (it != stores.end() && it->first < to)
        it = stores.erase(it);
}

/* A value collected: it replaces what it overlaps, so that a later
   value for a place wins (and the earlier one is never evaluated). */
static void add_store(INIT_STATE *init, const INIT_STORE &store)
{
    unsigned long long at = 8ULL * store.offset + store.shift;
    clear_range(init, at, at + store.bits);
    init->stores[at] = store;
}

/* The bits of a bit-field's constant value in the bytes it covers. */
static void add_field_bytes(std::map<unsigned int, unsigned int> &bytes, unsigned long long at,
                            const INIT_STORE &s)
{
    EXPR e = s.value;
    unsigned int value = e->tag == INTCONST ? (unsigned int) e->u.intconst.val
                         : (unsigned int) (long long) e->u.realconst.val;
    unsigned int mask = s.bits >= 32 ? 0xffffffffu : (1u << s.bits) - 1;
    unsigned long long v = (unsigned long long) (value & mask) << (at % 8);
    unsigned int first = (unsigned int) (at / 8);
    for (unsigned int k = 0; k < (at % 8 + s.bits + 7) / 8; k++)
        bytes[first + k] |= (unsigned int) (v >> (8 * k)) & 0xff;
}

/* The bytes of bit-fields gathered so far, at pos or after it. */
static void write_field_bytes(std::map<unsigned int, unsigned int> &bytes, unsigned int &pos)
{
    for (const auto &b : bytes) {
        if (b.first < pos)
            continue;
        if (b.first > pos)
            b_skip(b.first - pos);
        b_alloc_char((int) (signed char) b.second);
        pos = b.first + 1;
    }
    bytes.clear();
}

/* The data of an object of the type from its collected stores, in the
   order of their places, zeros between them. */
static void write_data(const std::map<unsigned long long, INIT_STORE> &stores, TYPE type)
{
    unsigned int size = object_size(type);
    unsigned int pos = 0;
    std::map<unsigned int, unsigned int> bytes;
    for (const auto &entry : stores) {
        const INIT_STORE &s = entry.second;
        if (ty_query(s.type) == TYBITFIELD) {
            add_field_bytes(bytes, entry.first, s);
            continue;
        }
        write_field_bytes(bytes, pos);
        unsigned int bytes_long = (unsigned int) (s.bits / 8);
        if (s.offset < pos || s.offset + (unsigned long long) bytes_long > size)
            continue;  /* an excess item, reported */
        if (s.offset > pos)
            b_skip(s.offset - pos);
        if (s.value == NULL)
            b_alloc_ptr(s.address.c_str());
        else if (s.value->tag == INTCONST)
            encode_checked_init_int(ty_query(s.type), s.value->u.intconst.val);
        else
            encode_checked_init_double(ty_query(s.type), s.value->u.realconst.val);
        pos = s.offset + bytes_long;
    }
    write_field_bytes(bytes, pos);
    if (size > pos)
        b_skip(size - pos);
}

/* The compound literals of static storage read since the last
   declaration ended, each with its label and collected values: their
   data is written after that declaration's. */
typedef struct {
    std::string label;
    TYPE type;
    std::map<unsigned long long, INIT_STORE> stores;
} STATIC_LITERAL;

static std::vector<STATIC_LITERAL> static_literals;

/* At file scope a private global, in a function a static local. */
static void write_static_literals(void)
{
    std::vector<STATIC_LITERAL> literals;
    literals.swap(static_literals);
    for (const STATIC_LITERAL &literal : literals) {
        char *label = st_get_id_str(st_enter_id(literal.label.c_str()));
        if (st_get_cur_block() == 0) {
            encode_global_decl(label, literal.type, TRUE, TRUE);
            write_data(literal.stores, literal.type);
        } else {
            encode_static_local_start(label, literal.type);
            write_data(literal.stores, literal.type);
            encode_static_local_end();
        }
    }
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
        encode_expr(make_local_part(offset, 0, type));
        encode_clear(ty_sizeof(type));
    }
    for (const auto &entry : init->stores) {
        const INIT_STORE &s = entry.second;
        EXPR target = make_local_part(offset, s.offset, s.type, s.shift);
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

void abandon_initialization(INIT_STATE *init)
{
    if (init->open && init->sink == INIT_STATIC_LOCAL)
        encode_static_local_end();
    init->sink = INIT_DATA;
    init->open = FALSE;
    init->stores.clear();
    init->union_members.clear();
}

/* After the initial values: an array sized by them is completed.  A
   local is installed already, so nothing is left for the block's list. */
DLIST end_initialized_declaration(INIT_STATE *init, DLIST dl)
{
    INIT_SINK sink = init->sink;
    init->sink = INIT_DATA;
    init->open = FALSE;
    if (init->collects && sink != INIT_LOCAL && dl != NULL) {
        TYPE type = dl->type;
        if (is_open_array(type))
            type = completed_array(type, init->open_array_items);
        write_data(init->stores, type);
    }
    if (sink == INIT_STATIC_LOCAL)
        encode_static_local_end();
    if (sink != INIT_LOCAL && !static_literals.empty())
        write_static_literals();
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
   then zeros.  Units past the dimension are an error, or in the full
   language cut off after a warning, as gcc has them. */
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
    if (units.size() > dim && features.long_strings_truncated) {
        if (features.gnu_diagnostics)
            warning("initializer-string for array of '%s' is too long",
                    ty_spelling(element).c_str());
        else
            warning("initializer-string for array is too long");
    } else if (units.size() > dim) {
        error("initializer string too long");
        return;
    }
    if (init->collects)
        clear_range(init, cursor_position(init), cursor_position(init) + 8ULL * size * dim);
    unsigned int n = 0;
    for (; n < dim && n <= units.size(); n++) {
        int c = n < units.size() ? units[n] : 0;
        if (init->collects)
            add_store(init, { init->cursor + size * n, element, make_int_const_expr(c), 0,
                              8ULL * size, "" });
        else if (size == 4)
            b_alloc_long(c);
        else
            b_alloc_char(c);
    }
    if (init->collects)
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

/* The assembler text of an address constant converted to the target
   type (full language): a pointer's, or an integer's of a pointer's size
   as (int) &x; empty after a message, refused says which. */
static std::string address_text(TYPE target, EXPR expr,
                                const char *refused = "initializer is not an address constant")
{
    EXPR value = make_assign_conversion(rvalue(expr), target, "initialization");
    if (value->tag == ERROR)
        return "";
    std::string text = address_constant(value);
    if (text.empty())
        error("%s", refused);
    return text;
}

/* A value that is no constant where an initializer needs one. */
static const char *not_constant_words(void)
{
    return features.gnu_diagnostics ? "initializer element is not constant"
                                    : "nonnumerical constant in initializer";
}

/* The address text of an integer initialized with an address constant. */
static std::string integer_address_text(TYPE target, EXPR expr)
{
    return address_text(target, expr, not_constant_words());
}

/* A pointer, or an integer of a pointer's size, initialized with an
   address constant. */
static void init_address(TYPE target, EXPR expr)
{
    std::string text = address_text(target, expr);
    if (!text.empty())
        b_alloc_ptr(text.c_str());
}

static void init_integer_address(TYPE target, EXPR expr)
{
    std::string text = integer_address_text(target, expr);
    if (!text.empty())
        b_alloc_ptr(text.c_str());
}

/* TRUE for an integer target that an address constant may initialize. */
static BOOLEAN takes_integer_address(TYPETAG tag, EXPR expr)
{
    return features.address_integers && expr->tag != ERROR
        && (tag == TYENUM || (ty_is_integer_tag(tag) && ty_tag_facts(tag).size == 4));
}

/* The complete bytes of the bit-fields filled: written as data, or
   passed by the cursor of a local's stores. */
static void complete_bytes(INIT_STATE *init)
{
    unsigned int bytes = init->bit_cursor / 8;
    init->bit_cursor %= 8;
    if (init->collects) {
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

/* A bit-field's initial value at the bit cursor: a store for a local or
   for collected data, else the low bits of a constant for data. */
static void init_bitfield(INIT_STATE *init, TYPE target, EXPR expr)
{
    unsigned int width;
    TYPE object = ty_query_bitfield(target, &width);
    unsigned int unit = 8 * ty_tag_facts(ty_query(object)).size;
    BOOLEAN is_constant = expr->tag == INTCONST || expr->tag == REALCONST;
    if (init->collects && is_constant && ty_query(object) == TYBOOL)
        expr = make_int_const_expr(expr->tag == INTCONST ? expr->u.intconst.val != 0
                                                         : expr->u.realconst.val != 0.0);
    if (init->sink == INIT_LOCAL || (init->collects && is_constant)) {
        unsigned int at = 8 * init->cursor + init->bit_cursor;
        add_store(init, { at / unit * (unit / 8), target, expr, at % unit, width, "" });
    } else if (is_constant) {
        unsigned int value = expr->tag == INTCONST ? (unsigned int) expr->u.intconst.val
                             : (unsigned int) (long long) expr->u.realconst.val;
        if (ty_query(object) == TYBOOL)
            value = expr->tag == INTCONST ? value != 0 : expr->u.realconst.val != 0.0;
        unsigned int mask = width >= 32 ? 0xffffffffu : (1u << width) - 1;
        init->partial |= (unsigned long long) (value & mask) << init->bit_cursor;
    } else if (expr->tag != ERROR) {
        error("%s", not_constant_words());
    }
    init->bit_cursor += width;
    complete_bytes(init);
}

/* Whether expr designates a compound literal of static storage of the
   target type whose values are still collected: its values are copied
   to the cursor, as gcc initializes from such a literal. */
static BOOLEAN copy_static_literal(INIT_STATE *init, TYPE target, EXPR expr)
{
    if (expr->tag != VAR || expr->u.var.label == NULL || !ty_test_equality(expr->type, target))
        return FALSE;
    for (const STATIC_LITERAL &literal : static_literals) {
        if (literal.label != expr->u.var.label)
            continue;
        unsigned long long at = cursor_position(init);
        clear_range(init, at, at + 8ULL * object_size(target));
        for (const auto &entry : literal.stores) {
            INIT_STORE s = entry.second;
            s.offset += init->cursor;
            add_store(init, s);
        }
        init->cursor += object_size(target);
        return TRUE;
    }
    return FALSE;
}

/* One scalar constant of data collected at the cursor after its
   messages, as init_scalar writes it at once. */
static void collect_constant(INIT_STATE *init, TYPE target, EXPR expr)
{
    TYPETAG tag = ty_query(target);
    unsigned int size = object_size(target);
    INIT_STORE store = { init->cursor, target, expr, 0, 8ULL * size, "" };
    if (copy_static_literal(init, target, expr))
        return;
    if (expr->tag == INTCONST) {
        if (!check_simple_init_int(tag, expr->u.intconst.val))
            add_store(init, store);
    } else if (expr->tag == REALCONST) {
        if (!check_simple_init_double(tag))
            add_store(init, store);
    } else if (features.address_initializers && tag == TYPTR && expr->tag != ERROR) {
        store.value = NULL;
        store.address = address_text(target, expr);
        if (!store.address.empty())
            add_store(init, store);
    } else if (takes_integer_address(tag, expr)) {
        store.value = NULL;
        store.address = integer_address_text(target, expr);
        if (!store.address.empty())
            add_store(init, store);
    } else if (expr->tag != ERROR || !features.skip_erroneous_code) {
        error("%s", not_constant_words());
    }
    init->cursor += size;
}

/* Writes one scalar initial value for an object of the target type. */
void init_scalar(INIT_STATE *init, TYPE target, EXPR expr)
{
    TYPETAG tag = ty_query(target);
    if (expr == NULL)
        bug("null expression for initializer constant");
    if (tag == TYERROR && features.skip_erroneous_code)
        return;   /* reported where the place went wrong */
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
            unsigned int size = ty_query(target) == TYFUNC ? 0 : ty_sizeof(target);
            add_store(init, { init->cursor, target, expr, 0, 8ULL * size, "" });
            init->cursor += size;
        }
        return;
    }
    if (tag == TYERROR && features.void_objects_refused)
        return;  /* the target was reported */
    /* a long long value, or a value for a long long, is first converted
       to the target's type, as a cast converts it; so is any arithmetic
       constant for another arithmetic type where they convert */
    BOOLEAN arithmetic_target = ty_is_integer_tag(tag) || ty_is_floating_tag(tag)
                                || tag == TYENUM;
    if (expr->tag == INTCONST && (ty_is_long_long_tag(ty_query(expr->type))
                                  || ty_is_long_long_tag(tag))
        && (ty_is_integer_tag(tag) || ty_is_floating_tag(tag)))
        expr = make_cast_expr(target, expr);
    else if (expr->tag == REALCONST && ty_is_long_long_tag(tag))
        expr = make_cast_expr(target, expr);
    else if (expr->tag == REALCONST && ty_query(expr->type) == TYLONGDOUBLE
             && tag != TYLONGDOUBLE && arithmetic_target && features.extended_long_double)
        expr = make_cast_expr(target, expr);   /* rounded once */
    else if (features.converted_constant_initializers && arithmetic_target
             && ((expr->tag == INTCONST && ty_is_floating_tag(tag))
                 || (expr->tag == REALCONST && !ty_is_floating_tag(tag))))
        expr = make_cast_expr(target, expr);
    if (init->collects) {
        collect_constant(init, target, expr);
        return;
    }
    if (expr->tag == INTCONST)
        encode_simple_init_int(tag, expr->u.intconst.val);
    else if (expr->tag == REALCONST)
        encode_simple_init_double(tag, expr->u.realconst.val);
    else if (features.address_initializers && tag == TYPTR && expr->tag != ERROR)
        init_address(target, expr);
    else if (takes_integer_address(tag, expr))
        init_integer_address(target, expr);
    else if (expr->tag == ERROR && features.skip_erroneous_code)
        return;  /* reported where it went wrong */
    else
        error("%s", not_constant_words());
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
            n += m->id != NULL || is_anonymous_member(m);
        if (n == 0)
            error("initializer for an incomplete structure or union");
        return tag == TYUNION && n > 0 ? 1 : n;
    }
    if (tag == TYERROR && features.skip_erroneous_code)
        return 0;   /* reported where the place went wrong */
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
    if (is_open_array(m->type))
        return at;   /* a flexible array member */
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
    if (is_open_array(m->type)) {
        error("initialization of a flexible array member is not supported");
        return ty_build_basic(TYERROR);
    }
    if (is_zero_length_array(m->type)) {
        error("initialization of a zero-length array member is not supported");
        return ty_build_basic(TYERROR);
    }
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
    /* a void object was reported: its values are read, and go nowhere */
    if (dl == NULL || (ty_query(dl->type) == TYVOID && features.void_objects_refused))
        return ty_build_basic(TYERROR);
    return dl->type;
}

/* ---- Lists with designators ---- */

void open_init_list(INIT_STATE *init, INIT_LIST *list, TYPE target, unsigned int dim,
                    BOOLEAN braced)
{
    DIMFLAG dimflag;
    unsigned int d;
    list->target = target;
    list->dim = dim;
    list->element = ty_query(target) == TYARRAY ? ty_query_array(target, &dimflag, &d)
                                                 : ty_build_basic(TYERROR);
    list->at = cursor_position(init);
    list->next = 0;
    list->count = 0;
    list->excess = FALSE;
    unsigned long long end = list->at + 8ULL * object_size(target);
    if (braced && end > list->at)
        clear_range(init, list->at, end);
}

/* The places of a union share its bytes: a value for another member
   than the one filled so far replaces all of that member's values.  A
   union's values are only ever given through its lists (which note the
   member) or as a whole, so a noted member stays right after the values
   of an enclosing object were replaced. */
static void select_union_member(INIT_STATE *init, const INIT_LIST *list, unsigned int member)
{
    auto key = std::make_pair(list->at, list->target);
    auto found = init->union_members.find(key);
    if (found != init->union_members.end() && found->second != member)
        clear_range(init, list->at, list->at + 8ULL * object_size(list->target));
    init->union_members[key] = member;
}

/* The target of place n of the list, the cursor at it. */
static TYPE enter_place(INIT_STATE *init, INIT_LIST *list, unsigned int n)
{
    if (!is_record(list->target)) {
        seek(init, list->at + 8ULL * n * object_size(list->element));
        return list->element;
    }
    unsigned int at;
    MEMBER_LIST m = record_member(list->target, n, &at);
    if (is_open_array(m->type)) {
        error("initialization of a flexible array member is not supported");
        return ty_build_basic(TYERROR);
    }
    if (is_zero_length_array(m->type)) {
        error("initialization of a zero-length array member is not supported");
        return ty_build_basic(TYERROR);
    }
    seek(init, list->at + at);
    if (ty_query(list->target) == TYUNION)
        select_union_member(init, list, n);
    return m->type;
}

TYPE next_list_item(INIT_STATE *init, INIT_LIST *list)
{
    if (list->next >= list->dim) {
        list->excess = TRUE;
        return ty_build_basic(TYERROR);
    }
    return enter_place(init, list, list->next);
}

TYPE designate_index(INIT_STATE *init, INIT_LIST *list, EXPR index)
{
    TYPE error_type = ty_build_basic(TYERROR);
    TYPETAG t = ty_query(index->type);
    if (ty_query(list->target) != TYARRAY) {
        if (ty_query(list->target) != TYERROR)
            error("array index in non-array initializer");
        return error_type;
    }
    if (index->tag == ERROR)
        return error_type;
    if (!ty_is_integer_tag(t) && t != TYENUM) {
        error("array index in initializer not of integer type");
        return error_type;
    }
    if (index->tag != INTCONST) {
        error("nonconstant array index in initializer");
        return error_type;
    }
    long long n = ty_is_unsigned_tag(t) ? (long long) (unsigned int) index->u.intconst.val
                  : (long long) index->u.intconst.val;
    if (n < 0 || (list->dim != UINT_MAX && n >= (long long) list->dim)) {
        error("array index in initializer exceeds array bounds");
        return error_type;
    }
    if ((unsigned long long) (n + 1) * object_size(list->element) > MAX_OBJECT_SIZE) {
        error("size of array is too large");
        return error_type;
    }
    list->next = (unsigned int) n;
    return enter_place(init, list, list->next);
}

/* TRUE when id names a member of the record, directly or through its
   anonymous members. */
static BOOLEAN has_member(TYPE record, ST_ID id)
{
    int offset;
    TYPE member = NULL;
    record_layout(record, id, &offset, &member);
    return member != NULL;
}

TYPE designate_member(INIT_STATE *init, INIT_LIST *list, ST_ID id, BOOLEAN *anonymous)
{
    *anonymous = FALSE;
    TYPE error_type = ty_build_basic(TYERROR);
    if (!is_record(list->target)) {
        if (ty_query(list->target) != TYERROR)
            error("field name not in record or union initializer");
        return error_type;
    }
    if (list->dim == 0)
        return error_type;
    unsigned int at;
    for (unsigned int n = 0; MEMBER_LIST m = record_member(list->target, n, &at); n++)
        if (m->id == id || (is_anonymous_member(m) && has_member(m->type, id))) {
            *anonymous = m->id != id;
            list->next = n;
            return enter_place(init, list, n);
        }
    ST_ID tag = ty_retrieve_tagname(list->target);
    error("`%s %s' has no member named `%s'",
          ty_query(list->target) == TYUNION ? "union" : "struct",
          tag != NULL ? st_get_id_str(tag) : "<anonymous>", st_get_id_str(id));
    return error_type;
}

void end_list_item(INIT_LIST *list)
{
    list->next++;
    if (list->next > list->count)
        list->count = list->next;
}

void close_init_list(INIT_STATE *init, INIT_LIST *list)
{
    if (list->dim == 0 && ty_query(list->target) != TYARRAY)
        return;  /* reported by brace_dimension_of */
    if (list->excess)
        error("too many items in initializer");
    if (list->dim == UINT_MAX)
        init->open_array_items = list->count;
}

/* ---- Compound literals ---- */

TYPE open_compound_literal(INIT_STATE *init, const INIT_STATE *enclosing, TYPE type)
{
    TYPETAG t = ty_query(type);
    if (t == TYFUNC || t == TYVOID) {
        error("invalid initializer");
        return NULL;
    }
    BOOLEAN file_scope = st_get_cur_block() == 0;
    BOOLEAN is_static = file_scope || (enclosing->open && enclosing->sink == INIT_STATIC_LOCAL);
    init->sink = is_static ? (file_scope ? INIT_DATA : INIT_STATIC_LOCAL) : INIT_LOCAL;
    init->collects = TRUE;
    init->open = TRUE;
    init->cursor = 0;
    init->bit_cursor = 0;
    init->partial = 0;
    init->stores.clear();
    init->union_members.clear();
    init->reserved = FALSE;
    init->local_offset = 0;
    init->is_const = FALSE;
    init->open_array_items = 0;
    return type;
}

/* An automatic literal: each evaluation clears the object (an aggregate)
   and stores its values in it, then designates it. */
static EXPR automatic_literal(const INIT_STATE *init, TYPE type)
{
    int offset = make_local(st_enter_id(new_symbol()), type);
    EXPR steps = is_aggregate(type) ? make_clear_expr(make_local_part(offset, 0, type)) : NULL;
    for (const auto &entry : init->stores) {
        const INIT_STORE &s = entry.second;
        EXPR target = make_local_part(offset, s.offset, s.type, s.shift);
        EXPR store = make_bin_expr(target, s.value, ASSIGN_EOP);
        steps = steps == NULL ? store : make_comma_expr(steps, store);
    }
    EXPR address = make_un_expr(make_local_part(offset, 0, type), ADDRESS_EOP);
    return make_un_expr(steps == NULL ? address : make_comma_expr(steps, address),
                        INDIRECTION_EOP);
}

EXPR close_compound_literal(INIT_STATE *init, TYPE type)
{
    init->open = FALSE;
    if (is_open_array(type))
        type = completed_array(type, init->open_array_items);
    if (object_size(type) == 0 && ty_query(type) != TYARRAY)
        return make_error_expr(make_int_const_expr(0));
    if (init->sink == INIT_LOCAL)
        return automatic_literal(init, type);
    const char *label = st_get_id_str(st_enter_id(new_symbol()));
    static_literals.push_back({ label, type, std::move(init->stores) });
    init->stores.clear();
    return make_static_designator(label, type);
}
