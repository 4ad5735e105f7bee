// The built-in preprocessor: the standard's examples of macro replacement
// (their results are given exactly), #if arithmetic, the include search
// with #include_next, the output's line markers and the messages.  Its
// agreement with the C compiler's preprocessor over real code is checked
// by tests/cpp_diff.py.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "cpp.h"

namespace {

// The text without line markers, white space made one space and kept only
// where it separates two words, or inside string and character constants.
std::string normalize(const std::string &text)
{
    // The markers go line by line first, then the lines are joined with a space in place of each
    // newline, so output spread over several lines compares equal to the same tokens on one line.
    std::string joined;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (line.compare(0, 2, "# ") != 0)
            joined += line + " ";
        // When the last line has no newline, end is text.size(), so start goes one past it and the
        // loop ends.
        start = end + 1;
    }
    std::string out;
    // The cast matters: isalnum is undefined for a negative char, which plain char can yield for
    // bytes above 127.
    auto word = [](char c) { return isalnum((unsigned char)c) || c == '_'; };
    bool pending_space = false;
    for (size_t k = 0; k < joined.size(); k++) {
        char c = joined[k];
        if (c == ' ' || c == '\t') {
            pending_space = true;
            continue;
        }
        // A space is written only between two word characters: "int  x ;" becomes "int x;" and "f(
        // 2 * y )" becomes "f(2*y)". So "- -" and "--" come out alike, and a test about such
        // spacing has to look at the raw text.
        if (pending_space && !out.empty() && word(out.back()) && word(c))
            out += ' ';
        pending_space = false;
        // Constants are copied whole, since the spaces inside them are part of the result, for
        // instance what the # operator made of white space in an argument.
        if (c == '"' || c == '\'') {
            size_t j = k + 1;
            // A backslash takes the next character with it, so an escaped quote does not end the
            // constant. If none closes it, j passes the end, substr stops at the end of the text
            // and the outer loop finishes.
            while (j < joined.size() && joined[j] != c)
                j += joined[j] == '\\' ? 2 : 1;
            out += joined.substr(k, j + 1 - k);
            // Leaves k on the closing quote; the loop's own k++ then steps past it.
            k = j;
            continue;
        }
        out += c;
    }
    return out;
}

// What one run gives back. The text still holds its line markers, and messages can be non-empty
// with status 0, since warnings alone do not fail a run.
struct Result {
    int status;
    std::string text;
    std::string messages;
};

// Runs the preprocessor on text in memory. NAME need not exist as a file: it is what the markers,
// the messages and __FILE__ show, so the expected strings below say "t.c".
Result preprocess(const std::string &source, std::vector<std::string> args = {},
                  const std::string &name = "t.c")
{
    Result r;
    // Put in front of the test's own options. Without the standard directories and the system's
    // predefined macros, results do not depend on the machine; a test adds back what it needs with
    // -I or -D.
    args.insert(args.begin(), {"-nostdinc", "-undef"});
    r.status = cpp_run_text(args, name, source, r.text, r.messages);
    return r;
}

// For sources that must succeed. The status check does not stop the test, so a failing case shows
// both its messages and the difference in the text.
std::string expand(const std::string &source, std::vector<std::string> args = {})
{
    Result r = preprocess(source, args);
    EXPECT_EQ(r.status, 0) << r.messages;
    return normalize(r.text);
}

// A directory of header files for the include tests, removed at the end.
struct Tree {
    std::string root;
    Tree()
    {
        // A writable array, because mkdtemp puts the name it chose over the X's.
        char name[] = "/tmp/c32-cpp-test-XXXXXX";
        root = mkdtemp(name);
    }
    ~Tree() { std::system(("rm -rf '" + root + "'").c_str()); }
    // Writes one file below root, making the directories on its path first.
    void file(const std::string &path, const std::string &text)
    {
        std::string full = root + "/" + path;
        // Starts after the root, which exists already, and makes the parents from the outermost
        // inwards: "main/sub.h" makes root/main. The result of mkdir is ignored because a second
        // file in the same directory finds it there.
        for (size_t k = root.size() + 1; k < full.size(); k++)
            if (full[k] == '/')
                mkdir(full.substr(0, k).c_str(), 0777);
        FILE *f = fopen(full.c_str(), "w");
        fputs(text.c_str(), f);
        fclose(f);
    }
};

}  // namespace

