#!/usr/bin/env python3
"""End-to-end cases for the compiler.

A case is a C file NAME.c under the cases directory (any depth), named by
its path without the suffix (lexer/tab_columns), with expectations beside
it:
  NAME.s     expected standard output (not compared when absent)
  NAME.err   expected standard error (empty when absent)
  NAME.rc    expected exit status (0 when absent)
  NAME.dump  expected standard error of compiler-dump (not run when absent)

Cases that differ only in a short input are rows of a table instead: each
line of DIR/TOPIC.table that is neither blank nor a # comment is one case,
a Python tuple
  (NAME, INPUT, STATUS, STDERR)  or  (NAME, INPUT, STATUS, STDERR, STDOUT)
with INPUT a bytes literal; the case is named DIR/NAME.  Standard output
is compared only where the row gives it.

Usage:
  run_e2e.py [PATHS] [CASE...]
      runs the named cases (a folder runs every case under it), or all
  run_e2e.py --list [--cases DIR]
      prints the names of all cases, one a line
  run_e2e.py --update [--add-stdout] [--add-dump] [PATHS] CASE...
      rewrites the expectations of the named cases from the compiler's
      present output, after a deliberate change of it:
        .rc    written when the status is not 0, removed when it is 0
        .err   written when stderr is not empty, removed when it is empty
        .s     rewritten where it exists; created only with --add-stdout
        .dump  rewritten where it exists; created only with --add-dump
      A table row gets its status and stderr, and its stdout where it has
      one (or with --add-stdout).  Check the diff before committing it.
PATHS are --compiler FILE, --dump FILE (compiler-dump) and --cases DIR;
they default to build/compiler, build/compiler-dump and tests/e2e of the
checkout that holds this script.
"""
import argparse
import ast
import difflib
import pathlib
import subprocess
import sys
import tempfile

CHECKOUT = pathlib.Path(__file__).resolve().parent.parent


class FileCase:
    """A case kept as NAME.c with its expectation files beside it."""

    def __init__(self, name, source):
        self.name, self.source = name, source

    def input(self):
        return self.source.read_bytes()

    def expected(self, suffix):
        path = self.source.with_suffix(suffix)
        return path.read_text(encoding="latin-1") if path.exists() else None

    def expectations(self):
        """Status, stderr, stdout or None, dump or None."""
        rc = self.expected(".rc")
        return (int(rc.strip()) if rc is not None else 0,
                self.expected(".err") or "", self.expected(".s"),
                self.expected(".dump"))

    def update(self, rc, err, out, dump, add_stdout, add_dump):
        changed = []

        def put(suffix, text, keep):
            path = self.source.with_suffix(suffix)
            old = self.expected(suffix)
            if keep and old != text:
                path.write_bytes(text.encode("latin-1"))
                changed.append(suffix)
            elif not keep and old is not None:
                path.unlink()
                changed.append(suffix + " removed")

        put(".rc", "%d\n" % rc, rc != 0)
        put(".err", err, err != "")
        if self.expected(".s") is not None or add_stdout:
            put(".s", out, True)
        if self.expected(".dump") is not None or add_dump:
            put(".dump", dump, True)
        return changed


class RowCase:
    """A case kept as one row of a .table file."""

    def __init__(self, name, table, line, text, row):
        self.name, self.table, self.line = name, table, line
        self.text, self.row = text, row

    def input(self):
        return self.row[1]

    def expectations(self):
        return (self.row[2], self.row[3],
                self.row[4] if len(self.row) > 4 else None, None)

    def update(self, rc, err, out, dump, add_stdout, add_dump):
        if add_dump:
            raise SystemExit("%s: a table row has no dump" % self.name)
        row = self.row[:2] + (rc, err)
        if len(self.row) > 4 or add_stdout:
            row += (out,)
        if row == self.row:
            return []
        # The name and input stay as written, so that aligned columns stay.
        kept = ast.parse(self.text, mode="eval").body.elts[2].col_offset
        self.text = (self.text[:kept] + ", ".join(repr(f) for f in row[2:])
                     + ")")
        lines = self.table.read_text(encoding="latin-1").split("\n")
        lines[self.line - 1] = self.text
        self.table.write_bytes("\n".join(lines).encode("latin-1"))
        self.row = row
        return ["row at %s:%d" % (self.table.name, self.line)]


