#!/usr/bin/env python3
"""c32 as build systems use a C compiler: a CMake project configured with
c32 as its C compiler (feature checks included) builds a static library
and a program that uses it; make with CC="ccache c32" builds a second
time from the cache, with the same objects; make with CC="distcc c32"
and a distcc daemon of its own on 127.0.0.1 compiles every file there (c32
-E here, c32 -c of the .i there) into the objects a plain c32 build makes;
an autoconf-style configure script's checks (a working compiler, object
suffix, preprocessor, headers, functions by linking, a size by
compile-time bisection, a run's status) find what gcc's build would.
A tool that is not installed skips its case with the reason.

usage: run_build_systems.py C32

Prints "FAIL name" with the reason for each failure and ends with
"N passed, N failed, N skipped"; exits 1 if anything failed.
"""
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

TIMEOUT = 300

CMAKE_LISTS = """cmake_minimum_required(VERSION 3.10)
project(greeting C)
include(CheckIncludeFile)
include(CheckFunctionExists)
include(CheckCSourceRuns)
include(CheckTypeSize)
check_include_file(string.h HAVE_STRING_H)
check_include_file(no_such_header.h HAVE_NO_SUCH_HEADER)
check_function_exists(strlen HAVE_STRLEN)
check_type_size(long SIZEOF_LONG)
check_c_source_runs("int main(void) { return sizeof(int *) == 4 ? 0 : 1; }" POINTERS_32)
configure_file(config.h.in config.h)
add_library(greet STATIC greet.c)
target_include_directories(greet PUBLIC ${CMAKE_CURRENT_BINARY_DIR})
add_executable(hello main.c)
target_link_libraries(hello greet m)
"""

CONFIG_H_IN = """#cmakedefine HAVE_STRING_H 1
#cmakedefine HAVE_NO_SUCH_HEADER 1
#cmakedefine HAVE_STRLEN 1
#cmakedefine POINTERS_32 1
#define SIZEOF_LONG ${SIZEOF_LONG}
"""

GREET_C = """#include "config.h"
#include <string.h>

int greet_length(const char *s)
{
#if defined(HAVE_STRING_H) && defined(HAVE_STRLEN) && !defined(HAVE_NO_SUCH_HEADER)
    return (int) strlen(s) * SIZEOF_LONG;
#else
    return -1;
#endif
}
"""

MAIN_C = """#include <stdio.h>
#include <math.h>
#include "config.h"

int greet_length(const char *s);

int main(void)
{
#ifdef POINTERS_32
    printf("%d %g\\n", greet_length("hello"), sqrt(16.0));
#endif
    return 0;
}
"""

MAKEFILE = """OBJS = one.o two.o
prog: $(OBJS)
\t$(CC) $(OBJS) -o prog
%.o: %.c
\t$(CC) -MMD -c $< -o $@
clean:
\trm -f $(OBJS) prog
"""

ONE_C = '#include <stdio.h>\nint two(int);\nint main(void) { printf("%d\\n", two(20)); return 0; }\n'
TWO_C = '#include "two.h"\nint two(int k) { return k + OFFSET; }\n'
TWO_H = "#define OFFSET 22\n"


class Skip(Exception):
    """A case whose tool is not installed."""


def need(tool):
    if shutil.which(tool) is None:
        raise Skip("%s is not installed (scripts/install-deps installs it)" % tool)


def run(argv, cwd, env=None):
    proc = subprocess.run(argv, cwd=cwd, env=env, capture_output=True, timeout=TIMEOUT)
    return proc.returncode, proc.stdout.decode("latin-1"), proc.stderr.decode("latin-1")


def write(root, files):
    for name, text in files.items():
        with open(os.path.join(root, name), "w") as f:
            f.write(text)


def check_cmake(c32, root, problems):
    need("cmake")
    src, build = os.path.join(root, "src"), os.path.join(root, "build")
    os.makedirs(src)
    write(src, {"CMakeLists.txt": CMAKE_LISTS, "config.h.in": CONFIG_H_IN, "greet.c": GREET_C,
                "main.c": MAIN_C})
    env = dict(os.environ, TMPDIR=root)
    for argv in (["cmake", "-S", src, "-B", build, "-DCMAKE_C_COMPILER=" + c32],
                 ["cmake", "--build", build]):
        rc, out, err = run(argv, root, env)
        if rc != 0:
            problems.append("%s: status %d\n%s%s" % (" ".join(argv), rc, out[-3000:], err[-3000:]))
            return
    rc, out, _ = run([os.path.join(build, "hello")], root)
    if (rc, out) != (0, "20 4\n"):
        problems.append("hello: status %d, output %r; expected 0, '20 4\\n'" % (rc, out))


