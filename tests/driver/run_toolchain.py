#!/usr/bin/env python3
"""The toolchain cache and the direct link.  c32 keeps what the C compiler
said of itself (header directories, start files, the linker command) in a
file under $XDG_CACHE_HOME/c32: a run writes it, a later run uses it, a
corrupt or truncated one is ignored and written again, C32_NO_CACHE=1 gives
the same build without reading or writing it, and a C compiler whose time
changed is asked again.  A default link runs the linker itself, with the
program the same as the C compiler's link makes; options that need the C
compiler (-Wl,..., -static) link through it.

usage: run_toolchain.py C32

Prints "FAIL ..." for each check that fails, and ends with
"N passed, N failed"; exits 1 if anything failed.
"""
import glob
import os
import re
import subprocess
import sys
import tempfile

PROG_C = r"""#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>

int main(int argc, char **argv)
{
    char buf[32];
    strcpy(buf, argc > 1 ? argv[1] : "none");
    printf("%s %d %.3f\n", buf, (int)strlen(buf), sqrt(2.0));
    return atoi("7");
}
"""
PROG_OUT = "none 4 1.414\n"

# A C compiler that, once the file "broken" is beside it, finds no start
# files (as gcc without its 32-bit libraries).
SWITCHED_CC = """#!/bin/sh
case "$*" in
*-print-file-name=*) [ -e "$(dirname "$0")/broken" ] && { echo "${*##*=}"; exit 0; } ;;
esac
exec gcc "$@"
"""

results = {"passed": 0, "failed": 0}


def check(name, ok, detail=""):
    if ok:
        results["passed"] += 1
    else:
        results["failed"] += 1
        print("FAIL %s%s" % (name, ("\n  " + detail.replace("\n", "\n  ")) if detail else ""))


def c32(c32_path, args, cwd, cache, **env):
    full = dict(os.environ, XDG_CACHE_HOME=cache)
    full.pop("C32_NO_CACHE", None)
    full.update(env)
    p = subprocess.run([c32_path] + args, cwd=cwd, env=full, capture_output=True, text=True,
                       stdin=subprocess.DEVNULL, timeout=120)
    return p.returncode, p.stdout, p.stderr


def cache_files(cache):
    return sorted(glob.glob(os.path.join(cache, "c32", "*")))


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data, mode=0o644):
    with open(path, "wb") as f:
        f.write(data)
    os.chmod(path, mode)


