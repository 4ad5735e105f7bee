#!/usr/bin/env python3
"""Mutation fuzzing of the compiler: no input may crash it.

Takes the C files of the given corpus directories (any depth), mutates
them at the token level (deletions, duplications, swaps, insertions of
keywords, operators and odd bytes, splices, truncations) and runs the
compiler on each mutant.  Any exit other than 0, 1 or 2, a signal, a
sanitizer report or a run longer than the time limit is a fault; the
input of each fault is written to the fault directory.

The mutants depend only on the seed and the corpus, so a run is
repeatable.

Besides the mutants, --generate N adds N random programs that follow the
grammar (gen.py), which reach the semantic checks and code generation;
with --wide a third of them compute with 64-bit integers (full language).

Usage: fuzz.py COMPILER CORPUS_DIR... [--count N] [--generate N] [--seed S]
               [--jobs J] [--timeout SECONDS] [--faults DIR] [--wide]
"""
import argparse
import concurrent.futures
import os
import pathlib
import random
import re
import subprocess
import sys

import gen

TOKEN = re.compile(rb"""
    /\*.*?\*/ | "(?:\\.|[^"\\\n])*" | '(?:\\.|[^'\\\n])*'
  | [A-Za-z_][A-Za-z0-9_]* | [0-9][0-9A-Za-z_.]* | \.\.\.
  | >>= | <<= | [-+*/%&^|<>=!]= | >> | << | \+\+ | -- | -> | && | \|\|
  | \s+ | .""", re.X | re.S)

# Material for insertions: every keyword, operator and punctuator, the
# unsupported constructs, and bytes that the lexer treats specially.
VOCABULARY = [w.encode() for w in """
    auto break case char const continue default do double else enum extern
    float for goto if int long register return short signed sizeof static
    struct switch typedef union unsigned void volatile while
    ; { } , : = ( ) [ ] . & ! ~ - + * / % < > ^ | ? # ... >>= <<= += -= *=
    /= %= &= ^= |= >> << ++ -- -> && || <= >= == !=
    x y main f p a 0 1 -1 0x7fffffff 2147483648 1.5 1e308 1e400 'a' '\\377'
    "s" "\\n" /* */ ( { [
    """.split()] + [
    b"int x;", b"int f(int a) { return a; }", b"{ int i; }", b"x = 1;",
    b"return;", b"f(1, 2.5)", b"(int)", b"sizeof(int)", b"struct s",
    b"case 1:", b"default:", b"l:", b"goto l;", b"break;", b"continue;",
    b"int a[2] = {1, 2};", b"&", b"*&", b"[0]", b"()", b"\0", b"\r",
    b"\xff", b"\x80", b"$", b"@", b"`", b"\\", b"'", b'"', b"\n", b"\t",
]


def tokens(data):
    return TOKEN.findall(data)


def mutate(rng, data, corpus):
    toks = tokens(data) or [b""]
    for _ in range(rng.randint(1, 4)):
        if not toks:
            toks = [b""]
        kind = rng.randrange(9)
        i = rng.randrange(len(toks))
        if kind == 0 and len(toks) > 1:
            del toks[i]
        elif kind == 1:
            toks.insert(i, toks[i])
        elif kind == 2:
            j = rng.randrange(len(toks))
            toks[i], toks[j] = toks[j], toks[i]
        elif kind == 3:
            toks.insert(i, b" " + rng.choice(VOCABULARY) + b" ")
        elif kind == 4:
            toks[i] = rng.choice(VOCABULARY)
        elif kind == 5:
            toks.insert(i, bytes(rng.randrange(256)
                                 for _ in range(rng.randint(1, 4))))
        elif kind == 6:
            other = tokens(rng.choice(corpus)) or [b""]
            j = rng.randrange(len(other))
            toks[i:i] = other[j:j + rng.randint(1, 30)]
        elif kind == 7:
            del toks[i:i + rng.randint(1, 10)]
        else:
            toks.insert(i, toks[i] * rng.randint(2, 40))
    out = b"".join(toks)
    if rng.randrange(10) == 0:
        out = out[:rng.randrange(len(out) + 1)]
    return out


SANITIZER_ENV = {
    "ASAN_OPTIONS": "detect_leaks=0:exitcode=99",
    "UBSAN_OPTIONS": "halt_on_error=1:exitcode=98:print_stacktrace=1",
}


def run_one(compiler, data, timeout):
    """None when the run ended properly, else a description of the fault."""
    env = dict(os.environ, **SANITIZER_ENV)
    try:
        proc = subprocess.run([compiler], input=data, env=env,
                              stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, timeout=timeout)
    except subprocess.TimeoutExpired:
        return "no end within %g s" % timeout
    err = proc.stderr
    if proc.returncode < 0:
        return "killed by signal %d" % -proc.returncode
    if proc.returncode not in (0, 1, 2):
        return "exit status %d" % proc.returncode
    if b"runtime error:" in err or b"Sanitizer" in err:
        return "sanitizer report"
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("compiler")
    ap.add_argument("corpus", nargs="+")
    ap.add_argument("--count", type=int, default=2000)
    ap.add_argument("--generate", type=int, default=0)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--timeout", type=float, default=10.0)
    ap.add_argument("--faults", default=None)
    ap.add_argument("--wide", action="store_true")
    args = ap.parse_args()

    files = sorted(p for d in args.corpus
                   for p in pathlib.Path(d).rglob("*.c"))
    corpus = [p.read_bytes() for p in files]
    if not corpus:
        sys.exit("no corpus files")
    rng = random.Random(args.seed)
    mutants = [mutate(rng, rng.choice(corpus), corpus)
               for _ in range(args.count)]
    inputs = corpus + mutants + gen.programs(args.seed, args.generate, args.wide)

    failed = 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        results = pool.map(lambda d: run_one(args.compiler, d, args.timeout),
                           inputs)
        for n, (data, fault) in enumerate(zip(inputs, results)):
            if fault is None:
                continue
            failed += 1
            print("fault %d: %s" % (n, fault))
            print("  input: %r" % data[:300])
            if args.faults:
                out = pathlib.Path(args.faults)
                out.mkdir(parents=True, exist_ok=True)
                (out / ("fault%d.c" % n)).write_bytes(data)
    print("%d passed, %d failed" % (len(inputs) - failed, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
