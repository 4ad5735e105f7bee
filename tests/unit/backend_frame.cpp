// Frames, parameters, locals, returns and calls of the x86 back end: the
// exact text of each operation, and generated functions assembled with
// gcc -m32 that call and are called by C code.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "backend-x86.h"
#include "support.h"

namespace {

using unit_support::have_m32;
using unit_support::output_before_bug;
using unit_support::output_of;
using unit_support::run_program;

// The output after its first (comment) line.
std::string after_comment(const std::string &out)
{
    // Output with no newline gives the same empty string as a lone comment line, so a caller that
    // must know the comment was printed has to check for it separately, as the Errors test does.
    size_t eol = out.find('\n');
    return eol == std::string::npos ? "" : out.substr(eol + 1);
}

// The old %esp is kept in %eax while a word is reserved and the stack rounded down. Reserving
// first guarantees room for the saved value: from 0x1008 the steps give 0x1004, then 0x1000, and
// from an aligned 0x1000 they give 0xffc, then 0xff0. The saved word thus sits on a multiple of
// 16, and an area below it whose size is a multiple of 16 starts aligned too.
const char *const save_and_align =
    "\tmovl\t%esp, %eax\n\tsubl\t$4, %esp\n\tandl\t$-16, %esp\n"
    "\tmovl\t%eax, (%esp)\n";
// This is valid once the argument area has been removed, when (%esp) is the word stored by
// save_and_align. It goes through %ecx because %eax still holds the callee's integer or pointer
// result.
const char *const restore_stack = "\tmovl\t(%esp), %ecx\n\tmovl\t%ecx, %esp\n";

// Every test starts inside the body of a function "enclosing".
class BackendFrame : public testing::Test {
protected:
    void SetUp() override
    {
        // The captured text is dropped here, so a test's own output_of call returns just what that
        // test emits. The prologue also leaves the back end in the text section with the local
        // offset at 0.
        output_of([] { b_func_prologue("enclosing"); });
    }
    void TearDown() override
    {
        output_of([] { b_func_epilogue("enclosing"); });
    }
};

// ---- exact text ----

TEST_F(BackendFrame, MainPrologueAlignsTheStackAndEpilogueSizesIt)
{
    // No .text line is expected, because the prologue emitted by SetUp has already entered that
    // section. The andl is what sets main apart from other functions.
    EXPECT_EQ(output_of([] { b_func_prologue("main"); }),
              "\t\t\t\t# b_func_prologue (main)\n"
              ".global main\n\t.type\tmain, @function\nmain:\n"
              "\tpushl\t%ebp\n\tmovl\t%esp, %ebp\n\tandl\t$-16, %esp\n");
    EXPECT_EQ(output_of([] { b_func_epilogue("main"); }),
              "\t\t\t\t# b_func_epilogue (main)\n"
              "\tleave\n\tret\n\t.size\tmain, .-main\n");
}

TEST_F(BackendFrame, OtherPrologueEntersTextAfterData)
{
    // The declaration moves the output to a data section without returning to .text itself, so the
    // next prologue has to do it.
    EXPECT_EQ(output_of([] {
                  b_func_epilogue("enclosing");
                  b_global_decl("g", 4, 4);
              }).find("\t.text"),
              std::string::npos);
    // The name begins with "main" but gets no andl, which shows that the whole name is compared
    // and not a prefix.
    EXPECT_EQ(output_of([] { b_func_prologue("mainly"); }),
              "\t\t\t\t# b_func_prologue (mainly)\n\t.text\n"
              ".global mainly\n\t.type\tmainly, @function\nmainly:\n"
              "\tpushl\t%ebp\n\tmovl\t%esp, %ebp\n");
}

TEST_F(BackendFrame, FloatingParametersGetHomesBelowTheFramePointer)
{
    // double f(int i, double d, float x) followed by a block of 4 bytes
    int i = 0, d = 0, x = 0, block = 0;
    // The int occupies the word at 8, the double the words at 12 and 16, and the float, passed as
    // a double, those at 20 and 24. The homes follow in order at -8 and -16. The float's home is
    // narrowed in place but keeps its 8 bytes, and the 4-byte block is rounded to 8, which gives
    // -16 - 8 = -24.
    std::string out = output_of([&] {
        i = b_store_formal_param(TYSIGNEDINT);
        d = b_store_formal_param(TYDOUBLE);
        x = b_store_formal_param(TYFLOAT);
        block = b_alloc_local_vars(4);
    });
    EXPECT_EQ(i, 8);
    EXPECT_EQ(d, -8);
    EXPECT_EQ(x, -16);
    EXPECT_EQ(block, -24);
    EXPECT_EQ(out,
              "\t\t\t\t# b_store_formal_param (signed int)\n"
              "\t\t\t\t# b_store_formal_param (double)\n"
              "\tmovl\t12(%ebp), %eax\n\tmovl\t16(%ebp), %edx\n\tsubl\t$8, %esp\n"
              "\tmovl\t%eax, (%esp)\n\tmovl\t%edx, 4(%esp)\n"
              "\t\t\t\t# b_store_formal_param (float)\n"
              "\tmovl\t20(%ebp), %eax\n\tmovl\t24(%ebp), %edx\n\tsubl\t$8, %esp\n"
              "\tmovl\t%eax, (%esp)\n\tmovl\t%edx, 4(%esp)\n"
              "\t\t\t\t# b_convert (double -> float)\n\tfldl\t(%esp)\n\tfstps\t(%esp)\n"
              "\t\t\t\t# b_alloc_local_vars ( size = 4 )\n\tsubl\t$8, %esp\n");
    EXPECT_EQ(b_get_local_var_offset(), -24);
}

TEST_F(BackendFrame, IntegerParametersAreUsedInPlace)
{
    std::vector<int> offsets;
    // Each of these types takes one 4-byte word, so the offsets advance by 4 from 8. Searching for
    // "\tmov" also catches the widening moves movsbl and movzbl, and an unchanged local offset of
    // 0 shows that no home was made.
    std::string out = output_of([&] {
        for (TYPETAG t : {TYSIGNEDCHAR, TYPTR, TYUNSIGNEDINT, TYUNSIGNEDCHAR, TYSIGNEDLONGINT})
            offsets.push_back(b_store_formal_param(t));
    });
    EXPECT_EQ(offsets, (std::vector<int>{8, 12, 16, 20, 24}));
    EXPECT_EQ(out.find("\tmov"), std::string::npos) << out;
    EXPECT_EQ(b_get_local_var_offset(), 0);
}

// main's alignment moves %esp, so its first home is pushed from the frame
// pointer again.
TEST_F(BackendFrame, MainWithDoubleParameterPushesHomesFromTheFramePointer)
{
    int d = 0, x = 0;
    // Home offsets are relative to %ebp, but after the andl the distance from %ebp to %esp is not
    // known when the code is generated. The leal closes that gap, so that the following subl
    // really lands on -8(%ebp). The second home needs no leal, since %esp is then exactly %ebp -
    // 8.
    std::string out = output_of([&] {
        b_func_prologue("main");
        d = b_store_formal_param(TYDOUBLE);
        x = b_store_formal_param(TYDOUBLE);
    });
    EXPECT_EQ(d, -8);
    EXPECT_EQ(x, -16);
    EXPECT_NE(out.find("\tandl\t$-16, %esp\n\t\t\t\t# b_store_formal_param (double)\n"
                       "\tmovl\t8(%ebp), %eax\n\tmovl\t12(%ebp), %edx\n"
                       "\tleal\t0(%ebp), %esp\n\tsubl\t$8, %esp\n"),
              std::string::npos) << out;
    EXPECT_EQ(out.find("leal"), out.rfind("leal")) << "only the first home needs it";
    // This closes main before TearDown emits the epilogue of "enclosing".
    output_of([] { b_func_epilogue("main"); });
}

TEST_F(BackendFrame, ParameterOffsetsWithoutCode)
{
    std::vector<int> offsets;
    std::string out = output_of([&] {
        // Restarting the offsets is required here because no prologue is emitted in between. The
        // results match what b_store_formal_param would return for the same types.
        b_init_formal_param_offset();
        for (TYPETAG t : {TYSIGNEDINT, TYDOUBLE, TYPTR, TYFLOAT})
            offsets.push_back(b_get_formal_param_offset(t));
    });
    // the int at 8, the double's words at 12 and 16, the pointer at 20
    EXPECT_EQ(offsets, (std::vector<int>{8, -8, 20, -16}));
    // The local offset moves past the two homes although no instruction reserved them, so later
    // local blocks would be placed below -16.
    EXPECT_EQ(b_get_local_var_offset(), -16);
    EXPECT_EQ(out,
              "\t\t\t\t# b_init_formal_param_offset ()\n"
              "\t\t\t\t# b_get_formal_param_offset (signed int)\n"
              "\t\t\t\t# b_get_formal_param_offset (double)\n"
              "\t\t\t\t# b_get_formal_param_offset (pointer)\n"
              "\t\t\t\t# b_get_formal_param_offset (float)\n");
}

// With float_arguments, floating parameters stay in the caller's words (a
// float in one) and a float argument fills one word of the area.
TEST_F(BackendFrame, FloatArgumentsInTheCallersWords)
{
    // The fixture does not touch the capabilities, so the test must put them back itself. With
    // these flags left on, a later test that expects homes at negative offsets would get the
    // caller's positive ones.
    b_set_capabilities({ true, true, true, true, 128, false, false });
    std::vector<int> offsets;
    std::string params = output_of([&] {
        b_init_formal_param_offset();
        // The float takes one word at 8, the double two at 12 and 16, the char one at 20 and the
        // last float one at 24. No homes are made, so the local offset stays at 0.
        for (TYPETAG t : {TYFLOAT, TYDOUBLE, TYSIGNEDCHAR, TYFLOAT})
            offsets.push_back(b_store_formal_param(t));
    });
    // The code is compared as text and not run, so one pushed constant is enough for both loads.
    // The float fills offset 0 and the int offset 4. The absence of %edx shows that the float is
    // not moved as two words.
    std::string call = output_of([] {
        b_alloc_arglist(8);
        b_push_const_int(7);
        b_load_arg(TYFLOAT);
        b_load_arg(TYSIGNEDINT);
    });
    b_set_capabilities({ false, false, false, false, 128, false, false });
    EXPECT_EQ(offsets, (std::vector<int>{8, 12, 20, 24}));
    EXPECT_EQ(b_get_local_var_offset(), 0);
    EXPECT_EQ(params.find("movl"), std::string::npos) << params;
    EXPECT_NE(call.find("\tmovl\t%eax, 0(%esp)\n"), std::string::npos) << call;
    EXPECT_NE(call.find("\tmovl\t%eax, 4(%esp)\n"), std::string::npos) << call;
    EXPECT_EQ(call.find("%edx"), std::string::npos) << call;
}

TEST_F(BackendFrame, LocalBlocksRoundToWholeSlots)
{
    struct Step { int size; bool alloc; int offset; const char *text; };
    // The steps build on one another, so their order matters: 0, then -16 for 12 bytes rounded to
    // 16, -24 for 8, and -32 for 1 rounded to 8. Freeing 1 byte gives back the same rounded 8. A
    // zero allocation emits no instruction, while a zero deallocation still emits an addl of 0.
    const Step steps[] = {
        {0, true, 0, "\t\t\t\t# b_alloc_local_vars ( size = 0 )\n"},
        {12, true, -16, "\t\t\t\t# b_alloc_local_vars ( size = 12 )\n\tsubl\t$16, %esp\n"},
        {8, true, -24, "\t\t\t\t# b_alloc_local_vars ( size = 8 )\n\tsubl\t$8, %esp\n"},
        {1, true, -32, "\t\t\t\t# b_alloc_local_vars ( size = 1 )\n\tsubl\t$8, %esp\n"},
        {1, false, -24, "\t\t\t\t# b_dealloc_local_vars ( size = 1 )\n\taddl\t$8, %esp\n"},
        {0, false, -24, "\t\t\t\t# b_dealloc_local_vars ( size = 0 )\n\taddl\t$0, %esp\n"},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.text);
        int returned = 0;
        std::string out = output_of([&] {
            if (s.alloc)
                returned = b_alloc_local_vars(s.size);
            else
                b_dealloc_local_vars(s.size);
        });
        EXPECT_EQ(out, s.text);
        if (s.alloc) {
            EXPECT_EQ(returned, s.offset);
        }
        EXPECT_EQ(b_get_local_var_offset(), s.offset);
    }
}

