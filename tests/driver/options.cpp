// The driver's command line read as a value: what each line asks for, and
// the usage error that each mistaken line gets.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "options.h"

namespace {

// Hands argument lists, without a program name in front, to op_parse through parse and checks the
// OPTIONS value that comes back. Accepted lines must give OA_BUILD before their inputs are indexed
// or passed on with the same OPTIONS to op_output_name, op_deps_name and op_deps_target. Refused
// lines must give OA_USAGE_ERROR and the exact text of usage_error. The longer tests walk a local
// table of cases, so a new case is mostly a new row. The tests share no state, and the response
// file test alone writes to disk.
OPTIONS parse(const std::vector<std::string> &args) { return op_parse(args); }

TEST(Options, BuildsWithDefaults)
{
    OPTIONS opt = parse({"prog.c", "lib.s", "obj.o", "libx.a"});
    ASSERT_EQ(opt.action, OA_BUILD);
    EXPECT_EQ(opt.stop, STOP_LINK);
    EXPECT_FALSE(opt.dump);
    EXPECT_FALSE(opt.run);
    EXPECT_EQ(opt.output, "");
    // ASSERT rather than EXPECT, since the indexing below would read past the end of a shorter
    // vector.
    ASSERT_EQ(opt.inputs.size(), 4u);
    EXPECT_EQ(opt.inputs[0].kind, IN_C);
    EXPECT_EQ(opt.inputs[1].kind, IN_ASM);
    EXPECT_EQ(opt.inputs[2].kind, IN_OBJECT);
    EXPECT_EQ(opt.inputs[3].kind, IN_ARCHIVE);
}

TEST(Options, ReadsEveryFlag)
{
    // Here -o takes the next argument as its name, and both stand after the input, so options need
    // not come first.
    OPTIONS s = parse({"-S", "a.c", "-o", "out.s"});
    ASSERT_EQ(s.action, OA_BUILD);
    EXPECT_EQ(s.stop, STOP_COMPILE);
    EXPECT_EQ(s.output, "out.s");

    // The joined spelling of -o gives the same result as the separate one. An assembly file is a
    // fit input for -c, while -S refuses it.
    OPTIONS c = parse({"-c", "-oout.o", "a.s"});
    ASSERT_EQ(c.action, OA_BUILD);
    EXPECT_EQ(c.stop, STOP_ASSEMBLE);
    EXPECT_EQ(c.output, "out.o");

    OPTIONS d = parse({"--dump", "a.c"});
    ASSERT_EQ(d.action, OA_BUILD);
    EXPECT_TRUE(d.dump);
    // The two switches are independent: --dump must not turn on strict as well.
    EXPECT_FALSE(d.strict);
    EXPECT_TRUE(parse({"--strict", "a.c"}).strict);
    EXPECT_EQ(parse({"a.c"}).assembler, AS_DEFAULT);
    EXPECT_EQ(parse({"--as=gnu", "a.c"}).assembler, AS_GNU);
    EXPECT_EQ(parse({"--as=builtin", "a.c"}).assembler, AS_BUILTIN);

    EXPECT_EQ(parse({"-h"}).action, OA_HELP);
    // Help wins over the unknown option behind it; "-Z" as the first argument would be a usage
    // error.
    EXPECT_EQ(parse({"--help", "-Z"}).action, OA_HELP);
    EXPECT_EQ(parse({"--version"}).action, OA_VERSION);
}

// After "--" every argument is a file, even one that starts with '-'.
TEST(Options, DoubleDashEndsTheOptions)
{
    // Without the "--" this argument would read as -o with the joined name "dd.c", which is why
    // the test also checks that output stays empty.
    OPTIONS opt = parse({"--", "-odd.c"});
    ASSERT_EQ(opt.action, OA_BUILD);
    ASSERT_EQ(opt.inputs.size(), 1u);
    EXPECT_EQ(opt.inputs[0].name, "-odd.c");
    EXPECT_EQ(opt.output, "");
}

TEST(Options, RunTakesTheProgramsArguments)
{
    // In the second row "x" has no known suffix, so it ends the inputs, and "-S" and "y.c" after
    // it go to the program although c32 could read both itself. In the third row the first "--" is
    // dropped and the second is passed on. In the last row -c follows a file and belongs to the
    // program, whereas "--run -c a.c" is refused.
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
        // Streaming usage_error makes a failure show why the line was refused. A failed ASSERT
        // leaves the whole test, so later rows do not run.
        ASSERT_EQ(opt.action, OA_BUILD) << opt.usage_error;
        EXPECT_TRUE(opt.run);
        // Collecting the names first lets one comparison cover their number, order and spelling.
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
    // Every row holds the full message, so a change of wording in the parser has to be made here
    // too. A row with two faults, such as "-Z" and "-Y", expects the message for the earlier one.
    // The -o rows count assembly files among the inputs, while the -MF row is about C files only.
    struct {
        std::vector<std::string> args;
        const char *error;
    } cases[] = {
        {{}, "no input files"},
        {{"-o"}, "missing file name after -o"},
        {{"a.c", "-o", ""}, "empty output file name after -o"},
        {{"a.c", "-o", "x", "-o", "y"}, "more than one -o option"},
        {{"-x", "c++", "a.c"},
         "language 'c++' is not supported (-x c, cpp-output, assembler, assembler-with-cpp or "
         "none)"},
        {{"a.c", "-x"}, "missing language after -x"},
        {{"-Z", "-Y"}, "unknown option '-Z'"},
        {{"--as=gas", "a.c"}, "unknown assembler 'gas' (--as=builtin or --as=gnu)"},
        {{"--as=builtin", "-Wa,-al", "a.c"}, "-Wa options are for the GNU assembler, not --as=builtin"},
        {{"-S", "-c", "a.c"}, "-S and -c cannot be used together"},
        {{"--run", "-S", "a.c"}, "--run cannot be used with -S"},
        {{"--run", "-c", "a.c"}, "--run cannot be used with -c"},
        {{"--run", "-o", "p", "a.c"}, "--run cannot be used with -o"},
        {{"a.txt"}, "'a.txt': unknown kind of file (expected .c, .i, .s, .S, .o, .a or .so)"},
        {{"-S", "a.s"}, "'a.s': -S compiles C files only"},
        {{"-c", "a.o"}, "'a.o': -c needs C or assembly files"},
        {{"-fsyntax-only", "a.c", "b.s"}, "'b.s': -fsyntax-only compiles C files only"},
        {{"-std=c2000", "a.c"}, "unknown C standard 'c2000' in -std=c2000"},
        {{"-std=", "a.c"}, "missing standard name after -std="},
        {{"-fPIC", "a.c"},
         "-fPIC: position-independent code is not supported: c32's code addresses globals "
         "absolutely"},
        {{"-shared", "a.o"},
         "-shared: shared libraries are not supported: c32's code is not position-independent"},
        {{"-m64", "a.c"}, "-m64: c32 builds 32-bit i386 code only (-m32)"},
        {{"-funsigned-char", "a.c"}, "-funsigned-char: char is signed in c32"},
        {{"-M", "-c", "a.c"}, "-M and -MM cannot be used with -c"},
        {{"-MD", "-MF", "x.d", "-c", "a.c", "b.c"}, "-MF cannot be used with more than one C file"},
        {{"-x", "assembler", "-"}, "standard input ('-') must be C"},
        {{"-S", "a.c", "b.c", "-o", "x.s"}, "-o cannot be used with -S and more than one input file"},
        {{"-c", "a.c", "b.s", "-o", "x.o"}, "-o cannot be used with -c and more than one input file"},
    };
    for (const auto &c : cases) {
        OPTIONS opt = parse(c.args);
        // EXPECT lets the remaining rows run after a failure, and the expected message tells which
        // row it was.
        EXPECT_EQ(opt.action, OA_USAGE_ERROR) << c.error;
        EXPECT_EQ(opt.usage_error, c.error);
    }
}

// -std names a C standard; -ansi is c90; the last one given counts.
TEST(Options, StandardNames)
{
    // An empty string means that no standard was named, which differs from the null of a refused
    // line. Names are matched with their case, so "c89" is accepted and "C89" is not.
    struct {
        std::vector<std::string> args;
        const char *standard;  /* null: a usage error */
    } cases[] = {
        {{"a.c"}, ""},
        {{"-std=c89", "a.c"}, "c89"},
        {{"-ansi", "a.c"}, "c90"},
        {{"-std=gnu89", "-std=gnu17", "a.c"}, "gnu17"},
        {{"-std=c99", "-ansi", "a.c"}, "c90"},
        {{"-std=c2x", "a.c"}, nullptr},
        {{"-std=", "a.c"}, nullptr},
        {{"-std=C89", "a.c"}, nullptr},
    };
    for (const auto &c : cases) {
        OPTIONS opt = parse(c.args);
        // The null test has to come first, because comparing a std::string with a null char
        // pointer is undefined.
        if (c.standard == nullptr) {
            EXPECT_EQ(opt.action, OA_USAGE_ERROR) << c.args[0];
        } else {
            ASSERT_EQ(opt.action, OA_BUILD) << opt.usage_error;
            EXPECT_EQ(opt.standard, c.standard);
        }
    }
}

TEST(Options, InputKindsFromTheSuffix)
{
    // The suffix comes from the last path component; the ".s" of the directory must not make this
    // an assembly file.
    EXPECT_EQ(op_input_kind("dir.s/prog.c"), IN_C);
    // Case matters: ".S" is assembly that goes through the preprocessor, ".s" is plain assembly.
    EXPECT_EQ(op_input_kind("x.S"), IN_ASM_CPP);
    EXPECT_EQ(op_input_kind("x.i"), IN_PREPROCESSED);
    // Shared libraries have no kind of their own and count as archives.
    EXPECT_EQ(op_input_kind("libz.so"), IN_ARCHIVE);
    // A name without a dot has no suffix, even when it spells one. In the next line the whole
    // suffix must match, so ".cc" is not taken for ".c".
    EXPECT_EQ(op_input_kind("c"), IN_UNKNOWN);
    EXPECT_EQ(op_input_kind("x.cc"), IN_UNKNOWN);
    // A name that is nothing but a suffix still has that suffix.
    EXPECT_EQ(op_input_kind(".a"), IN_ARCHIVE);
}

// -S and -c write NAME.s or NAME.o in the current directory, or -o's file.
TEST(Options, OutputNames)
{
    // The directory is dropped, and its own dot plays no part: "src/dir.v2/prog.c" becomes
    // "prog.s".
    OPTIONS s = parse({"-S", "src/dir.v2/prog.c"});
    ASSERT_EQ(s.action, OA_BUILD);
    EXPECT_EQ(op_output_name(s, s.inputs[0]), "prog.s");
    // Only the last suffix is replaced, so "a.b.c" becomes "a.b.o".
    OPTIONS c = parse({"-c", "a.b.c", "noext.s"});
    ASSERT_EQ(c.action, OA_BUILD);
    EXPECT_EQ(op_output_name(c, c.inputs[0]), "a.b.o");
    EXPECT_EQ(op_output_name(c, c.inputs[1]), "noext.o");
    // A name given with -o is used whole, directory included.
    OPTIONS o = parse({"-c", "a.c", "-o", "x/y.o"});
    ASSERT_EQ(o.action, OA_BUILD);
    EXPECT_EQ(op_output_name(o, o.inputs[0]), "x/y.o");
}

}  // namespace

