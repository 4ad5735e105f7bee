#!/usr/bin/env python3
"""The benchmark: the compiler against gcc -m32 -O0 -S and tcc -c on
generated programs of several sizes, and c32 -c (preprocessing, compiling
and the built-in assembler: an object like tcc's) when c32 is beside the
compiler, each run several times, medians
compared within the same run.  Prints a table and draws bench.png.

usage: run.py COMPILER WORKDIR [--sizes N,N,...] [--runs R] [--peer-runs R]

Every generated program must compile with no diagnostics and status 0,
or the benchmark stops.  Outputs go to WORKDIR (removed after each size).
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import gen  # noqa: E402


def measure(argv, stdin_path, stdout_path, rss_path):
    """Runs argv once under /usr/bin/time, a small process whose own
    pages do not count as the child's (a fork of this Python would);
    returns (wall seconds, peak RSS in KB, status, standard error).  The
    RSS is the largest of the child and of the children it waited for,
    so gcc's cc1 and as count."""
    with open(stdin_path, "rb") as fin, open(stdout_path, "wb") as fout:
        start = time.perf_counter()
        p = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", rss_path]
                           + argv, stdin=fin, stdout=fout,
                           stderr=subprocess.PIPE)
        wall = time.perf_counter() - start
    with open(rss_path) as f:
        rss = int(f.read().split()[-1])
    return wall, rss, p.returncode, p.stderr


def compilers(compiler, work):
    """name -> (argv builder, output file); argv reads the source from
    the file named or from standard input."""
    table = {
        "c32": lambda src, out: ([compiler], src, out),
        "gcc -O0 -S": lambda src, out: (
            ["gcc", "-m32", "-O0", "-S", "-w", "-x", "c", src, "-o", out],
            os.devnull, os.devnull),
    }
    driver = os.path.join(os.path.dirname(compiler), "c32")
    if os.access(driver, os.X_OK):
        table["c32 -c"] = lambda src, out: (
            [driver, "-c", "-w", src, "-o", out], os.devnull, os.devnull)
    else:
        print("run.py: %s not found; no c32 -c column" % driver, file=sys.stderr)
    if shutil.which("tcc"):
        table["tcc -c"] = lambda src, out: (
            ["tcc", "-c", "-w", src, "-o", out], os.devnull, os.devnull)
    else:
        print("run.py: tcc not found; its column stays empty", file=sys.stderr)
    return table


def run_size(n, table, work, runs, peer_runs):
    src = os.path.join(work, "prog%d.c" % n)
    with open(src, "w") as f:
        gen.generate(n, f)
    lines = sum(1 for _ in open(src))
    c_bytes = os.path.getsize(src)
    results = {}
    for name in table:
        results[name] = {"wall": [], "rss": []}
    out_of = {}
    for r in range(runs):
        for name, build in table.items():
            if name != "c32" and r >= peer_runs:
                continue
            ext = "o" if name.endswith("-c") else "s"
            out = os.path.join(work, "out%d-%s.%s" %
                               (n, name.split()[0], ext))
            argv, stdin_path, stdout_path = build(src, out)
            if name != "c32":
                stdout_path = os.devnull
            wall, rss, status, err = measure(argv, stdin_path, stdout_path,
                                             os.path.join(work, "rss"))
            if status != 0 or (name == "c32" and err):
                sys.exit("run.py: %s on %d functions: status %d\n%s" %
                         (name, n, status, err.decode(errors="replace")))
            results[name]["wall"].append(wall)
            results[name]["rss"].append(rss)
            out_of[name] = out
    asm_bytes = os.path.getsize(out_of["c32"])
    for name in results:
        if os.path.exists(out_of[name]):
            os.remove(out_of[name])
    os.remove(src)
    row = {"functions": n, "lines": lines, "c_bytes": c_bytes,
           "asm_bytes": asm_bytes}
    for name, r in results.items():
        row[name] = (statistics.median(r["wall"]),
                     statistics.median(r["rss"]) / 1024.0)
    return row


def print_table(rows, names):
    head1 = "%6s %7s %6s %7s" % ("", "", "C", "asm")
    head2 = "%6s %7s %6s %7s" % ("funcs", "lines", "MB", "MB")
    for name in names:
        head1 += " | %-14s" % name
        head2 += " | %6s %7s" % ("ms", "RSS MB")
    head1 += " | %5s" % "c32"
    head2 += " | %5s" % "MB/s"
    for name in names[1:]:
        head1 += " | %8s" % ("%s/" % name.replace(" -c", "-c").split()[0])
        head2 += " | %8s" % "c32"
    print(head1)
    print(head2)
    print("-" * len(head2))
    for row in rows:
        line = "%6d %7d %6.2f %7.1f" % (row["functions"], row["lines"],
                                         row["c_bytes"] / 1e6,
                                         row["asm_bytes"] / 1e6)
        for name in names:
            wall, rss = row[name]
            line += " | %6.0f %7.1f" % (wall * 1000, rss)
        line += " | %5.0f" % (row["asm_bytes"] / 1e6 / row["c32"][0])
        for name in names[1:]:
            line += " | %8.2f" % (row[name][0] / row["c32"][0])
        print(line)
    print("(medians of the runs; a ratio is the peer's time over c32's, "
          "both measured in this run)")


def plot(rows, names, path):
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        print("run.py: matplotlib not found; no plot", file=sys.stderr)
        return
    xs = [row["functions"] for row in rows]
    fig, (ax_t, ax_m) = plt.subplots(1, 2, figsize=(11, 4.5))
    for name in names:
        ax_t.plot(xs, [row[name][0] for row in rows], marker="o", label=name)
        ax_m.plot(xs, [row[name][1] for row in rows], marker="o", label=name)
    for ax, title, unit in ((ax_t, "wall time", "seconds"),
                            (ax_m, "peak RSS", "MB")):
        ax.set_xscale("log")
        ax.set_yscale("log")
        ax.set_xlabel("functions in the program")
        ax.set_ylabel(unit)
        ax.set_title(title + " (median)")
        ax.grid(True, which="both", alpha=0.3)
        ax.legend()
    fig.tight_layout()
    fig.savefig(path, dpi=100)
    print("plot: %s" % path)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("compiler")
    ap.add_argument("work")
    ap.add_argument("--sizes", default="500,2000,8000,20000")
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--peer-runs", type=int, default=3)
    args = ap.parse_args()
    os.makedirs(args.work, exist_ok=True)
    table = compilers(os.path.abspath(args.compiler), args.work)
    names = list(table)
    rows = []
    for n in [int(s) for s in args.sizes.split(",")]:
        rows.append(run_size(n, table, args.work, args.runs,
                             min(args.peer_runs, args.runs)))
        print("  %d functions done" % n, file=sys.stderr)
    print_table(rows, names)
    plot(rows, names, os.path.join(args.work, "bench.png"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