TEST(BuiltinCpp, StandardExampleThree)
{
    const char *source =
        "#define x 3\n"
        "#define f(a) f(x * (a))\n"
        "#undef x\n"
        "#define x 2\n"
        "#define g f\n"
        "#define z z[0]\n"
        "#define h g(~\n"
        "#define m(a) a(w)\n"
        "#define w 0,1\n"
        "#define t(a) a\n"
        "#define p() int\n"
        "#define q(x) x\n"
        "#define r(x,y) x ## y\n"
        "#define str(x) # x\n"
        "f(y+1) + f(f(z)) % t(t(g)(0) + t)(1);\n"
        "g(x+(3,4)-w) | h 5) & m\n"
        "(f)^m(m);\n"
        "p() i[q()] = { q(1), r(2,3), r(4,), r(,5), r(,) };\n"
        "char c[2][6] = { str(hello), str() };\n";
    // The x in f's body is looked up when f is called, so the second definition counts and gives
    // 2, not 3. The h macro opens a call that the source closes: "h 5)" reads as g(~ 5). The m
    // ending one line takes its argument (f) from the next, giving f(0,1) and then f(2 * (0,1)).
    EXPECT_EQ(expand(source),
              normalize("f(2 * (y+1)) + f(2 * (f(2 * (z[0])))) % f(2 * (0)) + t(1);\n"
                        "f(2 * (2+(3,4)-0,1)) | f(2 * (~ 5)) & f(2 * (0,1))^m(0,1);\n"
                        "int i[] = { 1, 23, 4, 5, };\n"
                        "char c[2][6] = { \"hello\", \"\" };\n"));
}

TEST(BuiltinCpp, StandardExampleFour)
{
    Tree tree;
    // The header is reached through a computed name: xstr expands INCFILE(2).h to vers2.h before
    // str quotes it. Its declaration in the output shows that the file was read.
    tree.file("vers2.h", "int version_two;\n");
    const char *source =
        "#define str(s) # s\n"
        "#define xstr(s) str(s)\n"
        "#define debug(s, t) printf(\"x\" # s \"= %d, x\" # t \"= %s\", \\\n"
        " x ## s, x ## t)\n"
        "#define INCFILE(n) vers ## n\n"
        "#define glue(a, b) a ## b\n"
        "#define xglue(a, b) glue(a, b)\n"
        "#define HIGHLOW \"hello\"\n"
        "#define LOW LOW \", world\"\n"
        "debug(1, 2);\n"
        "fputs(str(strncmp(\"abc\\0d\", \"abc\", '\\4') // this goes away\n"
        " == 0) str(: @\\n), s);\n"
        "#include xstr(INCFILE(2).h)\n"
        "glue(HIGH, LOW);\n"
        "xglue(HIGH, LOW)\n";
    // The last two lines differ by when LOW is expanded. glue pastes at once into HIGHLOW, giving
    // "hello"; xglue first expands LOW to LOW ", world", then pastes HIGH to that LOW, so ",
    // world" is left over.
    EXPECT_EQ(expand(source, {"-I" + tree.root}),
              normalize("printf(\"x\" \"1\" \"= %d, x\" \"2\" \"= %s\", x1, x2);\n"
                        "fputs(\"strncmp(\\\"abc\\\\0d\\\", \\\"abc\\\", '\\\\4') == 0\" \": "
                        "@\\n\", s);\n"
                        "int version_two;\n"
                        "\"hello\";\n"
                        "\"hello\" \", world\"\n"));
}

TEST(BuiltinCpp, StandardExamplesFiveAndSeven)
{
    // An empty argument beside ## acts as nothing: t(,4,5) pastes to 45, and t(,,) leaves no
    // token, only the comma before it.
    EXPECT_EQ(expand("#define t(x,y,z) x ## y ## z\n"
                     "int j[] = { t(1,2,3), t(,4,5), t(6,,7), t(8,9,),\n"
                     " t(10,,), t(,11,), t(,,12), t(,,) };\n"),
              normalize("int j[] = { 123, 45, 67, 89, 10, 11, 12, };"));
    // The commas between variable arguments belong to __VA_ARGS__, so # turns the whole list,
    // commas included, into one string.
    EXPECT_EQ(expand("#define debug(...) fprintf(stderr, __VA_ARGS__)\n"
                     "#define showlist(...) puts(#__VA_ARGS__)\n"
                     "#define report(test, ...) ((test)?puts(#test):\\\n"
                     " printf(__VA_ARGS__))\n"
                     "debug(\"Flag\");\n"
                     "debug(\"X = %d\\n\", x);\n"
                     "showlist(The first, second, and third items.);\n"
                     "report(x>y, \"x is %d but y is %d\", x, y);\n"),
              normalize("fprintf(stderr, \"Flag\");\n"
                        "fprintf(stderr, \"X = %d\\n\", x);\n"
                        "puts(\"The first, second, and third items.\");\n"
                        "((x>y)?puts(\"x>y\"): printf(\"x is %d but y is %d\", x, y));\n"));
}

