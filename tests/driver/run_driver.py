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
programs).  Cases that need root (device nodes, a full file system on a
tiny tmpfs) are skipped with a note when that is not available.  Every example program is also built and run with --run and
its output compared with EXAMPLES_DIR/NAME.expected.

Prints "FAIL name" with the reason for each failure and ends with
"N passed, N failed, N skipped"; exits 1 if anything failed.
"""
import errno
import fcntl
import itertools
import os
import re
import resource
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import termios
import time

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

WARNING_C = r"""double d = 2; char *w = (int *) 0;
int printf();

int main()
{
    printf("%g\n", d);
    return 0;
}
"""

# The standard's version as the preprocessor has it, and a call of a
# function declared only by its definition after the call.
IMPLICIT_C = r"""int printf();

int main()
{
#ifdef __STDC_VERSION__
    printf("%ld\n", (long) __STDC_VERSION__);
#else
    printf("C89\n");
#endif
    return later(2);
}

int later(int k) { return k + 1; }
"""

# A C compiler that assembles but whose 32-bit C library is missing: it
# finds no start files, as gcc without its multilib packages does.
NO_MULTILIB_CC = """#!/bin/sh
case "$*" in
*-print-file-name=*) echo "${*##*=}"; exit 0 ;;
esac
exec gcc "$@"
"""

# A C compiler whose header search list lacks the 32-bit C library.
NO_LIBRARY_HEADERS_CC = """#!/bin/sh
case "$*" in
*" -v "*) printf '#include <...> search starts here:\\n /nonexistent/include\\nEnd of search list.\\n' >&2; exit 0 ;;
esac
exec gcc "$@"
"""

PREDEFINED_C = ("i386 __i386__ __i386 __linux__ __unix__ __ELF__ __CHAR_BIT__ "
                "__SIZEOF_LONG_DOUBLE__ __SIZEOF_LONG__ __SIZE_TYPE__ __WCHAR_TYPE__ "
                "(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__) __c32__ __GNUC__\n")

# Writes its process id to the file "pid", then waits to be signalled.
SLEEPER_C = r"""int fopen();
int fprintf();
int fclose();
int getpid();
int sleep();

int main()
{
    int f;

    f = fopen("pid", "w");
    fprintf(f, "%d\n", getpid());
    fclose(f);
    sleep(60);
    return 0;
}
"""

# An assembler that never finishes: it runs a shell that writes its process
# id to "pid" and becomes a sleep, a grandchild of c32 that must end with it.
# The driver's queries of the toolchain (which may run side by side) go to
# gcc, so that only the assembler (the step with -c) writes "pid".
SLOW_CC = """#!/bin/sh
case "$*" in
*" -c "*) sh -c 'echo $$ > pid.new && mv pid.new pid && exec sleep 60' ;;
esac
exec gcc "$@"
"""

# A C compiler slow to answer c32's questions about itself: they are all
# running when c32 is signalled.
SLOW_QUESTIONS_CC = """#!/bin/sh
case "$*" in
*-print-*) exec sleep 60 ;;
*" -v "*) sh -c 'echo $$ > pid.new && mv pid.new pid && exec sleep 60' ;;
esac
exec gcc "$@"
"""

# Reads a character from the terminal and prints it, then writes its
# process id to the file "pid" and waits to be signalled.
TERMINAL_C = r"""int getchar();
int printf();
int fflush();
int fopen();
int fprintf();
int fclose();
int getpid();
int sleep();

int main()
{
    int f;

    printf("read %c\n", getchar());
    fflush(0);
    f = fopen("pid", "w");
    fprintf(f, "%d\n", getpid());
    fclose(f);
    sleep(60);
    return 0;
}
"""

# Every signal whose default action ends a process and that c32 cleans up
# after, by name; the real-time signals by the two ends of their range.
TERMINATING = ["HUP", "INT", "QUIT", "PIPE", "TERM", "USR1", "USR2", "ALRM", "VTALRM", "PROF",
               "XCPU", "XFSZ", "IO", "PWR", "STKFLT", "RTMIN", "RTMAX"]

# The keys that make the terminal send a signal to its foreground group.
TERMINAL_KEYS = {"INT": b"\x03", "QUIT": b"\x1c"}

# A compiler, run from a copy of c32 beside it, that stops with a fatal
# error after half its output, as one that cannot write its output does.
FAILING_COMPILER = """#!/bin/sh
printf '\t.text\nmain:\n'
echo '%s' >&2
exit 1
"""

# A compiler that writes one line of LONG_LINE bytes into a pipe shrunk to
# one page, so that c32 reads it in thousands of short pieces.
LONG_LINE = 64 * 1024 * 1024
ONE_PAGE_COMPILER = """#!%s
import fcntl, os
fcntl.fcntl(1, 1031, 4096)  # F_SETPIPE_SZ
os.write(1, b'\\t.ascii "')
for _ in range(%d // 4096):
    os.write(1, b"a" * 4096)
os.write(1, b'"\\n')
""" % (sys.executable, LONG_LINE)

# A C compiler whose step matching the pattern (the preprocessor "-E*",
# the assembler "*' -c '*", the linker "*-no-pie*") runs the given command;
# gcc does the rest.
STEP_CC = """#!/bin/sh
case "$*" in
%s) %s ;;
esac
exec gcc "$@"
"""

ASM_S = "\t.text\n\t.globl f\nf:\n\tret\n"

LONG_C = "a" * 253 + ".c"


# The C library through c32's headers; it must print what gcc's build of
# the same source with the system's headers prints.
LIBRARY_C = r"""/* Strings, characters, memory, numbers and the maths library. */
#include <stdio.h>
#include <string.h>
#include <ctype.h>
#include <stdlib.h>
#include <math.h>
#include <limits.h>
#include <stddef.h>
#include <assert.h>
#include <stdio.h>

#define N 16
#define SQUARE(x) ((x) * (x))
#define TWICE(x) \
    ((x) + \
     (x))
#ifdef N
int size = N;   // a line comment
#else
int size = -1;
#endif
#if N > 8 * 2
int big = 1;
#elif N == 16
int big = 2;
#else
int big = 3;
#endif

char buf[64];

void shout(char *s)
{
    int k;

    for (k = 0; s[k] != 0; k++)
        s[k] = toupper(s[k]);
}

int main()
{
    char *p;
    int k;
    int letters;

    strcpy(buf, "hello, world");
    shout(buf);
    printf("%s %d %d\n", buf, strlen(buf), TWICE(size + big));
    printf("%d %d %d\n", strcmp("abc", "abd") < 0, strncmp("abcx", "abcy", 3),
           memcmp("ab", "ab", 2));
    printf("[%s] [%s] [%s]\n", strchr(buf, 'W'), strrchr(buf, 'L'), strstr(buf, "LO, "));
    strcat(buf, "!");
    strncpy(buf + 20, "xyz", 4);
    printf("%s %s\n", buf, buf + 20);
    letters = 0;
    for (k = 0; buf[k] != 0; k++)
        if (isalpha(buf[k]))
            letters++;
    printf("%d %d %d %c\n", letters, isdigit('7') != 0, isspace(' ') != 0, tolower('Q'));
    p = malloc(N);
    memset(p, 'a', N - 1);
    p[N - 1] = 0;
    memmove(p + 1, p, 3);
    memcpy(p, "XY", 2);
    printf("%s\n", p);
    p = realloc(p, 2 * N);
    free(p);
    p = calloc(4, 4);
    printf("%d %d %d\n", p[0] + p[15], abs(-7), atoi("123") + SQUARE(3));
    free(p);
    sprintf(buf, "%05d|%-4s|%x", 42, "ab", 255);
    puts(buf);
    printf("%.4f %.4f %.1f %.1f %.1f\n", sqrt(2.0), pow(2.0, 10.0), fabs(-1.5), floor(2.7),
           ceil(2.2));
    printf("%.4f %.4f %.4f %.4f %.4f\n", sin(1.0), cos(1.0), tan(1.0), atan(1.0), atan2(1.0, 2.0));
    printf("%.4f %.4f %.4f %.4f\n", exp(1.0), log(10.0), log10(1000.0), fmod(7.5, 2.0));
    printf("%d %d %d\n", INT_MAX, INT_MIN, CHAR_BIT);
    srand(7);
    k = rand();
    assert(k >= 0);
    putchar('o');
    putchar('\n');
    fputs("fputs\n", stdout);
    fprintf(stdout, "%s %d\n", "fprintf", EOF);
    fprintf(stderr, "to stderr\n");
    if (NULL == p)
        return EXIT_FAILURE;
    return EXIT_SUCCESS;
}
"""

ASSERT_C = """#include <assert.h>

int main()
{
    int k;

    k = 2;
    assert(k == 2);
    assert(k == 3);
    return 0;
}
"""

# Errors before, inside and after included text, after a macro continued
# over lines, a macro call over lines and a comment over lines.  Each
# undefined name draws one error on its line.
PLACES_C = """int before = b1;
#include "inc/outer.h"
#define ADD(x, \\
            y) ((x) + (y))
int after = ADD(1,
                2) + a1;
/* a comment
   over lines */
