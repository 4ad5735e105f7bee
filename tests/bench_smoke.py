#!/usr/bin/env python3
"""The benchmark's generated programs: the same text for the same size,
compiled with no diagnostics and status 0, and the program built from the
assembly prints what gcc's build of the same source prints.  Many small
functions in one file also take the compiler through its per-function
release of records many times (under the sanitizers in build-san).

usage: bench_smoke.py COMPILER

Ends with "N passed, N failed".
"""
import io
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "bench"))
import gen  # noqa: E402

SIZES = [1, 60]


def text_of(n):
    out = io.StringIO()
    gen.generate(n, out)
    return out.getvalue()


def run_built(cmd, tmp, name):
    exe = os.path.join(tmp, name)
    build = subprocess.run(cmd + ["-o", exe], capture_output=True)
    if build.returncode != 0:
        return None, build.stderr.decode(errors="replace")
    p = subprocess.run([exe], capture_output=True, timeout=30)
    return (p.returncode, p.stdout), ""


def check(compiler, n, tmp):
    source = text_of(n)
    if source != text_of(n):
        return "the generator's text differs between two runs"
    c_path = os.path.join(tmp, "prog%d.c" % n)
    s_path = os.path.join(tmp, "prog%d.s" % n)
    with open(c_path, "w") as f:
        f.write(source)
    p = subprocess.run([compiler], input=source.encode(), capture_output=True,
                       timeout=60)
    if p.returncode != 0 or p.stderr:
        return "status %d, diagnostics:\n%s" % (
            p.returncode, p.stderr.decode(errors="replace"))
    with open(s_path, "wb") as f:
        f.write(p.stdout)
    ours, err = run_built(["gcc", "-m32", "-no-pie", "-Wa,--noexecstack",
                           s_path], tmp, "ours%d" % n)
    if ours is None:
        return "the assembly does not build:\n" + err
    theirs, err = run_built(["gcc", "-m32", "-w", c_path], tmp, "gcc%d" % n)
    if theirs is None:
        return "gcc does not build the program:\n" + err
    if ours != theirs:
        return "the program prints %r (status %d), gcc's build %r (status %d)" % (
            ours[1], ours[0], theirs[1], theirs[0])
    return None


def main():
    compiler = sys.argv[1]
    passed = failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        for n in SIZES:
            problem = check(compiler, n, tmp)
            if problem:
                failed += 1
                print("FAIL %d functions: %s" % (n, problem))
            else:
                passed += 1
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
