#!/usr/bin/env python3
"""The runtime benchmark: the programs of bench/programs built by c32 (as
it optimizes and with -O0), gcc -m32 -O0, gcc -m32 -O1 and tcc, each run
several times in the same run; the median CPU time (user + system) of
each build, its ratio to gcc -m32 -O0's, a table and bench-runtime.png.
tcc builds 64-bit code here (it has no -m32), which the table says.

usage: runtime.py C32 WORKDIR [--runs R]

The outputs of every build of a program must be the same, or the
benchmark stops.
"""
import argparse
import glob
import os
import shutil
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def builders(c32):
    table = [
        ("c32", lambda src, exe: [c32, "-w", src, "-o", exe]),
        ("c32 -O0", lambda src, exe: [c32, "-w", "-O0", src, "-o", exe]),
        ("gcc -m32 -O0", lambda src, exe: ["gcc", "-m32", "-O0", "-w", src, "-o", exe]),
        ("gcc -m32 -O1", lambda src, exe: ["gcc", "-m32", "-O1", "-w", src, "-o", exe]),
    ]
    if shutil.which("tcc"):
        table.append(("tcc (64-bit)", lambda src, exe: ["tcc", "-w", src, "-o", exe]))
    else:
        print("runtime.py: tcc not found; no tcc column", file=sys.stderr)
    return table


def cpu_time(exe):
    """Runs exe once; returns (CPU seconds of the child, its output)."""
    p = subprocess.Popen([exe], stdout=subprocess.PIPE, stdin=subprocess.DEVNULL)
    out = p.stdout.read()
    _, status, usage = os.wait4(p.pid, 0)
    p.stdout.close()
    if status != 0:
        sys.exit("runtime.py: %s exited with status %d" % (exe, status))
    return usage.ru_utime + usage.ru_stime, out


def plot(programs, names, medians, path):
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        print("runtime.py: matplotlib not found; no plot", file=sys.stderr)
        return
    fig, ax = plt.subplots(figsize=(9, 4.5))
    width = 0.8 / len(names)
    for k, name in enumerate(names):
        xs = [p + k * width for p in range(len(programs))]
        ax.bar(xs, [medians[prog][name] for prog in programs], width, label=name)
    ax.set_xticks([p + 0.4 - width / 2 for p in range(len(programs))])
    ax.set_xticklabels(programs)
    ax.set_ylabel("median CPU time (s)")
    ax.set_title("run time of the benchmark programs")
    ax.legend()
    fig.tight_layout()
    fig.savefig(path)
    print("plot: %s" % path)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("c32")
    ap.add_argument("work")
    ap.add_argument("--runs", type=int, default=5)
    args = ap.parse_args()
    os.makedirs(args.work, exist_ok=True)
    sources = sorted(glob.glob(os.path.join(HERE, "programs", "*.c")))
    table = builders(args.c32)
    names = [name for name, _ in table]
    programs = [os.path.splitext(os.path.basename(s))[0] for s in sources]
    medians = {}
    for src, prog in zip(sources, programs):
        exes = {}
        for k, (name, argv) in enumerate(table):
            exe = os.path.join(args.work, "%s.%d" % (prog, k))
            p = subprocess.run(argv(src, exe), capture_output=True)
            if p.returncode != 0:
                sys.exit("runtime.py: %s does not build %s:\n%s"
                         % (name, src, p.stderr.decode("latin-1")))
            exes[name] = exe
        times = {name: [] for name in names}
        outputs = {}
        # the builds take turns, so that a slow moment of the machine
        # falls on all of them
        for _ in range(args.runs):
            for name in names:
                t, out = cpu_time(exes[name])
                times[name].append(t)
                outputs[name] = out
        first = outputs[names[0]]
        for name in names:
            if outputs[name] != first:
                sys.exit("runtime.py: %s's build of %s prints %r, c32's %r"
                         % (name, prog, outputs[name], first))
        medians[prog] = {name: statistics.median(times[name]) for name in names}
    peer = "gcc -m32 -O0"
    print("median CPU seconds of %d runs; in brackets the ratio to %s" % (args.runs, peer))
    print("%-8s" % "program" + "".join("%20s" % n for n in names))
    for prog in programs:
        row = medians[prog]
        cells = ["%8.3f (%4.2f)" % (row[n], row[n] / row[peer] if row[peer] else 0)
                 for n in names]
        print("%-8s" % prog + "".join("%20s" % c for c in cells))
    plot(programs, names, medians, os.path.join(args.work, "bench-runtime.png"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
