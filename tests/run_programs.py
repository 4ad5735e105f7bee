#!/usr/bin/env python3
"""Run compiled programs and compare what they do.

usage: run_programs.py [--flag ARG]... COMPILER LIBTESTSUPPORT CASES_DIR [CASE...]

First the print-helper library itself is checked: a C program built by
gcc -m32 calls every helper and its output must match the exact texts.

Then every CASES_DIR/**/NAME.c (or only the CASE files named) is
compiled by COMPILER (source on stdin, assembly on stdout), assembled
and linked with `gcc -m32 -no-pie NAME.s LIBTESTSUPPORT` (the generated
code addresses globals absolutely), and run.  Its stdout and exit status
are compared with the same program built by `gcc -m32 -w NAME.c
LIBTESTSUPPORT`.  When NAME.expected exists it holds the expected stdout
instead, and the exit status is then compared only when NAME.rc exists.
When NAME.peer exists it is C compiled by `gcc -m32 -c` and linked into
both builds, for calls between the compiler's code and gcc's.

Prints "FAIL name" with the input and the first differing line for each
failure, and ends with "N passed, N failed"; exits 1 if anything failed.
Cases run in parallel, each in a directory of its own; reports come in
the order of the case names.
"""
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

RUN_TIMEOUT = 10
# --flag ARG (any number, before the other arguments): given to COMPILER
COMPILER_FLAGS = []
COMPILE_TIMEOUT = 60

SUPPORT_PROGRAM = r"""
int a, b, c, x, i, j;
float z;
int print_abc(), print_x(), print_z(), print_oops(), print_7(), print_1(),
    print_2(), print_newline(), print_is(), print_awesomest_nl(),
    print_outer(), print_inner(), print_inner_inner(), print_looping(),
    print_looping_looping(), print_looping_looping_looping(), print_one(),
    print_two(), print_three(), print_dunno(), print_just(), print_isnt(),
    print_hello(), print_712(), print_is_the(), print_awesomest(),
    print_dots(), prime(), process_prime(), process_composite(),
    print_nl(), print_dot(), print_even(), print_odd(), print_j(),
    print_i_j_values();
int printf(const char *, ...);

int main(void)
{
    static int primes[] = {4, 6, 7, 36};
    int k;
    a = 1; b = 2; c = 3; x = -4; i = 5; j = 6; z = 1.5;
    print_abc(); print_x(); print_z(); print_oops();
    print_7(); print_1(); print_2(); print_newline();
    print_is(); print_awesomest_nl();
    print_outer(); print_inner(); print_inner_inner();
    print_looping(); print_looping_looping(); print_looping_looping_looping();
    print_one(); print_two(); print_three(); print_dunno();
    print_just(); print_isnt(); print_hello();
    print_712(); print_is_the(); print_awesomest_nl();
    print_712(); print_is_the(); print_awesomest(); print_dots();
    for (k = 0; k < 4; k++) {
        x = primes[k];
        printf("prime(%d) = %d\n", x, prime());
    }
    process_prime(); process_composite();
    print_dot(); print_even(); print_odd(); print_j(); print_nl();
    print_i_j_values();
    a = -7; b = 0; c = 2147483647; z = -0.03125;
    print_abc(); print_z();
    return 0;
}
"""

SUPPORT_EXPECTED = """\
a = 1; b =  2; c = 3
x = -4
z = 1.500000e+00
oops!
712
 is awesomest
OUTER: a = 1
INNER: b = 2
INNER INNER: c = 3
LOOPING: x = -4
LOOPING LOOPING: b = 2
LOOPING LOOPING LOOPING: c = 3
a is one
a is two
a is three
dunno what a is
c just is
c isn't
hello
712 is the awesomest
712 is the awesomest...
prime(4) = 1
prime(6) = 0
prime(7) = 1
prime(36) = 0
process prime
process composite
.EOj
i = 5; j = 6
a = -7; b =  0; c = 2147483647
z = -3.125000e-02
"""


def first_difference(expected, actual):
    """The first differing line of two texts, as a readable report."""
    exp_lines = expected.split("\n")
    act_lines = actual.split("\n")
    for n in range(max(len(exp_lines), len(act_lines))):
        e = exp_lines[n] if n < len(exp_lines) else "<end of output>"
        a = act_lines[n] if n < len(act_lines) else "<end of output>"
        if e != a:
            return "line %d:\n  expected: %r\n  actual:   %r" % (n + 1, e, a)
    return "(texts equal)"


def run(cmd, stdin_text=None, timeout=RUN_TIMEOUT):
    """Run a command; returns (status, stdout, stderr).  A timeout is
    reported as status None."""
    try:
        p = subprocess.run(cmd, input=stdin_text, capture_output=True,
                           text=True, errors="replace", timeout=timeout)
    except subprocess.TimeoutExpired:
        return None, "", "timed out after %d s" % timeout
    return p.returncode, p.stdout, p.stderr


def sanitizer_report(err):
    """Whether a sanitizer build of the compiler reported a fault."""
    return re.search(r"runtime error: |ERROR: \w*Sanitizer", err) is not None