def cache_checks(c32_path, work):
    cache = os.path.join(work, "cache")
    run = ["-lm", "--run", "prog.c"]
    got = c32(c32_path, run, work, cache)
    check("a run with no cache builds and runs", got == (7, PROG_OUT, ""), repr(got))
    files = cache_files(cache)
    check("the run writes one cache file", len(files) == 1, repr(files))
    if len(files) != 1:
        return
    good = read(files[0])
    check("the cache file is whole", good.startswith(b"c32 toolchain cache 1\n")
          and re.search(rb"\nend \d+\n$", good) is not None, good[:200].decode("latin-1"))
    got = c32(c32_path, run + ["-v"], work, cache)
    check("a second run uses it: no question to the C compiler",
          got[0] == 7 and "-print-file-name" not in got[2] and "-###" not in got[2], got[2])

    spare = os.path.join(work, "spare")
    got = c32(c32_path, run, work, spare, C32_NO_CACHE="1")
    check("C32_NO_CACHE=1: the same result", got == (7, PROG_OUT, ""), repr(got))
    check("C32_NO_CACHE=1 writes no cache", not os.path.exists(spare))
    got = c32(c32_path, ["-S", "prog.c", "-o", "nocache.s"], work, spare, C32_NO_CACHE="1")
    got2 = c32(c32_path, ["-S", "prog.c", "-o", "cache.s"], work, cache)
    check("the assembly is the same with and without the cache",
          got[0] == got2[0] == 0 and read(os.path.join(work, "nocache.s"))
          == read(os.path.join(work, "cache.s")), got[2] + got2[2])

    flipped = good.replace(b"\ninclude /", b"\ninclude /x", 1)
    for what, bad in [("garbage", b"\x00\xffnot a cache\n"), ("empty", b""),
                      ("cut short", good[:len(good) // 2]),
                      ("a line changed, the checksum not", flipped),
                      ("the end line missing", good[:good.rfind(b"end ")])]:
        write(files[0], bad)
        got = c32(c32_path, run, work, cache)
        check("a corrupt cache (%s) is ignored" % what, got == (7, PROG_OUT, ""), repr(got))
        check("a corrupt cache (%s) is written again" % what,
              cache_files(cache) == files and read(files[0]) == good)


def invalidation_checks(c32_path, work):
    cache = os.path.join(work, "cache-cc")
    cc = os.path.join(work, "bin", "cc")
    os.makedirs(os.path.dirname(cc))
    write(cc, SWITCHED_CC.encode(), 0o755)
    got = c32(c32_path, ["-lm", "--run", "prog.c"], work, cache, C32_CC=cc)
    check("a C compiler of one's own: its cache written", got[0] == 7 and
          len(cache_files(cache)) == 1, repr(got))
    write(os.path.join(work, "bin", "broken"), b"")
    stat = os.stat(cc)
    os.utime(cc, ns=(stat.st_atime_ns, stat.st_mtime_ns))
    got = c32(c32_path, ["-lm", "--run", "prog.c"], work, cache, C32_CC=cc)
    check("the same C compiler file: the cache answers", got[0] == 7, repr(got))
    os.utime(cc, ns=(stat.st_atime_ns, stat.st_mtime_ns + 10**9))
    got = c32(c32_path, ["-lm", "--run", "prog.c"], work, cache, C32_CC=cc)
    check("its time changed: it is asked again", got[0] == 1 and
          "cannot link 32-bit programs" in got[2], repr(got))
    check("a failed answer is not kept", len(cache_files(cache)) == 1)


def link_checks(c32_path, work):
    cache = os.path.join(work, "cache")
    shown = {}
    for name, extra, linker in [("direct", [], r"\S*/ld(\.gold)? "),
                                ("gcc", ["-Wl,-O1"], r"\S*gcc -m32 -no-pie "),
                                ("static", ["-static"], r"\S*gcc -m32 -no-pie ")]:
        got = c32(c32_path, ["-v", "prog.c", "-lm", "-o", name] + extra, work, cache)
        lines = [l for l in got[2].splitlines() if re.match(r" \S*(/ld|ld\.gold|gcc -m32 -no-pie) ", l)]
        check("%s link: built, and linked by the expected program" % name,
              got[0] == 0 and len(lines) == 1 and re.match(" " + linker, lines[0]), got[2])
        p = subprocess.run(["./" + name, "arg"], cwd=work, capture_output=True, text=True)
        check("%s link: the program runs" % name,
              (p.returncode, p.stdout) == (7, "arg 3 1.414\n"), repr(p))
        shown[name] = subprocess.run(["readelf", "-d", "-l", "-W", name], cwd=work,
                                     capture_output=True, text=True).stdout
    def dynamic(text):
        return sorted(re.findall(r"\((NEEDED|FLAGS\w*)\).*|interpreter: \S+", text))
    check("the direct link loads what the C compiler's link loads",
          dynamic(shown["direct"]) == dynamic(shown["gcc"]),
          "%s\n%s" % (dynamic(shown["direct"]), dynamic(shown["gcc"])))
    got = c32(c32_path, ["-v", "-lm", "--run", "prog.c"], work, cache)
    check("--run links directly too", got[0] == 7 and
          re.search(r"(?m)^ \S*/ld(\.gold)? .*-lm", got[2]) is not None, got[2])
    got = c32(c32_path, ["--run", "-lnosuchlibrary", "prog.c"], work, cache)
    check("a direct link that fails says so", got[0] == 1 and "nosuchlibrary" in got[2]
          and "c32: linking failed" in got[2], repr(got))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    c32_path = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as work:
        write(os.path.join(work, "prog.c"), PROG_C.encode())
        tmp = os.path.join(work, "tmp")
        os.makedirs(tmp)
        os.environ["TMPDIR"] = tmp
        cache_checks(c32_path, work)
        invalidation_checks(c32_path, work)
        link_checks(c32_path, work)
        check("no temporary files left", os.listdir(tmp) == [], repr(os.listdir(tmp)))
    print("%d passed, %d failed" % (results["passed"], results["failed"]))
    sys.exit(1 if results["failed"] else 0)


if __name__ == "__main__":
    main()
