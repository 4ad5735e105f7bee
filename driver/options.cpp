#include "options.h"

/* A reading of the command line in progress. */
struct PARSE {
    OPTIONS opt;
    bool seen_stop_flag[3];  /* -c and -S, to refuse both at once */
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
    return stem(in.name) + (opt.stop == STOP_COMPILE ? ".s" : ".o");
}

/* In --run mode the first argument after the inputs that does not name an
   input file starts the program's arguments. */
static bool starts_program_args(const OPTIONS &opt, const std::string &arg)
{
    return opt.run && !opt.inputs.empty() && op_input_kind(arg) == IN_UNKNOWN;
}

static void add_input(OPTIONS &opt, const std::string &arg)
{
    opt.inputs.push_back(INPUT{arg, op_input_kind(arg), "", ""});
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
    if (arg == "-S")
        set_stop(p, STOP_COMPILE);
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
            add_input(opt, arg);
        }
    }
}

/* "-S" or "-c", for the stop that is not STOP_LINK. */
static const char *stop_flag(STOP_AFTER stop)
{
    return stop == STOP_COMPILE ? "-S" : "-c";
}

/* Refuses an input of unknown kind, or one that the stop cannot take. */
static void check_input(OPTIONS &opt, const INPUT &in)
{
    const std::string quoted = "'" + in.name + "': ";
    if (in.kind == IN_UNKNOWN)
        refuse(opt, quoted + "unknown kind of file (expected .c, .s, .o or .a)");
    else if (opt.stop == STOP_COMPILE && in.kind != IN_C)
        refuse(opt, quoted + "-S compiles .c files only");
    else if (opt.stop == STOP_ASSEMBLE && in.kind != IN_C && in.kind != IN_ASM)
        refuse(opt, quoted + "-c needs .c or .s files");
}

/* Refuses combinations that have no meaning, and inputs of unknown kind;
   the first problem found is the one reported. */
static void check_options(PARSE &p)
{
    OPTIONS &opt = p.opt;
    if (opt.inputs.empty())
        refuse(opt, "no input files");
    if (p.seen_stop_flag[STOP_COMPILE] && p.seen_stop_flag[STOP_ASSEMBLE])
        refuse(opt, "-S and -c cannot be used together");
    if (opt.run && opt.stop != STOP_LINK)
        refuse(opt, std::string("--run cannot be used with ") + stop_flag(opt.stop));
    if (opt.run && !opt.output.empty())
        refuse(opt, "--run cannot be used with -o");
    for (const INPUT &in : opt.inputs)
        check_input(opt, in);
    if (opt.stop != STOP_LINK && !opt.output.empty() && opt.inputs.size() > 1)
        refuse(opt, std::string("-o cannot be used with ") + stop_flag(opt.stop) +
                        " and more than one input file");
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
