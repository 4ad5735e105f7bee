#!/usr/bin/env python3
"""End-to-end cases for the compiler.

Each case is a C file NAME.c under the cases directory (any depth), with
expectations beside it:
  NAME.s     expected standard output (not compared when absent)
  NAME.err   expected standard error (empty when absent)
  NAME.rc    expected exit status (0 when absent)
  NAME.dump  expected standard error of compiler-dump (not run when absent)
Usage: run_e2e.py COMPILER COMPILER_DUMP CASES_DIR [FILTER]
"""
import difflib
import pathlib
import subprocess
import sys


def first_difference(name, expected, actual):
    diff = difflib.unified_diff(expected.splitlines(), actual.splitlines(),
                                "expected " + name, "actual " + name,
                                lineterm="", n=2)
    return "\n".join(list(diff)[:30])


def read(path, default):
    return path.read_text(encoding="latin-1") if path.exists() else default


def run(binary, source):
    proc = subprocess.run([binary], stdin=source.open("rb"),
                          capture_output=True, timeout=30)
    return (proc.stdout.decode("latin-1"), proc.stderr.decode("latin-1"),
            proc.returncode)


def check_case(compiler, dumper, source):
    problems = []
    out, err, rc = run(compiler, source)
    if rc < 0:
        problems.append("killed by signal %d" % -rc)
    want_rc = int(read(source.with_suffix(".rc"), "0").strip())
    if rc != want_rc:
        problems.append("exit status %d, expected %d" % (rc, want_rc))
    want_err = read(source.with_suffix(".err"), "")
    if err != want_err:
        problems.append(first_difference("stderr", want_err, err))
    want_out = source.with_suffix(".s")
    if want_out.exists() and out != read(want_out, ""):
        problems.append(first_difference("stdout", read(want_out, ""), out))
    want_dump = source.with_suffix(".dump")
    if want_dump.exists():
        _, derr, _ = run(dumper, source)
        if derr != read(want_dump, ""):
            problems.append(first_difference("dump", read(want_dump, ""), derr))
    return problems


def main():
    compiler, dumper, cases = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
    pattern = sys.argv[4] if len(sys.argv) > 4 else ""
    passed = failed = 0
    for source in sorted(cases.rglob("*.c")):
        name = str(source.relative_to(cases))
        if pattern not in name:
            continue
        problems = check_case(compiler, dumper, source)
        if problems:
            failed += 1
            print("FAIL %s" % name)
            print("  input:\n    " + source.read_text(encoding="latin-1")
                  .replace("\n", "\n    "))
            for p in problems:
                print("  " + p.replace("\n", "\n  "))
        else:
            passed += 1
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
