/* The code generator: expression trees become back-end operations in
   post-order, so each operator finds its operands in the top slots of the
   evaluation stack.  Also the statement primitives, the frame forwarders
   and the storage and initial values of globals. */
#include "attributes.h"
#include "encode.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "backend-x86.h"
#include "language.h"
#include "message.h"
#include "symtab.h"
#include "tree.h"

static char empty_fname[1] = "";
char *global_static_fname = empty_fname;

/* The dimensions of the array type being laid out, outermost first; at
   most features.max_dimensions. */
static std::vector<unsigned int> dim_stack;
static int ds_top;

/* The steps of the walk over an expression tree.  The walk keeps its
   pending steps on a stack of its own instead of recursing, so that no
   depth of tree can exhaust the machine stack: a sum of many terms is one
   long left-leaning chain. */
typedef enum {
    ENCODE_NODE = 0,    /* encode a node and, before it, its operands */
    FINISH_NODE = 1,    /* the operator of a node whose operands are pushed */
    NEXT_ARG = 2,       /* the next argument of a call, or the call itself */
    LOAD_ARG = 3,       /* move an evaluated argument into the argument area */
    CALL_BY_PTR = 4,    /* call through the function address just pushed */
    DISCARD = 5,        /* drop the value of a comma's left operand */
    COND_TEST = 6,      /* a conditional's test: to its else part if zero */
    COND_ELSE = 7,      /* end of its first branch: on to the end */
    COND_END = 8        /* end of its second branch */
} WALK_STEP;

typedef struct {
    WALK_STEP step;
    EXPR expr;
    ARGLIST arg;        /* NEXT_ARG, LOAD_ARG: the argument concerned */
    char *else_label = nullptr;  /* COND_TEST, COND_ELSE */
    char *end_label = nullptr;   /* COND_ELSE, COND_END */
} WALK_ITEM;

typedef std::vector<WALK_ITEM> WALK_STACK;

static void encode_var_expr(EXPR expr);
static void encode_fcall_expr(EXPR expr, WALK_STACK &pending);
static void encode_bin_expr(EXPR expr);
static void encode_un_expr(EXPR expr);
static void encode_cond_node(EXPR expr, WALK_STACK &pending);
static void push_args(EXPR call, ARGLIST arg, WALK_STACK &pending);

/* The tag of a node's type; a node without a type counts as erroneous. */
static TYPETAG tag_of(EXPR expr)
{
    return expr->type ? ty_query(expr->type) : TYERROR;
}

/* Size of the object that a pointer type points to. */
static unsigned int pointee_size(TYPE ptr_type)
{
    TYPE_QUALIFIER qual;
    return ty_sizeof(ty_query_pointer(ptr_type, &qual));
}

/* The size slot of the variable-length array a pointer type points to;
   0 for a pointer to anything else. */
static int pointee_vla_slot(TYPE ptr_type)
{
    TYPE_QUALIFIER qual;
    return ty_query_vla_slot(ty_query_pointer(ptr_type, &qual));
}

/* [p, i] -> [p +- i], or [p, q] -> [p - q], stepping by the run-time
   size of a variable-length array held in the frame word at slot. */
static void encode_vla_pointer_arith(B_ARITH_REL_OP arop, TYPETAG rtag, int slot)
{
    if (rtag == TYPTR) {
        b_ptr_arith_op(arop, TYPTR, 1);
        b_push_loc_addr(slot);
        b_deref(TYSIGNEDINT);
        b_arith_rel_op(B_DIV, TYSIGNEDINT);
        return;
    }
    if (rtag != TYSIGNEDINT)
        b_convert(rtag, TYSIGNEDINT);
    b_push_loc_addr(slot);
    b_deref(TYSIGNEDINT);
    b_arith_rel_op(B_MULT, TYSIGNEDINT);
    b_ptr_arith_op(arop, TYSIGNEDINT, 1);
}

/* ---- frames ---- */

/* An open loop or switch, as the frame sees it.  For a switch, labelled
   says whether a case or default label has been placed in its body, and
   reserve is the lowest frame offset of locals declared before the first
   one: the jump to the dispatch code skips their reservation (0 when
   there are none).  opened_at is the lowest frame offset when the
   construct opened. */
typedef enum { FC_LOOP = 0, FC_SWITCH = 1 } FRAME_CONSTRUCT_TAG;

typedef struct {
    FRAME_CONSTRUCT_TAG tag;
    BOOLEAN labelled;
    int reserve;
    int opened_at;
    size_t dynamic_at;  /* live dynamic blocks when it opened */
} FRAME_CONSTRUCT;

/* The frame of the function being compiled: the constructs open around
   the code being generated, and whether a block's reservation may have
   been skipped, so that the stack pointer may stand above the frame's
   lowest local. */
static struct {
    int if_depth;
    int loop_depth;
    std::vector<FRAME_CONSTRUCT> constructs;
    BOOLEAN unsettled;
    /* the live dynamic blocks, lowest last: the block scope of each and
       the frame word holding its address */
    std::vector<std::pair<int, int>> dynamic;
} frame;

static void reset_frame(void)
{
    frame.if_depth = 0;
    frame.loop_depth = 0;
    frame.constructs.clear();
    frame.unsettled = FALSE;
    frame.dynamic.clear();
}

void alloc_dynamic_block(int slot)
{
    b_alloc_dynamic(slot);
    b_set_dynamic_floor(slot);
    frame.dynamic.push_back({ st_get_cur_block(), slot });
}

std::vector<int> frame_dynamic_blocks(void)
{
    std::vector<int> slots;
    for (const auto &block : frame.dynamic)
        slots.push_back(block.second);
    return slots;
}

void frame_close_scope(void)
{
    int block = st_get_cur_block();
    if (frame.dynamic.empty() || frame.dynamic.back().first < block)
        return;
    while (!frame.dynamic.empty() && frame.dynamic.back().first >= block)
        frame.dynamic.pop_back();
    b_set_dynamic_floor(frame.dynamic.empty() ? 0 : frame.dynamic.back().second);
    b_set_stack_pointer();
}

void frame_open_if(void)
{
    frame.if_depth++;
}

void frame_close_if(void)
{
    frame.if_depth--;
}

void frame_open_loop(void)
{
    frame.loop_depth++;
    frame.constructs.push_back({ FC_LOOP, FALSE, 0, b_get_local_var_offset(), 0 });
}

void frame_open_switch(void)
{
    frame.constructs.push_back({ FC_SWITCH, FALSE, 0, b_get_local_var_offset(),
                                frame.dynamic.size() });
}

void frame_close_construct(void)
{
    if (frame.constructs.empty())
        bug("frame_close_construct: no open construct");
    if (frame.constructs.back().tag == FC_LOOP)
        frame.loop_depth--;
    frame.constructs.pop_back();
}

/* A case belongs to the innermost switch, past any loops inside it. */
void frame_switch_labelled(void)
{
    for (auto c = frame.constructs.rbegin(); c != frame.constructs.rend(); ++c)
        if (c->tag == FC_SWITCH) {
            c->labelled = TRUE;
            if (frame.dynamic.size() > c->dynamic_at)
                error("switch jumps into scope of identifier with variably modified type");
            return;
        }
}

