/* The fatal signals (every one whose default action ends the process, but
   SIGKILL and those of the driver's own faults: signals.cpp lists them):
   the driver catches them to clean up and die of the same signal, passes
   them on to the children that are running, and holds them while the
   records that the handler reads are changed. */
#ifndef DRIVER_SIGNALS_H
#define DRIVER_SIGNALS_H

#include <signal.h>
#include <sys/types.h>

/* Catches the fatal signals, except those the driver was started with
   ignored (nohup, a background job): they stay ignored, children included.
   On a signal the running child gets it too and is waited for, CLEANUP
   runs (it may only make async-signal-safe calls), and the driver dies of
   the signal. */
void sg_install(void (*cleanup)(void));

/* The fatal signals that the driver catches: a child gets them back at
   their default action. */
const sigset_t *sg_caught(void);

/* Holds the fatal signals from construction to destruction, then restores
   the mask found; before() is that mask, the one a child starts with. */
class SIGNALS_HELD {
public:
    SIGNALS_HELD();
    ~SIGNALS_HELD();
    SIGNALS_HELD(const SIGNALS_HELD &) = delete;
    SIGNALS_HELD &operator=(const SIGNALS_HELD &) = delete;
    const sigset_t *before() const { return &old_mask; }

private:
    sigset_t old_mask;
};

/* Holds the fatal signals for good: at exit, while the records go. */
void sg_hold_for_good(void);

/* Adds PID to the running children that a fatal signal is passed on to
   (at most eight run at once: the questions to the C compiler without a
   cache; else a compiler and the assembler it feeds), or
   takes it away.  With LEADS_GROUP the child leads a process group of its
   own, which gets every fatal signal whole; else it shares the driver's,
   and the terminal's signals reach it without the driver.  Called with the
   signals held, so that the handler never signals an id that has been
   reaped (and perhaps reused). */
void sg_add_child(pid_t pid, bool leads_group);
void sg_drop_child(pid_t pid);

/* While STAYS, the driver outlives a fatal signal that it passes on to the
   child: --run's program, whose exit status the driver waits for. */
void sg_outlive_child(bool stays);

#endif