// What the GNU forms and the rescanning rules make of a few cases that
// real headers rely on.
TEST(BuiltinCpp, GnuFormsAndRescanning)
{
    // In f(2)(9) below, f(2) gives 2*g, and that g takes (9) from the source after it: f(9), then
    // 9*g. This last g has no parenthesis after it and stays, hence 2*9*g.
    struct {
        const char *source;
        const char *expected;
    } cases[] = {
        // , ## __VA_ARGS__ drops the comma only when the variable arguments
        // are left out, or (outside the strict modes) are all there is and
        // empty.
        {"#define e(f, ...) g(f, ## __VA_ARGS__)\ne(a) e(a,) e(a, b, c)", "g(a) g(a,) g(a,b,c)"},
        {"#define v(...) g(x, ## __VA_ARGS__)\nv() v(1)", "g(x) g(x,1)"},
        {"#define e(f, args...) g(f, ## args)\ne(a) e(a, 1)", "g(a) g(a,1)"},
        {"#define o(...) a __VA_OPT__(b __VA_ARGS__) c\no() o(1)", "a c a b 1 c"},
        // A macro's name in its own expansion is not replaced again, even
        // after the expansion is rescanned with what follows.
        {"#define f(x) x f\n#define g f(1)(2)\ng", "1 f(2)"},
        {"#define AA BB\n#define BB AA\nAA BB", "AA BB"},
        {"#define f(a) a*g\n#define g(a) f(a)\nf(2)(9)", "2*9*g"},
        // Arguments are expanded before substitution, not beside # or ##.
        {"#define s(x) #x\n#define xs(x) s(x)\n#define V 4\ns(V) xs(V)", "\"V\" \"4\""},
        {"#define cat(a, b) a ## b\n#define V 4\ncat(V, 1) cat(1, V) cat(+, =)",
         "V1 1V +="},
        {"#define s(x) #x\ns( a  \"\\n\"  'b'  ) s()", "\"a \\\"\\\\n\\\" 'b'\" \"\""},
        // The invocation may span lines; a name without ( is no call.
        {"#define f(x) [x]\nf\n(1) f + f\n", "[1] f + f"},
        {"#define EMPTY\n#define f(x) x\n-EMPTY-f()-", "- - -"},
        {"__LINE__\n#line 100\n__LINE__ __FILE__\n#line 7 \"n.c\"\n__FILE__ __LINE__",
         "1 100 \"t.c\" \"n.c\" 7"},
        {"__COUNTER__ __COUNTER__ __INCLUDE_LEVEL__ __BASE_FILE__", "0 1 0 \"t.c\""},
        {"#define P(x) _Pragma(#x)\nint a; P(pack(1)) int b;", "int a;#pragma pack(1) int b;"},
        {"#pragma weak foo\n", "#pragma weak foo"},
        {"#if 0\n#error no\n' unterminated\n#else\nyes\n#endif", "yes"},
        {"#define X\n#ifdef X\na\n#elif 1/0\nb\n#else\nc\n#endif", "a"},
        {"#define STR \"no\" // comment\n/* a\n b */ STR", "\"no\""},
    };
    // Both sides are normalized, so the expected strings may be spaced for reading. Each case is a
    // run of its own: macros and __COUNTER__ start afresh.
    for (const auto &c : cases)
        EXPECT_EQ(expand(c.source), normalize(c.expected)) << c.source;
}

// The output keeps the tokens apart where they would read as others, and
// each line's first token in its column, as the C compiler's preprocessor
// writes them (the compiler's messages count columns on these lines).
TEST(BuiltinCpp, TokensStayApartAndInTheirColumns)
{
    // Compared raw, since normalize would drop the very spaces in question. The "-x" made from
    // neg(-1) must not become "--", nor may "-E-" once E has vanished, while x+++y, written that
    // way in the source, is left alone.
    Result r = preprocess("#define neg(x) -x\n#define E\n#define N 9\n"
                          "neg(-1) -E- N+1 x+++y 3-3\n"
                          "    indented = 1;\n"
                          "\tE tabbed;\n");
    EXPECT_NE(r.text.find("\n- -1 - - 9 +1 x+++y 3-3\n    indented = 1;\n tabbed;\n"),
              std::string::npos)
        << r.text;
}

