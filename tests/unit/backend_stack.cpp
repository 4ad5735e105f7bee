// Evaluation stack operations: exact text, internal errors, and the
// generated code assembled and run on the target.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "backend-x86.h"
#include "support.h"

namespace {

using unit_support::output_of;

// The label that the next new_symbol call will give (uses one number).
std::string next_label()
{
    // Reading the counter costs a number: if this call returns ".LC7", atoi skips the three
    // characters ".LC", reads 7, and the result is ".LC8". Call this directly before the operation
    // under test, because any new_symbol in between makes the prediction stale.
    char *l = new_symbol();
    return ".LC" + std::to_string(atoi(l + 3) + 1);
}

// In a death test's child: send the assembly unbuffered to stderr too, so
// the expected text can show what was written before the internal error.
void assembly_to_stderr()
{
    // Text still buffered must go to the old destination before descriptor 1 is redirected, or it
    // would turn up in the text the death test matches. With buffering off, the assembly and the
    // error message then reach stderr in the order they were written.
    fflush(stdout);
    setvbuf(stdout, nullptr, _IONBF, 0);
    dup2(2, 1);
}

// In a death test's child: keep the assembly out of the test's output.
void assembly_to_null()
{
    fflush(stdout);
    // abort ends the child by a signal, not with exit status 1, so a failed redirection makes the
    // death test fail instead of passing by accident.
    if (freopen("/dev/null", "w", stdout) == nullptr)
        abort();
}

// The constants go to read-only data, which is only allowed while a
// function is being generated.
class StackOps : public testing::Test {
protected:
    // Only the state the prologue leaves in the backend matters here. Its text is captured by
    // output_of and dropped, so the expected texts of the tests start with the operation itself.
    void SetUp() override { output_of([] { b_func_prologue("f"); }); }
};

// One operation and the complete text it must write. The string in what serves only to name the
// case in a failure message.
struct TextCase {
    const char *what;
    std::function<void()> write;
    std::string text;
};

// The expected texts are all built before the first write runs. Cases whose text holds a freshly
// numbered label therefore cannot be listed here; they call next_label and compare on their own.
void expect_texts(const std::vector<TextCase> &cases)
{
    for (auto &c : cases)
        EXPECT_EQ(output_of(c.write), c.text) << c.what;
}

// Starts the assembler comment line with which an operation announces itself ahead of its
// instructions.
const std::string C4 = "\t\t\t\t# ";
// A stack slot is 8 bytes whatever the type, so a double fits and b_internal_pop needs no type.
// Narrower values fill only the low bytes of the slot and leave the rest unwritten.
const std::string PUSH = "\tsubl\t$8, %esp\n";
const std::string POP = "\taddl\t$8, %esp\n";

TEST_F(StackOps, PopJumpAndAddresses)
{
    // A global's address is a link-time constant and is stored straight into the new slot, while a
    // frame address must first be computed with leal. b_offset works on the top slot in place, so
    // its text has neither a push nor a pop.
    expect_texts({
        {"pop shown", [] { b_internal_pop(TRUE); }, C4 + "b_pop ()\n" + POP},
        {"pop silent", [] { b_internal_pop(FALSE); }, POP},
        {"jump", [] { b_jump(".LC77"); },
         C4 + "b_jump ( destination = .LC77 )\n\tjmp\t.LC77\n"},
        {"global address", [] { b_push_ext_addr("x"); },
         C4 + "b_push_ext_addr (x)\n" + PUSH + "\tmovl\t$x, (%esp)\n"},
        {"frame address", [] { b_push_loc_addr(12); },
         C4 + "b_push_loc_addr (offset = 12)\n\tleal\t12(%ebp), %eax\n" + PUSH +
             "\tmovl\t%eax, (%esp)\n"},
        {"offset", [] { b_offset(-4); },
         C4 + "b_offset (offset = -4)\n\tmovl\t(%esp), %eax\n"
              "\taddl\t$-4, %eax\n\tmovl\t%eax, (%esp)\n"},
        {"int constant", [] { b_push_const_int(-9); },
         C4 + "b_push_const_int (-9)\n\tmovl\t$-9, %eax\n" + PUSH +
             "\tmovl\t%eax, (%esp)\n"},
    });
}

// x = 5; for a local int at frame offset -8, as an expression statement.
TEST_F(StackOps, AssignmentStatementToLocal)
{
    // The stack holds the address with the value above it. b_assign takes 5 into %edx, pops, reads
    // the address from the new top, stores through it, and then overwrites the address with the
    // value, since an assignment is itself an expression with a result. The final pop drops that
    // result, so two pushes are matched by two pops.
    EXPECT_EQ(output_of([] {
                  b_push_loc_addr(-8);
                  b_push_const_int(5);
                  b_assign(TYSIGNEDINT);
                  b_internal_pop(TRUE);
              }),
              C4 + "b_push_loc_addr (offset = -8)\n\tleal\t-8(%ebp), %eax\n" +
                  PUSH + "\tmovl\t%eax, (%esp)\n" +
                  C4 + "b_push_const_int (5)\n\tmovl\t$5, %eax\n" + PUSH +
                  "\tmovl\t%eax, (%esp)\n" +
                  C4 + "b_assign (signed int)\n\tmovl\t(%esp), %edx\n" + POP +
                  "\tmovl\t(%esp), %eax\n\tmovl\t%edx, (%eax)\n"
                  "\tmovl\t%edx, (%esp)\n" +
                  C4 + "b_pop ()\n" + POP);
}

TEST_F(StackOps, AssignByType)
{
    // The type is captured by value because the inner lambda runs later, inside expect_texts, when
    // this call and its parameter are gone.
    auto assign = [](TYPETAG t, const char *name, const std::string &body) {
        return TextCase{name, [t] { b_assign(t); },
                        C4 + "b_assign (" + name + ")\n" + body};
    };
    // The store argument is an instruction without its destination, used twice. For a short, "movw
    // %dx" becomes "movw %dx, (%eax)" for the object and "movw %dx, (%esp)" for the result left on
    // the stack.
    auto tail = [](const char *fetch, const char *store) {
        return std::string(fetch) + POP + "\tmovl\t(%esp), %eax\n" + store +
               ", (%eax)\n" + store + ", (%esp)\n";
    };
    // A float travels as a plain 32-bit word through %edx. A double uses the x87 stack: fstl
    // stores and keeps the value for the second store, and fstpl stores and pops, leaving the
    // register stack balanced. The zero extension of a signed char has no effect on the result, as
    // only %dl is stored.
    expect_texts({
        assign(TYPTR, "pointer", tail("\tmovl\t(%esp), %edx\n", "\tmovl\t%edx")),
        assign(TYFLOAT, "float", tail("\tmovl\t(%esp), %edx\n", "\tmovl\t%edx")),
        assign(TYUNSIGNEDSHORTINT, "unsigned short int",
               tail("\tmovzwl\t(%esp), %edx\n", "\tmovw\t%dx")),
        assign(TYSIGNEDCHAR, "signed char",
               tail("\tmovzbl\t(%esp), %edx\n", "\tmovb\t%dl")),
        assign(TYDOUBLE, "double",
               "\tfldl\t(%esp)\n" + POP + "\tmovl\t(%esp), %eax\n"
               "\tfstl\t(%eax)\n\tfstpl\t(%esp)\n"),
    });
}

TEST_F(StackOps, DerefAndDuplicateByType)
{
    // The address on top is replaced by the value it points to, in the same slot, so the expected
    // lines never move %esp.
    auto deref = [](TYPETAG t, const char *name, const char *lines) {
        return TextCase{name, [t] { b_deref(t); },
                        C4 + "b_deref (" + name + ")\n\tmovl\t(%esp), %eax\n" +
                            lines};
    };
    // The load has to come before the push: once %esp has moved, (%esp) is the new, still
    // unwritten slot and the original lies at 8(%esp).
    auto dup = [](TYPETAG t, const char *name, const char *load,
                  const char *store) {
        return TextCase{name, [t] { b_duplicate(t); },
                        C4 + "b_duplicate (" + name + ")\n" + load + PUSH + store};
    };
    // The sign of a type shows only in the character loads, movsbl against movzbl. Both short
    // types are loaded with movzwl, and the store writes just the low two bytes, so the upper half
    // of the register never reaches the slot.
    expect_texts({
        deref(TYSIGNEDLONGINT, "signed long int",
              "\tmovl\t(%eax), %edx\n\tmovl\t%edx, (%esp)\n"),
        deref(TYFLOAT, "float", "\tmovl\t(%eax), %edx\n\tmovl\t%edx, (%esp)\n"),
        deref(TYDOUBLE, "double", "\tfldl\t(%eax)\n\tfstpl\t(%esp)\n"),
        deref(TYSIGNEDSHORTINT, "signed short int",
              "\tmovzwl\t(%eax), %edx\n\tmovw\t%dx, (%esp)\n"),
        deref(TYUNSIGNEDCHAR, "unsigned char",
              "\tmovzbl\t(%eax), %edx\n\tmovb\t%dl, (%esp)\n"),
        deref(TYSIGNEDCHAR, "signed char",
              "\tmovsbl\t(%eax), %edx\n\tmovb\t%dl, (%esp)\n"),
        dup(TYUNSIGNEDINT, "unsigned int", "\tmovl\t(%esp), %eax\n",
            "\tmovl\t%eax, (%esp)\n"),
        dup(TYFLOAT, "float", "\tmovl\t(%esp), %eax\n", "\tmovl\t%eax, (%esp)\n"),
        dup(TYDOUBLE, "double", "\tfldl\t(%esp)\n", "\tfstpl\t(%esp)\n"),
        dup(TYUNSIGNEDSHORTINT, "unsigned short int", "\tmovzwl\t(%esp), %eax\n",
            "\tmovw\t%ax, (%esp)\n"),
        dup(TYUNSIGNEDCHAR, "unsigned char", "\tmovzbl\t(%esp), %eax\n",
            "\tmovb\t%al, (%esp)\n"),
        dup(TYSIGNEDCHAR, "signed char", "\tmovsbl\t(%esp), %eax\n",
            "\tmovb\t%al, (%esp)\n"),
    });
}

TEST_F(StackOps, CondJumpOnIntegers)
{
    // The announcement of b_cond_jump takes two lines, with the destination alone on the second.
    auto head = [](const char *type, const char *cond) {
        return C4 + "b_cond_jump (" + type + ", " + cond + ",\n\t\t\t\t#              .LC5)\n";
    };
    // The load argument is the rest of the mnemonic after "mov": "l" gives movl and "zbl" gives
    // movzbl. The pop stands before testl because addl sets the flags too; after the test it would
    // destroy the result that the jump reads. It also means the operand is gone on both paths.
    auto body = [](const char *load, const char *jump) {
        return std::string("\tmov") + load + "\t(%esp), %eax\n" + POP +
               "\ttestl\t%eax, %eax\n\tj" + jump + "\t.LC5\n";
    };
    expect_texts({
        {"int zero", [] { b_cond_jump(TYSIGNEDINT, B_ZERO, ".LC5"); },
         head("signed int", "ZERO") + body("l", "e")},
        // Any non-zero condition counts as "non-zero".
        {"pointer cond 5", [] { b_cond_jump(TYPTR, (B_COND)5, ".LC5"); },
         head("pointer", "NON-ZERO") + body("l", "ne")},
        {"unsigned char", [] { b_cond_jump(TYUNSIGNEDCHAR, B_NONZERO, ".LC5"); },
         head("unsigned char", "NON-ZERO") + body("zbl", "ne")},
        {"signed char", [] { b_cond_jump(TYSIGNEDCHAR, B_ZERO, ".LC5"); },
         head("signed char", "ZERO") + body("sbl", "e")},
    });
}

TEST_F(StackOps, CondJumpOnDouble)
{
    const std::string head = C4 + "b_cond_jump (double, ";
    // fucompp compares the two top x87 registers and pops both. fnstsw and sahf then carry the
    // result into the CPU flags, where ZF means equal and PF means unordered, that is, a NaN was
    // involved. An unordered result sets ZF as well.
    const std::string cmp = "\tfucompp\n\tfnstsw\t%ax\n\tsahf\n";
    // The value counts as non-zero if it is unequal or unordered. For 2.5, setne gives 1 and setp
    // 0; the or yields 1, the xor turns it into 0, and je jumps. For 0.0 both are 0, the xor gives
    // 1, and there is no jump. A NaN has setp 1 and jumps. The test reads %al alone, so leftover
    // upper bits do no harm.
    EXPECT_EQ(output_of([] { b_cond_jump(TYDOUBLE, B_NONZERO, "T"); }),
              head + "NON-ZERO,\n\t\t\t\t#              T)\n\tfldl\t(%esp)\n" +
                  POP + "\tfldz\n" + cmp +
                  "\tsetne\t%al\n\tsetp\t%dl\n\torl\t%edx, %eax\n"
                  "\txorl\t$1, %eax\n\ttestb\t%al, %al\n\tje\tT\n");
    // The zero form needs a label of its own to skip to, so the number is predicted only now,
    // after the non-zero case has run.
    std::string skip = next_label();
    // jp has to precede je: a NaN also sets ZF, and je alone would treat it as zero.
    EXPECT_EQ(output_of([] { b_cond_jump(TYDOUBLE, B_ZERO, "T"); }),
              head + "ZERO,\n\t\t\t\t#              T)\n\tfldl\t(%esp)\n" + POP +
                  "\tfldz\n\tfxch\t%st(1)\n" + cmp + "\tjp\t" + skip +
                  "\n\tje\tT\n" + skip + ":\n");
}

TEST_F(StackOps, DispatchStep)
{
    std::string skip = next_label();
    // The code jumps around the match with the opposite condition. The pop lies between that jump
    // and the jump to the destination, so it runs only on a match; otherwise the value stays on
    // the stack for the next comparison of the switch.
    EXPECT_EQ(output_of([] { b_dispatch(B_EQ, TYSIGNEDINT, 3, "C3", TRUE); }),
              C4 + "b_dispatch (  == ,signed int, 3, C3, pop on jump )\n"
                   "\tmovl\t(%esp), %edx\n\tmovl\t$3, %eax\n"
                   "\tcmpl\t%eax, %edx\n\tjne\t" + skip + "\n" + POP +
                  C4 + "b_jump ( destination = C3 )\n\tjmp\tC3\n" + skip + ":\n");
    skip = next_label();
    // The constant is printed as -1 for an unsigned type too. Only the choice of jae instead of
    // jge makes the comparison treat it as 4294967295.
    EXPECT_EQ(output_of([] { b_dispatch(B_LT, TYUNSIGNEDLONGINT, -1, "D", FALSE); }),
              C4 + "b_dispatch (  < ,unsigned long int, -1, D, no pop on jump )\n"
                   "\tmovl\t(%esp), %edx\n\tmovl\t$-1, %eax\n"
                   "\tcmpl\t%eax, %edx\n\tjae\t" + skip + "\n" +
                  C4 + "b_jump ( destination = D )\n\tjmp\tD\n" + skip + ":\n");
}

TEST_F(StackOps, DispatchSkipsOnTheNegatedRelation)
{
    // Each row gives the jump that skips the match, hence the opposite of the operator: "less
    // than" is skipped by jge when signed and by jae when unsigned. Equality does not depend on
    // the sign, so its two rows repeat the same jump.
    struct { B_ARITH_REL_OP op; const char *signed_jump, *unsigned_jump; } cases[] = {
        {B_LT, "jge", "jae"}, {B_LE, "jg", "ja"}, {B_GT, "jle", "jbe"},
        {B_GE, "jl", "jb"}, {B_EQ, "jne", "jne"}, {B_NE, "je", "je"},
    };
    for (auto &c : cases) {
        std::string s = output_of([&] { b_dispatch(c.op, TYSIGNEDLONGINT, 0, "L", TRUE); });
        std::string u = output_of([&] { b_dispatch(c.op, TYUNSIGNEDINT, 0, "L", TRUE); });
        // The label number is left open, as only the jump is of interest here. Searching for the
        // compare line together with the jump, tabs included, ties the mnemonic to this comparison
        // and keeps je from matching inside another name.
        EXPECT_NE(s.find("\tcmpl\t%eax, %edx\n\t" + std::string(c.signed_jump) + "\t.LC"),
                  std::string::npos) << s;
        EXPECT_NE(u.find("\tcmpl\t%eax, %edx\n\t" + std::string(c.unsigned_jump) + "\t.LC"),
                  std::string::npos) << u;
    }
}

// Equal constants are not shared: each gets its own entry and label.
TEST_F(StackOps, DoubleConstantsInReadOnlyData)
{
    // The second pass pushes the same value again and must still produce a complete new entry. The
    // bits of 1.5 are 0x3FF8000000000000, written low word first as the target is little-endian:
    // 0, then 0x3FF80000, which is 1073217536.
    for (int use = 0; use < 2; use++) {
        std::string label = next_label();
        EXPECT_EQ(output_of([] { b_push_const_double(1.5); }),
                  C4 + "b_push_const_double (1.5000000000000000e+00)\n"
                       "\t.section\t.rodata\n\t.align\t8\n" + label + ":\n"
                       "\t.long\t0\n\t.long\t1073217536\n\t.text\n"
                       "\tfldl\t" + label + "\n" + PUSH + "\tfstpl\t(%esp)\n");
    }
}

TEST_F(StackOps, StringConstantKeepsItsEscapes)
{
    std::string label = next_label();
    // The argument holds backslashes as characters, not the tab and quote they denote. They are
    // passed on untouched for the assembler to interpret, and the %d shows that the string is
    // never used as a format. The address is then pushed by b_push_ext_addr, whose own
    // announcement appears in the text.
    EXPECT_EQ(output_of([] { b_push_const_string("a\\tb\\\"%d"); }),
              C4 + "b_push_const_string (\"a\\tb\\\"%d\")\n"
                   "\t.section\t.rodata\n" + label + ":\n"
                   ".string\t\"a\\tb\\\"%d\"\n\t.text\n" +
                  C4 + "b_push_ext_addr (" + label + ")\n" + PUSH +
                  "\tmovl\t$" + label + ", (%esp)\n");
}

TEST_F(StackOps, ConstantsDoNotLeaveTheTextSection)
{
    // A constant must not leave the output in .rodata: the next double
    // constant would then be refused.
    output_of([] { b_push_const_string("s"); b_push_const_double(2.0); });
    EXPECT_NE(output_of([] { b_push_const_double(2.0); }).find("fldl"),
              std::string::npos);
}

TEST(StackOpsDeath, TypesWithoutCode)
{
    // The message is a regular expression searched for anywhere in the child's stderr, so these
    // cases do not pin down what else is written.
    struct { const char *what; std::function<void()> call; const char *message; } cases[] = {
        {"cond float", [] { b_cond_jump(TYFLOAT, B_ZERO, "L"); }, "b_cond_jump: illegal typetag"},
        {"cond short", [] { b_cond_jump(TYSIGNEDSHORTINT, B_ZERO, "L"); }, "b_cond_jump: illegal typetag"},
        {"cond void", [] { b_cond_jump(TYVOID, B_NONZERO, "L"); }, "b_cond_jump: illegal typetag"},
        {"dispatch ptr", [] { b_dispatch(B_EQ, TYPTR, 1, "L", TRUE); }, "unsupported type in b_dispatch"},
        {"dispatch char", [] { b_dispatch(B_EQ, TYSIGNEDCHAR, 1, "L", TRUE); }, "unsupported type in b_dispatch"},
        {"dispatch mod", [] { b_dispatch(B_MOD, TYSIGNEDINT, 1, "L", TRUE); },
         "b_dispatch: illegal comparison operator:  % "},
        {"dispatch bad op", [] { b_dispatch((B_ARITH_REL_OP)42, TYSIGNEDINT, 1, "L", TRUE); },
         "b_dispatch: illegal comparison operator: NO SUCH OP"},
        {"duplicate void", [] { b_duplicate(TYVOID); }, "unsupported type in b_duplicate"},
        {"duplicate struct", [] { b_duplicate(TYSTRUCT); }, "unsupported type in b_duplicate"},
        {"deref struct", [] { b_deref(TYSTRUCT); }, "unsupported type in b_deref"},
        {"assign void", [] { b_assign(TYVOID); }, "unsupported type in b_assign"},
        {"assign array", [] { b_assign(TYARRAY); }, "unsupported type in b_assign"},
    };
    // Each call runs in a child process that ends with the internal error, so the backend state of
    // the parent is the same for every case.
    for (auto &c : cases)
        EXPECT_EXIT({ assembly_to_null(); c.call(); }, testing::ExitedWithCode(1),
                    c.message) << c.what;
}

// What is written before each internal error, and that constants are
// refused outside a function.
TEST(StackOpsDeath, ErrorsComeAfterTheLinesAlreadyWritten)
{
    // The anchors make the pattern cover the whole of stderr: for a float, nothing but the
    // announcement may come out before the error. The source line number in the message is matched
    // loosely.
    EXPECT_EXIT({ assembly_to_stderr(); b_cond_jump(TYFLOAT, B_ZERO, "L"); },
                testing::ExitedWithCode(1),
                "^\t\t\t\t# b_cond_jump \\(float, ZERO,\n\t\t\t\t#              L\\)\n"
                "BUG: line [0-9]+: b_cond_jump: illegal typetag\n$");
    // Here the load of the address is already written when the type is refused, because that
    // instruction is common to the types b_deref handles.
    EXPECT_EXIT({ assembly_to_stderr(); b_deref(TYVOID); },
                testing::ExitedWithCode(1),
                "^\t\t\t\t# b_deref \\(void\\)\n\tmovl\t\\(%esp\\), %eax\n"
                "BUG: line [0-9]+: unsupported type in b_deref\n$");
    // The declaration of a global moves the output out of the text section. It is captured before
    // stdout is redirected, so its text does not enter the match. The double constant is refused
    // before anything is written.
    EXPECT_EXIT({
                    output_of([] { b_global_decl("g", 4, 4); });
                    assembly_to_stderr();
                    b_push_const_double(1.0);
                },
                testing::ExitedWithCode(1),
                "^BUG: line [0-9]+: non-text assembler section in "
                "b_push_const_double\n$");
    // Unlike the double constant, the string constant announces itself first and checks the
    // section afterwards.
    EXPECT_EXIT({
                    output_of([] { b_global_decl("g", 4, 4); });
                    assembly_to_stderr();
                    b_push_const_string("s");
                },
                testing::ExitedWithCode(1),
                "^\t\t\t\t# b_push_const_string \\(\"s\"\\)\n"
                "BUG: line [0-9]+: non-text assembler section in "
                "b_push_const_string\n$");
}

// ---- generated code run on the target ----

// Test scaffolding: copy the top slot's 8 bytes to a global and pop it.
void store_top(const std::string &dest)
{
    // The percent signs are doubled because emit takes a format. Eight bytes are copied whatever
    // the type, so dest must have room for them. A dest that already has an offset works too:
    // "dupd+8" leads to "dupd+8+4", which the assembler adds up.
    emit("\tmovl\t(%%esp), %%eax");
    emit("\tmovl\t%%eax, %s", dest.c_str());
    emit("\tmovl\t4(%%esp), %%eax");
    emit("\tmovl\t%%eax, %s+4", dest.c_str());
    b_internal_pop(FALSE);
}

// Set the int global dest to 1 when the value on top (popped) passes
// b_cond_jump with cond, else to 0.
void flag_cond_jump(TYPETAG type, B_COND cond, const std::string &dest)
{
    // b_cond_jump pops its operand whether or not it jumps, so both paths begin at the same depth.
    // Each pushes the address and its own 0 or 1, and they meet at end, where a single assignment
    // serves both.
    char *taken = new_symbol(), *end = new_symbol();
    b_cond_jump(type, cond, taken);
    b_push_ext_addr(dest.c_str());
    b_push_const_int(0);
    b_jump(end);
    b_label(taken);
    b_push_ext_addr(dest.c_str());
    b_push_const_int(1);
    b_label(end);
    b_assign(TYSIGNEDINT);
    b_internal_pop(TRUE);
}

// Set dest to 1 when sv op cmp holds by b_dispatch without popping.
void flag_relation(B_ARITH_REL_OP op, TYPETAG type, int cmp, const char *dest)
{
    // The dispatch leaves sv on the stack on both paths, above the address of dest. Each path must
    // therefore pop it before pushing its result, or b_assign would take sv for an address.
    // Loading sv as an int suits every type used here, since int and long are both 32 bits wide on
    // this target; type affects only the comparison.
    char *holds = new_symbol(), *end = new_symbol();
    b_push_ext_addr(dest);
    b_push_ext_addr("sv");
    b_deref(TYSIGNEDINT);
    b_dispatch(op, type, cmp, holds, FALSE);
    b_internal_pop(FALSE);
    b_push_const_int(0);
    b_jump(end);
    b_label(holds);
    b_internal_pop(FALSE);
    b_push_const_int(1);
    b_label(end);
    b_assign(TYSIGNEDINT);
    b_internal_pop(TRUE);
}

void generate_run_ops()
{
    b_func_prologue("run_ops");
    emit("\tsubl\t$8, %%esp"); // room for a local int at -8
    // local = 5; gi = local;
    b_push_loc_addr(-8); b_push_const_int(5); b_assign(TYSIGNEDINT);
    b_internal_pop(TRUE);
    b_push_ext_addr("gi"); b_push_loc_addr(-8); b_deref(TYSIGNEDINT);
    b_assign(TYSIGNEDINT); b_internal_pop(TRUE);
    // gc = ga = gb = 2.5
    b_push_ext_addr("gc"); b_push_ext_addr("ga"); b_push_ext_addr("gb");
    b_push_const_double(2.5);
    // One value serves three assignments. Each one uses up the address just below the value and
    // leaves the value in its place: gc ga gb 2.5 becomes gc ga 2.5, then gc 2.5, then 2.5. The
    // order of storing is thus gb, ga, gc.
    b_assign(TYDOUBLE); b_assign(TYDOUBLE); b_assign(TYDOUBLE);
    b_internal_pop(TRUE);
    // Copies through deref and assign of the narrow types and float.
    struct { const char *to, *from; TYPETAG type; } copies[] = {
        {"sc2", "sc", TYSIGNEDCHAR}, {"uc2", "uc", TYUNSIGNEDCHAR},
        {"sh2", "sh", TYSIGNEDSHORTINT}, {"gf2", "gf", TYFLOAT},
    };
    // The destination address goes first, since b_assign expects it beneath the value.
    for (auto &c : copies) {
        b_push_ext_addr(c.to); b_push_ext_addr(c.from); b_deref(c.type);
        b_assign(c.type); b_internal_pop(TRUE);
    }
    // gi2 = ar[2] through a byte offset
    b_push_ext_addr("gi2"); b_push_ext_addr("ar"); b_offset(8);
    // Eight bytes are two ints, so the value read is ar[2], which is 30.
    b_deref(TYSIGNEDINT); b_assign(TYSIGNEDINT); b_internal_pop(TRUE);
    // gp = "a\tb"
    b_push_ext_addr("gp"); b_push_const_string("a\\tb"); b_assign(TYPTR);
    b_internal_pop(TRUE);
    // Duplicates: both the copy and the original.
    b_push_const_double(-0.5); b_duplicate(TYDOUBLE);
    // The first call stores the copy and pops it, which exposes the original for the second.
    store_top("dupd"); store_top("dupd+8");
    b_push_ext_addr("sc"); b_deref(TYSIGNEDCHAR); b_duplicate(TYSIGNEDCHAR);
    store_top("dupc"); store_top("dupc+8");
    b_push_ext_addr("sh"); b_deref(TYSIGNEDSHORTINT);
    // Each slot fills 8 bytes, or four shorts, so the original lands in dups[4], the element the
    // main program prints.
    b_duplicate(TYSIGNEDSHORTINT); store_top("dups"); store_top("dups+8");
    b_func_epilogue("run_ops");
}

void generate_cond_tests()
{
    b_func_prologue("cond_tests");
    // The doubles lie 8 bytes apart and the int flags 4. Each value is pushed anew for the second
    // test because the first has popped it.
    for (int k = 0; k < 4; k++) {
        std::string d = "dv+" + std::to_string(8 * k);
        b_push_ext_addr(d.c_str()); b_deref(TYDOUBLE);
        flag_cond_jump(TYDOUBLE, B_ZERO, "tz+" + std::to_string(4 * k));
        b_push_ext_addr(d.c_str()); b_deref(TYDOUBLE);
        flag_cond_jump(TYDOUBLE, B_NONZERO, "tnz+" + std::to_string(4 * k));
    }
    // Only the low byte of a character slot counts.
    b_push_const_int(0x100);
    // 0x100 has a low byte of 0, so the zero branch is taken and the flag becomes 1. The 0x80
    // below is non-zero as a character and gives 1 as well; the plain 0 gives 0.
    flag_cond_jump(TYUNSIGNEDCHAR, B_ZERO, "tchar");
    b_push_const_int(0x80);
    flag_cond_jump(TYSIGNEDCHAR, B_NONZERO, "tchar+4");
    b_push_const_int(0);
    flag_cond_jump(TYSIGNEDINT, B_NONZERO, "tchar+8");
    b_func_epilogue("cond_tests");
}

// sres = sv == 3 ? 30 : sv == 7 ? 70 : -1, dispatched as a switch.
void generate_dispatch()
{
    b_func_prologue("dispatch_sv");
    char *c3 = new_symbol(), *c7 = new_symbol(), *dflt = new_symbol(),
         *end = new_symbol();
    b_push_ext_addr("sres"); b_push_ext_addr("sv"); b_deref(TYSIGNEDINT);
    // The address of sres waits beneath sv. A match pops sv on its way out, so the arm finds the
    // address on top, ready for its assignment.
    b_dispatch(B_EQ, TYSIGNEDINT, 3, c3, TRUE);
    b_dispatch(B_EQ, TYSIGNEDINT, 7, c7, TRUE);
    // No case matched, so sv is still there. Dropping it gives the default arm the same stack
    // depth as the others.
    b_internal_pop(TRUE);
    b_jump(dflt);
    struct { char *label; int value; } arms[] = {{c3, 30}, {c7, 70}, {dflt, -1}};
    for (auto &arm : arms) {
        b_label(arm.label);
        b_push_const_int(arm.value); b_assign(TYSIGNEDINT); b_internal_pop(TRUE);
        b_jump(end);
    }
    b_label(end);
    // For sv = -1 the five flags come out as 00111: as unsigned it is 4294967295, which is not
    // below 10 but is above 4294967294, the unsigned form of -2.
    flag_relation(B_LT, TYUNSIGNEDINT, 10, "rel");
    flag_relation(B_GE, TYSIGNEDINT, 0, "rel+4");
    flag_relation(B_GT, TYUNSIGNEDLONGINT, -2, "rel+8");
    flag_relation(B_LE, TYSIGNEDLONGINT, -1, "rel+12");
    flag_relation(B_NE, TYSIGNEDINT, 7, "rel+16");
    b_func_epilogue("dispatch_sv");
}

// Defines the globals that the generated functions address by name, so names and element sizes
// must agree with the generators above. The values include the edges of the relations: 10 for
// "below 10", -1 and -2 for the unsigned comparison.
const char *RUNTIME_MAIN = R"(#include <stdio.h>
#include <math.h>
int gi, gi2, ar[4] = {10, 20, 30, 40};
double ga, gb, gc, dupd[2];
double dv[4] = {1.0, 0.0, -0.0, 0.0};
int tz[4], tnz[4], tchar[3];
signed char sc = -3, sc2, dupc[16];
unsigned char uc = 250, uc2;
short sh = -1234, sh2, dups[8];
float gf = 0.25f, gf2;
char *gp;
int sv, sres, rel[5];
void run_ops(void), cond_tests(void), dispatch_sv(void);
int main(void) {
  int k, values[] = {3, 7, 5, -1, 10, -2};
  run_ops();
  printf("%d %d %g %g %g\n", gi, gi2, ga, gb, gc);
  printf("%d %d %d %g [%s]\n", sc2, uc2, sh2, gf2, gp);
  printf("%g %g %d %d %d %d\n", dupd[0], dupd[1], dupc[0], dupc[8],
         dups[0], dups[4]);
  dv[3] = nan("");
  cond_tests();
  for (k = 0; k < 4; k++)
    printf("%d%d ", tz[k], tnz[k]);
  printf("%d%d%d\n", tchar[0], tchar[1], tchar[2]);
  for (k = 0; k < 6; k++) {
    sv = values[k];
    dispatch_sv();
    printf("%d: %d %d%d%d%d%d\n", sv, sres, rel[0], rel[1], rel[2], rel[3],
           rel[4]);
  }
  return 0;
}
)";

