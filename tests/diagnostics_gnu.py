#!/usr/bin/env python3
"""c32's messages for typical mistakes of the full language: each is one
GNU line, FILE:LINE:COLUMN: KIND: TEXT, at the place the user wrote
(through #include and macros), followed by the source line and a caret
under the token; every independent error of a file is reported in one run.

usage: diagnostics_gnu.py C32

Prints "FAIL name" for each failure and ends with "N passed, N failed".
"""
import os
import re
import subprocess
import sys
import tempfile

# name, source, expected message lines (without the source and caret lines)
MISTAKES = [
    ("missing ';' after an expression, at the end of its last token",
     "int f(int x)\n{\n    x = 1\n    return x;\n}\n",
     ["t.c:3:10: error: expected ';' after expression"]),
    ("missing ';' after a declaration",
     "int main(void)\n{\n    int x = 1\n    return x;\n}\n",
     ["t.c:3:14: error: expected ';' after declaration"]),
    ("missing ';' after return, before the closing brace",
     "int f(void) { return 1 }\n",
     ["t.c:1:23: error: expected ';' after return statement"]),
    ("missing '}' before else",
     "int f(int a)\n{\n    if (a) {\n        a = 1;\n    else\n        a = 2;\n    return a;\n}\n",
     ["t.c:5:5: error: expected '}' before 'else'"]),
    ("missing ')'",
     "int f(int a) { if (a > 1 return 1; return 0; }\n",
     ["t.c:1:26: error: expected ')' before 'return'"]),
    ("an expression that ends early",
     "int f(int a) { return a + ; }\n",
     ["t.c:1:27: error: expected expression before ';' token"]),
    ("an unexpected token named by its spelling",
     "int f(void) { int x = 2 ]; return x; }\n",
     ["t.c:1:25: error: expected ';' before ']' token"]),
    ("the end of the input inside a body",
     "int f(void) {\n    return 1;\n",
     ["t.c:3:1: error: expected '}' at end of input"]),
    ("an unterminated string",
     "char *s = \"abc;\n",
     ["t.c:1:11: warning: missing terminating \" character",
      "t.c:1:11: error: missing terminating \" character"]),
    ("an unterminated comment",
     "int x;\n/* never closed\nint y;\n",
     ["t.c:2:1: error: unterminated comment"]),
    ("unknown type name, declared as int so that its uses are no errors",
     "size_type n;\nint f(void) { return n; }\n",
     ["t.c:1:1: error: unknown type name 'size_type'"]),
    ("unknown type name of a parameter and of a local",
     "int f(length n)\n{\n    count k = n;\n    return k;\n}\n",
     ["t.c:1:7: error: unknown type name 'length'",
      "t.c:3:5: error: unknown type name 'count'"]),
    ("an undeclared name, at the name",
     "int f(void)\n{\n    return total + 1;\n}\n",
     ["t.c:3:12: error: `total' is undefined"]),
    ("return without a value in an int function",
     "int f(void) { return; }\n",
     ["t.c:1:15: warning: 'return' with no value, in function returning non-void"
      " [-Wreturn-type]"]),
    ("a message in a macro's expansion is at the macro's name",
     "#define BUMP(v) ((v) + missing)\nint f(int a)\n{\n    return BUMP(a) * 2;\n}\n",
     ["t.c:4:12: error: `missing' is undefined"]),
    ("columns of the line as written: tabs count one, blanks the preprocessor squeezes",
     "int f(int a)\n{\n\tint    b  =     a +   nothing;\n\treturn b;\n}\n",
     ["t.c:3:24: error: `nothing' is undefined"]),
    ("a message in an included file names that file",
     {"t.c": "#include \"h.h\"\nint g(void) { return 0; }\n",
      "h.h": "/* header */\nint h(void) { return gone; }\n"},
     ["h.h:2:22: error: `gone' is undefined"]),
    ("redefinition, with a note at the first definition",
     "int x = 1;\nint x = 2;\n",
     ["t.c:2:7: error: redefinition of 'x'",
      "t.c:1:5: note: previous definition of 'x' was here"]),
    ("conflicting types, with a note at the latest earlier declaration",
     "int f(int);\nextern int f(int a);\n\ndouble f(int);\n",
     ["t.c:4:8: error: conflicting types for 'f'",
      "t.c:2:12: note: previous declaration of 'f' was here"]),
    ("static after non-static notes the earlier declaration",
     "int n;\nstatic int n;\n",
     ["t.c:2:12: error: static declaration of 'n' follows non-static declaration",
      "t.c:1:5: note: previous declaration of 'n' was here"]),
    ("a wrong count of arguments names the function, at its name, and notes its declaration",
     "int add(int a,\n        int b);\nint f(void)\n{\n    add(1);\n"
     "    return 2 * add(1, 2, 3);\n}\n",
     ["t.c:5:5: error: too few arguments to function 'add'",
      "t.c:1:5: note: declared here",
      "t.c:6:16: error: too many arguments to function 'add'",
      "t.c:1:5: note: declared here"]),
    ("the note is at the definition when the function is defined",
     "int two(int a, int b);\nint two(int a, int b) { return a + b; }\n"
     "int f(void) { return two(1); }\n",
     ["t.c:3:22: error: too few arguments to function 'two'",
      "t.c:2:5: note: declared here"]),
    ("a call through a pointer is named, without a note; (void) takes none",
     "int (*fp)(int);\nint none(void);\nint f(void) { return fp() + none(1); }\n",
     ["t.c:3:22: error: too few arguments to function 'fp'",
      "t.c:3:29: error: too many arguments to function 'none'",
      "t.c:2:5: note: declared here"]),
    ("an argument's warning names its number and the function, at the argument",
     "int g(int *p, char *q);\nint f(int v, const char *s)\n{\n"
     "    g(v, (char *) s);\n    g(&v, s);\n    return g(&v, &v);\n}\n",
     ["t.c:4:7: warning: passing argument 1 of 'g' makes pointer from integer without a cast",
      "t.c:5:11: warning: passing argument 2 of 'g' discards 'const' qualifier"
      " from pointer target type",
      "t.c:6:18: warning: passing argument 2 of 'g' from incompatible pointer type"]),
    ("break outside a loop",
     "int f(void) { break; return 0; }\n",
     None),
    ("too many initializers",
     "int a[2] = {1, 2, 3};\n",
     None),
    ("missing header",
     "#include <nosuch.h>\nint x;\n",
     None),
]

