#!/usr/bin/env python3
"""Writes a large C program in the language the compiler accepts, for the
benchmark: N functions with parameters, locals, loops, a switch, double
arithmetic, string walks and calls of earlier functions, and a main that
calls some of them.  The text depends on N alone (a fixed seed).

usage: gen.py N [OUTPUT]      (standard output when OUTPUT is missing)
"""
import random
import sys

HEADER = """\
int printf();
int total;
double scale;
int table[64];
char *names[4];
"""

# Templates of function bodies; {f} is the function's number, {g} an
# earlier function's, {k}, {m} small constants.
INT_FUNC = """\
int f{f}(int n, int m, char *s)
{{
    int i;
    int acc;
    int len;
    char *p;

    acc = m;
    len = 0;
    for (p = s; *p != 0; p++) {{
        len++;
        if (*p == 'a')
            acc = acc + {k};
    }}
    for (i = 0; i < n; i++) {{
        switch (i % 4) {{
        case 0:
            acc = acc + i * {k};
            break;
        case 1:
            acc = acc - (i << 1);
            break;
        case 2:
            acc ^= i;
            break;
        default:
            acc = acc + table[i & 63];
        }}
    }}
    while (acc > {m}) {{
        acc = acc / 2;
    }}
    total += acc + len;
    return {call} + acc;
}}

"""

DOUBLE_FUNC = """\
double d{f}(double x, int n)
{{
    double sum;
    double step;
    int i;

    sum = 0.0;
    step = x / {k}.5;
    i = 0;
    do {{
        sum = sum + step * i - scale;
        if (sum > {m}.0)
            sum = sum / 3.0;
        i++;
    }} while (i < n);
    {{
        int j;

        for (j = 0; j < {k}; j++)
            sum = sum * 0.5 + {dcall};
    }}
    return sum;
}}

"""

MAIN = """\
int main()
{{
    int i;
    double d;

    total = 0;
    scale = 0.25;
    names[0] = "alpha";
    names[1] = "banana";
    names[2] = "cantata";
    names[3] = "";
    for (i = 0; i < 64; i++)
        table[i] = i * 3 - 7;
    d = 0.0;
{calls}    printf("%d %f\\n", total, d);
    return 0;
}}
"""


def generate(n, out):
    rng = random.Random(20)
    out.write(HEADER)
    ints, doubles = [], []
    for f in range(n):
        k = rng.randint(2, 9)
        m = rng.randint(100, 999)
        if f % 3 == 2:
            dcall = "d%d(x, 1)" % rng.choice(doubles) if doubles else "x"
            out.write(DOUBLE_FUNC.format(f=f, k=k, m=m, dcall=dcall))
            doubles.append(f)
        else:
            if ints:
                call = "f%d(n - 1, m, \"abracadabra\")" % rng.choice(ints[-50:])
            else:
                call = "0"
            out.write(INT_FUNC.format(f=f, k=k, m=m, call=call))
            ints.append(f)
    calls = ""
    for f in ints[-20:]:
        calls += "    i = f%d(5, 3, names[%d]);\n" % (f, f % 4)
    for f in doubles[-20:]:
        calls += "    d = d + d%d(1.5, 4);\n" % f
    out.write(MAIN.format(calls=calls))


def main():
    if len(sys.argv) not in (2, 3):
        sys.stderr.write(__doc__)
        return 2
    n = int(sys.argv[1])
    if len(sys.argv) == 3:
        with open(sys.argv[2], "w") as out:
            generate(n, out)
    else:
        generate(n, sys.stdout)
    return 0


if __name__ == "__main__":
    sys.exit(main())
