#!/usr/bin/env python3
"""The built-in preprocessor against the C compiler's: for every C file of
the corpus (tests/, examples/, the C test suite's and Lua's sources when
their mirrors are on this machine, and programs that include the common C
library headers under each -std and feature macro), `c32 --cpp=system -E`
and `c32 --cpp=builtin -E` must give the same tokens at the same columns
of the same lines of the same files, succeed or fail alike, and with
--objects the objects that `c32 -c` makes from both must be the same.

--full preprocesses each header alone under -std=c99 and -D_GNU_SOURCE
too.  --some-objects compares the objects of the examples, of Lua (onelua.c,
all of it in one) and of the header programs under one option at most.

usage: cpp_diff.py C32 SOURCE_DIR [--objects | --some-objects] [--full] [--jobs N] [--verbose]"""

import concurrent.futures
import os
import re
import subprocess
import sys
import tarfile
import io
import tempfile

TOKEN = re.compile(r'''
  (?P<ws>[ \t\r\f\v]+)
| (?P<str>(?:u8|[uUL])?"(?:\\.|[^"\\\n])*")
| (?P<chr>(?:u8|[uUL])?'(?:\\.|[^'\\\n])*')
| (?P<num>\.?[0-9](?:[eEpP][+-]|[0-9a-zA-Z_.$])*)
| (?P<id>[A-Za-z_$\x80-\xff][A-Za-z0-9_$\x80-\xff]*)
| (?P<punct>%:%:|\.\.\.|<<=|>>=|->|\+\+|--|<<|>>|<=|>=|==|!=|&&|\|\||[*/%+\-&^|]=|\#\#|<:|:>|<%|%>|%:|[\[\](){}.&*+\-~!/%<>^|?:;=,\#])
| (?P<other>.)''', re.X)

MARKER = re.compile(r'^# (\d+) "((?:\\.|[^"\\])*)"(.*)$')

HEADERS = ["stdio.h", "stdlib.h", "string.h", "math.h", "time.h", "signal.h", "setjmp.h",
           "errno.h", "ctype.h", "limits.h", "stdint.h", "inttypes.h", "assert.h",
           "locale.h", "wchar.h", "wctype.h", "stdarg.h", "stddef.h", "stdbool.h",
           "float.h", "iso646.h", "unistd.h", "fcntl.h", "sys/stat.h", "sys/types.h",
           "pthread.h", "dirent.h", "getopt.h", "sys/time.h", "sys/wait.h",
           "sys/mman.h", "sys/socket.h", "netinet/in.h", "arpa/inet.h", "poll.h",
           "termios.h", "strings.h", "libgen.h", "regex.h", "fenv.h", "stdalign.h",
           "stdnoreturn.h", "sys/ioctl.h", "sys/select.h", "sys/resource.h",
           "sys/utsname.h", "pwd.h", "grp.h", "glob.h", "fnmatch.h", "search.h",
           "dlfcn.h", "sched.h", "semaphore.h", "syslog.h", "utime.h", "iconv.h",
           "langinfo.h", "monetary.h", "nl_types.h", "spawn.h", "ftw.h", "netdb.h",
           "sys/uio.h", "sys/un.h", "endian.h", "byteswap.h", "err.h", "error.h",
           "alloca.h", "malloc.h", "memory.h", "tgmath.h", "uchar.h", "threads.h",
           "sys/sysmacros.h", "sys/param.h", "sys/file.h", "sys/statvfs.h",
           "sys/times.h", "ulimit.h", "wordexp.h", "aio.h", "mqueue.h", "stdatomic.h",
           "complex.h"]

# A program that uses the headers' macros, so that their expansions are
# compared too.
HEADER_BODY = r'''
int main(int argc, char **argv)
{
    char buf[BUFSIZ];
    int x = INT_MAX, e = errno;
    uint64_t big = UINT64_C(1) << 40;
    printf("%" PRId64 " %d %d %s\n", (int64_t)big, x, e, argv[0]);
    assert(argc > 0);
    if (isdigit(buf[0]) || isalpha((unsigned char)buf[1]))
        puts(strerror(EINVAL));
    fprintf(stderr, "%zu\n", offsetof(struct tm, tm_year));
    x = WEXITSTATUS(argc) + S_ISDIR(argc) + SIGINT + EXIT_FAILURE + SEEK_SET + O_RDONLY;
    if (isnan(HUGE_VAL) || isinf(INFINITY) || signbit(-0.0) || fpclassify(1.0) == FP_NORMAL)
        x++;
    return x + htons(80) + (int)sizeof(pthread_mutex_t) + (NULL == 0);
}
'''

STANDARDS = ["-std=c89", "-std=c99", "-std=c11", "-std=gnu11", None]
FEATURES = [None, "-D_GNU_SOURCE", "-D_POSIX_C_SOURCE=200809L", "-D_DEFAULT_SOURCE",
            "-D_XOPEN_SOURCE=700", "-D_FILE_OFFSET_BITS=64"]


def tokens(text):
    """(file, line, column, token) for each token of preprocessed TEXT: the
    compiler's messages count columns on its lines."""
    out = []
    name, line = "", 1
    for raw in text.split("\n"):
        m = MARKER.match(raw)
        if m:
            line, name = int(m.group(1)), m.group(2)
            continue
        stripped = raw.strip()
        if stripped.startswith("#pragma") or stripped.startswith("#ident"):
            out.append((name, line, 0, " ".join(stripped.split())))
            line += 1
            continue
        for t in TOKEN.finditer(raw):
            if t.lastgroup != "ws":
                out.append((name, line, t.start(), t.group(0)))
        line += 1
    return out


