// The full language's parser on whole translation units, each compiled in
// a child process of its own: for every construct it must give what the
// grammar gives in the full language (the same assembly, diagnostics and
// status, in the same order), and beyond the grammar's stack it nests up
// to its own limit.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "backend-x86.h"
#include "bucket.h"
#include "decl.h"
#include "fdecl.h"
#include "language.h"
#include "message.h"
#include "parse.h"
#include "support.h"
#include "symtab.h"
#include "tree.h"
#include "types.h"

int yyparse(void);
// Points the generated scanner at a new input; compile calls it whichever parser is to run.
void yyrestart(FILE *input);

namespace {

using unit_support::read_file;

// The status is the child's exit status, or 128 plus the signal number if a signal ended it.
struct Compilation {
    int status;
    std::string out, err;
};

// Handed to fd_establish_close_func in compile, which is why it takes and returns nothing.
void release_function(void)
{
    release_function_records();
    release_buckets();
    b_release_labels();
}

// Compiles source in the full language with parser, set up as the
// compiler's main does, in a child; its status, output and diagnostics.
Compilation compile(const std::string &source, int (*parser)(void))
{
    // Writable arrays, because mkstemp replaces the X's in place. Its descriptor is closed at
    // once; the empty file stays, and the child opens it again by name.
    char out_path[] = "/tmp/parse_outXXXXXX";
    char err_path[] = "/tmp/parse_errXXXXXX";
    close(mkstemp(out_path));
    close(mkstemp(err_path));
    // Text still buffered at the fork would exist in both processes, and the child's freopen would
    // write it out a second time.
    fflush(stdout);
    fflush(stderr);
    // The compiler keeps its symbol table, types and output state in globals and may stop the
    // process on a fatal error. In a child, each run starts from a fresh state and its end becomes
    // a status that the test can compare.
    pid_t child = fork();
    if (child == 0) {
        (void) !freopen(out_path, "w", stdout);
        errfp = fopen(err_path, "w");
        // fmemopen takes a writable buffer and reads straight from it, so the copy has to live
        // until the parser is done.
        std::string copy = source;
        FILE *input = fmemopen(&copy[0], copy.size(), "r");
        yyrestart(input);
        // the grammar's messages and stops, which the parser's are compared with
        LANGUAGE_FEATURES record = full_features;
        // The same switches are set for both parsers, so a difference between two runs comes from
        // the parser. With empty_initializer_lists off, for example, `int v[2] = { }` is expected
        // to be a syntax error in both.
        record.gnu_diagnostics = false;
        record.return_value_warnings = false;
        record.empty_initializer_lists = false;
        set_language(record);
        b_start_output();
        ty_types_init();
        st_init_symtab();
        init_bucket_module();
        st_establish_data_free_func(stdr_free);
        st_establish_tdata_free_func(stdr_free);
        fd_establish_close_func(release_function);
        int status = parser();
        // Reached after a syntax error as well, since the parser returns its status instead of
        // exiting; what was compiled before the error still gets into the output and is compared.
        end_translation_unit();
        b_finish_output();
        // _exit flushes no stdio buffers, so both streams are written out by hand first. It is
        // used because a plain exit would also run the exit handlers inherited from the test
        // program.
        fflush(stdout);
        fclose(errfp);
        _exit(status);
    }
    int wstatus = 0;
    // The files are complete only once the child has ended, so the wait must come before they are
    // read.
    waitpid(child, &wstatus, 0);
    Compilation run;
    // This is the shell's convention: a child ended by signal 11 gives 139.
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    run.out = read_file(out_path);
    run.err = read_file(err_path);
    unlink(out_path);
    unlink(err_path);
    return run;
}

// The first line where two texts differ, with its number.
std::string first_difference(const std::string &a, const std::string &b)
{
    // line and start follow the last newline both texts share. For "x\ny" and "x\nz" the loop
    // passes the newline at index 1, sets line to 2 and start to 2, and stops at y against z.
    size_t line = 1, start = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); i++) {
        if (a[i] != b[i])
            break;
        if (a[i] == '\n') {
            line++;
            start = i + 1;
        }
    }
    // Gives the line that begins at start. If no newline follows, find returns npos and substr
    // stops at the end of the text. A text that ended at the shared newline has no such line and
    // shows as "(end)".
    auto rest = [start](const std::string &s) {
        return start < s.size() ? s.substr(start, s.find('\n', start) - start) : "(end)";
    };
    return "line " + std::to_string(line) + ": parser `" + rest(a)
        + "', grammar `" + rest(b) + "'";
}

