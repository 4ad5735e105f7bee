#!/usr/bin/env python3
"""The compiler's output stream: a write that fails (a full device, a
closed standard output), at the end or in the middle of a run, stops the
compiler with one fatal error naming the cause and exit status 1.

usage: output_errors.py COMPILER COMPILER_DUMP

Prints "FAIL name" for each failure and ends with "N passed, N failed".
"""
import os
import re
import subprocess
import sys

SMALL = "int x;\nmain() { x = 1; }\n"
# Enough assembly to fill the output buffer long before the end.
LARGE = "int x;\nmain()\n{\n" + "    x = x + 1;\n" * 2000 + "}\n"

CASES = [
    # name, source, how standard output is set up, expected cause
    ("small program to a full device", SMALL, "full", "No space left on device"),
    ("large program to a full device", LARGE, "full", "No space left on device"),
    ("small program to a closed output", SMALL, "closed", "Bad file descriptor"),
    ("large program to a closed output", LARGE, "closed", "Bad file descriptor"),
]

MESSAGE = r"\[fatal error\] line \d+: cannot write the assembly output: %s\n"


def run(binary, source, out):
    if out == "full":
        with open("/dev/full", "wb") as full:
            p = subprocess.run([binary], input=source.encode(), stdout=full,
                               stderr=subprocess.PIPE, timeout=30)
    else:
        p = subprocess.run([binary], input=source.encode(),
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                           timeout=30, preexec_fn=lambda: os.close(1))
    return p.returncode, p.stderr.decode(errors="replace")


def main():
    binaries = sys.argv[1:3]
    passed = failed = 0
    for binary in binaries:
        for name, source, out, cause in CASES:
            label = "%s: %s" % (os.path.basename(binary), name)
            status, err = run(binary, source, out)
            problem = None
            if status != 1:
                problem = "exit status %d, expected 1" % status
            elif not re.fullmatch(MESSAGE % re.escape(cause), err):
                problem = "standard error:\n" + err
            if problem:
                failed += 1
                print("FAIL %s\n  %s" % (label, problem))
            else:
                passed += 1
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
