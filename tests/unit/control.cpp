// The control stack: label creation order, the code around for loops and
// switches (seen through the back end's comment and label lines), and the
// case and default bookkeeping with its messages.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "backend-x86.h"
#include "control.h"
#include "encode.h"
#include "message.h"
#include "support.h"
#include "symtab.h"
#include "tree.h"
#include "types.h"

namespace {

using unit_support::CapturingTest;
using unit_support::trace;

TYPE ty(TYPETAG tag) { return ty_build_basic(tag); }

// The union part of the node stays as e_alloc left it, so a caller that wants a usable tree must
// fill the fields for its tag. ERROR nodes are used just as they come from here.
EXPR node(EXPR_TAG tag, TYPE type)
{
    EXPR e = e_alloc();
    e->tag = tag;
    e->type = type;
    return e;
}

// Every variable built here has the same name, so the traces tell them apart by the frame offset
// alone: local(-4, i) shows up as "offset = -4". The node stands for the variable's address; the
// code under test adds the fetch where it needs the value.
EXPR local(int offset, TYPE type)
{
    EXPR e = node(VAR, type);
    e->u.var.id = st_enter_id("loc");
    e->u.var.sc = AUTO_SC;
    e->u.var.binding = offset;
    e->u.var.is_ref = FALSE;
    e->u.var.label = nullptr;
    e->u.var.align = 0;
    return e;
}

EXPR un(EXPR_OP op, TYPE type, EXPR operand)
{
    EXPR e = node(UNOP, type);
    e->u.unop.op = op;
    e->u.unop.left = operand;
    return e;
}

EXPR ic(int val) { return make_int_const_expr(val); }

// The number of the next label that new_symbol will make.
int next_label()
{
    // Asking uses up a label itself: if new_symbol returns ".LC7", substr(3) leaves "7" and the
    // result is 8. Take the number after any setup that makes labels and right before the calls
    // being measured, or the expected numbers will be off.
    return std::stoi(std::string(new_symbol()).substr(3)) + 1;
}

std::string lab(int n) { return ".LC" + std::to_string(n); }

// The control stack is a global that outlives a test, so the function record pushed here has to be
// popped by the test body; a record left behind would lie beneath the next test's records.
class Control : public CapturingTest {
protected:
    void SetUp() override
    {
        start_capture();
        b_func_prologue("t");   // constants need the text section
        push_control(CT_FCN);
        // The record comes from push_control without a result type, so it is filled in by hand. A
        // test about another result type overwrites this field.
        global_control_stack->u.fn.type = ty(TYSIGNEDINT);
    }
    // Stops capturing; returns the trace of standard output, keeps stderr.
    std::string output()
    {
        // The text is cut just behind the function's label, so expected strings start with the
        // first operation the test itself caused. Stopping the capture also makes the messages
        // available in err, so tests call this before they compare err.
        std::string out = trace(stop_capture());
        return out.substr(out.find("t:\n") + 3);   // after the prologue
    }
};

TEST_F(Control, RecordsTakeLabelsInOrderAndPopToFunction)
{
    // Kept so that the test can check that popping leads back to this very record and not merely
    // to one with the same tag.
    CONTROL fcn = global_control_stack;
    int n = next_label();
    push_control(CT_LOOP);
    // A loop record takes two numbers, continue before break, and a switch record takes one. With
    // n = 5 the loop gets .LC5 and .LC6, and the switch nested in it gets .LC7.
    EXPECT_EQ(lab(n), global_control_stack->u.lp.cont);
    EXPECT_EQ(lab(n + 1), global_control_stack->u.lp.brk);
    push_control(CT_SWITCH);
    EXPECT_EQ(lab(n + 2), global_control_stack->u.sw.brk);
    EXPECT_EQ(nullptr, global_control_stack->u.sw.cases);
    EXPECT_EQ(nullptr, global_control_stack->u.sw.dflt);
    EXPECT_EQ(CT_LOOP, global_control_stack->next->tag);
    pop_control();
    pop_control();
    EXPECT_EQ(fcn, global_control_stack);
    pop_control();
    EXPECT_EQ(nullptr, global_control_stack);
    // Pushing and popping records writes no code; labels get their names here but are placed by
    // the statement functions.
    EXPECT_EQ("", output());
}

TEST_F(Control, ForWithoutClausesLoopsUntilBreak)
{
    // The loop record takes n and n + 1 for continue and break before the test label is made, so
    // the test label is n + 2 although it is the first one to appear in the output.
    int n = next_label();
    char *test = start_for_loop(nullptr, nullptr);
    break_statement();
    end_for_loop(nullptr, test);
    pop_control();
    // continue, break, then the test label
    EXPECT_EQ(lab(n + 2), test);
    // With no test expression there is no conditional jump, so the break is the sole way out. The
    // continue label is still placed before the jump back, even though nothing jumps to it here.
    EXPECT_EQ(lab(n + 2) + ":\n" +
                  "b_jump ( destination = " + lab(n + 1) + " )\n" +
                  lab(n) + ":\n" +
                  "b_jump ( destination = " + lab(n + 2) + " )\n" +
                  lab(n + 1) + ":\n",
              output());
}

TEST_F(Control, ForClausesAreFetchedAndDiscarded)
{
    TYPE i = ty(TYSIGNEDINT);
    int n = next_label();
    // for (x; i; i++) continue;
    char *test = start_for_loop(local(-4, i), local(-8, i));
    // The body is just this jump, so in the trace it stands directly before the continue label it
    // aims at.
    continue_statement();
    end_for_loop(un(POSTINC_EOP, i, local(-8, i)), test);
    pop_control();
    std::string cont = lab(n), brk = lab(n + 1);
    // The first clause runs once, ahead of the test label, and its value is popped. The increment
    // sits behind the continue label, so that a continue still performs it before going back to
    // the test. Its operand is not fetched first, since b_inc_dec works on the address.
    EXPECT_EQ("b_push_loc_addr (offset = -4)\n"
              "b_deref (signed int)\n"
              "b_pop ()\n" +
                  lab(n + 2) + ":\n" +
                  "b_push_loc_addr (offset = -8)\n"
                  "b_deref (signed int)\n"
                  "b_cond_jump (signed int, ZERO,\n"
                  "             " + brk + ")\n" +
                  "b_jump ( destination = " + cont + " )\n" +
                  cont + ":\n" +
                  "b_push_loc_addr (offset = -8)\n"
                  "b_inc_dec (signed int, POS-INC)\n"
                  "b_pop ()\n"
                  "b_jump ( destination = " + lab(n + 2) + " )\n" +
                  brk + ":\n",
              output());
}

TEST_F(Control, SwitchDispatchesNewestCaseFirstAfterBody)
{
    int n = next_label();
    // The value is computed here and control jumps forward to the dispatch code, because the cases
    // are not known until the body has been read. The returned label has to be handed to
    // end_switch, which places it.
    char *dispatch = start_switch(local(-4, ty(TYSIGNEDINT)));
    EXPECT_EQ(lab(n), dispatch);   // made before the break label
    std::string brk = lab(n + 1);
    const char *case_labels[] = {"C1", "C2", "C3"};
    for (int v = 1; v <= 3; v++) {
        // Adding a case merely records its value and label in the switch record; placing the label
        // in the code is the caller's job, hence the separate encode_label call.
        add_case_to_switch(ic(v), (char *) case_labels[v - 1]);
        encode_label((char *) case_labels[v - 1]);
    }
    add_default_to_switch((char *) "CD");
    encode_label((char *) "CD");
    break_statement();
    // Before the dispatch code comes a jump to the break label, so that a body running off its end
    // does not fall into the comparisons. After the explicit break above, this gives two equal
    // jumps in a row.
    end_switch(dispatch);
    EXPECT_EQ(CT_FCN, global_control_stack->tag);
    pop_control();
    std::string out = output();
    // Each dispatch step makes a skip label of its own; drop those.
    std::string steps;
    // Lines that start with ".LC" are label definitions. The break label and the dispatch label
    // are kept because their places matter; C1 to C3 and CD do not start with ".LC" and pass
    // anyway.
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (!(line.rfind(".LC", 0) == 0 && line != brk + ":" &&
              line != lab(n) + ":"))
            steps += line + "\n";
    // Cases are put at the front of the list, so values added as 1, 2, 3 are compared as 3, 2, 1.
    // The switch value stays on the stack during the comparisons: a match pops it on the jump, and
    // if none matches it is popped before the jump to the default.
    EXPECT_EQ("b_push_loc_addr (offset = -4)\n"
              "b_deref (signed int)\n"
              "b_jump ( destination = " + lab(n) + " )\n" +
                  "C1:\nC2:\nC3:\nCD:\n" +
                  "b_jump ( destination = " + brk + " )\n" +
                  "b_jump ( destination = " + brk + " )\n" +
                  lab(n) + ":\n" +
                  "b_dispatch (  == ,signed int, 3, C3, pop on jump )\n"
                  "b_jump ( destination = C3 )\n"
                  "b_dispatch (  == ,signed int, 2, C2, pop on jump )\n"
                  "b_jump ( destination = C2 )\n"
                  "b_dispatch (  == ,signed int, 1, C1, pop on jump )\n"
                  "b_jump ( destination = C1 )\n"
                  "b_pop ()\n"
                  "b_jump ( destination = CD )\n" +
                  brk + ":\n",
              steps);
    EXPECT_EQ("", err);
}

TEST_F(Control, SwitchValueIsPromotedOrRefused)
{
    // start_switch pushes a switch record even when it refuses the expression, so that the rest of
    // the statement can still be handled. That is why a pop follows each of the three calls.
    char *l1 = start_switch(local(-4, ty(TYSIGNEDCHAR)));
    pop_control();
    char *l2 = start_switch(local(-8, ty(TYDOUBLE)));
    pop_control();
    char *l3 = start_switch(node(ERROR, ty(TYSIGNEDINT)));
    pop_control();
    pop_control();
    // Only the char switch writes code, widened to int before the jump. The double gives a message
    // and no code, and the ERROR node gives neither, as its fault counts as reported already; yet
    // both calls still return a label.
    EXPECT_EQ(std::string("b_push_loc_addr (offset = -4)\n"
                          "b_deref (signed char)\n"
                          "b_convert (signed char -> signed int)\n"
                          "b_jump ( destination = ") +
                  l1 + " )\n",
              output());
    EXPECT_NE(nullptr, l2);
    EXPECT_NE(nullptr, l3);
    EXPECT_EQ("line 1: ERROR -- switch expression not of integral type\n", err);
}

TEST_F(Control, CasesBelongToInnermostSwitchPastLoops)
{
    push_control(CT_SWITCH);
    CONTROL outer = global_control_stack;
    push_control(CT_LOOP);
    // The loop record is on top here, but cases and defaults look further down for the nearest
    // switch and so land in the outer one.
    add_case_to_switch(ic(1), (char *) "A");
    add_default_to_switch((char *) "AD");
    push_control(CT_SWITCH);
    add_case_to_switch(ic(1), (char *) "B");   // no clash with the outer 1
    pop_control();
    // With the inner switch popped, the outer one is again the nearest, so its list now reads C,
    // A, newest first. The inner B never enters it.
    add_case_to_switch(ic(-1), (char *) "C");
    pop_control();
    ASSERT_NE(nullptr, outer->u.sw.cases);
    EXPECT_STREQ("C", outer->u.sw.cases->label);
    EXPECT_EQ(-1, outer->u.sw.cases->val);
    EXPECT_STREQ("A", outer->u.sw.cases->next->label);
    EXPECT_EQ(nullptr, outer->u.sw.cases->next->next);
    EXPECT_STREQ("AD", outer->u.sw.dflt);
    pop_control();
    pop_control();
    // The text is not needed; the call ends the capture so that err can be compared.
    output();
    EXPECT_EQ("", err);
}

TEST_F(Control, MisplacedCasesAndDefaultsAreReported)
{
    // Only the function record is on the stack at this point, so both calls find no switch and are
    // reported without recording anything.
    add_case_to_switch(ic(1), (char *) "X");
    add_default_to_switch((char *) "XD");
    push_control(CT_SWITCH);
    CONTROL sw = global_control_stack;
    add_case_to_switch(local(-4, ty(TYSIGNEDINT)), (char *) "V");
    add_case_to_switch(ic(2), (char *) "A");
    add_case_to_switch(ic(2), (char *) "B");
    // An erroneous expression is dropped in silence. Of the six calls refused in this test, this
    // is the one without a line in the expected messages.
    add_case_to_switch(node(ERROR, ty(TYSIGNEDINT)), (char *) "E");
    add_default_to_switch((char *) "D1");
    add_default_to_switch((char *) "D2");
    ASSERT_NE(nullptr, sw->u.sw.cases);
    // A refused case or default leaves the record as it was: the first case with value 2 and the
    // first default win, and B and D2 are dropped.
    EXPECT_STREQ("A", sw->u.sw.cases->label);
    EXPECT_EQ(nullptr, sw->u.sw.cases->next);
    EXPECT_STREQ("D1", sw->u.sw.dflt);
    pop_control();
    pop_control();
    output();
    EXPECT_EQ("line 1: ERROR -- case label not inside switch\n"
              "line 1: ERROR -- default label not inside switch\n"
              "line 1: ERROR -- case label must be an integer constant\n"
              "line 1: ERROR -- duplicate value in case label: 2\n"
              "line 1: ERROR -- duplicate default label inside switch\n",
              err);
}

TEST_F(Control, IfTakesItsLabelAfterTheTestAndElseJumpsPastItsPart)
{
    TYPE i = ty(TYSIGNEDINT);
    int n = next_label();
    // if (x) ; else ;   with a test that takes no label of its own
    char *false_label = start_if_statement(local(-4, i));
    EXPECT_EQ(lab(n), false_label);
    // Takes the label for the end, writes the jump over the else part and only then places the
    // false label, so the then part cannot run into the else part. The returned label replaces the
    // old one for end_if_statement.
    char *end_label = start_else_part(false_label);
    EXPECT_EQ(lab(n + 1), end_label);
    end_if_statement(end_label);
    pop_control();
    EXPECT_EQ("b_push_loc_addr (offset = -4)\n"
              "b_deref (signed int)\n"
              "b_cond_jump (signed int, ZERO,\n"
              "             " + lab(n) + ")\n" +
                  "b_jump ( destination = " + lab(n + 1) + " )\n" +
                  lab(n) + ":\n" + lab(n + 1) + ":\n",
              output());
}

TEST_F(Control, WhileTestsAtContinueAndDoTestsAfterTheBody)
{
    TYPE i = ty(TYSIGNEDINT);
    int n = next_label();
    // while (x) continue;
    start_while_loop(local(-4, i));
    // The while loop's record is on top, so innermost_loop returns exactly that one.
    EXPECT_EQ(global_control_stack, innermost_loop());
    continue_statement();
    end_while_loop();
    // do break; while (x);
    char *top = start_do_loop();
    EXPECT_EQ(lab(n + 4), top);   // after the loop's own two labels
    break_statement();
    end_do_loop(local(-4, i), top);
    EXPECT_EQ(nullptr, innermost_loop());
    pop_control();
    std::string cont = lab(n), brk = lab(n + 1);
    std::string dcont = lab(n + 2), dbrk = lab(n + 3);
    // A while loop needs no label besides its two, since its test stands at the continue label;
    // the continue and the loop's end therefore give the same jump twice. The do loop needs a
    // third label for its top, and it jumps there on NON-ZERO where the while loop leaves on ZERO.
    EXPECT_EQ(cont + ":\n" +
                  "b_push_loc_addr (offset = -4)\n"
                  "b_deref (signed int)\n"
                  "b_cond_jump (signed int, ZERO,\n"
                  "             " + brk + ")\n" +
                  "b_jump ( destination = " + cont + " )\n" +
                  "b_jump ( destination = " + cont + " )\n" +
                  brk + ":\n" + top + ":\n" +
                  "b_jump ( destination = " + dbrk + " )\n" +
                  dcont + ":\n" +
                  "b_push_loc_addr (offset = -4)\n"
                  "b_deref (signed int)\n"
                  "b_cond_jump (signed int, NON-ZERO,\n"
                  "             " + top + ")\n" +
                  dbrk + ":\n",
              output());
}

TEST_F(Control, BreakAndContinueFindTheirConstruct)
{
    // With nothing but the function record on the stack, both statements are user errors: a
    // message and no jump.
    break_statement();
    continue_statement();
    push_control(CT_LOOP);
    // The label names are saved because the records are popped before the trace is compared.
    char *cont = global_control_stack->u.lp.cont;
    char *loop_brk = global_control_stack->u.lp.brk;
    push_control(CT_SWITCH);
    char *sw_brk = global_control_stack->u.sw.brk;
    break_statement();      // leaves the switch only
    continue_statement();   // the loop's, past the switch
    pop_control();
    break_statement();
    pop_control();
    pop_control();
    EXPECT_EQ(std::string("b_jump ( destination = ") + sw_brk + " )\n" +
                  "b_jump ( destination = " + cont + " )\n" +
                  "b_jump ( destination = " + loop_brk + " )\n",
              output());
    EXPECT_EQ("line 1: ERROR -- break not inside switch or loop\n"
              "line 1: ERROR -- continue not inside loop\n",
              err);
}

TEST_F(Control, ContinueInSwitchWithoutLoopIsReported)
{
    push_control(CT_SWITCH);
    // A switch takes a break but not a continue, so the search passes it, finds no loop and
    // reports the error without writing a jump.
    continue_statement();
    pop_control();
    pop_control();
    EXPECT_EQ("", output());
    EXPECT_EQ("line 1: ERROR -- continue not inside loop\n", err);
}

TEST_F(Control, ReturnUsesTheFunctionRecordPastLoops)
{
    CONTROL fcn = global_control_stack;
    // Replaces the int set by the fixture, so that the conversion in the trace shows that the
    // result type comes from this record, found beneath the loop.
    fcn->u.fn.type = ty(TYDOUBLE);
    push_control(CT_LOOP);
    EXPECT_EQ(fcn, function_record("test"));
    EXPECT_TRUE(in_function());
    return_statement(ic(1));
    pop_control();
    pop_control();
    EXPECT_FALSE(in_function());
    EXPECT_EQ("b_push_const_int (1)\n"
              "b_convert (signed int -> double)\n"
              "b_encode_return (double)\n",
              output());
}

TEST_F(Control, FunctionRecordPlacesTheReturnLabelAtTheEnd)
{
    // Removes the fixture's record so that start_function begins on an empty stack, and
    // end_function, which pops its own record, leaves it empty again.
    pop_control();
    start_function(ty(TYVOID));
    char *ret = global_control_stack->u.fn.ret;
    EXPECT_EQ(ty(TYVOID), function_record("test")->u.fn.type);
    end_function();
    EXPECT_EQ(nullptr, global_control_stack);
    EXPECT_EQ(std::string(ret) + ":\n", output());
}

// A label takes its number when first met, by goto or definition; its
// definition resets the stack pointer; the function's end reports the
// labels that were used and never defined, and forgets them all.
TEST_F(Control, LabelsBelongToTheFunction)
{
    pop_control();
    int n = next_label();
    start_function(ty(TYVOID));
    goto_statement(st_enter_id("later"));
    define_label(st_enter_id("here"));
    goto_statement(st_enter_id("here"));
    define_label(st_enter_id("later"));
    define_label(st_enter_id("here"));
    goto_statement(st_enter_id("missing"));
    end_function();
    // The function's return label takes n, then "later", "here" and "missing" take n + 1 to n + 3
    // in the order they are first met. The second definition of "here" writes nothing, while the
    // goto to the undefined "missing" still writes its jump.
    EXPECT_EQ("b_jump ( destination = " + lab(n + 1) + " )\n" +
                  lab(n + 2) + ":\n"
                  "b_set_stack_pointer (offset = 0)\n"
                  "b_jump ( destination = " + lab(n + 2) + " )\n" +
                  lab(n + 1) + ":\n"
                  "b_set_stack_pointer (offset = 0)\n"
                  "b_jump ( destination = " + lab(n + 3) + " )\n" +
                  lab(n) + ":\n",
              output());
    EXPECT_EQ("line 1: ERROR -- label `here' already defined\n"
              "line 1: ERROR -- label `missing' used but not defined\n",
              err);
    start_function(ty(TYVOID));
    define_label(st_enter_id("missing"));
    end_function();
    EXPECT_EQ("line 1: ERROR -- label `here' already defined\n"
              "line 1: ERROR -- label `missing' used but not defined\n",
              err);
}

TEST_F(Control, StatementsWithoutTheirRecordStop)
{
    // Ends the fixture's capture first, because googletest allows one capture of standard output
    // at a time and another is started below.
    output();
    pop_control();
    testing::internal::CaptureStdout();
    // The call runs in a child process, so its exit does not end the test. With the function
    // record gone the stack is empty, which is an internal error that stops the program, unlike a
    // misplaced break inside a function, which is merely reported.
    EXPECT_EXIT(return_statement(nullptr), ::testing::ExitedWithCode(1),
                "encode_return: cannot find function control record");
    EXPECT_EXIT(break_statement(), ::testing::ExitedWithCode(1),
                "encode_break: empty global control stack");
    testing::internal::GetCapturedStdout();
}

TEST_F(Control, InconsistentStackStops)
{
    output();
    testing::internal::CaptureStdout();   // keep the dying children's code
    // The function record is on top, so a check for a loop must fail. The same check guards
    // end_switch and end_for_loop below, each putting its own name into the message.
    EXPECT_EXIT(check_control(CT_LOOP, "gram: WHILE statement"),
                ::testing::ExitedWithCode(1),
                "BUG: line 1: gram: WHILE statement: check_control: global "
                "control stack is incorrect");
    EXPECT_EXIT(end_switch((char *) "L"), ::testing::ExitedWithCode(1),
                "end_switch: check_control: global control stack is incorrect");
    EXPECT_EXIT(end_for_loop(nullptr, (char *) "L"), ::testing::ExitedWithCode(1),
                "end_for_loop: check_control: global control stack is incorrect");
    EXPECT_EXIT(push_control((CONTROL_TAG) 3), ::testing::ExitedWithCode(1),
                "push_control: unknown control tag");
    // From here on the stack is empty, which must lead to the same orderly stop as a wrong record
    // on top.
    pop_control();
    EXPECT_EXIT(pop_control(), ::testing::ExitedWithCode(1),
                "pop_control: empty stack");
    EXPECT_EXIT(check_control(CT_FCN, "close_fcn"), ::testing::ExitedWithCode(1),
                "close_fcn: check_control: global control stack is incorrect");
    testing::internal::GetCapturedStdout();
}

}  // namespace