int last = a2;
"""
OUTER_H = """/* outer */
#include "inner.h"
int in_outer = o1;
"""
INNER_H = """
int in_inner = i1;
"""
PLACES_FIXTURES = {"places.c": PLACES_C, "inc/outer.h": OUTER_H, "inc/inner.h": INNER_H}


def errors_at(*places):
    return [r"%s:%d:\d+: error: " % (re.escape(f), n) for f, n in places]


# Line comments of -S after an #include and a comment over lines: one for
# each line of the .c file, 2 to 10 (the last is the end of the input).
LINES_C = """#include <stdio.h>
/* over
   lines */
int main()
{
    printf("%d\\n", 1);


    return 0;
}
"""

MACROS_C = r"""#include <stdio.h>
#include "config.h"

int main()
{
#ifdef FLAG
    printf("FLAG ");
#endif
#ifdef GONE
    printf("GONE ");
#endif
    printf("%d %d\n", LEVEL, FROM_HEADER);
    return 0;
}
"""
MACROS_FIXTURES = {"macros.c": MACROS_C, "cfg/config.h": "#define FROM_HEADER 7\n"}

STDIN_C = "int printf();\nint main() { printf(\"%d\\n\", 6 * 7); return 0; }\n"


class Fifo:
    """A FIFO fixture."""


class Symlink:
    """A symbolic link fixture to TARGET."""
    def __init__(self, target):
        self.target = target


class Device:
    """A character device node fixture (needs root): (1, 3) is null, (1, 7) full."""
    def __init__(self, major, minor):
        self.major, self.minor = major, minor


class Skip(Exception):
    """A case that cannot run here."""


TWO_FILES = {"main.c": MAIN_C, "lib.c": LIB_C}

# Each file has a static function and a static counter of the same names.
STATICS = {
    "one.c": "static int count;\nstatic int step() { count += 1; return count; }\n"
             "int one() { step(); return step(); }\n",
    "two.c": "int printf(char *format, ...);\nint one();\nstatic int count;\n"
             "static int step() { count += 10; return count; }\n"
             "int main() { printf(\"%d %d\\n\", one(), step()); return 0; }\n",
}
RUN_TWO_FILES = [(["./prog"], 3, "30\n")]

# Inline functions as C99 has them: an inline definition alone gives no
# external definition (sq in one.c), a declaration without inline or with
# extern makes one (twice in one.c, sq in two.c), static inline stays
# private.  Each file calls its own inline definition or the other's.
INLINE_ONE_C = r"""inline int sq(int x) { return x * x; }
static inline int cube(int x) { return x * x * x; }
inline int twice(int x) { return 2 * x; }
extern int twice(int);
__inline__ static int unused(void) { return 0; }
int use1(void) { return sq(3) + cube(2) + twice(5); }
"""
INLINE_TWO_C = r"""int printf(const char *, ...);
int sq(int);
inline int sq(int x) { return x * x; }
inline int twice(int);
int use1(void);
int main(void) { printf("%d %d\n", use1(), sq(4) + twice(1)); return 0; }
"""

# Calls both ways between c32's build and gcc's, with the C library's
# float functions: float, char and short parameters and results.
ABI_SCALARS_C = r"""#include <stdio.h>
#include <math.h>

float gcc_scale(float x, char c, unsigned char u, short s);
char gcc_char(int v);
unsigned char gcc_uchar(int v);
short gcc_short(int v);
void gcc_calls(void);

float c32_scale(float x, int k) { return x * k; }

double c32_mix(char c, unsigned char u, short s, unsigned short us, float f, double d)
{
    return c + u + s + us + f + d;
}

signed char c32_char(signed char c) { return c - 1; }

int main(void)
{
    printf("%g %g %g %g\n", floorf(2.75f), sqrtf(2), fabsf(-1.5f), powf(2, 10));
    printf("%g %d %d %d\n", gcc_scale(1.5f, -2, 200, -300), gcc_char(300), gcc_uchar(-1),
           gcc_short(70000));
    gcc_calls();
    return 0;
}
"""

GCC_SCALARS_C = r"""#include <stdio.h>

float c32_scale(float x, int k);
double c32_mix(char c, unsigned char u, short s, unsigned short us, float f, double d);
signed char c32_char(signed char c);

float gcc_scale(float x, char c, unsigned char u, short s) { return x * c + u + s; }
char gcc_char(int v) { return v; }
unsigned char gcc_uchar(int v) { return v; }
short gcc_short(int v) { return v; }

void gcc_calls(void)
{
    printf("%g %g %d\n", c32_scale(0.25f, 6), c32_mix(-1, 255, -2, 65535, 0.5f, 0.25),
           c32_char(-128));
}
"""

# Structures by value both ways between the two builds: copies in the
# argument area, results through a hidden pointer that the callee pops.
ABI_RECORDS_C = r"""#include <stdio.h>

struct point { int x, y; };
struct odd { char c[3]; };
struct mixed { double d; char tag; };

struct point gcc_swap(struct point p);
struct odd gcc_mark(struct odd o, int k);
double gcc_weigh(struct mixed m, struct odd o);
void gcc_calls(void);

struct point c32_make(int x, int y) { struct point p; p.x = x; p.y = y; return p; }
struct mixed c32_scale(struct mixed m, float f) { m.d *= f; m.tag++; return m; }
int c32_sum(struct odd o, struct point p) { return o.c[0] + o.c[2] + p.x + p.y; }

int main(void)
{
    struct odd o = {"ab"};
    struct mixed m = {2.5, 'x'};
    printf("%d %d\n", gcc_swap(c32_make(1, 2)).x, gcc_swap(c32_make(3, 4)).y);
    o = gcc_mark(o, 2);
    printf("%c%c%c %g\n", o.c[0], o.c[1], o.c[2], gcc_weigh(m, o));
    gcc_calls();
    return 0;
}
"""

GCC_RECORDS_C = r"""#include <stdio.h>

struct point { int x, y; };
struct odd { char c[3]; };
struct mixed { double d; char tag; };

struct point c32_make(int x, int y);
struct mixed c32_scale(struct mixed m, float f);
int c32_sum(struct odd o, struct point p);

struct point gcc_swap(struct point p) { struct point q = { p.y, p.x }; return q; }
struct odd gcc_mark(struct odd o, int k) { o.c[k] = 'Z'; return o; }
double gcc_weigh(struct mixed m, struct odd o) { return m.d + m.tag + o.c[1]; }

void gcc_calls(void)
{
    struct mixed m = { 1.25, 'a' };
    struct odd o = { { 1, 2, 3 } };
    struct point p = c32_make(10, 20);
    m = c32_scale(m, 4.0f);
    printf("%d %d %g %c %d\n", p.x, p.y, m.d, m.tag, c32_sum(o, p));
}
"""

# The standard's version and whether GNU extensions are off, as the
# preprocessor says them.
STANDARD_C = r"""int printf(const char *, ...);

