#!/usr/bin/env python3
"""Random translation units that follow the grammar, for the fuzzer.

Mutations of real programs mostly stop at an early syntax error; these
programs parse much further, so that declarations, type rules, folding and
code generation see every construct, the unsupported ones included, in
every position and with names of every kind.  A few names are reused
throughout, so that declarations collide and uses find variables,
functions, arrays and pointers alike.
"""
import random

NAMES = ["x", "y", "p", "a", "f", "g", "main", "s", "i"]
SPECS = ["int", "char", "double", "float", "void", "short", "long",
         "unsigned", "signed", "long double", "unsigned char",
         "unsigned long int", "signed char", "const int", "volatile char",
         "static int", "extern int", "extern double", "register int",
         "auto int", "typedef int", "struct s", "struct { int m; }",
         "union u { double d; }", "enum e { A, B = 2 }", "enum e",
         "int int", "long long", "short double", "const const int"]
BINOPS = ["+", "-", "*", "/", "%", "<", ">", "<=", ">=", "==", "!=",
          "&&", "||", "<<", ">>", "&", "|", "^", "=", "+=", "-=", "*=",
          "/=", "%=", "<<=", ">>=", "&=", "|=", "^=", ","]
UNOPS = ["-", "+", "*", "&", "!", "~", "++", "--", "sizeof "]
CONSTS = ["0", "1", "2", "-1", "7", "0x7fffffff", "2147483647",
          "4294967295", "017", "08", "'a'", "'\\377'", "'\\x41'", "1.5",
          "0.0", "1e308", "1e400", ".5", "2.", "\"str\"", "\"\"",
          "\"a\\n%s%d\""]
TYPE_NAMES = ["int", "char *", "double", "int (*)()", "int [3]",
              "struct s", "unsigned", "void"]