def link(sources, lib, out, extra=()):
    status, _, err = run(["gcc", "-m32", "-no-pie", "-Wa,--noexecstack",
                          *extra, *sources, lib, "-o", out],
                         timeout=COMPILE_TIMEOUT)
    return status == 0, err


def check_support(lib, work):
    """The helpers' exact texts; returns an error text or None."""
    src = os.path.join(work, "support_check.c")
    prog = os.path.join(work, "support_check")
    with open(src, "w") as f:
        f.write(SUPPORT_PROGRAM)
    ok, err = link([src], lib, prog, ["-w"])
    if not ok:
        return "gcc could not build the check program:\n" + err
    status, out, err = run([prog])
    if status != 0:
        return "check program exited with %s\n%s" % (status, err)
    if out != SUPPORT_EXPECTED:
        return first_difference(SUPPORT_EXPECTED, out)
    return None


def read(path):
    with open(path, errors="replace") as f:
        return f.read()


def peer_objects(case, work):
    """([object], None) of the gcc-compiled companion of case, if any, or
    (None, error)."""
    peer = case[:-2] + ".peer"
    if not os.path.exists(peer):
        return [], None
    obj = os.path.join(work, "peer.o")
    status, _, err = run(["gcc", "-m32", "-w", "-c", "-x", "c", peer, "-o", obj],
                         timeout=COMPILE_TIMEOUT)
    if status != 0:
        return None, "gcc could not compile the peer:\n" + err
    return [obj], None


def expected_result(case, lib, work, peers):
    """(stdout, status or None) that the case must produce, or an error."""
    base = case[:-2]
    if os.path.exists(base + ".expected"):
        status = None
        if os.path.exists(base + ".rc"):
            status = int(read(base + ".rc").strip())
        return (read(base + ".expected"), status), None
    prog = os.path.join(work, "reference")
    ok, err = link([case, *peers], lib, prog, ["-w"])
    if not ok:
        return None, "gcc could not build the reference:\n" + err
    status, out, err = run([prog])
    if status is None:
        return None, "reference program: " + err
    return (out, status), None


def compile_case(compiler, case, asm_file):
    """Compiles the bytes of case into asm_file; returns (status, stderr),
    status None after a timeout.  When COMPILER is the c32 driver, the
    source goes through it (preprocessed, compiled by compiler-ext)."""
    argv = [compiler] + COMPILER_FLAGS
    if os.path.basename(compiler) == "c32":
        argv = [compiler, "-S", "-o", "-", "-"] + COMPILER_FLAGS
    try:
        with open(case, "rb") as src, open(asm_file, "wb") as asm:
            p = subprocess.run(argv, stdin=src, stdout=asm,
                               stderr=subprocess.PIPE, timeout=COMPILE_TIMEOUT)
    except subprocess.TimeoutExpired:
        return None, "timed out after %d s" % COMPILE_TIMEOUT
    return p.returncode, p.stderr.decode(errors="replace")


def check_case(case, compiler, lib, work):
    """Returns an error text, or None when the case passes."""
    peers, err = peer_objects(case, work)
    if err:
        return err
    expected, err = expected_result(case, lib, work, peers)
    if err:
        return err
    exp_out, exp_status = expected
    asm_file = os.path.join(work, "prog.s")
    status, err = compile_case(compiler, case, asm_file)
    if status != 0 or sanitizer_report(err):
        return "compiler exited with %s:\n%s" % (status, err)
    prog = os.path.join(work, "prog")
    ok, err = link([asm_file, *peers], lib, prog)
    if not ok:
        return "assembling or linking failed:\n" + err
    status, out, err = run([prog])
    if status is None:
        return "compiled program " + err
    if out != exp_out:
        return "stdout differs at " + first_difference(exp_out, out)
    if exp_status is not None and status != exp_status:
        return "exit status %d, expected %d" % (status, exp_status)
    return None


def check_case_alone(case, compiler, lib, work):
    """check_case in a fresh directory under work."""
    with tempfile.TemporaryDirectory(dir=work) as own:
        return check_case(case, compiler, lib, own)


def find_cases(root):
    cases = []
    for dirpath, _, files in os.walk(root):
        cases += [os.path.join(dirpath, f) for f in files if f.endswith(".c")]
    return sorted(cases)


def main():
    while len(sys.argv) > 2 and sys.argv[1] == "--flag":
        COMPILER_FLAGS.append(sys.argv[2])
        del sys.argv[1:3]
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    compiler, lib, root = (os.path.abspath(a) for a in sys.argv[1:4])
    chosen = [os.path.abspath(a) for a in sys.argv[4:]]
    passed = failed = 0
    with tempfile.TemporaryDirectory() as work:
        problem = check_support(lib, work)
        if problem:
            failed += 1
            print("FAIL testsupport library\n" + problem)
        else:
            passed += 1
        cases = chosen or find_cases(root)
        jobs = min(16, os.cpu_count() or 1)
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            problems = pool.map(
                lambda case: check_case_alone(case, compiler, lib, work),
                cases)
            results = list(zip(cases, problems))
        for case, problem in results:
            name = os.path.relpath(case, root)
            if problem:
                failed += 1
                print("FAIL %s\n--- input ---\n%s--- %s" %
                      (name, read(case), problem))
            else:
                passed += 1
    print("%d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