int main(void)
{
#ifdef __STRICT_ANSI__
    printf("strict ");
#endif
#ifdef __STDC_VERSION__
    printf("%ld\n", (long) __STDC_VERSION__);
#else
    printf("C89\n");
#endif
    return 0;
}
"""

# A program whose object code must not change when it is compiled from
# -E's output instead of from its source (ccache, distcc).
ROUND_TRIP = {
    "prog.c": '#include <stdio.h>\n#include "inc/twice.h"\n\nint main(void)\n{\n'
              '    printf("%d\\n", TWICE(21));\n    return 0;\n}\n',
    "inc/twice.h": "#define TWICE(x) ((x) * 2)\n",
}

# A program in two files, one including a header, built by make with the
# rules that -MMD -MP write; a changed header rebuilds what includes it,
# and a header removed from the sources and the disk does not stop make.
DEPS_MAKEFILE = """prog: main.o util.o
\t$(CC) main.o util.o -o prog
%.o: %.c
\t$(CC) -MMD -MP -c $< -o $@
-include main.d util.d
"""
DEPS_FIXTURES = {
    "Makefile": DEPS_MAKEFILE,
    "main.c": '#include <stdio.h>\n#include "cfg.h"\nint util(void);\n'
              'int main(void) { printf("%d %d\\n", LEVEL, util()); return 0; }\n',
    "util.c": "int util(void) { return 7; }\n",
    "cfg.h": "#define LEVEL 1\n",
}

# Headers in headers, for the rules for make.
NESTED_FIXTURES = {
    "nested.c": '#include <stdio.h>\n#include "inc/outer.h"\n'
                "int main(void) { return in_outer + in_inner; }\n",
    "inc/outer.h": '#include "inner.h"\nint in_outer = 1;\n',
    "inc/inner.h": "int in_inner = 2;\n",
    "obj/": None,
}

# Assembly that the C compiler preprocesses (.S).
ASM_CPP_S = "#define CODE 5\n\t.text\n\t.globl code\ncode:\n\tmovl $CODE, %eax\n\tret\n"

# A program that starts itself, for -nostdlib: it exits with status 7.
START_S = "\t.text\n\t.globl _start\n_start:\n\tmovl $1, %eax\n\tmovl $7, %ebx\n\tint $0x80\n"

# The declarations a header would give both files, repeated in each: one
# file holds the tentative definitions of the objects, the other the
# functions and the initialized table.
REDECLARED = {
    "data.c": "extern int counter; extern int table[]; int bump(int);\n"
              "int counter; int counter; int steps;\n",
    "code.c": "int printf(const char *, ...);\n"
              "extern int counter; extern int table[]; int bump(int);\nextern int steps;\n"
              "int table[] = { 1, 2, 3 }; int bump(int by) { steps++; return counter += by; }\n"
              "int main(void) { bump(table[1]); bump(table[2]);"
              " printf(\"%d %d\\n\", counter, steps); return 0; }\n",
}

USAGE_HINT = r"Try 'c32 --help' for more information\.$"

# name, fixtures, arguments, expectations.  Expectation keys: rc, out
# (exact stdout), err (one regular expression per stderr line, in order;
# None: not checked), errs (patterns that some stderr line must match),
# made (files the command creates), then (commands run afterwards:
# argv, status, stdout), env (extra environment), tmp_elsewhere (TMPDIR on
# another file system, /dev/shm, when there is one), kinds (name: "reg",
# "lnk" or "chr", the kind of file each must be afterwards), closed (file
# descriptors closed when c32 starts), stderr_closed (stderr a pipe with no
# reader), signal (sent to c32 alone once the file "pid" names its child,
# which must be gone when c32 has ended), tty (c32's standard input is a
# terminal that it controls, in a session of its own; the signal is typed
# there; text, when it is a string, is typed at the start), full ("tmp": TMPDIR, "out": the
# directory ../full, on a full file system), c32_in (run a copy of c32
# from this fixture directory, beside a fake compiler), stdin (text for
# c32's standard input), changed (fixtures that the then commands change
# or remove), like_gcc ((source, gcc options, program): the
# program built runs as gcc -m32's build of the source does), comments
# (file: the line numbers of its line comments), archive (name: C source
# compiled into a one-member library at that name, or an object for a name
# ending in .o), gcc_object (name: C source compiled by gcc -m32 -c into
# that object, for calls between the two builds), stdout_file (a file
# opened for c32's standard output
# instead of a pipe), limit (seconds that c32 may take, in place of
# TIMEOUT).
CASES = [
    ("the full language by default, the specified one with --strict",
     {"and.c": "int main() { int a = 1; return a && 0; }\n"}, ["--run", "and.c"],
     dict(rc=0, err=[])),
    ("--strict refuses && as the specified language does",
     {"and.c": "int main() { int a; a = 1; return a && 0; }\n"}, ["--strict", "-S", "and.c"],
     dict(rc=1, err=[r"^and\.c: BUG: line 1: make_bin_expr: illegal binary operator$"])),
    ("static functions and objects of the same name in two files link",
     STATICS, ["one.c", "two.c", "-o", "prog"],
     dict(made=["prog"], err=[], then=[(["./prog"], 0, "2 10\n")])),
    ("declarations repeated in two files name one object each", REDECLARED,
     ["data.c", "code.c", "-o", "prog"],
     dict(made=["prog"], err=[], then=[(["./prog"], 0, "5 2\n")])),
    ("inline definitions in two files link as C99 has them",
     {"one.c": INLINE_ONE_C, "two.c": INLINE_TWO_C}, ["one.c", "two.c", "-o", "prog"],
     dict(made=["prog"], err=[], then=[(["./prog"], 0, "27 18\n")])),
    ("inline definitions link with gcc's build of the other file",
     {"one.c": INLINE_ONE_C}, ["one.c", "g.o", "-o", "prog"],
     dict(gcc_object={"g.o": INLINE_TWO_C}, made=["prog"], err=[],
          then=[(["./prog"], 0, "27 18\n")])),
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
     dict(rc=1, err=[r"bad\.c:1:6: error: expected ';' after declaration$"])),
    ("a file with errors stops every file's build", dict(TWO_FILES, **{"bad.c": SYNTAX_ERROR_C}),
     ["-c", "main.c", "bad.c", "lib.c"],
     dict(rc=1, err=[r"bad\.c:1:6: error: "])),
    ("a type error stops the build though the compiler exits 0",
     {"typeerr.c": TYPE_ERROR_C}, ["-S", "typeerr.c"],
     dict(rc=1, err=[r"typeerr\.c:\d+:\d+: error: incompatible types when assigning"])),
    ("a failed build keeps the old output", {"bad.c": SYNTAX_ERROR_C, "a.out": "old"},
     ["bad.c"], dict(rc=1)),
    ("a warning does not stop the build", {"warn.c": WARNING_C}, ["warn.c"],
     dict(made=["a.out"],
          err=[r"warn\.c:1:\d+: warning: initialization of 'char \*' from incompatible pointer "
                r"type 'int \*' \[-Wincompatible-pointer-types\]"],
          then=[(["./a.out"], 0, "2\n")])),
    ("a missing input file", {}, ["nosuch.c"],
     dict(rc=1, err=[r"c32: cannot open 'nosuch\.c': No such file or directory$"])),
    ("an input that is not a file", {"dir.c/": None}, ["dir.c"],
     dict(rc=1, err=[r"c32: 'dir\.c' is not a regular file$"])),
    ("an unknown option", TWO_FILES, ["-Q", "main.c"],
     dict(rc=2, err=[r"c32: unknown option '-Q'$", USAGE_HINT])),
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
    # Closed standard streams: none of the driver's files takes their place.
    *[("descriptor %d closed at start" % fd, {"warn.c": WARNING_C}, ["-S", "warn.c"],
       dict(closed=[fd], made=["warn.s"], err=None,
            then=[(["grep", "-c", "^main:$", "warn.s"], 0, "1\n")])) for fd in (0, 1, 2)],
    ("-o onto a device writes into it", {"main.c": MAIN_C, "lib.c": LIB_C, "null": Device(1, 3)},
     ["main.c", "lib.c", "-o", "null"], dict(err=[], kinds={"null": "chr"})),
    ("-o onto a full device: the cause is reported", {"lib.c": LIB_C, "full": Device(1, 7)},
     ["-c", "lib.c", "-o", "full"],
     dict(rc=1, err=[r"c32: cannot write 'full': No space left on device$"],
          kinds={"full": "chr"})),
    ("-o onto a symbolic link replaces the link",
     {"lib.c": LIB_C, "target": "old", "link": Symlink("target")}, ["-c", "lib.c", "-o", "link"],
     dict(kinds={"link": "reg"}, elf32=["link"])),
    # Names of standard streams and descriptors are written to, not replaced.
    *[("-o %s %s: the output on that stream" % (dest, " ".join(args)), TWO_FILES,
       args + ["-o", dest], dict(expect, kinds={"/dev/stdout": "lnk", "/dev/stderr": "lnk"}))
      for dest, args, expect in [
          ("/dev/stdout", ["-S", "lib.c"], dict(out_re=r"(?ms).*^scale:$", err=[])),
          ("/dev/fd/1", ["main.c", "lib.c"], dict(out_re="^\x7fELF\x01", err=[])),
          ("/proc/self/fd/1", ["-c", "lib.c"], dict(out_re="^\x7fELF\x01", err=[])),
          ("/dev/stderr", ["-E", "lib.c"], dict(out="", err=None,
                                                errs=[r"^int scale\(int v\)$"])),
          ("/dev/fd/9", ["-S", "lib.c"],
           dict(rc=1, err=[r"^c32: cannot write '/dev/fd/9': Bad file descriptor$"]))]],
    # Output lost on a closed or full standard output is an error.
    *[("%s to a %s standard output" % (" ".join(args), how), {"lib.c": LIB_C}, args,
       dict(extra, rc=1, err=[r"^c32: cannot write %s: %s$" % (name, cause)]))
      for how, extra, cause in [("closed", dict(closed=[1]), "Bad file descriptor"),
                                ("full", dict(stdout_file="/dev/full"),
                                 "No space left on device")]
      for args, name in [(["-S", "lib.c", "-o", "-"], "standard output"),
                         (["-E", "lib.c"], "standard output"),
                         (["-c", "lib.c", "-o", "/dev/stdout"], "'/dev/stdout'"),
                         (["--version"], "standard output"),
                         (["--help"], "standard output")]],
    ("-o naming a directory", {"lib.c": LIB_C, "out/": None}, ["-c", "lib.c", "-o", "out"],
     dict(rc=1, err=[r"c32: cannot write 'out': Is a directory$"])),
    ("a FIFO as input is refused, not opened", {"f.c": Fifo()}, ["f.c"],
     dict(rc=1, err=[r"c32: 'f\.c' is not a regular file$"])),
    ("a 255-character input name, landing from another file system", {LONG_C: LIB_C},
     ["-c", LONG_C], dict(made=[LONG_C[:-2] + ".o"], tmp_elsewhere=True)),
    ("a 255-character input name in diagnostics", {LONG_C: SYNTAX_ERROR_C}, [LONG_C],
     dict(rc=1, err=[re.escape(LONG_C) + r":1:6: error: expected ';'"])),
    ("--run with a 255-character input name", {LONG_C: ARGS_C}, ["--run", LONG_C, "x"],
     dict(rc=42, out="[x]\n", err=[])),
    # The built-in assembler takes .s files with --as=builtin and names the
    # line it refuses; by default they go to the GNU assembler, which knows
    # more instructions, and so do C files when -Wa options are given.
    *[("--as=builtin refuses %s" % what, {"bad.s": text}, ["--as=builtin", "-c", "bad.s"],
       dict(rc=1, err=[r"c32: bad\.s:3: " + message + "$"]))
      for what, text, message in [
          ("an unknown instruction", "\t.text\nf:\n\tcpuid\n", r"unknown instruction 'cpuid'"),
          ("an undefined local label", "\t.text\nf:\n\tjmp\t.L9\n",
           r"undefined local label '\.L9'")]],
    ("a .s file goes to the GNU assembler by default", {"id.s": "\t.text\n\tcpuid\n"},
     ["-c", "id.s"], dict(made=["id.o"], err=[])),
    ("--as=gnu assembles a C file with the GNU assembler", TWO_FILES,
     ["--as=gnu", "main.c", "lib.c", "-o", "prog"], dict(made=["prog"], err=[], then=RUN_TWO_FILES)),
    ("-Wa options send a C file to the GNU assembler", {"lib.c": LIB_C},
     ["-Wa,-al=lib.lst", "-c", "lib.c"], dict(made=["lib.o", "lib.lst"], err=[])),
    # Full file systems: nothing half-written is installed or left behind.
    ("TMPDIR full: the assembly cannot be written", TWO_FILES, ["-S", "main.c"],
     dict(rc=1, full="tmp",
          err=[r"c32: main\.c: cannot write the assembly in .*/full/tmp: "
               r"No space left on device$"])),
    ("TMPDIR full: the assembler fails", {"f.s": ASM_S}, ["-c", "f.s"],
     dict(rc=1, full="tmp", err=None)),
    ("TMPDIR full: the built-in assembler cannot write the object", TWO_FILES, ["-c", "main.c"],
     dict(rc=1, full="tmp",
          err=[r"c32: main\.c: cannot write the object in .*/full/tmp: "
               r"No space left on device$"])),
    ("an output on another, full file system: the copy is removed", TWO_FILES,
     ["main.c", "lib.c", "-o", "../full/prog"],
     dict(rc=1, full="out", err=[r"c32: cannot write '\.\./full/prog': No space left on device$"])),
    *[("the compiler stops with a fatal error: nothing installed (%s)" % what,
       {"bin/compiler-ext": (FAILING_COMPILER % msg, 0o755), "ok.c": LIB_C}, ["-S", "ok.c"],
       dict(rc=1, c32_in="bin", err=[r"ok\.c: " + re.escape(msg) + "$"]))
      for what, msg in [("with a line", "[fatal error] line 3: cannot write: No space left on device"),
                        ("without a line", "[fatal error] cannot write: No space left on device")]],
    # Signals sent to c32 alone reach its child, which is waited for; no
    # process of the run outlives c32, and its temporary files are gone.
    *[("--run: SIG%s to c32 reaches the program" % sig, {"sleep.c": SLEEPER_C},
       ["--run", "sleep.c"],
       dict(signal=sig, rc=128 + getattr(signal, "SIG" + sig), made=["pid"],
            err=[r"c32: sleep\.c: killed by signal"])) for sig in TERMINATING],
    *[("SIG%s to c32 while it assembles: the assembler and its child are stopped" % sig,
       {"lib.c": LIB_C, "cc": (SLOW_CC, 0o755)}, ["--as=gnu", "-c", "lib.c"],
       dict(env={"C32_CC": "./cc"}, signal=sig, rc=-getattr(signal, "SIG" + sig), made=["pid"],
            err=[])) for sig in TERMINATING],
    ("SIGTERM to c32 while it asks the C compiler: every question stopped",
     {"lib.c": LIB_C, "cc": (SLOW_QUESTIONS_CC, 0o755)}, ["-c", "lib.c"],
     dict(env={"C32_CC": "./cc", "C32_NO_CACHE": "1"}, signal="TERM", rc=-signal.SIGTERM,
          made=["pid"], err=[])),
    # Keys typed at c32's terminal: the assembler, in a process group of its
    # own, gets the signal from c32; --run's program, in c32's group, reads
    # the terminal and gets the signal from it.
    *[("SIG%s typed at the terminal while c32 assembles" % sig,
       {"lib.c": LIB_C, "cc": (SLOW_CC, 0o755)}, ["--as=gnu", "-c", "lib.c"],
       dict(env={"C32_CC": "./cc"}, tty=True, signal=sig, rc=-getattr(signal, "SIG" + sig),
            made=["pid"], err=[])) for sig in TERMINAL_KEYS],
    ("--run: the program reads the terminal, and SIGINT typed there reaches it",
     {"tty.c": TERMINAL_C}, ["--run", "tty.c"],
     dict(tty="x\n", signal="INT", rc=128 + signal.SIGINT, made=["pid"], out="read x\n",
          err=[r"c32: tty\.c: killed by signal"])),
    # A step that fails without a message: c32 says which and how (the
    # C compiler's preprocessor: --cpp=system).
    ("the preprocessor fails silently (C32_CC=false)", {"lib.c": LIB_C},
     ["--cpp=system", "-S", "lib.c"],
     dict(rc=1, env={"C32_CC": "false"},
          err=[r"c32: lib\.c: the preprocessor stopped with exit status 1$"])),
    *[("a step fails: %s" % what, dict(fixtures, cc=(STEP_CC % (step, command), 0o755)), args,
       dict(rc=1, env={"C32_CC": "./cc"}, err=err))
      for what, fixtures, args, step, command, err in [
          ("the preprocessor silently", {"lib.c": LIB_C}, ["--cpp=system", "-S", "lib.c"],
           "-E*", "exit 3",
           [r"c32: lib\.c: the preprocessor stopped with exit status 3$"]),
          ("the preprocessor, saying why: nothing added", {"lib.c": LIB_C},
           ["--cpp=system", "-S", "lib.c"], "-E*", "echo 'cc: no' >&2; exit 3", [r"cc: no$"]),
          ("the assembler of a C file silently", {"lib.c": LIB_C}, ["--as=gnu", "-c", "lib.c"],
           "*' -c '*", "exit 3",
           [r"c32: lib\.c: the assembler stopped with exit status 3$",
            r"c32: lib\.c: the assembler refused the compiler's output$"]),
          ("the assembler of a .s file killed", {"f.s": ASM_S}, ["-c", "f.s"],
           "*' -c '*", "kill -9 $$", [r"c32: f\.s: the assembler was killed by signal 9 "]),
          ("the linker silently", TWO_FILES, ["main.c", "lib.c"], "*-no-pie*", "exit 3",
           [r"c32: the linker stopped with exit status 3$", r"c32: linking failed$"])]],
    ("stderr to a closed pipe: c32 dies of SIGPIPE and cleans up", {"bad.c": SYNTAX_ERROR_C},
     ["bad.c"], dict(rc=-signal.SIGPIPE, stderr_closed=True, err=None)),
    # Generous limits that a relay rescanning its pending line, or a comment
    # for each line that a #line skips, would not meet.
    ("a long line in short reads passes through in linear time",
     {"bin/compiler-ext": (ONE_PAGE_COMPILER, 0o755), "ok.c": LIB_C}, ["-S", "ok.c"],
     dict(c32_in="bin", limit=10, made=["ok.s"], err=[],
          then=[(["wc", "-c", "ok.s"], 0, "%d ok.s\n" % (LONG_LINE + 11))])),
    ("#line far ahead: one comment for the line it lands on",
     {"far.c": "int x;\n#line 2000000000\nint y;\n"}, ["-S", "far.c"],
     dict(limit=10, made=["far.s"], comments={"far.s": [2000000000, 2000000001]})),
    # Preprocessing: c32's headers, macros, lines kept true.
    ("c32's headers: the C library runs as in gcc's build", {"lib.c": LIBRARY_C},
     ["lib.c", "-lm", "-o", "prog"],
     dict(made=["prog"], err=[], like_gcc=("lib.c", ["-lm"], "prog"))),
    ("float, char and short arguments and results between c32's and gcc's builds",
     {"main.c": ABI_SCALARS_C}, ["main.c", "g.o", "-lm", "-o", "prog"],
     dict(gcc_object={"g.o": GCC_SCALARS_C}, made=["prog"], err=[],
          then=[(["./prog"], 0, "2 1.41421 1.5 1024\n-103 44 255 4464\n1.5 65787.8 127\n")])),
    ("structures passed and returned by value between c32's and gcc's builds",
     {"main.c": ABI_RECORDS_C}, ["main.c", "g.o", "-o", "prog"],
     dict(gcc_object={"g.o": GCC_RECORDS_C}, made=["prog"], err=[],
          then=[(["./prog"], 0, "2 3\nabZ 220.5\n10 20 5 b 34\n")])),
    ("assert stops the program with the expression, file and line",
     {"assert.c": ASSERT_C}, ["--run", "assert.c"],
     dict(rc=134, err=[r"\S+: assert\.c:9: (main: )?Assertion `k == 3' failed\.$",
                       r"c32: assert\.c: killed by signal 6"])),
    ("assert with -DNDEBUG does nothing", {"assert.c": ASSERT_C},
     ["-DNDEBUG", "--run", "assert.c"], dict(err=[])),
    *[("%s: C89's implicit declaration of a called function" % flag, {"std.c": IMPLICIT_C},
       [flag, "--run", "std.c"],
       dict(rc=3, out="C89\n",
            err=[r"^std\.c:10:\d+: warning: implicit declaration of function 'later' "
                 r"\[-Wimplicit-function-declaration\]$"]))
      for flag in ("-std=c89", "-std=gnu89", "-ansi")],
    *[("%s: a call of an undeclared function is an error" % (flag or "no -std"),
       {"std.c": IMPLICIT_C}, ([flag] if flag else []) + ["-S", "std.c"],
       dict(rc=1, err=[r"^std\.c:10:\d+: error: implicit declaration of function 'later'$"]))
      for flag in ("", "-std=c99", "-std=gnu17")],
    ("-std=c89: declarations after an implicit one must agree with int ()",
     {"conflict.c": "int main(void) { return f(1) + g(2) + h(); }\n"
                    "double f(double x) { return x; }\n"
                    "static int g(int x) { return x; }\n"
                    "int h(void);\n"},
     ["-std=c89", "-S", "conflict.c"],
     dict(rc=1, err=[r"^conflict\.c:1:\d+: warning: implicit declaration of function 'f' "
                     r"\[-Wimplicit-function-declaration\]$",
                     r"^conflict\.c:1:\d+: warning: implicit declaration of function 'g' "
                     r"\[-Wimplicit-function-declaration\]$",
                     r"^conflict\.c:1:\d+: warning: implicit declaration of function 'h' "
                     r"\[-Wimplicit-function-declaration\]$",
                     r"^conflict\.c:2:8: error: conflicting types for 'f'; have 'double\(double\)'$",
                     r"^conflict\.c:1: note: previous declaration of 'f' with type 'int\(\)'$",
                     r"^conflict\.c:3:12: error: static declaration of 'g' follows "
                     r"non-static declaration$",
                     r"^conflict\.c:1: note: previous declaration of 'g' with type 'int\(\)'$"])),
    ("-std=c99 reaches the preprocessor", {"std.c": IMPLICIT_C.replace("later(2)", "0")},
     ["-std=c99", "--run", "std.c"], dict(out="199901\n", err=[])),
    ("errors before, inside and after included text name their file and line",
     PLACES_FIXTURES, ["-S", "places.c"],
     dict(rc=1, err=errors_at(("places.c", 1), ("inc/inner.h", 2), ("inc/outer.h", 3),
                              ("places.c", 6), ("places.c", 9)))),
    ("-S line comments count the lines of the .c file", {"lines.c": LINES_C},
     ["-S", "lines.c"], dict(made=["lines.s"], comments={"lines.s": list(range(2, 12))})),
    *[("-D, -U and -I in their order: %s" % what, MACROS_FIXTURES,
       args + ["--run", "macros.c"], dict(out=out, err=[]))
      for what, args, out in [
          ("separate", ["-D", "FLAG", "-D", "LEVEL=3", "-I", "cfg"], "FLAG 3 7\n"),
          ("joined", ["-DFLAG", "-DLEVEL=4", "-Icfg"], "FLAG 4 7\n"),
          ("-U after -D undefines", ["-DGONE", "-UGONE", "-DLEVEL=1", "-Icfg"], "1 7\n"),
          ("-D after -U defines", ["-UGONE", "-DGONE", "-DLEVEL=1", "-Icfg"], "GONE 1 7\n")]],
    ("-E writes the preprocessed text to standard output", MACROS_FIXTURES,
     ["-E", "-DLEVEL=5", "-Icfg", "macros.c"],
     dict(err=[], out_re=r'(?s)^# \d+ "macros\.c".*printf\("%d %d\\n", 5, 7\);')),
    ("-E -o FILE", MACROS_FIXTURES, ["-E", "-DLEVEL=5", "-Icfg", "macros.c", "-o", "m.i"],
     dict(made=["m.i"], out="", then=[(["grep", "-c", "5, 7", "m.i"], 0, "1\n")])),
    ("-S -o - writes the assembly to standard output", {"lib.c": LIB_C},
     ["-S", "lib.c", "-o", "-"], dict(err=[], out_re=r"(?ms).*^scale:$")),
    ("a missing header: the preprocessor's message, nothing written",
     {"bad.c": "int x;\n#include <nosuch.h>\n"}, ["-S", "bad.c"],
     dict(rc=1, errs=[r"^bad\.c:2:\d+: fatal error: nosuch\.h: No such file"])),
    ("#error: the preprocessor's message, no output left", {"bad.c": "#error stop here\n"},
     ["-E", "bad.c", "-o", "bad.i"], dict(rc=1, out="", errs=[r"^bad\.c:1:\d+: error: #error stop here"])),
    ("the C library's own headers are searched: <unistd.h>",
     {"ok.c": "#include <unistd.h>\n"}, ["-E", "ok.c"],
     dict(err=[], out_re=r'(?ms).*^# \d+ "[^"]*/unistd\.h" 1')),
    ("the predefined macros of i386 Linux, without __GNUC__", {"m.c": PREDEFINED_C}, ["-E", "m.c"],
     dict(err=[], out_re=r"(?ms).*^1 1 1 1 1 1 8 12 4 unsigned int long int \(1234 == 1234\) 1 __GNUC__$")),
    ("-dM -E lists the predefined macros, __GNUC__ not among them", {}, ["-dM", "-E", "-"],
     dict(stdin="", err=[],
          out_re=r"(?ms)(?!.*^#define __GNUC__ )(?=.*^#define __SIZEOF_LONG_DOUBLE__ 12$).*^#define __i386__ 1$")),
    ("no 32-bit C library headers: the missing file named",
     {"lib.c": LIB_C, "cc": (NO_LIBRARY_HEADERS_CC, 0o755)}, ["-S", "lib.c"],
     dict(rc=1, env={"C32_CC": "./cc"},
          err=[r"c32: the 32-bit C library's headers are missing: no gnu/stubs-32\.h in the "
               r"directories that '\./cc -m32' searches \(/nonexistent/include\); "
               r"install gcc-multilib$"])),
    ("- reads a C program from standard input", {}, ["--run", "-"],
     dict(stdin=STDIN_C, out="42\n", err=[])),
    ("- in diagnostics is <stdin>", {}, ["-S", "-", "-o", "x.s"],
     dict(stdin="int x\n", rc=1, err=[r"<stdin>:1:6: error: expected ';' after declaration$"])),
    ("- with -S needs -o", {}, ["-S", "-"],
     dict(rc=2, err=[r"c32: standard input \('-'\) with -S needs -o", USAGE_HINT])),
    ("-w drops warnings, not errors", {"warn.c": WARNING_C + "int e = q;\n"},
     ["-w", "-S", "warn.c"], dict(rc=1, err=[r"warn\.c:9:\d+: error: "])),
    ("-Wall, -O2, -g are accepted and ignored", {"warn.c": WARNING_C},
     ["-Wall", "-Wextra", "-O2", "-g", "-w", "warn.c"], dict(made=["a.out"], err=[])),
    ("-l and -L pass to the linker after the files before them",
     {"main.c": MAIN_C, "libs/": None}, ["main.c", "-L", "libs", "-lscale", "-o", "prog"],
     dict(archive={"libs/libscale.a": LIB_C}, made=["prog"], then=RUN_TWO_FILES)),
    ("-l before the file that needs it: the static library is not searched again",
     {"main.c": MAIN_C, "libs/": None}, ["-Llibs", "-lscale", "main.c", "-o", "prog"],
     dict(archive={"libs/libscale.a": LIB_C}, rc=1, errs=[r"undefined reference to `scale'",
                                                          r"^c32: linking failed$"])),
    # Names that begin with '-' (after --, or in TMPDIR) reach gcc as files,
    # never as options.
    ("after --, a file named -ovictim.o is linked, not taken for -o",
     {"main.c": MAIN_C, "victim.o": "keep"}, ["main.c", "-o", "prog", "--", "-ovictim.o"],
     dict(archive={"-ovictim.o": LIB_C}, made=["prog"], then=RUN_TWO_FILES)),
    *[("after --, files named -NAME: %s" % what, fixtures, args, expect)
      for what, fixtures, args, expect in [
          ("C files compile and link", {"-main.c": MAIN_C, "lib.c": LIB_C},
           ["-o", "prog", "--", "-main.c", "lib.c"], dict(made=["prog"], then=RUN_TWO_FILES)),
          ("assembly assembles", {"-f.s": ASM_S}, ["-c", "--", "-f.s"],
           dict(made=["-f.o"], elf32=["-f.o"])),
          ("diagnostics name the file as given", {"-bad.c": SYNTAX_ERROR_C},
           ["-S", "--", "-bad.c"], dict(rc=1, err=[r"-bad\.c:1:6: error: expected ';'"]))]],
    ("a relative TMPDIR that begins with -", dict(TWO_FILES, **{"-tmp/": None}),
     ["main.c", "lib.c", "-o", "prog"],
     dict(env={"TMPDIR": "-tmp"}, made=["prog"], then=RUN_TWO_FILES)),
    # The options that makefiles and build systems pass.
    *[("-std: %s" % " ".join(args), {"std.c": STANDARD_C}, args + ["--run", "std.c"],
       dict(out=out, err=[]))
      for args, out in [([], "201710\n"), (["-std=c89"], "strict C89\n"),
                        (["-ansi"], "strict C89\n"), (["-std=gnu89"], "C89\n"),
                        (["-std=iso9899:199409"], "strict 199409\n"),
                        (["-std=c99"], "strict 199901\n"), (["-std=gnu99"], "199901\n"),
                        (["-std=c11"], "strict 201112\n"), (["-std=gnu11"], "201112\n"),
                        (["-std=gnu99", "-std=c17"], "strict 201710\n")]],
    ("-std=c89: a // comment is no comment, as the preprocessor has it",
     {"c.c": "int main(void) { return 1 //* divided */ 2\n; }\n"}, ["-std=c89", "--run", "c.c"],
     dict(rc=0, err=[])),
    ("-std with a name that is no standard", {"std.c": STANDARD_C}, ["-std=c2000", "std.c"],
     dict(rc=2, err=[r"^c32: unknown C standard 'c2000' in -std=c2000$", USAGE_HINT])),
    *[("-x: %s" % what, fixtures, args, expect)
      for what, fixtures, args, expect in [
          ("C in a file of another name", {"prog.txt": STDIN_C}, ["-x", "c", "--run", "prog.txt"],
           dict(out="42\n", err=[])),
          ("-x none goes back to the suffixes", {"prog.txt": STDIN_C, "f.s": ASM_S},
           ["-xc", "prog.txt", "-x", "none", "f.s", "-o", "prog"],
           dict(made=["prog"], then=[(["./prog"], 0, "42\n")])),
          ("assembly", {"f.txt": ASM_S}, ["-c", "-x", "assembler", "f.txt", "-o", "f.o"],
           dict(made=["f.o"], elf32=["f.o"])),
          ("preprocessed C", {"p.txt": STDIN_C}, ["-x", "cpp-output", "--run", "p.txt"],
           dict(out="42\n")),
          ("a language c32 does not compile", {"p.cc": STDIN_C}, ["-x", "c++", "p.cc"],
           dict(rc=2, err=[r"^c32: language 'c\+\+' is not supported", USAGE_HINT]))]],
    ("a .S file is preprocessed and assembled", {"main.c": "int code(void);\n"
                                                 "int main(void) { return code(); }\n",
                                                 "code.S": ASM_CPP_S},
     ["main.c", "code.S", "-o", "prog"], dict(made=["prog"], then=[(["./prog"], 5, "")])),
    # -E's output compiles to the same object as its source, again without
    # the preprocessor: a .i is compiled as it is (a macro left in it
    # would not compile).
    ("-E's output compiles as the source does", ROUND_TRIP, ["-E", "prog.c", "-o", "prog.i"],
     dict(made=["prog.i", "a.o", "b.o"],
          then=[(["@c32", "-c", "prog.c", "-o", "a.o"], 0, ""),
                (["@c32", "-c", "prog.i", "-o", "b.o"], 0, ""),
                (["cmp", "a.o", "b.o"], 0, ""),
                (["@c32", "--run", "prog.i"], 0, "42\n")])),
    # a text without line markers is its own file in -g's line table
    ("-g of a .i without line markers", {"p.i": "int main(void)\n{\n    return 0;\n}\n"},
     ["-g", "-c", "p.i"],
     dict(rc=0, made=["p.o"],
          then=[(["sh", "-c", "readelf --debug-dump=decodedline p.o | grep -c '^p\\.i  *3 '"],
                 0, "1\n")])),
    ("a .i input is not preprocessed again", {"p.i": "#define X 1\nint main(void) { return X; }\n"},
     ["-fsyntax-only", "p.i"], dict(rc=1, errs=[r"^p\.i:1:\d+: error: "])),
    *[("-fsyntax-only: %s" % what, fixtures, ["-fsyntax-only"] + args, dict(expect, made=[]))
      for what, fixtures, args, expect in [
          ("a clean file writes nothing", TWO_FILES, ["main.c", "lib.c"], dict(rc=0, err=[])),
          ("an error is reported", {"bad.c": SYNTAX_ERROR_C}, ["bad.c"],
           dict(rc=1, err=[r"bad\.c:1:6: error: expected ';'"])),
          ("standard input needs no -o", {}, ["-"], dict(stdin=STDIN_C, rc=0, err=[]))]],
    *[("-Werror: %s" % what, {"warn.c": WARNING_C, "pp.c": "#warning careful\nint x;\n"},
       args, expect)
      for what, args, expect in [
          ("a warning fails the build, as the C compiler says", ["-Werror", "warn.c"],
           dict(rc=1, err=[r"warn\.c:1:\d+: error: initialization of 'char \*' from incompatible",
                           r"^c32: all warnings being treated as errors$"])),
          ("-Wno-error after it", ["-Werror", "-Wno-error", "warn.c"],
           dict(made=["a.out"], err=[r"warn\.c:1:\d+: warning: "])),
          ("-w: no warning, no error", ["-Werror", "-w", "warn.c"], dict(made=["a.out"], err=[])),
          ("the preprocessor's warnings too", ["-Werror", "-c", "pp.c"],
           dict(rc=1, errs=[r"^pp\.c:1:2: error: #warning careful"])),
          ("-Werror=NAME is accepted", ["-Werror=implicit-function-declaration", "-c", "warn.c"],
           dict(made=["warn.o"], err=[r"warn\.c:1:\d+: warning: "]))]],
    ("-v shows each step's command", {"lib.c": LIB_C, "f.s": ASM_S, "main.c": MAIN_C},
     ["-v", "--as=gnu", "main.c", "lib.c", "f.s", "-o", "prog"],
     dict(made=["prog"],
          errs=[r"^c32 version \d+\.\d+", r"^Target: i386-linux-gnu$", r"^ \S*gcc -E .* main\.c$",
                r"^ \S*/compiler-ext$", r"^ \S*gcc -m32 -c .*-x assembler -$",
                r"^ \S*gcc -m32 -c .* f\.s$",
                r"^ \S*(gcc -m32 -no-pie|/ld) .*/libtestsupport\.a( |$)"])),
    *[("%s prints %s" % (flag, what), {}, [flag], dict(out_re=out, err=[]))
      for flag, what, out in [("-dumpversion", "the version", r"^\d+\.\d+\.\d+\n$"),
                              ("-dumpmachine", "the target", r"^i386-linux-gnu\n$")]],
    ("-v alone: the version on standard error", {}, ["-v"],
     dict(out="", err=[r"^c32 version ", r"^Target: i386-linux-gnu$"])),
    # A library named before the files, or after them with --run: linked.
    *[("the maths library: c32 %s" % " ".join(args), {"m.c": ABI_SCALARS_C.split("float gcc")[0]
                                                     + "int main(void) { printf(\"%g\\n\", "
                                                       "sqrtf(2)); return 0; }\n"},
       args, dict(out="1.41421\n", err=[]))
      for args in (["-lm", "--run", "m.c"], ["--run", "m.c", "-lm", "--"],
                   ["--run", "m.c", "-lm", "--", "x"])],
    ("--run: with a -- after the files, what stands before it is c32's", {"args.c": ARGS_C},
     ["--run", "args.c", "-DX", "--", "-c", "y"], dict(rc=43, out="[-c][y]\n")),
    # Options accepted as gcc accepts them, passed on where they act.
    ("makefile options: accepted and passed on", {"lib.c": LIB_C, "main.c": MAIN_C},
     ["-pipe", "-m32", "-O2", "-g", "-ggdb3", "-Wall", "-Wextra", "-pedantic", "-fno-common",
      "-fstack-protector-strong", "-fno-strict-aliasing", "-march=i686", "-Wa,--noexecstack",
      "-Wp,-DUNUSED", "-Wl,--as-needed", "-Xlinker", "-z", "-Xlinker", "noexecstack",
      "-pthread", "main.c", "lib.c", "-o", "prog"],
     dict(made=["prog"], err=[], then=RUN_TWO_FILES)),
    ("-static links a static executable", TWO_FILES, ["-static", "main.c", "lib.c", "-o", "prog"],
     dict(made=["prog"], err=[], then=RUN_TWO_FILES + [(["sh", "-c", "file prog | grep -c static"],
                                                         0, "1\n")])),
    ("-Wl,... reaches the linker", {"args.c": ARGS_C}, ["-Wl,--defsym=extra=1", "-Wl,-Map=m.map",
                                                      "args.c", "-o", "prog"],
     dict(made=["prog", "m.map"], then=[(["grep", "-c", "extra = 0x1", "m.map"], 0, "1\n")])),
    ("-nostdlib links nothing but the inputs", {"start.s": START_S},
     ["-nostdlib", "start.s", "-o", "prog"], dict(made=["prog"], err=[], then=[(["./prog"], 7, "")])),
    *[("%s is refused with the reason" % flag, {"lib.c": LIB_C}, [flag, "-c", "lib.c"],
       dict(rc=2, err=[r"^c32: %s: %s" % (re.escape(flag), reason), USAGE_HINT]))
      for flag, reason in [("-fPIC", "position-independent code is not supported"),
                           ("-fpic", "position-independent code is not supported"),
                           ("-fPIE", "position-independent executables are not supported"),
                           ("-shared", "shared libraries are not supported"),
                           ("-m64", "c32 builds 32-bit i386 code only")]],
    *[("headers: %s" % what, dict(MACROS_FIXTURES, **{"sys/config.h": "#define FROM_HEADER 9\n",
                                                     "pre.h": "#define FLAG 1\n#define LEVEL 2\n"}),
       args + ["--run", "macros.c"], expect)
      for what, args, expect in [
          ("-include FILE comes first", ["-include", "pre.h", "-Icfg"], dict(out="FLAG 2 7\n")),
          ("-isystem DIR", ["-isystem", "sys", "-DLEVEL=0"], dict(out="0 9\n")),
          ("-I before -isystem", ["-isystem", "sys", "-Icfg", "-DLEVEL=0"], dict(out="0 7\n")),
          ("-idirafter DIR after c32's", ["-idirafter", "cfg", "-DLEVEL=0"], dict(out="0 7\n")),
          ("-nostdinc leaves c32's headers out", ["-nostdinc", "-Icfg", "-DLEVEL=0"],
           dict(rc=1, errs=[r"^macros\.c:1:\d+: fatal error: stdio\.h: No such file"]))]],
    ("@file reads arguments from a file", dict(MACROS_FIXTURES, **{"args.rsp": "-DLEVEL=3 '-Icfg'\n"
                                                                   "@more.rsp\n",
                                                                   "more.rsp": "-D FLAG\n"}),
     ["@args.rsp", "--run", "macros.c"], dict(out="FLAG 3 7\n", err=[])),
    # Rules for make, compared with the C compiler's for the same input
    # (-MM's and -MMD's leave the system's and c32's headers out).
    *[("rules for make: c32 %s" % " ".join(args), NESTED_FIXTURES, args,
       dict(expect, then=[(["sh", "-c", "gcc %s | diff - %s" % (gcc, made)], 0, "")]
            + expect.get("then", [])))
      for args, gcc, made, expect in [
          (["-MM", "nested.c", "-o", "n.d"], "-MM nested.c", "n.d", dict(made=["n.d"])),
          (["-MM", "-MF", "n.d", "-MT", "all", "-MP", "nested.c"], "-MM -MT all -MP nested.c",
           "n.d", dict(made=["n.d"])),
          (["-MMD", "-MP", "-fsyntax-only", "nested.c"], "-MM -MP nested.c", "nested.d",
           dict(made=["nested.d"])),
          (["-MMD", "-c", "inc/../nested.c", "-o", "obj/n.o"],
           "-MM -MQ obj/n.o inc/../nested.c", "obj/n.d",
           dict(made=["obj/n.o", "obj/n.d"])),
          (["-MMD", "inc/../nested.c", "-o", "prog"], "-MM -MQ prog inc/../nested.c", "prog.d",
           dict(made=["prog", "prog.d"]))]],
    ("-MD: a file that does not compile leaves no rules", {"bad.c": SYNTAX_ERROR_C},
     ["-MD", "-c", "bad.c"], dict(rc=1, err=None)),
    ("-MD -c writes NAME.d beside the object, system headers included", ROUND_TRIP,
     ["-MD", "-MQ", "x$y", "-c", "prog.c"],
     dict(made=["prog.o", "prog.d"],
          then=[(["grep", "-c", r"^x\$\$y: prog\.c \S*/stdio\.h ", "prog.d"], 0, "1\n"),
                (["grep", "-c", r" inc/twice\.h$", "prog.d"], 0, "1\n")])),
    ("-M writes the rules on standard output, system headers included", ROUND_TRIP,
     ["-M", "prog.c"], dict(out_re=r"(?s)^prog\.o: prog\.c \S*/stdio\.h .* inc/twice\.h\n$", err=[])),
    ("make builds with -MMD -MP and rebuilds after a header changes", DEPS_FIXTURES,
     ["-fsyntax-only", "util.c"],
     dict(made=["main.o", "util.o", "main.d", "util.d", "prog"], changed=["main.c", "cfg.h"],
          then=[(["make", "-s", "CC=@c32"], 0, ""), (["./prog"], 0, "1 7\n"),
                (["make", "-s", "CC=@c32"], 0, ""),
                (["sh", "-c", "sleep 1; echo '#define LEVEL 2' > cfg.h"], 0, ""),
                (["make", "-s", "CC=@c32"], 0, ""), (["./prog"], 0, "2 7\n"),
                (["sh", "-c", "sleep 1; sed -i '/cfg.h/d; s/LEVEL/3/' main.c && rm cfg.h"], 0, ""),
                (["make", "-s", "CC=@c32"], 0, ""), (["./prog"], 0, "3 7\n")])),
    # --explain: the page of a file's source beside its assembly, and nothing else.
    ("--explain writes NAME.html in the current directory, each line in its band",
     {"sub/main.c": MAIN_C}, ["--explain", "sub/main.c"],
     dict(made=["main.html"], err=[],
          then=[(["grep", "-cE", 'id="s6" class="s k[0-5]"', "main.html"], 0, "1\n"),
                (["grep", "-c", 'id="s3" class="s x"', "main.html"], 0, "1\n"),
                (["grep", "-c", 'href="#L4">main<', "main.html"], 0, "1\n")])),
    ("--explain of a file with errors still writes the page, with them at their lines",
     {"typeerr.c": TYPE_ERROR_C}, ["--explain", "typeerr.c"],
     dict(rc=1, made=["typeerr.html"], err=[r"typeerr\.c:6:\d+: error: incompatible types"],
          then=[(["grep", "-cE", 'id="s6" class="s [a-z0-9]+ err".*typeerr.c:6:7: error', "typeerr.html"],
                 0, "1\n")])),
    ("--explain -o - writes the page on standard output", {"main.c": MAIN_C},
     ["--explain", "main.c", "-o", "-"], dict(err=[], out_re=r"^<!DOCTYPE html>\n")),
    ("--explain-compare --strict shows both compilers' code, the other's errors in the page only",
     {"and.c": "int main() { int a; a = 1; return a && 0; }\n"},
     ["--strict", "--explain-compare", "and.c", "-o", "and.html"],
     dict(rc=1, made=["and.html"], err=[r"^and\.c: BUG: line 1: make_bin_expr"],
          then=[(["grep", "-c", 'id="asm1"', "and.html"], 0, "1\n")])),
    ("--explain-compare puts the optimized code beside the stack machine's",
     {"k.c": "int f(int x) { return x + 1; }\nint main() { return f(0); }\n"},
     ["--explain-compare", "k.c"],
     dict(made=["k.html"], err=[],
          then=[(["grep", "-c", "the full language, optimized (compiler-ext)", "k.html"], 0,
                 "1\n"),
                (["grep", "-c", "the full language, stack machine (compiler-ext -O0)",
                  "k.html"], 0, "1\n"),
                (["grep", "-c", 'id="asm1"', "k.html"], 0, "1\n")])),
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
        if isinstance(content, Fifo):
            os.mkfifo(path)
            continue
        if isinstance(content, Symlink):
            os.symlink(content.target, path)
            continue
        if isinstance(content, Device):
            try:
                os.mknod(path, 0o666 | stat.S_IFCHR, os.makedev(content.major, content.minor))
            except OSError as e:
                raise Skip("cannot make a device node: %s" % e.strerror)
            continue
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
    # a message's source line and caret follow it ("  N | text", "    | ^~")
    lines = [line for line in err.splitlines() if not re.match(r" +(\d+ )?\| ", line)]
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


def child_setup(closed, tty):
    """Run in c32's process before exec: default signal dispositions (the
    test may run in a background job, which ignores SIGINT), no core
    files, the descriptors in CLOSED closed, and with TTY standard input,
    a terminal, made the session's controlling terminal."""
    def setup():
        for sig in TERMINATING:
            signal.signal(getattr(signal, "SIG" + sig), signal.SIG_DFL)
        resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
        for fd in closed:
            os.close(fd)
        if tty:
            fcntl.ioctl(0, termios.TIOCSCTTY, 0)
    return setup


