#include "process.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "diagnostics.h"
#include "signals.h"

extern char **environ;

static bool verbose;

void pr_set_verbose(bool on)
{
    verbose = on;
}

/* The child's standard streams: each descriptor given is duplicated onto
   its number, the others are the driver's. */
static void set_streams(posix_spawn_file_actions_t *actions, int in_fd, int out_fd, int err_fd)
{
    const int fds[3] = {in_fd, out_fd, err_fd};
    for (int target = 0; target < 3; target++)
        if (fds[target] >= 0)
            posix_spawn_file_actions_adddup2(actions, fds[target], target);
}

/* The child's signals: the caught ones back at their default action (the
   ignored ones stay ignored), and the mask the driver had before holding
   the fatal signals; with OWN_GROUP, a process group whose id is its own. */
static void set_signals(posix_spawnattr_t *attr, const SIGNALS_HELD &held, bool own_group)
{
    short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
    if (own_group)
        flags |= POSIX_SPAWN_SETPGROUP;
    posix_spawnattr_setflags(attr, flags);
    posix_spawnattr_setpgroup(attr, 0);
    posix_spawnattr_setsigdefault(attr, sg_caught());
    posix_spawnattr_setsigmask(attr, held.before());
}

/* Signals are held until the child is known to the handler.  The group is
   set before the child runs its program, so it is there for the handler
   as soon as the child is. */
static pid_t spawn(const std::vector<std::string> &argv, int in_fd, int out_fd, int err_fd,
                   bool own_group)
{
    std::vector<char *> args;
    for (const std::string &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
    set_streams(&actions, in_fd, out_fd, err_fd);
    pid_t pid = -1;
    int failure;
    {
        SIGNALS_HELD held;
        set_signals(&attr, held, own_group);
        failure = posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environ);
        if (failure == 0)
            sg_add_child(pid, own_group);
    }
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    errno = failure;
    return failure == 0 ? pid : -1;
}

pid_t pr_spawn(const std::vector<std::string> &argv, int in_fd, int out_fd, int err_fd)
{
    if (verbose)
        dg_show_command(argv);
    return spawn(argv, in_fd, out_fd, err_fd, true);
}

pid_t pr_spawn_program(const std::vector<std::string> &argv)
{
    return spawn(argv, -1, -1, -1, false);
}

/* The child is waited for with signals free, then reaped with them held,
   so that the handler never signals an id that has been reaped. */
int pr_wait(pid_t pid)
{
    siginfo_t info;
    while (waitid(P_PID, pid, &info, WEXITED | WNOWAIT) < 0 && errno == EINTR)
        ;
    SIGNALS_HELD held;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
        ;
    sg_drop_child(pid);
    return status;
}

/* Reads FD to its end. */
static std::string read_all(int fd)
{
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0)
            text.append(buf, n);
    return text;
}

int pr_message_file(void)
{
    return memfd_create("c32-messages", MFD_CLOEXEC);
}

std::string pr_take_messages(int fd)
{
    if (fd < 0)
        return "";
    std::string text;
    if (lseek(fd, 0, SEEK_SET) == 0)
        text = read_all(fd);
    close(fd);
    return text;
}

int pr_run(const std::vector<std::string> &argv, std::string &messages)
{
    int held = pr_message_file();
    pid_t pid = pr_spawn(argv, -1, -1, held);
    if (pid < 0) {
        dg_say("cannot run %s: %s", argv[0].c_str(), strerror(errno));
        pr_take_messages(held);
        return -1;
    }
    int status = pr_wait(pid);
    messages = pr_take_messages(held);
    return status;
}

PR_OUTPUT pr_start_output(const std::vector<std::string> &argv)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return PR_OUTPUT{-1, -1};
    int devnull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    pid_t pid = pr_spawn(argv, -1, fds[1], devnull);
    close(fds[1]);
    if (devnull >= 0)
        close(devnull);
    return PR_OUTPUT{pid, fds[0]};
}

std::string pr_finish_output(PR_OUTPUT &child)
{
    std::string text;
    if (child.pid >= 0) {
        text = read_all(child.fd);
        int status = pr_wait(child.pid);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            text.clear();
    }
    if (child.fd >= 0)
        close(child.fd);
    child = PR_OUTPUT{-1, -1};
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

std::string pr_output(const std::vector<std::string> &argv)
{
    PR_OUTPUT child = pr_start_output(argv);
    return pr_finish_output(child);
}
