/* Children: the preprocessor, the compiler, the assembler and linker, and
   --run's program.  Each starts with the signal actions and mask that the
   driver inherited and is a running child, which fatal signals are passed
   on to, until it has been reaped.  Each but --run's program leads a
   process group of its own, so that a signal passed on ends the programs
   it runs in turn (gcc's cc1, as, ld) with it; --run's program stays in
   the driver's group, which may own the terminal. */
#ifndef DRIVER_PROCESS_H
#define DRIVER_PROCESS_H

#include <string>
#include <vector>

#include <sys/types.h>

/* With VERBOSE, each command is shown on standard error as it starts
   (-v); --run's program is not. */
void pr_set_verbose(bool verbose);

/* Starts ARGV (the program searched in PATH) in a process group of its own
   with IN_FD, OUT_FD and ERR_FD as its standard streams (-1 keeps the
   driver's) and makes it a running child.  Returns its id, or -1 with
   errno set when it could not start.  A child outside the terminal's
   foreground group must not read the terminal: give it IN_FD. */
pid_t pr_spawn(const std::vector<std::string> &argv, int in_fd, int out_fd, int err_fd);

/* Starts --run's program ARGV, in the driver's process group and with its
   standard streams, as pr_spawn does. */
pid_t pr_spawn_program(const std::vector<std::string> &argv);

/* Waits for the child PID to end and reaps it; returns its wait status. */
int pr_wait(pid_t pid);

/* An anonymous file that holds a child's standard error until it has
   ended, so that its messages are shown in their place and its silence is
   known; -1 when none can be made. */
int pr_message_file(void);

/* The contents of the message file FD, which is closed. */
std::string pr_take_messages(int fd);

/* Runs ARGV with the driver's standard input and output and its standard
   error held in a message file; returns its wait status with its messages
   in MESSAGES, or -1 after saying why it could not start. */
int pr_run(const std::vector<std::string> &argv, std::string &messages);

/* A child whose short standard output is read when it has ended. */
struct PR_OUTPUT {
    pid_t pid;  /* -1 when it could not start */
    int fd;     /* the reading end of its standard output, or -1 */
};

/* Starts ARGV with standard error on /dev/null and its standard output
   into a pipe, to be read by pr_finish_output; it runs meanwhile. */
PR_OUTPUT pr_start_output(const std::vector<std::string> &argv);

/* The standard output of the child started by pr_start_output, without
   the final line ends, or "" when it could not start or failed. */
std::string pr_finish_output(PR_OUTPUT &child);

/* Runs ARGV with standard error on /dev/null; returns its standard output
   without the final line ends, or "" when it failed. */
std::string pr_output(const std::vector<std::string> &argv);

#endif