struct Case {
    const char *what;
    const char *source;
    const char *err;   // the diagnostics both give, or null to skip that check
};

// googletest finds this by the argument's type, so it has to be in the namespace of Case; failures
// then show the description instead of the structure's bytes.
void PrintTo(const Case &c, std::ostream *os) { *os << c.what; }

class SameAsGrammar : public ::testing::TestWithParam<Case> {};

// The parser and the grammar give the same status, output and
// diagnostics; where the case names its diagnostics, they are those.
TEST_P(SameAsGrammar, OutputDiagnosticsAndStatus)
{
    const Case &c = GetParam();
    // Each call forks its own child, so neither parser sees anything the other has declared.
    Compilation mine = compile(c.source, parse_translation_unit);
    Compilation theirs = compile(c.source, yyparse);
    EXPECT_EQ(mine.status, theirs.status) << c.source;
    EXPECT_EQ(mine.err, theirs.err) << c.source;
    // Compared inside EXPECT_TRUE so that a failure prints the first differing line and not two
    // whole assembly texts.
    EXPECT_TRUE(mine.out == theirs.out)
        << c.source << "\n" << first_difference(mine.out, theirs.out);
    // With a null err the grammar is the only reference; the texts must still be equal to each
    // other.
    if (c.err != nullptr) {
        EXPECT_EQ(mine.err, c.err) << c.source;
    }
}

// Columns count from 1 and give the last character of the token at fault. In `x + y = 3` the '='
// is character 27 of the line; in `++(int) x` the word int covers 28 to 30, so 30 is reported. The
// undeclared y is followed by a newline because the line number in its message then shows whether
// the next token had already been read.
const Case expressions[] = {
    {"precedence of every binary operator",
     "int x, y; int f() { return x || y && x | y ^ x & y == x != y < x > y <= x >= y"
     " << x >> y + x - y * x / y % x; }\n", ""},
    {"unary operators, casts and sizeof",
     "int x; double d; int f() { return -x + ~x + !x + +x + *&x + (int) d"
     " + sizeof x + sizeof(int) + sizeof (x) + sizeof(x)[0] + sizeof -sizeof(int); }\n", nullptr},
    {"assignments chain to the right; compound assignments",
     "int x, y; int f() { x = y = 3; x += y -= 1; x <<= 2; x |= 1; return x; }\n", ""},
    {"an assignment to a non-unary expression is a syntax error at the operator",
     "int x, y; int f() { x + y = 3; }\n", "line 1: ERROR -- syntax error (column 27)\n"},
    {"an assignment to a cast is a syntax error",
     "int x; int f() { (int) x = 3; }\n", "line 1: ERROR -- syntax error (column 26)\n"},
    {"conditional operators nest to the right, commas in their branches wait",
     "int x, y; int f() { return x ? y, x : y ? (x, y) : x; }\n", ""},
    {"commas run their left operand at once where it keeps the order",
     "int x, y; int f() { x = (x++, y); if (x, y) x; return x, y; }\n", ""},
    {"commas in loop clauses, sizeof and && wait",
     "int x, y; int f() { while (x--, y) ; for (x, y; x, y; x++, y++) ;"
     " do ; while ((x, y)); return sizeof(x, y) + (x && (x, y)); }\n", ""},
    {"a comma outside a function is refused",
     "int x = (1, 2);\n",
     "line 1: ERROR -- comma operator outside a function is not supported\n"},
    {"postfix operators, calls, members",
     "struct S { int a; struct S *n; } s; int g(int, int); int f() {"
     " s.a++; s.n->a--; return g(s.a, s.n->n->a) + g(1, 2); }\n", ""},
    {"an undeclared name is reported before the token after it is read",
     "int f() { return 1 + y\n; }\n", nullptr},
    {"a constant's suffix gives its type",
     "unsigned u = 4000000000u; long l = 3l; float fl = 1.5f; double d = 1e3;\n", ""},
    {"a type name cannot start an expression",
     "typedef int T; int f() { return T; }\n", "line 1: ERROR -- syntax error (column 33)\n"},
    {"++ of a cast is a syntax error at the type",
     "int x; int f() { return ++(int) x; }\n", "line 1: ERROR -- syntax error (column 30)\n"},
};
// Each table becomes an instantiation of the same test, so a failure is named by the table and the
// case's index, counted from 0.
INSTANTIATE_TEST_SUITE_P(Expressions, SameAsGrammar, ::testing::ValuesIn(expressions));

