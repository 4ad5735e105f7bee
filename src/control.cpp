/* The control stack of the function, loops and switches being compiled,
   and the label protocol of each statement.  Code is written through the
   encoder; the encoder's frame is told when a loop or switch opens and
   closes (with its record) and when an if opens and closes. */
#include "control.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <map>
#include <vector>

#include "backend-x86.h"
#include "encode.h"
#include "language.h"
#include "freelist.h"
#include "message.h"
#include "symtab.h"
#include "tree.h"

CONTROL global_control_stack = nullptr;

/* Released records, reused before the heap is asked for more.  A switch's
   case list is released with its record. */
static CONTROL &control_link(CONTROL c) { return c->next; }
static LABEL_LIST &label_link(LABEL_LIST l) { return l->next; }
static FreeList<C_REC, control_link> c_free_list;
static FreeList<LAB_LIST_REC, label_link> l_free_list;

static CONTROL c_alloc(void) { return c_free_list.take("c_alloc"); }
static void c_free(CONTROL c) { c_free_list.give(c); }
static LABEL_LIST l_alloc(void) { return l_free_list.take("l_alloc"); }

/* The case values of each open switch, beside its case list, so that a
   switch of many cases is not scanned again for every new one: the ranges
   of values taken, each lowest value with its highest, ordered as the
   switch's type orders them.  A record forgets its values when it is
   popped. */
static std::unordered_map<CONTROL, std::map<unsigned long long, unsigned long long>> case_values;

/* Labels are made in a fixed order (continue before break), since the
   order fixes their numbers in the output. */
void push_control(CONTROL_TAG tag)
{
    if (tag != CT_FCN && tag != CT_LOOP && tag != CT_SWITCH)
        bug("push_control: unknown control tag");
    CONTROL c = c_alloc();
    c->tag = tag;
    switch (tag) {
    case CT_FCN:
        c->u.fn.ret = new_symbol();
        c->u.fn.type = nullptr;
        break;
    case CT_LOOP:
        c->u.lp.cont = new_symbol();
        c->u.lp.brk = new_symbol();
        break;
    case CT_SWITCH:
        c->u.sw.cases = nullptr;
        c->u.sw.dflt = nullptr;
        c->u.sw.brk = new_symbol();
        c->u.sw.type = TYSIGNEDINT;
        c->u.sw.is_unsigned = FALSE;
        break;
    }
    c->next = global_control_stack;
    global_control_stack = c;
    if (tag == CT_LOOP)
        frame_open_loop();
    else if (tag == CT_SWITCH)
        frame_open_switch();
}

void pop_control(void)
{
    CONTROL top = global_control_stack;
    if (!top)
        bug("pop_control: empty stack");
    if (top->tag != CT_FCN)
        frame_close_construct();
    global_control_stack = top->next;
    case_values.erase(top);
    if (top->tag == CT_SWITCH)
        for (LABEL_LIST l = top->u.sw.cases; l != nullptr;) {
            LABEL_LIST next = l->next;
            l_free_list.give(l);
            l = next;
        }
    c_free(top);
}

void check_control(CONTROL_TAG tag, const char *caller)
{
    if (!global_control_stack || global_control_stack->tag != tag)
        bug("%s: check_control: global control stack is incorrect", caller);
}

/* The value is pushed and control jumps past the body to the dispatch
   code, which end_switch emits once all the cases are known. */
char *start_switch(EXPR sw_expr)
{
    char *label = new_symbol();
    push_control(CT_SWITCH);
    EXPR expr = make_unary_conversion(rvalue(sw_expr));
    if (expr->tag == ERROR)
        return label;
    TYPETAG t = ty_query(expr->type);
    if (t != TYSIGNEDINT && !(t == TYUNSIGNEDINT && features.wide_integers)
        && !ty_is_long_long_tag(t)) {
        error("%s", features.gnu_diagnostics ? "switch quantity not an integer" : "switch expression not of integral type");
        return label;
    }
    /* equality of 32-bit words does not depend on their signedness */
    global_control_stack->u.sw.type = ty_is_long_long_tag(t) ? t : TYSIGNEDINT;
    global_control_stack->u.sw.is_unsigned = ty_is_unsigned_tag(t);
    encode_expr(expr);
    encode_jump(label);
    return label;
}

