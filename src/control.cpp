/* The control stack of the function, loops and switches being compiled,
   and the code around the bodies of for loops and switches. */
#include "control.h"

#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

#include "backend-x86.h"
#include "encode.h"
#include "freelist.h"
#include "message.h"
#include "tree.h"

CONTROL global_control_stack = nullptr;

/* Released records, reused before the heap is asked for more.  Case lists
   are never released, so the label records are only ever taken. */
static CONTROL &control_link(CONTROL c) { return c->next; }
static LABEL_LIST &label_link(LABEL_LIST l) { return l->next; }
static FreeList<C_REC, control_link> c_free_list;
static FreeList<LAB_LIST_REC, label_link> l_free_list;

static CONTROL c_alloc(void) { return c_free_list.take("c_alloc"); }
static void c_free(CONTROL c) { c_free_list.give(c); }
static LABEL_LIST l_alloc(void) { return l_free_list.take("l_alloc"); }

/* The case values of each open switch, beside its case list, so that a
   switch of many cases is not scanned again for every new one.  A record
   forgets its values when it is popped. */
static std::unordered_map<CONTROL, std::unordered_set<int>> case_values;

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
        c->u.sw.reserve = 0;
        break;
    }
    c->next = global_control_stack;
    global_control_stack = c;
}

void pop_control(void)
{
    CONTROL top = global_control_stack;
    if (!top)
        bug("pop_control: empty stack");
    global_control_stack = top->next;
    case_values.erase(top);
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
    if (ty_query(expr->type) != TYSIGNEDINT) {
        error("switch expression not of integral type");
        return label;
    }
    encode_expr(expr);
    encode_jump(label);
    return label;
}

void end_switch(char *label)
{
    check_control(CT_SWITCH, "end_switch");
    CONTROL sw = global_control_stack;
    encode_jump(sw->u.sw.brk);
    encode_label(label);
    if (sw->u.sw.reserve != 0)
        b_keep_top_below(sw->u.sw.reserve);
    encode_switch_dispatch(sw->u.sw.cases, sw->u.sw.dflt);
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

void add_case_to_switch(EXPR expr, char *label)
{
    if (expr->tag == ERROR)
        return;
    if (expr->tag != INTCONST) {
        error("case label must be an integer constant");
        return;
    }
    CONTROL sw = innermost_switch();
    if (!sw) {
        error("case label not inside switch");
        return;
    }
    int val = expr->u.intconst.val;
    if (!case_values[sw].insert(val).second) {
        error("duplicate value in case label: %d", val);
        return;
    }
    LABEL_LIST node = l_alloc();
    node->label = label;
    node->val = val;
    node->next = sw->u.sw.cases;
    sw->u.sw.cases = node;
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
        encode_expr(test);
        encode_cond_jump(test, FALSE, global_control_stack->u.lp.brk);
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

/* Depth of if statements being compiled in the current function. */
static int if_depth = 0;

void start_if(void)
{
    if_depth++;
}

void end_if(void)
{
    if_depth--;
}

/* Code generated now may run any number of times per call (in a loop) or
   not at all (in an if, a loop or a switch). */
BOOLEAN in_conditional_code(void)
{
    if (if_depth > 0)
        return TRUE;
    for (CONTROL c = global_control_stack; c; c = c->next)
        if (c->tag != CT_FCN)
            return TRUE;
    return FALSE;
}

BOOLEAN in_loop(void)
{
    for (CONTROL c = global_control_stack; c; c = c->next)
        if (c->tag == CT_LOOP)
            return TRUE;
    return FALSE;
}

/* Locals declared in a switch body before its first label: the jump to
   the dispatch code skips their reservation, so the dispatch code makes
   it instead, down to the given frame offset. */
void note_switch_head_locals(int offset)
{
    CONTROL sw = global_control_stack;
    if (sw && sw->tag == CT_SWITCH && sw->u.sw.cases == nullptr
        && sw->u.sw.dflt == nullptr)
        sw->u.sw.reserve = offset;
}
