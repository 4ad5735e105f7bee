#include "signals.h"

#include <cerrno>
#include <cstring>

#include <sys/wait.h>
#include <unistd.h>

/* Every signal whose default action ends the process, but SIGKILL, which
   cannot be caught, and those of the driver's own faults (SIGSEGV, SIGBUS,
   SIGFPE, SIGILL, SIGTRAP, SIGSYS, and SIGABRT of abort()): after one of
   those its records cannot be trusted, and it dies at once.  The real-time
   signals join them at start-up. */
static const int fatal_signals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGPIPE, SIGTERM, SIGUSR1,
                                    SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ,
                                    SIGIO,   SIGPWR,  SIGSTKFLT};

static sigset_t all_fatal;    /* every fatal signal: the ones held */
static sigset_t caught;       /* the fatal signals not inherited ignored */
static void (*cleanup_hook)(void);
/* The most children that run at once: the questions to the C compiler
   (toolchain.cpp asks seven at once when it has no cache). */
enum { MAX_CHILDREN = 8 };
static volatile pid_t running_children[MAX_CHILDREN];  /* running, or 0 */
static volatile sig_atomic_t own_group[MAX_CHILDREN];  /* it leads a process group */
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

void sg_add_child(pid_t pid, bool leads_group)
{
    for (int k = 0; k < MAX_CHILDREN; k++)
        if (running_children[k] == 0) {
            running_children[k] = pid;
            own_group[k] = leads_group;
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

/* Passes SIG on to the running children.  A child in a process group of
   its own gets it with its whole group (gcc's cc1, as and ld too), as no
   terminal's signal reaches that group.  --run's program, in the driver's
   group, gets only a signal sent by a process (kill), which reached the
   driver alone: one from the terminal (si_code SI_KERNEL) reached the
   program already. */
static void pass_on(int sig, const siginfo_t *info)
{
    for (int k = 0; k < MAX_CHILDREN; k++) {
        pid_t child = running_children[k];
        if (child > 0 && own_group[k])
            kill(-child, sig);
        else if (child > 0 && (info == nullptr || info->si_code <= 0))
            kill(child, sig);
    }
}

/* Only async-signal-safe calls: kill, waitpid, sigaction, sigprocmask,
   raise and the cleanup. */
static void on_fatal_signal(int sig, siginfo_t *info, void *)
{
    int saved_errno = errno;
    pass_on(sig, info);
    bool any = false;
    for (pid_t child : running_children)
        any = any || child > 0;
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
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; sig++)
        sigaddset(&all_fatal, sig);
    for (int sig = 1; sig < NSIG; sig++) {
        if (!sigismember(&all_fatal, sig))
            continue;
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