/* The optimized code dispatches a 32-bit switch of at least four case
   values through a table when the values are dense enough (the table at
   most four entries a value, and 4096 in all); the values outside and the
   gaps go to the default, else past the body. */
static bool dispatch_by_table(CONTROL sw, TYPETAG order)
{
    if (!b_dispatch_tables() || sw->u.sw.type != TYSIGNEDINT)
        return false;
    const long long LIMIT = 4096;
    auto word = [order](long long v) {
        return order == TYUNSIGNEDINT ? (long long) (unsigned int) v : (long long) (int) v;
    };
    long long count = 0, low = 0, high = 0;
    for (LABEL_LIST c = sw->u.sw.cases; c; c = c->next) {
        long long a = word(c->val), b = word(c->high);
        if (b - a >= LIMIT)
            return false;
        if (count == 0 || a < low)
            low = a;
        if (count == 0 || b > high)
            high = b;
        count += b - a + 1;
    }
    if (count < 4 || high - low >= LIMIT || high - low + 1 > 4 * count)
        return false;
    char *otherwise = sw->u.sw.dflt ? sw->u.sw.dflt : sw->u.sw.brk;
    std::vector<const char *> labels((size_t) (high - low + 1), otherwise);
    for (LABEL_LIST c = sw->u.sw.cases; c; c = c->next)
        for (long long v = word(c->val); v <= word(c->high); v++)
            labels[(size_t) (v - low)] = c->label;
    b_dispatch_table(low, labels, otherwise);
    return true;
}

void end_switch(char *label)
{
    check_control(CT_SWITCH, "end_switch");
    CONTROL sw = global_control_stack;
    encode_jump(sw->u.sw.brk);
    encode_label(label);
    encode_dispatch_start();
    TYPETAG order = sw->u.sw.is_unsigned && sw->u.sw.type == TYSIGNEDINT ? TYUNSIGNEDINT
                                                                          : sw->u.sw.type;
    if (!dispatch_by_table(sw, order)) {
        for (LABEL_LIST c = sw->u.sw.cases; c; c = c->next)
            if (c->high == c->val)
                encode_case_test(c->val, c->label, sw->u.sw.type);
            else
                encode_case_range_test(c->val, c->high, c->label, order);
        encode_dispatch_end(sw->u.sw.dflt);
    }
    encode_label(sw->u.sw.brk);
    pop_control();
}

/* The switch that a case or default belongs to: the innermost one, past
   any loops inside it; null outside every switch. */
static CONTROL innermost_switch(void)
{
    for (CONTROL c = global_control_stack; c; c = c->next) {
        if (c->tag == CT_SWITCH)
            return c;
        if (c->tag != CT_LOOP)
            return nullptr;
    }
    return nullptr;
}

/* The value of a case constant in the switch's type: a 64-bit switch
   compares each case converted to its type, a 32-bit one the low 32
   bits. */
static long long case_value(CONTROL sw, EXPR expr)
{
    return ty_is_long_long_tag(sw->u.sw.type)
        ? make_cast_expr(ty_build_basic(sw->u.sw.type), expr)->u.intconst.val
        : (int) expr->u.intconst.val;
}

/* VAL's place in the order of the switch's type. */
static unsigned long long case_order(CONTROL sw, long long val)
{
    if (sw->u.sw.is_unsigned)
        return ty_is_long_long_tag(sw->u.sw.type) ? (unsigned long long) val
                                                  : (unsigned int) val;
    return (unsigned long long) val ^ (1ULL << 63);
}

