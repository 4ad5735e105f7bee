/* c32: the user's front door to the compiler.  Runs each C file through
   the C preprocessor, compiles the result with `compiler` (source on
   standard input, assembly on standard output), assembles that with the
   built-in assembler as it arrives (or with `gcc -m32 -c`, --as=gnu) and
   links the objects with the print-helper library and the C library.  The compiler's diagnostics are passed through
   with the file and line they came from in front; a file with errors stops the build before
   anything is assembled, and no output file is left half-written.  This
   file holds the steps; the modules beside it hold the command line, the
   diagnostics, the toolchain's commands, the files, the signals and the
   children. */

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "assembler.h"
#include "codemap.h"
#include "cpp.h"
#include "diagnostics.h"
#include "files.h"
#include "options.h"
#include "page.h"
#include "preprocess.h"
#include "process.h"
#include "signals.h"
#include "toolchain.h"

static const char *const C32_VERSION = "0.1.0";

/* The system that c32's programs run on, as the C compiler names it. */
static const char *const C32_MACHINE = "i386-linux-gnu";

/* The driver's own statuses; a usage error exits with 2 (dg_usage_error). */
enum EXIT_STATUS { EXIT_OK = 0, EXIT_FAILED = 1 };

static void print_help()
{
    fputs(
        "Usage: c32 [options] file... [-o output]\n"
        "       c32 [options] --run file... [options] [--] [argument...]\n"
        "       c32 [options] --explain file.c... [-o page.html]\n"
        "\n"
        "Preprocesses C files (.c; - is standard input) with c32's preprocessor\n"
        "and headers, compiles them into 32-bit x86 assembly,\n"
        "assembles that with its own assembler and links the objects with\n"
        "libtestsupport.a and the C library.  Files ending in .s are assembled\n"
        "with gcc -m32, files ending in .o or .a are linked as they are.\n"
        "\n"
        "Options:\n"
        "  -o FILE     write the output to FILE (default a.out; with -S or -c,\n"
        "              NAME.s or NAME.o for each NAME.c, in the current directory;\n"
        "              with -E, standard output); -o - with -S or -E is standard\n"
        "              output\n"
        "  -E          stop after preprocessing: write the preprocessed text\n"
        "  -S          stop after compiling: write the assembly\n"
        "  -c          stop after assembling: write the object files\n"
        "  -D NAME[=VALUE], -U NAME, -I DIR\n"
        "              define or undefine a macro, search DIR for headers (in\n"
        "              the order given)\n"
        "  -l NAME, -L DIR\n"
        "              link with libNAME, search DIR for libraries (in their\n"
        "              place among the input files)\n"
        "  -include FILE, -isystem DIR, -idirafter DIR, -nostdinc, -Wp,...\n"
        "              as for the C compiler's preprocessor\n"
        "  -Wl,..., -Xlinker OPT, -static, -pthread, -nostdlib; -Wa,...\n"
        "              passed to the linker (in their place); to the assembler\n"
        "  -std=NAME, -ansi\n"
        "              the C standard (c89, c99, gnu99, c11, c17, ...)\n"
        "  -x LANG     the kind of the files after it: c, cpp-output, assembler,\n"
        "              assembler-with-cpp, none\n"
        "  -fsyntax-only\n"
        "              compile and report only\n"
        "  -M, -MM, -MD, -MMD, -MF FILE, -MT T, -MQ T, -MP\n"
        "              rules for make, as the C compiler writes them\n"
        "  -w          show no warnings\n"
        "  -Werror     make warnings errors\n"
        "  -g          debugging information for gdb (full language; -g0: none)\n"
        "  -Wall, -W..., -O..., -f..., -pedantic, -pipe, -m32\n"
        "              accepted (-fPIC, -shared and the like are refused)\n"
        "  -v          show the commands run\n"
        "  -dumpversion, -dumpmachine\n"
        "              show the version, the target\n"
        "  -O0         the full language's code as the stack machine writes it,\n"
        "              unoptimized (-O, -O1 to -O3, -Os: optimized, the default)\n"
        "  --strict    compile the specified language with compiler, not the\n"
        "              full language of compiler-ext\n"
        "  --dump      show each file's symbol table on standard error (with\n"
        "              --strict, compile with compiler-dump)\n"
        "  --explain   write NAME.html (or -o's file; - for standard output) for\n"
        "              each NAME.c: a page of the source beside its assembly, each\n"
        "              line beside the code it produced; builds nothing else\n"
        "  --explain-compare\n"
        "              --explain with a second column: the optimized code beside\n"
        "              the stack machine's (with --strict, the full language's\n"
        "              stack machine beside the specified language's)\n"
        "  --as=gnu    assemble the compiled C files with gcc -m32 too (so do -Wa\n"
        "              options)\n"
        "  --as=builtin\n"
        "              assemble the .s files with c32's own assembler too (it knows\n"
        "              the instructions and directives that c32 writes)\n"
        "  --cpp=system\n"
        "              preprocess with the C compiler's preprocessor (by default\n"
        "              c32's own, --cpp=builtin, does it in process; the C\n"
        "              compiler's still does for -M, -MD, -dM, -C and the like)\n"
        "  --run       build a temporary executable and run it; the arguments after\n"
        "              the next -- (without one, after the input files) are passed\n"
        "              to the program, and c32 exits with its status\n"
        "  -h, --help  show this help\n"
        "  --version   show the version\n"
        "\n"
        "Environment: C32_CC names the C compiler that assembles and links\n"
        "(default gcc); TMPDIR is where temporary files are made; what the C\n"
        "compiler says of itself is kept in $XDG_CACHE_HOME/c32 (or\n"
        "~/.cache/c32), unless C32_NO_CACHE=1.\n"
        "\n"
        "Exit status: 0 on success; 1 when a file cannot be read, compiled,\n"
        "assembled or linked; 2 for a usage error; with --run, the program's.\n",
        stdout);
}

/* What -v shows first, on standard error, as the C compiler does. */
static void print_verbose_version()
{
    fprintf(stderr, "c32 version %s\nTarget: %s\n", C32_VERSION, C32_MACHINE);
}