def running(pid):
    """Whether process PID exists and is not a zombie."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


MARKER = "C32_TEST_RUN"
runs = itertools.count()


def marked(marker):
    """The live processes whose environment holds MARKER=MARKER's value."""
    entry = ("%s=%s" % (MARKER, marker)).encode()
    found = []
    for name in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/environ" % name, "rb") as f:
                environ = f.read().split(b"\0")
        except OSError:
            continue
        if entry in environ and running(int(name)):
            found.append(int(name))
    return found


def check_survivors(marker, problems):
    """No process of c32's run (its environment marked) outlives it; a
    process that has just been signalled is given time to end."""
    deadline = time.time() + 10
    while marked(marker) and time.time() < deadline:
        time.sleep(0.05)
    for pid in marked(marker):
        problems.append("process %d of the run outlived c32" % pid)
        os.kill(pid, signal.SIGKILL)


def child_pid(work, proc):
    """The id that the child of PROC writes to WORK/pid, once it is there."""
    path = os.path.join(work, "pid")
    deadline = time.time() + TIMEOUT
    while time.time() < deadline and proc.poll() is None:
        if os.path.exists(path):
            with open(path) as f:
                text = f.read()
            if text.endswith("\n"):
                return int(text)
        time.sleep(0.02)
    return None


