#include "options.h"

#include <cstdio>
#include <cstring>

/* A reading of the command line in progress. */
struct PARSE {
    OPTIONS opt;
    bool seen_stop_flag[4];  /* -c, -S and -E, to refuse two at once */
    bool seen_stdin;         /* "-" was given */
    INPUT_KIND language;     /* -x's kind for the files that follow, or
                                IN_UNKNOWN: by their suffixes */
    bool dashes_follow;      /* --run: a "--" ends c32's arguments */
    std::vector<std::string> standard_flags;  /* -std's for the preprocessor */
};

/* Ends the reading with a usage error, unless one was met already. */
static void refuse(OPTIONS &opt, const std::string &message)
{
    if (opt.action == OA_USAGE_ERROR)
        return;
    opt.action = OA_USAGE_ERROR;
    opt.usage_error = message;
}

static bool ends_with(const std::string &s, const char *suffix)
{
    std::string tail = suffix;
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

INPUT_KIND op_input_kind(const std::string &name)
{
    static const struct {
        const char *suffix;
        INPUT_KIND kind;
    } kinds[] = {{".c", IN_C},        {".i", IN_PREPROCESSED}, {".s", IN_ASM},
                 {".S", IN_ASM_CPP},  {".sx", IN_ASM_CPP},     {".o", IN_OBJECT},
                 {".a", IN_ARCHIVE},  {".so", IN_ARCHIVE}};
    for (const auto &k : kinds)
        if (ends_with(name, k.suffix))
            return k.kind;
    return IN_UNKNOWN;
}

/* "dir/prog.c" -> "prog": the name without directory and suffix. */
static std::string stem(const std::string &path)
{
    size_t slash = path.rfind('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = base.rfind('.');
    return dot == std::string::npos || dot == 0 ? base : base.substr(0, dot);
}
/* "dir/prog.o" -> "dir/prog": the name without its suffix. */
static std::string without_suffix(const std::string &path)
{
    size_t slash = path.rfind('/');
    size_t dot = path.rfind('.');
    bool has_suffix = dot != std::string::npos && dot > 0 &&
                      (slash == std::string::npos || dot > slash + 1);
    return has_suffix ? path.substr(0, dot) : path;
}

std::string op_output_name(const OPTIONS &opt, const INPUT &in)
{
    if (opt.stop == STOP_PREPROCESS && opt.deps.mode == DEPS_ONLY && !opt.deps.file.empty())
        return opt.deps.file;
    if (!opt.output.empty())
        return opt.output;
    if (opt.stop == STOP_PREPROCESS)
        return "-";
    if (opt.explain)
        return stem(in.name) + ".html";
    return stem(in.name) + (opt.stop == STOP_COMPILE ? ".s" : ".o");
}

/* The number of C inputs, which the compiler compiles. */
static size_t compiled_count(const OPTIONS &opt);

/* As the C compiler names them: -MF's file; beside -o's file for -E, -S,
   -c, -fsyntax-only and a program from one C file; else NAME.d in the
   current directory, after the program's name when linking several. */
std::string op_deps_name(const OPTIONS &opt, const INPUT &in)
{
    if (!opt.deps.file.empty())
        return opt.deps.file;
    bool linking = opt.stop == STOP_LINK && !opt.syntax_only;
    if (!opt.output.empty() && opt.output != "-" && (!linking || compiled_count(opt) == 1))
        return without_suffix(opt.output) + ".d";
    if (linking && !opt.run)
        return stem(opt.output.empty() ? "a.out" : opt.output) + "-" + stem(in.name) + ".d";
    return stem(in.name) + ".d";
}

std::string op_deps_target(const OPTIONS &opt, const INPUT &in)
{
    bool linking = opt.stop == STOP_LINK && !opt.syntax_only;
    if (!opt.output.empty() && opt.output != "-" && (!linking || compiled_count(opt) == 1))
        return opt.output;
    return stem(in.name) + ".o";
}

bool op_is_compiled(const INPUT &in)
{
    return in.kind == IN_C || in.kind == IN_PREPROCESSED;
}

bool op_is_file(const INPUT &in)
{
    return in.kind != IN_LINK_OPTION;
}

std::string op_display_name(const INPUT &in)
{
    return in.name == "-" ? "<stdin>" : in.name;
}

/* The number of inputs that name files. */
static size_t file_count(const OPTIONS &opt)
{
    size_t n = 0;
    for (const INPUT &in : opt.inputs)
        n += op_is_file(in);
    return n;
}

static size_t compiled_count(const OPTIONS &opt)
{
    size_t n = 0;
    for (const INPUT &in : opt.inputs)
        n += op_is_compiled(in);
    return n;
}

/* ------------------------------------------------------------------------
   Response files */

/* Splits TEXT into arguments as the C compiler reads a response file. */
static std::vector<std::string> split_response(const std::string &text)
{
    std::vector<std::string> words;
    std::string word;
    bool in_word = false;
    char quote = 0;
    for (size_t k = 0; k < text.size(); k++) {
        char c = text[k];
        if (c == '\\' && k + 1 < text.size()) {
            word += text[++k];
            in_word = true;
        } else if (quote != 0 && c == quote) {
            quote = 0;
        } else if (quote != 0) {
            word += c;
        } else if (c == '\'' || c == '"') {
            quote = c;
            in_word = true;
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
            if (in_word)
                words.push_back(word);
            word.clear();
            in_word = false;
        } else {
            word += c;
            in_word = true;
        }
    }
    if (in_word)
        words.push_back(word);
    return words;
}

/* The contents of the file NAME, or FALSE when it cannot be read. */
static bool read_text(const std::string &name, std::string &text)
{
    FILE *f = fopen(name.c_str(), "r");
    if (f == nullptr)
        return false;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        text.append(buf, n);
    bool ok = !ferror(f);
    fclose(f);
    return ok;
}

/* Response files nest; a file that names itself stops at this depth. */
static const int MAX_RESPONSE_DEPTH = 64;

static void expand_into(std::vector<std::string> &out, const std::vector<std::string> &args,
                        int depth)
{
    for (const std::string &arg : args) {
        std::string text;
        if (arg.size() > 1 && arg[0] == '@' && depth < MAX_RESPONSE_DEPTH &&
            read_text(arg.substr(1), text))
            expand_into(out, split_response(text), depth + 1);
        else
            out.push_back(arg);
    }
}

std::vector<std::string> op_expand_response_files(const std::vector<std::string> &args)
{
    std::vector<std::string> out;
    expand_into(out, args, 0);
    return out;
}

/* ------------------------------------------------------------------------
   Options */

/* In --run mode the program's arguments follow the first "--" after
   --run when there is one; without one, the first argument after the
   inputs that does not name an input file starts them. */
static bool starts_program_args(const PARSE &p, const std::string &arg)
{
    return p.opt.run && !p.dashes_follow && file_count(p.opt) > 0 &&
           op_input_kind(arg) == IN_UNKNOWN;
}

static void add_input(PARSE &p, const std::string &arg)
{
    if (arg == "-" && p.seen_stdin)
        refuse(p.opt, "standard input ('-') given twice");
    p.seen_stdin = p.seen_stdin || arg == "-";
    INPUT_KIND kind = p.language != IN_UNKNOWN ? p.language
                      : arg == "-"              ? IN_C
                                                : op_input_kind(arg);
    p.opt.inputs.push_back(INPUT{arg, kind, "", "", "", "", false, false, "", 0});
}

static void add_link_option(PARSE &p, const std::string &word)
{
    p.opt.inputs.push_back(INPUT{word, IN_LINK_OPTION, "", "", "", "", false, false, "", 0});
}

/* -std=NAME: every name the C compiler knows, as the standard whose rules
   compiler-ext follows; STRICT for ISO C without GNU extensions. */
static const struct {
    const char *name;
    const char *standard;
    bool strict;
} standards[] = {
    {"c89", "c89", true},          {"c90", "c90", true},
    {"iso9899:1990", "c90", true}, {"iso9899:199409", "c90", true},
    {"gnu89", "gnu89", false},     {"gnu90", "gnu89", false},
    {"c99", "c99", true},          {"c9x", "c99", true},
    {"iso9899:1999", "c99", true}, {"iso9899:199x", "c99", true},
    {"gnu99", "gnu99", false},     {"gnu9x", "gnu99", false},
    {"c11", "c11", true},          {"c1x", "c11", true},
    {"iso9899:2011", "c11", true}, {"gnu11", "gnu11", false},
    {"gnu1x", "gnu11", false},     {"c17", "c17", true},
    {"c18", "c17", true},          {"iso9899:2017", "c17", true},
    {"iso9899:2018", "c17", true}, {"gnu17", "gnu17", false},
    {"gnu18", "gnu17", false},
};

/* The preprocessor follows the standard NAME itself (__STDC_VERSION__,
   // comments, trigraphs); without GNU extensions __STRICT_ANSI__ says so
   to the headers, as the C compiler's own definitions would. */
static void set_standard(PARSE &p, const std::string &name)
{
    for (const auto &s : standards)
        if (name == s.name) {
            p.opt.standard = s.standard;
            p.standard_flags = {"-std=" + name};
            if (s.strict)
                p.standard_flags.push_back("-D__STRICT_ANSI__=1");
            return;
        }
    refuse(p.opt, "unknown C standard '" + name + "' in -std=" + name);
}

/* -x LANGUAGE: the kind of the input files after it, until -x none. */
static void set_language(PARSE &p, const std::string &name)
{
    static const struct {
        const char *name;
        INPUT_KIND kind;
    } languages[] = {{"c", IN_C},
                     {"cpp-output", IN_PREPROCESSED},
                     {"assembler", IN_ASM},
                     {"assembler-with-cpp", IN_ASM_CPP},
                     {"none", IN_UNKNOWN}};
    for (const auto &l : languages)
        if (name == l.name) {
            p.language = l.kind;
            return;
        }
    refuse(p.opt, "language '" + name + "' is not supported (-x c, cpp-output, assembler, "
                  "assembler-with-cpp or none)");
}

/* The options that take an argument, joined (-DX) or as the next one
   (-D X), and what becomes of it: longer names first, so that -include
   is not read as -i... and -isystem not as -I. */
enum ARG_USE {
    TO_PREPROCESSOR = 0,      /* joined to the flag: -DX */
    TO_PREPROCESSOR_TWO = 1,  /* the flag and the argument: -include FILE */
    TO_LINKER = 2,            /* an input of the linker, joined: -lm */
    TO_LINKER_TWO = 3,        /* -Xlinker ARG: two words in their place */
    AS_STANDARD = 4,          /* -std=NAME */
    AS_LANGUAGE = 5,          /* -x LANGUAGE */
    AS_DEPS_FILE = 6,         /* -MF FILE */
    AS_DEPS_TARGET = 7,       /* -MT TARGET, -MQ TARGET */
    AS_OUTPUT = 8             /* -o FILE */
};

static const struct {
    const char *flag;
    const char *what;  /* for the message when it is missing */
    ARG_USE use;
    bool joined_only;  /* -std=NAME: the argument is never the next one */
} options_with_argument[] = {
    {"-std=", "standard name", AS_STANDARD, true},
    {"-include", "file name", TO_PREPROCESSOR_TWO, false},
    {"-imacros", "file name", TO_PREPROCESSOR_TWO, false},
    {"-isystem", "directory", TO_PREPROCESSOR_TWO, false},
    {"-idirafter", "directory", TO_PREPROCESSOR_TWO, false},
    {"-iquote", "directory", TO_PREPROCESSOR_TWO, false},
    {"-Xlinker", "linker option", TO_LINKER_TWO, false},
    {"-MF", "file name", AS_DEPS_FILE, false},
    {"-MT", "target", AS_DEPS_TARGET, false},
    {"-MQ", "target", AS_DEPS_TARGET, false},
    {"-D", "macro name", TO_PREPROCESSOR, false},
    {"-U", "macro name", TO_PREPROCESSOR, false},
    {"-I", "directory", TO_PREPROCESSOR, false},
    {"-l", "library name", TO_LINKER, false},
    {"-L", "directory", TO_LINKER, false},
    {"-x", "language", AS_LANGUAGE, false},
    {"-o", "file name", AS_OUTPUT, false},
};

static void set_output(OPTIONS &opt, const std::string &name)
{
    if (!opt.output.empty())
        refuse(opt, "more than one -o option");
    else if (name.empty())
        refuse(opt, "empty output file name after -o");
    else
        opt.output = name;
}

/* Takes the option FLAG's argument VALUE. */
static void take_argument(PARSE &p, const std::string &flag, ARG_USE use,
                          const std::string &value)
{
    OPTIONS &opt = p.opt;
    switch (use) {
    case TO_PREPROCESSOR:
        opt.cpp_options.push_back(flag + value);
        break;
    case TO_PREPROCESSOR_TWO:
        opt.cpp_options.insert(opt.cpp_options.end(), {flag, value});
        break;
    case TO_LINKER:
        add_link_option(p, flag + value);
        break;
    case TO_LINKER_TWO:
        add_link_option(p, flag);
        add_link_option(p, value);
        break;
    case AS_STANDARD:
        set_standard(p, value);
        break;
    case AS_LANGUAGE:
        set_language(p, value);
        break;
    case AS_DEPS_FILE:
        opt.deps.file = value;
        break;
    case AS_DEPS_TARGET:
        opt.deps.targets_given = true;
        opt.deps.flags.insert(opt.deps.flags.end(), {flag, value});
        break;
    case AS_OUTPUT:
        set_output(opt, value);
        break;
    }
}

/* Reads ARGS[K] when it is one of options_with_argument (moving K past a
   separate argument); FALSE when it is not. */
static bool parse_option_with_argument(PARSE &p, const std::vector<std::string> &args, size_t &k)
{
    const std::string &arg = args[k];
    for (const auto &o : options_with_argument) {
        std::string flag = o.flag;
        if (arg.compare(0, flag.size(), flag) != 0)
            continue;
        bool separate = arg.size() == flag.size() && !o.joined_only;
        if (separate && k + 1 >= args.size()) {
            refuse(p.opt, std::string("missing ") + o.what + " after " + o.flag);
            return true;
        }
        std::string value = separate ? args[++k] : arg.substr(flag.size());
        if (value.empty() && o.use != AS_OUTPUT)
            refuse(p.opt, std::string("missing ") + o.what + " after " + o.flag);
        else
            take_argument(p, flag, o.use, value);
        return true;
    }
    return false;
}

/* Options that a makefile passes to any C compiler and that change nothing
   here: optimization, debugging information, code generation details
   that do not change a program's meaning, and -pipe, -m32. */
static bool is_ignored_option(const std::string &arg)
{
    static const char *const exact[] = {"-pipe", "-m32", "-no-pie",
                                        "-fno-pie", "-fno-PIE", "-fno-pic", "-fno-PIC"};
    static const char *const prefixes[] = {"-O", "-g", "-march=", "-mtune=", "-mcpu="};
    for (const char *name : exact)
        if (arg == name)
            return true;
    for (const char *prefix : prefixes)
        if (arg.compare(0, strlen(prefix), prefix) == 0)
            return true;
    return false;
}

/* -f options that would change what a program means or how it links,
   which c32 cannot do: refused with a reason rather than ignored. */
static const struct {
    const char *prefix;
    const char *reason;
} refused_f_options[] = {
    {"-fPIC", "position-independent code is not supported: c32's code addresses globals "
              "absolutely"},
    {"-fpic", "position-independent code is not supported: c32's code addresses globals "
              "absolutely"},
    {"-fPIE", "position-independent executables are not supported: c32's code addresses "
              "globals absolutely"},
    {"-fpie", "position-independent executables are not supported: c32's code addresses "
              "globals absolutely"},
    {"-funsigned-char", "char is signed in c32"},
    {"-fno-signed-char", "char is signed in c32"},
    {"-fshort-enums", "enumerations are int-sized in c32"},
    {"-fshort-wchar", "wchar_t is 4 bytes in c32"},
    {"-fpack-struct", "structures are laid out as the i386 ABI lays them out"},
    {"-fsanitize=", "c32 has no sanitizers"},
    {"-fprofile-", "c32 does not instrument programs"},
    {"-fopenmp", "c32 has no OpenMP"},
    {"-fexec-charset=", "c32 keeps the source's characters"},
    {"-fwide-exec-charset=", "c32 keeps the source's characters"},
};

/* The options of the preprocessor, passed on as they are. */
static bool is_preprocessor_option(const std::string &arg)
{
    static const char *const exact[] = {"-P", "-C", "-CC", "-H", "-dM", "-dD", "-dN", "-dI",
                                        "-pedantic", "-pedantic-errors", "-Wpedantic",
                                        "-trigraphs", "-undef"};
    for (const char *name : exact)
        if (arg == name)
            return true;
    return arg.compare(0, 4, "-Wp,") == 0 || arg.compare(0, 15, "-finput-charset") == 0;
}

/* The options of the linker, passed on in their place among the inputs. */
static bool is_linker_option(const std::string &arg)
{
    static const char *const exact[] = {"-static", "-nostartfiles", "-nodefaultlibs", "-rdynamic",
                                        "-s", "-static-libgcc"};
    for (const char *name : exact)
        if (arg == name)
            return true;
    return arg.compare(0, 4, "-Wl,") == 0;
}

/* -M, -MM, -MD, -MMD and -MP. */
static bool parse_deps_option(PARSE &p, const std::string &arg)
{
    DEPS &d = p.opt.deps;
    if (arg == "-M" || arg == "-MM") {
        d.mode = DEPS_ONLY;
        d.user_headers_only = arg == "-MM";
    } else if (arg == "-MD" || arg == "-MMD") {
        if (d.mode != DEPS_ONLY)
            d.mode = DEPS_BESIDE;
        d.user_headers_only = arg == "-MMD";
    } else if (arg == "-MP" || arg == "-MG") {
        d.flags.push_back(arg);
    } else {
        return false;
    }
    return true;
}

static void set_stop(PARSE &p, STOP_AFTER stop)
{
    p.opt.stop = stop;
    p.seen_stop_flag[stop] = true;
}

/* The warning options: -w, -Werror and -Wno-error, -Wno-NAME, and -Wall
   and -WNAME for the warnings given only when asked; the others
   (-Wextra, -Werror=NAME, ...) are accepted and change nothing, apart
   from -Wl, -Wa and -Wp, which pass options on. */
static bool parse_warning_option(PARSE &p, const std::string &arg)
{
    OPTIONS &opt = p.opt;
    if (arg == "-w")
        opt.no_warnings = true;
    else if (arg == "-Werror" || arg == "-Wno-error")
        opt.warnings_are_errors = arg == "-Werror";
    else if (arg.compare(0, 5, "-Wno-") == 0)
        opt.warnings_off.push_back(arg.substr(5));
    else if (arg.compare(0, 4, "-Wa,") == 0)
        opt.asm_options.push_back(arg);
    else if (arg.compare(0, 2, "-W") != 0 || arg.compare(0, 4, "-Wl,") == 0 ||
             arg.compare(0, 4, "-Wp,") == 0 || arg == "-Wpedantic")
        return false;
    else
        opt.warnings_on.push_back(arg.substr(2));
    return true;
}

/* -f options: -fsyntax-only, the refused ones, and the rest accepted. */
static bool parse_f_option(PARSE &p, const std::string &arg)
{
    if (arg.compare(0, 2, "-f") != 0 || arg.compare(0, 15, "-finput-charset") == 0)
        return false;
    if (arg == "-fsyntax-only") {
        p.opt.syntax_only = true;
        return true;
    }
    if (arg == "-fno-diagnostics-show-caret" || arg == "-fdiagnostics-show-caret") {
        p.opt.show_caret = arg == "-fdiagnostics-show-caret";
        return true;
    }
    if (arg == "-fdiagnostics-color" || arg == "-fdiagnostics-color=always" ||
        arg == "-fdiagnostics-color=never" || arg == "-fdiagnostics-color=auto" ||
        arg == "-fno-diagnostics-color") {
        p.opt.color = arg == "-fdiagnostics-color=never" || arg == "-fno-diagnostics-color" ? 0
                      : arg == "-fdiagnostics-color=auto"                                 ? 2
                                                                                         : 1;
        return true;
    }
    for (const auto &r : refused_f_options)
        if (arg.compare(0, strlen(r.prefix), r.prefix) == 0)
            refuse(p.opt, arg + ": " + r.reason);
    return true;
}

/* The actions and modes spelt as single words. */
static bool parse_word_option(PARSE &p, const std::string &arg)
{
    static const struct {
        const char *name;
        OPTIONS_ACTION action;
    } actions[] = {{"-h", OA_HELP}, {"--help", OA_HELP}, {"--version", OA_VERSION},
                   {"-dumpversion", OA_DUMP_VERSION}, {"-dumpfullversion", OA_DUMP_VERSION},
                   {"-dumpmachine", OA_DUMP_MACHINE}, {"-print-multiarch", OA_DUMP_MACHINE}};
    OPTIONS &opt = p.opt;
    for (const auto &a : actions)
        if (arg == a.name) {
            opt.action = a.action;
            return true;
        }
    if (arg == "-S")
        set_stop(p, STOP_COMPILE);
    else if (arg == "-E")
        set_stop(p, STOP_PREPROCESS);
    else if (arg == "-c")
        set_stop(p, STOP_ASSEMBLE);
    else if (arg == "--dump")
        opt.dump = true;
    else if (arg == "--strict")
        opt.strict = true;
    else if (arg == "--run")
        opt.run = true;
    else if (arg == "--as=gnu" || arg == "--as=builtin")
        opt.assembler = arg == "--as=gnu" ? AS_GNU : AS_BUILTIN;
    else if (arg == "--cpp=builtin" || arg == "--cpp=system")
        opt.builtin_cpp = arg == "--cpp=builtin";
    else if (arg.compare(0, 6, "--cpp=") == 0)
        refuse(opt, "unknown preprocessor '" + arg.substr(6) + "' (--cpp=builtin or --cpp=system)");
    else if (arg.compare(0, 5, "--as=") == 0)
        refuse(opt, "unknown assembler '" + arg.substr(5) + "' (--as=builtin or --as=gnu)");
    else if (arg == "--explain" || arg == "--explain-compare") {
        opt.explain = true;
        opt.explain_compare = opt.explain_compare || arg == "--explain-compare";
    }
    else if (arg == "-v")
        opt.verbose = true;
    else if (arg == "-ansi")
        set_standard(p, "c90");
    else if (arg == "-nostdinc")
        opt.no_std_headers = true;
    else if (arg == "-pthread") {
        opt.cpp_options.push_back(arg);
        add_link_option(p, arg);
    } else if (arg == "-nostdlib") {
        opt.no_std_libraries = true;
        add_link_option(p, arg);
    } else if (arg == "-shared" || arg == "-pie" || arg == "-m64" || arg == "-mx32" ||
               arg == "-m16")
        refuse(opt, arg + ": " + (arg[1] == 'm' ? "c32 builds 32-bit i386 code only (-m32)"
                                  : arg == "-pie"
                                      ? "position-independent executables are not supported"
                                      : "shared libraries are not supported: c32's code is "
                                        "not position-independent"));
    else
        return false;
    return true;
}

/* Reads the option at ARGS[K] (and its argument, moving K past it). */
static void parse_option(PARSE &p, const std::vector<std::string> &args, size_t &k)
{
    const std::string &arg = args[k];
    OPTIONS &opt = p.opt;
    if (arg.compare(0, 2, "-O") == 0 && is_ignored_option(arg)) {
        opt.no_optimize = arg == "-O0";  /* the last one counts */
        return;
    }
    if (arg.compare(0, 2, "-g") == 0) {
        /* -g, -g3, -ggdb, -gdwarf-4...: debugging information; -g0 none;
           -gno-... changes nothing here */
        if (arg.compare(0, 5, "-gno-") != 0)
            opt.debug = arg != "-g0";
        return;
    }
    if (parse_word_option(p, arg) || parse_deps_option(p, arg) || is_ignored_option(arg))
        return;
    if (is_preprocessor_option(arg))
        opt.cpp_options.push_back(arg);
    else if (is_linker_option(arg))
        add_link_option(p, arg);
    else if (parse_warning_option(p, arg) || parse_f_option(p, arg) ||
             parse_option_with_argument(p, args, k))
        return;
    else
        refuse(opt, "unknown option '" + arg + "'");
}

/* Whether a "--" follows ARGS[K] (for --run: the end of c32's own). */
static bool dashes_after(const std::vector<std::string> &args, size_t k)
{
    for (size_t j = k + 1; j < args.size(); j++)
        if (args[j] == "--")
            return true;
    return false;
}

/* Reads the arguments in order until the end, the program's arguments,
   or the first one that ends the reading (an error, --help, --version). */
static void read_arguments(PARSE &p, const std::vector<std::string> &args)
{
    OPTIONS &opt = p.opt;
    bool only_files = false;
    for (size_t k = 0; k < args.size() && opt.action == OA_BUILD; k++) {
        const std::string &arg = args[k];
        if (!only_files && arg == "--" && opt.run) {
            opt.run_args.assign(args.begin() + k + 1, args.end());
            return;
        } else if (!only_files && arg == "--") {
            only_files = true;
        } else if (starts_program_args(p, arg)) {
            opt.run_args.assign(args.begin() + k, args.end());
            return;
        } else if (!only_files && arg.size() > 1 && arg[0] == '-') {
            parse_option(p, args, k);
            if (opt.run && arg == "--run")
                p.dashes_follow = dashes_after(args, k);
        } else {
            add_input(p, arg);
        }
    }
}

/* "-S", "-c" or "-E", for the stop that is not STOP_LINK. */
static const char *stop_flag(STOP_AFTER stop)
{
    static const char *const flags[] = {"", "-c", "-S", "-E"};
    return flags[stop];
}

/* Refuses an input of unknown kind, or one that the stop cannot take. */
static void check_input(OPTIONS &opt, const INPUT &in)
{
    const std::string quoted = "'" + in.name + "': ";
    bool assembly = in.kind == IN_ASM || in.kind == IN_ASM_CPP;
    if (in.kind == IN_LINK_OPTION)
        return;
    if (in.kind == IN_UNKNOWN)
        refuse(opt, quoted + "unknown kind of file (expected .c, .i, .s, .S, .o, .a or .so)");
    else if (opt.syntax_only && !op_is_compiled(in))
        refuse(opt, quoted + "-fsyntax-only compiles C files only");
    else if (opt.stop == STOP_COMPILE && !op_is_compiled(in))
        refuse(opt, quoted + "-S compiles C files only");
    else if (opt.stop == STOP_ASSEMBLE && !op_is_compiled(in) && !assembly)
        refuse(opt, quoted + "-c needs C or assembly files");
    else if (opt.stop == STOP_PREPROCESS && in.kind != IN_C)
        refuse(opt, quoted + "-E preprocesses .c files only");
    else if (in.name == "-" && !op_is_compiled(in))
        refuse(opt, "standard input ('-') must be C");
    else if (in.name == "-" && (opt.stop == STOP_COMPILE || opt.stop == STOP_ASSEMBLE) &&
             opt.output.empty() && !opt.syntax_only)
        refuse(opt, std::string("standard input ('-') with ") + stop_flag(opt.stop) +
                        " needs -o to name the output");
}

/* Refuses two of -S, -c and -E at once; the first pair is reported. */
static void check_stops(PARSE &p)
{
    static const STOP_AFTER order[] = {STOP_COMPILE, STOP_ASSEMBLE, STOP_PREPROCESS};
    for (size_t a = 0; a < 3; a++)
        for (size_t b = a + 1; b < 3; b++)
            if (p.seen_stop_flag[order[a]] && p.seen_stop_flag[order[b]])
                refuse(p.opt, std::string(stop_flag(order[a])) + " and " +
                                  stop_flag(order[b]) + " cannot be used together");
}

/* -M and -MM are -E with the rules for make as its output (and, as the C
   compiler has it, without warnings); -MF names one file's rules. */
static void check_deps(OPTIONS &opt)
{
    if (opt.deps.mode == DEPS_ONLY) {
        if (opt.stop != STOP_LINK && opt.stop != STOP_PREPROCESS)
            refuse(opt, std::string("-M and -MM cannot be used with ") + stop_flag(opt.stop));
        opt.stop = STOP_PREPROCESS;
        opt.no_warnings = true;
    }
    if (opt.deps.mode != DEPS_NONE && !opt.deps.file.empty() && compiled_count(opt) > 1)
        refuse(opt, "-MF cannot be used with more than one C file");
}

/* --explain writes a page for each named .c file, and nothing else. */
static void check_explain(OPTIONS &opt)
{
    if (opt.stop != STOP_LINK || opt.run)
        refuse(opt, std::string("--explain cannot be used with ") +
                        (opt.run ? "--run" : stop_flag(opt.stop)));
    for (const INPUT &in : opt.inputs)
        if (in.name == "-")
            refuse(opt, "--explain needs a named .c file, not standard input ('-')");
        else if (in.kind != IN_C)
            refuse(opt, "'" + in.name + "': --explain explains .c files only");
    if (!opt.output.empty() && file_count(opt) > 1)
        refuse(opt, "-o cannot be used with --explain and more than one input file");
}

/* Refuses combinations that have no meaning, and inputs of unknown kind;
   the first problem found is the one reported. */
static void check_options(PARSE &p)
{
    OPTIONS &opt = p.opt;
    if (file_count(opt) == 0)
        refuse(opt, "no input files");
    check_stops(p);
    if (opt.explain)
        check_explain(opt);
    if (opt.run && opt.stop != STOP_LINK)
        refuse(opt, std::string("--run cannot be used with ") + stop_flag(opt.stop));
    if (opt.run && opt.syntax_only)
        refuse(opt, "--run cannot be used with -fsyntax-only");
    if (opt.run && !opt.output.empty())
        refuse(opt, "--run cannot be used with -o");
    check_deps(opt);
    if (opt.assembler == AS_BUILTIN && !opt.asm_options.empty())
        refuse(opt, "-Wa options are for the GNU assembler, not --as=builtin");
    for (const INPUT &in : opt.inputs)
        check_input(opt, in);
    if (opt.stop != STOP_LINK && !opt.output.empty() && file_count(opt) > 1)
        refuse(opt, std::string("-o cannot be used with ") + stop_flag(opt.stop) +
                        " and more than one input file");
    if (opt.output == "-" && opt.stop != STOP_COMPILE && opt.stop != STOP_PREPROCESS &&
        !opt.explain)
        refuse(opt, "-o - (standard output) needs -S or -E");
}

OPTIONS op_parse(const std::vector<std::string> &args)
{
    PARSE p = {};
    p.opt.action = OA_BUILD;
    p.opt.stop = STOP_LINK;
    p.language = IN_UNKNOWN;
    p.opt.show_caret = true;
    p.opt.color = 2;
    p.opt.builtin_cpp = true;
    read_arguments(p, args);
    p.opt.cpp_options.insert(p.opt.cpp_options.begin(), p.standard_flags.begin(),
                             p.standard_flags.end());
    if (p.opt.action == OA_BUILD && p.opt.verbose && file_count(p.opt) == 0)
        p.opt.action = OA_VERBOSE_VERSION;
    if (p.opt.action == OA_BUILD)
        check_options(p);
    return p.opt;
}
