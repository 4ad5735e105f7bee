// The driver's command line read as a value: what each line asks for, and
// the usage error that each mistaken line gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options.h"

namespace {

OPTIONS parse(const std::vector<std::string> &args) { return op_parse(args); }

TEST(Options, BuildsWithDefaults)
{
    OPTIONS opt = parse({"prog.c", "lib.s", "obj.o", "libx.a"});
    ASSERT_EQ(opt.action, OA_BUILD);
    EXPECT_EQ(opt.stop, STOP_LINK);
    EXPECT_FALSE(opt.dump);
    EXPECT_FALSE(opt.run);
    EXPECT_EQ(opt.output, "");
    ASSERT_EQ(opt.inputs.size(), 4u);
    EXPECT_EQ(opt.inputs[0].kind, IN_C);
    EXPECT_EQ(opt.inputs[1].kind, IN_ASM);
    EXPECT_EQ(opt.inputs[2].kind, IN_OBJECT);
    EXPECT_EQ(opt.inputs[3].kind, IN_ARCHIVE);
}

TEST(Options, ReadsEveryFlag)
{
    OPTIONS s = parse({"-S", "a.c", "-o", "out.s"});
    ASSERT_EQ(s.action, OA_BUILD);
    EXPECT_EQ(s.stop, STOP_COMPILE);
    EXPECT_EQ(s.output, "out.s");

    OPTIONS c = parse({"-c", "-oout.o", "a.s"});
    ASSERT_EQ(c.action, OA_BUILD);
    EXPECT_EQ(c.stop, STOP_ASSEMBLE);
    EXPECT_EQ(c.output, "out.o");

    OPTIONS d = parse({"--dump", "a.c"});
    ASSERT_EQ(d.action, OA_BUILD);
    EXPECT_TRUE(d.dump);
    EXPECT_FALSE(d.strict);
    EXPECT_TRUE(parse({"--strict", "a.c"}).strict);

    EXPECT_EQ(parse({"-h"}).action, OA_HELP);
    EXPECT_EQ(parse({"--help", "-Z"}).action, OA_HELP);
    EXPECT_EQ(parse({"--version"}).action, OA_VERSION);
}

// After "--" every argument is a file, even one that starts with '-'.
TEST(Options, DoubleDashEndsTheOptions)
{
    OPTIONS opt = parse({"--", "-odd.c"});
    ASSERT_EQ(opt.action, OA_BUILD);
    ASSERT_EQ(opt.inputs.size(), 1u);
    EXPECT_EQ(opt.inputs[0].name, "-odd.c");
    EXPECT_EQ(opt.output, "");
}

TEST(Options, RunTakesTheProgramsArguments)
{
    struct {
        std::vector<std::string> args;
        std::vector<std::string> inputs;
        std::vector<std::string> run_args;
    } cases[] = {
        {{"--run", "a.c"}, {"a.c"}, {}},
        {{"--run", "a.c", "b.o", "x", "-S", "y.c"}, {"a.c", "b.o"}, {"x", "-S", "y.c"}},
        {{"--run", "a.c", "--", "b.c", "--"}, {"a.c"}, {"b.c", "--"}},
        {{"a.c", "--run", "-c"}, {"a.c"}, {"-c"}},
    };
    for (const auto &c : cases) {
        OPTIONS opt = parse(c.args);
        ASSERT_EQ(opt.action, OA_BUILD) << opt.usage_error;
        EXPECT_TRUE(opt.run);
        std::vector<std::string> names;
        for (const INPUT &in : opt.inputs)
            names.push_back(in.name);
        EXPECT_EQ(names, c.inputs);
        EXPECT_EQ(opt.run_args, c.run_args);
    }
}

// The first mistake is the one reported.
TEST(Options, RefusesMistakesWithTheirMessage)
{
    struct {
        std::vector<std::string> args;
        const char *error;
    } cases[] = {
        {{}, "no input files"},
        {{"-o"}, "missing file name after -o"},
        {{"a.c", "-o", ""}, "empty output file name after -o"},
        {{"a.c", "-o", "x", "-o", "y"}, "more than one -o option"},
        {{"-x", "a.c"}, "unknown option '-x'"},
        {{"-Z", "-Y"}, "unknown option '-Z'"},
        {{"-S", "-c", "a.c"}, "-S and -c cannot be used together"},
        {{"--run", "-S", "a.c"}, "--run cannot be used with -S"},
        {{"--run", "-c", "a.c"}, "--run cannot be used with -c"},
        {{"--run", "-o", "p", "a.c"}, "--run cannot be used with -o"},
        {{"a.txt"}, "'a.txt': unknown kind of file (expected .c, .s, .o or .a)"},
        {{"-S", "a.s"}, "'a.s': -S compiles .c files only"},
        {{"-c", "a.o"}, "'a.o': -c needs .c or .s files"},
        {{"-S", "a.c", "b.c", "-o", "x.s"}, "-o cannot be used with -S and more than one input file"},
        {{"-c", "a.c", "b.s", "-o", "x.o"}, "-o cannot be used with -c and more than one input file"},
    };
    for (const auto &c : cases) {
        OPTIONS opt = parse(c.args);
        EXPECT_EQ(opt.action, OA_USAGE_ERROR) << c.error;
        EXPECT_EQ(opt.usage_error, c.error);
    }
}

TEST(Options, InputKindsFromTheSuffix)
{
    EXPECT_EQ(op_input_kind("dir.s/prog.c"), IN_C);
    EXPECT_EQ(op_input_kind("x.S"), IN_UNKNOWN);
    EXPECT_EQ(op_input_kind("c"), IN_UNKNOWN);
    EXPECT_EQ(op_input_kind("x.cc"), IN_UNKNOWN);
    EXPECT_EQ(op_input_kind(".a"), IN_ARCHIVE);
}

// -S and -c write NAME.s or NAME.o in the current directory, or -o's file.
TEST(Options, OutputNames)
{
    OPTIONS s = parse({"-S", "src/dir.v2/prog.c"});
    ASSERT_EQ(s.action, OA_BUILD);
    EXPECT_EQ(op_output_name(s, s.inputs[0]), "prog.s");
    OPTIONS c = parse({"-c", "a.b.c", "noext.s"});
    ASSERT_EQ(c.action, OA_BUILD);
    EXPECT_EQ(op_output_name(c, c.inputs[0]), "a.b.o");
    EXPECT_EQ(op_output_name(c, c.inputs[1]), "noext.o");
    OPTIONS o = parse({"-c", "a.c", "-o", "x/y.o"});
    ASSERT_EQ(o.action, OA_BUILD);
    EXPECT_EQ(op_output_name(o, o.inputs[0]), "x/y.o");
}

}  // namespace