TEST(BuiltinCpp, IfArithmetic)
{
    // Each expression is true.
    const char *cases[] = {
        "1 + 2 * 3 == 7",
        "-1 < 0",
        "-1 > 0u",                        // the usual conversions: unsigned
        "0xffffffffffffffff == -1",       // too big for intmax_t: unsigned
        "18446744073709551615u / 2 == 9223372036854775807",
        "(-9223372036854775807 - 1) / -1 < 0",
        "1 << 63 < 0",
        "-8 >> 1 == -4",
        "1 >> -1 == 2",
        "7 % -3 == 1 && -7 / 2 == -3",
        "'a' == 97 && '\\377' < 0 && '\\x41' == 65 && '\\0' == 0",
        "'ab' == 24930",
        "L'\\xff' == 255 && u'x' == 120",
        "(2 || 1 / 0) && !(0 && 1 / 0)",
        "0 ? 1 / 0 : 1",
        "(1 ? -1 : 0u) > 0",
        "defined X && defined(X) && !defined Y",
        "X + 0 == 5 && UNDEFINED == 0",
        "__has_include(<t.h>) == 0",
        "__has_attribute(__noreturn__) && !__has_attribute(nonesuch)",
        "__has_builtin(__builtin_expect) && !__has_builtin(nonesuch)",
        "0x10 == 16 && 010 == 8 && 0b101 == 5 && 10ULL == 10 && 1L == 1",
        "(1, 2) == 2",
        "~0 == -1 && !0 == 1 && (3 ^ 5) == 6 && (3 | 5) == 7 && (3 & 5) == 1",
    };
    // X is 5 in each run, while Y and UNDEFINED have no definition. Some values to check by hand:
    // 'ab' is 97 * 256 + 98 = 24930; 1 >> -1 shifts left by one and gives 2; in (1 ? -1 : 0u) the
    // unused 0u still makes the result unsigned, so it is above 0.
    for (const char *c : cases) {
        std::string source = std::string("#define X 5\n#if ") + c + "\nyes\n#else\nno\n#endif\n";
        // expand also requires status 0, so an expression such as 0 ? 1 / 0 : 1 must raise no
        // error for the operand it skips, besides choosing the right branch.
        EXPECT_EQ(expand(source), "yes") << c;
    }
    // Errors in #if, with the line and column.
    struct {
        // The expression follows "#if ", so its first character is column 5. In "1 / 0" the
        // operator is at column 7; a lone "defined" is reported at 12, just past its end; an empty
        // expression is reported at the directive's name, column 2.
        const char *expr;
        const char *message;
    } errors[] = {
        {"1 / 0", "t.c:1:7: error: division by zero in #if"},
        {"", "t.c:1:2: error: #if with no expression"},
        {"1.0", "t.c:1:5: error: floating constant in preprocessor expression"},
        {"(1", "t.c:1:5: error: missing ')' in expression"},
        {"1 2", "t.c:1:7: error: missing binary operator before token \"2\""},
        {"1 = 2", "t.c:1:7: error: token \"=\" is not valid in preprocessor expressions"},
        {"defined", "t.c:1:12: error: operator \"defined\" requires an identifier"},
        {"\"s\"", "t.c:1:5: error: token \"\"s\"\" is not valid in preprocessor expressions"},
    };
    for (const auto &e : errors) {
        // The #endif keeps the error under test from being joined by one for an unterminated #if.
        Result r = preprocess(std::string("#if ") + e.expr + "\n#endif\n");
        EXPECT_EQ(r.status, 1) << e.expr;
        EXPECT_NE(r.messages.find(e.message), std::string::npos) << e.expr << ": " << r.messages;
    }
}

