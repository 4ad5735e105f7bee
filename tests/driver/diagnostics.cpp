// The driver's recogniser of the compiler's diagnostics, fed with what the
// compiler's own message printers write, so that the two cannot drift
// apart; and the relay that puts the file name in front of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include <unistd.h>

#include "diagnostics.h"
#include "message.h"

extern int yylineno;

namespace {

std::string read_file(FILE *f)
{
    std::string text;
    rewind(f);
    int c;
    while ((c = fgetc(f)) != EOF)
        text += (char)c;
    return text;
}

// What PRINT writes on the compiler's diagnostic stream.
std::string printed(const std::function<void()> &print)
{
    FILE *saved = errfp;
    FILE *tmp = tmpfile();
    errfp = tmp;
    print();
    fflush(tmp);
    errfp = saved;
    std::string text = read_file(tmp);
    fclose(tmp);
    return text;
}

// What a printer that ends the compiler writes before it exits with 1.
std::string printed_before_exit(void (*print)())
{
    char path[] = "/tmp/c32-diagnostics-XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0)
        return "";
    close(fd);
    std::string where = path;
    EXPECT_EXIT(
        {
            errfp = fopen(where.c_str(), "w");
            print();
        },
        ::testing::ExitedWithCode(1), "");
    FILE *f = fopen(path, "r");
    std::string text = f ? read_file(f) : "";
    if (f)
        fclose(f);
    unlink(path);
    return text;
}

std::string without_newline(std::string s)
{
    EXPECT_FALSE(s.empty());
    EXPECT_EQ(s.back(), '\n');
    if (!s.empty() && s.back() == '\n')
        s.pop_back();
    return s;
}

LINE_KIND kind_of(const std::string &line) { return dg_classify(line.c_str()); }

TEST(DriverDiagnostics, RecognisesEveryPrinter)
{
    std::string m = without_newline(printed([] { message("a note: %d", 3); }));
    std::string w = without_newline(printed([] { warning("careful"); }));
    std::string e = without_newline(printed([] { error("wrong -- line 4: ERROR"); }));
    std::string f = without_newline(printed_before_exit([] { fatal("out of room"); }));
    std::string b = without_newline(printed_before_exit([] { bug("make_x: illegal tag"); }));
    EXPECT_EQ(kind_of(m), L_MESSAGE) << m;
    EXPECT_EQ(kind_of(w), L_WARNING) << w;
    EXPECT_EQ(kind_of(e), L_ERROR) << e;
    EXPECT_EQ(kind_of(f), L_FATAL) << f;
    EXPECT_EQ(kind_of(b), L_BUG) << b;
    EXPECT_FALSE(dg_fails(L_MESSAGE));
    EXPECT_FALSE(dg_fails(L_WARNING));
    EXPECT_TRUE(dg_fails(L_ERROR));
    EXPECT_TRUE(dg_fails(L_FATAL));
    EXPECT_TRUE(dg_fails(L_BUG));
}

// The plain printers have no line prefix: in --dump mode they print the
// symbol table, which the relay must not take for diagnostics.
TEST(DriverDiagnostics, PlainTextIsNoDiagnostic)
{
    EXPECT_EQ(kind_of(without_newline(printed([] { msg("x: int, level 0"); }))), L_OTHER);
    for (const char *s : {"", "line 3", "line x: ERROR -- y", "line 3:ERROR", "lines 3: z",
                          "BUG: nothing", " line 3: ERROR -- indented"})
        EXPECT_EQ(dg_classify(s), L_OTHER) << s;
    EXPECT_EQ(dg_classify("line -1: ERROR -- before any line"), L_ERROR);
    EXPECT_EQ(dg_classify("[fatal error] cannot read"), L_FATAL);
}

TEST(DriverDiagnostics, RelayPutsTheFileInFront)
{
    DG_RELAY relay = dg_relay("dir/prog.c", false);
    std::string err = printed([] {
        warning("w");
        error("e");
    });
    std::string shown = dg_take(relay, err.data(), err.size()) + dg_finish(relay);
    EXPECT_EQ(shown, "dir/prog.c: " + err.substr(0, err.find('\n') + 1) + "dir/prog.c: " +
                         err.substr(err.find('\n') + 1));
    EXPECT_TRUE(relay.failed);
}

// Lines arrive in pieces of any size; a last line without its newline is
// shown at the end with one; an empty line stays empty.
TEST(DriverDiagnostics, RelayJoinsPiecesOfLines)
{
    const std::string err = "line 2: WARNING -- w\n\nline 3: note\nline 4: ERROR -- tail";
    for (size_t piece = 1; piece <= err.size(); piece++) {
        DG_RELAY relay = dg_relay("p.c", false);
        std::string shown;
        for (size_t k = 0; k < err.size(); k += piece)
            shown += dg_take(relay, err.data() + k, std::min(piece, err.size() - k));
        EXPECT_FALSE(relay.failed && shown.find("ERROR") == std::string::npos);
        shown += dg_finish(relay);
        EXPECT_EQ(shown, "p.c: line 2: WARNING -- w\n\np.c: line 3: note\np.c: line 4: ERROR -- tail\n")
            << "pieces of " << piece;
        EXPECT_TRUE(relay.failed);
    }
}

TEST(DriverDiagnostics, WarningsAloneDoNotFail)
{
    DG_RELAY relay = dg_relay("p.c", false);
    std::string err = printed([] {
        warning("w");
        message("m");
    });
    dg_take(relay, err.data(), err.size());
    EXPECT_EQ(dg_finish(relay), "");
    EXPECT_FALSE(relay.failed);
}

// In --dump mode the symbol table follows one heading, unprefixed; the
// diagnostics among it keep their prefix.
TEST(DriverDiagnostics, DumpLinesFollowOneHeading)
{
    DG_RELAY relay = dg_relay("p.c", true);
    std::string err = "line 1: WARNING -- w\nfoo: int\nbar: double\n";
    EXPECT_EQ(dg_take(relay, err.data(), err.size()),
              "p.c: line 1: WARNING -- w\np.c: symbol table:\nfoo: int\nbar: double\n");
    std::string more = "baz: char\n";
    EXPECT_EQ(dg_take(relay, more.data(), more.size()), "baz: char\n");
    EXPECT_FALSE(relay.failed);
}

// A line holding a NUL byte is shown up to it.
TEST(DriverDiagnostics, LineIsShownUpToANulByte)
{
    DG_RELAY relay = dg_relay("p.c", false);
    const char err[] = "line 1: ERROR -- a\0b\n";
    EXPECT_EQ(dg_take(relay, err, sizeof err - 1), "p.c: line 1: ERROR -- a\n");
    EXPECT_TRUE(relay.failed);
}

// Through a line map every kind of diagnostic names the file and line the
// compiler's line came from; the compiler's own printers write them.
TEST(DriverDiagnostics, RelayPutsLinesBackThroughTheMap)
{
    PP_SOURCE src = pp_split("# 1 \"p.c\"\nint a;\n# 1 \"inc/h.h\" 1\nint h;\n# 9 \"p.c\" 2\nint b;\n");
    DG_RELAY relay = dg_relay("p.c", false, false, &src.map);
    std::string err = printed([] {
        yylineno = 2;
        error("in the header");
        warning("in the header");
        yylineno = 3;
        message("back");
        yylineno = 4;
        error("at the end");
    });
    err += "BUG: line 2: make_x: illegal\n[fatal error] line 3: full\n[fatal error] no line\n";
    EXPECT_EQ(dg_take(relay, err.data(), err.size()),
              "inc/h.h: line 1: ERROR -- in the header\n"
              "inc/h.h: line 1: WARNING -- in the header\n"
              "p.c: line 9: back\n"
              "p.c: line 10: ERROR -- at the end\n"
              "inc/h.h: BUG: line 1: make_x: illegal\n"
              "p.c: [fatal error] line 9: full\n"
              "p.c: [fatal error] no line\n");
}

// -w drops the warnings, and nothing else.
TEST(DriverDiagnostics, RelayWithoutWarnings)
{
    DG_RELAY relay = dg_relay("p.c", false, true);
    std::string err = "line 1: WARNING -- w\nline 2: note\nline 3: ERROR -- e\n";
    EXPECT_EQ(dg_take(relay, err.data(), err.size()),
              "p.c: line 2: note\np.c: line 3: ERROR -- e\n");
    EXPECT_TRUE(relay.failed);
}

}  // namespace