namespace {

TEST(Options, PreprocessorOptionsKeepTheirOrderJoined)
{
    OPTIONS opt = parse({"-D", "A=1", "-DB", "-U", "A", "-Iinc", "-I", "x y", "a.c", "-UB"});
    ASSERT_EQ(opt.action, OA_BUILD) << opt.usage_error;
    EXPECT_EQ(opt.cpp_options,
              (std::vector<std::string>{"-DA=1", "-DB", "-UA", "-Iinc", "-Ix y", "-UB"}));
    ASSERT_EQ(opt.inputs.size(), 1u);
}

// -l and -L stay in their place among the files, for the linker.
TEST(Options, LinkerOptionsAreInputsInTheirPlace)
{
    OPTIONS opt = parse({"-L", "lib", "a.c", "-lm", "b.o", "-l", "x", "-Ldir"});
    ASSERT_EQ(opt.action, OA_BUILD) << opt.usage_error;
    std::vector<std::string> names;
    for (const INPUT &in : opt.inputs)
        names.push_back(in.name + (op_is_file(in) ? "" : " (linker)"));
    EXPECT_EQ(names, (std::vector<std::string>{"-Llib (linker)", "a.c", "-lm (linker)", "b.o",
                                                "-lx (linker)", "-Ldir (linker)"}));
    // They are not files: -o with -c and one file is fine.
    EXPECT_EQ(parse({"-c", "a.c", "-lm", "-o", "a.o"}).action, OA_BUILD);
}

TEST(Options, PreprocessOnlyWarningsStandardStreams)
{
    OPTIONS e = parse({"-E", "a.c", "b.c"});
    ASSERT_EQ(e.action, OA_BUILD) << e.usage_error;
    EXPECT_EQ(e.stop, STOP_PREPROCESS);
    EXPECT_EQ(op_output_name(e, e.inputs[0]), "-");
    OPTIONS w = parse({"-w", "-Wall", "-W", "-Wno-unused", "-O", "-O2", "-Os", "-g", "-g3", "a.c"});
    ASSERT_EQ(w.action, OA_BUILD) << w.usage_error;
    EXPECT_TRUE(w.no_warnings);
    EXPECT_TRUE(parse({"a.c"}).cpp_options.empty());
    OPTIONS in = parse({"-S", "-", "-o", "-"});
    ASSERT_EQ(in.action, OA_BUILD) << in.usage_error;
    EXPECT_EQ(in.inputs[0].kind, IN_C);
    EXPECT_EQ(op_display_name(in.inputs[0]), "<stdin>");
    EXPECT_EQ(in.output, "-");
    // In --run mode "-" after the files is the program's.
    EXPECT_EQ(parse({"--run", "a.c", "-"}).run_args, (std::vector<std::string>{"-"}));
}

TEST(Options, RefusesPreprocessingMistakes)
{
    struct {
        std::vector<std::string> args;
        const char *error;
    } cases[] = {
        {{"a.c", "-D"}, "missing macro name after -D"},
        {{"a.c", "-U"}, "missing macro name after -U"},
        {{"a.c", "-I"}, "missing directory after -I"},
        {{"a.c", "-l"}, "missing library name after -l"},
        {{"a.c", "-L"}, "missing directory after -L"},
        {{"-lm"}, "no input files"},
        {{"-E", "-S", "a.c"}, "-S and -E cannot be used together"},
        {{"-c", "-E", "a.c"}, "-c and -E cannot be used together"},
        {{"--run", "-E", "a.c"}, "--run cannot be used with -E"},
        {{"-E", "a.s"}, "'a.s': -E preprocesses .c files only"},
        {{"-E", "a.c", "b.c", "-o", "x"}, "-o cannot be used with -E and more than one input file"},
        {{"-", "-"}, "standard input ('-') given twice"},
        {{"-c", "-"}, "standard input ('-') with -c needs -o to name the output"},
        {{"a.c", "-o", "-"}, "-o - (standard output) needs -S or -E"},
        {{"-c", "a.c", "-o", "-"}, "-o - (standard output) needs -S or -E"},
        {{"-Wl,-s", "a.c"}, "unknown option '-Wl,-s'"},
        {{"-O4", "a.c"}, "unknown option '-O4'"},
    };
    for (const auto &c : cases) {
        OPTIONS opt = parse(c.args);
        EXPECT_EQ(opt.action, OA_USAGE_ERROR) << c.error;
        EXPECT_EQ(opt.usage_error, c.error);
    }
}

TEST(Options, ExplainWritesAPageForEachCFile)
{
    OPTIONS one = parse({"--explain", "dir/sort.c"});
    ASSERT_EQ(one.action, OA_BUILD);
    EXPECT_TRUE(one.explain);
    EXPECT_FALSE(one.explain_compare);
    EXPECT_EQ(op_output_name(one, one.inputs[0]), "sort.html");
    OPTIONS both = parse({"--strict", "--explain-compare", "a.c", "-o", "-"});
    ASSERT_EQ(both.action, OA_BUILD);
    EXPECT_TRUE(both.explain && both.explain_compare && both.strict);
    EXPECT_EQ(op_output_name(both, both.inputs[0]), "-");

    struct {
        std::vector<std::string> args;
        const char *error;
    } cases[] = {
        {{"--explain", "-S", "a.c"}, "--explain cannot be used with -S"},
        {{"-c", "--explain-compare", "a.c"}, "--explain cannot be used with -c"},
        {{"--explain", "--run", "a.c"}, "--explain cannot be used with --run"},
        {{"--explain", "a.s"}, "'a.s': --explain explains .c files only"},
        {{"--explain", "-"}, "--explain needs a named .c file, not standard input ('-')"},
        {{"--explain", "a.c", "b.c", "-o", "x.html"},
         "-o cannot be used with --explain and more than one input file"},
    };
    for (const auto &c : cases) {
        OPTIONS opt = parse(c.args);
        EXPECT_EQ(opt.action, OA_USAGE_ERROR) << c.error;
        EXPECT_EQ(opt.usage_error, c.error);
    }
}

}  // namespace