/* Reads the command line, response files expanded; shows the help, the
   version, what -dumpversion or -dumpmachine asks for or a usage error
   and exits when that is what it asks for. */
static OPTIONS read_command_line(int argc, char **argv)
{
    OPTIONS opt =
        op_parse(op_expand_response_files(std::vector<std::string>(argv + 1, argv + argc)));
    if (opt.action == OA_HELP)
        print_help();
    else if (opt.action == OA_VERSION)
        printf("c32 %s\n", C32_VERSION);
    else if (opt.action == OA_DUMP_VERSION)
        printf("%s\n", C32_VERSION);
    else if (opt.action == OA_DUMP_MACHINE)
        printf("%s\n", C32_MACHINE);
    else if (opt.action == OA_VERBOSE_VERSION)
        print_verbose_version();
    if (opt.action != OA_BUILD && opt.action != OA_USAGE_ERROR)
        exit(fl_flush_standard_output() ? EXIT_OK : EXIT_FAILED);
    if (opt.verbose) {
        print_verbose_version();
        pr_set_verbose(true);
    }
    if (opt.action == OA_USAGE_ERROR)
        dg_usage_error("%s", opt.usage_error.c_str());
    return opt;
}

/* Every input must be a readable regular file, and no output may overwrite
   an input.  Reports every problem; returns FALSE if there was one. */
static bool check_inputs(const OPTIONS &opt)
{
    bool ok = true;
    struct stat out_st;
    bool have_out = !opt.output.empty() && stat(opt.output.c_str(), &out_st) == 0;
    for (const INPUT &in : opt.inputs) {
        if (!op_is_file(in) || in.name == "-")
            continue;
        struct stat st;
        int fd = fl_open_input(in.name, st);
        if (fd < 0) {
            ok = false;
            continue;
        }
        close(fd);
        if (have_out && st.st_dev == out_st.st_dev && st.st_ino == out_st.st_ino)
            dg_usage_error("output file '%s' is the input file '%s'", opt.output.c_str(),
                           in.name.c_str());
    }
    return ok;
}

/* Closes every descriptor in the list that is open. */
static void close_fds(std::initializer_list<int> fds)
{
    for (int fd : fds)
        if (fd >= 0)
            close(fd);
}

/* Explains a step (the preprocessor, compiler, assembler or linker) that
   ended with the wait STATUS, for FILE (or "" for the whole program): a
   signal always, a failing exit status when the step did not say why
   itself (SAID_WHY). */
static void report_step(const std::string &file, const char *step, int status, bool said_why)
{
    std::string where = file.empty() ? "" : file + ": ";
    if (WIFSIGNALED(status))
        dg_say("%sthe %s was killed by signal %d (%s)", where.c_str(), step, WTERMSIG(status),
               strsignal(WTERMSIG(status)));
    else if (WEXITSTATUS(status) != 0 && !said_why)
        dg_say("%sthe %s stopped with exit status %d", where.c_str(), step, WEXITSTATUS(status));
}

/* A child whose standard error is held until it has ended: the
   preprocessor, or the assembler of a C file. */
struct HELD_CHILD {
    pid_t pid;     /* -1 when it is not running */
    int messages;  /* its message file (pr_message_file), or -1 */
};

/* ------------------------------------------------------------------------
   Preprocessing */

/* The preprocessor's options for the rules for make of IN: -M or -MM
   write them in place of the text, -MD and -MMD into IN.deps_path, for
   the target that the C compiler would name when none is given. */
static std::vector<std::string> deps_flags(const OPTIONS &opt, const INPUT &in)
{
    const DEPS &d = opt.deps;
    std::vector<std::string> flags;
    if (d.mode == DEPS_ONLY)
        flags.push_back(d.user_headers_only ? "-MM" : "-M");
    if (d.mode == DEPS_BESIDE)
        flags.insert(flags.end(), {d.user_headers_only ? "-MMD" : "-MD", "-MF", in.deps_path});
    if (d.mode == DEPS_BESIDE && !d.targets_given)
        flags.insert(flags.end(), {"-MQ", op_deps_target(opt, in)});
    if (d.mode != DEPS_NONE)
        flags.insert(flags.end(), d.flags.begin(), d.flags.end());
    return flags;
}

/* Starts the preprocessor on IN with its output into OUT_FD; pid -1 after
   saying why it could not start.  For "-" it reads a copy of standard
   input: in its own process group it may not read the terminal. */
static std::vector<std::string> preprocessor_command(const TOOLS &tools, const OPTIONS &opt,
                                                     const INPUT &in)
{
    std::vector<std::string> flags = opt.cpp_options;
    if (opt.no_warnings)
        flags.push_back("-w");
    if (opt.warnings_are_errors)
        flags.push_back("-Werror");
    std::vector<std::string> deps = deps_flags(opt, in);
    flags.insert(flags.end(), deps.begin(), deps.end());
    return tc_command(TC_PREPROCESS, tools, "", {fl_operand(in.name)}, flags);
}

static HELD_CHILD start_preprocessor(const TOOLS &tools, const OPTIONS &opt, const INPUT &in,
                                     int out_fd)
{
    int in_fd = in.name == "-" ? fl_standard_input_copy() : -1;
    if (in.name == "-" && in_fd < 0)
        return HELD_CHILD{-1, -1};
    HELD_CHILD pp = {-1, pr_message_file()};
    pp.pid = pr_spawn(preprocessor_command(tools, opt, in), in_fd, out_fd, pp.messages);
    if (pp.pid < 0) {
        dg_say("cannot run %s: %s", tools.cc.c_str(), strerror(errno));
        pr_take_messages(pp.messages);
    }
    close_fds({in_fd});
    return pp;
}

/* Waits for the preprocessor PP and shows its messages; TRUE when it
   succeeded.  When c32's headers were not found, that may be why not. */
