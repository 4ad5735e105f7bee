// Assembly output primitives, labels, comment texts and global data.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "backend-x86.h"
#include "support.h"

namespace {

using unit_support::output_of;

// The section starts undefined and the label counter at 0, so this test
// must be the first of the program to write data or take a label (it is
// first in the file, and ctest runs every test in a process of its own).
TEST(BackendFreshState, FirstLabelIsZeroAndSectionsFollowDeclarations)
{
    char *l0 = new_symbol();
    char *l1 = new_symbol();
    // Both labels are taken before either is read, so a buffer shared between calls would show up
    // here as l0 reading ".LC1".
    EXPECT_STREQ(l0, ".LC0");
    EXPECT_STREQ(l1, ".LC1");
    EXPECT_NE(l0, l1) << "each label must be a fresh copy";

    // The three declarations in this test build on each other: this one finds no section set and
    // so writes .data, and the next one omits it only because this one already did. The b_skip
    // call supplies the .zero line after the label, since b_global_decl itself stops at "x:".
    EXPECT_EQ(output_of([] { b_global_decl("x", 4, 4); b_skip(4); }),
              "\t\t\t\t# b_global_decl (x, alignment = 4, size = 4)\n"
              ".globl x\n"
              "\t.data\n"
              "\t.align\t4\n"
              "\t.type\tx, @object\n"
              "\t.size\tx, 4\n"
              "x:\n"
              "\t.zero\t4\n");
    // A second global in a row stays in the data section.
    EXPECT_EQ(output_of([] { b_global_decl("m", 8, 48); }),
              "\t\t\t\t# b_global_decl (m, alignment = 8, size = 48)\n"
              ".globl m\n"
              "\t.align\t8\n"
              "\t.type\tm, @object\n"
              "\t.size\tm, 48\n"
              "m:\n");
    // After a function the data section is entered again, below the
    // comment and .globl lines.
    output_of([] { b_func_prologue("f"); b_func_epilogue("f"); });
    // The output of the prologue and epilogue above is captured and dropped; they are called only
    // for the change of section they leave behind. An alignment of 1 still gets its .align line.
    EXPECT_EQ(output_of([] { b_global_decl("s", 1, 10); }),
              "\t\t\t\t# b_global_decl (s, alignment = 1, size = 10)\n"
              ".globl s\n"
              "\t.data\n"
              "\t.align\t1\n"
              "\t.type\ts, @object\n"
              "\t.size\ts, 10\n"
              "s:\n");
}

// Only the difference between two labels is checked, because the absolute numbers depend on how
// many labels earlier tests took in the same process.
TEST(BackendOutput, LabelsAreNumberedInSequence)
{
    char *a = new_symbol();
    char *b = new_symbol();
    // With a start position of 0, rfind can match only at the beginning, so a result of 0 means
    // the label has the prefix. It is an ASSERT because the next step skips three characters
    // without looking at them.
    ASSERT_EQ(std::string(a).rfind(".LC", 0), 0u) << a;
    EXPECT_EQ(atoi(b + 3), atoi(a + 3) + 1);
    EXPECT_EQ(output_of([&] { b_label(a); }), std::string(a) + ":\n");
}

TEST(BackendOutput, EmitWritesOneLineAndEmitnNone)
{
    // emitn leaves the line open and emit finishes it, so the two calls give a single newline, at
    // the end.
    EXPECT_EQ(output_of([] { emitn("\tmovl\t$%d, ", 3); emit("%s", "%eax"); }),
              "\tmovl\t$3, %eax\n");
}

TEST(BackendOutput, LineNumberCommentFieldIsFiveWide)
{
    // Five is a minimum width: 1 is padded with four spaces, 12345 fills the field exactly, and
    // 123456 widens it instead of being cut.
    struct { int line; const char *text; } cases[] = {
        {1, " #    1\n"}, {7, " #    7\n"},
        {12345, " #12345\n"}, {123456, " #123456\n"},
    };
    for (auto &c : cases)
        EXPECT_EQ(output_of([&] { b_lineno_comment(c.line); }), c.text)
            << "line " << c.line;
}

TEST(BackendOutput, NextMultiple)
{
    // A value that is already a multiple, including 0, comes back unchanged; any other is rounded
    // up, so 9 with 8 gives 16. The multiples used are all powers of two, so the table settles
    // nothing about others.
    struct { int x, m, expected; } cases[] = {
        {0, 8, 0}, {1, 8, 8}, {8, 8, 8}, {9, 8, 16},
        {12, 16, 16}, {16, 16, 16}, {17, 16, 32},
    };
    for (auto &c : cases)
        EXPECT_EQ(next_multiple(c.x, c.m), c.expected) << c.x << ", " << c.m;
}

TEST(BackendTexts, OperatorTexts)
{
    // The array is indexed by the enum value itself, so its order has to follow B_ARITH_REL_OP,
    // from B_ADD at 0 to B_BITOR at 15. An operator added between them needs an entry here, or
    // texts[op] picks the wrong text or reads past the end.
    const char *texts[] = {" + ", " - ", " * ", " / ", " % ", " < ",
                           " <= ", " > ", " >= ", " == ", " != ",
                           " << ", " >> ", " & ", " ^ ", " | "};
    for (int op = B_ADD; op <= B_BITOR; op++)
        EXPECT_STREQ(b_arith_rel_op_string((B_ARITH_REL_OP)op), texts[op]);
    // 16 and -1 lie just outside the two ends of the range. An unknown operator yields a
    // placeholder text, whereas an unknown type tag ends the program.
    EXPECT_STREQ(b_arith_rel_op_string((B_ARITH_REL_OP)16), "NO SUCH OP");
    EXPECT_STREQ(b_arith_rel_op_string((B_ARITH_REL_OP)-1), "NO SUCH OP");
}

TEST(BackendTexts, TypeTagNames)
{
    struct { TYPETAG tag; const char *name; } cases[] = {
        {TYVOID, "void"}, {TYFLOAT, "float"}, {TYDOUBLE, "double"},
        {TYLONGDOUBLE, "long double"}, {TYSIGNEDLONGINT, "signed long int"},
        {TYSIGNEDSHORTINT, "signed short int"}, {TYSIGNEDINT, "signed int"},
        {TYUNSIGNEDLONGINT, "unsigned long int"},
        {TYUNSIGNEDSHORTINT, "unsigned short int"},
        {TYUNSIGNEDINT, "unsigned int"}, {TYUNSIGNEDCHAR, "unsigned char"},
        {TYSIGNEDCHAR, "signed char"}, {TYSTRUCT, "structure"},
        {TYUNION, "union"}, {TYENUM, "enumeration"}, {TYARRAY, "array"},
        {TYFUNC, "function"}, {TYPTR, "pointer"}, {TYBITFIELD, "bitfield"},
        {TYERROR, "error"},
    };
    // The expected text is the bare name, so my_print_typetag must add neither a newline nor a
    // comment sign.
    for (auto &c : cases)
        EXPECT_EQ(output_of([&] { my_print_typetag(c.tag); }), c.name);
}

TEST(BackendTextsDeath, TagsWithoutNameAreInternalErrors)
{
    // The casts to int give the list one element type, which lets the enumerators stand beside 99
    // and -1. EXPECT_EXIT runs each call in a child process, so the exit does not end the test,
    // and matches the pattern against what the child wrote to stderr.
    for (int tag : {(int)TYSET, (int)TYSUBRANGE, 99, -1})
        EXPECT_EXIT(my_print_typetag((TYPETAG)tag),
                    testing::ExitedWithCode(1),
                    "BUG: .*illegal tag in \"my_print_typetag\"")
            << tag;
}

// Each row stores its call unexecuted, so that output_of can run it while capturing; the what text
// names the row when a check fails.
struct DirectiveCase {
    const char *what;
    std::function<void()> write;
    const char *text;
};

TEST(BackendData, DataDirectives)
{
    // Floating values are expected as the integers that share their bits: 1.0 is 0x3f800000 as a
    // single, printed as 1065353216, and 0x3ff00000 00000000 as a double, giving 0 and then
    // 1072693248. For -0.0 only the sign bit in the high word is set, so losing the sign would
    // turn both words to 0. The smallest int is spelled -2147483647 - 1 because 2147483648 does
    // not fit an int.
    DirectiveCase cases[] = {
        // Character values are written as given, not reduced to a byte.
        {"char 200", [] { b_alloc_char(200); }, "\t.byte\t200\n"},
        {"char -56", [] { b_alloc_char(-56); }, "\t.byte\t-56\n"},
        {"short", [] { b_alloc_short(-300); }, "\t.value\t-300\n"},
        {"int", [] { b_alloc_int(-2147483647 - 1); }, "\t.long\t-2147483648\n"},
        {"long", [] { b_alloc_long(123456789L); }, "\t.long\t123456789\n"},
        {"null pointer", [] { b_alloc_ptr("0"); }, "\t.long\t0\n"},
        {"pointer", [] { b_alloc_ptr(".LC3"); }, "\t.long\t.LC3\n"},
        {"float 1.0", [] { b_alloc_float(1.0); }, "\t.long\t1065353216\n"},
        // The top bit set prints as a negative number.
        {"float -1.0", [] { b_alloc_float(-1.0); }, "\t.long\t-1082130432\n"},
        // Rounded to the nearest single, not truncated (0x3dcccccd).
        {"float 0.1", [] { b_alloc_float(0.1); }, "\t.long\t1036831949\n"},
        {"double 0.0", [] { b_alloc_double(0.0); }, "\t.long\t0\n\t.long\t0\n"},
        {"double 1.0", [] { b_alloc_double(1.0); },
         "\t.long\t0\n\t.long\t1072693248\n"},
        {"double -0.0", [] { b_alloc_double(-0.0); },
         "\t.long\t0\n\t.long\t-2147483648\n"},
        // Low half first: 0x3fb99999 9999999a.
        {"double 0.1", [] { b_alloc_double(0.1); },
         "\t.long\t-1717986918\n\t.long\t1069128089\n"},
        {"skip", [] { b_skip(40000); }, "\t.zero\t40000\n"},
    };
    for (auto &c : cases)
        EXPECT_EQ(output_of(c.write), c.text) << c.what;
}

TEST(BackendData, AllocGdataDispatchesByTag)
{
    // The type of the value follows the tag: L constants for the long tags, a string for TYPTR,
    // and a double even for TYFLOAT, which is narrowed to a single on output. TYLONGDOUBLE expects
    // the same two words as TYDOUBLE.
    DirectiveCase cases[] = {
        {"unsigned char", [] { b_alloc_gdata(TYUNSIGNEDCHAR, 200); }, "\t.byte\t200\n"},
        {"signed char", [] { b_alloc_gdata(TYSIGNEDCHAR, -1); }, "\t.byte\t-1\n"},
        {"short", [] { b_alloc_gdata(TYSIGNEDSHORTINT, 7); }, "\t.value\t7\n"},
        {"unsigned short", [] { b_alloc_gdata(TYUNSIGNEDSHORTINT, 8); }, "\t.value\t8\n"},
        {"int", [] { b_alloc_gdata(TYSIGNEDINT, -5); }, "\t.long\t-5\n"},
        {"unsigned", [] { b_alloc_gdata(TYUNSIGNEDINT, 5); }, "\t.long\t5\n"},
        {"long", [] { b_alloc_gdata(TYSIGNEDLONGINT, -9L); }, "\t.long\t-9\n"},
        {"unsigned long", [] { b_alloc_gdata(TYUNSIGNEDLONGINT, 9L); }, "\t.long\t9\n"},
        {"pointer", [] { b_alloc_gdata(TYPTR, "x"); }, "\t.long\tx\n"},
        {"float", [] { b_alloc_gdata(TYFLOAT, -1.0); }, "\t.long\t-1082130432\n"},
        {"double", [] { b_alloc_gdata(TYDOUBLE, 1.0); },
         "\t.long\t0\n\t.long\t1072693248\n"},
        {"long double", [] { b_alloc_gdata(TYLONGDOUBLE, 1.0); },
         "\t.long\t0\n\t.long\t1072693248\n"},
    };
    for (auto &c : cases)
        EXPECT_EQ(output_of(c.write), c.text) << c.what;
}

TEST(BackendDataDeath, AllocGdataRefusesNonBasicTags)
{
    // TYENUM and TYVOID are refused here although get_size_basic returns a size for both, so
    // having a basic size does not mean a tag can be allocated. Enum values have to be passed
    // under an integer tag.
    for (int tag : {(int)TYVOID, (int)TYENUM, (int)TYSTRUCT, (int)TYARRAY,
                    (int)TYFUNC, (int)TYBITFIELD, (int)TYERROR})
        EXPECT_EXIT(b_alloc_gdata((TYPETAG)tag, 0), testing::ExitedWithCode(1),
                    "alloc_gdata: cannot allocate global data of this type")
            << tag;
}

TEST(BackendData, BasicSizes)
{
    // These sizes agree with the directives above: one .byte, one .value, one .long, or two for
    // double and long double. Longs and pointers take 4 because the target is 32-bit.
    struct { TYPETAG tag; unsigned int size; } cases[] = {
        {TYVOID, 1}, {TYUNSIGNEDCHAR, 1}, {TYSIGNEDCHAR, 1},
        {TYSIGNEDSHORTINT, 2}, {TYUNSIGNEDSHORTINT, 2},
        {TYSIGNEDINT, 4}, {TYUNSIGNEDINT, 4}, {TYENUM, 4},
        {TYSIGNEDLONGINT, 4}, {TYUNSIGNEDLONGINT, 4}, {TYPTR, 4},
        {TYFLOAT, 4}, {TYDOUBLE, 8}, {TYLONGDOUBLE, 8},
    };
    for (auto &c : cases)
        EXPECT_EQ(get_size_basic(c.tag), c.size) << c.tag;
}

TEST(BackendDataDeath, SizesOfNonDataTypesAreInternalErrors)
{
    // The numbers in the messages are the enum values of the tags, so reordering TYPETAG changes
    // them. TYFUNC and TYERROR have messages of their own. The field is an int so that 40, which
    // is no listed tag, fits in the table.
    struct { int tag; const char *message; } cases[] = {
        {TYFUNC, "get_size_basic: TYFUNC is not a data type"},
        {TYERROR, "get_size_basic: TYERROR is not a data type"},
        {TYSTRUCT, "get_size_basic: nonbasic or unknown type: 12"},
        {TYARRAY, "get_size_basic: nonbasic or unknown type: 15"},
        {TYSUBRANGE, "get_size_basic: nonbasic or unknown type: 20"},
        {40, "get_size_basic: nonbasic or unknown type: 40"},
    };
    for (auto &c : cases)
        EXPECT_EXIT(get_size_basic((TYPETAG)c.tag), testing::ExitedWithCode(1),
                    c.message);
}

// The directives assembled for the real target and read back by C code.
TEST(BackendDataRuntime, AssembledValuesReadBackInC)
{
    // The probe links a whole program instead of only compiling, since the 32-bit start files and
    // C library can be absent even where the compiler accepts -m32.
    if (system("echo 'int main(void){return 0;}' | "
               "gcc -m32 -x c -o /dev/null - >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "gcc -m32 is not available";
    // Each declared size must equal the bytes written after it: db has three doubles for 24, ar
    // one int plus 12 skipped bytes for 16, and pt two pointers for 8.
    std::string data = output_of([] {
        b_global_decl("uc", 1, 1); b_alloc_char(200);
        b_global_decl("sc", 1, 1); b_alloc_char(-56);
        b_global_decl("sh", 2, 2); b_alloc_short(-300);
        b_global_decl("in", 4, 4); b_alloc_int(-7);
        b_global_decl("lo", 4, 4); b_alloc_long(70000L);
        b_global_decl("fl", 4, 4); b_alloc_float(-1.5);
        b_global_decl("fr", 4, 4); b_alloc_float(0.1);
        b_global_decl("db", 8, 24);
        b_alloc_double(0.1); b_alloc_double(-2.5); b_alloc_double(-0.0);
        b_global_decl("ar", 4, 16); b_alloc_int(1); b_skip(12);
        b_global_decl("pt", 4, 8); b_alloc_ptr("in"); b_alloc_ptr("0");
        b_global_decl("tail", 4, 4); b_alloc_int(99);
    });
    // mkdtemp replaces the six X characters in place, so this has to be a writable array and not a
    // pointer to a literal.
    char dir[] = "/tmp/backend_dataXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string d = dir;
    FILE *f = fopen((d + "/data.s").c_str(), "w");
    ASSERT_NE(f, nullptr);
    fputs(data.c_str(), f);
    fclose(f);
    f = fopen((d + "/main.c").c_str(), "w");
    ASSERT_NE(f, nullptr);
    // The extern types decide how the bytes are read back: 200 and -56 are the same byte, 0xc8,
    // told apart only by the signedness of uc and sc. signbit is needed for db[2] because -0.0
    // compares equal to 0.
    fputs("#include <stdio.h>\n#include <math.h>\n"
          "extern unsigned char uc; extern signed char sc; extern short sh;\n"
          "extern int in; extern long lo; extern float fl, fr;\n"
          "extern double db[3]; extern int ar[4]; extern int *pt[2];\n"
          "extern int tail;\n"
          "int main(void) {\n"
          "  printf(\"%d %d %d %d %ld %g %d %d %g %d\\n\", uc, sc, sh, in, lo,\n"
          "         fl, fr == 0.1f, db[0] == 0.1, db[1], signbit(db[2]) != 0);\n"
          "  printf(\"%d %d %d %d %d %d %d\\n\", ar[0], ar[1], ar[2], ar[3],\n"
          "         pt[0] == &in, pt[1] == 0, tail);\n"
          "  return 0;\n}\n", f);
    fclose(f);
    // The && chain stops at the first failing step, so the status is 0 only if the build succeeded
    // and the program returned 0. The cd affects just the shell that system starts.
    std::string build = "cd " + d + " && gcc -m32 -w main.c data.s -o prog"
                        " >build.log 2>&1 && ./prog >out.txt";
    // A failure returns from the test here, before the directory is removed, so the sources and
    // build.log remain for inspection.
    ASSERT_EQ(system(build.c_str()), 0) << data;
    char line[256] = "";
    std::string out;
    f = fopen((d + "/out.txt").c_str(), "r");
    ASSERT_NE(f, nullptr);
    // fgets keeps the newline, so joining the pieces restores the file exactly.
    while (fgets(line, sizeof line, f))
        out += line;
    fclose(f);
    // In the first line the two 1s after -1.5 are the comparisons with 0.1f and 0.1, and the last
    // 1 is the sign of -0.0. In the second, 1 0 0 0 is ar, the next two are the pointer checks,
    // and 99 is tail. Being an EXPECT, a mismatch still lets the cleanup run.
    EXPECT_EQ(out, "200 -56 -300 -7 70000 -1.5 1 1 -2.5 1\n"
                   "1 0 0 0 1 1 99\n");
    EXPECT_EQ(system(("rm -rf " + d).c_str()), 0);
}

} // namespace
