#!/usr/bin/env python3
"""End-to-end cases for the c32 driver.

usage: run_driver.py C32 EXAMPLES_DIR

Each case runs C32 in a fresh directory holding its fixture files, with
TMPDIR pointing at a fresh empty directory.  Besides the case's own
expectations (exit status, standard output, a pattern for each standard
error line), every case checks that:
  - the fixture files are unchanged,
  - the directory holds exactly the fixtures and the files the case expects
    (so a failed build leaves no output and no half-written file),
  - the temporary directory is empty again.
A case's `then` commands run afterwards in the same directory (the built
programs).  Every example program is also built and run with --run and
its output compared with EXAMPLES_DIR/NAME.expected.

Prints "FAIL name" with the reason for each failure and ends with
"N passed, N failed"; exits 1 if anything failed.
"""
import os
import re
import subprocess
import sys
import tempfile

TIMEOUT = 60

MAIN_C = r"""int printf();
int scale(int v);

int main()
{
    printf("%d\n", scale(10));
    return scale(1);
}
"""

LIB_C = r"""int scale(int v)
{
    return v * 3;
}
"""

ARGS_C = r"""int printf();

int main(int argc, char **argv)
{
    int k;

    for (k = 1; k < argc; k++)
        printf("[%s]", argv[k]);
    printf("\n");
    return argc + 40;
}
"""

SYNTAX_ERROR_C = "int x\n"

TYPE_ERROR_C = """int *p;
double d;

int main()
{
    p = d;
    return 0;
}
"""

WARNING_C = r"""double d = 2;
int printf();

int main()
{
    printf("%g\n", d);
    return 0;
}
"""

# A C compiler that assembles but whose 32-bit C library is missing: it
# finds no start files, as gcc without its multilib packages does.
NO_MULTILIB_CC = """#!/bin/sh
case "$*" in
*-print-file-name=*) echo "${*##*=}"; exit 0 ;;
esac
exec gcc "$@"
"""

TWO_FILES = {"main.c": MAIN_C, "lib.c": LIB_C}
RUN_TWO_FILES = [(["./prog"], 3, "30\n")]

USAGE_HINT = r"Try 'c32 --help' for more information\.$"