TEST(StackOpsRuntime, GeneratedCodeComputesTheValues)
{
    // Compiles and links an empty program first, so that a machine without 32-bit support skips
    // the test instead of failing it.
    if (system("echo 'int main(void){return 0;}' | "
               "gcc -m32 -x c -o /dev/null - >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "gcc -m32 is not available";
    std::string asm_text = output_of([] {
        generate_run_ops();
        generate_cond_tests();
        generate_dispatch();
    });
    // mkdtemp replaces the six X characters in place, which is why this is a writable array and
    // not a pointer to a literal.
    char dir[] = "/tmp/backend_stackXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string d = dir;
    FILE *f = fopen((d + "/ops.s").c_str(), "w");
    ASSERT_NE(f, nullptr);
    fputs(asm_text.c_str(), f);
    fclose(f);
    f = fopen((d + "/main.c").c_str(), "w");
    ASSERT_NE(f, nullptr);
    fputs(RUNTIME_MAIN, f);
    fclose(f);
    // The commands are chained with &&, so status 0 means that the assembly was accepted and that
    // the program ran to its end; a crash in the generated code fails the check below as well.
    std::string build = "cd " + d + " && gcc -m32 -w main.c ops.s -o prog"
                        " >build.log 2>&1 && ./prog >out.txt";
    ASSERT_EQ(system(build.c_str()), 0) << asm_text;
    std::string out;
    char line[256];
    f = fopen((d + "/out.txt").c_str(), "r");
    ASSERT_NE(f, nullptr);
    while (fgets(line, sizeof line, f))
        out += line;
    fclose(f);
    // The zero branch is taken for 0.0 and -0.0 only, not for a NaN.
    // Relations per line: unsigned < 10, >= 0, unsigned > -2, <= -1, != 7.
    EXPECT_EQ(out,
              "5 30 2.5 2.5 2.5\n"
              "-3 250 -1234 0.25 [a\tb]\n"
              "-0.5 -0.5 -3 -3 -1234 -1234\n"
              "01 10 10 01 110\n"
              "3: 30 11001\n"
              "7: 70 11000\n"
              "5: -1 11001\n"
              "-1: -1 00111\n"
              "10: -1 01001\n"
              "-2: -1 00011\n");
    EXPECT_EQ(system(("rm -rf " + d).c_str()), 0);
}

} // namespace