/* Code generated now may run any number of times per call (in a loop) or
   not at all (in an if, a loop or a switch). */
static BOOLEAN in_conditional_code(void)
{
    return frame.if_depth > 0 || !frame.constructs.empty();
}

/* Locals declared in a switch body before its first label: the dispatch
   code reserves them instead, down to the given frame offset. */
static void note_switch_head_locals(int offset)
{
    if (!frame.constructs.empty() && frame.constructs.back().tag == FC_SWITCH
        && !frame.constructs.back().labelled)
        frame.constructs.back().reserve = offset;
}

void encode_fcn_entry(char *f_name, BOOLEAN is_static)
{
    global_static_fname = f_name;
    reset_frame();
    if (is_static)
        b_static_func_prologue(f_name);
    else
        b_func_prologue(f_name);
}

/* A reference parameter holds an address, so its slot is a pointer's; a
   structure or union lies in the caller's words, and so does a long
   double (80-bit). */
int store_formal_param(TYPE type, BOOLEAN is_ref)
{
    if (!is_ref && is_record(type))
        return b_store_formal_block(ty_sizeof(type));
    TYPETAG t = ty_query(type);
    if (t == TYLONGDOUBLE && features.extended_long_double && !is_ref)
        return b_store_formal_block(ty_sizeof(type));
    return b_store_formal_param(is_ref ? TYPTR : t);
}

int store_promoted_param(TYPE type, BOOLEAN is_ref)
{
    if (!is_ref && ty_query(type) == TYFLOAT)
        return b_store_promoted_param(TYFLOAT);
    return store_formal_param(type, is_ref);
}

/* The frame offset of the hidden result pointer of the function being
   compiled, when its result is a structure or union. */
static int result_pointer_offset = 0;

void store_result_pointer(void)
{
    result_pointer_offset = b_store_result_pointer();
}

/* A body opened without prologue (an erroneous header) starts from here,
   so the next function's frame is settled again. */
void encode_fcn_exit(void)
{
    b_func_epilogue(global_static_fname);
    reset_frame();
}

/* A block's reservation is a relative "subl", which is right only when
   it runs exactly once after every earlier reservation of the function.
   Inside a loop, or after a reservation in conditional code, the stack
   pointer is set from the frame pointer instead, which reserves the same
   bytes and can run any number of times. */
int alloc_local_vars(int size)
{
    int offset;
    if (frame.loop_depth > 0 || frame.unsettled)
        offset = b_set_local_vars(size);
    else
        offset = b_alloc_local_vars(size);
    if (size > 0 && in_conditional_code()) {
        frame.unsettled = TRUE;
        note_switch_head_locals(offset);
    }
    return offset;
}

BOOLEAN frame_has_room(unsigned long long size)
{
    int lowest = b_get_local_var_offset();
    unsigned long long used = lowest < 0 ? (unsigned long long) -(long long) lowest : 0;
    if (used + (size + 7) / 8 * 8 <= MAX_OBJECT_SIZE)
        return TRUE;
    error("size of array is too large");
    return FALSE;
}

/* ---- expressions ---- */

/* A conditional: the test jumps over the first branch to the second,
   and the first jumps over the second; either leaves one value (none for
   void).  Its labels are made when the test is about to be encoded. */
static void encode_cond_node(EXPR expr, WALK_STACK &pending)
{
    /* a constant test: only the branch it takes is code (the other may
       name what is never defined, as gcc leaves it out) */
    if (features.dead_code_dropped && expr->u.condop.cond->tag == INTCONST) {
        BOOLEAN first = expr->u.condop.cond->u.intconst.val != 0;
        pending.push_back({ ENCODE_NODE, first ? expr->u.condop.left : expr->u.condop.right,
                            nullptr });
        return;
    }
    char *else_label = new_symbol();
    char *end_label = new_symbol();
    pending.push_back({ COND_END, expr, nullptr, nullptr, end_label });
    pending.push_back({ ENCODE_NODE, expr->u.condop.right, nullptr });
    pending.push_back({ COND_ELSE, expr, nullptr, else_label, end_label });
    pending.push_back({ ENCODE_NODE, expr->u.condop.left, nullptr });
    pending.push_back({ COND_TEST, expr, nullptr, else_label, nullptr });
    pending.push_back({ ENCODE_NODE, expr->u.condop.cond, nullptr });
}

/* A long double value, in two slots. */
static BOOLEAN is_extended(TYPETAG t)
{
    return t == TYLONGDOUBLE && features.extended_long_double;
}

/* The bytes of the slots a value of type t takes. */
static int slot_bytes(TYPETAG t)
{
    return is_extended(t) ? 16 : 8;
}

/* Encodes one node: a leaf at once; for an operator or a call, the steps
   that encode its operands first and then finish it, pushed in reverse. */
static void encode_node(EXPR expr, WALK_STACK &pending)
{
    switch (expr->tag) {
    case VAR:
        encode_var_expr(expr);
        break;
    case FCALL:
        encode_fcall_expr(expr, pending);
        break;
    case INTCONST:
        if (ty_is_long_long_tag(tag_of(expr)))
            b_push_const_long_long(expr->u.intconst.val);
        else
            b_push_const_int((int) expr->u.intconst.val);
        break;
    case REALCONST:
        if (tag_of(expr) == TYLONGDOUBLE && features.extended_long_double) {
            b_push_const_long_double(expr->u.realconst.val);
            break;
        }
        /* a constant cast to float is a float on the stack too */
        b_push_const_double((double) expr->u.realconst.val);
        if (tag_of(expr) == TYFLOAT)
            b_convert(TYDOUBLE, TYFLOAT);
        break;
    case STRINGCONST:
        if (expr->u.stringconst.wide) {
            std::vector<unsigned int> codes = wide_literal_codes(expr->u.stringconst.val);
            b_push_const_wide_string(codes.data(), codes.size());
            break;
        }
        b_push_const_string(expr->u.stringconst.val);
        break;
    case BINOP:
        /* a member's offset is added to the structure's address */
        if (expr->u.binop.op == MEMBER_EOP) {
            pending.push_back({ FINISH_NODE, expr, nullptr });
            pending.push_back({ ENCODE_NODE, expr->u.binop.left, nullptr });
            break;
        }
        /* the right operand of a compound assignment that runs first */
        if (expr->u.binop.op == EARLY_EOP) {
            pending.push_back({ ENCODE_NODE, expr->u.binop.right, nullptr });
            pending.push_back({ ENCODE_NODE, expr->u.binop.left, nullptr });
            break;
        }
        if (expr->u.binop.op == COMMA_EOP) {
            pending.push_back({ ENCODE_NODE, expr->u.binop.right, nullptr });
            pending.push_back({ DISCARD, expr->u.binop.left, nullptr });
            pending.push_back({ ENCODE_NODE, expr->u.binop.left, nullptr });
            break;
        }
        pending.push_back({ FINISH_NODE, expr, nullptr });
        pending.push_back({ ENCODE_NODE, expr->u.binop.right, nullptr });
        pending.push_back({ ENCODE_NODE, expr->u.binop.left, nullptr });
        break;
    case UNOP:
        /* The target of a compound assignment: its address is on top. */
        if (expr->u.unop.op == TARGET_EOP) {
            b_duplicate(TYPTR);
            break;
        }
        /* under that address and the target's value */
        if (expr->u.unop.op == RAISED_EOP) {
            if (is_extended(tag_of(expr)) || is_extended(expr->u.unop.under))
                b_raise_block(slot_bytes(tag_of(expr)), 8 + slot_bytes(expr->u.unop.under));
            else
                b_raise_third();
            break;
        }
        if (expr->u.unop.op == RAISED_SECOND_EOP) {
            if (is_extended(tag_of(expr)))
                b_raise_block(slot_bytes(tag_of(expr)), 8);
            else
                b_raise_second();
            break;
        }
        pending.push_back({ FINISH_NODE, expr, nullptr });
        pending.push_back({ ENCODE_NODE, expr->u.unop.left, nullptr });
        break;
    case CONDOP:
        encode_cond_node(expr, pending);
        break;
    default:
        bug("encode_expr: unknown expression tag");
    }
}

