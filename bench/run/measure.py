#!/usr/bin/env python3
"""CPU time (user + system, children included) of commands run in turns,
each RUNS times: the median and the lowest, in milliseconds.  Turns keep a
loaded machine's changes from falling on one command alone.

usage: measure.py RUNS 'COMMAND' ['COMMAND'...]   (each run by sh -c)
"""
import os
import statistics
import sys


def cpu_ms(command):
    pid = os.fork()
    if pid == 0:
        fd = os.open(os.devnull, os.O_WRONLY)
        os.dup2(fd, 1)
        os.execvp("sh", ["sh", "-c", "exec " + command])
    _, status, usage = os.wait4(pid, 0)
    if status != 0:
        sys.exit("%s: wait status %d" % (command, status))
    return (usage.ru_utime + usage.ru_stime) * 1000


def main():
    runs, commands = int(sys.argv[1]), sys.argv[2:]
    times = {c: [] for c in commands}
    for _ in range(runs):
        for c in commands:
            times[c].append(cpu_ms(c))
    for c in commands:
        print("%8.1f %8.1f  %s" % (statistics.median(times[c]), min(times[c]), c))


if __name__ == "__main__":
    main()