# name, source, the expected output in full: lines and carets
WHOLE = [
    ("one run reports every independent error of a file, each with its line and caret",
     "int add(int a, int b);\n"
     "int f(void)\n"
     "{\n"
     "\tint x = 1\n"
     "    x = x + y;\n"
     "    return;\n"
     "}\n"
     "int g(void) { return (1 + ; }\n"
     "int h(void) { return 2 }\n",
     "t.c:4:11: error: expected ';' after declaration\n"
     "    4 | \tint x = 1\n"
     "      | \t         ^\n"
     "t.c:5:13: error: `y' is undefined\n"
     "    5 |     x = x + y;\n"
     "      |             ^\n"
     "t.c:6:5: warning: 'return' with no value, in function returning non-void"
     " [-Wreturn-type]\n"
     "    6 |     return;\n"
     "      |     ^~~~~~\n"
     "t.c:8:27: error: expected expression before ';' token\n"
     "    8 | int g(void) { return (1 + ; }\n"
     "      |                           ^\n"
     "t.c:9:23: error: expected ';' after return statement\n"
     "    9 | int h(void) { return 2 }\n"
     "      |                       ^\n"),
]

WARN_C = "int f(void) { return; }\nint main(void) { return 0; }\n"
# name, arguments, expected status, expected message lines
OPTIONS = [
    ("-w drops the warning", ["-w"], 0, []),
    ("-Wno-return-type drops it by its name", ["-Wno-return-type"], 0, []),
    ("-Wno- of another name keeps it", ["-Wno-unused"], 0,
     ["t.c:1:15: warning: 'return' with no value, in function returning non-void"
      " [-Wreturn-type]"]),
    ("-Werror makes it an error named -Werror=", ["-Werror"], 1,
     ["t.c:1:15: error: 'return' with no value, in function returning non-void"
      " [-Werror=return-type]",
      "c32: all warnings being treated as errors"]),
]