static bool preprocessor_done(const TOOLS &tools, const INPUT &in, HELD_CHILD &pp)
{
    int status = pr_wait(pp.pid);
    std::string messages = pr_take_messages(pp.messages);
    dg_show(messages);
    if (status == 0)
        return true;
    report_step(op_display_name(in), "preprocessor", status, !messages.empty());
    if (tools.include.empty() && !tools.no_std_headers)
        dg_say("c32's headers were not found: looked for %s", tools.include_candidates.c_str());
    return false;
}

/* --cpp=builtin: preprocesses IN into TEXT in process, with the command
   line that the C compiler's preprocessor would get; FALSE in HANDLED when
   that holds an option that only the C compiler's knows (-M, -dM, ...). */
static bool builtin_preprocess(const TOOLS &tools, const OPTIONS &opt, const INPUT &in,
                               std::string &text, bool &handled)
{
    std::vector<std::string> argv = preprocessor_command(tools, opt, in);
    std::string why;
    handled = opt.builtin_cpp && cpp_supports(argv, why);
    if (!handled)
        return false;
    if (opt.verbose)
        dg_show_command(argv);
    int in_fd = in.name == "-" ? fl_standard_input_copy() : -1;
    if (in.name == "-" && in_fd < 0)
        return false;
    std::string messages;
    int status = cpp_run(argv, in_fd, text, messages);
    close_fds({in_fd});
    bool color = opt.color == 1 || (opt.color == 2 && isatty(2) && getenv("TERM") != nullptr &&
                                    strcmp(getenv("TERM"), "dumb") != 0);
    dg_show(dg_preprocessor_messages(messages, opt.show_caret, color));
    if (status != 0 && messages.empty())
        report_step(op_display_name(in), "preprocessor", status << 8, false);
    return status == 0;
}

/* Preprocesses IN into TEXT, in memory: a full temporary directory stops
   only what must be written there. */
static bool preprocess_to_memory(const TOOLS &tools, const OPTIONS &opt, const INPUT &in,
                                 std::string &text)
{
    bool handled, ok = builtin_preprocess(tools, opt, in, text, handled);
    if (handled)
        return ok;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        dg_say("cannot make a pipe: %s", strerror(errno));
        return false;
    }
    HELD_CHILD pp = start_preprocessor(tools, opt, in, fds[1]);
    close(fds[1]);
    char buf[65536];
    ssize_t n;
    while (pp.pid >= 0 && ((n = read(fds[0], buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR)))
        if (n > 0)
            text.append(buf, n);
    close(fds[0]);
    return pp.pid >= 0 && preprocessor_done(tools, in, pp);
}

/* The temporary file of IN's rules for make (-MD), if they are asked for. */
static void name_deps_file(const OPTIONS &opt, INPUT &in, size_t index)
{
    if (opt.deps.mode == DEPS_BESIDE && in.kind == IN_C)
        in.deps_path = fl_temp_path(std::to_string(index) + ".d");
}

/* -E: preprocesses IN into IN.pp_path (with -M, its rules for make). */
static bool preprocess_file(const TOOLS &tools, const OPTIONS &opt, INPUT &in, size_t index)
{
    in.pp_path = fl_temp_path(std::to_string(index) + ".i");
    name_deps_file(opt, in, index);
    std::string text;
    bool handled, done = builtin_preprocess(tools, opt, in, text, handled);
    int out = open(in.pp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0) {
        dg_say("%s: cannot write the preprocessed text in %s: %s", in.name.c_str(),
               fl_temp_base().c_str(), strerror(errno));
        return false;
    }
    if (handled) {
        bool written = done && fl_write_all(out, text.data(), text.size());
        if (done && !written)
            dg_say("%s: cannot write the preprocessed text in %s: %s", in.name.c_str(),
                   fl_temp_base().c_str(), strerror(errno));
        close(out);
        return written;
    }
    HELD_CHILD pp = start_preprocessor(tools, opt, in, out);
    close(out);
    return pp.pid >= 0 && preprocessor_done(tools, in, pp);
}

/* A preprocessed input (.i, or - with -x cpp-output) read into TEXT as
   the preprocessor would have written it: the compiler takes it as it is. */
static bool read_preprocessed(const INPUT &in, std::string &text)
{
    if (in.name != "-")
        return fl_read_file(in.name, text);
    int fd = fl_standard_input_copy();
    if (fd < 0)
        return false;
    char buf[65536];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0)
            text.append(buf, n);
    close(fd);
    return n == 0;
}

/* The compiler's input TEXT in an anonymous file in memory, read from its
   start; -1 after saying why not. */
static int source_file(const std::string &text)
{
    int fd = memfd_create("c32-source", MFD_CLOEXEC);
    if (fd < 0 || !fl_write_all(fd, text.data(), text.size()) || lseek(fd, 0, SEEK_SET) != 0) {
        dg_say("cannot hold the preprocessed text: %s", strerror(errno));
        if (fd >= 0)
            close(fd);
        return -1;
    }
    return fd;
}

/* ------------------------------------------------------------------------
   Compiling */

/* What the compiler said about one file, and where its assembly goes. */
struct COMPILE_REPORT {
    DG_RELAY relay;      /* its diagnostics, passed on */
    PP_ASM lines;        /* its line comments, put on the .c file's lines */
    int asm_fd;          /* the temporary assembly file, or the assembler's input */
    int write_errno;     /* why writing it failed, or 0 */
    bool to_assembler;   /* asm_fd is a socket that the assembler reads */
    std::string *kept_assembly = nullptr;  /* --explain: the assembly kept here */
    std::string *kept_messages = nullptr;  /* --explain: its diagnostics held here */
    ASSEMBLY *assembly = nullptr;  /* or the built-in assembler takes it (asm_fd -1) */
};

/* Sends all N bytes of BUF into the socket FD; a reader that has gone is
   EPIPE, not SIGPIPE, which the driver takes for a fatal signal. */
static bool send_all(int fd, const char *buf, size_t n)
{
    while (n > 0) {
        ssize_t k = send(fd, buf, n, MSG_NOSIGNAL);
        if (k < 0 && errno == EINTR)
            continue;
        if (k <= 0)
            return false;
        buf += k;
        n -= (size_t)k;
    }
    return true;
}

