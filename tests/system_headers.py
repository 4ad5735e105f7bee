#!/usr/bin/env python3
"""Each header of the C library compiles alone through c32.

usage: system_headers.py C32

Every header of the C11 library (the ones the library has) and the
common POSIX ones is included by a small program that c32 -c must
compile without a diagnostic; the optional complex and atomic types,
which c32 does without, stop with their one error.  Prints "FAIL header" with c32's messages
for each failure, and ends with "N passed, N failed".
"""
import os
import subprocess
import sys
import tempfile

HEADERS = """assert ctype errno fenv float inttypes iso646 limits locale math setjmp
signal stdalign stdarg stdbool stddef stdint stdio stdlib stdnoreturn string
time uchar wchar wctype
unistd fcntl sys/types sys/stat sys/time sys/wait dirent pthread getopt
strings threads sys/mman sys/socket netinet/in arpa/inet netdb poll termios
pwd dlfcn semaphore sched regex spawn""".split()

# The optional parts of C11 that c32 leaves out: each header stops with
# one clear error.
REFUSED = {"complex": "complex types are not supported by c32",
           "stdatomic": "atomic types are not supported by c32"}


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    c32 = os.path.abspath(sys.argv[1])
    passed = failed = 0
    with tempfile.TemporaryDirectory() as work:
        for header in HEADERS:
            src = os.path.join(work, "t.c")
            with open(src, "w") as f:
                f.write("#include <%s.h>\nint main(void) { return 0; }\n" % header)
            p = subprocess.run([c32, "-c", src, "-o", os.path.join(work, "t.o")],
                               capture_output=True, text=True, timeout=60)
            if p.returncode == 0 and p.stderr == "":
                passed += 1
            else:
                failed += 1
                print("FAIL %s (status %d)\n%s" % (header, p.returncode, p.stderr[:2000]))
        for header, text in REFUSED.items():
            src = os.path.join(work, "t.c")
            with open(src, "w") as f:
                f.write("#include <%s.h>\n" % header)
            p = subprocess.run([c32, "-c", src, "-o", os.path.join(work, "t.o")],
                               capture_output=True, text=True, timeout=60)
            if p.returncode == 1 and text in p.stderr and p.stderr.count("error:") == 1:
                passed += 1
            else:
                failed += 1
                print("FAIL %s refused (status %d)\n%s" % (header, p.returncode, p.stderr[:2000]))
    print("%d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