def read_table(cases_dir, table):
    folder = table.parent.relative_to(cases_dir).as_posix()
    text = table.read_text(encoding="latin-1")
    for line, entry in enumerate(text.split("\n"), 1):
        entry = entry.strip()
        if not entry or entry.startswith("#"):
            continue
        where = "%s:%d" % (table, line)
        try:
            row = ast.literal_eval(entry)
        except (ValueError, SyntaxError) as e:
            raise SystemExit("%s: not a tuple literal: %s" % (where, e))
        if not (isinstance(row, tuple) and len(row) in (4, 5)
                and isinstance(row[0], str) and isinstance(row[1], bytes)
                and isinstance(row[2], int)
                and all(isinstance(f, str) for f in row[3:])):
            raise SystemExit("%s: expected (NAME, b'INPUT', STATUS, STDERR"
                             "[, STDOUT])" % where)
        yield RowCase("%s/%s" % (folder, row[0]), table, line, entry, row)


def all_cases(cases_dir):
    cases = [FileCase(s.relative_to(cases_dir).with_suffix("").as_posix(), s)
             for s in cases_dir.rglob("*.c")]
    for table in cases_dir.rglob("*.table"):
        cases.extend(read_table(cases_dir, table))
    seen = set()
    for case in cases:
        if case.name in seen:
            raise SystemExit("two cases named %s" % case.name)
        seen.add(case.name)
    return sorted(cases, key=lambda c: c.name)


def select(cases, names):
    """The cases named, or under a folder named; all when none is."""
    if not names:
        return cases
    chosen = []
    for name in names:
        name = name.rstrip("/")
        found = [c for c in cases
                 if c.name == name or c.name.startswith(name + "/")]
        if not found:
            raise SystemExit("no case named %s" % name)
        chosen.extend(c for c in found if c not in chosen)
    return chosen


def run(binary, data):
    """Runs BINARY with DATA as its standard input, read from a file."""
    with tempfile.TemporaryFile() as stdin:
        stdin.write(data)
        stdin.seek(0)
        proc = subprocess.run([binary], stdin=stdin, capture_output=True,
                              timeout=30)
    return (proc.stdout.decode("latin-1"), proc.stderr.decode("latin-1"),
            proc.returncode)


def first_difference(name, expected, actual):
    diff = difflib.unified_diff(expected.splitlines(), actual.splitlines(),
                                "expected " + name, "actual " + name,
                                lineterm="", n=2)
    return "\n".join(list(diff)[:30])


def check_case(compiler, dumper, case):
    want_rc, want_err, want_out, want_dump = case.expectations()
    problems = []
    out, err, rc = run(compiler, case.input())
    if rc < 0:
        problems.append("killed by signal %d" % -rc)
    if rc != want_rc:
        problems.append("exit status %d, expected %d" % (rc, want_rc))
    if err != want_err:
        problems.append(first_difference("stderr", want_err, err))
    if want_out is not None and out != want_out:
        problems.append(first_difference("stdout", want_out, out))
    if want_dump is not None:
        _, derr, _ = run(dumper, case.input())
        if derr != want_dump:
            problems.append(first_difference("dump", want_dump, derr))
    return problems


def update_case(compiler, dumper, case, args):
    out, err, rc = run(compiler, case.input())
    if rc < 0:
        raise SystemExit("%s: killed by signal %d; nothing written"
                         % (case.name, -rc))
    dump = run(dumper, case.input())[1]
    changed = case.update(rc, err, out, dump, args.add_stdout, args.add_dump)
    print("%s: %s" % (case.name, ", ".join(changed) or "unchanged"))


def main():
    ap = argparse.ArgumentParser(
        description="End-to-end cases for the compiler (see the top of "
                    "this script for their files).")
    ap.add_argument("--compiler", default=str(CHECKOUT / "build/compiler"))
    ap.add_argument("--dump", default=str(CHECKOUT / "build/compiler-dump"))
    ap.add_argument("--cases", default=str(CHECKOUT / "tests/e2e"))
    ap.add_argument("--list", action="store_true",
                    help="print the names of the cases")
    ap.add_argument("--update", action="store_true",
                    help="rewrite the named cases' expectations")
    ap.add_argument("--add-stdout", action="store_true",
                    help="with --update: expect stdout where none was")
    ap.add_argument("--add-dump", action="store_true",
                    help="with --update: expect a dump where none was")
    ap.add_argument("case", nargs="*")
    args = ap.parse_args()
    cases = all_cases(pathlib.Path(args.cases))
    if args.list:
        for case in cases:
            print(case.name)
        return 0
    if args.update:
        if not args.case:
            ap.error("--update needs the cases to rewrite")
        for case in select(cases, args.case):
            update_case(args.compiler, args.dump, case, args)
        return 0
    passed = failed = 0
    for case in select(cases, args.case):
        problems = check_case(args.compiler, args.dump, case)
        if problems:
            failed += 1
            print("FAIL %s" % case.name)
            print("  input:\n    " + case.input().decode("latin-1")
                  .replace("\n", "\n    "))
            for p in problems:
                print("  " + p.replace("\n", "\n  "))
        else:
            passed += 1
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
