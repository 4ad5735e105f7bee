// The preprocessor's output split into the compiler's input and the line
// map, and the assembly's line comments put on the .c file's lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "preprocess.h"

namespace {

// What gcc -E writes for a main.c that includes hdr.h on its line 2, which
// includes nothing, then skips blank lines to line 20.
const char *const OUTPUT =
    "# 0 \"main.c\"\n"
    "# 0 \"<built-in>\"\n"
    "# 0 \"<command-line>\"\n"
    "# 1 \"main.c\"\n"
    "int a;\n"
    "# 1 \"dir/hdr.h\" 1 3 4\n"
    "int h1;\n"
    "int h2;\n"
    "# 3 \"main.c\" 2\n"
    "int b;\n"
    "# 20 \"main.c\"\n"
    "int c;\n";

TEST(Preprocess, SplitTakesTheMarkersOutAndMapsEachLine)
{
    PP_SOURCE src = pp_split(OUTPUT);
    EXPECT_EQ(src.text, "int a;\nint h1;\nint h2;\nint b;\nint c;\n");
    struct {
        long line;
        const char *file;
        long file_line, main_line;
    } cases[] = {
        {1, "main.c", 1, 1},   {2, "dir/hdr.h", 1, 2}, {3, "dir/hdr.h", 2, 2},
        {4, "main.c", 3, 3},   {5, "main.c", 20, 20},
        {6, "main.c", 21, 21},  // the end of the input continues the last line
        {0, "main.c", 0, 0},
    };
    for (const auto &c : cases) {
        PP_PLACE p = pp_place(src.map, c.line);
        EXPECT_EQ(src.map.files[p.file], c.file) << c.line;
        EXPECT_EQ(p.line, c.file_line) << c.line;
        EXPECT_EQ(p.main_line, c.main_line) << c.line;
    }
}

// The map keeps a run of lines per stretch of one file, not a place per
// line: a long input with a header in the middle holds three runs, and a
// marker that names the line that comes next anyway starts none.
TEST(Preprocess, MapHoldsOneRunPerStretchOfAFile)
{
    std::string text = "# 1 \"m.c\"\n";
    for (int k = 0; k < 5000; k++)
        text += "int a;\n";
    text += "# 1 \"h.h\" 1\nint h;\n# 5001 \"m.c\" 2\n";
    for (int k = 0; k < 5000; k++)
        text += "int b;\n";
    text += "# 10001 \"m.c\"\nint c;\n";
    PP_SOURCE src = pp_split(text);
    EXPECT_EQ(src.map.lines, 10002);
    EXPECT_EQ(src.map.runs.size(), 3u);
    struct {
        long line;
        const char *file;
        long file_line, main_line;
    } cases[] = {
        {1, "m.c", 1, 1},         {5000, "m.c", 5000, 5000}, {5001, "h.h", 1, 5001},
        {5002, "m.c", 5001, 5001}, {10002, "m.c", 10001, 10001}, {10005, "m.c", 10004, 10004},
    };
    for (const auto &c : cases) {
        PP_PLACE p = pp_place(src.map, c.line);
        EXPECT_EQ(src.map.files[p.file], c.file) << c.line;
        EXPECT_EQ(p.line, c.file_line) << c.line;
        EXPECT_EQ(p.main_line, c.main_line) << c.line;
    }
}

TEST(Preprocess, MarkerNamesKeepTheirEscapesAndOtherHashLinesAreText)
{
    PP_SOURCE src = pp_split("# 1 \"a\\\\b \\\"q\\\".c\"\n#pragma once\n# 7 \"x\\101.h\" 1\nint y;\n");
    EXPECT_EQ(src.text, "#pragma once\nint y;\n");
    EXPECT_EQ(src.map.files[0], "a\\b \"q\".c");
    EXPECT_EQ(src.map.files[pp_place(src.map, 2).file], "xA.h");
    EXPECT_EQ(pp_place(src.map, 2).line, 7);
    EXPECT_EQ(pp_place(src.map, 2).main_line, 2);
}

TEST(Preprocess, TextWithoutMarkersIsOneFile)
{
    PP_SOURCE src = pp_split("int x\n");
    EXPECT_EQ(src.text, "int x\n");
    EXPECT_EQ(pp_place(src.map, 2).line, 2);
    EXPECT_EQ(pp_place(src.map, 2).file, 0u);
}

std::string comments(const PP_MAP &map, const std::vector<std::string> &chunks)
{
    PP_ASM state = pp_asm(&map);
    std::string text;
    for (const std::string &c : chunks)
        text += pp_asm_take(state, c.data(), c.size());
    return text + pp_asm_finish(state);
}

// The compiler's comment for its line N becomes those of the .c file's
// lines up to N's: none inside the header, the lines left out after it.
TEST(Preprocess, AssemblyCommentsCountTheLinesOfTheCFile)
{
    PP_SOURCE src = pp_split(OUTPUT);
    std::string as = " #    2\nh1:\n #    3\n #    4\nb:\n #    5\nc:\n #    6\n";
    std::string want = " #    2\nh1:\n #    3\nb:\n";
    for (int k = 4; k <= 21; k++)
        want += std::string(k < 10 ? " #    " : " #   ") + std::to_string(k) + "\n" +
                (k == 20 ? "c:\n" : "");
    EXPECT_EQ(comments(src.map, {as}), want);
    // Split anywhere, the same.
    EXPECT_EQ(comments(src.map, {as.substr(0, 3), as.substr(3, 9), as.substr(12)}), want);
}

// However the assembly comes in reads, the text is the same: a long line in
// a thousand reads, and a short text cut at every place or a byte at a time.
TEST(Preprocess, AssemblyInManyReadsIsTheSameAsInOne)
{
    PP_SOURCE src = pp_split(OUTPUT);
    std::string as = " #    2\nh1:\n #    3\n\t.ascii \"" + std::string(1000000, 'a') +
                     "\"\n #    4\n\n #    5\nend";
    std::vector<std::string> reads;
    for (size_t k = 0; k < as.size(); k += 1000)
        reads.push_back(as.substr(k, 1000));
    EXPECT_EQ(comments(src.map, reads), comments(src.map, {as}));
    std::string small = " #    2\nh1:\n #    3\n\n #    5\n\tret";
    std::string whole = comments(src.map, {small});
    std::vector<std::string> bytes;
    for (size_t cut = 0; cut <= small.size(); cut++) {
        EXPECT_EQ(comments(src.map, {small.substr(0, cut), small.substr(cut)}), whole) << cut;
        bytes.push_back(small.substr(cut, 1));
    }
    EXPECT_EQ(comments(src.map, bytes), whole);
}

// Lines that a #line skips get their comments only while the allowance
// lasts: one jump far ahead, or a second that takes more than is left,
// costs the comment of the line it lands on alone.
TEST(Preprocess, AJumpPastTheAllowanceGetsOneComment)
{
    PP_SOURCE far = pp_split("# 1 \"m.c\"\nint x;\n# 2000000000 \"m.c\"\nint y;\n");
    EXPECT_EQ(comments(far.map, {" #    2\ny:\n #    3\n"}), " #2000000000\ny:\n #2000000001\n");
    long jump = PP_LEFT_OUT_ALLOWANCE / 2 + 10;
    PP_SOURCE two = pp_split("# 1 \"m.c\"\nint a;\n# " + std::to_string(jump) + " \"m.c\"\nint b;\n# " +
                             std::to_string(2 * jump) + " \"m.c\"\nint c;\n");
    std::string text = comments(two.map, {" #    2\nb:\n #    3\nc:\n"});
    std::string first = " #    2\n";
    EXPECT_EQ(text.substr(0, first.size()), first);
    std::string last = " #" + std::to_string(jump) + "\nb:\n #" + std::to_string(2 * jump) + "\nc:\n";
    ASSERT_GE(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), jump + 2);
}

TEST(Preprocess, AssemblyStartsWithTheLinesLeftOutBeforeTheFirst)
{
    PP_SOURCE src = pp_split("# 1 \"m.c\"\n# 4 \"m.c\"\nint x;\n");
    EXPECT_EQ(comments(src.map, {"x:\n #    2\n\t# b_x\n  #  not a comment\n"}),
              " #    2\n #    3\n #    4\nx:\n #    5\n\t# b_x\n  #  not a comment\n");
}

}  // namespace