/* The frame temporary that each call returning a structure or union in
   the expression being encoded fills, by the call's node. */
static std::unordered_map<EXPR, int> result_temps;

/* The calls returning a structure or union in expr, each once (the left
   of a TARGET_EOP is reached through its assignment; a RAISED_EOP stands
   for a value already computed), into calls.  The
   walk keeps its stack between expressions, so that it allocates once. */
static void record_calls(EXPR expr, std::vector<EXPR> &calls)
{
    static std::vector<EXPR> pending;
    pending.assign(1, expr);
    while (!pending.empty()) {
        EXPR e = pending.back();
        pending.pop_back();
        switch (e->tag) {
        case FCALL:
            if (is_record(e->type))
                calls.push_back(e);
            pending.push_back(e->u.fcall.fcn);
            if (ARGLIST last = e->u.fcall.args)
                for (ARGLIST a = last->next;; a = a->next) {
                    pending.push_back(a->arg);
                    if (a == last)
                        break;
                }
            break;
        case BINOP:
            pending.push_back(e->u.binop.left);
            pending.push_back(e->u.binop.right);
            break;
        case UNOP:
            /* neither is encoded through its operand (a RAISED_EOP has none) */
            if (e->u.unop.op != TARGET_EOP && e->u.unop.op != RAISED_EOP
                && e->u.unop.op != RAISED_SECOND_EOP)
                pending.push_back(e->u.unop.left);
            break;
        case CONDOP:
            pending.push_back(e->u.condop.cond);
            pending.push_back(e->u.condop.left);
            pending.push_back(e->u.condop.right);
            break;
        default:
            break;
        }
    }
}

/* Before any code of expr runs, and while nothing is on the evaluation
   stack, a frame temporary is reserved for the result of each call in it
   that returns a structure or union: the result lives until the function
   returns, so it may be read after later calls.  The reservation may be
   skipped by a jump, so later ones set the stack pointer afresh. */
static void reserve_result_temps(EXPR expr)
{
    if (!result_temps.empty())
        result_temps.clear();
    static std::vector<EXPR> calls;
    calls.clear();
    record_calls(expr, calls);
    if (calls.empty())
        return;
    unsigned long long total = 0;
    for (EXPR call : calls)
        total += (ty_sizeof(call->type) + 7ULL) / 8 * 8;
    if (!frame_has_room(total))
        return;
    int offset = b_set_local_vars((int) total);
    frame.unsettled = TRUE;
    note_switch_head_locals(offset);
    for (EXPR call : calls) {
        result_temps[call] = offset;
        offset += (int) ((ty_sizeof(call->type) + 7ULL) / 8 * 8);
    }
}

/* Drops the value on top: a long double's takes two slots. */
static void discard_value(TYPETAG t)
{
    if (t == TYVOID)
        return;
    b_internal_pop(TRUE);
    if (t == TYLONGDOUBLE && features.extended_long_double)
        b_internal_pop(FALSE);
}

/* Post-order: the operands of every operator are encoded left before
   right, then the operator itself. */
void encode_expr(EXPR expr)
{
    if (features.records_by_value)
        reserve_result_temps(expr);
    WALK_STACK pending;
    pending.reserve(32);  /* one allocation for all but the deepest trees */
    pending.push_back({ ENCODE_NODE, expr, nullptr });
    while (!pending.empty()) {
        WALK_ITEM item = pending.back();
        pending.pop_back();
        switch (item.step) {
        case ENCODE_NODE:
            encode_node(item.expr, pending);
            break;
        case FINISH_NODE:
            if (item.expr->tag == BINOP)
                encode_bin_expr(item.expr);
            else
                encode_un_expr(item.expr);
            break;
        case NEXT_ARG:
            push_args(item.expr, item.arg, pending);
            break;
        case LOAD_ARG:
            if (is_record(item.arg->arg->type))
                b_load_arg_block(ty_sizeof(item.arg->arg->type));
            else
                b_load_arg(tag_of(item.arg->arg));
            pending.push_back({ NEXT_ARG, item.expr, item.arg->next });
            break;
        case CALL_BY_PTR:
            b_funcall_by_ptr(tag_of(item.expr));
            break;
        case DISCARD:
            discard_value(tag_of(item.expr));
            break;
        case COND_TEST:
            encode_cond_jump(item.expr->u.condop.cond, FALSE, item.else_label);
            break;
        case COND_ELSE:
            b_jump(item.end_label);
            b_label(item.else_label);
            break;
        case COND_END:
            b_label(item.end_label);
            break;
        }
    }
}

/* A variable is a designator: push its address.  A reference parameter's
   slot holds the address of the object it refers to, so fetch that. */
static void encode_var_expr(EXPR expr)
{
    switch (expr->u.var.sc) {
    case AUTO_SC:
        if (expr->u.var.align != 0)
            b_push_aligned_loc_addr(expr->u.var.binding, expr->u.var.align);
        else
            b_push_loc_addr(expr->u.var.binding);
        break;
    case NO_SC:
    case EXTERN_SC:
        b_push_ext_addr(assembly_name(expr->u.var.id));
        break;
    case STATIC_SC:
        b_push_ext_addr(expr->u.var.label ? expr->u.var.label
                                          : assembly_name(expr->u.var.id));
        break;
    default:
        bug("encode_var_expr: illegal storage class for variable");
    }
    if (expr->u.var.is_ref)
        b_deref(TYPTR);
}

/* The argument area is reserved before any argument is evaluated, so its
   total size is summed first (a structure or union in whole words); then
   the arguments go in left to right, after the address of the frame
   temporary that a structure or union result is to fill. */