TEST(BuiltinCpp, IncludeSearchAndIncludeNext)
{
    Tree tree;
    // a/ wraps the header of b/, which wraps c/'s: each #include_next
    // goes on from the directory after its own.
    tree.file("a/h.h", "a_before\n#include_next <h.h>\na_after\n");
    tree.file("b/h.h", "#pragma once\nb\n#include_next \"h.h\"\n");
    // The level is 3 here: t.c is 0, a/h.h 1 and b/h.h 2. This directory is the last one searched,
    // so __has_include_next is false and "more" must not appear.
    tree.file("c/h.h", "c __INCLUDE_LEVEL__\n#if __has_include_next(<h.h>)\nmore\n#endif\n");
    tree.file("q/local.h", "quote_dir\n");
    // main/ is in no search list, so near.h can be found only beside the file that includes it.
    tree.file("main/sub.h", "#include \"near.h\"\n");
    tree.file("main/near.h", "near_the_includer\n");
    // Included below once with <> and once with quotes; G is defined by then, so "guarded" appears
    // a single time.
    tree.file("guard.h", "#ifndef G\n#define G\nguarded\n#endif\n");
    // The options are deliberately not in search order. Directories given with -I come first (a,
    // then the root), then -isystem (b), then -idirafter (c); q serves quoted names only.
    std::vector<std::string> dirs = {"-I" + tree.root + "/a", "-isystem", tree.root + "/b",
                                     "-idirafter", tree.root + "/c", "-iquote",
                                     tree.root + "/q", "-I" + tree.root};
    Result r = preprocess("#include <h.h>\n#include <h.h>\n#include \"local.h\"\n"
                          "#include \"main/sub.h\"\n#include <guard.h>\n#include \"guard.h\"\n"
                          "#define H <h.h>\n#include H\n",
                          dirs);
    EXPECT_EQ(r.status, 0) << r.messages;
    EXPECT_EQ(normalize(r.text),
              "a_before b c 3 a_after a_before a_after quote_dir near_the_includer guarded "
              "a_before a_after");
    // The markers: flags 1 and 2 for entering and leaving, 3 4 for the
    // system directories.
    std::string a = tree.root + "/a/h.h", b = tree.root + "/b/h.h";
    EXPECT_NE(r.text.find("# 1 \"" + a + "\" 1\n"), std::string::npos) << r.text;
    EXPECT_NE(r.text.find("# 1 \"" + b + "\" 1 3 4\n"), std::string::npos) << r.text;
    EXPECT_NE(r.text.find("# 3 \"" + a + "\" 2\n"), std::string::npos) << r.text;
    EXPECT_NE(r.text.find("# 2 \"t.c\" 2\n"), std::string::npos) << r.text;
    // Position 0 is required: these markers must open the output, ahead of any token.
    EXPECT_EQ(r.text.find("# 0 \"t.c\"\n# 0 \"<built-in>\"\n# 0 \"<command-line>\"\n"
                          "# 1 \"t.c\"\n"),
              0u)
        << r.text;
}

TEST(BuiltinCpp, LinesKeepTheirNumbers)
{
    // Tokens stay on their lines: a few blank lines are written out, a
    // longer gap gets a marker, a spliced line counts as two.
    Result r = preprocess("a\n\n\nb \\\nc\n\n\n\n\n\n\n\n\n\n\nd\n");
    EXPECT_EQ(r.text, "# 0 \"t.c\"\n# 0 \"<built-in>\"\n# 0 \"<command-line>\"\n# 1 \"t.c\"\n"
                      "a\n\n\nb\n c\n# 16 \"t.c\"\nd\n");
}