TEST_F(BackendFrame, EncodeReturnLoadsTheResultRegister)
{
    struct Case { TYPETAG type; const char *name, *load; };
    // Floating results go to the top of the x87 stack, the others to %eax, with characters widened
    // from their low byte. The value need not be popped, because leave discards the whole frame.
    const Case cases[] = {
        {TYVOID, "void", ""},
        {TYFLOAT, "float", "\tflds\t(%esp)\n"},
        {TYDOUBLE, "double", "\tfldl\t(%esp)\n"},
        {TYUNSIGNEDLONGINT, "unsigned long int", "\tmovl\t(%esp), %eax\n"},
        {TYPTR, "pointer", "\tmovl\t(%esp), %eax\n"},
        {TYUNSIGNEDCHAR, "unsigned char", "\tmovzbl\t(%esp), %eax\n"},
        {TYSIGNEDCHAR, "signed char", "\tmovsbl\t(%esp), %eax\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(output_of([&] { b_encode_return(c.type); }),
                  std::string("\t\t\t\t# b_encode_return (") + c.name + ")\n" + c.load +
                      "\tleave\n\tret\n");
}

TEST_F(BackendFrame, ReturnValueSlot)
{
    // The slot is an 8-byte local block at -8(%ebp), which must exist before a value is set or
    // prepared. b_set_return moves the top of the stack into it and pops 8 bytes; a character is
    // stored as a whole word. b_prepare_return later widens the low byte, and it emits no leave or
    // ret, which are left to the epilogue.
    EXPECT_EQ(output_of([] {
                  b_alloc_return_value();
                  b_set_return(TYDOUBLE);
                  b_set_return(TYSIGNEDCHAR);
                  b_prepare_return(TYDOUBLE);
                  b_prepare_return(TYUNSIGNEDCHAR);
                  b_prepare_return(TYPTR);
                  b_prepare_return(TYVOID);
              }),
              "\t\t\t\t# b_alloc_return_value ( )\n"
              "\t\t\t\t# b_alloc_local_vars ( size = 8 )\n\tsubl\t$8, %esp\n"
              "\t\t\t\t# b_set_return (double)\n"
              "\tmovl\t(%esp), %eax\n\tmovl\t%eax, -8(%ebp)\n"
              "\tmovl\t4(%esp), %edx\n\tmovl\t%edx, -4(%ebp)\n\taddl\t$8, %esp\n"
              "\t\t\t\t# b_set_return (signed char)\n"
              "\tmovl\t(%esp), %eax\n\tmovl\t%eax, -8(%ebp)\n\taddl\t$8, %esp\n"
              "\t\t\t\t# b_prepare_return (double)\n\tfldl\t-8(%ebp)\n"
              "\t\t\t\t# b_prepare_return (unsigned char)\n\tmovzbl\t-8(%ebp), %eax\n"
              "\t\t\t\t# b_prepare_return (pointer)\n\tmovl\t-8(%ebp), %eax\n"
              "\t\t\t\t# b_prepare_return (void)\n");
}

TEST_F(BackendFrame, CallWithoutArguments)
{
    // Even an empty area gets the full save, align and restore sequence, with subl and addl of 0.
    // The result is pushed after the old %esp is back, so it lands directly on top of what the
    // caller had there.
    EXPECT_EQ(output_of([] {
                  b_alloc_arglist(0);
                  b_funcall_by_name("f", TYSIGNEDINT);
              }),
              std::string("\t\t\t\t# b_alloc_arglist (0 bytes)\n") + save_and_align +
                  "\tsubl\t$0, %esp\n"
                  "\t\t\t\t# b_funcall_by_name (f, signed int)\n\tcall\tf\n"
                  "\taddl\t$0, %esp\n" + restore_stack +
                  "\tsubl\t$8, %esp\n\tmovl\t%eax, (%esp)\n");
}

TEST_F(BackendFrame, CallWithThreeInts)
{
    // An argument is first pushed in an 8-byte slot below the area, then popped into %eax before
    // it is stored. That pop makes offset(%esp) count from the start of the area again. The area
    // is 12 bytes rounded to 16, which keeps %esp a multiple of 16 at the call.
    std::string loads;
    for (int offset : {0, 4, 8})
        loads += "\t\t\t\t# b_push_const_int (7)\n\tmovl\t$7, %eax\n\tsubl\t$8, %esp\n"
                 "\tmovl\t%eax, (%esp)\n"
                 "\t\t\t\t# b_load_arg (signed int)\n\tmovl\t(%esp), %eax\n"
                 "\taddl\t$8, %esp\n\tmovl\t%eax, " + std::to_string(offset) + "(%esp)\n";
    EXPECT_EQ(output_of([] {
                  b_alloc_arglist(12);
                  for (int k = 0; k < 3; k++) {
                      b_push_const_int(7);
                      b_load_arg(TYSIGNEDINT);
                  }
                  b_funcall_by_name("f", TYVOID);
              }),
              std::string("\t\t\t\t# b_alloc_arglist (12 bytes)\n") + save_and_align +
                  "\tsubl\t$16, %esp\n" + loads +
                  "\t\t\t\t# b_funcall_by_name (f, void)\n\tcall\tf\n"
                  "\taddl\t$16, %esp\n" + restore_stack);
}

// The argument values come from parameters so that only the loads and
// the call show.
TEST_F(BackendFrame, CallWithDoubleAndIntThroughPointer)
{
    // The double fills words 0 and 4 of the area, so the int goes to 8. The function's address is
    // pushed last and popped before the call, which leaves %esp at the first argument when the
    // callee starts. The signed char result is widened from %al before it is stored as a word.
    std::string out = output_of([] {
        b_alloc_arglist(12);
        b_push_loc_addr(8);
        b_deref(TYDOUBLE);
        b_load_arg(TYDOUBLE);
        b_push_loc_addr(16);
        b_deref(TYSIGNEDINT);
        b_load_arg(TYSIGNEDINT);
        b_push_ext_addr("fp");
        b_funcall_by_ptr(TYSIGNEDCHAR);
    });
    EXPECT_NE(out.find("\t\t\t\t# b_load_arg (double)\n\tmovl\t(%esp), %eax\n"
                       "\tmovl\t4(%esp), %edx\n\taddl\t$8, %esp\n"
                       "\tmovl\t%eax, 0(%esp)\n\tmovl\t%edx, 4(%esp)\n"),
              std::string::npos) << out;
    EXPECT_NE(out.find("\t\t\t\t# b_load_arg (signed int)\n\tmovl\t(%esp), %eax\n"
                       "\taddl\t$8, %esp\n\tmovl\t%eax, 8(%esp)\n"),
              std::string::npos) << out;
    EXPECT_NE(out.find("\t\t\t\t# b_funcall_by_ptr (signed char)\n"
                       "\tmovl\t(%esp), %eax\n\taddl\t$8, %esp\n\tcall\t*%eax\n"
                       "\taddl\t$16, %esp\n" + std::string(restore_stack) +
                       "\tsubl\t$8, %esp\n\tmovsbl\t%al, %eax\n\tmovl\t%eax, (%esp)\n"),
              std::string::npos) << out;
}

TEST_F(BackendFrame, CallResultsByType)
{
    struct Case { TYPETAG type; const char *store; };
    // The floating stores are the popping forms, fstps and fstpl. Without the pop, results would
    // pile up on the x87 register stack, which holds eight values.
    const Case cases[] = {
        {TYFLOAT, "\tfstps\t(%esp)\n"},
        {TYDOUBLE, "\tfstpl\t(%esp)\n"},
        {TYPTR, "\tmovl\t%eax, (%esp)\n"},
        {TYUNSIGNEDCHAR, "\tmovzbl\t%al, %eax\n\tmovl\t%eax, (%esp)\n"},
    };
    for (const Case &c : cases) {
        std::string out = output_of([&] {
            b_alloc_arglist(0);
            b_funcall_by_name("f", c.type);
        });
        // The comparison covers the end of the output, from the stack restore to the store of the
        // result, since the text before that does not depend on the type being tested.
        std::string tail = restore_stack + std::string("\tsubl\t$8, %esp\n") + c.store;
        EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
    }
}

TEST_F(BackendFrame, Errors)
{
    struct Case { std::function<void()> run; const char *error; const char *code; };
    // No return slot is allocated and no argument list is open for these cases, which shows the
    // order of the checks. Setting a void result or loading an unpromoted float reports the type,
    // although the slot or the list is missing as well.
    const Case cases[] = {
        {[] { b_store_formal_param(TYSIGNEDSHORTINT); },
         "unknown type in b_store_formal_param", ""},
        {[] { b_get_formal_param_offset(TYVOID); },
         "unknown type in b_get_formal_param_offset", ""},
        {[] { b_alloc_local_vars(-1); }, "negative size given to b_alloc_local_vars", ""},
        {[] { b_dealloc_local_vars(-8); }, "negative size given to b_dealloc_local_vars", ""},
        {[] { b_encode_return(TYSIGNEDSHORTINT); }, "b_encode_return: illegal return type", ""},
        {[] { b_set_return(TYVOID); }, "b_set_return: void return type", ""},
        {[] { b_set_return(TYSIGNEDINT); },
         "b_set_return: no space allocated for return value", ""},
        {[] { b_prepare_return(TYDOUBLE); }, "b_prepare_return: no return value allocated", ""},
        {[] { b_load_arg(TYFLOAT); }, "unpromoted function argument in b_load_arg", ""},
        {[] { b_load_arg(TYSIGNEDINT); }, "b_load_arg: no argument list is open", ""},
    };
    for (const Case &c : cases) {
        std::string out = output_before_bug(c.run, c.error);
        // The operation's comment is printed before the error is raised, and the empty code column
        // means that no instruction follows it.
        EXPECT_NE(out.find("\t\t\t\t# "), std::string::npos) << c.error;
        EXPECT_EQ(after_comment(out), c.code) << c.error;
    }
}

TEST_F(BackendFrame, ReturnSlotTypeErrors)
{
    // The slot is allocated first so that the complaint is about the type and not about missing
    // space. The inner output_of keeps the allocation's text out of the result, so what remains
    // belongs to the failing operation.
    EXPECT_EQ(after_comment(output_before_bug(
                  [] {
                      output_of([] { b_alloc_return_value(); });
                      b_set_return(TYSIGNEDSHORTINT);
                  },
                  "b_set_return: illegal return type")),
              "");
    EXPECT_EQ(after_comment(output_before_bug(
                  [] {
                      output_of([] { b_alloc_return_value(); });
                      b_prepare_return(TYSTRUCT);
                  },
                  "b_prepare_return: illegal return type")),
              "");
}

// A structure argument is copied into its words of the area; a structure
// result's callee returns the address in %eax and pops it, and the caller
// closes an area that is four bytes smaller by then.
TEST_F(BackendFrame, RecordArgumentsAndResults)
{
    b_set_capabilities({ true, true, true, true, 128, false, false });
    // The result address takes word 0 and the 6-byte structure starts at 4, rounded to 8 bytes,
    // which makes the 12 bytes requested. The area itself is 16 bytes. The callee pops 4 of them,
    // hence the addl of 12 after the call.
    std::string call = output_of([] {
        b_alloc_arglist(12);
        b_push_loc_addr(-16);
        b_load_arg(TYPTR);
        b_push_loc_addr(-8);
        b_load_arg_block(6);
        b_funcall_by_name("f", TYSTRUCT);
    });
    // A 3-byte structure takes one whole word, so the int after it is at 16. The hidden address
    // comes first, at 8, and has to be given back in %eax as the result.
    std::string callee = output_of([] {
        b_func_prologue("g");
        EXPECT_EQ(b_store_result_pointer(), 8);
        EXPECT_EQ(b_store_formal_block(3), 12);
        EXPECT_EQ(b_store_formal_param(TYSIGNEDINT), 16);
        b_push_loc_addr(8);
        b_deref(TYPTR);
        b_encode_return(TYSTRUCT);
        b_func_epilogue("g");
    });
    b_set_capabilities({ false, false, false, false, 128, false, false });
    // The destination address is computed before %esi and %edi are pushed, because those pushes
    // move %esp and 4(%esp) would then name another word. The two registers are saved since the
    // i386 calling convention makes the callee preserve them.
    EXPECT_NE(call.find("\tleal\t4(%esp), %eax\n\tpushl\t%esi\n\tpushl\t%edi\n"
                        "\tmovl\t%edx, %esi\n\tmovl\t%eax, %edi\n\tmovl\t$6, %ecx\n"),
              std::string::npos) << call;
    EXPECT_NE(call.find(std::string("\tcall\tf\n\taddl\t$12, %esp\n") + restore_stack
                        + "\tsubl\t$8, %esp\n\tmovl\t%eax, (%esp)\n"),
              std::string::npos) << call;
    EXPECT_NE(callee.find("\tmovl\t(%esp), %eax\n\tleave\n\tret\t$4\n"), std::string::npos)
        << callee;
    // Searching from the end finds the leave of the epilogue, not the one emitted by
    // b_encode_return.
    EXPECT_EQ(callee.substr(callee.rfind("\tleave\n")), "\tleave\n\tret\t$4\n\t.size\tg, .-g\n")
        << "the epilogue pops it too";
}

TEST_F(BackendFrame, CallErrors)
{
    // Here even the comment line is missing: the size is checked before anything is printed,
    // unlike in the operations of the Errors test.
    EXPECT_EQ(output_before_bug([] { b_alloc_arglist(-4); },
                                "negative size for actual argument list in b_alloc_arglist"),
              "");
    // The result type is checked late. The call, the stack restore and the new 8-byte slot are
    // already out when the error comes, and just the store of the result is absent.
    EXPECT_EQ(after_comment(output_before_bug(
                  [] {
                      output_of([] { b_alloc_arglist(0); });
                      b_funcall_by_name("f", TYSIGNEDSHORTINT);
                  },
                  "unsupported type in b_funcall_by_name")),
              "\tcall\tf\n\taddl\t$0, %esp\n" + std::string(restore_stack) +
                  "\tsubl\t$8, %esp\n");
    // TYSTRUCT is refused here with the capability flags off. With them on,
    // RecordArgumentsAndResults passes the same type to b_funcall_by_name.
    EXPECT_NE(output_before_bug(
                  [] {
                      output_of([] { b_alloc_arglist(0); b_push_ext_addr("f"); });
                      b_funcall_by_ptr(TYSTRUCT);
                  },
                  "unsupported type in b_funcall_by_ptr")
                  .find("\tcall\t*%eax\n"),
              std::string::npos);
    // an argument that does not fit its area would overwrite the saved
    // stack pointer
    output_before_bug(
        [] {
            // A size of 16 needs no rounding, so the requested and the reserved area end at the
            // same place. Four ints fill offsets 0 to 12, and the fifth would go to 16, where the
            // caller's %esp is kept.
            output_of([] { b_alloc_arglist(16); });
            for (int k = 0; k < 5; k++)
                b_load_arg(TYSIGNEDINT);
        },
        "b_load_arg: argument list overflow");
    output_before_bug([] { b_funcall_by_name("f", TYVOID); },
                      "b_funcall_by_name: no argument list is open");
}

TEST_F(BackendFrame, ArgumentListsNestAtMost128Deep)
{
    std::string out = output_before_bug(
        [] {
            for (int k = 0; k < 129; k++)
                b_alloc_arglist(4);
        },
        "b_alloc_arglist: too many nested argument lists");
    size_t count = 0;
    // Stepping one character past each match keeps find from returning the same one again. The
    // count is 129 and not 128 because the failing call prints its comment before it checks the
    // depth.
    for (size_t at = 0; (at = out.find("# b_alloc_arglist", at)) != std::string::npos; at++)
        count++;
    EXPECT_EQ(count, 129u);
    // 128 lists open and close again
    output_of([] {
        // The exact limit must be accepted. The calls close the lists from the innermost outwards,
        // one for each b_funcall_by_name.
        for (int k = 0; k < 128; k++)
            b_alloc_arglist(0);
        for (int k = 0; k < 128; k++)
            b_funcall_by_name("f", TYVOID);
    });
}

// ---- generated code, run ----

// One argument of a generated call: its promoted type and its code.
struct Arg {
    TYPETAG type;
    // Running this must leave exactly one value of the given type on top of the stack, where
    // b_load_arg picks it up.
    std::function<void()> push;
};

Arg int_arg(int value)
{
    // The value is captured by copy, since the function runs after int_arg has returned.
    return {TYSIGNEDINT, [value] { b_push_const_int(value); }};
}

Arg double_arg(double value)
{
    return {TYDOUBLE, [value] { b_push_const_double(value); }};
}

Arg string_arg(const char *text)
{
    // The pointer alone is captured, so the text has to outlive the Arg. String literals do.
    return {TYPTR, [text] { b_push_const_string(text); }};
}

Arg param_arg(int offset, TYPETAG type)
{
    // The address is pushed and then replaced by the value it points to. The offset may be a
    // positive one in the caller's words or a negative one of a home or local.
    return {type, [offset, type] {
                b_push_loc_addr(offset);
                b_deref(type);
            }};
}

void load_args(const std::vector<Arg> &args)
{
    // The total must be known before any argument is evaluated, because the area is reserved
    // first. A string, an int, a double and an int make 4 + 4 + 8 + 4 = 20 bytes.
    int total = 0;
    for (const Arg &a : args)
        total += a.type == TYDOUBLE ? 8 : 4;
    b_alloc_arglist(total);
    for (const Arg &a : args) {
        // An argument is loaded before the next one is pushed, from first to last. If the push is
        // itself a call, it opens and closes its own list inside this one, so the load that
        // follows again refers to the outer area.
        a.push();
        b_load_arg(a.type);
    }
}

// Pushes the result of f(args) (nothing for a void f).
void call(const char *f, TYPETAG result, const std::vector<Arg> &args)
{
    load_args(args);
    b_funcall_by_name(f, result);
}

// A character result comes back widened to an int.
Arg call_arg(const char *f, TYPETAG result, const std::vector<Arg> &args)
{
    // The call has already widened the character to a full word, so loading it as an int needs no
    // b_convert. The lambda copies the argument vector, which may be a temporary of the caller.
    bool is_char = result == TYSIGNEDCHAR || result == TYUNSIGNEDCHAR;
    return {is_char ? TYSIGNEDINT : result, [=] { call(f, result, args); }};
}

TEST_F(BackendFrame, CallsRun)
{
    // Building and running 32-bit programs depends on the machine, so the run tests are skipped
    // where that fails. The text tests above do not need it.
    if (!have_m32())
        GTEST_SKIP() << "gcc -m32 cannot build programs here";
    std::string assembly = output_of([] {
        // void calls(void)
        b_func_prologue("calls");
        call("printf", TYSIGNEDINT,
             {string_arg("%d %g %d\\n"), int_arg(1), double_arg(2.5), int_arg(3)});
        // printf's int result is left on the stack and must be dropped, or it would stay below the
        // next call's code.
        b_internal_pop(TRUE);
        // two(ten(1), 2): a call nested in an argument
        call("two", TYVOID, {call_arg("ten", TYSIGNEDINT, {int_arg(1)}), int_arg(2)});
        // printf("%g %d %d %.9g\n", half(5.0), minus5(), big250(), (double)third())
        load_args({string_arg("%g %d %d %.9g\\n"),
                   call_arg("half", TYDOUBLE, {double_arg(5.0)}),
                   call_arg("minus5", TYSIGNEDCHAR, {}),
                   call_arg("big250", TYUNSIGNEDCHAR, {}),
                   {TYDOUBLE, [] {
                        // A float result has to be converted before it can be loaded, because
                        // b_load_arg refuses TYFLOAT here. The printed 0.333333343 is one third in
                        // single precision.
                        call("third", TYFLOAT, {});
                        b_convert(TYFLOAT, TYDOUBLE);
                    }}});
        b_funcall_by_name("printf", TYSIGNEDINT);
        b_internal_pop(TRUE);
        // printf("ptr %g\n", (*pick())(4, 0.5)): through a pointer that a
        // call returned
        call("printf", TYSIGNEDINT,
             {string_arg("ptr %g\\n"), {TYDOUBLE, [] {
                  // The arguments are loaded first and the pointer is fetched last, since
                  // b_funcall_by_ptr takes it from the top of the stack. The call of pick
                  // therefore nests inside the open list. The result is 4 * 0.5 = 2.
                  load_args({int_arg(4), double_arg(0.5)});
                  call("pick", TYPTR, {});
                  b_funcall_by_ptr(TYDOUBLE);
              }}});
        b_internal_pop(TRUE);
        b_func_epilogue("calls");
        // int around(void) { return 40 + ten(2); } -- the stack below a
        // call survives it
        b_func_prologue("around");
        // The 40 lies on the stack while ten(2) realigns and restores %esp. If the restore were
        // off, the addition would not find it and 40 + 20 = 60 would not be printed.
        b_push_const_int(40);
        call("ten", TYSIGNEDINT, {int_arg(2)});
        b_arith_rel_op(B_ADD, TYSIGNEDINT);
        b_encode_return(TYSIGNEDINT);
        b_func_epilogue("around");
    });
    std::string driver =
        "#include <stdio.h>\n"
        "void calls(void); int around(void);\n"
        "int ten(int x) { return 10 * x; }\n"
        "void two(int a, int b) { printf(\"two %d %d\\n\", a, b); }\n"
        "double half(double x) { return x / 2; }\n"
        "signed char minus5(void) { return -5; }\n"
        "unsigned char big250(void) { return 250; }\n"
        "float third(void) { return 1.0f / 3; }\n"
        "static double scale(int n, double x) { return n * x; }\n"
        "void *pick(void) { return (void *)scale; }\n"
        "int main(void) { calls(); printf(\"%d\\n\", around()); return 0; }\n";
    EXPECT_EQ(run_program(assembly, driver, /*with_status=*/true),
              "1 2.5 3\n"
              "two 10 2\n"
              "2.5 -5 250 0.333333343\n"
              "ptr 2\n"
              "60\n"
              "status 0\n");
}

// The callee checks that %esp was a multiple of 16 at its call, where its
// argument area starts: 8 bytes above its frame pointer.
TEST_F(BackendFrame, StackIsAlignedAtEveryCall)
{
    if (!have_m32())
        GTEST_SKIP() << "gcc -m32 cannot build programs here";
    std::string assembly = output_of([] {
        // void deep(double d, char c): calls at several stack depths
        b_func_prologue("deep");
        // The double gets a home at -8, and the char stays in the caller's word at 16. The local
        // block then takes 8 more bytes.
        int d = b_store_formal_param(TYDOUBLE);
        int c = b_store_formal_param(TYSIGNEDCHAR);
        b_alloc_local_vars(4);
        int tag = 0;
        // The constant pushed at the end of each round is left there on purpose, so the next round
        // starts 8 bytes lower and %esp alternates between two remainders modulo 16. The calls use
        // tags 0 to 7, and leave discards the constants at the end.
        for (int depth = 0; depth < 4; depth++) {
            call("check", TYVOID, {int_arg(tag++)});
            call("check2", TYVOID, {double_arg(1.5), int_arg(tag++)});
            b_push_const_int(depth);
        }
        // The inner call runs first with tag 8 and prints it. It returns 0.25 * 400 = 100, which
        // the outer check then prints as its own tag.
        call("check", TYVOID,
             {call_arg("checked", TYSIGNEDINT, {int_arg(tag), param_arg(d, TYDOUBLE)})});
        // Reading the char parameter as an int works because main passed a whole word, 'x' or 120.
        call("check", TYVOID, {param_arg(c, TYSIGNEDINT)});
        b_func_epilogue("deep");
        // int main(void) { deep(0.25, 'x'); return 3; }
        b_func_prologue("main");
        // The 4 bytes become 8, so main's own alignment no longer holds at the call of deep, which
        // has to align the stack for itself.
        b_alloc_local_vars(4);
        call("deep", TYVOID, {double_arg(0.25), int_arg('x')});
        b_push_const_int(3);
        b_encode_return(TYSIGNEDINT);
        b_func_epilogue("main");
    });
    std::string driver =
        "#include <stdio.h>\n"
        "static void report(void *first, int tag) {\n"
        "  printf(\"%d%s \", tag, (unsigned long)first % 16 ? \" misaligned\" : \"\"); }\n"
        "#define AREA ((char *)__builtin_frame_address(0) + 8)\n"
        "void check(int tag) { report(AREA, tag); }\n"
        "void check2(double d, int tag) { report(AREA, tag + 0 * (int)d); }\n"
        "int checked(int tag, double d) { report(AREA, tag); return (int)(d * 400); }\n";
    EXPECT_EQ(run_program(assembly, driver, /*with_status=*/true),
              "0 1 2 3 4 5 6 7 8 100 120 status 3\n");
}

TEST_F(BackendFrame, ParametersAndResultSlotRun)
{
    if (!have_m32())
        GTEST_SKIP() << "gcc -m32 cannot build programs here";
    std::string assembly = output_of([] {
        // double mix(int i, double d, float x) { double t; t = (d - x) * i; return t; }
        b_func_prologue("mix");
        int i = b_store_formal_param(TYSIGNEDINT);
        int d = b_store_formal_param(TYDOUBLE);
        int x = b_store_formal_param(TYFLOAT);
        int t = b_alloc_local_vars(8);
        // The address of t is pushed before the expression, so that b_assign finds the value on
        // top and the address beneath it. The assignment leaves a value behind, which the
        // b_internal_pop drops. With 3, 2.5 and 0.75 the result is (2.5 - 0.75) * 3 = 5.25.
        b_push_loc_addr(t);
        param_arg(d, TYDOUBLE).push();
        param_arg(x, TYFLOAT).push();
        b_convert(TYFLOAT, TYDOUBLE);
        b_arith_rel_op(B_SUB, TYDOUBLE);
        param_arg(i, TYSIGNEDINT).push();
        b_convert(TYSIGNEDINT, TYDOUBLE);
        b_arith_rel_op(B_MULT, TYDOUBLE);
        b_assign(TYDOUBLE);
        b_internal_pop(TRUE);
        param_arg(t, TYDOUBLE).push();
        b_encode_return(TYDOUBLE);
        b_func_epilogue("mix");
        // double narrow(float x) { return x; } -- the home holds a single
        b_func_prologue("narrow");
        // The driver passes 0.1 as a double. Storing it in the home rounds it to single precision,
        // and converting back cannot restore the lost digits, hence 0.10000000149011612.
        param_arg(b_store_formal_param(TYFLOAT), TYFLOAT).push();
        b_convert(TYFLOAT, TYDOUBLE);
        b_encode_return(TYDOUBLE);
        b_func_epilogue("narrow");
        // int chars(signed char c, unsigned char u) { return c + u; }
        b_func_prologue("chars");
        int c = b_store_formal_param(TYSIGNEDCHAR);
        int u = b_store_formal_param(TYUNSIGNEDCHAR);
        // Both conversions matter to the sum: -3 needs sign extension and 250 zero extension to
        // give 247. With 250 taken as signed it would be -6, and the sum -9.
        param_arg(c, TYSIGNEDCHAR).push();
        b_convert(TYSIGNEDCHAR, TYSIGNEDINT);
        param_arg(u, TYUNSIGNEDCHAR).push();
        b_convert(TYUNSIGNEDCHAR, TYSIGNEDINT);
        b_arith_rel_op(B_ADD, TYSIGNEDINT);
        b_encode_return(TYSIGNEDINT);
        b_func_epilogue("chars");
        // the result slot: double slot_d(double x), signed char slot_c(int x)
        for (TYPETAG type : {TYDOUBLE, TYSIGNEDCHAR}) {
            const char *name = type == TYDOUBLE ? "slot_d" : "slot_c";
            b_func_prologue(name);
            // slot_c takes an int but reads it back as a signed char. On the little-endian x86
            // that is the low byte at the same address, so 383, or 0x17f, becomes 0x7f, which is
            // 127.
            int p = b_store_formal_param(type == TYDOUBLE ? TYDOUBLE : TYSIGNEDINT);
            b_alloc_return_value();
            param_arg(p, type).push();
            b_set_return(type);
            // The result register is loaded just before the epilogue, whose leave and ret do the
            // returning, so b_encode_return is not used here.
            b_prepare_return(type);
            b_func_epilogue(name);
        }
    });
    // mix and narrow are declared with double where the generated code has float parameters, since
    // the back end expects a float to arrive promoted while float arguments are off.
    std::string driver =
        "#include <stdio.h>\n"
        "double mix(int, double, double); double narrow(double);\n"
        "int chars(signed char, unsigned char);\n"
        "double slot_d(double); signed char slot_c(int);\n"
        "int main(void) {\n"
        "  printf(\"%g %.9g %.17g %d %g %d\\n\", mix(3, 2.5, 0.75), narrow(0.1),\n"
        "         narrow(0.1), chars(-3, 250), slot_d(-6.125), slot_c(383));\n"
        "  return 0;\n"
        "}\n";
    EXPECT_EQ(run_program(assembly, driver, /*with_status=*/true),
              "5.25 0.100000001 0.10000000149011612 247 -6.125 127\nstatus 0\n");
}

}  // namespace