/* Writes TEXT, assembly, into the report's file or the assembler, unless a
   write failed. */
static void write_assembly(COMPILE_REPORT &rep, const std::string &text)
{
    if (rep.kept_assembly != nullptr) {
        *rep.kept_assembly += text;
        return;
    }
    if (rep.write_errno != 0)
        return;
    bool written = rep.to_assembler ? send_all(rep.asm_fd, text.data(), text.size())
                                    : fl_write_all(rep.asm_fd, text.data(), text.size());
    if (!written)
        rep.write_errno = errno;
}

/* Takes one read from the compiler's output FD into the assembly file or
   the relay; FALSE at the end of that stream.  After a failed write the
   rest of the assembly is read and dropped: the compiler still finishes
   and its diagnostics are all seen. */
static bool take_output(COMPILE_REPORT &rep, int fd, bool is_diagnostics)
{
    char buf[65536];
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR)
        return true;
    if (n <= 0)
        return false;
    if (is_diagnostics && rep.kept_messages != nullptr)
        rep.kept_messages->append(buf, n);
    else if (is_diagnostics)
        dg_show(dg_take(rep.relay, buf, n));
    else if (rep.assembly != nullptr)
        as_take(rep.assembly, buf, (size_t)n);
    else
        write_assembly(rep, pp_asm_take(rep.lines, buf, n));
    return true;
}

/* Copies the compiler's assembly (ASM_FD) into the temporary file and passes
   its diagnostics (ERR_FD) on, until it has closed both. */
static void relay_compiler(COMPILE_REPORT &rep, int asm_fd, int err_fd)
{
    struct pollfd fds[2] = {{asm_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (struct pollfd &p : fds)
            if (p.fd >= 0 && p.revents != 0 && !take_output(rep, p.fd, &p == &fds[1]))
                p.fd = -1;
    }
    dg_show(dg_finish(rep.relay));
    if (rep.assembly == nullptr)
        write_assembly(rep, pp_asm_finish(rep.lines));
}

/* -std=NAME for the full language's compiler; nothing for the default. */
static std::vector<std::string> standard_flags(const OPTIONS &opt)
{
    if (opt.standard.empty())
        return {};
    return {"-std=" + opt.standard};
}

/* Starts the compiler on SRC with its output and diagnostics into two new
   pipes, whose reading ends land in ASM_PIPE and ERR_PIPE; the compiler's
   id, or -1 after saying why it could not start. */
static pid_t start_compiler(const TOOLS &tools, const OPTIONS &opt, int src, int &asm_read,
                            int &err_read, const std::string &line_map = "")
{
    std::vector<std::string> flags = opt.strict ? std::vector<std::string>() : standard_flags(opt);
    if (!line_map.empty())
        flags.insert(flags.end(), {"-g", "--line-map=" + line_map});
    int asm_pipe[2] = {-1, -1}, err_pipe[2] = {-1, -1};
    pid_t pid = -1;
    if (pipe2(asm_pipe, O_CLOEXEC) == 0 && pipe2(err_pipe, O_CLOEXEC) == 0) {
        /* A larger pipe for the assembly where the system allows it: the
           compiler and the driver take turns far less often. */
        fcntl(asm_pipe[1], F_SETPIPE_SZ, 1 << 20);
        pid = pr_spawn(tc_command(TC_COMPILE, tools, "", {}, flags), src, asm_pipe[1], err_pipe[1]);
    }
    int spawn_errno = errno;
    close_fds({asm_pipe[1], err_pipe[1]});
    asm_read = asm_pipe[0];
    err_read = err_pipe[0];
    if (pid < 0) {
        close_fds({asm_read, err_read});
        dg_say("cannot run %s: %s", tools.compiler.c_str(), strerror(spawn_errno));
    }
    return pid;
}

/* Opens the temporary assembly file of input IN; -1 after saying why not. */
static int open_assembly(const INPUT &in)
{
    int out = open(in.asm_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0)
        dg_say("%s: cannot write the assembly in %s: %s", in.name.c_str(),
               fl_temp_base().c_str(), strerror(errno));
    return out;
}

/* Starts the assembler on IN's assembly, which it reads from a socket whose
   writing end lands in ASM_WRITE, with its object in IN.obj_path and its
   messages held in an anonymous file; pid -1 after saying why not. */
static HELD_CHILD start_assembler(const TOOLS &tools, const OPTIONS &opt, INPUT &in,
                                  size_t index, int &asm_write)
{
    in.obj_path = fl_temp_path(std::to_string(index) + ".o");
    HELD_CHILD as = {-1, pr_message_file()};
    int sv[2] = {-1, -1};
    if (as.messages >= 0 && socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) == 0)
        as.pid = pr_spawn(tc_command(TC_ASSEMBLE_STDIN, tools, in.obj_path, {}, opt.asm_options),
                          sv[0], -1, as.messages);
    int spawn_errno = errno;
    close_fds({sv[0]});
    asm_write = sv[1];
    if (as.pid < 0) {
        close_fds({sv[1], as.messages});
        asm_write = as.messages = -1;
        dg_say("cannot run %s: %s", tools.cc.c_str(), strerror(spawn_errno));
    }
    return as;
}

/* Waits for the assembler, whose input has been closed, and keeps its
   status and messages in IN for assemble_file.  Whatever the assembler
   says about a file that did not compile is never shown. */
static void assembler_done(HELD_CHILD &as, INPUT &in, bool input_whole)
{
    int status = pr_wait(as.pid);
    in.assembled = true;
    in.assembled_ok = input_whole && status == 0;
    in.assembler_status = status;
    in.assembler_messages = pr_take_messages(as.messages);
}

/* Writes the object that AS made into IN.obj_path in the temporary
   directory; FALSE with the reason in MESSAGE. */
