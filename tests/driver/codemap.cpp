// The assembly cut into the runs of instructions that each source line
// produced, as the page of --explain shows them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "codemap.h"
#include "preprocess.h"

namespace {

// The instructions of source line LINE, one string, or "" without code.
std::string code_of(const CM_MAP &map, long line)
{
    const CM_BLOCK *b = cm_block(map, line);
    std::string text;
    for (size_t k = b == nullptr ? 0 : b->first; b != nullptr && k < b->end; k++)
        text += map.lines[k].text + "\n";
    return text;
}

const char *const SWAP_C =
    "/* one\n"          // 1
    "   two */\n"       // 2
    "int t;\n"          // 3
    "void swap(int i,\n"  // 4: the header goes on into its prologue's line
    "          int j)\n"  // 5
    "{\n"               // 6
    "    t = i +\n"     // 7
    "        // note\n"  // 8
    "        j;\n"      // 9
    "\n"                // 10
    "}\n";              // 11

// As the compiler writes it, with the .c file's line numbers.
const char *const SWAP_S =
    " #    1\n #    2\n #    3\n"
    "\t\t\t\t# b_global_decl (t, alignment = 4, size = 4)\n"
    "\t.comm\tt,4,4\n"
    " #    4\n #    5\n #    6\n"
    "\t\t\t\t# b_func_prologue (swap)\n"
    "swap:\n"
    "\tpushl\t%ebp\n"
    " #    7\n #    8\n #    9\n"
    "\t\t\t\t# b_cond_jump (signed int, ZERO,\n"
    "\t\t\t\t#              .LC2)\n"
    "\taddl\t%ecx, %eax\n"
    " #   10\n #   11\n"
    "\t\t\t\t# b_func_epilogue (swap)\n"
    "\tleave\n"
    "\tret\n"
    " #   12\n"
    "\t.ident\t\"end\"\n";

TEST(CodeMap, EachLineGetsTheCodeWrittenWhileItWasRead)
{
    CM_MAP map = cm_build(SWAP_S, SWAP_C);
    EXPECT_EQ(map.source_lines, 11);
    struct {
        long line;
        const char *code;
    } cases[] = {
        {1, ""}, {2, ""}, {10, ""},  // comments and blank lines
        {3, "\t\t\t\t# b_global_decl (t, alignment = 4, size = 4)\n\t.comm\tt,4,4\n"},
        {7, "\t\t\t\t# b_cond_jump (signed int, ZERO,\n\t\t\t\t#              .LC2)\n"
            "\taddl\t%ecx, %eax\n"},
        // The epilogue, and what comes after a comment past the last line.
        {11, "\t\t\t\t# b_func_epilogue (swap)\n\tleave\n\tret\n\t.ident\t\"end\"\n"},
        {0, ""}, {12, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(code_of(map, c.line), c.code) << "line " << c.line;
    size_t lines = 0;
    for (const CM_BLOCK &b : map.blocks)
        lines += b.end - b.first;
    EXPECT_EQ(lines, map.lines.size());
    EXPECT_EQ(map.lines[map.blocks[2].first].kind, CM_OPERATION);
    EXPECT_EQ(map.lines[map.blocks[2].first + 1].kind, CM_CONTINUED);
    EXPECT_EQ(map.lines[map.blocks[2].first + 2].kind, CM_CODE);
}

TEST(CodeMap, AStatementOverSeveralLinesIsOneBlock)
{
    CM_MAP map = cm_build(SWAP_S, SWAP_C);
    ASSERT_NE(cm_block(map, 9), nullptr);
    EXPECT_EQ(cm_block(map, 9)->first_line, 7);  // through the line with only a comment
    EXPECT_EQ(cm_block(map, 7), cm_block(map, 8));
    EXPECT_EQ(cm_block(map, 7), cm_block(map, 9));
    EXPECT_EQ(cm_block(map, 4)->last_line, 6);  // a header spread over two lines
    EXPECT_EQ(cm_block(map, 3)->first_line, 3);  // after a comment that ended
    ASSERT_EQ(map.functions.size(), 1u);
    EXPECT_EQ(map.functions[0].name, "swap");
    EXPECT_EQ(map.functions[0].source_line, 4);
}

TEST(CodeMap, LinesThatEndAStatementOrAreDirectivesLeadIntoNothing)
{
    const char *source =
        "int a;\n"             // ends a declaration
        "#define F(x) \\\n"    // a directive and its continuation
        "    (x) +\n"
        "label:\n"
        "s = \"a;\" +\n"       // a string's ; is no end
        "    1;\n";
    CM_MAP map = cm_build(" #    6\n\tnop\n", source);
    ASSERT_NE(cm_block(map, 6), nullptr);
    EXPECT_EQ(cm_block(map, 6)->first_line, 5);
    EXPECT_EQ(cm_block(map, 4), nullptr);
    EXPECT_EQ(cm_block(map, 3), nullptr);
}

TEST(CodeMap, CodeBeforeTheFirstCommentIsLineOnesAndCommentsGoOnlyForward)
{
    CM_MAP map = cm_build("\tnop\n #    3\n\tret\n #    2\n\thlt\n", "a;\nb;\nc;\n");
    EXPECT_EQ(code_of(map, 1), "\tnop\n");
    EXPECT_EQ(code_of(map, 3), "\tret\n\thlt\n");
    EXPECT_EQ(code_of(map, 2), "");
    EXPECT_EQ(cm_build("", "").blocks.size(), 0u);
    EXPECT_EQ(cm_build("\tnop", "").source_lines, 1);
}

// A macro whose arguments go over two lines: the preprocessor writes its
// expansion on the first line and the ; on the second, and the code comes
// with the ;, so both lines are the statement's.
TEST(CodeMap, AMacroExpansionBelongsToTheLinesOfItsUse)
{
    const char *source =
        "#include \"sq.h\"\n"
        "int f(int a)\n"
        "{\n"
        "    return SQ(a +\n"
        "              1);\n"
        "}\n";
    const char *preprocessed =
        "# 0 \"m.c\"\n"
        "# 1 \"m.c\"\n"
        "# 1 \"sq.h\" 1\n"
        "# 2 \"m.c\" 2\n"
        "int f(int a)\n"
        "{\n"
        "    return ((a + 1) * (a + 1))\n"
        "                ;\n"
        "}\n";
    const char *compiled =  // the compiler's own line numbers
        " #    2\n\t\t\t\t# b_func_prologue (f)\nf:\n"
        " #    3\n #    4\n"
        "\t\t\t\t# b_arith_rel_op ( * , signed int)\n\timull\t%ecx, %eax\n"
        " #    5\n\t\t\t\t# b_func_epilogue (f)\n\tleave\n"
        " #    6\n";
    PP_SOURCE pp = pp_split(preprocessed);
    PP_ASM state = pp_asm(&pp.map);
    std::string assembly = pp_asm_take(state, compiled, strlen(compiled));
    CM_MAP map = cm_build(assembly, source);
    EXPECT_EQ(code_of(map, 4), "\t\t\t\t# b_arith_rel_op ( * , signed int)\n\timull\t%ecx, %eax\n");
    EXPECT_EQ(cm_block(map, 4), cm_block(map, 5));
    EXPECT_EQ(code_of(map, 6), "\t\t\t\t# b_func_epilogue (f)\n\tleave\n");
    EXPECT_EQ(code_of(map, 1), "");
    ASSERT_EQ(map.functions.size(), 1u);
    EXPECT_EQ(map.functions[0].source_line, 2);
}

}  // namespace
