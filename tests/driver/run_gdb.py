#!/usr/bin/env python3
"""A gdb session against a program built by c32 -g (and with -O0, and with
the GNU assembler): break at a line of the .c file and of an included
header, step into a function, next, bt with the functions' names and
arguments, print a local, an array element, a structure and a member
through a pointer, info locals in a block and in the caller, a #line
marker's file and line, and a function in a section of its own.  Skipped
with the reason when gdb is not installed.  Without gdb too: the code
with -g is the code without it (the optimizer keeps the line table's
directives where they were), but for the debugging directives and labels.

usage: run_gdb.py C32

Prints "FAIL ..." with gdb's answer for each command whose answer is not
the expected one, and ends with "N passed, N failed, N skipped"; exits 1
if anything failed.
"""
import difflib
import os
import re
import shutil
import subprocess
import sys
import tempfile

SHAPES_H = """struct point { int x; int y; };

static int scaled(struct point *p, int factor)
{
    int area = p->x * p->y;
    return area * factor;
}
"""

PROG_C = """#include <stdio.h>
#include "shapes.h"

static int total_of(const int *v, int n)
{
    int sum = 0;
    for (int i = 0; i < n; i++)
        sum += v[i];
    return sum;
}

int main(void)
{
    struct point pt = {3, 4};
    int values[4] = {10, 20, 30, 40};
    int total = total_of(values, 4);
    total += scaled(&pt, 2);
    printf("%d\\n", total);
    return 0;
}
__attribute__((section("other_code"))) int twice(int k) { return 2 * k; }
#line 200 "renamed.c"
int after_line(void) { return 7; }
"""

# Each command with what its answer must contain (a regular expression).
SESSION = [
    ("break prog.c:16", r"Breakpoint 1 at 0x[0-9a-f]+: file prog\.c, line 16\."),
    ("run", r"Breakpoint 1, main \(\) at prog\.c:16\n16\t    int total = total_of\(values, 4\);"),
    ("print values[2]", r"\$1 = 30"),
    ("print pt.y", r"\$2 = 4"),
    ("print pt", r"\$3 = \{x = 3, y = 4\}"),
    ("step", r"total_of \(v=0x[0-9a-f]+, n=4\) at prog\.c:6\n6\t    int sum = 0;"),
    ("bt", r"#0  total_of \(v=0x[0-9a-f]+, n=4\) at prog\.c:6\n"
           r"#1  0x[0-9a-f]+ in main \(\) at prog\.c:16"),
    ("next", r"^7\t    for \(int i = 0; i < n; i\+\+\)"),
    ("next", r"^8\t        sum \+= v\[i\];"),
    ("info locals", r"i = 0\nsum = 0"),
    ("break scaled", r"Breakpoint 2 at 0x[0-9a-f]+: file shapes\.h, line 5\."),
    ("continue", r"Breakpoint 2, scaled \(p=0x[0-9a-f]+, factor=2\) at shapes\.h:5"),
    ("print *p", r"\$4 = \{x = 3, y = 4\}"),
    ("print p->x * factor", r"\$5 = 6"),
    ("up", r"#1  0x[0-9a-f]+ in main \(\) at prog\.c:17"),
    ("print total", r"\$6 = 100"),
    ("info locals", r"pt = \{x = 3, y = 4\}\nvalues = \{10, 20, 30, 40\}\ntotal = 100"),
    ("info line after_line", r'Line 200 of "renamed\.c" starts at address'),
    # code outside .text is in the unit's ranges too
    ("break twice", r"Breakpoint 3 at 0x[0-9a-f]+: file prog\.c, line 21\."),
]

MARK = "@@@ answer %d"

DEBUG_LINES = (".loc\t", ".file\t", ".Ldb", ".Ldfe", ".Ltext0:", ".Letext0:")


def code_of(assembly):
    """The assembly without the debugging directives, labels and sections."""
    lines = []
    for line in assembly.splitlines():
        t = line.strip()
        if t.startswith(".section\t.debug_info"):
            break
        if not t.startswith(DEBUG_LINES) and t != ".text":
            lines.append(line)
    return lines


def same_code(c32, root, level):
    """A problem when the code with -g differs from the code without it."""
    texts = []
    for g in ([], ["-g"]):
        proc = subprocess.run([c32, "-S", "-o", "-"] + g + level + ["prog.c"], cwd=root,
                              capture_output=True, timeout=120)
        texts.append(code_of(proc.stdout.decode("latin-1")))
    if texts[0] == texts[1]:
        return None
    diff = "\n".join(difflib.unified_diff(texts[0], texts[1], "without -g", "with -g",
                                          lineterm=""))
    return "the code with %s differs from the code without it:\n%s" % (" ".join(["-g"] + level),
                                                                       diff[:3000])


def session_answers(prog, root):
    """gdb's answer to each command of SESSION, in order."""
    script = os.path.join(root, "session.gdb")
    with open(script, "w") as f:
        for k, (command, _) in enumerate(SESSION):
            f.write("echo %s\\n\n%s\n" % (MARK % k, command))
        f.write("echo %s\\n\n" % (MARK % len(SESSION)))
    proc = subprocess.run(["gdb", "-batch", "-nx", "-x", script, prog], cwd=root,
                          capture_output=True, timeout=120)
    text = proc.stdout.decode("latin-1") + proc.stderr.decode("latin-1")
    answers = []
    for k in range(len(SESSION)):
        start = text.find(MARK % k)
        end = text.find(MARK % (k + 1))
        answers.append(text[start + len(MARK % k) + 1:end] if start >= 0 and end >= 0 else
                       "(no answer; gdb said)\n" + text[-2000:])
    return answers


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    c32 = os.path.abspath(sys.argv[1])
    have_gdb = shutil.which("gdb") is not None
    passed = failed = skipped = 0
    for level in ([], ["-O0"], ["--as=gnu"]):
        with tempfile.TemporaryDirectory() as root:
            for name, text in (("shapes.h", SHAPES_H), ("prog.c", PROG_C)):
                with open(os.path.join(root, name), "w") as f:
                    f.write(text)
            problem = same_code(c32, root, level)
            if problem:
                print("FAIL " + problem)
                failed += 1
            else:
                passed += 1
            if not have_gdb:
                print("SKIP the gdb session: gdb is not installed "
                      "(scripts/install-deps installs it)")
                skipped += 1
                continue
            build = subprocess.run([c32, "-g"] + level + ["-o", "prog", "prog.c"], cwd=root,
                                   capture_output=True, timeout=120)
            if build.returncode != 0:
                print("FAIL c32 -g %s: status %d\n%s" % (" ".join(level), build.returncode,
                                                         build.stderr.decode("latin-1")))
                failed += 1
                continue
            for (command, expected), answer in zip(SESSION, session_answers("./prog", root)):
                if re.search(expected, answer, re.M):
                    passed += 1
                else:
                    failed += 1
                    print("FAIL c32 -g %s, gdb `%s': expected /%s/, gdb said:\n  %s"
                          % (" ".join(level), command, expected,
                             answer.replace("\n", "\n  ")))
    print("%d passed, %d failed, %d skipped" % (passed, failed, skipped))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
