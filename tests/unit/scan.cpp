// The lexer on in-memory input: token codes and values, line and column
// bookkeeping, the line-number comments it writes, and comments.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "gram.h"
#include "symtab.h"

// Feeds short strings to the lexer and compares what comes back as text. scan() opens a string as
// an in-memory stream, hands it to the scanner and calls yylex until it returns 0, while
// describe() turns each code and its yylval into a word and join() puts the words on one line for
// the tables. The globals yylineno and column belong to the scanner and run on from one scan to
// the next, so the fixture resets them before each test, and loops that check positions or line
// numbers reset them again per case.
void yyrestart(FILE *input);
int yylex(void);
extern int yylineno;
extern int column;

namespace {

// Holds the codes that describe() can't print by itself: keywords, multi-character operators and
// BAD. A code absent here still shows up in a failure, as "code:" and its number.
const std::map<int, std::string> token_names = {
    {SIZEOF, "SIZEOF"}, {ARROW, "->"}, {INCREMENT, "++"}, {DECREMENT, "--"},
    {SHIFT_LEFT, "<<"}, {SHIFT_RIGHT, ">>"}, {LESS_EQUAL, "<="},
    {GREATER_EQUAL, ">="}, {EQUAL_EQUAL, "=="}, {NOT_EQUAL, "!="},
    {AND_AND, "&&"}, {OR_OR, "||"}, {STAR_ASSIGN, "*="},
    {SLASH_ASSIGN, "/="}, {PERCENT_ASSIGN, "%="}, {PLUS_ASSIGN, "+="},
    {MINUS_ASSIGN, "-="}, {SHIFT_LEFT_ASSIGN, "<<="},
    {SHIFT_RIGHT_ASSIGN, ">>="}, {AMP_ASSIGN, "&="}, {CARET_ASSIGN, "^="},
    {BAR_ASSIGN, "|="}, {TYPEDEF, "TYPEDEF"}, {EXTERN, "EXTERN"},
    {STATIC, "STATIC"}, {AUTO, "AUTO"}, {REGISTER, "REGISTER"},
    {CHAR, "CHAR"}, {SHORT, "SHORT"}, {INT, "INT"}, {LONG, "LONG"},
    {SIGNED, "SIGNED"}, {UNSIGNED, "UNSIGNED"}, {FLOAT, "FLOAT"},
    {DOUBLE, "DOUBLE"}, {CONST, "CONST"}, {VOLATILE, "VOLATILE"},
    {VOID, "VOID"}, {STRUCT, "STRUCT"}, {UNION, "UNION"}, {ENUM, "ENUM"},
    {ELLIPSIS, "..."}, {CASE, "CASE"}, {DEFAULT, "DEFAULT"}, {IF, "IF"},
    {ELSE, "ELSE"}, {SWITCH, "SWITCH"}, {WHILE, "WHILE"}, {DO, "DO"},
    {FOR, "FOR"}, {GOTO, "GOTO"}, {CONTINUE, "CONTINUE"}, {BREAK, "BREAK"},
    {RETURN, "RETURN"}, {BAD, "BAD"},
};

// One token as text: its kind and, for the tokens that carry one, its value.
std::string describe(int code)
{
    char buf[64];
    switch (code) {
    // yylval belongs to the latest token, so its text is copied into a new string here, before
    // scan() calls yylex again.
    case IDENTIFIER: return "id:" + std::string(yylval.y_string);
    case STRING_LITERAL: return "str:" + std::string(yylval.y_string);
    case INT_CONSTANT: return "int:" + std::to_string(yylval.y_int);
    case DOUBLE_CONSTANT:
        // %g keeps six significant digits and drops trailing zeros, so 1.5e2 reads "dbl:150" and
        // fits buf easily.
        snprintf(buf, sizeof buf, "dbl:%g", yylval.y_double);
        return buf;
    }
    // Codes below 256 are the characters themselves, since yacc numbers named tokens above that
    // range.
    if (code < 256)
        return std::string(1, (char) code);
    auto it = token_names.find(code);
    return it != token_names.end() ? it->second : "code:" + std::to_string(code);
}

// Scans the whole input (zero bytes allowed) into token descriptions.  The
// input is a stream, as standard input is for the compiler, since the
// scanner restarts on its stream when a comment reaches end of input.
std::vector<std::string> scan(const std::string &input)
{
    std::string copy = input;
    // fmemopen wants a writable buffer, hence the copy. The explicit size makes zero bytes
    // ordinary input. The input must not be empty, as some C libraries refuse a buffer of size 0.
    FILE *stream = fmemopen(&copy[0], copy.size(), "r");
    // Drops what the scanner buffered from the previous, now closed stream. The line number
    // survives this call, which SixDigitLineNumbers relies on.
    yyrestart(stream);
    std::vector<std::string> tokens;
    for (int code; (code = yylex()) != 0;)
        tokens.push_back(describe(code));
    fclose(stream);
    return tokens;
}

// Scans with the line-number comments written to standard output held
// back, so that they do not mix with the test report.
std::vector<std::string> scan_quietly(const std::string &input)
{
    ::testing::internal::CaptureStdout();
    // Google Test allows one capture of standard output at a time, so a test that captures it
    // itself has to call scan() instead.
    std::vector<std::string> tokens = scan(input);
    ::testing::internal::GetCapturedStdout();
    return tokens;
}

std::string join(const std::vector<std::string> &tokens)
{
    std::string s;
    // The separator goes in front of a token once s has text, so no tokens give "", which an
    // OpenComment case expects.
    for (const std::string &t : tokens)
        s += (s.empty() ? "" : " ") + t;
    return s;
}

class Scan : public ::testing::Test {
protected:
    static void SetUpTestSuite() { st_init_symtab(); }
    void SetUp() override
    {
        yylineno = 1;
        column = 0;
    }
};

// input is a std::string so that a case can contain a zero byte; name only labels a failure.
struct TokenCase {
    const char *name;
    std::string input;
    const char *tokens;
};

TEST_F(Scan, TokensAndValues)
{
    // The 8 in 0778 makes the whole number decimal, 778, while 017 is octal, 15. A character
    // constant yields one signed byte: '\777' is 511, whose low byte 0xff gives -1, '\x141' keeps
    // 0x41, which is 65, and '\1012' takes three octal digits, also 65. In strings, \18 is the
    // escape \1 and the character 8; it is written \0018, because padding to three digits keeps
    // the 8 apart.
    const TokenCase cases[] = {
        {"keyword then identifiers", "int x; integer auto1 L _a9",
         "INT id:x ; id:integer id:auto1 id:L id:_a9"},
        {"all keywords",
         "auto break case char const continue default do double else enum "
         "extern float for goto if int long register return short signed "
         "sizeof static struct switch typedef union unsigned void volatile "
         "while",
         "AUTO BREAK CASE CHAR CONST CONTINUE DEFAULT DO DOUBLE ELSE ENUM "
         "EXTERN FLOAT FOR GOTO IF INT LONG REGISTER RETURN SHORT SIGNED "
         "SIZEOF STATIC STRUCT SWITCH TYPEDEF UNION UNSIGNED VOID VOLATILE "
         "WHILE"},
        {"octal only while the digits are octal",
         "08 099 0778 007 0 017 123", "int:8 int:99 int:778 int:7 int:0 int:15 int:123"},
        {"hexadecimal and suffixes", "0x1FuL 0XfF 12uUlL 0l",
         "int:31 int:255 int:12 int:0"},
        {"0x without digit, 1e without exponent", "0x 1e",
         "int:0 id:x int:1 id:e"},
        {"character constants",
         "'a' '\\n' '\\q' '\\377' '\\777' '\\xff' '\\x141' '\\x' 'ab' '\\'' "
         "'\\\\' '\\\"' '\\?' '\\0' '\\101' '\\1012' '\\t' '\\a' '\\v'",
         "int:97 int:10 int:0 int:-1 int:-1 int:-1 int:65 int:0 int:97 int:39 "
         "int:92 int:34 int:63 int:0 int:65 int:65 int:9 int:7 int:11"},
        {"high byte in a character constant is signed", "'\xe9'", "int:-23"},
        {"raw newline in a character constant", "'\n'", "int:10"},
        {"floating constants", "1.5e2f .5 1. 2e-1 1.f 1.2.3 3E+2L",
         "dbl:150 dbl:0.5 dbl:1 dbl:0.2 dbl:1 dbl:1.2 dbl:0.3 dbl:300"},
        {"strings keep escapes as written", "\"a\\tb\" \"\" \"q\\\"q\"",
         "str:a\\tb str: str:q\\\"q"},
        {"raw newline in a string becomes an octal escape", "\"a\nb\"",
         "str:a\\012b"},
        {"escapes the assembler reads otherwise are spelled in octal",
         "\"\\a\\e\\18\\8\\X1\\0019\\u00e9\"",
         "str:\\007\\033\\0018\\070\\1301\\0019\\303\\251"},
        {"escapes both read alike keep their spelling",
         "\"\\n\\v\\'\\?\\q\\x41\\1234\\0\"",
         "str:\\n\\v\\'\\?\\q\\x41\\1234\\0"},
        {"unterminated literals leave a BAD quote", "\"abc 'd",
         "BAD id:abc BAD id:d"},
        {"L before a quote is an identifier", "L\"s\"", "id:L str:s"},
        {"operators are taken greedily", "x->y a+++b x-->y a//b",
         "id:x -> id:y id:a ++ + id:b id:x -- > id:y id:a / / id:b"},
        {"all multi-character operators",
         "... >>= <<= += -= *= /= %= &= ^= |= >> << ++ -- -> && || <= >= == !=",
         "... >>= <<= += -= *= /= %= &= ^= |= >> << ++ -- -> && || <= >= == !="},
        {"single-character tokens", ";{},:=()[].&!~-+*/%<>^|?#",
         "; { } , : = ( ) [ ] . & ! ~ - + * / % < > ^ | ? #"},
        {"stray characters", std::string("$@`\\\r\x80\xff") + '\0' + "x",
         "BAD BAD BAD BAD BAD BAD BAD BAD id:x"},
        {"comments do not nest and may end in a star run",
         "/* a*b */x /***/y /* /* */z /* ** ***/w", "id:x id:y id:z id:w"},
        {"white space", " \t\v\f\nx", "id:x"},
    };
    for (const TokenCase &c : cases)
        EXPECT_EQ(join(scan_quietly(c.input)), c.tokens) << c.name;
}

// The position expected after the whole input is read: column counts from 0 at the last newline.
struct PositionCase {
    const char *input;
    int line;
    int column;
};

TEST_F(Scan, LineAndColumn)
{
    // A tab moves to the next multiple of 8: in the comment holding a tab, two characters reach
    // column 2, the tab 8, and the closing pair 10. A carriage return takes one column and starts
    // no line.
    const PositionCase cases[] = {
        {"abc\tx", 1, 9},          // a tab at column 3 moves to 8
        {"abcdefgh\tx", 1, 17},    // a tab at column 8 moves to 16
        {"/* a*b */", 1, 9},
        {"/*\t*/", 1, 10},         // tab inside a comment
        {"/* a\n bc */", 2, 6},
        {"x\ny", 2, 1},
        {"\v\f", 1, 2},
        {"'\n'", 2, 1},
        {"\"a\nbc\"", 2, 3},
        {"$\r", 1, 2},
    };
    for (const PositionCase &c : cases) {
        yylineno = 1;
        column = 0;
        scan_quietly(c.input);
        EXPECT_EQ(yylineno, c.line) << c.input;
        EXPECT_EQ(column, c.column) << c.input;
    }
}

TEST_F(Scan, LineCommentForEveryNewline)
{
    ::testing::internal::CaptureStdout();
    // Five newlines, two in the comment and one each in the string, the character constant and at
    // the end, take the line from 1 to 6, with one output line apiece.
    scan("x /*\n\n*/ \"\n\" '\n'\n");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              " #    2\n #    3\n #    4\n #    5\n #    6\n");
}