// Order matters here as well as content: several sources draw more than one message, and both
// parsers must give them in the same sequence. Dimensions are computed while parsing, so `a[2 + 3
// * 4]` has 14 elements. In `int x, f() { }` the brace follows a second declarator and so opens no
// body.
const Case declarations[] = {
    {"specifiers in any order, each checked from the last",
     "const int a = 1; int const b = 2; static unsigned long c; long long d; int int e;\n", nullptr},
    {"pointer, array and function declarators",
     "int *p, **pp, a[3], m[2][3], (*fp)(int, double), *(*fa[2])(void), f(int, ...);\n", ""},
    {"parameters named, unnamed and abstract",
     "int f(int a, char *, int (*)(int), double [3], int (int), void (*g)(void));\n", ""},
    {"a qualifier list after a pointer is read and ignored",
     "int * const volatile p; int * int q;\n", nullptr},
    {"a declarator's dimension is a constant expression",
     "int a[2 + 3 * 4]; int b[sizeof(int)]; int c[(1, 2)];\n", nullptr},
    {"a declaration without declarator declares a tag",
     "struct S { int a; }; int; enum E { A };\n", nullptr},
    {"impossible declarators are reported",
     "int f()[3]; int g()(); int a[3]();\n", nullptr},
    {"a definition without specifiers returns int",
     "f(int x) { return x; } *g() { return 0; }\n", nullptr},
    {"a definition opens on the first declarator only",
     "int x, f() { }\n", nullptr},
    {"an unnamed prototype parameter and void",
     "int f(void); int g(int, void); int h(void, int);\n", nullptr},
};
INSTANTIATE_TEST_SUITE_P(Declarations, SameAsGrammar, ::testing::ValuesIn(declarations));

// Whether T is a type or a plain name depends on the words before it: after `char` it is a new
// variable, after `const` alone a type, after `int const` a name again. A change to how the parser
// tracks those words shows up here as a difference from the grammar, which is the only reference,
// since no case gives its own text.
const Case typedef_names[] = {
    {"a typedef name after a type specifier is a declarator's name",
     "typedef int T; char T; int f() { return T; }\n", nullptr},
    {"after a '*' or a declarator comma too",
     "typedef int T; int *T; int a, T;\n", nullptr},
    {"after a qualifier the word before decides",
     "typedef int T; const T a; int const T;\n", nullptr},
    {"after a structure definition it is a declarator's name",
     "typedef int T; struct S { int a; } T;\n", nullptr},
    {"as a parameter type and as a parameter's name",
     "typedef int T; int f(T); int g(int T); int h(T (T)); int k(int (T));\n", nullptr},
    {"a name of the block's list hides it for the rest of the list",
     "typedef int T; int f() { int T; T = 1; { T x; } return T; }\n", nullptr},
    {"in a cast, sizeof and a member list",
     "typedef int T; struct S { T a; T *b; } s; int f() { return (T) 1 + sizeof(T *) + s.a; }\n", nullptr},
    {"a typedef name after a binary '*' is a name",
     "typedef int T; int f(int x) { return x * T; }\n", nullptr},
    {"a typedef name as an enumerator",
     "typedef int T; enum { T };\n", nullptr},
    {"a typedef name in a member declarator list after a comma",
     "typedef int T; struct S { int a, T; };\n", nullptr},
};
INSTANTIATE_TEST_SUITE_P(TypedefNames, SameAsGrammar, ::testing::ValuesIn(typedef_names));

