// Scaffolding shared by the unit tests: captured diagnostics and standard
// output, regular expressions for exact texts, the trace of back-end
// comment lines, a fixture that captures both streams, and building and
// running generated assembly with gcc -m32.
#ifndef UNIT_SUPPORT_H
#define UNIT_SUPPORT_H

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "message.h"
#include "symtab.h"
#include "types.h"

namespace unit_support {

// Runs f with the diagnostic stream pointed at a temporary file and returns
// everything f printed there.
inline std::string diagnostics_of(const std::function<void()> &f)
{
    FILE *saved = errfp;
    FILE *tmp = tmpfile();
    errfp = tmp;
    f();
    fflush(tmp);
    errfp = saved;
    std::string out;
    rewind(tmp);
    int c;
    while ((c = fgetc(tmp)) != EOF)
        out += (char)c;
    fclose(tmp);
    return out;
}

// What is written to standard output while fn runs.
inline std::string output_of(const std::function<void()> &fn)
{
    fflush(stdout);
    testing::internal::CaptureStdout();
    fn();
    return testing::internal::GetCapturedStdout();
}

// The text with the characters that are special in regular expressions
// escaped.
inline std::string regex_quote(const std::string &text)
{
    std::string quoted;
    for (char c : text) {
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos)
            quoted += '\\';
        quoted += c;
    }
    return quoted;
}

// A regular expression matching exactly the text s, for death tests.
inline std::string exactly(const std::string &s)
{
    return "^" + regex_quote(s) + "$";
}

inline std::string read_file(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Comment lines (without their tabs and "# ") and label lines.
inline std::string trace(const std::string &text)
{
    std::istringstream in(text);
    std::string line, out;
    while (std::getline(in, line)) {
        if (line.rfind("\t\t\t\t# ", 0) == 0)
            out += line.substr(6) + "\n";
        else if (!line.empty() && line[0] != '\t' && line.back() == ':')
            out += line + "\n";
    }
    return out;
}

// Types and symbol table set up once per suite; every test runs with
// standard output and stderr captured until stop_capture (or its end).
class CapturingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ty_types_init();
        st_init_symtab();
    }
    void SetUp() override { start_capture(); }
    void TearDown() override
    {
        if (capturing)
            stop_capture();
    }
    void start_capture()
    {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        capturing = true;
        with_stderr = true;
    }
    // Stops capturing; returns standard output, keeps stderr in err.
    std::string stop_capture()
    {
        capturing = false;
        if (with_stderr)
            err = testing::internal::GetCapturedStderr();
        return testing::internal::GetCapturedStdout();
    }
    std::string err;
    bool capturing = false;
    bool with_stderr = true;
};

// Runs fn in a child that must stop with the internal error `text`;
// returns what the child wrote to the output before it stopped.
inline std::string output_before_bug(const std::function<void()> &fn,
                                     const std::string &text)
{
    char path[] = "/tmp/backend_bugXXXXXX";
    close(mkstemp(path));
    fflush(stdout);
    EXPECT_EXIT(
        {
            (void)!freopen(path, "w", stdout);
            fn();
        },
        testing::ExitedWithCode(1),
        "BUG: line -?[0-9]+: " + regex_quote(text) + "\n");
    std::string out = read_file(path);
    unlink(path);
    return out;
}

// True when gcc can build and run 32-bit programs on this machine.
inline bool have_m32()
{
    static int ok = -1;
    if (ok < 0) {
        char dir[] = "/tmp/backend_m32XXXXXX";
        if (mkdtemp(dir) == NULL) {
            ok = 0;
            return false;
        }
        std::string d = dir;
        std::ofstream(d + "/t.c") << "int main(void) { return 0; }\n";
        ok = system(("gcc -m32 -o " + d + "/t " + d + "/t.c >/dev/null 2>&1 && " +
                     d + "/t").c_str()) == 0;
        system(("rm -rf " + d).c_str());
    }
    return ok;
}

// Links the generated assembly with a C driver, runs the program and
// returns its output, with_status followed by a line "status N" with its
// exit status; a build failure fails the test with gcc's log.
inline std::string run_program(const std::string &assembly,
                               const std::string &driver,
                               bool with_status = false)
{
    char dir[] = "/tmp/backend_runXXXXXX";
    if (mkdtemp(dir) == NULL) {
        ADD_FAILURE() << "no temporary directory";
        return "";
    }
    std::string d = dir;
    std::ofstream(d + "/gen.s") << assembly;
    std::ofstream(d + "/driver.c") << driver;
    std::string out;
    if (system(("cd " + d + " && gcc -m32 -O0 -o prog driver.c gen.s >log 2>&1").c_str()) != 0) {
        ADD_FAILURE() << "build failed:\n" << read_file(d + "/log");
    } else {
        std::string run = with_status
                              ? "{ ./prog >out 2>&1; echo \"status $?\" >>out; }"
                              : "./prog >out 2>&1";
        system(("cd " + d + " && " + run).c_str());
        out = read_file(d + "/out");
    }
    system(("rm -rf " + d).c_str());
    return out;
}

} // namespace unit_support

#endif