namespace {

TEST(Options, PreprocessorOptionsKeepTheirOrderJoined)
{
    // A value given as its own argument is joined to its option, so "-I" and "x y" become the
    // single word "-Ix y" with the space kept. Order has to survive because a later -U undoes an
    // earlier -D of the same macro. Options after the file are collected too.
    OPTIONS opt = parse({"-D", "A=1", "-DB", "-U", "A", "-Iinc", "-I", "x y", "a.c", "-UB"});
    ASSERT_EQ(opt.action, OA_BUILD) << opt.usage_error;
    EXPECT_EQ(opt.cpp_options,
              (std::vector<std::string>{"-DA=1", "-DB", "-UA", "-Iinc", "-Ix y", "-UB"}));
    // The separate values "A=1", "A" and "x y" must not be counted as files.
    ASSERT_EQ(opt.inputs.size(), 1u);
}

// -l and -L stay in their place among the files, for the linker.
TEST(Options, LinkerOptionsAreInputsInTheirPlace)
{
    // Order matters to a linker, which searches a library for what the files before it left
    // undefined. Separate values are joined here as well: "-l" and "x" become "-lx".
    OPTIONS opt = parse({"-L", "lib", "a.c", "-lm", "b.o", "-l", "x", "-Ldir"});
    ASSERT_EQ(opt.action, OA_BUILD) << opt.usage_error;
    std::vector<std::string> names;
    // The mark added to each name shows what op_is_file says of it, so one comparison checks both
    // place and kind.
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
    // Without -o, -E writes to standard output, written "-", and so may take several files.
    EXPECT_EQ(op_output_name(e, e.inputs[0]), "-");
    // Warning and optimization options must be accepted in all these spellings; -Wall after -w
    // does not bring warnings back.
    OPTIONS w = parse({"-w", "-Wall", "-W", "-Wno-unused", "-O", "-O2", "-Os", "-g", "-g3", "a.c"});
    ASSERT_EQ(w.action, OA_BUILD) << w.usage_error;
    EXPECT_TRUE(w.no_warnings);
    EXPECT_TRUE(w.debug);
    // -g in any spelling turns debugging information on, -g0 off; the last counts.
    struct {
        // The last row guards against reading any "-gno-" spelling as off: -gno-column-info leaves
        // debugging information on.
        std::vector<std::string> args;
        bool debug;
    } g_cases[] = {{{"a.c"}, false},       {{"-ggdb", "a.c"}, true},
                   {{"-g", "-g0", "a.c"}, false}, {{"-g0", "-gdwarf-4", "a.c"}, true},
                   {{"-g", "-gno-column-info", "a.c"}, true}};
    for (const auto &c : g_cases)
        EXPECT_EQ(parse(c.args).debug, c.debug) << c.args[0];
    EXPECT_TRUE(parse({"a.c"}).cpp_options.empty());
    // The first "-" is an input, and the second, being the value of -o, is the output.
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
    // A library alone is no input file, hence the "-lm" row. Two clashing modes are named in a
    // fixed order, not as typed: "-E -S" reports "-S and -E". Standard input with -c needs -o
    // because there is no file name to make NAME.o from.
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
        {{"a.c", "-include"}, "missing file name after -include"},
        {{"a.c", "-MT"}, "missing target after -MT"},
    };
    for (const auto &c : cases) {
        OPTIONS opt = parse(c.args);
        EXPECT_EQ(opt.action, OA_USAGE_ERROR) << c.error;
        EXPECT_EQ(opt.usage_error, c.error);
    }
}