// Enumerators count on from the one before: A is 0, B is 5, C is 6 and D is A + 1 = 1, so f
// returns 7. In `struct S { };` the error is at column 12, the closing brace, because a member has
// to come first.
const Case tags[] = {
    {"structures, unions, nested definitions and references",
     "struct S { int a; struct T { char c; } t; struct S *next; } s; union U { int i; double d; } u;"
     " struct T t2; int f() { return s.t.c + u.i + sizeof(struct S) + sizeof(union U); }\n", ""},
    {"duplicate members and tags are reported",
     "struct S { int a; int a; }; struct S { int b; }; enum E { A }; enum E { B };\n", nullptr},
    {"a member list needs a member and a member its declarator",
     "struct S { };\n", "line 1: ERROR -- syntax error (column 12)\n"},
    {"enumerators with and without values",
     "enum E { A, B = 5, C, D = A + 1 } e; int f() { return C + D; }\n", ""},
    {"a tag of the wrong kind",
     "struct S { int a; }; union S u; enum S e;\n", nullptr},
};
INSTANTIATE_TEST_SUITE_P(Tags, SameAsGrammar, ::testing::ValuesIn(tags));

// An open array gets its size from its initializer: v has three ints, 12 bytes, and s has the
// three letters and the terminating zero, 4 bytes, so n is 16. This works only if the dimension is
// settled before sizeof reads the type.
const Case initializers[] = {
    {"scalars, brace lists, nested lists and trailing commas",
     "int a = 1; double d = 2.5; int v[3] = { 1, 2, }; int m[2][2] = { { 1 }, { 2, 3 } };"
     " struct P { char c; int i; } p = { 'a', 3 };\n", ""},
    {"open arrays take their dimension from the list or the string",
     "int v[] = { 1, 2, 3 }; char s[] = \"abc\"; char t[5] = \"ab\"; int n = sizeof v + sizeof s;\n", ""},
    {"locals and static locals",
     "int f() { int a = 1, v[2] = { 1, 2 }; static int s[] = { 3, 4 }; char t[] = \"x\"; return a + v[1] + s[0] + t[0]; }\n", ""},
    {"address constants",
     "int x, a[3]; int *p = &x, *q = a + 1; char *s = \"lit\";\n", ""},
    {"too many items",
     "int v[2] = { 1, 2, 3 };\n", nullptr},
    {"an empty list is a syntax error",
     "int v[2] = { };\n", "line 1: ERROR -- syntax error (column 14)\n"},
    {"a typedef is not initialized",
     "typedef int T = 3;\n", nullptr},
};
INSTANTIATE_TEST_SUITE_P(Initializers, SameAsGrammar, ::testing::ValuesIn(initializers));

// An else belongs to the nearest if without one, so in the first case the first else goes to the
// inner if and the second to the outer. The label b has its statement on the next line, so that
// reading the next token crosses a line before the label is placed.
const Case statements[] = {
    {"if, else and the dangling else",
     "int x; int f() { if (x) if (x) x = 1; else x = 2; else { x = 3; } return x; }\n", ""},
    {"loops, break and continue",
     "int x; int f() { while (x) { if (x) break; continue; } do x--; while (x);"
     " for (;;) break; for (x = 0; x < 3; x++) ; return x; }\n", ""},
    {"switch with cases and default",
     "int x; int f() { switch (x) { case 1: case 2 + 1: x = 2; break; default: x = 0; } return x; }\n", ""},
    {"labels are placed once the token after the colon is read; goto",
     "int x; int f() { a: x++; goto b; b:\n x--; if (x) goto a; c: ; return x; }\n", ""},
    {"an undefined label is reported at the end of the function",
     "int f() { goto nowhere; }\n", nullptr},
    {"declarations at the head of blocks, and nested blocks",
     "int f() { int a; { int b; { int c; c = 1; } b = 2; } a = 3; return a; }\n", ""},
    {"an empty block, empty statements",
     "int f() { { } ; ; return 0; }\n", ""},
    {"a label needs a statement",
     "int f() { a: }\n", "line 1: ERROR -- syntax error (column 14)\n"},
    {"a case outside a switch and a misplaced else",
     "int f() { case 1: ; }\nint g() { else ; }\n", nullptr},
    {"a return value and none",
     "void v() { return; } int f() { return; } double d() { return 1; }\n", nullptr},
};
INSTANTIATE_TEST_SUITE_P(Statements, SameAsGrammar, ::testing::ValuesIn(statements));