static void encode_fcall_expr(EXPR expr, WALK_STACK &pending)
{
    ARGLIST first = nullptr;
    ARGLIST handle = expr->u.fcall.args;
    if (handle) {
        first = handle->next;
        handle->next = nullptr;
    }

    bool record = is_record(expr->type);
    int total = record ? 4 : 0;
    for (ARGLIST a = first; a; a = a->next) {
        if (is_record(a->arg->type)) {
            total += (int) ((ty_sizeof(a->arg->type) + 3ULL) / 4 * 4);
            continue;
        }
        unsigned int size = get_size_basic(tag_of(a->arg));
        if (tag_of(a->arg) == TYLONGDOUBLE && features.extended_long_double) {
            total += (int) size;
            continue;
        }
        if (size != get_size_basic(TYSIGNEDINT) &&
            size != get_size_basic(TYDOUBLE) && size != get_size_basic(TYPTR))
            bug("encode_fcall_expr: unpromoted argument type");
        total += size;
    }
    b_alloc_arglist(total);
    if (record) {
        auto temp = result_temps.find(expr);
        if (temp == result_temps.end())
            bug("encode_fcall_expr: no temporary for the result");
        b_push_loc_addr(temp->second);
        b_load_arg(TYPTR);
    }
    pending.push_back({ NEXT_ARG, expr, first });
}

/* One argument of the call: evaluated, then loaded into the area.  After
   the last one the function is called, by name or through its address. */
static void push_args(EXPR call, ARGLIST arg, WALK_STACK &pending)
{
    if (arg) {
        if (tag_of(arg->arg) == TYFLOAT && !features.float_arguments)
            bug("push_args: unconverted float argument");
        pending.push_back({ LOAD_ARG, call, arg });
        pending.push_back({ ENCODE_NODE, arg->arg, nullptr });
        return;
    }
    EXPR fcn = call->u.fcall.fcn;
    if (fcn->tag == VAR) {
        b_funcall_by_name(assembly_name(fcn->u.var.id), tag_of(call));
    } else {
        pending.push_back({ CALL_BY_PTR, call, nullptr });
        pending.push_back({ ENCODE_NODE, fcn, nullptr });
    }
}

/* Arithmetic and comparison operators, by the operand type on the left. */
static const struct {
    EXPR_OP op;
    B_ARITH_REL_OP arop;
} arith_rel_ops[] = {
    { MULT_EOP, B_MULT },     { DIV_EOP, B_DIV },        { MOD_EOP, B_MOD },
    { PLUS_EOP, B_ADD },      { MINUS_EOP, B_SUB },
    { LESS_EOP, B_LT },       { GREATER_EOP, B_GT },
    { LESSEQ_EOP, B_LE },     { GREATEREQ_EOP, B_GE },
    { EQUAL_EOP, B_EQ },      { UNEQUAL_EOP, B_NE },
    { LSHIFT_EOP, B_LSHIFT }, { RSHIFT_EOP, B_RSHIFT },
    { BITAND_EOP, B_BITAND }, { BITXOR_EOP, B_BITXOR },
    { BITOR_EOP, B_BITOR },
};

/* Where the bit-field that node designates (a member node, or the
   target of a compound assignment over one) lies: the size of its unit,
   its shift and width in the unit, and its signedness. */
struct BITFIELD_PLACE {
    unsigned int size, shift, width;
    BOOLEAN is_signed;
    unsigned int byte;    /* the unit's offset in the record */
};

/* The unit of a bit-field of width bits at bit offset bit, of a type of
   size bytes: the one of that size that holds it, or (under #pragma pack,
   where a field may cross such a boundary) the fewest bytes from the one
   of its first bit, 1, 2, 4 or 5. */
static void place_in_unit(BITFIELD_PLACE &place, unsigned long long bit, unsigned int size)
{
    unsigned int unit = 8 * size;
    if (place.width == 0 || bit / unit == (bit + place.width - 1) / unit) {
        place.size = size;
        place.byte = (unsigned int) (bit / unit * size);
        place.shift = (unsigned int) (bit % unit);
        return;
    }
    place.byte = (unsigned int) (bit / 8);
    place.shift = (unsigned int) (bit % 8);
    unsigned int end = place.shift + place.width;
    place.size = end <= 8 ? 1 : end <= 16 ? 2 : end <= 32 ? 4 : 5;
}

static BITFIELD_PLACE bitfield_place(EXPR node)
{
    if (node->tag == UNOP && node->u.unop.op == TARGET_EOP)
        node = node->u.unop.left;
    if (node->tag != BINOP || node->u.binop.op != MEMBER_EOP)
        bug("bitfield_place: not a member");
    BITFIELD_PLACE place;
    TYPETAG object = ty_query(ty_query_bitfield(node->type, &place.width));
    place_in_unit(place, (unsigned long long) node->u.binop.right->u.intconst.val,
                  ty_tag_facts(object).size);
    place.is_signed = !ty_is_unsigned_tag(object);
    return place;
}

/* The operator of a binary node, its operands pushed.  The tree puts the
   pointer of pointer arithmetic on the left, and gives both operands of
   any other operator the same type. */
static void encode_bin_expr(EXPR expr)
{
    EXPR left = expr->u.binop.left;
    EXPR right = expr->u.binop.right;
    TYPETAG ltag = tag_of(left);
    TYPETAG rtag = tag_of(right);
    EXPR_OP op = expr->u.binop.op;

    if (op == ASSIGN_EOP && is_record(left->type)) {
        b_copy_block(ty_sizeof(left->type));
        return;
    }
    if (op == ASSIGN_EOP && ltag == TYBITFIELD) {
        BITFIELD_PLACE place = bitfield_place(left);
        b_bitfield_store(place.size, place.shift, place.width, place.is_signed);
        return;
    }
    if (op == ASSIGN_EOP) {
        b_assign(ltag);
        return;
    }
    if (op == MEMBER_EOP && tag_of(expr) == TYBITFIELD) {
        BITFIELD_PLACE place = bitfield_place(expr);
        if (place.byte != 0)
            b_offset((int) place.byte);
        return;
    }
    if (op == MEMBER_EOP) {
        if (right->u.intconst.val != 0)
            b_offset((int) right->u.intconst.val);
        return;
    }
    for (const auto &entry : arith_rel_ops) {
        if (entry.op != op)
            continue;
        if ((op == PLUS_EOP || op == MINUS_EOP) && ltag == TYPTR
            && pointee_vla_slot(left->type) != 0)
            encode_vla_pointer_arith(entry.arop, rtag, pointee_vla_slot(left->type));
        else if ((op == PLUS_EOP || op == MINUS_EOP) && ltag == TYPTR)
            b_ptr_arith_op(entry.arop, rtag, pointee_size(left->type));
        else
            b_arith_rel_op(entry.arop, ltag);
        return;
    }
    bug("encode_bin_expr: illegal binary operator");
}

/* Increment and decrement forms. */
static const struct {
    EXPR_OP op;
    B_INC_DEC_OP idop;
} inc_dec_ops[] = {
    { POSTINC_EOP, B_POST_INC }, { POSTDEC_EOP, B_POST_DEC },
    { PREINC_EOP, B_PRE_INC },   { PREDEC_EOP, B_PRE_DEC },
};