TEST(BuiltinCpp, Messages)
{
    Tree tree;
    tree.file("inner.h", "#if 1\n#warning careful\n");
    struct {
        std::string source;
        int status;
        std::string message;
    } cases[] = {
        {"#error stop  here\n", 1, "t.c:1:2: error: #error stop here\n"},
        {"\n  #warning look\n", 0, "t.c:2:4: warning: #warning look\n"},
        {"#include <nonesuch.h>\nafter\n", 1,
         "t.c:1:10: fatal error: nonesuch.h: No such file or directory\ncompilation terminated.\n"},
        {"#if 1\n", 1, "t.c:1: error: unterminated #if\n"},
        {"#ifdef X\n#else\n#else\n#endif\n", 1, "t.c:3:2: error: #else after #else\n"},
        {"#endif\n", 1, "t.c:1:2: error: #endif without #if\n"},
        {"#define f(x) x\nf(1\n", 1,
         "t.c:2:1: error: unterminated argument list invoking macro \"f\"\n"},
        {"#define f(x) x\nf(1, 2)\n", 1,
         "t.c:2:1: error: macro \"f\" passed 2 arguments, but takes just 1\n"},
        {"#define A 1\n#define A 2\n", 0,
         "t.c:2: warning: \"A\" redefined\nt.c:1: note: this is the location of the "
         "previous definition\n"},
        {"#define c(a, b) a ## b\nc(., x)\n", 1,
         "t.c:2:3: error: pasting \".\" and \"x\" does not give a valid preprocessing token\n"},
        {"#define f(x) #y\n", 1, "t.c:1:14: error: '#' is not followed by a macro parameter\n"},
        {"#foo\n", 1, "t.c:1:2: error: invalid preprocessing directive #foo\n"},
        {"#include \"" + tree.root + "/inner.h\"\n", 1,
         "In file included from t.c:1:\n" + tree.root + "/inner.h:2:2: warning: #warning careful\n" +
             tree.root + "/inner.h:1: error: unterminated #if\n"},
    };
    for (const auto &c : cases) {
        // Messages are compared whole, so an extra or repeated one fails the case too. For the
        // header that gives two messages, the "In file included from" line is expected once.
        Result r = preprocess(c.source);
        EXPECT_EQ(r.status, c.status) << c.source;
        EXPECT_EQ(r.messages, c.message) << c.source;
    }
    // Nesting too deep for the stack is an error, not a crash.
    std::string deep = "#define f(x) x\n";
    // 5000 is well over the limit of 1000 named in the messages. The parentheses are closed again
    // below, so depth is the one thing wrong with the source.
    for (int k = 0; k < 5000; k++)
        deep += "f(";
    Result r = preprocess(deep + "1" + std::string(5000, ')') + "\n#if " + std::string(5000, '(') +
                          "1" + std::string(5000, ')') + "\n#endif\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.messages.find("fatal error: macro arguments nested more than 1000 deep"),
              std::string::npos)
        << r.messages;
    // The #if by itself, with no macro calls before it, so this message can come only from the
    // nested parentheses.
    r = preprocess("#if " + std::string(5000, '(') + "1" + std::string(5000, ')') + "\n#endif\n");
    EXPECT_NE(r.messages.find("error: #if expression nested more than 1000 deep"),
              std::string::npos)
        << r.messages;
    // -w drops the warnings, -Werror makes them fail.
    EXPECT_EQ(preprocess("#warning w\n", {"-w"}).messages, "");
    // The same #warning gives status 0 without the option, as the table above shows.
    EXPECT_EQ(preprocess("#warning w\n", {"-Werror"}).status, 1);
}

TEST(BuiltinCpp, PredefinedAndCommandLineMacros)
{
    // Options apply in order: -DC followed by -UC leaves C undefined, so its name stays in the
    // output. -DA without a value defines A as 1.
    EXPECT_EQ(expand("__STDC__ __STDC_VERSION__ __STDC_HOSTED__ A B C", {"-DA", "-DB=x y", "-DC",
                                                                         "-UC"}),
              "1 201710L 1 1 x y C");
    // In C89 neither macro is defined, so both names stay as written, and // starts no comment but
    // comes through as two slashes.
    EXPECT_EQ(expand("__STDC_VERSION__ __STDC_UTF_16__ //\n", {"-std=c89"}),
              normalize("__STDC_VERSION__ __STDC_UTF_16__ //"));
    // A strict mode replaces the trigraph with #, and the gnu11 run below leaves it alone. The
    // backslash in the literals keeps this test's own compiler from seeing a trigraph. The final 1
    // is _REENTRANT, defined by -pthread.
    EXPECT_EQ(expand("__STDC_VERSION__ ?\?= _REENTRANT", {"-std=c99", "-pthread"}), normalize("199901L # 1"));
    EXPECT_EQ(expand("__STDC_VERSION__ ?\?=", {"-std=gnu11"}), normalize("201112L ?\?="));
    // The strict counterpart of the earlier v() case, which gives g(x): here the empty variable
    // argument keeps its comma.
    EXPECT_EQ(expand("#define v(...) g(x, ## __VA_ARGS__)\nv()", {"-std=c99"}), "g(x,)");
    std::string why;
    // On refusal, why holds the option that caused it. The accepted command below also has options
    // whose value is a separate argument, "d" and "e", which must not be taken for input files.
    EXPECT_FALSE(cpp_supports({"gcc", "-E", "-MD", "x.c"}, why));
    EXPECT_EQ(why, "-MD");
    EXPECT_TRUE(cpp_supports({"gcc", "-E", "-DX", "-I", "d", "-isystem", "e", "x.c"}, why));
}
