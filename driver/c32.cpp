// c32: the user's front door to the compiler.  Compiles each C file with
// `compiler` (source on standard input, assembly on standard output),
// assembles with `gcc -m32 -c` and links the objects with the print-helper
// library and the C library.  The compiler's diagnostics are passed through
// with the file name in front; a file with errors stops the build before
// anything is assembled, and no output file is left half-written.

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

static const char *const C32_VERSION = "0.1.0";

enum ExitStatus { EXIT_OK = 0, EXIT_FAILED = 1, EXIT_USAGE = 2 };

// Where the driver stops: after the compiler (-S), after the assembler
// (-c), or after linking (the default, also for --run).
enum StopAfter { STOP_LINK = 0, STOP_ASSEMBLE = 1, STOP_COMPILE = 2 };

enum InputKind { IN_C = 0, IN_ASM = 1, IN_OBJECT = 2, IN_ARCHIVE = 3, IN_UNKNOWN = 4 };

struct Input {
    std::string name;      // as given on the command line
    InputKind kind;
    std::string asm_path;  // compiler output, in the temporary directory
    std::string obj_path;  // assembler output, in the temporary directory
};

struct Options {
    StopAfter stop;
    bool dump;
    bool run;
    bool seen_stop_flag[3];  // -c and -S, to refuse both at once
    const char *output;      // -o, or null
    std::vector<Input> inputs;
    std::vector<std::string> run_args;
};

struct Tools {
    std::string compiler;  // compiler or compiler-dump
    std::string support;   // libtestsupport.a
    std::string cc;        // the C compiler driving as and ld
};

// ---------------------------------------------------------------------------
// Messages

static void vsay(const char *format, va_list ap)
{
    fputs("c32: ", stderr);
    vfprintf(stderr, format, ap);
    fputc('\n', stderr);
}