// What the options that build systems pass turn into.
TEST(Options, BuildSystemOptions)
{
    // Options with a separate value such as -include and -isystem stay two words, unlike -D and
    // -I. The standard is both recorded and handed to the preprocessor, while -pipe, -m32, -march
    // and the like are accepted but must not show up in cpp_options.
    OPTIONS o = parse({"-std=gnu99", "-pedantic", "-include", "cfg.h", "-isystem", "sys",
                       "-idirafter", "late", "-Wp,-DX", "-Werror", "-Wno-unused", "-fno-common",
                       "-fstack-protector-strong", "-pipe", "-m32", "-march=i686", "-ggdb",
                       "-Og", "-fsyntax-only", "a.c"});
    ASSERT_EQ(o.action, OA_BUILD) << o.usage_error;
    EXPECT_EQ(o.standard, "gnu99");
    EXPECT_EQ(o.cpp_options,
              (std::vector<std::string>{"-std=gnu99", "-pedantic", "-include", "cfg.h",
                                        "-isystem", "sys", "-idirafter", "late", "-Wp,-DX"}));
    EXPECT_TRUE(o.warnings_are_errors);
    EXPECT_TRUE(o.syntax_only);
    // The later option wins, so -Wno-error takes back -Werror.
    EXPECT_FALSE(parse({"-Werror", "-Wno-error", "a.c"}).warnings_are_errors);

    // Strict standards say so to the headers; aliases reach compiler-ext
    // by the names it knows.
    OPTIONS c = parse({"-std=iso9899:1999", "a.c"});
    // The alias is resolved for the compiler, while cpp_options keeps the spelling that was typed.
    EXPECT_EQ(c.standard, "c99");
    EXPECT_EQ(c.cpp_options,
              (std::vector<std::string>{"-std=iso9899:1999", "-D__STRICT_ANSI__=1"}));
    EXPECT_EQ(parse({"-ansi", "a.c"}).standard, "c90");
    EXPECT_EQ(parse({"-std=c99", "-std=gnu18", "a.c"}).standard, "gnu17");

    // The linker's options stay in their place among the inputs.
    OPTIONS l = parse({"-Wl,--as-needed", "a.c", "-Xlinker", "-z", "-static", "-pthread"});
    ASSERT_EQ(l.action, OA_BUILD) << l.usage_error;
    std::vector<std::string> names;
    for (const INPUT &in : l.inputs)
        names.push_back(in.name);
    EXPECT_EQ(names, (std::vector<std::string>{"-Wl,--as-needed", "a.c", "-Xlinker", "-z",
                                                "-static", "-pthread"}));
    EXPECT_EQ(parse({"-Wa,-al", "-c", "a.s"}).asm_options, (std::vector<std::string>{"-Wa,-al"}));

    EXPECT_EQ(parse({"-dumpversion"}).action, OA_DUMP_VERSION);
    EXPECT_EQ(parse({"-dumpmachine"}).action, OA_DUMP_MACHINE);
    // Alone, -v is a request of its own; with a file it only sets a flag on an ordinary build.
    EXPECT_EQ(parse({"-v"}).action, OA_VERBOSE_VERSION);
    EXPECT_TRUE(parse({"-v", "a.c"}).verbose);
}

