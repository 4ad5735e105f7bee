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
    ("an undeclared name, at the name, once in a function, with gcc's note the first time",
     "int f(void)\n{\n    return total + 1 + total + other;\n}\n"
     "int g(void) { return total; }\n",
     ["t.c:3:12: error: 'total' undeclared (first use in this function)",
      "t.c:3:12: note: each undeclared identifier is reported only once for each function"
      " it appears in",
      "t.c:3:32: error: 'other' undeclared (first use in this function)",
      "t.c:5:22: error: 'total' undeclared (first use in this function)"]),
    ("an undeclared name outside a function",
     "int size = count * 2;\n",
     ["t.c:1:12: error: 'count' undeclared here (not in a function)"]),
    ("return without a value in an int function, with a note at the function",
     "int f(void) { return; }\n",
     ["t.c:1:15: warning: 'return' with no value, in function returning non-void"
      " [-Wreturn-type]",
      "t.c:1:5: note: declared here"]),
    ("return with a value in a void function, at the value",
     "void f(int x)\n{\n    return x;\n}\n",
     ["t.c:3:12: warning: 'return' with a value, in function returning void",
      "t.c:1:6: note: declared here"]),
    ("a message in a macro's expansion is at the macro's name",
     "#define BUMP(v) ((v) + missing)\nint f(int a)\n{\n    return BUMP(a) * 2;\n}\n",
     ["t.c:4:12: error: 'missing' undeclared (first use in this function)",
      "t.c:4:12: note: each undeclared identifier is reported only once for each function"
      " it appears in"]),
    ("columns of the line as written: tabs count one, blanks the preprocessor squeezes",
     "int f(int a)\n{\n\tint    b  =     a +   nothing;\n\treturn b;\n}\n",
     ["t.c:3:24: error: 'nothing' undeclared (first use in this function)",
      "t.c:3:24: note: each undeclared identifier is reported only once for each function"
      " it appears in"]),
    ("a message in an included file names that file",
     {"t.c": "#include \"h.h\"\nint g(void) { return 0; }\n",
      "h.h": "/* header */\nint h(void) { return gone; }\n"},
     ["h.h:2:22: error: 'gone' undeclared (first use in this function)",
      "h.h:2:22: note: each undeclared identifier is reported only once for each function"
      " it appears in"]),
    ("after a system header's macro on the line, the rest maps to the line's end",
     "#include <assert.h>\nint f(int x) { assert(x); return y; }\n",
     ["t.c:2:34: error: 'y' undeclared (first use in this function)",
      "t.c:2:34: note: each undeclared identifier is reported only once for each function"
      " it appears in"]),
    ("redefinition, at the name, with a note at the first definition and its type",
     "int x = 1;\nint x = 2;\n",
     ["t.c:2:5: error: redefinition of 'x'",
      "t.c:1:5: note: previous definition of 'x' with type 'int'"]),
    ("conflicting types, both named, with a note at the latest earlier declaration",
     "int f(int);\nextern int f(int a);\n\ndouble f(int);\n"
     "char *p;\nint (*p)[3];\n",
     ["t.c:4:8: error: conflicting types for 'f'; have 'double(int)'",
      "t.c:2:12: note: previous declaration of 'f' with type 'int(int)'",
      "t.c:6:7: error: conflicting types for 'p'; have 'int (*)[3]'",
      "t.c:5:7: note: previous declaration of 'p' with type 'char *'"]),
    ("static after non-static notes the earlier declaration",
     "int n;\nstatic int n;\n",
     ["t.c:2:12: error: static declaration of 'n' follows non-static declaration",
      "t.c:1:5: note: previous declaration of 'n' with type 'int'"]),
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
     ["t.c:4:7: warning: passing argument 1 of 'g' makes pointer from integer without a cast"
      " [-Wint-conversion]",
      "t.c:1:12: note: expected 'int *' but argument is of type 'int'",
      "t.c:5:11: warning: passing argument 2 of 'g' discards 'const' qualifier"
      " from pointer target type [-Wdiscarded-qualifiers]",
      "t.c:1:21: note: expected 'char *' but argument is of type 'const char *'",
      "t.c:6:18: warning: passing argument 2 of 'g' from incompatible pointer type"
      " [-Wincompatible-pointer-types]",
      "t.c:1:21: note: expected 'char *' but argument is of type 'int *'"]),
    ("an argument of a type that does not convert, and an unnamed parameter's note",
     "struct S { int a; } s;\nvoid k(const int, struct S);\n"
     "void f(char *c) { k(s, s); k(c, 1); }\n",
     ["t.c:3:21: error: incompatible type for argument 1 of 'k'",
      "t.c:2:8: note: expected 'int' but argument is of type 'struct S'",
      "t.c:3:30: warning: passing argument 1 of 'k' makes integer from pointer without a cast"
      " [-Wint-conversion]",
      "t.c:2:8: note: expected 'int' but argument is of type 'char *'",
      "t.c:3:33: error: incompatible type for argument 2 of 'k'",
      "t.c:2:19: note: expected 'struct S' but argument is of type 'int'"]),
    ("conversions in assignments, initializations and returns name both types",
     "int *f(char *c, int i)\n{\n    int *p = i;\n    p = c;\n    return i;\n}\n",
     ["t.c:3:14: warning: initialization of 'int *' from 'int' makes pointer from integer"
      " without a cast [-Wint-conversion]",
      "t.c:4:7: warning: assignment to 'int *' from incompatible pointer type 'char *'"
      " [-Wincompatible-pointer-types]",
      "t.c:5:12: warning: returning 'int' from a function with return type 'int *' makes"
      " pointer from integer without a cast [-Wint-conversion]"]),
    ("invalid operands name the operator and the types, at the operator",
     "struct S { int a; } s;\nint f(int *p, double d) { return (p + d) + (s * 2); }\n",
     ["t.c:2:37: error: invalid operands to binary + (have 'int *' and 'double')",
      "t.c:2:47: error: invalid operands to binary * (have 'struct S' and 'int')"]),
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
    ("the preprocessor's messages have their line and caret too",
     "#if 1\n#error stop here\n#endif\n#include <nosuch.h>\n",
     "t.c:2:2: error: #error stop here\n"
     "    2 | #error stop here\n"
     "      |  ^~~~~\n"
     "t.c:4:10: fatal error: nosuch.h: No such file or directory\n"
     "    4 | #include <nosuch.h>\n"
     "      |          ^\n"
     "compilation terminated.\n"),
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
     "t.c:5:13: error: 'y' undeclared (first use in this function)\n"
     "    5 |     x = x + y;\n"
     "      |             ^\n"
     "t.c:5:13: note: each undeclared identifier is reported only once for each function"
     " it appears in\n"
     "    5 |     x = x + y;\n"
     "      |             ^\n"
     "t.c:6:5: warning: 'return' with no value, in function returning non-void"
     " [-Wreturn-type]\n"
     "    6 |     return;\n"
     "      |     ^~~~~~\n"
     "t.c:2:5: note: declared here\n"
     "    2 | int f(void)\n"
     "      |     ^\n"
     "t.c:8:27: error: expected expression before ';' token\n"
     "    8 | int g(void) { return (1 + ; }\n"
     "      |                           ^\n"
     "t.c:9:23: error: expected ';' after return statement\n"
     "    9 | int h(void) { return 2 }\n"
     "      |                       ^\n"),
]

