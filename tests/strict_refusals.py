#!/usr/bin/env python3
"""The full language's programs through the specified compiler.

usage: strict_refusals.py COMPILER CASES_DIR

Each CASES_DIR/NAME.c uses a construct that only the full language
compiles, so the specified compiler must refuse it: its standard error
holds an ERROR or BUG line.  Prints a line for each program that was not
refused and ends with "N passed, N failed"."""
import pathlib
import re
import subprocess
import sys


def main():
    compiler, cases = sys.argv[1], pathlib.Path(sys.argv[2])
    passed = failed = 0
    for source in sorted(cases.glob("*.c")):
        proc = subprocess.run([compiler], stdin=source.open("rb"),
                              capture_output=True, timeout=60)
        err = proc.stderr.decode("utf-8", "replace")
        if re.search(r"^(line -?\d+: ERROR -- |BUG: )", err, re.M):
            passed += 1
        else:
            failed += 1
            print("NOT REFUSED %s (status %d)" % (source.name, proc.returncode))
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