def signal_child(work, proc, sig, terminal, problems):
    """Sends SIG to c32 alone once its child runs, or types its key at the
    TERMINAL (a pty's master side); the child must be gone when c32 has
    ended."""
    pid = child_pid(work, proc)
    if pid is None:
        problems.append("the child never wrote its process id")
        return
    if terminal is not None:
        os.write(terminal, TERMINAL_KEYS[sig])
    else:
        proc.send_signal(getattr(signal, "SIG" + sig))
    proc.wait(TIMEOUT)
    # a grandchild signalled with its group may still be ending
    deadline = time.time() + 10
    while running(pid) and time.time() < deadline:
        time.sleep(0.05)
    if running(pid):
        problems.append("the child %d outlived c32" % pid)
        os.kill(pid, signal.SIGKILL)


def open_terminal():
    """A new pseudo-terminal: its master and slave descriptors."""
    try:
        return os.openpty()
    except OSError as e:
        raise Skip("cannot open a pseudo-terminal: %s" % e.strerror)


def run_c32(argv, work, env, expect, problems):
    """Runs c32 as EXPECT asks; returns its status, stdout and stderr."""
    stderr, no_reader = subprocess.PIPE, None
    if expect.get("stderr_closed"):
        reader, no_reader = os.pipe()
        os.close(reader)
        stderr = no_reader
    stdin = subprocess.PIPE if "stdin" in expect else subprocess.DEVNULL
    stdout = open(expect["stdout_file"], "wb") if "stdout_file" in expect else subprocess.PIPE
    terminal = None
    if expect.get("tty"):
        terminal, stdin = open_terminal()
    try:
        proc = subprocess.Popen(argv, cwd=work, env=env, stdin=stdin,
                                stdout=stdout, stderr=stderr,
                                start_new_session=terminal is not None,
                                preexec_fn=child_setup(expect.get("closed", []),
                                                       terminal is not None))
    finally:
        if terminal is not None:
            os.close(stdin)
    if no_reader is not None:
        os.close(no_reader)
    if stdout != subprocess.PIPE:
        stdout.close()
    try:
        if isinstance(expect.get("tty"), str):
            os.write(terminal, expect["tty"].encode())
        if "signal" in expect:
            signal_child(work, proc, expect["signal"], terminal, problems)
        out, err = proc.communicate(expect.get("stdin", "").encode() if "stdin" in expect
                                    else None, timeout=expect.get("limit", TIMEOUT))
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.communicate()
        raise
    finally:
        if terminal is not None:
            os.close(terminal)
    return proc.returncode, (out or b"").decode("latin-1"), (err or b"").decode("latin-1")