class Gen:
    def __init__(self, rng):
        self.r = rng

    def name(self):
        return self.r.choice(NAMES)

    def chance(self, n):
        return self.r.randrange(n) == 0

    def expr(self, depth=0):
        r = self.r
        if depth > 4 or self.chance(3):
            return r.choice(NAMES + CONSTS)
        k = r.randrange(10)
        if k < 4:
            return "%s %s %s" % (self.expr(depth + 1), r.choice(BINOPS),
                                 self.expr(depth + 1))
        if k == 4:
            return "%s%s" % (r.choice(UNOPS), self.expr(depth + 1))
        if k == 5:
            return "(%s)" % self.expr(depth + 1)
        if k == 6:
            args = ", ".join(self.expr(depth + 1)
                             for _ in range(r.randrange(4)))
            return "%s(%s)" % (self.postfix(depth), args)
        if k == 7:
            return "%s[%s]" % (self.postfix(depth), self.expr(depth + 1))
        if k == 8:
            return r.choice(["%s++", "%s--", "%s.m", "%s->m"]) % \
                self.postfix(depth)
        if self.chance(6):
            return "(%s)%s" % (r.choice(TYPE_NAMES), self.initializer(2))
        return r.choice(["(%s) %s", "sizeof(%s) + %s", "%s ? %s : 1"]) % (
            r.choice(TYPE_NAMES) if not self.chance(4) else self.expr(depth + 1),
            self.expr(depth + 1))

    def postfix(self, depth):
        if self.chance(3):
            return "(%s)" % self.expr(depth + 1)
        return self.name()

    def declarator(self, depth=0, abstract=False):
        r = self.r
        if depth > 3 or self.chance(2):
            return "" if abstract and self.chance(2) else self.name()
        inner = self.declarator(depth + 1, abstract)
        k = r.randrange(6)
        if k == 0:
            return "*" + inner
        if k == 1:
            return "&" + inner
        if k == 2:
            return "(%s)" % inner if inner else inner
        if k == 3:
            return "%s[%s]" % (inner, r.choice(["2", "3", "1+1", "0", "-1",
                                                "x", "2.5", "", "1,2"]))
        return "%s(%s)" % (inner, self.params(depth + 1))

    def params(self, depth):
        r = self.r
        n = r.randrange(4)
        ps = []
        for _ in range(n):
            if self.chance(6):
                ps.append("void")
            else:
                ps.append("%s %s" % (r.choice(SPECS[:12]),
                                     self.declarator(depth + 1,
                                                     self.chance(4))))
        if ps and self.chance(5):
            ps.append("...")
        return ", ".join(ps)

    def designation(self):
        parts = [self.r.choice(["[%s]" % self.r.choice(CONSTS[:8] + NAMES),
                                ".m", "." + self.name()])
                 for _ in range(self.r.randint(1, 3))]
        return "".join(parts) + " = "

    def initializer(self, depth=0):
        if depth < 3 and self.chance(3):
            items = [(self.designation() if self.chance(4) else "")
                     + self.initializer(depth + 1)
                     for _ in range(self.r.randrange(1, 5))]
            return "{ %s%s }" % (", ".join(items),
                                 "," if self.chance(3) else "")
        return self.expr(3)

    def declaration(self, local):
        r = self.r
        decls = []
        for _ in range(r.randint(1, 3)):
            d = self.declarator()
            if self.chance(4 if not local else 12):
                d += " = " + self.initializer()
            decls.append(d)
        if self.chance(15):
            return "%s;" % r.choice(SPECS)
        return "%s %s;" % (r.choice(SPECS), ", ".join(decls))

    def statement(self, depth=0):
        r = self.r
        if depth > 4:
            return "%s;" % self.expr()
        k = r.randrange(16)
        s = lambda: self.statement(depth + 1)
        e = self.expr
        if k < 4:
            return "%s;" % e()
        return [
            lambda: "if (%s) %s" % (e(), s()),
            lambda: "if (%s) %s else %s" % (e(), s(), s()),
            lambda: "while (%s) %s" % (e(), s()),
            lambda: "do %s while (%s);" % (s(), e()),
            lambda: "for (%s; %s; %s) %s" % (
                e() if self.chance(2) else "", e() if self.chance(2) else "",
                e() if self.chance(2) else "", s()),
            lambda: "switch (%s) { %s }" % (e(), " ".join(
                s() for _ in range(r.randrange(4)))),
            lambda: "case %s: %s" % (e(), s()),
            lambda: "default: %s" % s(),
            lambda: r.choice(["break;", "continue;", "return;",
                              "return %s;" % e(), "goto %s;" % self.name(),
                              ";"]),
            lambda: "%s: %s" % (self.name(), s()),
            lambda: self.block(depth + 1),
            lambda: "%s;" % e(),
        ][k - 4]()

    def block(self, depth=0):
        r = self.r
        decls = " ".join(self.declaration(True)
                         for _ in range(r.randrange(3)))
        stmts = " ".join(self.statement(depth + 1)
                         for _ in range(r.randrange(4)))
        return "{ %s %s }" % (decls, stmts)

    def function(self):
        r = self.r
        spec = r.choice(SPECS[:14]) + " " if not self.chance(4) else ""
        name = self.name()
        head = "%s%s(%s)" % (spec, name, self.params(0))
        if self.chance(8):
            head = "%s%s" % (spec, self.declarator())
        return "%s %s" % (head, self.block())

    def unit(self):
        parts = []
        for _ in range(self.r.randint(1, 6)):
            parts.append(self.function() if self.chance(2)
                         else self.declaration(False))
        return "\n".join(parts) + "\n"


# Declarations that the compiler translates, and the operators it
# translates, for programs that get as far as code generation.
TYPED_PRELUDE = """int x, y, a[3], *p, **pp, (*fp)(), f(int n, double v);
double d, e[2][2], *dp, g();
char c, *s, t[4];
int h(int &r) { r = r + 1; return r; }
"""
TYPED_NAMES = ["x", "y", "a", "p", "pp", "fp", "f", "d", "e", "dp", "g", "c",
               "s", "t", "h", "n", "v", "i", "w"]
TYPED_BINOPS = ["+", "-", "*", "/", "%", "<", ">", "<=", ">=", "==", "!=",
                "=", ","]
TYPED_UNOPS = ["-", "+", "*", "&", "++", "--"]
TYPED_SPECS = ["int", "double", "char", "int *", "double *", "char *"]


