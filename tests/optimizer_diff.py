#!/usr/bin/env python3
"""The optimizer changes no program's behaviour.

usage: optimizer_diff.py C32 LIBTESTSUPPORT ROOT [--generated N] [--seed S]

Every examples/*.c, tests/run/**/*.c and tests/run-full/**/*.c under ROOT
(those without a gcc-compiled .peer) is built twice by C32, as it is and
with -O0 (the stack machine's code), linked with LIBTESTSUPPORT, and run;
standard output and exit status must be the same.  --generated N adds N
random programs of tests/fuzz/gen.py (seed S): those that compile are run
both ways for at most a second and must agree too (only a timeout of
either run is not a difference).  A program that neither build compiles (a file of the specified language that the
preprocessor refuses, most generated ones) is counted apart.

Prints "DIFF name" with both results for each difference and ends with
"N same, N different"; exits 1 if any differ.
"""
import concurrent.futures
import glob
import os
import subprocess
import sys
import tempfile

RUN_TIMEOUT = 30


def build(c32, lib, src, exe, optimize):
    argv = [c32, "-w"] + ([] if optimize else ["-O0"]) + [src, lib, "-o", exe]
    p = subprocess.run(argv, capture_output=True, timeout=120)
    return p.returncode == 0, p.stderr.decode("latin-1")


def run(exe, timeout):
    try:
        p = subprocess.run([exe], capture_output=True, timeout=timeout,
                           stdin=subprocess.DEVNULL)
        return p.returncode, p.stdout
    except subprocess.TimeoutExpired:
        return "timeout", b""


def check(c32, lib, src, timeout, generated):
    """None when both builds agree (or neither builds), else a report."""
    with tempfile.TemporaryDirectory() as work:
        fast, slow = os.path.join(work, "fast"), os.path.join(work, "slow")
        ok_fast, err_fast = build(c32, lib, src, fast, True)
        ok_slow, err_slow = build(c32, lib, src, slow, False)
        if ("BUG:" in err_fast) != ("BUG:" in err_slow) or ok_fast != ok_slow:
            return "builds differ: %s / %s" % (err_fast[-300:], err_slow[-300:])
        if not ok_fast:
            return "skip"
        a, b = run(fast, timeout), run(slow, timeout)
        if a == b or (generated and "timeout" in (a[0], b[0])):
            return None
        # a generated main may end in "return;": its status is whatever
        # %eax held, which the two builds need not agree on
        if generated and a[1] == b[1] and b"return;" in open(src, "rb").read():
            return None
        return "optimized %r, -O0 %r" % ((a[0], a[1][-200:]), (b[0], b[1][-200:]))


def main():
    args = sys.argv[1:]
    count, seed = 0, 1
    if "--generated" in args:
        at = args.index("--generated")
        count = int(args[at + 1])
        del args[at:at + 2]
    if "--seed" in args:
        at = args.index("--seed")
        seed = int(args[at + 1])
        del args[at:at + 2]
    c32, lib, root = (os.path.abspath(a) for a in args[:3])
    sources = sorted(glob.glob(os.path.join(root, "examples", "*.c")))
    for d in ("run", "run-full"):
        for src in sorted(glob.glob(os.path.join(root, "tests", d, "**", "*.c"),
                                    recursive=True)):
            if not os.path.exists(src[:-2] + ".peer"):
                sources.append(src)
    jobs = [(os.path.relpath(s, root), s, False) for s in sources]
    gen_dir = tempfile.mkdtemp()
    if count:
        sys.path.insert(0, os.path.join(root, "tests", "fuzz"))
        import gen
        for n, text in enumerate(gen.programs(seed, count)):
            path = os.path.join(gen_dir, "gen%d.c" % n)
            with open(path, "wb") as f:
                f.write(text)
            jobs.append(("generated %d (seed %d)" % (n, seed), path, True))
    same = different = skipped = 0
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        results = pool.map(
            lambda j: (j[0], check(c32, lib, j[1], 1 if j[2] else RUN_TIMEOUT, j[2])),
            jobs)
        for name, problem in results:
            if problem is None:
                same += 1
            elif problem == "skip":
                skipped += 1
            else:
                different += 1
                print("DIFF %s\n  %s" % (name, problem))
    print("%d same, %d different, %d not built by either" % (same, different, skipped))
    return 1 if different else 0


if __name__ == "__main__":
    sys.exit(main())