def check_ccache(c32, root, problems):
    need("ccache")
    need("make")
    work = os.path.join(root, "work")
    os.makedirs(work)
    write(work, {"Makefile": MAKEFILE, "one.c": ONE_C, "two.c": TWO_C, "two.h": TWO_H})
    env = dict(os.environ, TMPDIR=root, CCACHE_DIR=os.path.join(root, "cache"))
    make = ["make", "-s", "-j8", "CC=ccache " + c32]
    objects = []
    for build in ("first", "second"):
        run(["ccache", "--zero-stats"], work, env)
        rc, out, err = run(make, work, env)
        if rc != 0:
            problems.append("%s build: status %d\n%s%s" % (build, rc, out, err))
            return
        rc, out, _ = run(["./prog"], work)
        if (rc, out) != (0, "42\n"):
            problems.append("%s build's prog: status %d, output %r" % (build, rc, out))
        _, stats, _ = run(["ccache", "--print-stats"], work, env)
        counts = dict(line.split("\t") for line in stats.splitlines() if "\t" in line)
        hits = int(counts.get("direct_cache_hit", 0)) + int(counts.get("preprocessed_cache_hit", 0))
        want = 0 if build == "first" else 2
        if hits != want:
            problems.append("%s build: %d cache hits, expected %d\n%s" % (build, hits, want, stats))
        objects.append([open(os.path.join(work, o), "rb").read() for o in ("one.o", "two.o")])
        run(["make", "-s", "clean"], work, env)
    if objects[0] != objects[1]:
        problems.append("the objects from the cache differ from those compiled")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def start_distccd(log, port):
    """A distcc daemon for this test only, on 127.0.0.1, in the foreground
    so that it is stopped and waited for; its log on its standard error,
    into the file LOG (run as root it becomes another user, which could not
    open a file here).  Compilers are named by absolute path, which the
    daemon's list of masquerading compilers would refuse:
    --enable-tcp-insecure lets it run them."""
    with open(log, "w") as f:
        daemon = subprocess.Popen(
            ["distccd", "--daemon", "--no-detach", "--allow", "127.0.0.1", "--listen",
             "127.0.0.1", "--port", str(port), "--log-stderr", "--log-level", "info",
             "--jobs", "4", "--enable-tcp-insecure"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=f)
    for _ in range(100):
        with socket.socket() as s:
            if s.connect_ex(("127.0.0.1", port)) == 0:
                return daemon
        if daemon.poll() is not None:
            break
        time.sleep(0.05)
    stop_distccd(daemon)
    return None


def stop_distccd(daemon):
    daemon.terminate()
    try:
        daemon.wait(timeout=10)
    except subprocess.TimeoutExpired:
        daemon.kill()
        daemon.wait()


def check_distcc(c32, root, problems):
    need("distcc")
    need("distccd")
    need("make")
    objects = {}
    for build in ("plain", "distcc"):
        work = os.path.join(root, build)
        os.makedirs(work)
        write(work, {"Makefile": MAKEFILE, "one.c": ONE_C, "two.c": TWO_C, "two.h": TWO_H})
        env = dict(os.environ, TMPDIR=root)
        cc = c32
        daemon = None
        if build == "distcc":
            log = os.path.join(root, "distccd.log")
            port = free_port()
            daemon = start_distccd(log, port)
            if daemon is None:
                problems.append("distccd did not start listening on 127.0.0.1:%d" % port)
                return
            # no compiling here instead when the daemon fails
            env.update(DISTCC_HOSTS="127.0.0.1:%d" % port, DISTCC_FALLBACK="0",
                       DISTCC_SKIP_LOCAL_RETRY="1", DISTCC_DIR=os.path.join(root, "client"))
            os.makedirs(env["DISTCC_DIR"])
            cc = "distcc " + c32
        try:
            rc, out, err = run(["make", "-s", "-j8", "CC=" + cc], work, env)
        finally:
            if daemon is not None:
                stop_distccd(daemon)
        if rc != 0:
            problems.append("%s build: status %d\n%s%s" % (build, rc, out, err))
            return
        rc, out, _ = run(["./prog"], work)
        if (rc, out) != (0, "42\n"):
            problems.append("%s build's prog: status %d, output %r" % (build, rc, out))
        objects[build] = [open(os.path.join(work, o), "rb").read() for o in ("one.o", "two.o")]
        if build == "distcc":
            # written as each compiler ends, before its result goes back
            # (the job's summary may come after the daemon is stopped)
            with open(log, errors="replace") as f:
                done = f.read().count(" on localhost completed ok")
            if done != 2:
                problems.append("the daemon compiled %d files, expected 2; its log:\n%s"
                                % (done, open(log, errors="replace").read()[-3000:]))
            deps = open(os.path.join(work, "two.d")).read()
            if "two.h" not in deps:
                problems.append("two.d does not name two.h: %r" % deps)
    if objects["plain"] != objects["distcc"]:
        problems.append("the objects compiled through distcc differ from c32's own")


CONFIGURE = r"""#!/bin/sh
# The checks an autoconf configure script makes, written as it writes them:
# each compiles, links or runs a conftest and reads the exit status.
: "${CC:=cc}"
exec 5>config.log
try_compile() { $CC $CFLAGS -c conftest.c -o conftest.o >&5 2>&1; }
try_link() { $CC $CFLAGS conftest.c -o conftest >&5 2>&1; }
try_cpp() { $CC -E conftest.c >conftest.i 2>&5; }
echo 'int main (void) { return 0; }' >conftest.c
try_link && ./conftest || { echo "C compiler cannot create executables"; exit 77; }
try_compile && test -f conftest.o && echo "OBJEXT=o" >config.status
printf '#ifndef __GNUC__\nchoke me\n#endif\nint main (void) { return 0; }\n' >conftest.c
if try_compile; then gnu=yes; else gnu=no; fi
echo '#include <stdio.h>' >conftest.c
try_cpp || { echo "C preprocessor fails sanity check"; exit 1; }
echo '#include <ac_nonexistent.h>' >conftest.c
if try_cpp; then echo "the preprocessor accepts a missing header"; exit 1; fi
echo '#include <stdint.h>' >conftest.c
if try_compile; then echo "#define HAVE_STDINT_H 1" >>confdefs.h; fi
for f in strdup ac_no_such_function; do
  printf 'char %s ();\nint main (void) { return %s (); }\n' $f $f >conftest.c
  if try_link; then echo "#define HAVE_$f 1" >>confdefs.h; fi
done
# the size of long by bisection of compile-time checks, as AC_CHECK_SIZEOF
lo=1; hi=16
while test $lo -lt $hi; do
  mid=$(( (lo + hi) / 2 ))
  printf 'int main (void) { static int test_array [1 - 2 * !((long) (sizeof (long)) <= %d)];\n  test_array [0] = 0; return test_array [0]; }\n' $mid >conftest.c
  if try_compile; then hi=$mid; else lo=$((mid + 1)); fi
done
echo "#define SIZEOF_LONG $lo" >>confdefs.h
echo 'int main (void) { return 3; }' >conftest.c
try_link; ./conftest; echo "#define RUN_STATUS $?" >>confdefs.h
echo "#define USING_GNU_C \"$gnu\"" >>confdefs.h
cp confdefs.h config.h
rm -f conftest*
"""

CONFIGURED_C = r"""#include <stdio.h>
#include "config.h"
int main(void)
{
#ifdef HAVE_STDINT_H
    puts("stdint");
#endif
#ifdef HAVE_strdup
    puts("strdup");
#endif
#ifdef HAVE_ac_no_such_function
    puts("no such function found");
#endif
    printf("%d %d %s\n", SIZEOF_LONG, RUN_STATUS, USING_GNU_C);
    return 0;
}
"""


def check_configure(c32, root, problems):
    need("sh")
    write(root, {"configure": CONFIGURE, "prog.c": CONFIGURED_C})
    env = dict(os.environ, CC=c32, CFLAGS="-O2 -Wall", TMPDIR=root)
    rc, out, err = run(["sh", "configure"], root, env)
    if rc != 0:
        with open(os.path.join(root, "config.log"), errors="replace") as f:
            problems.append("configure: status %d\n%s%s%s" % (rc, out, err, f.read()[-3000:]))
        return
    rc, out, err = run([c32, "prog.c", "-o", "prog"], root, env)
    if rc != 0:
        problems.append("prog.c: status %d\n%s" % (rc, err))
        return
    rc, out, _ = run([os.path.join(root, "prog")], root)
    expected = "stdint\nstrdup\n4 3 no\n"
    if (rc, out) != (0, expected):
        problems.append("prog: status %d, output %r; expected 0, %r" % (rc, out, expected))


CASES = [
    ("a CMake project builds a library and a program with c32", check_cmake),
    ("make with ccache c32 builds from the cache the second time", check_ccache),
    ("make with distcc c32 compiles on a distcc daemon into the same objects", check_distcc),
    ("an autoconf-style configure script's checks with CC=c32", check_configure),
]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    c32 = os.path.abspath(sys.argv[1])
    passed = failed = skipped = 0
    for name, check in CASES:
        problems = []
        with tempfile.TemporaryDirectory() as root:
            try:
                check(c32, root, problems)
            except Skip as e:
                print("SKIP %s: %s" % (name, e))
                skipped += 1
                continue
            except subprocess.TimeoutExpired as e:
                problems.append("timed out: %s" % e)
        if problems:
            failed += 1
            print("FAIL %s" % name)
            for p in problems:
                print("  " + p.replace("\n", "\n  "))
        else:
            passed += 1
    print("%d passed, %d failed, %d skipped" % (passed, failed, skipped))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
