/* Children: the compiler, the assembler and linker, and --run's program.
   Each starts with the signal actions and mask that the driver inherited
   and is the running child, which fatal signals are passed on to, until it
   has been reaped. */
#ifndef DRIVER_PROCESS_H
#define DRIVER_PROCESS_H

#include <string>
#include <vector>

#include <sys/types.h>

/* Starts ARGV (the program searched in PATH) with IN_FD, OUT_FD and ERR_FD
   as its standard streams (-1 keeps the driver's) and makes it the running
   child.  Returns its id, or -1 with errno set when it could not start. */
pid_t pr_spawn(const std::vector<std::string> &argv, int in_fd, int out_fd, int err_fd);

/* Waits for the child PID to end and reaps it; returns its wait status. */
int pr_wait(pid_t pid);

/* Runs ARGV with the driver's standard streams; TRUE when it exited 0.
   Says why when it could not start. */
bool pr_run(const std::vector<std::string> &argv);

/* Runs ARGV with standard error on /dev/null; returns its standard output
   without the final line ends, or "" when it failed. */
std::string pr_output(const std::vector<std::string> &argv);

#endif