# name, fixtures, arguments, expectations.  Expectation keys: rc, out
# (exact stdout), err (one regular expression per stderr line, in order;
# None: not checked), errs (patterns that some stderr line must match),
# made (files the command creates), then (commands run afterwards:
# argv, status, stdout), env (extra environment), tmp_elsewhere (TMPDIR on
# another file system, /dev/shm, when there is one).
CASES = [
    ("two files linked into one executable", TWO_FILES,
     ["main.c", "lib.c", "-o", "prog"],
     dict(made=["prog"], err=[], then=RUN_TWO_FILES)),
    ("default output is a.out", TWO_FILES, ["main.c", "lib.c"],
     dict(made=["a.out"], then=[(["./a.out"], 3, "30\n")])),
    ("-S writes NAME.s for each file, which links again", TWO_FILES,
     ["-S", "main.c", "lib.c"],
     dict(made=["main.s", "lib.s", "prog"],
          then=[(["@c32", "main.s", "lib.s", "-o", "prog"], 0, "")] + RUN_TWO_FILES)),
    ("-S with -o", TWO_FILES, ["-S", "main.c", "-o", "out.s"],
     dict(made=["out.s"], then=[(["grep", "-c", "^main:$", "out.s"], 0, "1\n")])),
    ("-S writes into the current directory", {"sub/lib.c": LIB_C},
     ["-S", "sub/lib.c"], dict(made=["lib.s"])),
    ("-c writes 32-bit objects, which link", TWO_FILES, ["-c", "main.c", "lib.c"],
     dict(made=["main.o", "lib.o", "prog"],
          then=[(["@c32", "main.o", "lib.o", "-o", "prog"], 0, "")] + RUN_TWO_FILES,
          elf32=["main.o", "lib.o"])),
    ("-c with -o", {"lib.c": LIB_C}, ["-c", "lib.c", "-oscale.o"],
     dict(made=["scale.o"], elf32=["scale.o"])),
    ("--run passes the arguments after the inputs", {"args.c": ARGS_C},
     ["--run", "args.c", "one", "two words"],
     dict(rc=43, out="[one][two words]\n", err=[])),
    ("--run: options after the inputs belong to the program", {"args.c": ARGS_C},
     ["--run", "args.c", "-S", "-o"], dict(rc=43, out="[-S][-o]\n")),
    ("--run: after -- even file names belong to the program", {"args.c": ARGS_C},
     ["--run", "args.c", "--", "x.c"], dict(rc=42, out="[x.c]\n")),
    ("--run links several files and exits with the status", TWO_FILES,
     ["--run", "main.c", "lib.c"], dict(rc=3, out="30\n")),
    ("--dump shows the symbol table and still compiles", TWO_FILES,
     ["--dump", "-S", "main.c"],
     dict(made=["main.s"],
          errs=[r"^main\.c: symbol table:$", r"^ *Dump: Id  = main$",
                r"^ *Dump: Id  = scale$"])),
    ("a syntax error stops the build", {"bad.c": SYNTAX_ERROR_C}, ["bad.c"],
     dict(rc=1, err=[r"bad\.c: line 2: ERROR -- syntax error \(column 0\)$"])),
    ("a file with errors stops every file's build", dict(TWO_FILES, **{"bad.c": SYNTAX_ERROR_C}),
     ["-c", "main.c", "bad.c", "lib.c"],
     dict(rc=1, err=[r"bad\.c: line 2: ERROR -- "])),
    ("a type error stops the build though the compiler exits 0",
     {"typeerr.c": TYPE_ERROR_C}, ["-S", "typeerr.c"],
     dict(rc=1, err=[r"typeerr\.c: line \d+: ERROR -- type mismatch"])),
    ("a failed build keeps the old output", {"bad.c": SYNTAX_ERROR_C, "a.out": "old"},
     ["bad.c"], dict(rc=1)),
    ("a warning does not stop the build", {"warn.c": WARNING_C}, ["warn.c"],
     dict(made=["a.out"],
          err=[r"warn\.c: line 1: WARNING -- converting integer to floating point"],
          then=[(["./a.out"], 0, "2\n")])),
    ("a missing input file", {}, ["nosuch.c"],
     dict(rc=1, err=[r"c32: cannot open 'nosuch\.c': No such file or directory$"])),
    ("an input that is not a file", {"dir.c/": None}, ["dir.c"],
     dict(rc=1, err=[r"c32: 'dir\.c' is not a regular file$"])),
    ("an unknown option", TWO_FILES, ["-x", "main.c"],
     dict(rc=2, err=[r"c32: unknown option '-x'$", USAGE_HINT])),
    ("no input files", {}, [], dict(rc=2, err=[r"c32: no input files$", USAGE_HINT])),
    ("-S and -c together", TWO_FILES, ["-S", "-c", "main.c"],
     dict(rc=2, err=[r"c32: -S and -c cannot be used together$", USAGE_HINT])),
    ("--run with -S", TWO_FILES, ["-S", "--run", "main.c"],
     dict(rc=2, err=[r"c32: --run cannot be used with -S$", USAGE_HINT])),
    ("-o with -c and two inputs", TWO_FILES, ["-c", "-o", "x.o", "main.c", "lib.c"],
     dict(rc=2, err=[r"c32: -o cannot be used with -c and more than one", USAGE_HINT])),
    ("-o without a name", TWO_FILES, ["main.c", "-o"],
     dict(rc=2, err=[r"c32: missing file name after -o$", USAGE_HINT])),
    ("an input of unknown kind", {"notes.txt": "x"}, ["notes.txt"],
     dict(rc=2, err=[r"c32: 'notes\.txt': unknown kind of file", USAGE_HINT])),
    ("-o naming an input", TWO_FILES, ["-S", "main.c", "-o", "main.c"],
     dict(rc=2, err=[r"c32: output file 'main\.c' is the input file 'main\.c'$",
                     USAGE_HINT])),
    ("no C compiler to assemble and link", TWO_FILES, ["main.c", "lib.c"],
     dict(rc=1, env={"C32_CC": "/nonexistent/gcc"},
          err=[r"c32: cannot run '/nonexistent/gcc': .*install gcc"])),
    ("no 32-bit C library: linking refused up front",
     dict(TWO_FILES, **{"cc": (NO_MULTILIB_CC, 0o755)}), ["main.c", "lib.c"],
     dict(rc=1, env={"C32_CC": "./cc"},
          err=[r"c32: './cc -m32' cannot link 32-bit programs: .*gcc-multilib"])),
    ("no 32-bit C library: -c still works",
     dict(TWO_FILES, **{"cc": (NO_MULTILIB_CC, 0o755)}), ["-c", "lib.c"],
     dict(env={"C32_CC": "./cc"}, made=["lib.o"])),
    ("outputs land from a temporary directory on another file system", TWO_FILES,
     ["main.c", "lib.c", "-o", "prog"],
     dict(made=["prog"], then=RUN_TWO_FILES, tmp_elsewhere=True)),
    ("--help", {}, ["--help"], dict(err=[], out_re=r"^Usage: c32 \[options\] file")),
    ("--version", {}, ["--version"], dict(out_re=r"^c32 \d+\.\d+")),
]


def make_fixtures(root, fixtures):
    for name, content in fixtures.items():
        path = os.path.join(root, name)
        if content is None:
            os.makedirs(path)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        mode = 0o644
        if isinstance(content, tuple):
            content, mode = content
        with open(path, "w") as f:
            f.write(content)
        os.chmod(path, mode)


def listing(root):
    names = set()
    for dirpath, dirnames, filenames in os.walk(root):
        rel = os.path.relpath(dirpath, root)
        for d in dirnames:
            names.add(os.path.normpath(os.path.join(rel, d)) + "/")
        for f in filenames:
            names.add(os.path.normpath(os.path.join(rel, f)))
    return names