static void say(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Prints one driver message on standard error, "c32: " in front.
static void say(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    vsay(format, ap);
    va_end(ap);
}

// A command-line mistake: the message, a hint, and exit status 2.
static void usage_error(const char *format, ...) __attribute__((format(printf, 1, 2), noreturn));

static void usage_error(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    vsay(format, ap);
    va_end(ap);
    fputs("Try 'c32 --help' for more information.\n", stderr);
    exit(EXIT_USAGE);
}

static void print_help()
{
    fputs(
        "Usage: c32 [options] file... [-o output]\n"
        "       c32 [options] --run file... [--] [argument...]\n"
        "\n"
        "Compiles C files (.c) into 32-bit x86 assembly, assembles them with\n"
        "gcc -m32 and links them with libtestsupport.a and the C library.\n"
        "Files ending in .s are assembled, files ending in .o or .a are linked\n"
        "as they are.\n"
        "\n"
        "Options:\n"
        "  -o FILE     write the output to FILE (default a.out; with -S or -c,\n"
        "              NAME.s or NAME.o for each NAME.c, in the current directory)\n"
        "  -S          stop after compiling: write the assembly\n"
        "  -c          stop after assembling: write the object files\n"
        "  --dump      compile with compiler-dump: each file's symbol table is\n"
        "              shown on standard error\n"
        "  --run       build a temporary executable and run it; the arguments after\n"
        "              the input files (or after --) are passed to the program, and\n"
        "              c32 exits with its status\n"
        "  -h, --help  show this help\n"
        "  --version   show the version\n"
        "\n"
        "Environment: C32_CC names the C compiler that assembles and links\n"
        "(default gcc); TMPDIR is where temporary files are made.\n"
        "\n"
        "Exit status: 0 on success; 1 when a file cannot be read, compiled,\n"
        "assembled or linked; 2 for a usage error; with --run, the program's.\n",
        stdout);
}

// ---------------------------------------------------------------------------
// Temporary files: one private directory, every file in it registered, all
// removed at exit and on a fatal signal.  Output files are first written to
// a registered staging name beside the destination and renamed into place.

static std::string temp_dir;
static std::vector<std::string> temp_files;
static sigset_t cleanup_signals;

// Registers a path for removal; signals are held so that the handler never
// sees the list half-updated.
static void register_temp(const std::string &path)
{
    sigset_t old;
    sigprocmask(SIG_BLOCK, &cleanup_signals, &old);
    temp_files.push_back(path);
    sigprocmask(SIG_SETMASK, &old, nullptr);
}

// Forgets a path that has been renamed into its final place.
static void unregister_temp(const std::string &path)
{
    sigset_t old;
    sigprocmask(SIG_BLOCK, &cleanup_signals, &old);
    for (size_t k = 0; k < temp_files.size(); k++)
        if (temp_files[k] == path) {
            temp_files[k].clear();
            break;
        }
    sigprocmask(SIG_SETMASK, &old, nullptr);
}

// Removes every registered file and the directory; safe in a signal handler
// (unlink and rmdir only).
static void remove_temporaries()
{
    for (const std::string &path : temp_files)
        if (!path.empty())
            unlink(path.c_str());
    if (!temp_dir.empty())
        rmdir(temp_dir.c_str());
}

static void on_fatal_signal(int sig)
{
    remove_temporaries();
    signal(sig, SIG_DFL);
    raise(sig);
}

static void install_cleanup()
{
    static const int sigs[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
    sigemptyset(&cleanup_signals);
    for (int sig : sigs)
        sigaddset(&cleanup_signals, sig);
    for (int sig : sigs) {
        struct sigaction sa;
        memset(&sa, 0, sizeof sa);
        sa.sa_handler = on_fatal_signal;
        sa.sa_mask = cleanup_signals;
        sigaction(sig, &sa, nullptr);
    }
    atexit(remove_temporaries);
}

// Makes the private temporary directory under $TMPDIR (or /tmp).
static bool make_temp_dir()
{
    const char *base = getenv("TMPDIR");
    if (base == nullptr || *base == '\0')
        base = "/tmp";
    std::string pattern = std::string(base) + "/c32-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    sigset_t old;
    sigprocmask(SIG_BLOCK, &cleanup_signals, &old);
    bool made = mkdtemp(buf.data()) != nullptr;
    if (made)
        temp_dir = buf.data();
    sigprocmask(SIG_SETMASK, &old, nullptr);
    if (!made)
        say("cannot make a temporary directory in %s: %s", base, strerror(errno));
    return made;
}

// A fresh name in the temporary directory, registered for removal.
static std::string temp_path(size_t index, const std::string &leaf)
{
    std::string path = temp_dir + "/" + std::to_string(index) + "-" + leaf;
    register_temp(path);
    return path;
}

// ---------------------------------------------------------------------------
// File names

static bool ends_with(const std::string &s, const char *suffix)
{
    size_t n = strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

static InputKind input_kind(const std::string &name)
{
    if (ends_with(name, ".c"))
        return IN_C;
    if (ends_with(name, ".s"))
        return IN_ASM;
    if (ends_with(name, ".o"))
        return IN_OBJECT;
    if (ends_with(name, ".a"))
        return IN_ARCHIVE;
    return IN_UNKNOWN;
}

static std::string base_name(const std::string &path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "dir/prog.c" -> "prog": the stem of the name, without directory and suffix.
static std::string stem(const std::string &path)
{
    std::string base = base_name(path);
    size_t dot = base.rfind('.');
    return dot == std::string::npos || dot == 0 ? base : base.substr(0, dot);
}

static std::string dir_name(const std::string &path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The directory that holds the running executable, symbolic links resolved.
static std::string self_dir()
{
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return ".";
    buf[n] = '\0';
    return dir_name(buf);
}

static bool is_file(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// ---------------------------------------------------------------------------
// Command line

// In --run mode the first argument after the inputs that does not name an
// input file starts the program's arguments.
static bool starts_program_args(const Options &opt, const char *arg)
{
    return opt.run && !opt.inputs.empty() && input_kind(arg) == IN_UNKNOWN;
}

static void add_input(Options &opt, const char *arg)
{
    Input in;
    in.name = arg;
    in.kind = input_kind(arg);
    opt.inputs.push_back(in);
}

static void set_output(Options &opt, const char *name)
{
    if (opt.output != nullptr)
        usage_error("more than one -o option");
    if (*name == '\0')
        usage_error("empty output file name after -o");
    opt.output = name;
}

// Reads the option at ARGV[K] (and its argument, moving K past it).
static void parse_option(Options &opt, int argc, char **argv, int &k)
{
    const char *arg = argv[k];
    if (strcmp(arg, "-S") == 0) {
        opt.stop = STOP_COMPILE;
        opt.seen_stop_flag[STOP_COMPILE] = true;
    } else if (strcmp(arg, "-c") == 0) {
        opt.stop = STOP_ASSEMBLE;
        opt.seen_stop_flag[STOP_ASSEMBLE] = true;
    } else if (strcmp(arg, "-o") == 0) {
        if (k + 1 >= argc)
            usage_error("missing file name after -o");
        set_output(opt, argv[++k]);
    } else if (strncmp(arg, "-o", 2) == 0) {
        set_output(opt, arg + 2);
    } else if (strcmp(arg, "--dump") == 0) {
        opt.dump = true;
    } else if (strcmp(arg, "--run") == 0) {
        opt.run = true;
    } else if (strcmp(arg, "-h") == 0 || strcmp(arg, "--help") == 0) {
        print_help();
        exit(EXIT_OK);
    } else if (strcmp(arg, "--version") == 0) {
        printf("c32 %s\n", C32_VERSION);
        exit(EXIT_OK);
    } else {
        usage_error("unknown option '%s'", arg);
    }
}

static void parse_command_line(Options &opt, int argc, char **argv)
{
    bool only_files = false;
    for (int k = 1; k < argc; k++) {
        const char *arg = argv[k];
        if (!only_files && strcmp(arg, "--") == 0) {
            if (opt.run) {
                opt.run_args.assign(argv + k + 1, argv + argc);
                return;
            }
            only_files = true;
        } else if (starts_program_args(opt, arg)) {
            opt.run_args.assign(argv + k, argv + argc);
            return;
        } else if (!only_files && arg[0] == '-' && arg[1] != '\0') {
            parse_option(opt, argc, argv, k);
        } else {
            add_input(opt, arg);
        }
    }
}

// Refuses combinations that have no meaning, and inputs of unknown kind.
static void check_options(const Options &opt)
{
    if (opt.inputs.empty())
        usage_error("no input files");
    if (opt.seen_stop_flag[STOP_COMPILE] && opt.seen_stop_flag[STOP_ASSEMBLE])
        usage_error("-S and -c cannot be used together");
    if (opt.run && opt.stop != STOP_LINK)
        usage_error("--run cannot be used with %s", opt.stop == STOP_COMPILE ? "-S" : "-c");
    if (opt.run && opt.output != nullptr)
        usage_error("--run cannot be used with -o");
    for (const Input &in : opt.inputs) {
        if (in.kind == IN_UNKNOWN)
            usage_error("'%s': unknown kind of file (expected .c, .s, .o or .a)", in.name.c_str());
        if (opt.stop == STOP_COMPILE && in.kind != IN_C)
            usage_error("'%s': -S compiles .c files only", in.name.c_str());
        if (opt.stop == STOP_ASSEMBLE && in.kind != IN_C && in.kind != IN_ASM)
            usage_error("'%s': -c needs .c or .s files", in.name.c_str());
    }
    if (opt.stop != STOP_LINK && opt.output != nullptr && opt.inputs.size() > 1)
        usage_error("-o cannot be used with %s and more than one input file",
                    opt.stop == STOP_COMPILE ? "-S" : "-c");
}

// Every input must be a readable regular file, and no output may overwrite
// an input.  Reports every problem; returns FALSE if there was one.
static bool check_inputs(const Options &opt)
{
    bool ok = true;
    struct stat out_st;
    bool have_out = opt.output != nullptr && stat(opt.output, &out_st) == 0;
    for (const Input &in : opt.inputs) {
        int fd = open(in.name.c_str(), O_RDONLY);
        struct stat st;
        if (fd < 0) {
            say("cannot open '%s': %s", in.name.c_str(), strerror(errno));
            ok = false;
            continue;
        }
        if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            say("'%s' is not a regular file", in.name.c_str());
            ok = false;
        } else if (have_out && st.st_dev == out_st.st_dev && st.st_ino == out_st.st_ino) {
            close(fd);
            usage_error("output file '%s' is the input file '%s'", opt.output, in.name.c_str());
        }
        close(fd);
    }
    return ok;
}

// ---------------------------------------------------------------------------
// Tools

// Finds the compiler and the library beside the driver (the build tree) or
// in the install prefix (PREFIX/bin/c32 finds PREFIX/lib/libtestsupport.a).
static bool find_tools(const Options &opt, Tools &tools, bool need_compiler, bool need_support)
{
    std::string dir = self_dir();
    bool ok = true;
    const char *cc = getenv("C32_CC");
    tools.cc = cc != nullptr && *cc != '\0' ? cc : "gcc";
    if (need_compiler) {
        const char *name = opt.dump ? "compiler-dump" : "compiler";
        tools.compiler = dir + "/" + name;
        if (access(tools.compiler.c_str(), X_OK) != 0) {
            say("cannot find %s: looked for %s", name, tools.compiler.c_str());
            ok = false;
        }
    }
    if (need_support) {
        const std::string candidates[] = {dir + "/libtestsupport.a", dir + "/../lib/libtestsupport.a"};
        for (const std::string &path : candidates)
            if (tools.support.empty() && is_file(path))
                tools.support = path;
        if (tools.support.empty()) {
            say("cannot find libtestsupport.a: looked for %s and %s",
                candidates[0].c_str(), candidates[1].c_str());
            ok = false;
        }
    }
    return ok;
}

// Starts ARGV with the given descriptors as its standard streams (-1 keeps
// the driver's).  Returns the child's id, or -1 with errno set when the
// program could not be started.
static pid_t spawn(const std::vector<std::string> &argv, int in_fd, int out_fd, int err_fd)
{
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return -1;
    std::vector<char *> args;
    for (const std::string &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    // The child must not run the driver's clean-up handler before exec.
    sigset_t old_mask;
    sigprocmask(SIG_BLOCK, &cleanup_signals, &old_mask);
    pid_t pid = fork();
    if (pid == 0) {
        static const int sigs[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
        for (int sig : sigs)
            signal(sig, SIG_DFL);
        sigprocmask(SIG_SETMASK, &old_mask, nullptr);
        if ((in_fd >= 0 && dup2(in_fd, 0) < 0) || (out_fd >= 0 && dup2(out_fd, 1) < 0) ||
            (err_fd >= 0 && dup2(err_fd, 2) < 0)) {
            int e = errno;
            (void)!write(report[1], &e, sizeof e);
            _exit(127);
        }
        execvp(args[0], args.data());
        int e = errno;
        (void)!write(report[1], &e, sizeof e);
        _exit(127);
    }
    int saved = errno;
    sigprocmask(SIG_SETMASK, &old_mask, nullptr);
    close(report[1]);
    if (pid < 0) {
        close(report[0]);
        errno = saved;
        return -1;
    }
    int child_errno = 0;
    ssize_t n;
    do
        n = read(report[0], &child_errno, sizeof child_errno);
    while (n < 0 && errno == EINTR);
    close(report[0]);
    if (n == (ssize_t)sizeof child_errno) {
        waitpid(pid, nullptr, 0);
        errno = child_errno;
        return -1;
    }
    return pid;
}

// Waits for a child; returns its raw wait status.
static int wait_for(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
        ;
    return status;
}

// Runs a tool with the driver's standard streams; TRUE when it exited 0.
static bool run_tool(const std::vector<std::string> &argv)
{
    pid_t pid = spawn(argv, -1, -1, -1);
    if (pid < 0) {
        say("cannot run %s: %s", argv[0].c_str(), strerror(errno));
        return false;
    }
    int status = wait_for(pid);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs a tool and returns its standard output ("" when it failed).
static std::string tool_output(const std::vector<std::string> &argv)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return "";
    int devnull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    pid_t pid = spawn(argv, -1, fds[1], devnull);
    close(fds[1]);
    if (devnull >= 0)
        close(devnull);
    std::string text;
    if (pid >= 0) {
        char buf[512];
        ssize_t n;
        while ((n = read(fds[0], buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
            if (n > 0)
                text.append(buf, n);
        int status = wait_for(pid);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            text.clear();
    }
    close(fds[0]);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

// A library that the C compiler finds prints as a path; one it cannot find
// prints as the bare name.
static bool cc_finds(const Tools &tools, const char *file)
{
    std::string path = tool_output({tools.cc, "-m32", std::string("-print-file-name=") + file});
    return path.find('/') != std::string::npos && is_file(path);
}

// Linking needs the 32-bit start files and C library: checked before any
// work is done, so that a missing toolchain gives one clear message.
static bool check_toolchain(const Tools &tools)
{
    std::string probe = tool_output({tools.cc, "--version"});
    if (probe.empty()) {
        say("cannot run '%s': the C compiler that assembles and links is missing "
            "(install gcc and gcc-multilib, or set C32_CC)", tools.cc.c_str());
        return false;
    }
    if (!cc_finds(tools, "crt1.o") || !cc_finds(tools, "libc.so")) {
        say("'%s -m32' cannot link 32-bit programs: the 32-bit C library is missing "
            "(install gcc-multilib)", tools.cc.c_str());
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Compiling: the compiler's diagnostics, with the file name in front

enum LineKind { L_OTHER = 0, L_MESSAGE = 1, L_WARNING = 2, L_ERROR = 3, L_FATAL = 4, L_BUG = 5 };

// Length of "line N: " at the start of S, or 0.
static size_t line_prefix(const char *s)
{
    if (strncmp(s, "line ", 5) != 0)
        return 0;
    size_t k = 5;
    if (s[k] == '-')
        k++;
    size_t digits = k;
    while (s[k] >= '0' && s[k] <= '9')
        k++;
    if (k == digits || s[k] != ':' || s[k + 1] != ' ')
        return 0;
    return k + 2;
}

static LineKind classify_line(const char *s)
{
    if (strncmp(s, "[fatal error] ", 14) == 0 && line_prefix(s + 14) > 0)
        return L_FATAL;
    if (strncmp(s, "BUG: ", 5) == 0 && line_prefix(s + 5) > 0)
        return L_BUG;
    size_t n = line_prefix(s);
    if (n == 0)
        return L_OTHER;
    if (strncmp(s + n, "ERROR -- ", 9) == 0)
        return L_ERROR;
    if (strncmp(s + n, "WARNING -- ", 11) == 0)
        return L_WARNING;
    return L_MESSAGE;
}

// What the compiler said about one file.
struct CompileReport {
    const Input *input;
    bool dump;
    bool dump_header_shown;
    bool failed;  // an error, fatal error or internal error was printed
};

// Passes one line of the compiler's standard error on.  Diagnostics get the
// file name in front; in --dump mode the other lines are the symbol table
// and pass unchanged after a heading.
static void pass_line(CompileReport &rep, const std::string &line)
{
    LineKind kind = classify_line(line.c_str());
    if (kind == L_ERROR || kind == L_FATAL || kind == L_BUG)
        rep.failed = true;
    const char *name = rep.input->name.c_str();
    if (kind == L_OTHER && rep.dump) {
        if (!rep.dump_header_shown) {
            fprintf(stderr, "%s: symbol table:\n", name);
            rep.dump_header_shown = true;
        }
        fprintf(stderr, "%s\n", line.c_str());
    } else if (line.empty()) {
        fputc('\n', stderr);
    } else {
        fprintf(stderr, "%s: %s\n", name, line.c_str());
    }
}

// Reads the compiler's standard error to its end, line by line.
static void pass_diagnostics(CompileReport &rep, int fd)
{
    std::string pending;
    char buf[4096];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        pending.append(buf, n);
        size_t start = 0, nl;
        while ((nl = pending.find('\n', start)) != std::string::npos) {
            pass_line(rep, pending.substr(start, nl - start));
            start = nl + 1;
        }
        pending.erase(0, start);
    }
    if (!pending.empty())
        pass_line(rep, pending);
}

// Explains a compiler that stopped badly without saying why itself.
static void report_compiler_status(const CompileReport &rep, int status)
{
    const char *name = rep.input->name.c_str();
    if (WIFSIGNALED(status))
        say("%s: the compiler was killed by signal %d (%s)", name, WTERMSIG(status),
            strsignal(WTERMSIG(status)));
    else if (WEXITSTATUS(status) != 0 && !rep.failed)
        say("%s: the compiler stopped with exit status %d", name, WEXITSTATUS(status));
}

// Compiles one C file into IN.asm_path; TRUE when it compiled cleanly.
static bool compile_file(const Tools &tools, const Options &opt, Input &in, size_t index)
{
    in.asm_path = temp_path(index, stem(in.name) + ".s");
    int src = open(in.name.c_str(), O_RDONLY | O_CLOEXEC);
    if (src < 0) {
        say("cannot open '%s': %s", in.name.c_str(), strerror(errno));
        return false;
    }
    int out = open(in.asm_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    int err[2] = {-1, -1};
    if (out < 0 || pipe2(err, O_CLOEXEC) != 0) {
        say("cannot write '%s': %s", in.asm_path.c_str(), strerror(errno));
        close(src);
        if (out >= 0)
            close(out);
        return false;
    }
    pid_t pid = spawn({tools.compiler}, src, out, err[1]);
    int spawn_errno = errno;
    close(src);
    close(out);
    close(err[1]);
    if (pid < 0) {
        close(err[0]);
        say("cannot run %s: %s", tools.compiler.c_str(), strerror(spawn_errno));
        return false;
    }
    CompileReport rep = {&in, opt.dump, false, false};
    pass_diagnostics(rep, err[0]);
    close(err[0]);
    int status = wait_for(pid);
    report_compiler_status(rep, status);
    return !rep.failed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Assembles IN (compiled, or a .s input) into IN.obj_path.
static bool assemble_file(const Tools &tools, Input &in, size_t index)
{
    const std::string &source = in.kind == IN_C ? in.asm_path : in.name;
    in.obj_path = temp_path(index, stem(in.name) + ".o");
    if (run_tool({tools.cc, "-m32", "-c", "-Wa,--noexecstack", "-o", in.obj_path, source}))
        return true;
    if (in.kind == IN_C)
        say("%s: the assembler refused the compiler's output", in.name.c_str());
    return false;
}

// Links every object and library input with the print helpers.
static bool link_program(const Tools &tools, const Options &opt, const std::string &exe)
{
    std::vector<std::string> argv = {tools.cc, "-m32", "-no-pie", "-o", exe};
    for (const Input &in : opt.inputs)
        argv.push_back(in.kind == IN_C || in.kind == IN_ASM ? in.obj_path : in.name);
    argv.push_back(tools.support);
    if (run_tool(argv))
        return true;
    say("linking failed");
    return false;
}

// ---------------------------------------------------------------------------
// Output files

// Copies FROM into an open file; TRUE when every byte and the mode arrived.
static bool copy_contents(const std::string &from, int out)
{
    int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (in < 0 || fstat(in, &st) != 0) {
        if (in >= 0)
            close(in);
        return false;
    }
    char chunk[65536];
    ssize_t n;
    bool ok = true;
    while (ok && (n = read(in, chunk, sizeof chunk)) != 0)
        ok = n > 0 ? write(out, chunk, n) == n : errno == EINTR;
    close(in);
    return ok && fchmod(out, st.st_mode & 07777) == 0;
}

// Copies FROM to a staging file beside DEST, then renames it into place:
// for a destination on another file system than the temporary directory.
static bool copy_into_place(const std::string &from, const std::string &dest)
{
    std::string pattern = dir_name(dest) + "/." + base_name(dest) + ".c32-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    sigset_t old;
    sigprocmask(SIG_BLOCK, &cleanup_signals, &old);
    int out = mkstemp(buf.data());
    if (out >= 0)
        temp_files.push_back(buf.data());
    sigprocmask(SIG_SETMASK, &old, nullptr);
    if (out < 0)
        return false;
    std::string staging = buf.data();
    bool ok = copy_contents(from, out);
    ok = close(out) == 0 && ok;
    if (!ok || rename(staging.c_str(), dest.c_str()) != 0)
        return false;
    unregister_temp(staging);
    return true;
}

// Moves a finished temporary file to its destination in one step, so that
// the destination is either the old file or the complete new one.
static bool install_output(const std::string &from, const std::string &dest)
{
    if (rename(from.c_str(), dest.c_str()) == 0) {
        unregister_temp(from);
        return true;
    }
    if (errno == EXDEV && copy_into_place(from, dest))
        return true;
    say("cannot write '%s': %s", dest.c_str(), strerror(errno));
    return false;
}

// The file that -S or -c writes for one input.
static std::string output_name(const Options &opt, const Input &in)
{
    if (opt.output != nullptr)
        return opt.output;
    return stem(in.name) + (opt.stop == STOP_COMPILE ? ".s" : ".o");
}

static bool install_outputs(const Options &opt)
{
    bool ok = true;
    for (const Input &in : opt.inputs) {
        const std::string &from = opt.stop == STOP_COMPILE ? in.asm_path : in.obj_path;
        ok = install_output(from, output_name(opt, in)) && ok;
    }
    return ok;
}

// ---------------------------------------------------------------------------
// Running

// Runs the built program with the remaining arguments; returns the exit
// status for the driver: the program's own, or 128 + the signal number.
static int run_program(const Options &opt, const std::string &exe)
{
    std::vector<std::string> argv = {exe};
    argv.insert(argv.end(), opt.run_args.begin(), opt.run_args.end());
    struct sigaction ignore, old_int, old_quit;
    memset(&ignore, 0, sizeof ignore);
    ignore.sa_handler = SIG_IGN;
    // The terminal's interrupt is the program's to handle; the driver only
    // cleans up after it.
    sigaction(SIGINT, &ignore, &old_int);
    sigaction(SIGQUIT, &ignore, &old_quit);
    pid_t pid = spawn(argv, -1, -1, -1);
    int spawn_errno = errno;
    int status = pid < 0 ? 0 : wait_for(pid);
    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGQUIT, &old_quit, nullptr);
    if (pid < 0) {
        say("cannot run the program built in %s: %s (set TMPDIR to a directory "
            "that allows running programs)", temp_dir.c_str(), strerror(spawn_errno));
        return EXIT_FAILED;
    }
    if (WIFSIGNALED(status)) {
        say("%s: killed by signal %d (%s)", opt.inputs[0].name.c_str(), WTERMSIG(status),
            strsignal(WTERMSIG(status)));
        return 128 + WTERMSIG(status);
    }
    return WEXITSTATUS(status);
}

// ---------------------------------------------------------------------------

static bool compile_all(const Tools &tools, Options &opt)
{
    bool ok = true;
    for (size_t k = 0; k < opt.inputs.size(); k++)
        if (opt.inputs[k].kind == IN_C)
            ok = compile_file(tools, opt, opt.inputs[k], k) && ok;
    return ok;
}

static bool assemble_all(const Tools &tools, Options &opt)
{
    bool ok = true;
    for (size_t k = 0; k < opt.inputs.size(); k++)
        if (opt.inputs[k].kind == IN_C || opt.inputs[k].kind == IN_ASM)
            ok = assemble_file(tools, opt.inputs[k], k) && ok;
    return ok;
}

int main(int argc, char **argv)
{
    Options opt = {};
    opt.stop = STOP_LINK;
    parse_command_line(opt, argc, argv);
    check_options(opt);
    install_cleanup();
    if (!check_inputs(opt))
        return EXIT_FAILED;

    bool any_c = false;
    for (const Input &in : opt.inputs)
        any_c = any_c || in.kind == IN_C;
    Tools tools;
    if (!find_tools(opt, tools, any_c, opt.stop == STOP_LINK))
        return EXIT_FAILED;
    if (opt.stop == STOP_LINK && !check_toolchain(tools))
        return EXIT_FAILED;
    if (!make_temp_dir())
        return EXIT_FAILED;

    if (!compile_all(tools, opt))
        return EXIT_FAILED;
    if (opt.stop == STOP_COMPILE)
        return install_outputs(opt) ? EXIT_OK : EXIT_FAILED;
    if (!assemble_all(tools, opt))
        return EXIT_FAILED;
    if (opt.stop == STOP_ASSEMBLE)
        return install_outputs(opt) ? EXIT_OK : EXIT_FAILED;

    std::string exe = temp_path(opt.inputs.size(), opt.run ? stem(opt.inputs[0].name) : "a.out");
    if (!link_program(tools, opt, exe))
        return EXIT_FAILED;
    if (opt.run) {
        int status = run_program(opt, exe);
        fflush(stdout);
        exit(status);
    }
    return install_output(exe, opt.output != nullptr ? opt.output : "a.out") ? EXIT_OK
                                                                                : EXIT_FAILED;
}