GNU = re.compile(r"^(?P<file>[^:\s][^:]*):(?P<line>\d+):(?P<col>\d+): "
                 r"(?P<kind>error|warning|note|fatal error): (?P<text>.+)$")
# vim's default 'errorformat' first entry for these lines, "%f:%l:%c:%m"
VIM = re.compile(r"^(?P<f>[^:]+):(?P<l>\d+):(?P<c>\d+):(?P<m>.*)$")
CARET = re.compile(r"^ +\d+ \| |^ +\| ")


def c32(binary, work, args, files):
    for name, text in files.items():
        with open(os.path.join(work, name), "w") as f:
            f.write(text)
    return subprocess.run([binary, "-fsyntax-only"] + args + ["t.c"], cwd=work,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)


def message_lines(err):
    return [line for line in err.splitlines() if not CARET.match(line)]


def check_format(lines, problems):
    for line in lines:
        if line.startswith("c32: "):
            continue
        if not GNU.match(line) or not VIM.match(line):
            problems.append("not in the GNU form: %r" % line)


def main():
    binary = os.path.abspath(sys.argv[1])
    passed = failed = 0
    with tempfile.TemporaryDirectory() as work:
        cases = [(n, s, ["-fdiagnostics-color=never"], None, e, False) for n, s, e in MISTAKES]
        cases += [(n, s, ["-fdiagnostics-color=never"], None, e, True) for n, s, e in WHOLE]
        cases += [(n, WARN_C, a, rc, e, False) for n, a, rc, e in OPTIONS]
        for name, source, args, want_rc, want, whole in cases:
            files = source if isinstance(source, dict) else {"t.c": source}
            proc = c32(binary, work, args, files)
            err = proc.stderr.decode("utf-8", "replace")
            problems = []
            if "BUG:" in err:
                problems.append("an internal error")
            if whole:
                if err != want:
                    problems.append("stderr was:\n%s\nexpected:\n%s" % (err, want))
            else:
                lines = message_lines(err)
                check_format([l for l in lines if GNU.match(l) or ":" in l], problems)
                if want is not None and lines != want:
                    problems.append("messages were:\n%s\nexpected:\n%s"
                                    % ("\n".join(lines), "\n".join(want)))
                if want is None and not any(GNU.match(l) and " error: " in l for l in lines):
                    problems.append("no error in the GNU form:\n%s" % err)
                # each message is followed by its line and a caret under the column
                all_lines = err.splitlines()
                for k, line in enumerate(all_lines):
                    m = GNU.match(line)
                    if m and k + 2 < len(all_lines) and CARET.match(all_lines[k + 1]):
                        caret = all_lines[k + 2].split("| ", 1)[-1]
                        if len(caret) - len(caret.lstrip(" \t")) + 1 != int(m.group("col")):
                            problems.append("caret not at column %s: %r"
                                            % (m.group("col"), all_lines[k + 2]))
            if want_rc is not None and proc.returncode != want_rc:
                problems.append("status %d, expected %d" % (proc.returncode, want_rc))
            if want_rc is None and proc.returncode == 0 and (whole or want is None or
                                                            any(" error: " in l for l in want)):
                problems.append("status 0 after errors")
            if problems:
                failed += 1
                print("FAIL %s\n  %s" % (name, "\n  ".join(problems)))
            else:
                passed += 1
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
