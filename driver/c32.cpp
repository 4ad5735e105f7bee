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
#include <initializer_list>
#include <string>
#include <vector>

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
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
// Standard streams

// Descriptors 0-2 are the children's standard streams: one that the caller
// closed is opened on /dev/null, so that no file the driver opens takes its
// number and is handed to a child as its input or output by mistake.
static void open_standard_streams()
{
    for (int fd = 0; fd <= 2; fd++)
        if (fcntl(fd, F_GETFD) < 0 && open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY) != fd)
            _exit(EXIT_FAILED);
}

// ---------------------------------------------------------------------------
// Temporary files and signals: one private directory, every file in it
// registered, all removed at exit and on a fatal signal.  Output files are
// first written to a registered staging name beside the destination and
// renamed into place.  A fatal signal is passed on to the running child
// (the compiler, the assembler, the linker), which is waited for before the
// files go; the driver then dies of the same signal.  The program that
// --run starts is the exception: the driver stays for its exit status.

static const int fatal_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};
static const size_t NUM_FATAL_SIGNALS = sizeof fatal_signals / sizeof fatal_signals[0];

static std::string temp_base;  // $TMPDIR, or /tmp
static std::string temp_dir;
static std::vector<std::string> temp_files;
static sigset_t cleanup_signals;
static struct sigaction inherited_actions[NUM_FATAL_SIGNALS];  // restored in children
static volatile pid_t running_child;              // the child being waited for, or 0
static volatile sig_atomic_t child_is_program;    // it is --run's program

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

// At exit the signals stay held: the list is destroyed after this runs.
static void remove_temporaries_at_exit()
{
    sigprocmask(SIG_BLOCK, &cleanup_signals, nullptr);
    remove_temporaries();
}

// A signal sent by a process (kill) reached the driver alone and is passed
// on to the child; one from the terminal (si_code SI_KERNEL) reached the
// child's process group, child included, already.  Only async-signal-safe
// calls: kill, waitpid, unlink, rmdir, sigaction, sigprocmask, raise.
static void on_fatal_signal(int sig, siginfo_t *info, void *)
{
    int saved_errno = errno;
    pid_t child = running_child;
    if (child > 0) {
        if (info == nullptr || info->si_code <= 0)
            kill(child, sig);
        if (child_is_program) {
            errno = saved_errno;
            return;
        }
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR)
            ;
    }
    remove_temporaries();
    struct sigaction dfl;
    memset(&dfl, 0, sizeof dfl);
    dfl.sa_handler = SIG_DFL;
    sigaction(sig, &dfl, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, sig);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(sig);
    _exit(128 + sig);
}

// Catches the fatal signals, except those the driver was started with
// ignored (nohup, a background job): they stay ignored, children included.
static void install_cleanup()
{
    sigemptyset(&cleanup_signals);
    for (int sig : fatal_signals)
        sigaddset(&cleanup_signals, sig);
    for (size_t k = 0; k < NUM_FATAL_SIGNALS; k++) {
        sigaction(fatal_signals[k], nullptr, &inherited_actions[k]);
        if (inherited_actions[k].sa_handler == SIG_IGN)
            continue;
        struct sigaction sa;
        memset(&sa, 0, sizeof sa);
        sa.sa_sigaction = on_fatal_signal;
        sa.sa_flags = SA_SIGINFO;
        sa.sa_mask = cleanup_signals;
        sigaction(fatal_signals[k], &sa, nullptr);
    }
    atexit(remove_temporaries_at_exit);
}