/* The operator of a unary node, its operand pushed. */
static void encode_un_expr(EXPR expr)
{
    EXPR operand = expr->u.unop.left;
    TYPETAG typetag = tag_of(operand);
    EXPR_OP op = expr->u.unop.op;

    switch (op) {
    case CONVERT_EOP:
        /* A cast to void drops the value; an array or function
           designator's address is the pointer. */
        if (tag_of(expr) == TYVOID) {
            discard_value(typetag);
        } else if (typetag != TYARRAY && typetag != TYFUNC) {
            b_convert(typetag, tag_of(expr));
        }
        return;
    case DEREF_EOP:
        if (typetag == TYBITFIELD) {
            BITFIELD_PLACE place = bitfield_place(operand);
            b_bitfield_load(place.size, place.shift, place.width, place.is_signed);
            return;
        }
        b_deref(typetag);
        return;
    case INDIRECTION_EOP:
    case ADDRESS_EOP:
    case UPLUS_EOP:
        return;
    case UMINUS_EOP:
        b_negate(typetag);
        return;
    case COMPL_EOP:
        b_complement(typetag);
        return;
    case NOT_EOP:
        b_logical_not(typetag);
        return;
    case CLEAR_EOP:
        b_clear_block(ty_sizeof(operand->type));
        return;
    case TRAP_EOP:
        b_trap();
        return;
    case ABS_EOP:
        b_abs(typetag);
        return;
    default:
        break;
    }
    for (const auto &entry : inc_dec_ops) {
        if (entry.op != op)
            continue;
        if (typetag == TYBITFIELD) {
            BITFIELD_PLACE place = bitfield_place(operand);
            b_bitfield_inc_dec(place.size, place.shift, place.width, place.is_signed,
                               entry.idop);
            return;
        }
        unsigned int size = typetag == TYPTR ? pointee_size(operand->type) : 0;
        b_inc_dec(typetag, entry.idop, size);
        return;
    }
    bug("encode_un_expr: illegal unary operator");
}

/* ---- statements ---- */

void encode_expr_statement(EXPR expr)
{
    if (!expr || expr->tag == ERROR)
        return;
    encode_expr(expr);
    discard_value(tag_of(expr));
}

/* A structure or union result is copied to where the hidden pointer
   points, and that address is returned: *result_pointer = expr. */
static EXPR record_result(EXPR expr, TYPE result)
{
    EXPR pointer = make_frame_designator(result_pointer_offset,
                                         ty_build_ptr(result, NO_QUAL));
    return make_bin_expr(make_un_expr(rvalue(pointer), INDIRECTION_EOP), expr, ASSIGN_EOP);
}

/* The return sequence is emitted in place; the value is converted to the
   function's result type first.  In a function returning void the full
   language evaluates the value for its effects only (a void value, as
   gcc has it, without a warning). */
/* In the full language a note at the name of the function being defined
   follows a warning about its return statement, as gcc writes one. */
static void note_function_declared(void)
{
    if (!features.gnu_diagnostics || global_static_fname == NULL || *global_static_fname == 0)
        return;
    int block;
    ST_DR dr = st_lookup(st_enter_id(global_static_fname), &block);
    if (dr != NULL && dr->tag == FDECL && dr->u.decl.column > 0)
        note_place(DIAG_PLACE{dr->u.decl.line, dr->u.decl.column}, "declared here");
}

void encode_return(EXPR expr, TYPE result)
{
    if (features.skip_erroneous_code && expr && expr->tag == ERROR)
        return;
    if (!expr) {
        if (features.return_value_warnings && ty_query(result) != TYVOID) {
            warning_place(diag_here(), "return-type",
                          "'return' with no value, in function returning non-void");
            note_function_declared();
        }
        b_encode_return(TYVOID);
        return;
    }
    if (ty_query(result) == TYVOID) {
        BOOLEAN void_value = ty_query(expr->type) == TYVOID;
        if (void_value && features.void_return_values_discarded)
            ;
        else if (features.gnu_diagnostics) {
            warning("'return' with a value, in function returning void");
            note_function_declared();
        } else
            warning("value returned in function returning void");
        if (features.void_return_values_discarded) {
            encode_expr_statement(expr);
            b_encode_return(TYVOID);
            return;
        }
    } else if (is_record(result) && features.records_by_value
               && (expr = make_assign_conversion(expr, result, "return"))->tag == ERROR)
        return;
    else if (is_record(result) && (expr = record_result(expr, result))->tag == ERROR)
        return;
    else if (!is_record(result))
        expr = make_assign_conversion(rvalue(expr), result, "return");
    if (features.skip_erroneous_code && expr->tag == ERROR)
        return;
    encode_expr(expr);
    b_encode_return(tag_of(expr));
}

/* Locals reserved at the head of the switch body were skipped by the
   jump here, so they are reserved now, keeping the value on top. */
/* Where declarations may follow a case label, a jump to a later label
   skips their reservation too: the dispatch code reserves every local of
   the body. */
void encode_dispatch_start(void)
{
    if (frame.constructs.empty() || frame.constructs.back().tag != FC_SWITCH)
        bug("encode_dispatch_start: no open switch");
    int reserve = frame.constructs.back().reserve;
    int lowest = b_get_local_var_offset();
    if (features.block_items && lowest < frame.constructs.back().opened_at)
        reserve = lowest;
    if (reserve != 0)
        b_keep_top_below(reserve);
}

void encode_case_test(long long val, char *label, TYPETAG type)
{
    b_dispatch(B_EQ, type, val, label, TRUE);
}

void encode_case_range_test(long long low, long long high, char *label, TYPETAG type)
{
    char *next = new_symbol();
    b_dispatch(B_LT, type, low, next, FALSE);
    b_dispatch(B_LE, type, high, label, TRUE);
    b_label(next);
}

void encode_dispatch_end(char *default_label)
{
    b_internal_pop(TRUE);
    if (default_label)
        b_jump(default_label);
}

void encode_label(char *label)
{
    b_label(label);
}

void encode_label_target(char *label)
{
    b_label(label);
    b_set_stack_pointer();
}

void encode_jump(char *label)
{
    b_jump(label);
}

void encode_cond_jump(EXPR expr, BOOLEAN jval, char *label)
{
    if (expr->tag == ERROR)
        return;
    b_cond_jump(tag_of(expr), jval ? B_NONZERO : B_ZERO, label);
}

/* One step of a branch: jump to label when expr is nonzero (jval TRUE)
   or zero, or just a jump, or a label's place. */
typedef struct {
    enum { BRANCH_TEST, BRANCH_JUMP, BRANCH_LABEL } step;
    EXPR expr;
    BOOLEAN jval;
    char *label;
} BRANCH_ITEM;

/* Jumps to label when expr is nonzero (jval TRUE) or zero: the condition
   of a conditional picks the branch to test, a constant jumps or not, !x
   tests x the other way, and x != 0 tests x itself.  && and || are
   conditionals, so a long chain of them nests deeply: the steps wait on
   a stack of their own rather than the machine's, in the order in which
   a recursive walk would take them. */