// The output is compared here too, so a parser that stops at the right column but has emitted more
// or less than the grammar by then still fails. At the end of input the column is that of the last
// character read: 5 for `int x`, 16 for the unclosed block and 0 for the empty source.
const Case syntax_errors[] = {
    {"an empty input", "", "line 1: ERROR -- syntax error (column 0)\n"},
    {"a missing semicolon at the end of input", "int x", "line 1: ERROR -- syntax error (column 5)\n"},
    {"a stray character", "int @ x;\n", "line 1: ERROR -- syntax error (column 5)\n"},
    {"a declaration at file scope made before the error",
     "int x )\n", "line 1: ERROR -- syntax error (column 7)\n"},
    {"code of a function emitted before the error",
     "int f() { return 1; }\nint g() { return 2 }\n", "line 2: ERROR -- syntax error (column 20)\n"},
    {"a definition without specifiers opened before the brace is missing",
     "x;\n", nullptr},
    {"an unclosed block", "int f() { int a;", "line 1: ERROR -- syntax error (column 16)\n"},
    {"a missing parenthesis in a cast", "int x = (int 3;\n", "line 1: ERROR -- syntax error (column 14)\n"},
    {"an abstract declarator with a name in a type name",
     "int x = sizeof(int y);\n", "line 1: ERROR -- syntax error (column 20)\n"},
    {"a named declarator without its name",
     "int *;\n", "line 1: ERROR -- syntax error (column 6)\n"},
};
INSTANTIATE_TEST_SUITE_P(SyntaxErrors, SameAsGrammar, ::testing::ValuesIn(syntax_errors));

// Constructs of later C that the grammar does not read: the parser reads
// them, refuses each one it does not compile where it stands, and goes on.
struct Refusal {
    // Shared by the three suites below. Unlike in Case, err is not null here: an empty string
    // means that no diagnostics are expected.
    const char *what;
    const char *source;
    const char *err;
};

void PrintTo(const Refusal &r, std::ostream *os) { *os << r.what; }

class LaterConstructs : public ::testing::TestWithParam<Refusal> {};

TEST_P(LaterConstructs, AreRefusedWhereTheyStand)
{
    const Refusal &r = GetParam();
    Compilation theirs = compile(r.source, yyparse);
    Compilation mine = compile(r.source, parse_translation_unit);
    // Keeps the table honest: a source that the grammar can read belongs in the comparison with
    // it, not here.
    EXPECT_EQ(theirs.status, 1) << r.source;
    EXPECT_NE(theirs.err.find("syntax error"), std::string::npos) << r.source;
    // Status 0 says that the parser reached the end of the source, not that it had nothing to
    // report; cases with an ERROR line expect it too.
    EXPECT_EQ(mine.status, 0) << r.source;
    EXPECT_EQ(mine.err, r.err) << r.source;
}

// Constructs of later C that the grammar does not read and the parser
// compiles without a message.
class LaterAccepted : public ::testing::TestWithParam<Refusal> {};

TEST_P(LaterAccepted, CompileWithoutMessage)
{
    const Refusal &r = GetParam();
    Compilation theirs = compile(r.source, yyparse);
    Compilation mine = compile(r.source, parse_translation_unit);
    EXPECT_EQ(theirs.status, 1) << r.source;
    EXPECT_EQ(mine.status, 0) << r.source;
    // Compared with an empty text directly, so the err of these entries plays no part.
    EXPECT_EQ(mine.err, "") << r.source;
}