static bool write_object(INPUT &in, size_t index, ASSEMBLY *as, std::string &message)
{
    in.obj_path = fl_temp_path(std::to_string(index) + ".o");
    int fd = open(in.obj_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    bool ok = fd >= 0 && as_write(as, [fd](const char *p, size_t n) {
        return fl_write_all(fd, p, n);
    });
    int write_errno = errno;
    if (fd >= 0 && close(fd) != 0 && ok) {
        ok = false;
        write_errno = errno;
    }
    if (!ok) {
        unlink(in.obj_path.c_str());
        message = op_display_name(in) + ": cannot write the object in " + fl_temp_base() + ": " +
                  strerror(write_errno);
    }
    return ok;
}

/* Ends the built-in assembly AS of IN (of its whole text when
   INPUT_WHOLE) with the object in IN.obj_path, and keeps the outcome in
   IN for assemble_file as assembler_done does.  A refusal of the
   compiler's output says so. */
static void builtin_done(ASSEMBLY *as, INPUT &in, size_t index, bool input_whole)
{
    std::string message;
    bool assembled = input_whole && as_finish(as, message);
    if (input_whole && !assembled)
        message += "\nc32: " + in.name + ": the assembler refused the compiler's output";
    bool ok = assembled && write_object(in, index, as, message);
    as_end(as);
    in.assembled = true;
    in.assembled_in_process = true;
    in.assembled_ok = ok;
    in.assembler_status = 0;
    in.assembler_messages = message.empty() ? "" : "c32: " + message + "\n";
}

/* Writes MAP for the compiler's -g into a temporary file, its name in
   PATH: the number of files, their names one a line, then a line "FROM
   FILE LINE" wherever the compiler's line FROM does not follow on from
   the line before it.  A file that no marker names (a text without
   markers) is NAME. */
static bool write_line_map(const PP_MAP &map, size_t index, const std::string &name,
                           std::string &path)
{
    path = fl_temp_path(std::to_string(index) + ".lines");
    std::string text = std::to_string(map.files.size()) + "\n";
    for (const std::string &file : map.files)
        text += (file.empty() ? name : file) + "\n";
    if (map.runs.empty())
        text += "1 0 1\n";
    for (const PP_RUN &run : map.runs)
        text += std::to_string(run.first) + " " + std::to_string(run.place.file) + " " +
                std::to_string(run.place.line) + "\n";
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    bool ok = fd >= 0 && fl_write_all(fd, text.data(), text.size());
    if (fd >= 0 && close(fd) != 0)
        ok = false;
    if (ok)
        return true;
    dg_say("cannot write %s: %s", path.c_str(), strerror(errno));
    return false;
}

/* Preprocesses and compiles one C file into IN.asm_path, or with
   TO_ASSEMBLER straight into the assembler: the built-in one (BUILTIN), or
   the GNU assembler, which runs beside the compiler (the object goes to
   IN.obj_path); TRUE when it compiled cleanly and the whole assembly was
   written.  The compiler writes into a pipe and the
   driver into the file or the assembler, putting the line comments on the
   .c file's lines on the way, so that a full disk is noticed whatever the
   compiler does about its own write errors. */
static bool compile_file(const TOOLS &tools, const OPTIONS &opt, INPUT &in, size_t index,
                         bool to_assembler, bool builtin)
{
    if (!to_assembler)
        in.asm_path = fl_temp_path(std::to_string(index) + ".s");
    name_deps_file(opt, in, index);
    std::string text;
    if (in.kind == IN_PREPROCESSED ? !read_preprocessed(in, text)
                                   : !preprocess_to_memory(tools, opt, in, text))
        return false;
    PP_SOURCE source = pp_split(text);
    std::string().swap(text);
    int src = source_file(source.text);  /* the text stays for the carets */
    if (src < 0)
        return false;
    std::string line_map;
    if (opt.debug && !opt.strict &&
        !write_line_map(source.map, index, op_display_name(in), line_map)) {
        close(src);
        return false;
    }
    int out = -1;
    HELD_CHILD as = {-1, -1};
    ASSEMBLY *assembly = builtin ? as_begin(op_display_name(in), true) : nullptr;
    if (to_assembler && !builtin)
        as = start_assembler(tools, opt, in, index, out);
    else if (!to_assembler)
        out = open_assembly(in);
    int asm_read = -1, err_read = -1;
    pid_t pid = out < 0 && !builtin ? -1
                                    : start_compiler(tools, opt, src, asm_read, err_read, line_map);
    close(src);
    if (pid < 0) {
        close_fds({out});
        if (as.pid >= 0)
            assembler_done(as, in, false);
        if (builtin)
            builtin_done(assembly, in, index, false);
        return false;
    }
    COMPILE_REPORT rep = {dg_relay(op_display_name(in), opt.dump, opt.no_warnings, &source.map),
                          pp_asm(&source.map), out, 0, to_assembler && !builtin};
    rep.assembly = assembly;
    rep.relay.warnings_are_errors = opt.warnings_are_errors;
    rep.relay.input = &source.text;
    rep.relay.show_caret = opt.show_caret;
    rep.relay.color = opt.color == 1 || (opt.color == 2 && isatty(2) && getenv("TERM") != nullptr &&
                                         strcmp(getenv("TERM"), "dumb") != 0);
    rep.relay.warnings_off = opt.warnings_off;
    rep.relay.warnings_on = opt.warnings_on;
    relay_compiler(rep, asm_read, err_read);
    close_fds({asm_read, err_read});
    int status = pr_wait(pid);
    if (out >= 0 && close(out) != 0 && rep.write_errno == 0)
        rep.write_errno = errno;
    report_step(rep.relay.file, "compiler", status, rep.relay.failed);
    if (rep.relay.warned)
        dg_say("all warnings being treated as errors");
    bool compiled = !rep.relay.failed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (builtin)
        builtin_done(assembly, in, index, compiled);
    else if (to_assembler) {
        /* The assembler that stopped reading says why when its turn comes. */
        assembler_done(as, in, rep.write_errno == 0);
        rep.write_errno = 0;
    }
    if (rep.write_errno != 0)
        dg_say("%s: cannot write the assembly in %s: %s", in.name.c_str(),
               fl_temp_base().c_str(), strerror(rep.write_errno));
    return compiled && rep.write_errno == 0;
}

/* ------------------------------------------------------------------------
   Assembling, linking, running */

/* Assembles the .s input IN with the built-in assembler. */
static bool assemble_builtin(INPUT &in, size_t index)
{
    std::string text, message;
    if (!fl_read_file(in.name, text))
        return false;
    ASSEMBLY *as = as_begin(in.name, false);
    as_take(as, text.data(), text.size());
    std::string().swap(text);
    bool ok = as_finish(as, message) && write_object(in, index, as, message);
    as_end(as);
    if (!ok)
        dg_say("%s", message.c_str());
    return ok;
}

/* Assembles IN (compiled, or a .s input) into IN.obj_path.  A C file that
   was assembled as it compiled shows the assembler's messages now, in
   their place among the files. */
static bool assemble_file(const TOOLS &tools, const OPTIONS &opt, INPUT &in, size_t index)
{
    if (in.assembled) {
        dg_show(in.assembler_messages);
        if (!in.assembled_ok && !in.assembled_in_process) {
            report_step(in.name, "assembler", in.assembler_status,
                        !in.assembler_messages.empty());
            dg_say("%s: the assembler refused the compiler's output", in.name.c_str());
        }
        return in.assembled_ok;
    }
    if (in.kind == IN_ASM && opt.assembler == AS_BUILTIN)
        return assemble_builtin(in, index);
    bool compiled = op_is_compiled(in);
    std::string source = compiled ? in.asm_path : fl_operand(in.name);
    in.obj_path = fl_temp_path(std::to_string(index) + ".o");
    std::vector<std::string> flags = opt.asm_options;
    if (in.kind == IN_ASM_CPP)
        flags.insert(flags.begin(), opt.cpp_options.begin(), opt.cpp_options.end());
    std::string messages;
    int status = pr_run(tc_command(in.kind == IN_ASM_CPP ? TC_ASSEMBLE_CPP : TC_ASSEMBLE, tools,
                                   in.obj_path, {source}, flags),
                        messages);
    dg_show(messages);
    if (status == 0)
        return true;
    if (status > 0)
        report_step(in.name, "assembler", status, !messages.empty());
    if (compiled)
        dg_say("%s: the assembler refused the compiler's output", in.name.c_str());
    return false;
}

/* Whether an executable NAME is in one of $PATH's directories. */
static bool in_path(const char *name)
{
    const char *path = getenv("PATH");
    std::string dirs = path != nullptr ? path : "";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t colon = dirs.find(':', start);
        if (colon == std::string::npos)
            colon = dirs.size();
        std::string dir = colon > start ? dirs.substr(start, colon - start) : ".";
        if (access((dir + "/" + name).c_str(), X_OK) == 0)
            return true;
        start = colon + 1;
    }
    return false;
}

