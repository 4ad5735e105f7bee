#!/usr/bin/env python3
"""The full language beyond the specified capacities: programs of 100
nested blocks, 10,000 structure tags, 1,000 arguments and 50 array
dimensions, generated here, are built by c32 and run against gcc's builds
(by run_programs.py).

usage: nesting_full.py C32 LIBTESTSUPPORT
"""
import os
import subprocess
import sys
import tempfile

PRINTF = "int printf(const char *, ...);\n"


def nested_blocks(depth):
    return (PRINTF + "int main(void)\n{\n    int x = 1;\n"
            + "{ int y = x + 1;\n" * depth + "x = y * 2;\n" + "}\n" * depth
            + "    printf(\"%d\\n\", x);\n    return 0;\n}\n")


def many_tags(count):
    return (PRINTF
            + "".join("struct s%d { int v; struct s%d *next; } g%d = { %d, 0 };\n"
                      % (i, i, i, i) for i in range(count))
            + "int main(void)\n{\n    g%d.next = &g%d;\n" % (count - 1, count - 1)
            + "    printf(\"%%d %%d\\n\", g0.v, g%d.next->v);\n    return 0;\n}\n"
            % (count - 1))


def many_arguments(count):
    params = ", ".join("int a%d" % i for i in range(count))
    total = " + ".join("a%d" % i for i in range(0, count, 100))
    args = ", ".join(str(i) for i in range(count))
    return (PRINTF + "int f(%s)\n{\n    return %s;\n}\n" % (params, total)
            + "int main(void)\n{\n    printf(\"%%d\\n\", f(%s));\n    return 0;\n}\n"
            % args)


def many_dimensions(count):
    return (PRINTF + "int a%s;\n" % ("[2]" * 3 + "[1]" * (count - 3))
            + "int main(void)\n{\n    a%s = 7;\n" % ("[1]" * 3 + "[0]" * (count - 3))
            + "    printf(\"%d %d\\n\", a" + "[1]" * 3 + "[0]" * (count - 3)
            + ", (int) sizeof a);\n    return 0;\n}\n")


PROGRAMS = {
    "nested_blocks_100": nested_blocks(100),
    "structure_tags_10000": many_tags(10000),
    "arguments_1000": many_arguments(1000),
    "dimensions_50": many_dimensions(50),
}


def main():
    c32, support = sys.argv[1:3]
    here = os.path.dirname(os.path.abspath(__file__))
    with tempfile.TemporaryDirectory() as cases:
        for name, source in PROGRAMS.items():
            with open(os.path.join(cases, name + ".c"), "w") as f:
                f.write(source)
        sys.exit(subprocess.call([sys.executable, os.path.join(here, "run_programs.py"),
                                  c32, support, cases]))


if __name__ == "__main__":
    main()