// In the last case the second `for` and the later `int i = 2;` declare i again. That passes
// without a message only because each loop's i lives in a block that ends with the loop.
const Refusal later_accepted[] = {
    {"a declaration after a statement, with and without initializer",
     "int f() { int a; a = 1;\nint b = a; char c; return b + c; }\n", ""},
    {"a typedef, a tag and a static local after a statement",
     "int f() { f(); typedef int T; T t; static int s; struct S { int m; } v; return t + s + v.m; }\n", ""},
    {"a declaration as a for loop's first clause has a block of its own",
     "int f(int n) { int s = 0; for (int i = 0; i < n; i++) s += i;"
     " for (int i = 0, j = 1; i < j; ) ; int i = 2; return s + i; }\n", ""},
};
INSTANTIATE_TEST_SUITE_P(Parser, LaterAccepted, ::testing::ValuesIn(later_accepted));

// In the first case `int;` and the tagged `struct T` each draw one warning, hence the same line
// twice. After `.y = 1` no member of P is left, so the 2 is the item too many. The undimensioned
// array with `[4] = 1` is open at the end and gets five elements.
const Refusal later_constructs[] = {
    {"a member without declarator that is no anonymous structure or union",
     "struct S { int; struct T { int a; }; int b; };\n",
     "line 1: WARNING -- declaration does not declare anything\n"
     "line 1: WARNING -- declaration does not declare anything\n"},
    {"designators of members and elements",
     "struct P { int x, y; } p = { .y = 1, 2 }; int a[3] = { [1] = 4, [2] = 5 };"
     " int m[2][2] = { [0][1] = 1 };\n",
     "line 1: ERROR -- too many items in initializer\n"},
    {"compound literals as operands, indexed and with members",
     "struct P { int x; }; int f() { return ((struct P){ 1 }).x + (int []){ 1, 2, }[1]"
     " + (int){ 3 }; }\n", ""},
    {"lists of designated items only",
     "struct P { int x, y; } p = { .x = 1 }; int a[] = { [4] = 1 }; int f() { struct P q = { .y = 2 }; return q.x; }\n",
     ""},
};
INSTANTIATE_TEST_SUITE_P(Parser, LaterConstructs, ::testing::ValuesIn(later_constructs));

// Where the grammar reads a typedef name as a type specifier (tags and
// members are name spaces of their own) or stops at a syntax error (an
// old-style definition), the parser gives its own status and diagnostics.
class BeyondTheGrammar : public ::testing::TestWithParam<Refusal> {};

// The grammar is not run, because its result is meant to differ; the expected text in the table is
// the only reference.
TEST_P(BeyondTheGrammar, StatusAndDiagnostics)
{
    const Refusal &r = GetParam();
    Compilation mine = compile(r.source, parse_translation_unit);
    EXPECT_EQ(mine.status, 0) << r.source;
    EXPECT_EQ(mine.err, r.err) << r.source;
}

// T is read by its position while the typedef stays visible: as a tag, a member, a label or a
// declared name. `struct S *T` inside f is a new name in an inner block and draws nothing, but
// `struct S T;` at file scope meets the typedef in the same scope and is reported as a
// redeclaration.
const Refusal name_spaces[] = {
    {"a tag and a member named as a typedef",
     "typedef struct T T; struct T { T *T; int a; } s; union T2 { int T; } u;"
     " int f() { T *p = &s; return p->T->a + s.T->a + u.T; }\n", ""},
    {"an enumeration's tag named as a typedef",
     "typedef enum E { A, B } E; enum E e = B; E g = A;\n", ""},
    {"after a structure reference a typedef name is a declarator's name",
     "typedef int T; int f() { struct S *T; return T != 0; }\n", ""},
    {"and declares it again",
     "typedef int T; struct S { int a; }; struct S T;\n",
     "line 1: ERROR -- `T' redeclared as different kind of symbol\n"},
    {"a member that does not exist",
     "typedef int T; struct S { int a; } s; int f() { return s.T; }\n",
     "line 1: ERROR -- no member `T'\n"},
    {"a goto names a label where a typedef of its spelling is visible",
     "typedef int T; int f() { goto T; }\n",
     "line 1: ERROR -- label `T' used but not defined\n"},
    {"bit-fields, named and unnamed, after plain declarators and in a list",
     "struct S { int a : 3, : 2, b; unsigned c : 1; } s; int f() { return s.a + s.c; }\n", ""},
};
INSTANTIATE_TEST_SUITE_P(NameSpaces, BeyondTheGrammar, ::testing::ValuesIn(name_spaces));