// Makes the private temporary directory under $TMPDIR (or /tmp).
static bool make_temp_dir()
{
    const char *base = getenv("TMPDIR");
    if (base == nullptr || *base == '\0')
        base = "/tmp";
    temp_base = base;
    std::string pattern = temp_base + "/c32-XXXXXX";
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

// A fresh name in the temporary directory, registered for removal.  Names
// are numbered, not taken from the inputs, so that they never grow too long.
static std::string temp_path(const std::string &leaf)
{
    std::string path = temp_dir + "/" + leaf;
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

// Opens an input for reading, refusing anything but a regular file.  The
// kind is checked before opening and again on the descriptor, and the open
// cannot block (a FIFO would wait for a writer).  Fills ST; returns the
// descriptor, or -1 after saying what is wrong.
static int open_input(const std::string &name, struct stat &st)
{
    if (stat(name.c_str(), &st) != 0) {
        say("cannot open '%s': %s", name.c_str(), strerror(errno));
        return -1;
    }
    int fd = -1;
    if (S_ISREG(st.st_mode)) {
        fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            say("cannot open '%s': %s", name.c_str(), strerror(errno));
            return -1;
        }
    }
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        say("'%s' is not a regular file", name.c_str());
        if (fd >= 0)
            close(fd);
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Every input must be a readable regular file, and no output may overwrite
// an input.  Reports every problem; returns FALSE if there was one.
static bool check_inputs(const Options &opt)
{
    bool ok = true;
    struct stat out_st;
    bool have_out = opt.output != nullptr && stat(opt.output, &out_st) == 0;
    for (const Input &in : opt.inputs) {
        struct stat st;
        int fd = open_input(in.name, st);
        if (fd < 0) {
            ok = false;
            continue;
        }
        close(fd);
        if (have_out && st.st_dev == out_st.st_dev && st.st_ino == out_st.st_ino)
            usage_error("output file '%s' is the input file '%s'", opt.output, in.name.c_str());
    }
    return ok;
}

// ---------------------------------------------------------------------------
// Tools

// Waits for the running child to end; returns its raw wait status.  It is
// reaped with signals held, so that the handler never signals an id that
// has been reaped (and perhaps reused).
static int wait_for(pid_t pid)
{
    siginfo_t info;
    while (waitid(P_PID, pid, &info, WEXITED | WNOWAIT) < 0 && errno == EINTR)
        ;
    sigset_t old;
    sigprocmask(SIG_BLOCK, &cleanup_signals, &old);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
        ;
    running_child = 0;
    sigprocmask(SIG_SETMASK, &old, nullptr);
    return status;
}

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

// In a child before exec: makes FD its standard stream TARGET (a no-op for
// -1).  FD may already be TARGET; then only close-on-exec is cleared.
static bool move_fd(int fd, int target)
{
    if (fd < 0)
        return true;
    if (fd == target)
        return fcntl(fd, F_SETFD, 0) == 0;
    return dup2(fd, target) == target;
}

// Starts ARGV with the given descriptors as its standard streams (-1 keeps
// the driver's) and makes it the running child.  Returns the child's id,
// or -1 with errno set when the program could not be started.
static pid_t spawn(const std::vector<std::string> &argv, int in_fd, int out_fd, int err_fd)
{
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return -1;
    std::vector<char *> args;
    for (const std::string &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    // Signals are held until the child is known to the handler, and the
    // child must not run the handler before exec.
    sigset_t old_mask;
    sigprocmask(SIG_BLOCK, &cleanup_signals, &old_mask);
    pid_t pid = fork();
    if (pid == 0) {
        for (size_t k = 0; k < NUM_FATAL_SIGNALS; k++)
            sigaction(fatal_signals[k], &inherited_actions[k], nullptr);
        sigprocmask(SIG_SETMASK, &old_mask, nullptr);
        if (move_fd(in_fd, 0) && move_fd(out_fd, 1) && move_fd(err_fd, 2))
            execvp(args[0], args.data());
        int e = errno;
        (void)!write(report[1], &e, sizeof e);
        _exit(127);
    }
    int saved = errno;
    if (pid > 0)
        running_child = pid;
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
        wait_for(pid);
        errno = child_errno;
        return -1;
    }
    return pid;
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
    if (strncmp(s, "[fatal error] ", 14) == 0)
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

// What the compiler said about one file, and where its assembly goes.
struct CompileReport {
    const Input *input;
    bool dump;
    bool dump_header_shown;
    bool failed;      // an error, fatal error or internal error was printed
    int asm_fd;       // the temporary assembly file
    int write_errno;  // why writing it failed, or 0
    std::string pending;  // a diagnostic line not yet ended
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

// Writes all of BUF to FD, resuming after interrupted and partial writes;
// FALSE with errno set when a write failed.
static bool write_all(int fd, const char *buf, size_t n)
{
    while (n > 0) {
        ssize_t k = write(fd, buf, n);
        if (k < 0 && errno == EINTR)
            continue;
        if (k <= 0) {
            if (k == 0)
                errno = EIO;
            return false;
        }
        buf += k;
        n -= k;
    }
    return true;
}

// Passes on every complete line of diagnostics in REP.pending plus BUF.
static void take_diagnostics(CompileReport &rep, const char *buf, size_t n)
{
    rep.pending.append(buf, n);
    size_t start = 0, nl;
    while ((nl = rep.pending.find('\n', start)) != std::string::npos) {
        pass_line(rep, rep.pending.substr(start, nl - start));
        start = nl + 1;
    }
    rep.pending.erase(0, start);
}

// Copies the compiler's assembly (ASM_FD) into the temporary file and passes
// its diagnostics (ERR_FD) on, until it has closed both.  After a failed
// write the rest of the assembly is read and dropped: the compiler still
// finishes and its diagnostics are all seen.
static void relay_compiler(CompileReport &rep, int asm_fd, int err_fd)
{
    struct pollfd fds[2] = {{asm_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
    char buf[65536];
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (struct pollfd &p : fds) {
            if (p.fd < 0 || p.revents == 0)
                continue;
            ssize_t n = read(p.fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                p.fd = -1;
            else if (&p == &fds[1])
                take_diagnostics(rep, buf, n);
            else if (rep.write_errno == 0 && !write_all(rep.asm_fd, buf, n))
                rep.write_errno = errno;
        }
    }
    if (!rep.pending.empty())
        pass_line(rep, rep.pending);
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

// Closes every descriptor in the list that is open.
static void close_fds(std::initializer_list<int> fds)
{
    for (int fd : fds)
        if (fd >= 0)
            close(fd);
}

// Compiles one C file into IN.asm_path; TRUE when it compiled cleanly and
// the whole assembly was written.  The compiler writes into a pipe and the
// driver into the file, so that a full disk is noticed whatever the
// compiler does about its own write errors.
static bool compile_file(const Tools &tools, const Options &opt, Input &in, size_t index)
{
    const char *name = in.name.c_str();
    in.asm_path = temp_path(std::to_string(index) + ".s");
    struct stat st;
    int src = open_input(in.name, st);
    if (src < 0)
        return false;
    int out = open(in.asm_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0) {
        say("%s: cannot write the assembly in %s: %s", name, temp_base.c_str(), strerror(errno));
        close(src);
        return false;
    }
    int asm_pipe[2] = {-1, -1}, err_pipe[2] = {-1, -1};
    pid_t pid = -1;
    if (pipe2(asm_pipe, O_CLOEXEC) == 0 && pipe2(err_pipe, O_CLOEXEC) == 0)
        pid = spawn({tools.compiler}, src, asm_pipe[1], err_pipe[1]);
    int spawn_errno = errno;
    close_fds({src, asm_pipe[1], err_pipe[1]});
    if (pid < 0) {
        close_fds({out, asm_pipe[0], err_pipe[0]});
        say("cannot run %s: %s", tools.compiler.c_str(), strerror(spawn_errno));
        return false;
    }
    CompileReport rep = {&in, opt.dump, false, false, out, 0, ""};
    relay_compiler(rep, asm_pipe[0], err_pipe[0]);
    close_fds({asm_pipe[0], err_pipe[0]});
    int status = wait_for(pid);
    if (close(out) != 0 && rep.write_errno == 0)
        rep.write_errno = errno;
    report_compiler_status(rep, status);
    if (rep.write_errno != 0)
        say("%s: cannot write the assembly in %s: %s", name, temp_base.c_str(),
            strerror(rep.write_errno));
    return !rep.failed && rep.write_errno == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Assembles IN (compiled, or a .s input) into IN.obj_path.
static bool assemble_file(const Tools &tools, Input &in, size_t index)
{
    const std::string &source = in.kind == IN_C ? in.asm_path : in.name;
    in.obj_path = temp_path(std::to_string(index) + ".o");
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

// Copies the temporary file FROM into the open file OUT, which is DEST as
// the user named it; says what failed, with its cause.
static bool copy_contents(const std::string &from, int out, const std::string &dest)
{
    int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        say("cannot read '%s': %s", from.c_str(), strerror(errno));
        return false;
    }
    char chunk[65536];
    for (;;) {
        ssize_t n = read(in, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            break;
        if (n < 0 || !write_all(out, chunk, n)) {
            if (n < 0)
                say("cannot read '%s': %s", from.c_str(), strerror(errno));
            else
                say("cannot write '%s': %s", dest.c_str(), strerror(errno));
            close(in);
            return false;
        }
    }
    close(in);
    return true;
}

// Copies FROM to a staging file in DEST's directory, then renames it into
// place: for a destination on another file system than the temporary
// directory.  A failed copy is removed and DEST is left as it was.
static bool copy_into_place(const std::string &from, const std::string &dest)
{
    std::string pattern = dir_name(dest) + "/.c32-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    sigset_t old;
    sigprocmask(SIG_BLOCK, &cleanup_signals, &old);
    int out = mkostemp(buf.data(), O_CLOEXEC);
    if (out >= 0)
        temp_files.push_back(buf.data());
    sigprocmask(SIG_SETMASK, &old, nullptr);
    if (out < 0) {
        say("cannot write '%s': %s", dest.c_str(), strerror(errno));
        return false;
    }
    std::string staging = buf.data();
    struct stat st;
    bool ok = copy_contents(from, out, dest);
    if (ok && (stat(from.c_str(), &st) != 0 || fchmod(out, st.st_mode & 07777) != 0)) {
        say("cannot write '%s': %s", dest.c_str(), strerror(errno));
        ok = false;
    }
    if (close(out) != 0 && ok) {
        say("cannot write '%s': %s", dest.c_str(), strerror(errno));
        ok = false;
    }
    if (ok && rename(staging.c_str(), dest.c_str()) != 0) {
        say("cannot write '%s': %s", dest.c_str(), strerror(errno));
        ok = false;
    }
    if (!ok)
        unlink(staging.c_str());
    unregister_temp(staging);
    return ok;
}

// Writes FROM into DEST, which exists and is neither a regular file nor a
// directory (a device such as /dev/null, a FIFO): it is written in place,
// as there is no file to replace.
static bool write_in_place(const std::string &from, const std::string &dest)
{
    int out = open(dest.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (out < 0) {
        say("cannot write '%s': %s", dest.c_str(), strerror(errno));
        return false;
    }
    bool ok = copy_contents(from, out, dest);
    if (close(out) != 0 && ok) {
        say("cannot write '%s': %s", dest.c_str(), strerror(errno));
        ok = false;
    }
    return ok;
}

// Puts a finished temporary file at its destination.  A regular file, a
// symbolic link or nothing there is replaced in one step, so that the
// destination is either the old file or the complete new one; anything
// else but a directory is written in place.
static bool install_output(const std::string &from, const std::string &dest)
{
    struct stat st;
    if (lstat(dest.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        if (!S_ISDIR(st.st_mode))
            return write_in_place(from, dest);
        say("cannot write '%s': %s", dest.c_str(), strerror(EISDIR));
        return false;
    }
    if (rename(from.c_str(), dest.c_str()) == 0) {
        unregister_temp(from);
        return true;
    }
    if (errno == EXDEV)
        return copy_into_place(from, dest);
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
    // Signals from the terminal reach the program itself, and those sent
    // to the driver are passed on to it; either way the driver stays for
    // the program's status.
    child_is_program = 1;
    pid_t pid = spawn(argv, -1, -1, -1);
    int spawn_errno = errno;
    int status = pid < 0 ? 0 : wait_for(pid);
    child_is_program = 0;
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
    open_standard_streams();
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

    std::string exe = temp_path("a.out");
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