/* Whether --run's program is linked by gold: when it is there and the user
   passes the linker no options of its own (-l and -L aside). */
static bool own_link_options(const OPTIONS &opt)
{
    bool own = false;
    for (const INPUT &in : opt.inputs)
        own = own || (in.kind == IN_LINK_OPTION &&
                      (in.name.size() <= 2 || (in.name.compare(0, 2, "-l") != 0 &&
                                               in.name.compare(0, 2, "-L") != 0)));
    return own;
}

/* The linker's options: shared libraries named before the objects that
   use them are kept (the C compiler links "as needed" by default, which
   would drop -lm in `c32 -lm --run prog.c`).  --run's program, thrown
   away after one run, is linked quickly: by gold when it is there and the
   user passes the linker no options of its own, and without a build id.
   LINKER: for the linker itself rather than the C compiler. */
static std::vector<std::string> link_flags(const OPTIONS &opt, bool linker = false)
{
    std::string pass = linker ? "" : "-Wl,";
    std::vector<std::string> flags = {pass + "--no-as-needed"};
    if (!opt.run)
        return flags;
    flags.push_back(pass + "--build-id=none");
    if (!linker && !own_link_options(opt) && in_path("ld.gold"))
        flags.push_back("-fuse-ld=gold");
    return flags;
}

/* The linker run directly, with the command that the C compiler would give
   it, when the link is c32's own objects and -l and -L options only; else
   empty, and the C compiler links.  The objects that the user names go to
   the C compiler, whose linker plugin takes link-time-optimized ones. */
static std::vector<std::string> direct_link(const TOOLS &tools, const OPTIONS &opt,
                                            const std::string &exe)
{
    std::vector<std::string> inputs;
    for (const INPUT &in : opt.inputs) {
        if (in.kind == IN_LINK_OPTION ? own_link_options(opt) : in.obj_path.empty())
            return {};
        inputs.push_back(in.kind == IN_LINK_OPTION ? in.name : in.obj_path);
    }
    bool gold = opt.run && !tools.facts.gold.empty();
    return tc_direct_link(tools, exe, inputs, link_flags(opt, true), gold);
}

/* Links every object and library input with the print helpers into EXE. */
static bool link_program(const TOOLS &tools, const OPTIONS &opt, const std::string &exe)
{
    std::vector<std::string> command = direct_link(tools, opt, exe);
    if (command.empty()) {
        std::vector<std::string> objects;
        for (const INPUT &in : opt.inputs)
            objects.push_back(!in.obj_path.empty() ? in.obj_path
                              : op_is_file(in)     ? fl_operand(in.name)
                                                   : in.name);
        command = tc_command(TC_LINK, tools, exe, objects, link_flags(opt));
    }
    std::string messages;
    int status = pr_run(command, messages);
    dg_show(messages);
    if (status == 0)
        return true;
    if (status > 0)
        report_step("", "linker", status, !messages.empty());
    dg_say("linking failed");
    return false;
}

/* Puts each input's rules for make (-MD) in place and, with PRODUCTS, its
   -E, -S or -c output; -E's go to standard output one after the other
   when there is no -o. */