// -x gives the kind of the files after it, until -x none.
TEST(Options, LanguageOfTheFilesAfterIt)
{
    // "b.i" and "-" are C under "-x c" whatever the suffix says, and "c.txt" is accepted only
    // because -x names its language. The library in between keeps its own kind. After "-x none"
    // the suffix decides again, so "e.i" is preprocessed C like "a.i".
    OPTIONS o = parse({"a.i", "-x", "c", "b.i", "-", "-xassembler", "c.txt", "-lm",
                       "-x", "assembler-with-cpp", "d.s", "-x", "none", "e.i"});
    ASSERT_EQ(o.action, OA_BUILD) << o.usage_error;
    std::vector<INPUT_KIND> kinds;
    for (const INPUT &in : o.inputs)
        kinds.push_back(in.kind);
    EXPECT_EQ(kinds, (std::vector<INPUT_KIND>{IN_PREPROCESSED, IN_C, IN_C, IN_ASM,
                                               IN_LINK_OPTION, IN_ASM_CPP, IN_PREPROCESSED}));
}

// --run: after a "--" the program's arguments; c32's options and
// libraries may stand between the files and it.
TEST(Options, RunWithLibrariesBeforeTheDashes)
{
    // The "--" further on is what leaves -lm and -DX with c32; the "-x" behind it is the program's
    // and not a language option.
    OPTIONS o = parse({"--run", "a.c", "-lm", "-DX", "--", "-x", "y"});
    ASSERT_EQ(o.action, OA_BUILD) << o.usage_error;
    ASSERT_EQ(o.inputs.size(), 2u);
    EXPECT_EQ(o.inputs[1].name, "-lm");
    EXPECT_EQ(o.cpp_options, (std::vector<std::string>{"-DX"}));
    EXPECT_EQ(o.run_args, (std::vector<std::string>{"-x", "y"}));
}