def run(argv, cwd):
    p = subprocess.run(argv, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    return p.returncode, p.stdout.decode("latin-1"), p.stderr.decode("latin-1")


def compare(c32, case, objects, tmp):
    """None when the two agree on CASE (a file, its options, its directory);
    else what differs."""
    path, options, cwd, group = case
    objects = objects == "all" or (objects == "some" and (
        group == "examples" or path == "onelua.c" or (group == "headers" and len(options) < 2)))
    sys_run = run([c32, "--cpp=system", "-E"] + options + [path], cwd)
    own_run = run([c32, "--cpp=builtin", "-E"] + options + [path], cwd)
    if (sys_run[0] == 0) != (own_run[0] == 0):
        return "status %d with the C compiler's preprocessor, %d with the built-in\n%s%s" % (
            sys_run[0], own_run[0], sys_run[2], own_run[2])
    if sys_run[0] != 0:
        return None
    a, b = tokens(sys_run[1]), tokens(own_run[1])
    if a != b:
        k = 0
        while k < min(len(a), len(b)) and a[k] == b[k]:
            k += 1
        return "token %d: C compiler's %s, built-in %s (%d and %d tokens)" % (
            k, a[k:k + 4], b[k:k + 4], len(a), len(b))
    if objects:
        base = os.path.join(tmp, "%d" % (abs(hash((path, tuple(options)))) % 10**12))
        objs = []
        for flag, suffix in (("--cpp=system", ".sys.o"), ("--cpp=builtin", ".own.o")):
            argv = [c32, "-c", "-w", flag] + options + [
                path, "-o", base + suffix]
            status = run(argv, cwd)[0]
            objs.append(open(base + suffix, "rb").read() if status == 0 else None)
        if objs[0] != objs[1]:
            return "the objects differ"
    return None


def extract(mirror, tmp, name):
    """The C files of the bare repository MIRROR, extracted under TMP/NAME."""
    if not os.path.isdir(mirror):
        return None
    dest = os.path.join(tmp, name)
    os.makedirs(dest, exist_ok=True)
    data = subprocess.run(["git", "--git-dir", mirror, "archive", "HEAD"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout
    if not data:
        return None
    with tarfile.open(fileobj=io.BytesIO(data)) as tar:
        tar.extractall(dest, filter="data") if hasattr(tarfile, "data_filter") else tar.extractall(dest)
    return dest


def cases(source, tmp, full):
    result = []
    for top in ("tests", "examples"):
        for root, _, files in os.walk(os.path.join(source, top)):
            for f in sorted(files):
                if f.endswith(".c"):
                    result.append((os.path.join(root, f), [], root, top))
                    if "/e2e/" in root + "/" or "/run/" in root + "/":
                        # The specified language's headers (--strict) too.
                        result.append((os.path.join(root, f), ["--strict"], root, "tests"))
    suite = extract("/work/.mirror/c-testsuite+c-testsuite/repo", tmp, "c-testsuite")
    if suite:
        d = os.path.join(suite, "tests", "single-exec")
        for f in sorted(os.listdir(d)):
            if f.endswith(".c"):
                result.append((f, [], d, "tests"))
    else:
        print("cpp_diff: no C test suite mirror here; its files are left out")
    lua = extract("/work/.mirror/lua+lua/repo", tmp, "lua")
    if lua:
        for f in sorted(os.listdir(lua)):
            if f.endswith(".c"):
                result.append((f, ["-DLUA_USE_LINUX"], lua, "lua"))
    else:
        print("cpp_diff: no Lua mirror here; its sources are left out")
    prog = os.path.join(tmp, "headers.c")
    with open(prog, "w") as f:
        for h in HEADERS:
            if h not in ("threads.h", "stdatomic.h", "complex.h", "tgmath.h", "uchar.h"):
                f.write("#include <%s>\n" % h)
        f.write(HEADER_BODY)
    each = os.path.join(tmp, "each")
    os.makedirs(each, exist_ok=True)
    for std in STANDARDS:
        for feat in FEATURES:
            opts = [o for o in (std, feat) if o]
            result.append((prog, opts, tmp, "headers"))
    for h in HEADERS:
        p = os.path.join(each, h.replace("/", "_") + ".c")
        with open(p, "w") as f:
            f.write("#include <%s>\nint x;\n" % h)
        for opts in ([], ["-std=c99"], ["-D_GNU_SOURCE"]) if full else ([],):
            result.append((p, opts, each, "tests"))
    return result


def main():
    args = sys.argv[1:]
    objects = "all" if "--objects" in args else "some" if "--some-objects" in args else None
    verbose = "--verbose" in args
    jobs = 6
    if "--jobs" in args:
        jobs = int(args[args.index("--jobs") + 1])
    plain = [a for a in args if not a.startswith("--") and not a.isdigit()]
    c32, source = os.path.abspath(plain[0]), os.path.abspath(plain[1])
    with tempfile.TemporaryDirectory() as tmp:
        todo = cases(source, tmp, "--full" in args)
        failed = 0
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            results = pool.map(lambda c: (c, compare(c32, c, objects, tmp)), todo)
            for case, problem in results:
                if problem:
                    failed += 1
                    print("DIFFERS: %s %s (in %s)\n  %s" % (case[0], " ".join(case[1]), case[2],
                                                            problem))
                elif verbose:
                    print("same: %s %s" % (case[0], " ".join(case[1])))
        print("%d passed, %d failed" % (len(todo) - failed, failed))
        return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
