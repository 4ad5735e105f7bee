#!/usr/bin/env python3
"""Generated inputs at the compiler's limits: very large or very deep
inputs that must compile in linear time, and inputs one past a fixed
capacity that must stop with their own message.  Each input is generated
here rather than kept as a file; it is compiled, and its exit status and
diagnostics are compared with the expected ones, and where given, the
number of times a text appears in the assembly.  Every run must end within
the time limit, without a signal.

A case is a row of CASES: name, source, expected status, expected stderr,
(stdout text, count) or None, and optionally its own time limit.
--limit sets the overall time limit (a slower build passes a larger one);
each case's own limit is scaled with it.

Usage: limits.py COMPILER [FILTER] [--limit SECONDS] [--full]
(--full: the full language's cases, for its compiler)
"""
import os
import subprocess
import sys

LIMIT = 10  # seconds
QUICK = 4   # seconds, for inputs that are large but simple to scan
MB10 = 10 * 1024 * 1024


def terms(op, term, n):
    return op.join([term] * n)


def names(fmt, n, sep=", "):
    return sep.join(fmt % i for i in range(n))


def nested_calls(depth):
    return "int f();\nmain()\n{\n    %s%s;\n}\n" % ("f(" * depth, ")" * depth)


def nested_parentheses(depth):
    return "int x = %s1%s;\n" % ("(" * depth, ")" * depth)


STORAGE_OVERFLOW = ('[fatal error] line %d: overflow in storage list %s '
                    '"add_storage_list"\n\n')