// Where -MD writes the rules and which target they name, as the C
// compiler has it; -M's rules are -E's output, or -MF's file.
TEST(Options, DependencyFileNames)
{
    // A name made from the source loses its directory, while one made from -o keeps it: "src/a.c"
    // gives "a.d", "obj/a.o" gives "obj/a.d". When one file is linked the target is the program,
    // but with two files it is the object, and the rules file carries both names, as in
    // "prog-a.d". -MF overrides the file and leaves the target alone.
    struct {
        std::vector<std::string> args;
        const char *file;
        const char *target;
    } cases[] = {
        {{"-MD", "-c", "src/a.c"}, "a.d", "a.o"},
        {{"-MMD", "-c", "src/a.c", "-o", "obj/a.o"}, "obj/a.d", "obj/a.o"},
        {{"-MD", "-S", "a.c", "-o", "z.s"}, "z.d", "z.s"},
        {{"-MD", "a.c", "-o", "prog"}, "prog.d", "prog"},
        {{"-MD", "a.c", "b.c", "-o", "prog"}, "prog-a.d", "a.o"},
        {{"-MD", "a.c", "b.c"}, "a-a.d", "a.o"},
        {{"-MD", "-MF", "deps/x", "-c", "a.c"}, "deps/x", "a.o"},
        {{"-MD", "--run", "a.c"}, "a.d", "a.o"},
    };
    for (const auto &c : cases) {
        OPTIONS opt = parse(c.args);
        ASSERT_EQ(opt.action, OA_BUILD) << opt.usage_error;
        EXPECT_EQ(op_deps_name(opt, opt.inputs[0]), c.file);
        EXPECT_EQ(op_deps_target(opt, opt.inputs[0]), c.target);
    }
    OPTIONS m = parse({"-MM", "-MF", "a.dep", "-MT", "t", "a.c"});
    ASSERT_EQ(m.action, OA_BUILD) << m.usage_error;
    EXPECT_EQ(m.stop, STOP_PREPROCESS);
    EXPECT_TRUE(m.no_warnings);
    // For -MM the rules are the output itself, so -MF's name comes from op_output_name.
    EXPECT_EQ(op_output_name(m, m.inputs[0]), "a.dep");
    EXPECT_EQ(m.deps.flags, (std::vector<std::string>{"-MT", "t"}));
}