def mount_full(path, with_tmp):
    """Mounts a tiny tmpfs at PATH and fills it.  With WITH_TMP, it holds an
    empty directory tmp and PATH/fill takes every block; else 8 KiB stay
    free, so that a large write stops short instead of failing at once."""
    os.makedirs(path)
    if os.geteuid() != 0:
        raise Skip("needs root to mount a tmpfs")
    proc = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", path],
                          capture_output=True)
    if proc.returncode != 0:
        raise Skip("cannot mount a tmpfs: %s" % proc.stderr.decode("latin-1").strip())
    if with_tmp:
        os.mkdir(os.path.join(path, "tmp"))
    fd = os.open(os.path.join(path, "fill"), os.O_WRONLY | os.O_CREAT)
    try:
        while True:
            os.write(fd, b"\0" * 4096)
    except OSError as e:
        if e.errno != errno.ENOSPC:
            raise
        if not with_tmp:
            os.ftruncate(fd, os.fstat(fd).st_size - 8192)
    finally:
        os.close(fd)


def check_kinds(work, kinds, problems):
    tests = {"reg": stat.S_ISREG, "lnk": stat.S_ISLNK, "chr": stat.S_ISCHR}
    for name, kind in kinds.items():
        try:
            mode = os.lstat(os.path.join(work, name)).st_mode
        except OSError:
            mode = 0
        if not tests[kind](mode):
            problems.append("%s is not of kind %s" % (name, kind))