static void encode_branch(EXPR expr, BOOLEAN jval, char *label)
{
    std::vector<BRANCH_ITEM> pending{ { BRANCH_ITEM::BRANCH_TEST, expr, jval, label } };
    while (!pending.empty()) {
        BRANCH_ITEM item = pending.back();
        pending.pop_back();
        if (item.step == BRANCH_ITEM::BRANCH_JUMP) {
            b_jump(item.label);
            continue;
        }
        if (item.step == BRANCH_ITEM::BRANCH_LABEL) {
            b_label(item.label);
            continue;
        }
        EXPR e = item.expr;
        while (e->tag == UNOP && e->u.unop.op == NOT_EOP) {
            e = e->u.unop.left;
            item.jval = !item.jval;
        }
        if (e->tag == BINOP && e->u.binop.op == UNEQUAL_EOP
            && is_null_constant(e->u.binop.right) && tag_of(e->u.binop.left) != TYPTR) {
            pending.push_back({ BRANCH_ITEM::BRANCH_TEST, e->u.binop.left, item.jval, item.label });
        } else if (e->tag == CONDOP && features.dead_code_dropped
                   && e->u.condop.cond->tag == INTCONST) {
            /* the branch a constant test takes, alone */
            EXPR taken = e->u.condop.cond->u.intconst.val != 0 ? e->u.condop.left
                                                               : e->u.condop.right;
            pending.push_back({ BRANCH_ITEM::BRANCH_TEST, taken, item.jval, item.label });
        } else if (e->tag == CONDOP) {
            char *else_label = new_symbol();
            char *end_label = new_symbol();
            pending.push_back({ BRANCH_ITEM::BRANCH_LABEL, nullptr, FALSE, end_label });
            pending.push_back({ BRANCH_ITEM::BRANCH_TEST, e->u.condop.right, item.jval, item.label });
            pending.push_back({ BRANCH_ITEM::BRANCH_LABEL, nullptr, FALSE, else_label });
            pending.push_back({ BRANCH_ITEM::BRANCH_JUMP, nullptr, FALSE, end_label });
            pending.push_back({ BRANCH_ITEM::BRANCH_TEST, e->u.condop.left, item.jval, item.label });
            pending.push_back({ BRANCH_ITEM::BRANCH_TEST, e->u.condop.cond, FALSE, else_label });
        } else if (e->tag == INTCONST) {
            if ((e->u.intconst.val != 0) == (item.jval != FALSE))
                b_jump(item.label);
        } else {
            encode_expr(e);
            encode_cond_jump(e, item.jval, item.label);
        }
    }
}

/* In the full language a test is promoted first (a float, an array, a
   function), a structure is refused, and an erroneous test generates
   nothing: it was reported, and the file is not assembled. */
char *encode_test(EXPR expr, BOOLEAN jval, char *label)
{
    if (features.scalar_tests && expr->tag != ERROR) {
        TYPETAG t = tag_of(expr);
        if (t == TYSTRUCT || t == TYUNION || t == TYVOID) {
            if (features.gnu_diagnostics && t == TYVOID)
                error("void value not ignored as it ought to be");
            else if (features.gnu_diagnostics)
                error("used %s type value where scalar is required",
                      t == TYUNION ? "union" : "struct");
            else
                error("a scalar is required in a condition");
            expr = make_error_expr(expr);
        } else {
            expr = make_unary_conversion(expr);
        }
    }
    if (features.skip_erroneous_code && expr->tag == ERROR)
        return label != NULL ? label : new_symbol();
    if (expr->tag == CONDOP || (features.dead_code_dropped && expr->tag == INTCONST)) {
        if (label == NULL)
            label = new_symbol();
        encode_branch(expr, jval, label);
        return label;
    }
    encode_expr(expr);
    if (label == NULL)
        label = new_symbol();
    encode_cond_jump(expr, jval, label);
    return label;
}

/* ---- global data ---- */

/* The element type of an object type (a basic type, or a structure or
   union), with the product of its dimensions in *count; an open
   outermost dimension counts as 1. */
/* The alignment that a typedef gives an object of type, or an array of
   them (full language); 0 for none. */
static unsigned int typedef_alignment(TYPE type)
{
    DIMFLAG dimflag;
    unsigned int dim;
    for (; ty_variant_alignment(type) == 0; type = ty_query_array(type, &dimflag, &dim))
        if (ty_query(type) != TYARRAY)
            return 0;
    return ty_variant_alignment(type);
}

static TYPE element_of(TYPE type, unsigned int *count)
{
    *count = 1;
    ds_top = 0;
    TYPETAG tag;
    while ((tag = ty_query(type)) == TYARRAY) {
        DIMFLAG dimflag;
        unsigned int dim;
        TYPE element = ty_query_array(type, &dimflag, &dim);
        if (dimflag == NO_DIM)
            dim = 1;
        if (ds_top == features.max_dimensions)
            bug("encode_global_decl: more than %d array dimensions",
                features.max_dimensions);
        if ((size_t) ds_top == dim_stack.size())
            dim_stack.push_back(0);
        dim_stack[ds_top++] = dim;
        *count *= dim;
        type = element;
    }
    if (tag == TYFUNC)
        bug("encode_global_decl: cannot allocate array of functions");
    if (tag == TYVOID)
        bug("encode_global_decl: void data type");
    return type;
}

/* The size and alignment of one element: a basic type is aligned to its
   whole size, unless that is no power of two (a long double's 12). */
static unsigned int element_size(TYPE element, unsigned int *align)
{
    if (is_record(element)) {
        *align = ty_alignof(element);
        return ty_sizeof(element);
    }
    unsigned int size = get_size_basic(ty_query(element));
    *align = (size & (size - 1)) == 0 ? size : ty_alignof(element);
    return size;
}

/* The storage of a global: aligned to its basic element type, sized by
   the product of its dimensions.  Functions have no storage.  An array
   whose dimension its initializer gives is sized after the initializer
   (encode_global_end). */
void encode_global_decl(char *id, TYPE type, BOOLEAN init_flag,
                        BOOLEAN is_static)
{
    if (ty_query(type) == TYFUNC)
        return;
    unsigned int count, align;
    unsigned int size = element_size(element_of(type, &count), &align);
    if (typedef_alignment(type) > align)
        align = typedef_alignment(type);
    if (symbol_alignment(id) > align)
        align = symbol_alignment(id);
    b_next_section(symbol_section(id));
    b_debug_global(id, type, !is_static);
    if (is_open_array(type))
        b_open_array_decl(id, (int) align, !is_static);
    else if (is_static)
        b_static_global_decl(id, (int) align, count * size);
    else
        b_global_decl(id, (int) align, count * size);
    if (!init_flag)
        b_skip(count * size);
}

void encode_global_end(char *id)
{
    b_close_array_decl(id);
}

void encode_static_local_start(char *label, TYPE type, unsigned int asked)
{
    unsigned int count, align;
    element_size(element_of(type, &count), &align);
    if (typedef_alignment(type) > asked)
        asked = typedef_alignment(type);
    b_static_local_open(label, (int) (asked > align ? asked : align));
}