void add_case_to_switch(EXPR expr, char *label, EXPR high)
{
    if (expr->tag == ERROR || (high != nullptr && high->tag == ERROR))
        return;
    if (expr->tag != INTCONST || (high != nullptr && high->tag != INTCONST)) {
        error("%s", features.gnu_diagnostics ? "case label does not reduce to an integer constant"
                                           : "case label must be an integer constant");
        return;
    }
    CONTROL sw = innermost_switch();
    if (!sw) {
        error("%s", features.gnu_diagnostics ? "case label not within a switch statement"
                                           : "case label not inside switch");
        return;
    }
    long long val = case_value(sw, expr);
    long long top = high != nullptr ? case_value(sw, high) : val;
    unsigned long long low_key = case_order(sw, val), high_key = case_order(sw, top);
    if (high_key < low_key) {
        warning("empty range specified");
        return;
    }
    /* the range taken that starts last at or below the new one's top is
       the only one that may overlap it */
    auto &taken = case_values[sw];
    auto next = taken.upper_bound(high_key);
    if (next != taken.begin() && std::prev(next)->second >= low_key) {
        if (high != nullptr)
            error("duplicate (or overlapping) case value");
        else if (features.gnu_diagnostics)
            error("duplicate case value");
        else
            error("duplicate value in case label: %lld", val);
        return;
    }
    taken.emplace(low_key, high_key);
    LABEL_LIST node = l_alloc();
    node->label = label;
    node->val = val;
    node->high = top;
    node->next = sw->u.sw.cases;
    sw->u.sw.cases = node;
    frame_switch_labelled();
}

void add_default_to_switch(char *label)
{
    CONTROL sw = innermost_switch();
    if (!sw) {
        error("default label not inside switch");
        return;
    }
    if (sw->u.sw.dflt) {
        error("duplicate default label inside switch");
        return;
    }
    sw->u.sw.dflt = label;
    frame_switch_labelled();
}

/* Without a test the loop runs until a break. */
char *start_for_loop(EXPR init, EXPR test)
{
    push_control(CT_LOOP);
    if (init)
        encode_expr_statement(rvalue(init));
    char *label = new_symbol();
    encode_label(label);
    if (test) {
        test = rvalue(test);
        encode_test(test, FALSE, global_control_stack->u.lp.brk);
    }
    return label;
}

/* continue lands before the third clause. */
void end_for_loop(EXPR inc, char *test_label)
{
    check_control(CT_LOOP, "end_for_loop");
    CONTROL lp = global_control_stack;
    encode_label(lp->u.lp.cont);
    if (inc)
        encode_expr_statement(inc);
    encode_jump(test_label);
    encode_label(lp->u.lp.brk);
    pop_control();
}

/* ---- the function ---- */

/* The labels of the function being compiled, in the order they were
   first met, by definition or by goto, and each one's place in that
   order by its name. */
typedef struct {
    ST_ID id;
    char *label;
    BOOLEAN defined;
    /* where defined: the dynamic blocks live there; before: those live
       at each goto to it */
    std::vector<int> dynamic;
    std::vector<std::vector<int>> gotos;
} USER_LABEL;

static std::vector<USER_LABEL> user_labels;
static std::unordered_map<ST_ID, size_t> user_label_index;

static void forget_labels(void)
{
    user_labels.clear();
    user_label_index.clear();
}

void start_function(TYPE result)
{
    push_control(CT_FCN);
    global_control_stack->u.fn.type = result;
    forget_labels();
}

static void check_labels(void)
{
    for (const USER_LABEL &l : user_labels)
        if (!l.defined)
            error("label `%s' used but not defined", st_get_id_str(l.id));
    forget_labels();
}

/* Each return statement emits its own return sequence, so nothing jumps
   to the return label; it is placed all the same. */
void end_function(void)
{
    check_control(CT_FCN, "close_fcn");
    check_labels();
    encode_label(global_control_stack->u.fn.ret);
    pop_control();
    if (global_control_stack)
        bug("close_fcn: nonempty control stack");
}

/* ---- if ---- */

/* The false label is made after the test is encoded: the test may take
   labels of its own (constants), and the order fixes their numbers. */
char *start_if_statement(EXPR test)
{
    EXPR t = rvalue(test);
    char *false_label = encode_test(t, FALSE, nullptr);
    frame_open_if();
    return false_label;
}

char *start_else_part(char *false_label)
{
    char *end_label = new_symbol();
    encode_jump(end_label);
    encode_label(false_label);
    return end_label;
}

