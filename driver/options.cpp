#include "options.h"

/* A reading of the command line in progress. */
struct PARSE {
    OPTIONS opt;
    bool seen_stop_flag[4];  /* -c, -S and -E, to refuse two at once */
    bool seen_stdin;         /* "-" was given */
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
    } kinds[] = {{".c", IN_C}, {".s", IN_ASM}, {".o", IN_OBJECT}, {".a", IN_ARCHIVE}};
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

std::string op_output_name(const OPTIONS &opt, const INPUT &in)
{
    if (!opt.output.empty())
        return opt.output;
    if (opt.stop == STOP_PREPROCESS)
        return "-";
    return stem(in.name) + (opt.stop == STOP_COMPILE ? ".s" : ".o");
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

/* In --run mode the first argument after the inputs that does not name an
   input file starts the program's arguments. */
static bool starts_program_args(const OPTIONS &opt, const std::string &arg)
{
    return opt.run && file_count(opt) > 0 && op_input_kind(arg) == IN_UNKNOWN;
}

static void add_input(PARSE &p, const std::string &arg)
{
    if (arg == "-" && p.seen_stdin)
        refuse(p.opt, "standard input ('-') given twice");
    p.seen_stdin = p.seen_stdin || arg == "-";
    p.opt.inputs.push_back(INPUT{arg, arg == "-" ? IN_C : op_input_kind(arg), "", "", "", false, false, ""});
}

/* The options that take an argument, joined (-DX) or as the next one
   (-D X), and what becomes of it. */
enum ARG_USE { TO_PREPROCESSOR = 0, TO_LINKER = 1 };

static const struct {
    const char *flag;
    const char *what;  /* for the message when it is missing */
    ARG_USE use;
} options_with_argument[] = {
    {"-D", "macro name", TO_PREPROCESSOR},
    {"-U", "macro name", TO_PREPROCESSOR},
    {"-I", "directory", TO_PREPROCESSOR},
    {"-l", "library name", TO_LINKER},
    {"-L", "directory", TO_LINKER},
};

/* Reads ARGS[K] when it is one of options_with_argument (moving K past a
   separate argument); FALSE when it is not. */
static bool parse_option_with_argument(PARSE &p, const std::vector<std::string> &args, size_t &k)
{
    const std::string &arg = args[k];
    for (const auto &o : options_with_argument) {
        if (arg.compare(0, 2, o.flag) != 0)
            continue;
        std::string value = arg.size() > 2 ? arg.substr(2) : k + 1 < args.size() ? args[++k] : "";
        if (value.empty())
            refuse(p.opt, std::string("missing ") + o.what + " after " + o.flag);
        else if (o.use == TO_PREPROCESSOR)
            p.opt.cpp_options.push_back(o.flag + value);
        else
            p.opt.inputs.push_back(INPUT{o.flag + value, IN_LINK_OPTION, "", "", "", false, false, ""});
        return true;
    }
    return false;
}

/* Options that a makefile passes to any C compiler and that change nothing
   here: warnings (-Wall, -Wextra, ...; not -Wl, and the like, which pass
   options on to a tool), optimization and debugging information. */
static bool is_ignored_option(const std::string &arg)
{
    static const char *const ignored[] = {"-O", "-O0", "-O1", "-O2", "-O3", "-Os",
                                          "-g", "-g0", "-g1", "-g2", "-g3"};
    for (const char *name : ignored)
        if (arg == name)
            return true;
    return arg.compare(0, 2, "-W") == 0 && arg.find(',') == std::string::npos;
}

static void set_output(OPTIONS &opt, const std::string &name)
{
    if (!opt.output.empty())
        refuse(opt, "more than one -o option");
    else if (name.empty())
        refuse(opt, "empty output file name after -o");
    else
        opt.output = name;
}

static void set_stop(PARSE &p, STOP_AFTER stop)
{
    p.opt.stop = stop;
    p.seen_stop_flag[stop] = true;
}

/* Reads the option at ARGS[K] (and its argument, moving K past it). */
static void parse_option(PARSE &p, const std::vector<std::string> &args, size_t &k)
{
    const std::string &arg = args[k];
    OPTIONS &opt = p.opt;
    if (parse_option_with_argument(p, args, k))
        return;
    if (arg == "-S")
        set_stop(p, STOP_COMPILE);
    else if (arg == "-E")
        set_stop(p, STOP_PREPROCESS);
    else if (arg == "-w")
        opt.no_warnings = true;
    else if (arg.compare(0, 2, "-O") == 0 && is_ignored_option(arg))
        opt.no_optimize = arg == "-O0";  /* the last one counts */
    else if (is_ignored_option(arg))
        return;
    else if (arg == "-c")
        set_stop(p, STOP_ASSEMBLE);
    else if (arg == "-o" && k + 1 >= args.size())
        refuse(opt, "missing file name after -o");
    else if (arg == "-o")
        set_output(opt, args[++k]);
    else if (arg.compare(0, 2, "-o") == 0)
        set_output(opt, arg.substr(2));
    else if (arg == "--dump")
        opt.dump = true;
    else if (arg == "--strict")
        opt.strict = true;
    else if (arg == "--run")
        opt.run = true;
    else if (arg == "-h" || arg == "--help")
        opt.action = OA_HELP;
    else if (arg == "--version")
        opt.action = OA_VERSION;
    else
        refuse(opt, "unknown option '" + arg + "'");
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
        } else if (starts_program_args(opt, arg)) {
            opt.run_args.assign(args.begin() + k, args.end());
            return;
        } else if (!only_files && arg.size() > 1 && arg[0] == '-') {
            parse_option(p, args, k);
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
    if (in.kind == IN_LINK_OPTION)
        return;
    if (in.kind == IN_UNKNOWN)
        refuse(opt, quoted + "unknown kind of file (expected .c, .s, .o or .a)");
    else if (opt.stop == STOP_COMPILE && in.kind != IN_C)
        refuse(opt, quoted + "-S compiles .c files only");
    else if (opt.stop == STOP_ASSEMBLE && in.kind != IN_C && in.kind != IN_ASM)
        refuse(opt, quoted + "-c needs .c or .s files");
    else if (opt.stop == STOP_PREPROCESS && in.kind != IN_C)
        refuse(opt, quoted + "-E preprocesses .c files only");
    else if (in.name == "-" && (opt.stop == STOP_COMPILE || opt.stop == STOP_ASSEMBLE) &&
             opt.output.empty())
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

/* Refuses combinations that have no meaning, and inputs of unknown kind;
   the first problem found is the one reported. */
static void check_options(PARSE &p)
{
    OPTIONS &opt = p.opt;
    if (file_count(opt) == 0)
        refuse(opt, "no input files");
    check_stops(p);
    if (opt.run && opt.stop != STOP_LINK)
        refuse(opt, std::string("--run cannot be used with ") + stop_flag(opt.stop));
    if (opt.run && !opt.output.empty())
        refuse(opt, "--run cannot be used with -o");
    for (const INPUT &in : opt.inputs)
        check_input(opt, in);
    if (opt.stop != STOP_LINK && !opt.output.empty() && file_count(opt) > 1)
        refuse(opt, std::string("-o cannot be used with ") + stop_flag(opt.stop) +
                        " and more than one input file");
    if (opt.output == "-" && opt.stop != STOP_COMPILE && opt.stop != STOP_PREPROCESS)
        refuse(opt, "-o - (standard output) needs -S or -E");
}

OPTIONS op_parse(const std::vector<std::string> &args)
{
    PARSE p = {};
    p.opt.action = OA_BUILD;
    p.opt.stop = STOP_LINK;
    read_arguments(p, args);
    if (p.opt.action == OA_BUILD)
        check_options(p);
    return p.opt;
}