void encode_static_local_end(void)
{
    b_static_local_close();
}

void encode_clear(unsigned int size)
{
    b_clear_block(size);
}

void encode_static_local(char *label, TYPE type, unsigned int asked)
{
    unsigned int count, align;
    unsigned int size = element_size(element_of(type, &count), &align);
    if (typedef_alignment(type) > asked)
        asked = typedef_alignment(type);
    b_static_local(label, (int) (asked > align ? asked : align), count * size);
}

/* The messages for an integer constant initializing an object of type
   tag; TRUE when the value is refused. */
int check_simple_init_int(TYPETAG tag, long long val)
{
    if (ty_is_floating_tag(tag)) {
        warning("converting integer to floating point in initializer");
        return FALSE;
    }
    if (ty_is_integer_tag(tag) || tag == TYENUM)
        return FALSE;
    switch (tag) {
    case TYPTR:
        if (val != 0) {
            error("type mismatch or nonzero pointer initializer");
            return TRUE;
        }
        return FALSE;
    case TYERROR:
        return TRUE;
    default:
        error("initializing illegal type");
        return TRUE;
    }
}

void encode_checked_init_int(TYPETAG tag, long long val)
{
    static char null_pointer[] = "0";

    if (ty_is_floating_tag(tag))
        b_alloc_gdata(tag, (double) val);
    else if (ty_is_long_long_tag(tag))
        b_alloc_gdata(tag, val);
    else if (tag == TYSIGNEDLONGINT || tag == TYUNSIGNEDLONGINT)
        b_alloc_gdata(tag, (long) (int) val);
    else if (tag == TYENUM)
        b_alloc_gdata(TYSIGNEDINT, (int) val);
    else if (tag == TYBOOL)
        b_alloc_gdata(tag, val != 0);
    else if (tag == TYPTR)
        b_alloc_gdata(TYPTR, null_pointer);
    else
        b_alloc_gdata(tag, (int) val);
}

int encode_simple_init_int(TYPETAG tag, long long val)
{
    if (check_simple_init_int(tag, val))
        return TRUE;
    encode_checked_init_int(tag, val);
    return FALSE;
}

/* A floating constant never initializes an integer or a pointer; a
   _Bool tests it. */
int check_simple_init_double(TYPETAG tag)
{
    if (ty_is_floating_tag(tag) || tag == TYBOOL)
        return FALSE;
    if (ty_is_integer_tag(tag) || tag == TYPTR || tag == TYENUM) {
        error("type mismatch in initializer");
        return TRUE;
    }
    if (tag == TYERROR)
        return TRUE;
    error("initializing illegal type");
    return TRUE;
}

void encode_checked_init_double(TYPETAG tag, long double val)
{
    if (tag == TYBOOL)
        b_alloc_gdata(tag, val != 0.0);
    else if (tag == TYLONGDOUBLE && features.extended_long_double)
        b_alloc_long_double(val);
    else
        b_alloc_gdata(tag, (double) val);
}

int encode_simple_init_double(TYPETAG tag, long double val)
{
    if (check_simple_init_double(tag))
        return TRUE;
    encode_checked_init_double(tag, val);
    return FALSE;
}

/* A complete structure's or union's layout: its members in order with
   their byte offsets and bit offsets, the named ones in order and by
   name, its size and its
   alignment.  A complete type never changes, so each is laid out once,
   when first asked. */
struct RECORD_LAYOUT {
    std::vector<std::pair<MEMBER_LIST, unsigned int>> members;
    std::vector<unsigned int> bit_offsets;
    std::vector<size_t> named;
    std::unordered_map<ST_ID, size_t> by_name;
    unsigned int size;
    unsigned int align;
};

static std::unordered_map<TYPE, RECORD_LAYOUT> record_layouts;

static const RECORD_LAYOUT &layout_of(TYPE type);

unsigned int ty_sizeof(TYPE type)
{
    TYPETAG tag = ty_query(type);
    if (ty_query_vla_slot(type) != 0)
        bug("ty_sizeof: a size known at run time");
    if ((tag >= TYVOID && tag <= TYSIGNEDCHAR) || ty_is_long_long_tag(tag)
        || tag == TYENUM || tag == TYPTR || tag == TYBOOL)
        return get_size_basic(tag);
    if (tag == TYARRAY) {
        DIMFLAG dimflag;
        unsigned int dim;
        TYPE element = ty_query_array(type, &dimflag, &dim);
        if (dimflag == NO_DIM) {
            error("no defined size for incomplete array type");
            return 0;
        }
        return ty_sizeof(element) * dim;
    }
    if (is_record(type)) {
        if (ty_retrieve_members(type) == NULL) {
            error("incomplete structure or union type");
            return 0;
        }
        return record_layout(type, NULL, NULL, NULL);
    }
    bug("ty_size_of: unsupported typetag");
}

/* The i386 rules: a scalar aligns to its size but at most 4, an array
   as its element, a structure or union as its most aligned member. */
unsigned int ty_alignof(TYPE type)
{
    if (ty_variant_alignment(type) != 0)
        return ty_variant_alignment(type);
    TYPETAG tag = ty_query(type);
    if (tag == TYARRAY) {
        DIMFLAG dimflag;
        unsigned int dim;
        return ty_alignof(ty_query_array(type, &dimflag, &dim));
    }
    if (is_record(type))
        return layout_of(type).align;
    if (ty_tag_facts(tag).align == 0)
        get_size_basic(tag);  /* reports a tag that is no object */
    return ty_tag_facts(tag).align;
}

/* An array without dimension as a member takes no room. */
static BOOLEAN is_flexible_array(TYPE type)
{
    DIMFLAG dimflag;
    unsigned int dim;
    return ty_query(type) == TYARRAY && (ty_query_array(type, &dimflag, &dim), dimflag == NO_DIM);
}

static unsigned long long round_up(unsigned long long n, unsigned int align)
{
    return (n + align - 1) / align * align;
}

/* The running placement of a record's members, in bits: the next free
   bit, the end of the farthest member and the record's alignment. */
struct PLACEMENT {
    unsigned long long pos = 0, end = 0;
    unsigned int align = 1;
};

/* The packing of the records defined under #pragma pack, by their
   member lists, and the packing in force. */
static std::unordered_map<MEMBER_LIST, unsigned int> packed_records;
static unsigned int record_packing = 0;

void set_record_packing(unsigned int pack)
{
    record_packing = pack;
}

/* GNU attributes of layouts: the alignment that aligned(N) asks of a
   record, and of a member with packed (alignment 1 unless aligned(N)
   asks more). */
static std::unordered_map<MEMBER_LIST, unsigned int> record_alignments;
static std::unordered_map<MEMBER_LIST, std::pair<unsigned int, bool>> member_alignments;

void set_record_attributes(MEMBER_LIST members, BOOLEAN packed, unsigned int align)
{
    if (members == NULL)
        return;
    if (packed) {
        BOOLEAN bitfields = FALSE;
        for (MEMBER_LIST m = members; m; m = m->next)
            bitfields = bitfields || ty_query(m->type) == TYBITFIELD;
        if (bitfields)
            error("bit-fields in a packed record are not supported");
        else
            packed_records[members] = 1;
    }
    if (align != 0)
        record_alignments[members] = align;
}

