// Arithmetic, comparison and conversion code of the x86 back end: the
// exact text of each operation, and the values that the generated code
// computes when it is assembled with gcc -m32 and run.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "backend-x86.h"
#include "support.h"

namespace {

using unit_support::have_m32;
using unit_support::output_before_bug;
using unit_support::output_of;
using unit_support::run_program;

// The lines that set and restore the toward-zero rounding around an
// integer store of the value in the slot below the temporary one.
std::string truncating(const std::string &store)
{
    // The value is on the x87 stack by now, so its slot can be overwritten. Eight bytes are
    // reserved for two control words: the current one at 6(%esp) and a copy at 4(%esp) whose high
    // byte is 12, which sets both rounding-control bits and so selects truncation. Because %esp is
    // 8 lower here, the store has to address the value's slot as 8(%esp). The second fldcw loads
    // the saved word again; without it later arithmetic would go on truncating.
    return "\tsubl\t$8, %esp\n\tfnstcw\t6(%esp)\n\tmovzwl\t6(%esp), %eax\n"
           "\tmovb\t$12, %ah\n\tmovw\t%ax, 4(%esp)\n\tfldcw\t4(%esp)\n" +
           store + "\tfldcw\t6(%esp)\n\taddl\t$8, %esp\n";
}

// Every test starts inside a function body, in the text section.
class BackendArith : public testing::Test {
protected:
    // The prologue's own text is captured and dropped, so later captures hold just the operation
    // under test. Running it anew before each test also brings the back end back into a function
    // after a test such as IncDecErrors has declared a global.
    void SetUp() override
    {
        output_of([] { b_func_prologue("enclosing"); });
    }
};

// ---- exact text ----

TEST_F(BackendArith, ConvertWithEqualTagsWritesOnlyTheComment)
{
    // Relies on the tags from TYVOID to TYERROR being consecutive integers. The expected name
    // comes from my_print_typetag itself, so the spelling of names is not what is checked, but
    // that equal tags yield the comment line and no instruction after it.
    for (int t = TYVOID; t <= TYERROR; t++) {
        if (t == TYSET || t == TYSUBRANGE)
            continue;  // no printable name
        TYPETAG tag = (TYPETAG)t;
        std::string out = output_of([tag] { b_convert(tag, tag); });
        std::string name = output_of([tag] { my_print_typetag(tag); });
        EXPECT_EQ(out, "\t\t\t\t# b_convert (" + name + " -> " + name + ")\n");
    }
}

TEST_F(BackendArith, ConvertPairs)
{
    // Both widenings load the byte, extend it from %al by the signedness of the source type and
    // write back a full word. The byte 0xff thus becomes -1 through widen_s and 255 through
    // widen_z. The target type has no say in this, which is why unsigned char to signed char uses
    // widen_z.
    const std::string widen_s = "\tmovzbl\t(%esp), %eax\n\tmovsbl\t%al, %eax\n"
                                "\tmovl\t%eax, (%esp)\n";
    const std::string widen_z = "\tmovzbl\t(%esp), %eax\n\tmovzbl\t%al, %eax\n"
                                "\tmovl\t%eax, (%esp)\n";
    struct Case { TYPETAG from, to; const char *comment; std::string body; };
    // An empty body means that the bits in the slot already serve as the result; a narrowed char
    // is simply the lowest byte of the word. Unsigned sources clear the upper half of the 8-byte
    // slot and load 64 bits, since a 32-bit fildl would read 4294967295 as -1. In the other
    // direction double to unsigned int stores 64 bits with fistpll, so that the low word is right
    // for values from 2^31 up, which a signed 32-bit store cannot hold.
    const Case cases[] = {
        {TYSIGNEDINT, TYDOUBLE, "signed int -> double",
         "\tfildl\t(%esp)\n\tfstpl\t(%esp)\n"},
        {TYSIGNEDLONGINT, TYFLOAT, "signed long int -> float",
         "\tfildl\t(%esp)\n\tfstps\t(%esp)\n"},
        {TYSIGNEDINT, TYPTR, "signed int -> pointer", ""},
        {TYSIGNEDINT, TYUNSIGNEDINT, "signed int -> unsigned int", ""},
        {TYSIGNEDINT, TYUNSIGNEDCHAR, "signed int -> unsigned char", ""},
        {TYUNSIGNEDINT, TYDOUBLE, "unsigned int -> double",
         "\tmovl\t$0, 4(%esp)\n\tfildll\t(%esp)\n\tfstpl\t(%esp)\n"},
        {TYUNSIGNEDLONGINT, TYFLOAT, "unsigned long int -> float",
         "\tmovl\t$0, 4(%esp)\n\tfildll\t(%esp)\n\tfstps\t(%esp)\n"},
        {TYUNSIGNEDINT, TYSIGNEDCHAR, "unsigned int -> signed char", ""},
        {TYUNSIGNEDINT, TYPTR, "unsigned int -> pointer", ""},
        {TYSIGNEDCHAR, TYSIGNEDINT, "signed char -> signed int", widen_s},
        {TYUNSIGNEDCHAR, TYSIGNEDCHAR, "unsigned char -> signed char", widen_z},
        {TYUNSIGNEDCHAR, TYFLOAT, "unsigned char -> float",
         widen_z + "\tfildl\t(%esp)\n\tfstps\t(%esp)\n"},
        {TYSIGNEDCHAR, TYDOUBLE, "signed char -> double",
         widen_s + "\tfildl\t(%esp)\n\tfstpl\t(%esp)\n"},
        {TYDOUBLE, TYSIGNEDINT, "double -> signed int",
         "\tfldl\t(%esp)\n" + truncating("\tfistpl\t8(%esp)\n")},
        {TYFLOAT, TYSIGNEDCHAR, "float -> signed char",
         "\tflds\t(%esp)\n" + truncating("\tfistpl\t8(%esp)\n")},
        {TYDOUBLE, TYUNSIGNEDINT, "double -> unsigned int",
         "\tfldl\t(%esp)\n" + truncating("\tfistpll\t8(%esp)\n")},
        {TYFLOAT, TYDOUBLE, "float -> double", "\tflds\t(%esp)\n\tfstpl\t(%esp)\n"},
        {TYDOUBLE, TYFLOAT, "double -> float", "\tfldl\t(%esp)\n\tfstps\t(%esp)\n"},
    };
    for (const Case &c : cases) {
        // The rows share one assertion, so the trace tells which pair has failed.
        SCOPED_TRACE(c.comment);
        EXPECT_EQ(output_of([&] { b_convert(c.from, c.to); }),
                  std::string("\t\t\t\t# b_convert (") + c.comment + ")\n" + c.body);
    }
}

TEST_F(BackendArith, ConvertRefusesUnsupportedPairs)
{
    struct Case { TYPETAG from, to; const char *error; const char *code; };
    // The last column is the code already written when the pair is refused. Most rows are turned
    // down before any instruction, but double to pointer has loaded its operand and signed char to
    // pointer has widened it by then. Moving a check in b_convert ahead of or behind that output
    // changes these strings.
    const Case cases[] = {
        {TYUNSIGNEDINT, TYSIGNEDINT, "unsupported destination type in b_convert", ""},
        {TYUNSIGNEDINT, TYUNSIGNEDLONGINT, "unsupported destination type in b_convert", ""},
        {TYDOUBLE, TYPTR, "unsupported destination type in b_convert",
         "\tfldl\t(%esp)\n"},
        {TYSIGNEDCHAR, TYPTR, "unsupported conversion type in b_convert",
         "\tmovzbl\t(%esp), %eax\n\tmovsbl\t%al, %eax\n\tmovl\t%eax, (%esp)\n"},
        {TYSIGNEDSHORTINT, TYSIGNEDINT, "unsupported source type in b_convert", ""},
        {TYPTR, TYDOUBLE, "unsupported source type in b_convert", ""},
        {TYSTRUCT, TYDOUBLE, "unsupported source type in b_convert", ""},
    };
    for (const Case &c : cases) {
        std::string out = output_before_bug([&] { b_convert(c.from, c.to); }, c.error);
        SCOPED_TRACE(out);
        size_t eol = out.find('\n');
        // Stops the test if there is no comment line to cut off. Otherwise npos + 1 would wrap
        // around to 0 and the whole output would be compared with the code column.
        ASSERT_NE(eol, std::string::npos);
        EXPECT_EQ(out.substr(eol + 1), c.code);
    }
}

TEST_F(BackendArith, Negate)
{
    // Negation works in place on the top slot. negl suits signed and unsigned ints alike, as both
    // are two's complement words, while fchs flips the sign of the double.
    EXPECT_EQ(output_of([] { b_negate(TYUNSIGNEDINT); }),
              "\t\t\t\t# b_negate (unsigned int)\n"
              "\tmovl\t(%esp), %eax\n\tnegl\t%eax\n\tmovl\t%eax, (%esp)\n");
    EXPECT_EQ(output_of([] { b_negate(TYDOUBLE); }),
              "\t\t\t\t# b_negate (double)\n"
              "\tfldl\t(%esp)\n\tfchs\n\tfstpl\t(%esp)\n");
    // These types are refused after the comment line and before any code. The expected line is
    // built from the printed type name, with the prefix inserted in front of it.
    for (TYPETAG t : {TYFLOAT, TYSIGNEDCHAR, TYPTR})
        EXPECT_EQ(output_before_bug([t] { b_negate(t); }, "unsupported type in b_negate"),
                  output_of([t] { my_print_typetag(t); }).insert(0, "\t\t\t\t# b_negate (") + ")\n");
}

TEST_F(BackendArith, IncDecText)
{
    struct Case { TYPETAG type; B_INC_DEC_OP op; unsigned size; const char *text; };
    // The slot on top holds the object's address. It is moved to %edx, and the slot is then reused
    // for the result while the new value goes back through %edx. Pre and post forms differ in when
    // the slot is written: after the addition or before it. The size counts for pointers alone,
    // which step by 12 here; the unsigned char row passes 7 and still subtracts 1. The double and
    // float rows store the first time without popping (fstl, fsts), because the value is needed
    // once more.
    const Case cases[] = {
        {TYSIGNEDINT, B_PRE_INC, 0,
         "\t\t\t\t# b_inc_dec (signed int, PRE-INC)\n\tmovl\t(%esp), %edx\n"
         "\tmovl\t(%edx), %eax\n\taddl\t$1, %eax\n\tmovl\t%eax, (%esp)\n"
         "\tmovl\t%eax, (%edx)\n"},
        {TYPTR, B_POST_INC, 12,
         "\t\t\t\t# b_inc_dec (pointer, POS-INC)\n\tmovl\t(%esp), %edx\n"
         "\tmovl\t(%edx), %eax\n\tmovl\t%eax, (%esp)\n\taddl\t$12, %eax\n"
         "\tmovl\t%eax, (%edx)\n"},
        {TYUNSIGNEDCHAR, B_PRE_DEC, 7,
         "\t\t\t\t# b_inc_dec (unsigned char, PRE-DEC)\n\tmovl\t(%esp), %edx\n"
         "\tmovzbl\t(%edx), %eax\n\tsubl\t$1, %eax\n\tmovb\t%al, (%esp)\n"
         "\tmovb\t%al, (%edx)\n"},
        {TYSIGNEDCHAR, B_POST_DEC, 0,
         "\t\t\t\t# b_inc_dec (signed char, POST-DEC)\n\tmovl\t(%esp), %edx\n"
         "\tmovsbl\t(%edx), %eax\n\tmovb\t%al, (%esp)\n\tsubl\t$1, %eax\n"
         "\tmovb\t%al, (%edx)\n"},
        {TYDOUBLE, B_POST_DEC, 0,
         "\t\t\t\t# b_inc_dec (double, POST-DEC)\n\tmovl\t(%esp), %edx\n"
         "\tfldl\t(%edx)\n\tfstl\t(%esp)\n\tfld1\n\tfsubrp\t%st, %st(1)\n"
         "\tfstpl\t(%edx)\n"},
        {TYFLOAT, B_PRE_INC, 0,
         "\t\t\t\t# b_inc_dec (float, PRE-INC)\n\tmovl\t(%esp), %edx\n"
         "\tflds\t(%edx)\n\tfld1\n\tfaddp\t%st, %st(1)\n\tfsts\t(%esp)\n"
         "\tfstps\t(%edx)\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(output_of([&] { b_inc_dec(c.type, c.op, c.size); }), c.text);
}

TEST_F(BackendArith, IncDecErrors)
{
    // An operator outside the enumeration is refused before even the comment line is written,
    // hence the empty string.
    EXPECT_EQ(output_before_bug([] { b_inc_dec(TYSIGNEDINT, (B_INC_DEC_OP)4, 0); },
                                "unrecognized idop in b_inc_dec"), "");
    // An unsupported type is noticed later, after the comment line and the load of the object's
    // address.
    EXPECT_EQ(output_before_bug([] { b_inc_dec(TYSIGNEDSHORTINT, B_PRE_INC, 0); },
                                "unsupported type in b_inc_dec"),
              "\t\t\t\t# b_inc_dec (signed short int, PRE-INC)\n\tmovl\t(%esp), %edx\n");
    // Declaring a global leaves the text section, and b_inc_dec must not put instructions there.
    // The declaration and the operation share one capture, so the output starts with the lines of
    // g.
    std::string out = output_before_bug(
        [] {
            b_global_decl("g", 4, 4);
            b_inc_dec(TYSIGNEDINT, B_POST_DEC, 0);
        },
        "non-text assembler section in b_inc_dec");
    // Searches instead of comparing the whole text, so the directives ahead of the label do not
    // matter here. The comment line has to follow the label, and no access through %edx may appear
    // after it.
    EXPECT_NE(out.find("g:\n\t\t\t\t# b_inc_dec (signed int, POST-DEC)\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("(%edx)"), std::string::npos) << out;
}

TEST_F(BackendArith, ArithRelOpText)
{
    // The right operand is on top and goes to %ecx. Dropping its 8-byte slot uncovers the left
    // operand, which goes to %eax, and the result later overwrites that same slot.
    const std::string int_operands = "\tmovl\t(%esp), %ecx\n\taddl\t$8, %esp\n"
                                     "\tmovl\t(%esp), %eax\n";
    // The left operand is loaded first, from the deeper slot, so it ends in %st(1) and the right
    // one in %st. The order matters for subtraction, division and the comparisons.
    const std::string double_operands = "\tfldl\t8(%esp)\n\tfldl\t(%esp)\n"
                                        "\taddl\t$8, %esp\n";
    // A set instruction writes one byte, so %al is widened to a full int of 0 or 1. Whatever else
    // is left in %eax is discarded, which lets the rows for == and != combine whole registers.
    const std::string bool_result = "\tmovzbl\t%al, %eax\n\tmovl\t%eax, (%esp)\n";
    struct Case { B_ARITH_REL_OP op; TYPETAG type; const char *comment; std::string body; };
    // Signed division fills %edx with the sign, unsigned division with 0, and pointers compare as
    // unsigned. For doubles the status bits in %ah are 1 for below, 4 for unordered and 64 for
    // equal. With the right operand in %st, a < b needs none of the three (mask 69) and a <= b
    // neither of the first two (mask 5). A NaN sets them all, so == also demands a clear parity
    // flag and != accepts a set one; >= swaps the operands and tests carry.
    const Case cases[] = {
        {B_ADD, TYSIGNEDINT, "( + , signed int)",
         int_operands + "\taddl\t%ecx, %eax\n\tmovl\t%eax, (%esp)\n"},
        {B_MULT, TYUNSIGNEDINT, "( * , unsigned int)",
         int_operands + "\timull\t%ecx, %eax\n\tmovl\t%eax, (%esp)\n"},
        {B_DIV, TYSIGNEDLONGINT, "( / , signed long int)",
         int_operands + "\tmovl\t%eax, %edx\n\tsarl\t$31, %edx\n\tidivl\t%ecx\n"
                        "\tmovl\t%eax, (%esp)\n"},
        {B_MOD, TYUNSIGNEDINT, "( % , unsigned int)",
         int_operands + "\tmovl\t$0, %edx\n\tdivl\t%ecx\n\tmovl\t%edx, (%esp)\n"},
        {B_LE, TYSIGNEDINT, "( <= , signed int)",
         int_operands + "\tcmpl\t%ecx, %eax\n\tsetle\t%al\n" + bool_result},
        {B_LT, TYPTR, "( < , pointer)",
         int_operands + "\tcmpl\t%ecx, %eax\n\tsetb\t%al\n" + bool_result},
        {B_GE, TYUNSIGNEDLONGINT, "( >= , unsigned long int)",
         int_operands + "\tcmpl\t%ecx, %eax\n\tsetae\t%al\n" + bool_result},
        {B_SUB, TYDOUBLE, "( - , double)",
         double_operands + "\tfsubrp\t%st, %st(1)\n\tfstpl\t(%esp)\n"},
        {B_DIV, TYDOUBLE, "( / , double)",
         double_operands + "\tfdivrp\t%st, %st(1)\n\tfstpl\t(%esp)\n"},
        {B_LT, TYDOUBLE, "( < , double)",
         double_operands + "\tfucompp\n\tfnstsw\t%ax\n\ttestb\t$69, %ah\n\tsete\t%al\n" +
             bool_result},
        {B_LE, TYDOUBLE, "( <= , double)",
         double_operands + "\tfucompp\n\tfnstsw\t%ax\n\ttestb\t$5, %ah\n\tsete\t%al\n" +
             bool_result},
        {B_GE, TYDOUBLE, "( >= , double)",
         double_operands + "\tfxch\t%st(1)\n\tfucompp\n\tfnstsw\t%ax\n\tsahf\n"
                           "\tsetae\t%al\n" + bool_result},
        {B_EQ, TYDOUBLE, "( == , double)",
         double_operands + "\tfucompp\n\tfnstsw\t%ax\n\tsahf\n\tsete\t%al\n"
                           "\tsetnp\t%dl\n\tandl\t%edx, %eax\n" + bool_result},
        {B_NE, TYDOUBLE, "( != , double)",
         double_operands + "\tfucompp\n\tfnstsw\t%ax\n\tsahf\n\tsetne\t%al\n"
                           "\tsetp\t%dl\n\torl\t%edx, %eax\n" + bool_result},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.comment);
        EXPECT_EQ(output_of([&] { b_arith_rel_op(c.op, c.type); }),
                  std::string("\t\t\t\t# b_arith_rel_op ") + c.comment + "\n" + c.body);
    }
}

TEST_F(BackendArith, ArithRelOpErrors)
{
    // The same message covers operators that do not fit the type and operators that do not exist.
    // What differs is how much has been written by then, and the expected texts pin that down.
    const char *bad_op = "unsupported op or op incompatible with type in b_arith_rel_op";
    EXPECT_EQ(output_before_bug([] { b_arith_rel_op(B_MOD, TYDOUBLE); }, bad_op),
              "\t\t\t\t# b_arith_rel_op ( % , double)\n"
              "\tfldl\t8(%esp)\n\tfldl\t(%esp)\n\taddl\t$8, %esp\n");
    // Pointers are checked against the operator before the operands are loaded, unlike the double
    // case above and the int case below.
    EXPECT_EQ(output_before_bug([] { b_arith_rel_op(B_ADD, TYPTR); }, bad_op),
              "\t\t\t\t# b_arith_rel_op ( + , pointer)\n");
    // The value 16 lies outside the enumeration. The comment line names it NO SUCH OP and the
    // operands are still fetched before the refusal.
    EXPECT_EQ(output_before_bug([] { b_arith_rel_op((B_ARITH_REL_OP)16, TYSIGNEDINT); },
                                bad_op),
              "\t\t\t\t# b_arith_rel_op (NO SUCH OP, signed int)\n"
              "\tmovl\t(%esp), %ecx\n\taddl\t$8, %esp\n\tmovl\t(%esp), %eax\n");
    EXPECT_EQ(output_before_bug([] { b_arith_rel_op(B_ADD, TYFLOAT); },
                                "unsupported type in b_arith_rel_op"),
              "\t\t\t\t# b_arith_rel_op ( + , float)\n");
}

TEST_F(BackendArith, PointerDifferenceDividesExactly)
{
    // The right pointer is on top, so %eax ends up with left minus right in bytes, which still has
    // to be divided by the element size.
    const std::string head = "\tmovl\t(%esp), %edx\n\taddl\t$8, %esp\n"
                             "\tmovl\t(%esp), %eax\n\tsubl\t%edx, %eax\n";
    const std::string tail = "\tmovl\t%eax, (%esp)\n";
    struct Case { unsigned size; std::string division; };
    // The byte difference is a multiple of the size, so no idivl is needed. A shift removes the
    // power of two and a multiplication by the inverse modulo 2^32 removes the odd factor: 3 *
    // -1431655765 and 5 * -858993459 both leave 1 in the low 32 bits. For size 12 and 36 bytes,
    // the shift by 2 gives 9 and the multiplication 3. A difference that is no multiple of the
    // size would give a meaningless number.
    const Case cases[] = {
        {1, ""},
        {4, "\tsarl\t$2, %eax\n"},
        {3, "\timull\t$-1431655765, %eax, %eax\n"},
        {12, "\tsarl\t$2, %eax\n\timull\t$-1431655765, %eax, %eax\n"},
        {20, "\tsarl\t$2, %eax\n\timull\t$-858993459, %eax, %eax\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(output_of([&] { b_ptr_arith_op(B_SUB, TYPTR, c.size); }),
                  "\t\t\t\t# b_ptr_arith_op ( - , pointer, size = " +
                      std::to_string(c.size) + ")\n" + head + c.division + tail);
}

TEST_F(BackendArith, PointerPlusMinusInteger)
{
    // The integer on top is scaled by the element size before it is added to the pointer below.
    // The multiplication is written even for a size of 1.
    EXPECT_EQ(output_of([] { b_ptr_arith_op(B_ADD, TYSIGNEDINT, 1); }),
              "\t\t\t\t# b_ptr_arith_op ( + , signed int, size = 1)\n"
              "\tmovl\t(%esp), %edx\n\taddl\t$8, %esp\n\tmovl\t(%esp), %eax\n"
              "\timull\t$1, %edx, %edx\n\taddl\t%edx, %eax\n\tmovl\t%eax, (%esp)\n");
    // Subtraction negates the scaled integer and then shares the addition with the + case.
    EXPECT_EQ(output_of([] { b_ptr_arith_op(B_SUB, TYUNSIGNEDINT, 8); }),
              "\t\t\t\t# b_ptr_arith_op ( - , unsigned int, size = 8)\n"
              "\tmovl\t(%esp), %edx\n\taddl\t$8, %esp\n\tmovl\t(%esp), %eax\n"
              "\timull\t$8, %edx, %edx\n\tnegl\t%edx\n\taddl\t%edx, %eax\n"
              "\tmovl\t%eax, (%esp)\n");
}

TEST_F(BackendArith, PointerArithmeticErrors)
{
    // A size of 0 is refused before these loads, so its expected text lacks them. The other three
    // refusals come once both operands are in registers.
    const std::string operands = "\tmovl\t(%esp), %edx\n\taddl\t$8, %esp\n"
                                 "\tmovl\t(%esp), %eax\n";
    EXPECT_EQ(output_before_bug([] { b_ptr_arith_op(B_SUB, TYPTR, 0); },
                                "size == 0 in b_ptr_arith_op"),
              "\t\t\t\t# b_ptr_arith_op ( - , pointer, size = 0)\n");
    EXPECT_EQ(output_before_bug([] { b_ptr_arith_op(B_MULT, TYSIGNEDINT, 4); },
                                "unsupported pointer/integer operation in b_ptr_arith_op"),
              "\t\t\t\t# b_ptr_arith_op ( * , signed int, size = 4)\n" + operands);
    EXPECT_EQ(output_before_bug([] { b_ptr_arith_op(B_ADD, TYPTR, 4); },
                                "unsupported pointer/pointer operation in b_ptr_arith_op"),
              "\t\t\t\t# b_ptr_arith_op ( + , pointer, size = 4)\n" + operands);
    EXPECT_EQ(output_before_bug([] { b_ptr_arith_op(B_ADD, TYDOUBLE, 4); },
                                "illegal type of second operand in b_ptr_arith_op"),
              "\t\t\t\t# b_ptr_arith_op ( + , double, size = 4)\n" + operands);
}

// ---- generated code, run ----

// Pushes the value of a parameter: its promoted word or its home.
void push_param(int offset, TYPETAG type)
{
    // Pushes the address of the parameter first; b_deref then replaces it by the value found
    // there, read as the given type. The offset is the one that b_store_formal_param returned.
    b_push_loc_addr(offset);
    b_deref(type);
}

// RESULT name(TYPE a, TYPE b) { return a op b; }
void gen_binary(const std::string &name, B_ARITH_REL_OP op, TYPETAG type,
                TYPETAG result)
{
    b_func_prologue(name.c_str());
    // The parameters carry no index, so they have to be stored in the order of their declaration:
    // the first call yields the offset of a, the second that of b.
    int a = b_store_formal_param(type);
    int b = b_store_formal_param(type);
    // Left before right, since the operators expect the right operand on top. Swapping these lines
    // would turn a - b into b - a.
    push_param(a, type);
    push_param(b, type);
    b_arith_rel_op(op, type);
    // The result type is passed separately because a comparison of doubles leaves an int on the
    // stack.
    b_encode_return(result);
    b_func_epilogue(name.c_str());
}

// Indexed directly by the operator, so the names must follow the enumeration from B_ADD = 0 to
// B_NE without a gap.
const char *const op_names[] = {"add", "sub", "mul", "div", "mod",
                                "lt", "le", "gt", "ge", "eq", "ne"};

TEST_F(BackendArith, IntegerArithmeticRuns)
{
    if (!have_m32())
        GTEST_SKIP() << "gcc -m32 cannot build programs here";
    // Collects the functions in one assembly text: a signed and an unsigned version per operator,
    // then neg_i. The driver pastes the same names together from s_ or u_ and its own list, so a
    // name changed on one side alone would keep the program from linking.
    std::string assembly = output_of([] {
        for (int op = B_ADD; op <= B_NE; op++) {
            gen_binary(std::string("s_") + op_names[op], (B_ARITH_REL_OP)op,
                       TYSIGNEDINT, TYSIGNEDINT);
            gen_binary(std::string("u_") + op_names[op], (B_ARITH_REL_OP)op,
                       TYUNSIGNEDINT, TYUNSIGNEDINT);
        }
        b_func_prologue("neg_i");
        push_param(b_store_formal_param(TYSIGNEDINT), TYSIGNEDINT);
        b_negate(TYSIGNEDINT);
        b_encode_return(TYSIGNEDINT);
        b_func_epilogue("neg_i");
    });
    // The driver is C compiled by gcc, so its calls also check that the generated functions follow
    // the C calling convention. OPS applies a macro to the operators in the order of the result
    // columns. The inputs tell signed from unsigned code: 1 < 4294967295 holds unsigned but would
    // fail if the second were read as -1, and 7 / -2 must truncate to -3 with remainder 1.
    std::string driver =
        "#include <stdio.h>\n"
        "#define OPS(X) X(add) X(sub) X(mul) X(div) X(mod) X(lt) X(le) X(gt) X(ge) X(eq) X(ne)\n"
        "#define DECL(op) int s_##op(int, int); unsigned u_##op(unsigned, unsigned);\n"
        "OPS(DECL)\n"
        "int neg_i(int);\n"
        "#define S(op) printf(\" %d\", s_##op(a, b));\n"
        "#define U(op) printf(\" %u\", u_##op(a, b));\n"
        "static void s(int a, int b) { printf(\"%d %d:\", a, b); OPS(S) puts(\"\"); }\n"
        "static void u(unsigned a, unsigned b) { printf(\"%u %u:\", a, b); OPS(U) puts(\"\"); }\n"
        "int main(void) {\n"
        "  s(7, -2); s(-7, 2); s(-7, -2); s(5, 5); s(-1, 1);\n"
        "  u(4294967295u, 2); u(1, 4294967295u); u(7, 7);\n"
        "  printf(\"%d %d\\n\", neg_i(5), neg_i(-3));\n"
        "  return 0;\n"
        "}\n";
    // add sub mul div mod lt le gt ge eq ne
    EXPECT_EQ(run_program(assembly, driver),
              "7 -2: 5 9 -14 -3 1 0 0 1 1 0 1\n"
              "-7 2: -5 -9 -14 -3 -1 1 1 0 0 0 1\n"
              "-7 -2: -9 -5 14 3 -1 1 1 0 0 0 1\n"
              "5 5: 10 0 25 1 0 0 1 0 1 1 0\n"
              "-1 1: 0 -2 -1 -1 0 1 1 0 0 0 1\n"
              "4294967295 2: 1 4294967293 4294967294 2147483647 1 0 0 1 1 0 1\n"
              "1 4294967295: 0 2 4294967295 0 1 1 1 0 0 0 1\n"
              "7 7: 14 0 49 1 0 0 1 0 1 1 0\n"
              "-5 3\n");
}

// Shifts take their count modulo 32 and shift a signed value
// arithmetically; ~ and ! work on the value on top.
TEST_F(BackendArith, BitOperationsAndNotRun)
{
    if (!have_m32())
        GTEST_SKIP() << "gcc -m32 cannot build programs here";
    // Ordered like the operators from B_LSHIFT to B_BITOR, which are turned into an index by
    // subtracting B_LSHIFT. Being static, the array can be used in the lambda without a capture.
    static const char *const names[] = {"shl", "shr", "and", "xor", "or"};
    std::string assembly = output_of([] {
        for (int op = B_LSHIFT; op <= B_BITOR; op++) {
            gen_binary(std::string("s_") + names[op - B_LSHIFT], (B_ARITH_REL_OP)op,
                       TYSIGNEDINT, TYSIGNEDINT);
            gen_binary(std::string("u_") + names[op - B_LSHIFT], (B_ARITH_REL_OP)op,
                       TYUNSIGNEDINT, TYUNSIGNEDINT);
        }
        // compl_op selects b_complement; the other rows go to b_logical_not, which is tried on an
        // int, a pointer and a double.
        const struct { const char *name; TYPETAG type; bool compl_op; } unary[] = {
            {"compl_i", TYSIGNEDINT, true}, {"not_i", TYSIGNEDINT, false},
            {"not_p", TYPTR, false}, {"not_d", TYDOUBLE, false},
        };
        for (const auto &u : unary) {
            b_func_prologue(u.name);
            push_param(b_store_formal_param(u.type), u.type);
            if (u.compl_op)
                b_complement(u.type);
            else
                b_logical_not(u.type);
            // The result is an int whatever the operand was, as ! yields 0 or 1 also for pointers
            // and doubles.
            b_encode_return(TYSIGNEDINT);
            b_func_epilogue(u.name);
        }
    });
    // The shift inputs show the count taken modulo 32: 1 << 33 is 1 << 1 = 2. They also show the
    // two right shifts: -9 >> 1 is -5 with the sign kept, while 4294967295 >> 4 is 268435455 with
    // zeros moved in. For !, -0.0 counts as zero and gives 1, and a NaN counts as nonzero and
    // gives 0.
    std::string driver =
        "#include <stdio.h>\n"
        "#define OPS(X) X(shl) X(shr) X(and) X(xor) X(or)\n"
        "#define DECL(op) int s_##op(int, int); unsigned u_##op(unsigned, unsigned);\n"
        "OPS(DECL)\n"
        "int compl_i(int); int not_i(int); int not_p(void *); int not_d(double);\n"
        "#define S(op) printf(\" %d\", s_##op(a, b));\n"
        "#define U(op) printf(\" %u\", u_##op(a, b));\n"
        "static void s(int a, int b) { printf(\"%d %d:\", a, b); OPS(S) puts(\"\"); }\n"
        "static void u(unsigned a, unsigned b) { printf(\"%u %u:\", a, b); OPS(U) puts(\"\"); }\n"
        "int main(void) {\n"
        "  s(-9, 1); s(1, 31); s(1, 33); s(-1, 0); s(12, 10);\n"
        "  u(4294967295u, 4); u(1, 35);\n"
        "  printf(\"%d %d %d %d\\n\", compl_i(0), compl_i(-6), not_i(0), not_i(-3));\n"
        "  printf(\"%d %d\\n\", not_p(0), not_p(&a_global));\n"
        "  printf(\"%d %d %d\\n\", not_d(0.0), not_d(-0.0), not_d(0.5));\n"
        "  printf(\"%d\\n\", not_d(__builtin_nan(\"\")));\n"
        "  return 0;\n"
        "}\n";
    // main takes the address of a_global as a pointer that is not null, so the definition has to
    // stand before it.
    driver.insert(driver.find("int main"), "int a_global;\n");
    // shl shr and xor or
    EXPECT_EQ(run_program(assembly, driver),
              "-9 1: -18 -5 1 -10 -9\n"
              "1 31: -2147483648 0 1 30 31\n"
              "1 33: 2 0 1 32 33\n"
              "-1 0: -1 -1 0 -1 -1\n"
              "12 10: 12288 0 8 6 14\n"
              "4294967295 4: 4294967280 268435455 4 4294967291 4294967295\n"
              "1 35: 8 0 1 34 35\n"
              "-1 5 1 0\n"
              "1 0\n"
              "1 1 0\n"
              "0\n");
}

TEST_F(BackendArith, BitOperationsRefuseOtherTypes)
{
    // All three refusals come after the comment line and before any operand is touched.
    EXPECT_EQ(output_before_bug([] { b_arith_rel_op(B_LSHIFT, TYPTR); },
                                "unsupported op or op incompatible with type in b_arith_rel_op"),
              "\t\t\t\t# b_arith_rel_op ( << , pointer)\n");
    EXPECT_EQ(output_before_bug([] { b_complement(TYDOUBLE); },
                                "unsupported type in b_complement"),
              "\t\t\t\t# b_complement (double)\n");
    EXPECT_EQ(output_before_bug([] { b_logical_not(TYFLOAT); },
                                "unsupported type in b_logical_not"),
              "\t\t\t\t# b_logical_not (float)\n");
}

TEST_F(BackendArith, DoubleArithmeticAndComparisonsRun)
{
    if (!have_m32())
        GTEST_SKIP() << "gcc -m32 cannot build programs here";
    std::string assembly = output_of([] {
        // Remainder is left out because the back end refuses it for doubles. The choice of result
        // type relies on the order of the enumeration: operators up to B_DIV return a double, the
        // comparisons after B_MOD an int.
        for (int op = B_ADD; op <= B_NE; op++)
            if (op != B_MOD)
                gen_binary(std::string("d_") + op_names[op], (B_ARITH_REL_OP)op,
                           TYDOUBLE, op <= B_DIV ? TYDOUBLE : TYSIGNEDINT);
        b_func_prologue("neg_d");
        push_param(b_store_formal_param(TYDOUBLE), TYDOUBLE);
        b_negate(TYDOUBLE);
        b_encode_return(TYDOUBLE);
        b_func_epilogue("neg_d");
    });
    // Reading the volatile zero makes the division 0 / 0 happen at run time and yields the NaN. In
    // the three rows with a NaN every comparison but != must be 0. Seventeen digits are enough to
    // tell any two doubles apart, and neg_d(zero) has to print -0, which a subtraction from 0
    // would not give.
    std::string driver =
        "#include <stdio.h>\n"
        "#define ARITH(X) X(add) X(sub) X(mul) X(div)\n"
        "#define REL(X) X(lt) X(le) X(gt) X(ge) X(eq) X(ne)\n"
        "#define DA(op) double d_##op(double, double);\n"
        "#define DR(op) int d_##op(double, double);\n"
        "ARITH(DA) REL(DR)\n"
        "double neg_d(double);\n"
        "#define PA(op) printf(\" %.17g\", d_##op(a, b));\n"
        "#define PR(op) printf(\" %d\", d_##op(a, b));\n"
        "static void arith(double a, double b) { printf(\"%g %g:\", a, b); ARITH(PA) puts(\"\"); }\n"
        "static void rel(double a, double b) { printf(\"%g %g:\", a, b); REL(PR) puts(\"\"); }\n"
        "int main(void) {\n"
        "  volatile double zero = 0.0; double nan = zero / zero;\n"
        "  arith(7.5, 2.5); arith(1, 10); arith(5, 3);\n"
        "  rel(1, 2); rel(2, 1); rel(2, 2); rel(nan, 1); rel(1, nan); rel(nan, nan);\n"
        "  rel(-zero, zero);\n"
        "  printf(\"%g %g\\n\", neg_d(2.5), neg_d(zero));\n"
        "  return 0;\n"
        "}\n";
    // Kept in a variable because the spelling of NaN has to be made uniform before the comparison.
    // The loop erases one minus sign per hit and ends when no "-nan" is left; the sign of -0
    // stays.
    std::string out = run_program(assembly, driver);
    // printf spells a NaN "nan" or "-nan" by its sign bit
    for (size_t at; (at = out.find("-nan")) != std::string::npos;)
        out.erase(at, 1);
    // add sub mul div; lt le gt ge eq ne
    EXPECT_EQ(out,
              "7.5 2.5: 10 5 18.75 3\n"
              "1 10: 11 -9 10 0.10000000000000001\n"
              "5 3: 8 2 15 1.6666666666666667\n"
              "1 2: 1 1 0 0 0 1\n"
              "2 1: 0 0 1 1 0 1\n"
              "2 2: 0 1 0 1 1 0\n"
              "nan 1: 0 0 0 0 0 1\n"
              "1 nan: 0 0 0 0 0 1\n"
              "nan nan: 0 0 0 0 0 1\n"
              "-0 0: 0 1 0 1 1 0\n"
              "-2.5 -0\n");
}

// RESULT name(FROM x) { return (TO)x; } -- a float argument comes as a
// double and is narrowed into its home on entry.
void gen_convert(const std::string &name, TYPETAG from, TYPETAG to)
{
    b_func_prologue(name.c_str());
    // Loads the parameter by its source type; the conversion then replaces it in its slot, and the
    // return is encoded by the target type.
    push_param(b_store_formal_param(from), from);
    b_convert(from, to);
    b_encode_return(to);
    b_func_epilogue(name.c_str());
}

TEST_F(BackendArith, ConversionsRun)
{
    if (!have_m32())
        GTEST_SKIP() << "gcc -m32 cannot build programs here";
    // c_type is the return type in the driver's prototype and c_param the parameter type. They
    // differ for float, whose argument is passed as a double. The formats print 9 digits for float
    // and 17 for double, enough to identify the exact value.
    struct Tag { const char *id; TYPETAG tag; const char *c_type, *c_param, *format; };
    const Tag tags[] = {
        {"si", TYSIGNEDINT, "int", "int", "%d"},
        {"ui", TYUNSIGNEDINT, "unsigned", "unsigned", "%u"},
        {"sc", TYSIGNEDCHAR, "signed char", "signed char", "%d"},
        {"uc", TYUNSIGNEDCHAR, "unsigned char", "unsigned char", "%d"},
        {"f", TYFLOAT, "float", "double", "%.9g"},
        {"d", TYDOUBLE, "double", "double", "%.17g"},
        {"p", TYPTR, "void *", "void *", "%u"},
    };
    // from and to index the table above, so its rows cannot be reordered without changing the
    // pairs. inputs is pasted into an array initializer, which is how one pair can have several
    // values.
    struct Pair { int from, to; const char *inputs; };
    // indices into tags: si 0, ui 1, sc 2, uc 3, f 4, d 5, p 6
    const Pair pairs[] = {
        {0, 5, "-7, 2147483647"}, {0, 4, "16777217"}, {0, 2, "300, -129"},
        {0, 3, "511"}, {0, 1, "-1"}, {0, 6, "1234"},
        {1, 5, "4294967295u, 2147483648u"}, {1, 4, "4294967295u"},
        {1, 3, "0x1ffu"}, {1, 2, "0xffu"}, {1, 6, "4000000000u"},
        {2, 0, "-1, 127"}, {2, 5, "-128"}, {2, 3, "-1"}, {2, 1, "-1"},
        {3, 0, "255"}, {3, 4, "200"}, {3, 2, "255"},
        {5, 0, "-2.7, 2.7, -0.5"}, {5, 1, "3e9, 4294967295.0"}, {5, 3, "200.9"},
        {5, 2, "-100.9"}, {5, 4, "0.1"},
        {4, 0, "-2.7"}, {4, 1, "3e9"}, {4, 5, "0.1"}, {4, 2, "-3.9"},
    };
    // Prototypes are appended to the driver at once while the statements gather in calls, so that
    // main can be written after the last prototype.
    std::string driver = "#include <stdio.h>\n";
    std::string calls;
    for (const Pair &p : pairs) {
        const Tag &f = tags[p.from], &t = tags[p.to];
        std::string name = std::string("cv_") + f.id + "_" + t.id;
        driver += std::string(t.c_type) + " " + name + "(" + f.c_param + ");\n";
        // Each pair gets its own block, which allows the array name to be used again. A pointer
        // result, index 6, is cast to unsigned to suit its %u format.
        calls += "  { " + std::string(f.c_param) + " in[] = {" + p.inputs + "};\n"
                 "    printf(\"" + name + ":\");\n"
                 "    for (unsigned i = 0; i < sizeof in / sizeof in[0]; i++)\n"
                 "      printf(\" " + t.format + "\", " +
                 (p.to == 6 ? "(unsigned)" : "") + name + "(in[i]));\n"
                 "    puts(\"\"); }\n";
    }
    driver += "int main(void) {\n" + calls + "  return 0;\n}\n";
    // Builds the function names by the same rule as the prototypes above; the two loops have to
    // stay in step.
    std::string assembly = output_of([&] {
        for (const Pair &p : pairs)
            gen_convert(std::string("cv_") + tags[p.from].id + "_" + tags[p.to].id,
                        tags[p.from].tag, tags[p.to].tag);
    });
    // Some values show the rule at work: 16777217 needs 25 bits and rounds to the float 16777216,
    // 300 keeps its low byte 44, and -129 keeps 0x7f, which is 127. Fractions are cut toward zero,
    // so -2.7 becomes -2 and -0.5 becomes 0.
    EXPECT_EQ(run_program(assembly, driver),
              "cv_si_d: -7 2147483647\n"
              "cv_si_f: 16777216\n"
              "cv_si_sc: 44 127\n"
              "cv_si_uc: 255\n"
              "cv_si_ui: 4294967295\n"
              "cv_si_p: 1234\n"
              "cv_ui_d: 4294967295 2147483648\n"
              "cv_ui_f: 4.2949673e+09\n"
              "cv_ui_uc: 255\n"
              "cv_ui_sc: -1\n"
              "cv_ui_p: 4000000000\n"
              "cv_sc_si: -1 127\n"
              "cv_sc_d: -128\n"
              "cv_sc_uc: 255\n"
              "cv_sc_ui: 4294967295\n"
              "cv_uc_si: 255\n"
              "cv_uc_f: 200\n"
              "cv_uc_sc: -1\n"
              "cv_d_si: -2 2 0\n"
              "cv_d_ui: 3000000000 4294967295\n"
              "cv_d_uc: 200\n"
              "cv_d_sc: -100\n"
              "cv_d_f: 0.100000001\n"
              "cv_f_si: -2\n"
              "cv_f_ui: 3000000000\n"
              "cv_f_d: 0.10000000149011612\n"
              "cv_f_sc: -3\n");
}

// After a truncating conversion the x87 rounds to nearest again: 1/10
// and 5/3 round up under round-to-nearest but down under truncation.
TEST_F(BackendArith, TruncationLeavesRoundingToNearest)
{
    if (!have_m32())
        GTEST_SKIP() << "gcc -m32 cannot build programs here";
    std::string assembly = output_of([] {
        // double trunc_then_div(double x, double a, double b)
        //   { (int)x; return a / b; }
        b_func_prologue("trunc_then_div");
        int x = b_store_formal_param(TYDOUBLE);
        int a = b_store_formal_param(TYDOUBLE);
        int b = b_store_formal_param(TYDOUBLE);
        push_param(x, TYDOUBLE);
        // The conversion is here for its change of the rounding mode; its result is popped right
        // away, and the division that follows runs under whatever mode was left behind.
        b_convert(TYDOUBLE, TYSIGNEDINT);
        b_internal_pop(TRUE);
        push_param(a, TYDOUBLE);
        push_param(b, TYDOUBLE);
        b_arith_rel_op(B_DIV, TYDOUBLE);
        b_encode_return(TYDOUBLE);
        b_func_epilogue("trunc_then_div");
    });
    // Seventeen digits make the last bit visible: a quotient 1/10 cut toward zero would print as
    // 0.099999999999999992. One call converts a negative and the other a positive number first.
    std::string driver =
        "#include <stdio.h>\n"
        "double trunc_then_div(double, double, double);\n"
        "int main(void) {\n"
        "  printf(\"%.17g %.17g\\n\", trunc_then_div(-2.7, 1, 10), trunc_then_div(2.7, 5, 3));\n"
        "  return 0;\n"
        "}\n";
    EXPECT_EQ(run_program(assembly, driver), "0.10000000000000001 1.6666666666666667\n");
}

TEST_F(BackendArith, IncrementsAndDecrementsRun)
{
    if (!have_m32())
        GTEST_SKIP() << "gcc -m32 cannot build programs here";
    struct Obj { const char *id; TYPETAG tag; unsigned size; };
    // The size is the step of a pointer and stays 0 for the arithmetic types, which step by 1.
    const Obj objs[] = {
        {"i", TYSIGNEDINT, 0}, {"sc", TYSIGNEDCHAR, 0}, {"uc", TYUNSIGNEDCHAR, 0},
        {"f", TYFLOAT, 0}, {"d", TYDOUBLE, 0}, {"p4", TYPTR, 4}, {"p12", TYPTR, 12},
    };
    // Indexed directly by the operator, so the order has to match the enumeration from B_PRE_INC =
    // 0 to B_POST_DEC.
    const char *const ops[] = {"pre_inc", "post_inc", "pre_dec", "post_dec"};
    // RESULT name(OBJ *p) { return OP *p; }
    std::string assembly = output_of([&] {
        for (const Obj &o : objs)
            for (int op = B_PRE_INC; op <= B_POST_DEC; op++) {
                std::string name = std::string(ops[op]) + "_" + o.id;
                b_func_prologue(name.c_str());
                // The parameter's value is itself the address of the object, which is what
                // b_inc_dec expects on top of the stack.
                push_param(b_store_formal_param(TYPTR), TYPTR);
                b_inc_dec(o.tag, (B_INC_DEC_OP)op, o.size);
                b_encode_return(o.tag);
                b_func_epilogue(name.c_str());
            }
    });
    // The macros paste an operator and a type id into the function names made above and print
    // result/object for each call. Numbers are printed as doubles, pointers as indices from the
    // start of their array. 127 and 255 are start values at the upper end of their types, so an
    // increment has to wrap to -128 and 0 in both the result and the object. T12 has 12 bytes to
    // match the size given for p12.
    std::string driver =
        "#include <stdio.h>\n"
        "typedef struct { char c[12]; } T12;\n"
        "int a4[8]; T12 a12[8];\n"
        "#define OPS(X, t) X(pre_inc, t) X(post_inc, t) X(pre_dec, t) X(post_dec, t)\n"
        "#define DECL(op, t) TYPE_##t op##_##t(TYPE_##t *);\n"
        "#define TYPE_i int\n#define TYPE_sc signed char\n#define TYPE_uc unsigned char\n"
        "#define TYPE_f float\n#define TYPE_d double\n#define TYPE_p4 int *\n"
        "#define TYPE_p12 T12 *\n"
        "OPS(DECL, i) OPS(DECL, sc) OPS(DECL, uc) OPS(DECL, f) OPS(DECL, d)\n"
        "OPS(DECL, p4) OPS(DECL, p12)\n"
        "#define NUM(op, t) { TYPE_##t x = START_##t; TYPE_##t r = op##_##t(&x); \\\n"
        "  printf(\" %g/%g\", (double)r, (double)x); }\n"
        "#define PTR(op, t) { TYPE_##t x = START_##t; TYPE_##t r = op##_##t(&x); \\\n"
        "  printf(\" %d/%d\", (int)(r - BASE_##t), (int)(x - BASE_##t)); }\n"
        "#define START_i 5\n#define START_sc 127\n#define START_uc 255\n"
        "#define START_f 1.5f\n#define START_d -0.25\n"
        "#define START_p4 &a4[2]\n#define START_p12 &a12[2]\n"
        "#define BASE_p4 a4\n#define BASE_p12 a12\n"
        "int main(void) {\n"
        "  printf(\"i:\"); OPS(NUM, i) puts(\"\");\n"
        "  printf(\"sc:\"); OPS(NUM, sc) puts(\"\");\n"
        "  printf(\"uc:\"); OPS(NUM, uc) puts(\"\");\n"
        "  printf(\"f:\"); OPS(NUM, f) puts(\"\");\n"
        "  printf(\"d:\"); OPS(NUM, d) puts(\"\");\n"
        "  printf(\"p4:\"); OPS(PTR, p4) puts(\"\");\n"
        "  printf(\"p12:\"); OPS(PTR, p12) puts(\"\");\n"
        "  return 0;\n"
        "}\n";
    // result/object after pre-inc, post-inc, pre-dec, post-dec
    EXPECT_EQ(run_program(assembly, driver),
              "i: 6/6 5/6 4/4 5/4\n"
              "sc: -128/-128 127/-128 126/126 127/126\n"
              "uc: 0/0 255/0 254/254 255/254\n"
              "f: 2.5/2.5 1.5/2.5 0.5/0.5 1.5/0.5\n"
              "d: 0.75/0.75 -0.25/0.75 -1.25/-1.25 -0.25/-1.25\n"
              "p4: 3/3 2/3 1/1 2/1\n"
              "p12: 3/3 2/3 1/1 2/1\n");
}

TEST_F(BackendArith, PointerArithmeticRuns)
{
    if (!have_m32())
        GTEST_SKIP() << "gcc -m32 cannot build programs here";
    // Covers no division (1), shifts alone (4, 8), an inverse alone (3) and both together (12,
    // 20). The driver's SIZES list has to name the same sizes, since it calls the functions by
    // name.
    const unsigned sizes[] = {1, 3, 4, 8, 12, 20};
    std::string assembly = output_of([&] {
        for (unsigned size : sizes) {
            // int diff_N(void *p, void *q), char *add_N(void *p, int n) and
            // sub_N for N-byte elements
            std::string diff = "diff_" + std::to_string(size);
            b_func_prologue(diff.c_str());
            int p = b_store_formal_param(TYPTR);
            int q = b_store_formal_param(TYPTR);
            // p is pushed first and so is the left operand: the function returns p - q.
            push_param(p, TYPTR);
            push_param(q, TYPTR);
            b_ptr_arith_op(B_SUB, TYPTR, size);
            // The difference of two pointers is a count of elements, so it is returned as an int,
            // unlike the two functions below.
            b_encode_return(TYSIGNEDINT);
            b_func_epilogue(diff.c_str());
            for (B_ARITH_REL_OP op : {B_ADD, B_SUB}) {
                std::string name = (op == B_ADD ? "add_" : "sub_") + std::to_string(size);
                b_func_prologue(name.c_str());
                int ptr = b_store_formal_param(TYPTR);
                int n = b_store_formal_param(TYSIGNEDINT);
                // The pointer goes below and the integer on top, which is the side that gets
                // scaled.
                push_param(ptr, TYPTR);
                push_param(n, TYSIGNEDINT);
                b_ptr_arith_op(op, TYSIGNEDINT, size);
                b_encode_return(TYPTR);
                b_func_epilogue(name.c_str());
            }
        }
    });
    // Offsets are whole multiples of n, as the exact division demands; the largest, 9 * 20 = 180,
    // stays within buf. The second difference is negative and checks that the shift keeps the
    // sign: for n = 12, -36 bytes become -9 and then -3. The sums are divided by n again to give
    // an index: 1 + 5 = 6 and 9 - 2 = 7.
    std::string driver =
        "#include <stdio.h>\n"
        "#define SIZES(X) X(1) X(3) X(4) X(8) X(12) X(20)\n"
        "#define DECL(n) int diff_##n(void *, void *); char *add_##n(void *, int); \\\n"
        "  char *sub_##n(void *, int);\n"
        "SIZES(DECL)\n"
        "char buf[400];\n"
        "#define RUN(n) printf(\"%d: %d %d %d %d %d\\n\", n, \\\n"
        "  diff_##n(buf + 7 * n, buf + 4 * n), diff_##n(buf + 4 * n, buf + 7 * n), \\\n"
        "  diff_##n(buf, buf), (int)(add_##n(buf + n, 5) - buf) / n, \\\n"
        "  (int)(sub_##n(buf + 9 * n, 2) - buf) / n);\n"
        "int main(void) { SIZES(RUN) return 0; }\n";
    // difference 3, its negation, 0; index after + 5 from 1; after - 2 from 9
    EXPECT_EQ(run_program(assembly, driver),
              "1: 3 -3 0 6 7\n"
              "3: 3 -3 0 6 7\n"
              "4: 3 -3 0 6 7\n"
              "8: 3 -3 0 6 7\n"
              "12: 3 -3 0 6 7\n"
              "20: 3 -3 0 6 7\n");
}

}  // namespace