static bool install_outputs(const OPTIONS &opt, bool products = true)
{
    bool ok = true;
    for (const INPUT &in : opt.inputs) {
        if (!op_is_file(in))
            continue;
        if (!in.deps_path.empty())
            ok = fl_install_output(in.deps_path, op_deps_name(opt, in)) && ok;
        if (!products)
            continue;
        const std::string &from = opt.stop == STOP_PREPROCESS ? in.pp_path
                                  : opt.stop == STOP_COMPILE  ? in.asm_path
                                                              : in.obj_path;
        ok = fl_install_output(from, op_output_name(opt, in)) && ok;
    }
    return ok;
}

/* -E: preprocesses every input, then writes the results, so that a failed
   one leaves no output. */
static bool preprocess_all(const TOOLS &tools, OPTIONS &opt)
{
    bool ok = true;
    for (size_t k = 0; k < opt.inputs.size(); k++)
        if (opt.inputs[k].kind == IN_C)
            ok = preprocess_file(tools, opt, opt.inputs[k], k) && ok;
    return ok;
}

/* Runs the built program with the remaining arguments; returns the exit
   status for the driver: the program's own, or 128 + the signal number.
   Signals from the terminal reach the program itself, and those sent to
   the driver are passed on to it; either way the driver stays for the
   program's status. */
static int run_program(const OPTIONS &opt, const std::string &exe)
{
    std::vector<std::string> argv = {exe};
    argv.insert(argv.end(), opt.run_args.begin(), opt.run_args.end());
    sg_outlive_child(true);
    pid_t pid = pr_spawn_program(argv);
    int spawn_errno = errno;
    int status = pid < 0 ? 0 : pr_wait(pid);
    sg_outlive_child(false);
    if (pid < 0) {
        dg_say("cannot run the program built in %s: %s (set TMPDIR to a directory "
               "that allows running programs)", fl_temp_dir().c_str(), strerror(spawn_errno));
        return EXIT_FAILED;
    }
    if (WIFSIGNALED(status)) {
        dg_say("%s: killed by signal %d (%s)", opt.inputs[0].name.c_str(), WTERMSIG(status),
               strsignal(WTERMSIG(status)));
        return 128 + WTERMSIG(status);
    }
    return WEXITSTATUS(status);
}

/* Compiles every C input; all are compiled, so that every file's
   diagnostics are seen.  Unless the build stops at the assembly (-S), each
   file's assembly goes straight into the assembler, which works while the
   compiler does; its results wait for assemble_all. */
static bool compile_all(const TOOLS &tools, OPTIONS &opt)
{
    bool ok = true;
    bool to_assembler = opt.stop != STOP_COMPILE && !opt.syntax_only;
    bool builtin = to_assembler && (opt.assembler == AS_BUILTIN ||
                                    (opt.assembler == AS_DEFAULT && opt.asm_options.empty()));
    for (size_t k = 0; k < opt.inputs.size(); k++)
        if (op_is_compiled(opt.inputs[k]))
            ok = compile_file(tools, opt, opt.inputs[k], k, to_assembler, builtin) && ok;
    return ok;
}

/* Assembles every compiled or assembly input. */
static bool assemble_all(const TOOLS &tools, OPTIONS &opt)
{
    bool ok = true;
    for (size_t k = 0; k < opt.inputs.size(); k++) {
        INPUT_KIND kind = opt.inputs[k].kind;
        if (op_is_compiled(opt.inputs[k]) || kind == IN_ASM || kind == IN_ASM_CPP)
            ok = assemble_file(tools, opt, opt.inputs[k], k) && ok;
    }
    return ok;
}

/* Finds what the build needs before any work is done: the tools, the
   temporary directory; starts asking whether the toolchain links. */
static bool prepare(const OPTIONS &opt, TOOLS &tools)
{
    bool any_c = false;
    for (const INPUT &in : opt.inputs)
        any_c = any_c || op_is_compiled(in);
    bool linking = opt.stop == STOP_LINK && !opt.syntax_only && !opt.explain;
    if (!tc_find_tools(tools, opt.dump, opt.strict, any_c && opt.stop != STOP_PREPROCESS,
                       linking && !opt.no_std_libraries))
        return false;
    tools.no_std_headers = opt.no_std_headers;
    /* the page explains the stack machine's code, whose comments name
       each operation */
    if (!opt.strict && (opt.no_optimize || opt.explain))
        tools.level = "-O0";
    tools.gnu_names = opt.standard.empty() || opt.standard.compare(0, 3, "gnu") == 0;
    if (opt.no_std_headers)
        tools.include.clear();
    bool headers = any_c && !opt.strict && !opt.no_std_headers;
    if (linking || headers)
        tc_learn(tools);
    if (linking && !tc_start_check(tools))
        return false;
    if (headers && !tc_find_system_headers(tools))
        return false;
    return fl_make_temp_dir();
}

/* Links into a temporary executable, then runs it (--run) or puts it in
   place; returns the driver's exit status. */
static int link_and_finish(const TOOLS &tools, const OPTIONS &opt)
{
    std::string exe = fl_temp_path("a.out");
    if (!tc_finish_check(tools) || !link_program(tools, opt, exe) ||
        !install_outputs(opt, false))
        return EXIT_FAILED;
    if (opt.run) {
        int status = run_program(opt, exe);
        fflush(stdout);
        exit(status);
    }
    return fl_install_output(exe, opt.output.empty() ? "a.out" : opt.output) ? EXIT_OK
                                                                             : EXIT_FAILED;
}

/* ------------------------------------------------------------------------
   Explaining: the page of a file's source beside its assembly */

/* Compiles the preprocessed SOURCE with TOOLS, keeping the assembly (with
   the .c file's line comments) and the diagnostics in memory; the
   compiler's wait status, or -1 when it did not run. */
static int compile_to_memory(const TOOLS &tools, const OPTIONS &opt, const INPUT &in,
                             const PP_SOURCE &source, std::string &assembly,
                             std::string &messages)
{
    int src = source_file(source.text);
    if (src < 0)
        return -1;
    int asm_read = -1, err_read = -1;
    pid_t pid = start_compiler(tools, opt, src, asm_read, err_read);
    close(src);
    if (pid < 0)
        return -1;
    COMPILE_REPORT rep = {dg_relay(op_display_name(in), opt.dump), pp_asm(&source.map), -1, 0,
                          false, &assembly, &messages};
    relay_compiler(rep, asm_read, err_read);
    close_fds({asm_read, err_read});
    return pr_wait(pid);
}