def make_archives(c32, work, archives, env):
    """Builds each library in ARCHIVES (path: C source) with c32 -c and ar
    (a path ending in .o: the object alone), outside the listing's
    expectations: its files become fixtures."""
    for path, source in archives.items():
        with tempfile.TemporaryDirectory() as build:
            with open(os.path.join(build, "m.c"), "w") as f:
                f.write(source)
            subprocess.run([c32, "-c", "m.c"], cwd=build, env=env, check=True)
            if path.endswith(".o"):
                shutil.copy(os.path.join(build, "m.o"), os.path.join(work, path))
            else:
                subprocess.run(["ar", "rcs", os.path.join(work, path), "m.o"], cwd=build,
                               check=True)


def make_gcc_objects(work, objects):
    """Compiles each C source in OBJECTS (path: source) with gcc -m32 -c
    to that object, outside the listing's expectations."""
    for path, source in objects.items():
        with tempfile.TemporaryDirectory() as build:
            with open(os.path.join(build, "g.c"), "w") as f:
                f.write(source)
            subprocess.run(["gcc", "-m32", "-w", "-c", "g.c", "-o", os.path.join(work, path)],
                           cwd=build, check=True)


def check_like_gcc(root, work, spec, problems):
    """The program built runs as gcc -m32's build of the same source."""
    source, options, program = spec
    reference = os.path.join(root, "gcc-build")
    proc = subprocess.run(["gcc", "-m32", "-w", source] + options + ["-o", reference],
                          cwd=work, capture_output=True)
    if proc.returncode != 0:
        problems.append("gcc cannot build %s: %s" % (source, proc.stderr.decode("latin-1")))
        return
    want = run([reference], work, os.environ)
    got = run([os.path.join(work, program)], work, os.environ)
    if got != want:
        problems.append("%s: status %d, stdout %r, stderr %r; gcc's build: %d, %r, %r"
                        % ((program,) + got + want))