void end_if_statement(char *label)
{
    encode_label(label);
    frame_close_if();
}

/* ---- while and do ---- */

/* The test is read before the loop starts, but its code is placed at
   the continue label, inside the loop. */
void start_while_loop(EXPR test)
{
    EXPR t = rvalue(test);
    push_control(CT_LOOP);
    encode_label(global_control_stack->u.lp.cont);
    encode_test(t, FALSE, global_control_stack->u.lp.brk);
}

void end_while_loop(void)
{
    check_control(CT_LOOP, "gram: WHILE statement");
    encode_jump(global_control_stack->u.lp.cont);
    encode_label(global_control_stack->u.lp.brk);
    pop_control();
}

char *start_do_loop(void)
{
    push_control(CT_LOOP);
    char *top_label = new_symbol();
    encode_label(top_label);
    return top_label;
}

/* continue lands before the test. */
void end_do_loop(EXPR test, char *top_label)
{
    check_control(CT_LOOP, "gram: DO statement");
    EXPR t = rvalue(test);
    encode_label(global_control_stack->u.lp.cont);
    encode_test(t, TRUE, top_label);
    encode_label(global_control_stack->u.lp.brk);
    pop_control();
}

/* ---- return, break, continue ---- */

void return_statement(EXPR expr)
{
    encode_return(expr, function_record("encode_return")->u.fn.type);
}

/* break leaves the construct on top of the stack, loop or switch alike. */
void break_statement(void)
{
    CONTROL top = global_control_stack;
    if (!top)
        bug("encode_break: empty global control stack");
    switch (top->tag) {
    case CT_LOOP:
        encode_jump(top->u.lp.brk);
        break;
    case CT_SWITCH:
        encode_jump(top->u.sw.brk);
        break;
    case CT_FCN:
        error("break not inside switch or loop");
        break;
    default:
        bug("encode_break: unknown control tag");
    }
}

/* continue belongs to the innermost loop, past any enclosing switches. */
void continue_statement(void)
{
    CONTROL loop = innermost_loop();
    if (loop)
        encode_jump(loop->u.lp.cont);
    else
        error("continue not inside loop");
}

/* ---- labels and goto ---- */

static USER_LABEL &user_label(ST_ID id)
{
    auto found = user_label_index.emplace(id, user_labels.size());
    if (!found.second)
        return user_labels[found.first->second];
    user_labels.push_back({ id, new_symbol(), FALSE, {}, {} });
    return user_labels.back();
}

/* A goto may leave the scope of a variable-length array, never enter
   one: the blocks live at the label are live at the goto too. */
static void check_jump(const USER_LABEL &l, const std::vector<int> &at_goto)
{
    if (l.dynamic.size() > at_goto.size()
        || !std::equal(l.dynamic.begin(), l.dynamic.end(), at_goto.begin()))
        error("jump into scope of identifier with variably modified type");
}

void define_label(ST_ID id)
{
    USER_LABEL &l = user_label(id);
    if (l.defined) {
        error("label `%s' already defined", st_get_id_str(id));
        return;
    }
    l.defined = TRUE;
    l.dynamic = frame_dynamic_blocks();
    for (const std::vector<int> &at_goto : l.gotos)
        check_jump(l, at_goto);
    l.gotos.clear();
    encode_label_target(l.label);
}

void goto_statement(ST_ID id)
{
    USER_LABEL &l = user_label(id);
    if (l.defined)
        check_jump(l, frame_dynamic_blocks());
    else
        l.gotos.push_back(frame_dynamic_blocks());
    encode_jump(l.label);
}

/* ---- queries ---- */

CONTROL function_record(const char *caller)
{
    for (CONTROL c = global_control_stack; c; c = c->next)
        if (c->tag == CT_FCN)
            return c;
    bug("%s: cannot find function control record", caller);
}

CONTROL innermost_loop(void)
{
    for (CONTROL c = global_control_stack; c; c = c->next)
        if (c->tag == CT_LOOP)
            return c;
    return nullptr;
}

BOOLEAN in_function(void)
{
    return global_control_stack != nullptr;
}