TEST_F(Scan, SixDigitLineNumbers)
{
    // Three newlines from here cross from five digits to six. The number is padded to five places,
    // so 100000 widens the field and isn't cut.
    yylineno = 99998;
    ::testing::internal::CaptureStdout();
    scan("\n\n/*\n*/");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              " #99999\n #100000\n #100001\n");
}

struct OpenCommentCase {
    std::string input;
    const char *tokens;
    const char *errors;
};

// An unterminated comment is reported and ends the comment; a zero byte
// counts as its end too, and scanning resumes after it.
TEST_F(Scan, OpenComment)
{
    const OpenCommentCase cases[] = {
        {"x /* abc", "id:x", "line 1: ERROR -- open comment at EOF\n"},
        {"/* abc\n*", "", "line 2: ERROR -- open comment at EOF\n"},
        {std::string("/* a") + '\0' + "b */", "id:b * /",
         "line 1: ERROR -- open comment at EOF\n"},
        {std::string("/* *") + '\0' + "c", "id:c",
         "line 1: ERROR -- open comment at EOF\n"},
    };
    for (const OpenCommentCase &c : cases) {
        // The newline in the second case would otherwise shift the line number expected by the
        // later ones.
        yylineno = 1;
        ::testing::internal::CaptureStderr();
        std::string tokens = join(scan_quietly(c.input));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.errors);
        EXPECT_EQ(tokens, c.tokens);
    }
}

} // namespace