LONG_NAME = "n" * (MB10 - 1) + "_"
LONG_TEXT = "abc\\t\\\"x" * (MB10 // 8)    # escapes are kept as written
LONG_COMMENT = "* / ** text*" * (3 * MB10 // 12)  # stars that end nothing

# Stands for the input of a case whose standard input cannot be read.
UNREADABLE = object()


# name, source, expected status, expected stderr, (stdout text, count) or None
CASES = [
    # Expression trees as deep as the input is long: a sum is one
    # left-leaning chain, walked without recursion.
    ("deep_sum",
     "int x; main() { x = %s; }\n" % terms("+", "x", 300000),
     0, "", ("# b_arith_rel_op ( + , signed int)", 299999)),
    ("deep_argument_and_pointer_call",
     "int (*fp)(); main() { fp(%s, 1.5); }\n" % terms(" - ", "fp()", 300000),
     0, "", ("# b_funcall_by_ptr (signed int)", 300001)),
    ("deep_index_chain",
     "int *p; main() { p[%s]; }\n" % terms(" < ", "p[0]", 300000),
     0, "", ("# b_arith_rel_op ( < , signed int)", 299999)),

    # Line-number comments widen past five digits without losing one.
    ("six_digit_line_numbers",
     "int x;" + "\n" * 100001 + "int y;\n",
     0, "", (" #100002\n", 1)),

    # Long lists of declarations are built in time linear in their length.
    ("many_globals_in_one_declaration",
     "int %s;\n" % names("g%d", 100000),
     0, "", (".globl g", 100000)),
    ("many_locals_in_one_declaration",
     "main() { int %s; g0 = 1; }\n" % names("g%d", 100000),
     0, "", ("# b_alloc_local_vars ( size = 400000 )", 1)),
    ("many_declarations_in_one_block",
     "main() { %s }\n" % " ".join("int a%d, b%d;" % (i, i)
                                  for i in range(50000)),
     0, "", ("# b_alloc_local_vars ( size = 400000 )", 1)),

    # Duplicate parameters are found without a scan per parameter; their
    # messages come by name in the order of the first occurrences.
    ("many_parameters_in_a_prototype",
     "int f(%s);\n" % names("int a%d", 100000),
     0, "", None),
    ("many_parameters_in_a_definition",
     "int f(%s) { return a99999; }\n" % names("int a%d", 100000),
     0, "", ("# b_store_formal_param (signed int)", 100000)),
    ("many_duplicate_parameters",
     "int f(%s, %s);\n" % (names("int a%d", 50000),
                          ", ".join("int a%d" % i
                                    for i in reversed(range(50000)))),
     0, "".join("line 1: ERROR -- duplicate parameter declaration for `a%d'\n"
                % i for i in range(50000)), None),

    # A switch of many cases checks each new value without a scan.
    ("many_cases",
     "main() { int x; switch (x) { %s case 5: ; } }\n"
     % " ".join("case %d: ;" % i for i in range(100000)),
     0, "line 1: ERROR -- duplicate value in case label: 5\n",
     ("# b_dispatch (", 100000)),

    # One token of 10 MB, or a comment of 30 MB, is scanned in linear time:
    # the input buffer grows without the text so far being moved and
    # rescanned at every refill.  A sixth field is a time limit of its own.
    ("ten_megabyte_identifier",
     "int %s;\nmain() { %s = 1; }\n" % (LONG_NAME, LONG_NAME),
     0, "", (".globl %s\n" % LONG_NAME, 1), QUICK),
    ("ten_megabyte_string_literal",
     "int puts(); main() { puts(\"%s\"); }\n" % LONG_TEXT,
     0, "", ('.string\t"%s"\n' % LONG_TEXT, 1), QUICK),
    ("ten_megabyte_character_constant",
     "int c = '%s';\n" % LONG_NAME,
     0, "", ("\t.long\t110\n", 1), QUICK),
    ("thirty_megabyte_comment",
     "int x; /*%s*/\nint y;\n" % LONG_COMMENT,
     0, "", (" #    2\n", 1), QUICK),
    ("thirty_megabyte_open_comment",
     "int x; /*%s" % LONG_COMMENT,
     0, "line 1: ERROR -- open comment at EOF\n", (".globl x\n", 1), QUICK),

    # A table of many names: every identifier is found without a walk
    # along its hash chain, at its declaration and at each use.
    ("many_globals_then_uses",
     names("int g%d;", 600000, "\n") + "\nmain() {\n"
     + "".join("g%d = g%d + 1;\n" % (i, (i * 7919) % 600000)
               for i in range(0, 600000, 6)) + "}\n",
     0, "", (".globl g", 600000)),

    # Labels are found by name, and members of a structure too: when they
    # are declared (the duplicate check), used and initialized.
    ("many_labels_and_gotos",
     "int f(int x) { %s return x; }\n"
     % " ".join("l%d: x++; goto m%d; m%d: ;" % (i, i, i) for i in range(200000)),
     0, "", ("# b_jump ( destination", 200000)),
    ("many_members",
     "struct S { %s }; struct S s = { %s };\nint f() { return s.m99999 + sizeof(struct S); }\n"
     % (names("int m%d;", 100000, " "), names("%d", 100000)),
     0, "", ("# b_push_const_int (400000)", 1)),

    # Sizes are computed without wrapping round: an object, a member's
    # offset or a frame beyond what the target addresses is an error.
    ("array_of_four_gigabytes", "int a[1073741824];\nchar ok[2147483647];\n",
     0, "line 1: ERROR -- size of array is too large\n", (".size\tok, 2147483647", 1)),
    ("array_of_arrays_beyond_the_target", "int a[2][0x40000000];\n",
     0, "line 1: ERROR -- size of array is too large\n", None),
    ("structure_beyond_the_target",
     "struct Q { char a[0x7fffffff]; char b[0x7fffffff]; };\n"
     "union U { char a[0x7fffffff]; int i; };\n"
     "struct R { char a[0x7ffffff0]; int b; };\n"
     "int q = sizeof(struct Q), u = sizeof(union U), r = sizeof(struct R);\n",
     0, "line 1: ERROR -- size of array is too large\n"
        "line 2: ERROR -- size of array is too large\n", (".long\t2147483636", 1)),
    ("frame_beyond_the_target",
     "struct B { char a[0x40000000]; };\nint f() { struct B x; struct B y; return 0; }\n",
     0, "line 2: ERROR -- size of array is too large\n", None),

    # Fixed capacities: one more type record of a kind than its list holds,
    # one more nested argument list or array dimension than allowed, is a
    # fatal or internal error that stops the compiler; the most that fits
    # compiles.
    ("array_types_501",
     "".join("int a%d[%d];\n" % (i, i) for i in range(1, 502)),
     1, STORAGE_OVERFLOW % (501, "arr"), None),
    ("function_types_501",
     "".join("int f%d(int (*a)[%d]);\n" % (i, i) for i in range(1, 501))
     + "int g();\n",
     1, STORAGE_OVERFLOW % (501, "func"), None),
    ("pointer_types_501",
     "int %sp;\nchar *q;\n" % ("*" * 500),
     1, STORAGE_OVERFLOW % (2, "ptr"), None),
    ("calls_nested_128_deep", nested_calls(128), 0, "", None),
    ("calls_nested_129_deep", nested_calls(129),
     1, "BUG: line 4: b_alloc_arglist: too many nested argument lists\n",
     None),
    ("dimensions_21",
     "int ok%s;\nint a%s;\n" % ("[1]" * 20, "[1]" * 21),
     1, "BUG: line 2: encode_global_decl: more than 20 array dimensions\n",
     None),

    # Parentheses nested up to the parser's stack: past it the parse stops
    # with status 2.
    ("nesting_3000", nested_parentheses(3000), 0, "", None),
    ("nesting_9991", nested_parentheses(9991), 0, "", None),
    ("nesting_20000", nested_parentheses(20000),
     2, "line 1: ERROR -- memory exhausted (column 10002)\n", None),

    # A failing read of the input is the scanner's own fatal error.
    ("unreadable_input", UNREADABLE,
     2, "input in flex scanner failed\n", None),
]

# The same for the full language's compiler (--full).
FULL_CASES = [
    # && and || are conditionals in a test, so a long chain of them nests
    # as deep as it is long: the branches are walked without recursion.
    ("deep_or_chain_in_a_test",
     "int f(int x) { if (%s) return 1; return 0; }\n" % terms(" || ", "x", 200000),
     0, "", ("# b_cond_jump (signed int", 200000)),
    ("deep_and_chain_in_a_loop_and_a_conditional",
     "int f(int x) { while (%s) x--; return (%s) ? 1 : 2; }\n"
     % (terms(" && ", "x", 200000), terms(" || ", "!x", 200000)),
     0, "", ("# b_cond_jump (signed int", 400000)),

    # The full language's parser has no stack of fixed size: constructs
    # nest up to its limit of 100000, each level one construct, and one
    # more is a fatal error.
    ("parentheses_nested_99990", nested_parentheses(99990),
     0, "", ("\t.long\t1\n", 1)),
    ("parentheses_nested_100000", nested_parentheses(100000),
     1, "<stdin>:1:100007: fatal error: nesting too deep\n", None),
    ("unary_operators_nested_99990",
     "int x; int f() { return %sx; }\n" % ("-~" * 49995),
     0, "", ("# b_negate (signed int)", 49995)),
    ("blocks_and_statements_nested_99990",
     "int x; void f() { %sx = 1; }\n" % ("while (x) if (x) " * 49995),
     0, "", ("# b_assign (signed int)", 1)),
    ("declarators_nested_99990", "int %sy%s;\n" % ("(" * 99990, ")" * 99990),
     0, "", (".globl y\n", 1)),
    # (braces inside the first hold the element, a scalar, as its one item)
    ("initializer_braces_nested_99990",
     "int y[1] = %s1%s;\n" % ("{" * 99990, "}" * 99990),
     0, "", ("\t.long\t1\n", 1)),
    ("initializer_braces_nested_100000",
     "int y[1] = %s1%s;\n" % ("{" * 100000, "}" * 100000),
     1, "<stdin>:1:100011: fatal error: nesting too deep\n", None),
    ("casts_nested_100000", "int x = %s1;\n" % ("(int)" * 100000),
     1, "<stdin>:1:499999: fatal error: nesting too deep\n", None),
]


def run_compiler(compiler, source, limit):
    if source is UNREADABLE:
        # A directory opens but cannot be read.
        fd = os.open(".", os.O_RDONLY)
        try:
            return subprocess.run(compiler, stdin=fd, capture_output=True,
                                  timeout=limit)
        finally:
            os.close(fd)
    return subprocess.run(compiler, input=source.encode("latin-1"),
                          capture_output=True, timeout=limit)


def run_case(compiler, scale, name, source, want_rc, want_err, want_out,
             limit=LIMIT):
    """A case's time limit is scaled with the overall one (--limit against
    the usual LIMIT), so that a slower build keeps the same proportions."""
    limit = limit * scale
    try:
        proc = run_compiler(compiler, source, limit)
    except subprocess.TimeoutExpired:
        return ["no end within %d s" % limit]
    problems = []
    if proc.returncode < 0:
        problems.append("killed by signal %d" % -proc.returncode)
    elif proc.returncode != want_rc:
        problems.append("exit status %d, expected %d"
                        % (proc.returncode, want_rc))
    err = proc.stderr.decode("latin-1")
    if err != want_err:
        problems.append("stderr %r, expected %r" % (err[:300], want_err))
    if want_out:
        text, count = want_out
        got = proc.stdout.decode("latin-1").count(text)
        if got != count:
            problems.append("%r written %d times, expected %d"
                            % (text, got, count))
    return problems


def main():
    args = sys.argv[1:]
    limit = LIMIT
    if "--limit" in args:
        at = args.index("--limit")
        limit = float(args[at + 1])
        del args[at:at + 2]
    cases = CASES
    if "--full" in args:
        args.remove("--full")
        cases = FULL_CASES
    compiler = args[0]
    pattern = args[1] if len(args) > 1 else ""
    passed = failed = 0
    for case in cases:
        name = case[0]
        if pattern not in name:
            continue
        if cases is FULL_CASES:
            # the counts are of the stack machine's comments (-O0); the
            # optimizer must finish in time too
            problems = run_case([compiler, "-O0"], limit / LIMIT, *case)
            problems += ["optimized: " + p for p in
                         run_case([compiler], limit / LIMIT, *case[:4], None)]
        else:
            problems = run_case([compiler], limit / LIMIT, *case)
        if problems:
            failed += 1
            print("FAIL %s" % name)
            for p in problems:
                print("  " + p)
        else:
            passed += 1
    print("%d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