void set_member_alignment(MEMBER_LIST m, unsigned int align, BOOLEAN packed)
{
    if (ty_query(m->type) == TYBITFIELD) {
        if (align != 0 || packed)
            error("alignment attributes of bit-fields are not supported");
        return;
    }
    member_alignments[m] = { align, packed != FALSE };
}

/* Places member m and gives its bit offset.  A plain member goes to the
   next multiple of its alignment, which a packing (non-zero) may lower.
   A bit-field goes to the next free bit, or to the next unit of its type
   when it would cross a boundary of one (not under a packing, which
   lowers its alignment as a plain member's); a zero width only moves to
   that boundary.  An unnamed bit-field leaves the record's alignment
   alone.  A union's members all lie at 0. */
static unsigned long long place_member(PLACEMENT &pl, MEMBER_LIST m, BOOLEAN is_union,
                                       unsigned int pack)
{
    unsigned long long at = is_union ? 0 : pl.pos, bits;
    unsigned int a;
    if (ty_query(m->type) == TYBITFIELD) {
        unsigned int width;
        TYPE object = ty_query_bitfield(m->type, &width);
        unsigned int unit = 8 * ty_sizeof(object);
        if (width == 0 || (pack == 0 && at / unit != (at + width - 1) / unit))
            at = round_up(at, unit);
        bits = width;
        a = m->id != NULL ? ty_alignof(object) : 1;
        if (pack != 0 && pack < a)
            a = pack;
    } else {
        a = ty_alignof(m->type);
        if (pack != 0 && pack < a)
            a = pack;
        auto asked = member_alignments.find(m);
        if (asked != member_alignments.end()) {
            if (asked->second.second)
                a = 1;
            if (asked->second.first > a)
                a = asked->second.first;
        }
        at = round_up(at, 8 * a);
        bits = is_flexible_array(m->type) ? 0 : 8ULL * ty_sizeof(m->type);
    }
    pl.pos = at + bits;
    pl.end = pl.pos > pl.end ? pl.pos : pl.end;
    pl.align = a > pl.align ? a : pl.align;
    return at;
}

/* The size in bytes of the members placed: their bits rounded up to
   bytes, then to the alignment. */
static unsigned long long placed_size(const PLACEMENT &pl)
{
    return round_up(round_up(pl.end, 8) / 8, pl.align);
}

MEMBER_LIST fit_members(MEMBER_LIST members, BOOLEAN is_union)
{
    PLACEMENT pl;
    MEMBER_LIST last = NULL;
    unsigned int pack = record_packing;
    if (pack != 0 && members != NULL)
        packed_records[members] = pack;
    for (MEMBER_LIST m = members; m; last = m, m = m->next) {
        place_member(pl, m, is_union, pack);
        if (placed_size(pl) <= MAX_OBJECT_SIZE)
            continue;
        error("size of array is too large");
        if (last == NULL)
            return NULL;
        last->next = NULL;
        members->prev = last;
        break;
    }
    return members;
}

/* The byte offset of a member at bit offset at: a bit-field's is that of
   the unit of its type that holds it. */
static unsigned int member_byte_offset(MEMBER_LIST m, unsigned long long at)
{
    if (ty_query(m->type) != TYBITFIELD)
        return (unsigned int) (at / 8);
    BITFIELD_PLACE place;
    TYPE object = ty_query_bitfield(m->type, &place.width);
    place_in_unit(place, at, ty_sizeof(object));
    return place.byte;
}

BOOLEAN is_anonymous_member(MEMBER_LIST m)
{
    return m->id == NULL && is_record(m->type);
}

/* The members of anonymous member m, placed at bit offset at, become
   members of layout by their names. */
static void enter_anonymous_members(RECORD_LAYOUT &layout, MEMBER_LIST m, unsigned long long at)
{
    const RECORD_LAYOUT &inner = layout_of(m->type);
    for (const auto &named : inner.by_name) {
        unsigned long long bit = at + inner.bit_offsets[named.second];
        MEMBER_LIST member = inner.members[named.second].first;
        layout.by_name.emplace(named.first, layout.members.size());
        layout.members.push_back({ member, member_byte_offset(member, bit) });
        layout.bit_offsets.push_back((unsigned int) bit);
    }
}

/* The members are placed in order; the size is rounded up to the
   alignment, which is that of the most aligned named member. */
static const RECORD_LAYOUT &layout_of(TYPE type)
{
    static const RECORD_LAYOUT incomplete = { {}, {}, {}, {}, 0, 1 };
    if (ty_retrieve_members(type) == NULL)
        return incomplete;
    auto known = record_layouts.find(type);
    if (known != record_layouts.end())
        return known->second;
    RECORD_LAYOUT layout;
    BOOLEAN is_union = ty_query(type) == TYUNION;
    PLACEMENT pl;
    auto packed = packed_records.find(ty_retrieve_members(type));
    unsigned int pack = packed != packed_records.end() ? packed->second : 0;
    for (MEMBER_LIST m = ty_retrieve_members(type); m; m = m->next) {
        unsigned long long at = place_member(pl, m, is_union, pack);
        if (m->id != NULL) {
            layout.by_name.emplace(m->id, layout.members.size());
            layout.named.push_back(layout.members.size());
        } else if (is_anonymous_member(m)) {
            layout.named.push_back(layout.members.size());
        }
        layout.members.push_back({ m, member_byte_offset(m, at) });
        layout.bit_offsets.push_back((unsigned int) at);
        if (is_anonymous_member(m))
            enter_anonymous_members(layout, m, at);
    }
    auto aligned = record_alignments.find(ty_retrieve_members(type));
    if (aligned != record_alignments.end() && aligned->second > pl.align)
        pl.align = aligned->second;
    layout.size = (unsigned int) placed_size(pl);
    layout.align = pl.align;
    return record_layouts[type] = std::move(layout);
}

unsigned int member_bit_offset(TYPE type, ST_ID id)
{
    const RECORD_LAYOUT &layout = layout_of(type);
    auto found = layout.by_name.find(id);
    if (found == layout.by_name.end())
        bug("member_bit_offset: no such member");
    return layout.bit_offsets[found->second];
}

unsigned int record_layout(TYPE type, ST_ID id, int *offset, TYPE *member)
{
    const RECORD_LAYOUT &layout = layout_of(type);
    auto found = id != NULL ? layout.by_name.find(id) : layout.by_name.end();
    if (found != layout.by_name.end()) {
        *offset = (int) layout.members[found->second].second;
        *member = layout.members[found->second].first->type;
    }
    return layout.size;
}

MEMBER_LIST record_member(TYPE type, unsigned int n, unsigned int *bit_offset)
{
    const RECORD_LAYOUT &layout = layout_of(type);
    if (n >= layout.named.size())
        return NULL;
    *bit_offset = layout.bit_offsets[layout.named[n]];
    return layout.members[layout.named[n]].first;
}