class TypedGen(Gen):
    """Mostly well-typed programs over a fixed set of globals."""

    def name(self):
        return self.r.choice(TYPED_NAMES)

    def expr(self, depth=0):
        r = self.r
        if depth > 4 or self.chance(3):
            return r.choice(TYPED_NAMES + CONSTS[:12] + CONSTS[16:20])
        k = r.randrange(8)
        if k < 4:
            return "%s %s %s" % (self.expr(depth + 1), r.choice(TYPED_BINOPS),
                                 self.expr(depth + 1))
        if k == 4:
            return "%s%s" % (r.choice(TYPED_UNOPS), self.expr(depth + 1))
        if k == 5:
            args = ", ".join(self.expr(depth + 1)
                             for _ in range(r.randrange(3)))
            return "%s(%s)" % (r.choice(["f", "g", "fp", "(*fp)", "h"]), args)
        if k == 6:
            return "%s[%s]" % (r.choice(["a", "p", "e", "e[1]", "t", "s"]),
                               self.expr(depth + 1))
        return r.choice(["%s++", "%s--", "(%s)"]) % self.name()

    def declaration(self, local):
        names = ", ".join(self.r.choice(["i", "w", "n", "v"])
                          for _ in range(self.r.randint(1, 2)))
        return "%s %s;" % (self.r.choice(TYPED_SPECS), names)

    def function(self):
        r = self.r
        head = r.choice(["int f(int n, double v)", "double g()", "main()",
                         "void k(char *s, int n)", "int m(double v, int &n)"])
        return "%s %s" % (head, self.block())

    def unit(self):
        parts = [self.function() for _ in range(self.r.randint(1, 3))]
        return TYPED_PRELUDE + "\n".join(parts) + "\n"


WIDE_PRELUDE = TYPED_PRELUDE + """long long ll, la[3], *lp, lf(long long q, int n);
unsigned long long ul, *up;
unsigned u;
"""
WIDE_NAMES = TYPED_NAMES + ["ll", "la", "lp", "lf", "ul", "up", "u", "q"]
WIDE_CONSTS = ["1LL", "-1LL", "0x7fffffffffffffff", "0xffffffffffffffffULL",
               "4294967296", "2147483648", "9223372036854775807", "63",
               "32", "1ull", "0x80000000", "4294967295u"]
WIDE_BINOPS = TYPED_BINOPS + ["<<", ">>", "&", "|", "^", "&&", "||", "+=",
                              "-=", "*=", "/=", "%=", "<<=", ">>=", "|=",
                              "^="]
WIDE_SPECS = TYPED_SPECS + ["long long", "unsigned long long",
                            "long long *", "unsigned"]


class WideGen(TypedGen):
    """Mostly well-typed programs with 64-bit operands among the others."""

    def name(self):
        return self.r.choice(WIDE_NAMES)

    def expr(self, depth=0):
        r = self.r
        if depth > 4 or self.chance(3):
            return r.choice(WIDE_NAMES + WIDE_CONSTS + CONSTS[:8])
        k = r.randrange(9)
        if k < 4:
            return "%s %s %s" % (self.expr(depth + 1), r.choice(WIDE_BINOPS),
                                 self.expr(depth + 1))
        if k == 4:
            return "%s%s" % (r.choice(TYPED_UNOPS + ["~", "!"]),
                             self.expr(depth + 1))
        if k == 5:
            return "(%s) %s" % (r.choice(WIDE_SPECS + ["float", "short"]),
                                self.expr(depth + 1))
        if k == 6:
            return "%s ? %s : %s" % (self.expr(depth + 1), self.expr(depth + 1),
                                     self.expr(depth + 1))
        if k == 7:
            return "lf(%s, %s)" % (self.expr(depth + 1), self.expr(depth + 1))
        return "%s[%s]" % (r.choice(["la", "lp", "up", "a"]),
                           self.expr(depth + 1))

    def declaration(self, local):
        names = ", ".join(self.r.choice(["i", "w", "n", "v", "q"])
                          for _ in range(self.r.randint(1, 2)))
        return "%s %s;" % (self.r.choice(WIDE_SPECS), names)

    def function(self):
        r = self.r
        head = r.choice(["long long lf(long long q, int n)", "main()",
                         "unsigned long long k(unsigned long long q)",
                         "int m(long long q, double v)"])
        return "%s %s" % (head, self.block())

    def unit(self):
        parts = [self.function() for _ in range(self.r.randint(1, 3))]
        return WIDE_PRELUDE + "\n".join(parts) + "\n"


def programs(seed, count, wide=False):
    """count programs; with wide, a third of them have 64-bit operands."""
    rng = random.Random(seed)
    gens = [Gen(rng), TypedGen(rng)] + ([WideGen(rng)] if wide else [])
    return [gens[n % len(gens)].unit().encode() for n in range(count)]


if __name__ == "__main__":
    import sys
    for p in programs(int(sys.argv[1]) if len(sys.argv) > 1 else 1, 3):
        sys.stdout.write(p.decode() + "\n----\n")
