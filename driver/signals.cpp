#include "signals.h"

#include <cerrno>
#include <cstring>

#include <sys/wait.h>
#include <unistd.h>

static const int fatal_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

static sigset_t all_fatal;    /* every fatal signal: the ones held */
static sigset_t caught;       /* the fatal signals not inherited ignored */
static void (*cleanup_hook)(void);
enum { MAX_CHILDREN = 2 };
static volatile pid_t running_children[MAX_CHILDREN];  /* running, or 0 */
static volatile sig_atomic_t outlive_child;   /* it is --run's program */

SIGNALS_HELD::SIGNALS_HELD()
{
    sigprocmask(SIG_BLOCK, &all_fatal, &old_mask);
}

SIGNALS_HELD::~SIGNALS_HELD()
{
    sigprocmask(SIG_SETMASK, &old_mask, nullptr);
}

void sg_hold_for_good(void)
{
    sigprocmask(SIG_BLOCK, &all_fatal, nullptr);
}

const sigset_t *sg_caught(void)
{
    return &caught;
}

void sg_add_child(pid_t pid)
{
    for (volatile pid_t &slot : running_children)
        if (slot == 0) {
            slot = pid;
            return;
        }
}

void sg_drop_child(pid_t pid)
{
    for (volatile pid_t &slot : running_children)
        if (slot == pid)
            slot = 0;
}

void sg_outlive_child(bool stays)
{
    outlive_child = stays;
}

/* Dies of SIG with its default action, after the cleanup. */
static void die_of(int sig)
{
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

/* A signal sent by a process (kill) reached the driver alone and is passed
   on to the running children; one from the terminal (si_code SI_KERNEL) reached the
   child's process group, child included, already.  Only async-signal-safe
   calls: kill, waitpid, sigaction, sigprocmask, raise and the cleanup. */
static void on_fatal_signal(int sig, siginfo_t *info, void *)
{
    int saved_errno = errno;
    bool any = false;
    for (pid_t child : running_children)
        if (child > 0) {
            any = true;
            if (info == nullptr || info->si_code <= 0)
                kill(child, sig);
        }
    if (any && outlive_child) {
        errno = saved_errno;
        return;
    }
    for (pid_t child : running_children)
        if (child > 0)
            while (waitpid(child, nullptr, 0) < 0 && errno == EINTR)
                ;
    if (cleanup_hook != nullptr)
        cleanup_hook();
    die_of(sig);
}

void sg_install(void (*cleanup)(void))
{
    cleanup_hook = cleanup;
    sigemptyset(&all_fatal);
    sigemptyset(&caught);
    for (int sig : fatal_signals)
        sigaddset(&all_fatal, sig);
    for (int sig : fatal_signals) {
        struct sigaction inherited;
        sigaction(sig, nullptr, &inherited);
        if (inherited.sa_handler == SIG_IGN)
            continue;
        struct sigaction sa;
        memset(&sa, 0, sizeof sa);
        sa.sa_sigaction = on_fatal_signal;
        sa.sa_flags = SA_SIGINFO;
        sa.sa_mask = all_fatal;
        sigaction(sig, &sa, nullptr);
        sigaddset(&caught, sig);
    }
}