def check_comments(work, comments, problems):
    """The line numbers of the assembly's line comments, " #    N"."""
    for path, want in comments.items():
        with open(os.path.join(work, path)) as f:
            got = [int(line[2:]) for line in f.read().splitlines()
                   if re.match(r"^ # *\d+$", line)]
        if got != want:
            problems.append("%s: line comments %s, expected %s" % (path, got, want))


def check_case(c32, name, fixtures, args, expect):
    with tempfile.TemporaryDirectory() as root:
        full = os.path.join(root, "full")
        if expect.get("full"):
            mount_full(full, expect["full"] == "tmp")
        try:
            return check_case_in(c32, root, fixtures, args, expect)
        finally:
            if expect.get("full"):
                subprocess.run(["umount", full])


def check_case_in(c32, root, fixtures, args, expect):
    problems = []
    full = os.path.join(root, "full")
    if expect.get("full") == "tmp":
        tmp = os.path.join(full, "tmp")
    elif expect.get("tmp_elsewhere"):
        tmp = tempfile.mkdtemp(dir=other_file_system(root))
    else:
        tmp = tempfile.mkdtemp(dir=root)
    try:
        work = os.path.join(root, "work")
        os.makedirs(work)
        make_fixtures(work, fixtures)
        made = list(expect.get("made", []))
        if expect.get("c32_in"):
            made.append(os.path.join(expect["c32_in"], "c32"))
            c32 = shutil.copy(c32, os.path.join(work, made[-1]))
        marker = "%d-%d" % (os.getpid(), next(runs))
        env = dict(os.environ, TMPDIR=tmp, **{MARKER: marker})
        env.update(expect.get("env", {}))
        archives = expect.get("archive", {})
        make_archives(c32, work, archives, dict(os.environ, TMPDIR=tmp))
        gcc_objects = expect.get("gcc_object", {})
        make_gcc_objects(work, gcc_objects)
        fixtures = dict(fixtures, **{p: "" for p in list(archives) + list(gcc_objects)})
        changed = set(expect.get("changed", []))
        before = {n: open(os.path.join(work, n), "rb").read()
                  for n in fixtures if isinstance(fixtures[n], (str, tuple)) and n not in changed}
        rc, out, err = run_c32([c32] + args, work, env, expect, problems)
        check_survivors(marker, problems)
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
            full_path = os.path.join(work, path)
            if os.path.exists(full_path) and not is_elf32(full_path):
                problems.append("%s is not a 32-bit ELF file" % path)
        check_kinds(work, expect.get("kinds", {}), problems)
        if "like_gcc" in expect:
            check_like_gcc(root, work, expect["like_gcc"], problems)
        check_comments(work, expect.get("comments", {}), problems)
        for argv, want_rc, want_out in expect.get("then", []):
            argv = [a.replace("@c32", c32) for a in argv]
            got_rc, got_out, got_err = run(argv, work, env)
            if (got_rc, got_out) != (want_rc, want_out):
                problems.append("%s: status %d, stdout %r, stderr %r; expected %d, %r"
                                % (" ".join(argv), got_rc, got_out, got_err[:500],
                                   want_rc, want_out))
        for n, content in before.items():
            try:
                after = open(os.path.join(work, n), "rb").read()
            except OSError as e:
                after = e.strerror
            if after != content:
                problems.append("fixture %s was changed" % n)
        have = listing(work) - changed
        want = expected_listing(fixtures, made) - changed
        if have != want:
            problems.append("files after the run: extra %s, missing %s"
                            % (sorted(have - want), sorted(want - have)))
        if os.listdir(tmp):
            problems.append("temporary files left: %s" % sorted(os.listdir(tmp)))
        if expect.get("full") and set(os.listdir(full)) - {"fill", "tmp"}:
            problems.append("files left on the full file system: %s" % sorted(os.listdir(full)))
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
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
    passed = failed = skipped = 0
    for name, fixtures, args, expect in CASES + example_cases(examples):
        try:
            problems = check_case(c32, name, fixtures, args, expect)
        except subprocess.TimeoutExpired as e:
            problems = ["timed out: %s" % e]
        except Skip as e:
            print("SKIP %s: %s" % (name, e))
            skipped += 1
            continue
        if problems:
            failed += 1
            print("FAIL %s: c32 %s" % (name, " ".join(args)))
            for p in problems:
                print("  " + p.replace("\n", "\n  "))
        else:
            passed += 1
    print("%d passed, %d failed, %d skipped" % (passed, failed, skipped))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