static PG_SEVERITY severity(LINE_KIND kind)
{
    return dg_fails(kind) ? PG_ERROR : kind == L_WARNING ? PG_WARNING : PG_NOTE;
}

/* Turns the compiler's standard error MESSAGES into the page's diagnostics
   of COLUMN, each at its .c file's line, and shows them as a build would
   when SHOW; TRUE when one of them makes the file fail. */
static bool take_diagnostics(const OPTIONS &opt, const INPUT &in, const PP_MAP &map,
                             const std::string &messages, const std::string &column, bool show,
                             std::vector<PG_DIAGNOSTIC> &out)
{
    DG_RELAY relay = dg_relay(op_display_name(in), opt.dump, opt.no_warnings, &map);
    relay.warnings_off = opt.warnings_off;
    relay.warnings_on = opt.warnings_on;
    auto take = [&](const std::string &line) {
        std::string text = dg_pass_line(relay, line);
        LINE_KIND kind = dg_classify(line.c_str());
        long at = dg_line(line.c_str());
        if (!text.empty() && text != "\n" && !(kind == L_OTHER && opt.dump))
            out.push_back(PG_DIAGNOSTIC{at > 0 ? pp_place(map, at).main_line : 0, severity(kind),
                                        text.substr(0, text.size() - 1), column});
        return text;
    };
    std::string pending;
    std::string shown = dg_each_line(pending, messages.data(), messages.size(), take);
    if (!pending.empty())
        shown += take(pending);
    if (show)
        dg_show(shown);
    return relay.failed;
}

static std::string column_title(const TOOLS &tools)
{
    if (!tools.full_language)
        return "the specified language (compiler, --strict)";
    return tools.level == "-O0" ? "the full language, stack machine (compiler-ext -O0)"
                                : "the full language, optimized (compiler-ext)";
}

/* Writes the page of IN into the temporary PATH: compiled with TOOLS and,
   for a second column, with OTHER unless it is nullptr.  Only the first
   compilation's diagnostics are shown on standard error and decide
   whether the file failed; the page is written either way.  FALSE when
   the file failed or no page was written (WRITTEN). */
static bool explain_file(const TOOLS &tools, const TOOLS *other, const OPTIONS &opt,
                         const INPUT &in, const std::string &path, bool &written)
{
    PG_PAGE page;
    page.file = in.name;
    std::string text;
    if (!fl_read_file(in.name, page.source) || !preprocess_to_memory(tools, opt, in, text))
        return false;
    PP_SOURCE source = pp_split(text);
    bool ok = true;
    for (const TOOLS *t : {&tools, other}) {
        if (t == nullptr)
            continue;
        std::string assembly, messages;
        int status = compile_to_memory(*t, opt, in, source, assembly, messages);
        if (status < 0)
            return false;
        bool failed = take_diagnostics(opt, in, source.map, messages, column_title(*t),
                                       t == &tools, page.diagnostics);
        if (t == &tools) {
            report_step(op_display_name(in), "compiler", status, failed);
            ok = !failed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        page.columns.push_back(PG_COLUMN{column_title(*t), cm_build(assembly, page.source)});
    }
    std::string html = pg_html(page);
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    written = fd >= 0 && fl_write_all(fd, html.data(), html.size());
    if ((fd >= 0 && close(fd) != 0) || !written) {
        dg_say("%s: cannot write the page in %s: %s", in.name.c_str(), fl_temp_base().c_str(),
               strerror(errno));
        written = false;
    }
    return ok && written;
}

/* --explain: a page for each input, put in place when written, even for a
   file with errors, whose diagnostics it shows. */
static int explain_all(const TOOLS &tools, const OPTIONS &opt)
{
    /* the full language's page sets the optimized code beside the stack
       machine's; --strict's the full language's stack machine beside the
       specified language's */
    TOOLS other = tools;
    if (opt.explain_compare && opt.strict
        && !tc_find_tools(other, opt.dump, false, true, false))
        return EXIT_FAILED;
    other.level = opt.strict ? "-O0" : "";
    other.comments = !opt.strict;
    bool ok = true;
    for (size_t k = 0; k < opt.inputs.size(); k++) {
        const INPUT &in = opt.inputs[k];
        std::string path = fl_temp_path(std::to_string(k) + ".html");
        bool written = false;
        ok = explain_file(tools, opt.explain_compare ? &other : nullptr, opt, in, path,
                          written) && ok;
        ok = (!written || fl_install_output(path, op_output_name(opt, in))) && ok;
    }
    return ok ? EXIT_OK : EXIT_FAILED;
}

/* Every step from the preprocessor to the outputs; returns the driver's
   exit status. */
static int build(const TOOLS &tools, OPTIONS &opt)
{
    if (opt.stop == STOP_PREPROCESS)
        return preprocess_all(tools, opt) && install_outputs(opt) ? EXIT_OK : EXIT_FAILED;
    if (opt.explain)
        return explain_all(tools, opt);
    if (!compile_all(tools, opt))
        return EXIT_FAILED;
    if (opt.syntax_only)
        return install_outputs(opt, false) ? EXIT_OK : EXIT_FAILED;
    if (opt.stop == STOP_COMPILE)
        return install_outputs(opt) ? EXIT_OK : EXIT_FAILED;
    if (!assemble_all(tools, opt))
        return EXIT_FAILED;
    if (opt.stop == STOP_ASSEMBLE)
        return install_outputs(opt) ? EXIT_OK : EXIT_FAILED;
    return link_and_finish(tools, opt);
}

int main(int argc, char **argv)
{
    fl_open_standard_streams();
    OPTIONS opt = read_command_line(argc, argv);
    fl_install_cleanup();
    if (!check_inputs(opt))
        return EXIT_FAILED;
    TOOLS tools;
    if (!prepare(opt, tools))
        return EXIT_FAILED;
    return build(tools, opt);
}