WARN_C = "int f(void) { return; }\nint main(void) { return 0; }\n"
RETURN_NOTE = "t.c:1:5: note: declared here"
# gcc gives these two only under -Wall or their own -WNAME
ASKED_C = ("int f(int x) { if (x) return 1; }\n"
           "int g(int a, int b) { a == b; return a; }\nint main(void) { }\n")
END_REACHED = ("t.c:1:33: warning: control reaches end of non-void function"
               " [-Wreturn-type]")
NO_EFFECT = "t.c:2:25: warning: statement with no effect [-Wunused-value]"
# name, source, arguments, expected status, expected message lines
OPTIONS = [
    ("-w drops the warning", WARN_C, ["-w"], 0, []),
    ("-Wno-return-type drops it by its name, and its note", WARN_C, ["-Wno-return-type"], 0, []),
    ("-Wno- of another name keeps it", WARN_C, ["-Wno-unused"], 0,
     ["t.c:1:15: warning: 'return' with no value, in function returning non-void"
      " [-Wreturn-type]", RETURN_NOTE]),
    ("-Werror makes it an error named -Werror=", WARN_C, ["-Werror"], 1,
     ["t.c:1:15: error: 'return' with no value, in function returning non-void"
      " [-Werror=return-type]", RETURN_NOTE,
      "c32: all warnings being treated as errors"]),
    ("without -Wall: no end reached, no statement without effect", ASKED_C, [], 0, []),
    ("-Wall: both, the front end's first", ASKED_C, ["-Wall"], 0, [NO_EFFECT, END_REACHED]),
    ("-Wreturn-type asks for one", ASKED_C, ["-Wreturn-type"], 0, [END_REACHED]),
    ("-Wunused-value asks for the other", ASKED_C, ["-Wunused-value"], 0, [NO_EFFECT]),
    ("-Wall -Wno-return-type", ASKED_C, ["-Wall", "-Wno-return-type"], 0, [NO_EFFECT]),
    ("-Wno-return-type before -Wall still wins", ASKED_C, ["-Wno-return-type", "-Wall"], 0,
     [NO_EFFECT]),
    ("-Wall -w", ASKED_C, ["-Wall", "-w"], 0, []),
    ("-Wall -Werror", ASKED_C, ["-Wall", "-Werror"], 1,
     ["t.c:2:25: error: statement with no effect [-Werror=unused-value]",
      "t.c:1:33: error: control reaches end of non-void function [-Werror=return-type]",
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
        cases += [(n, s, a, rc, e, False) for n, s, a, rc, e in OPTIONS]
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