// Response files: words split as the C compiler splits them, nested, and
// an @name that is no file left as it is.
TEST(Options, ResponseFiles)
{
    // A writable array, because mkdtemp fills in the X's in place; the paths below can only be
    // built after that call.
    char dir[] = "/tmp/c32-options-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string outer = std::string(dir) + "/outer", inner = std::string(dir) + "/inner";
    FILE *f = fopen(outer.c_str(), "w");
    // Once the C escapes are resolved, the file holds a quote inside a word, a quoted word, a
    // newline and a tab as separators, the nested @file, and a space kept by a backslash.
    fprintf(f, "-DA='x y' \"b c.c\"\n\t@%s a\\ b\n", inner.c_str());
    fclose(f);
    f = fopen(inner.c_str(), "w");
    // The empty quotes must yield an empty word instead of vanishing, and the file ends without a
    // newline.
    fprintf(f, "-c ''");
    fclose(f);
    // The words of a file take the place of its @name: inner's "-c" and "" land between outer's "b
    // c.c" and "a b". A lone "@" names no file and stays.
    EXPECT_EQ(op_expand_response_files({"-S", "@" + outer, "@nosuch", "@"}),
              (std::vector<std::string>{"-S", "-DA=x y", "b c.c", "-c", "", "a b", "@nosuch",
                                        "@"}));
    // Both files go first, since rmdir removes only an empty directory.
    remove(outer.c_str());
    remove(inner.c_str());
    rmdir(dir);
}

TEST(Options, ExplainWritesAPageForEachCFile)
{
    OPTIONS one = parse({"--explain", "dir/sort.c"});
    ASSERT_EQ(one.action, OA_BUILD);
    EXPECT_TRUE(one.explain);
    EXPECT_FALSE(one.explain_compare);
    EXPECT_EQ(op_output_name(one, one.inputs[0]), "sort.html");
    // --explain-compare turns on explain by itself, and a page may go to standard output.
    OPTIONS both = parse({"--strict", "--explain-compare", "a.c", "-o", "-"});
    ASSERT_EQ(both.action, OA_BUILD);
    EXPECT_TRUE(both.explain && both.explain_compare && both.strict);
    EXPECT_EQ(op_output_name(both, both.inputs[0]), "-");

    // Messages say --explain even when --explain-compare was typed, as the second row shows.
    // Without -o several files are fine, one page each; a single output name for two is refused.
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
