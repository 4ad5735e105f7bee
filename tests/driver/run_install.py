#!/usr/bin/env python3
"""Installs the build into a temporary prefix and uses the installed driver.

usage: run_install.py BUILD_DIR EXAMPLES_DIR

`cmake --install BUILD_DIR --prefix PREFIX` is what `make install
PREFIX=...` runs.  The installed files must be in place, and PREFIX/bin/c32
must build and run an example that calls the print helpers (so it finds
PREFIX/lib/libtestsupport.a), one that includes <stdio.h> (so it finds
PREFIX/include/c32), and show a symbol table with compiler-dump.
Ends with "N passed, N failed"; exits 1 if anything failed.
"""
import os
import subprocess
import sys
import tempfile

HEADERS = ["stddef.h", "stdarg.h", "float.h", "stdbool.h"] + [
    "strict/" + h for h in ["stdio.h", "stdlib.h", "string.h", "ctype.h", "math.h", "stddef.h",
                            "limits.h", "assert.h"]]
INSTALLED = ["bin/compiler", "bin/compiler-dump", "bin/c32", "lib/libtestsupport.a"] + [
    "include/c32/" + h for h in HEADERS]


def run(argv, cwd):
    proc = subprocess.run(argv, cwd=cwd, capture_output=True, timeout=120,
                          stdin=subprocess.DEVNULL)
    return proc.returncode, proc.stdout.decode("latin-1"), proc.stderr.decode("latin-1")


def checks(build, examples, prefix, work):
    rc, out, err = run(["cmake", "--install", build, "--prefix", prefix], work)
    yield "install", rc == 0, "cmake --install: status %d\n%s%s" % (rc, out, err)
    missing = [p for p in INSTALLED if not os.path.isfile(os.path.join(prefix, p))]
    yield "installed files", not missing, "missing: %s" % missing
    c32 = os.path.join(prefix, "bin", "c32")
    source = os.path.join(examples, "helpers.c")
    with open(os.path.join(examples, "helpers.expected")) as f:
        expected = f.read()
    rc, out, err = run([c32, "--run", source], work)
    yield ("installed driver runs an example", (rc, out, err) == (0, expected, ""),
           "status %d, stdout %r, stderr %r" % (rc, out[:300], err[:1000]))
    with open(os.path.join(examples, "sieve.expected")) as f:
        expected = f.read()
    rc, out, err = run([c32, "--run", os.path.join(examples, "sieve.c")], work)
    yield ("installed driver finds its headers", (rc, out, err) == (0, expected, ""),
           "status %d, stdout %r, stderr %r" % (rc, out[:300], err[:1000]))
    rc, out, err = run([c32, "--dump", "-S", source, "-o", "helpers.s"], work)
    yield ("installed driver uses compiler-dump",
           rc == 0 and "helpers.c: symbol table:" in err and os.path.isfile(
               os.path.join(work, "helpers.s")),
           "status %d, stderr %r" % (rc, err[:1000]))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    build, examples = (os.path.abspath(a) for a in sys.argv[1:])
    passed = failed = 0
    with tempfile.TemporaryDirectory() as prefix, tempfile.TemporaryDirectory() as work:
        for name, ok, detail in checks(build, examples, prefix, work):
            if ok:
                passed += 1
            else:
                failed += 1
                print("FAIL %s\n  %s" % (name, detail.replace("\n", "\n  ")))
    print("%d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