// In `g(x, y) register x;` neither parameter is given a type, so both are int, as is the result.
// The list in `int f(a, b);` draws a warning and fixes no parameter count, so the calls with one
// and with three arguments both pass. In the last case the list (x) belongs to the parameter g and
// draws nothing.
const Refusal old_style[] = {
    {"old-style definitions, with and without specifiers and declarations",
     "int f(a, b) int a; char *b; { return a + *b; } g(x, y) register x; { return x + y; }"
     " int h(c, d) char c, d[]; { return c + d[0]; }\n", ""},
    {"an identifier list in a declaration declares no prototype",
     "int f(a, b);\nint g() { return f(1) + f(1, 2, 3); }\n",
     "line 1: WARNING -- parameter names (without types) in function declaration\n"},
    {"a parameter's own parameter list is not the definition's",
     "int f(int (*g)(x)) { return g(1); }\n", ""},
};
INSTANTIATE_TEST_SUITE_P(OldStyle, BeyondTheGrammar, ::testing::ValuesIn(old_style));

// Where the grammar's stack of 10000 entries stops, the parser goes on to
// its own limit, and then stops with a fatal error.
TEST(Nesting, GoesBeyondTheGrammarsStack)
{
    // Twice the grammar's 10000 entries, so its stack overflows well before the closing
    // parentheses.
    std::string source = "int x = " + std::string(20000, '(') + "1" + std::string(20000, ')') + ";\n";
    Compilation theirs = compile(source, yyparse);
    Compilation mine = compile(source, parse_translation_unit);
    // A Bison parser returns 2 when its stack cannot grow any further, as opposed to 1 for a
    // syntax error.
    EXPECT_EQ(theirs.status, 2);
    EXPECT_EQ(mine.status, 0);
    EXPECT_EQ(mine.err, "");
    // The value has to come through all the parentheses, not just parse: x is emitted as a word
    // holding 1.
    EXPECT_NE(mine.out.find("\t.long\t1\n"), std::string::npos);
}

std::string repeat(const std::string &text, int n)
{
    std::string out;
    for (int i = 0; i < n; i++)
        out += text;
    return out;
}

// Parentheses in an initializer, and statements in statements: the
// initializer or the innermost statement and its expression are two of
// the constructs counted.
std::string nested_parentheses(int n)
{
    // For n = 2 this gives `int x = ((1));`.
    return "int x = " + repeat("(", n) + "1" + repeat(")", n) + ";\n";
}

// For n = 2 this gives `if (x) if (x) x;` in the body: each if is a statement within the one
// before, and the last x is the innermost statement.
std::string nested_statements(int n)
{
    return "int x; int f() { " + repeat("if (x) ", n) + "x; }\n";
}

TEST(Nesting, UpToTheLimitAndOneMoreIsFatal)
{
    // Both builders have the same signature, which lets the braces form one list of function
    // pointers; a further builder must match it.
    for (auto nested : { nested_parentheses, nested_statements }) {
        // With the two constructs that are always there, MAX_NESTING - 2 levels reach the limit
        // exactly, and one level more passes it. If the parser starts to count another construct
        // around these, both figures here have to move.
        Compilation most = compile(nested(MAX_NESTING - 2), parse_translation_unit);
        EXPECT_EQ(most.status, 0);
        EXPECT_EQ(most.err, "");
        Compilation more = compile(nested(MAX_NESTING - 1), parse_translation_unit);
        EXPECT_EQ(more.status, 1);
        // The whole text is compared, so the fatal error must be the first and only message, with
        // nothing reported while the parser was going down.
        EXPECT_EQ(more.err, "[fatal error] line 1: nesting too deep\n");
    }
}

} // namespace