def expected_listing(fixtures, made):
    names = set(made)
    for name in fixtures:
        parts = name.rstrip("/").split("/")
        for k in range(1, len(parts)):
            names.add("/".join(parts[:k]) + "/")
        names.add(name)
    return names


def is_elf32(path):
    with open(path, "rb") as f:
        head = f.read(5)
    return head[:4] == b"\x7fELF" and head[4:5] == b"\x01"


def run(argv, cwd, env):
    try:
        proc = subprocess.run(argv, cwd=cwd, env=env, capture_output=True,
                              stdin=subprocess.DEVNULL, timeout=TIMEOUT)
    except OSError as e:
        return 127, "", str(e)
    return (proc.returncode, proc.stdout.decode("latin-1"),
            proc.stderr.decode("latin-1"))


def check_stderr(err, expect, problems):
    lines = err.splitlines()
    if expect.get("err") is not None:
        patterns = expect["err"]
        if len(lines) != len(patterns) or not all(
                re.match(p, line) for p, line in zip(patterns, lines)):
            problems.append("stderr was:\n%s\nexpected lines matching:\n%s"
                            % (err, "\n".join(patterns)))
    for pattern in expect.get("errs", []):
        if not any(re.search(pattern, line) for line in lines):
            problems.append("no stderr line matches %r; stderr:\n%s" % (pattern, err[:2000]))


def other_file_system(path):
    """A directory on another file system than PATH, or None."""
    shm = "/dev/shm"
    if os.path.isdir(shm) and os.access(shm, os.W_OK) \
            and os.stat(shm).st_dev != os.stat(path).st_dev:
        return shm
    return None


def check_case(c32, name, fixtures, args, expect):
    problems = []
    with tempfile.TemporaryDirectory() as root, \
            tempfile.TemporaryDirectory(dir=other_file_system(root)
                                        if expect.get("tmp_elsewhere") else root) as tmp:
        work = os.path.join(root, "work")
        os.makedirs(work)
        make_fixtures(work, fixtures)
        before = {n: open(os.path.join(work, n), "rb").read()
                  for n in fixtures if fixtures[n] is not None}
        env = dict(os.environ, TMPDIR=tmp, **expect.get("env", {}))
        rc, out, err = run([c32] + args, work, env)
        if re.search(r"runtime error: |ERROR: \w*Sanitizer", err):
            problems.append("sanitizer report:\n%s" % err[:2000])
        if rc != expect.get("rc", 0):
            problems.append("exit status %d, expected %d" % (rc, expect.get("rc", 0)))
        if "out" in expect and out != expect["out"]:
            problems.append("stdout %r, expected %r" % (out, expect["out"]))
        if "out_re" in expect and not re.match(expect["out_re"], out):
            problems.append("stdout %r does not match %r" % (out[:200], expect["out_re"]))
        check_stderr(err, expect, problems)
        for path in expect.get("elf32", []):
            full = os.path.join(work, path)
            if os.path.exists(full) and not is_elf32(full):
                problems.append("%s is not a 32-bit ELF file" % path)
        for argv, want_rc, want_out in expect.get("then", []):
            argv = [c32 if a == "@c32" else a for a in argv]
            got_rc, got_out, got_err = run(argv, work, env)
            if (got_rc, got_out) != (want_rc, want_out):
                problems.append("%s: status %d, stdout %r, stderr %r; expected %d, %r"
                                % (" ".join(argv), got_rc, got_out, got_err[:500],
                                   want_rc, want_out))
        for n, content in before.items():
            if open(os.path.join(work, n), "rb").read() != content:
                problems.append("fixture %s was changed" % n)
        have = listing(work)
        want = expected_listing(fixtures, expect.get("made", []))
        if have != want:
            problems.append("files after the run: extra %s, missing %s"
                            % (sorted(have - want), sorted(want - have)))
        if os.listdir(tmp):
            problems.append("temporary files left: %s" % sorted(os.listdir(tmp)))
    return problems


def example_cases(examples):
    cases = []
    for name in sorted(os.listdir(examples)):
        if name.endswith(".c"):
            stem = name[:-2]
            with open(os.path.join(examples, stem + ".expected")) as f:
                output = f.read()
            cases.append(("example " + name, {}, ["--run", os.path.join(examples, name)],
                          dict(out=output, err=[])))
    return cases


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    c32 = os.path.abspath(sys.argv[1])
    examples = os.path.abspath(sys.argv[2])
    passed = failed = 0
    for name, fixtures, args, expect in CASES + example_cases(examples):
        try:
            problems = check_case(c32, name, fixtures, args, expect)
        except subprocess.TimeoutExpired as e:
            problems = ["timed out: %s" % e]
        if problems:
            failed += 1
            print("FAIL %s: c32 %s" % (name, " ".join(args)))
            for p in problems:
                print("  " + p.replace("\n", "\n  "))
        else:
            passed += 1
    print("%d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
