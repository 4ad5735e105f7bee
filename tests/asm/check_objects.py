#!/usr/bin/env python3
"""The built-in assembler against the GNU assembler: each input is
assembled by both (c32 --as=builtin -c and c32 --as=gnu -c of the same
text) and the two objects must have the same sections with the same
contents, the same symbols and the same relocations.  A C input is first
compiled with c32 -S, and with c32 -g -S as well: there the line tables
(.debug_line, which the assemblers encode each in its own way) must be
the same rows as readelf decodes them.  One that does not compile (an
error case), or that both assemblers refuse, is skipped.  A C input is
also built by the default path, c32 -c of the C file (the compiler's text
assembled as it arrives), whose object must be the same file, byte for
byte, as the built-in assembler's of the -S text.

usage: check_objects.py C32 [--generated N] FILE_OR_DIR...
       (.c and .s files, directories searched for them; --generated adds
       the benchmark's program of N functions, from bench/gen.py)

Prints "FAIL file: reason" with the first difference for each failure,
then "N files, N failed, N skipped"; exits 1 if any failed.
"""
import os
import struct
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

SHT_NOBITS, SHT_SYMTAB, SHT_STRTAB, SHT_REL = 8, 2, 3, 9


def read_elf(path):
    """The object's sections {name: (type, flags, align, entsize, bytes or
    size)}, its symbols as a sorted list and its relocations
    {section: sorted list}; section symbols and relocation targets are
    named by their section."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:6] != b"\x7fELF\x01\x01":
        raise ValueError("not a 32-bit little-endian ELF file")
    shoff, = struct.unpack_from("<I", data, 32)
    shnum, shstrndx = struct.unpack_from("<HH", data, 48)
    heads = [struct.unpack_from("<10I", data, shoff + 40 * k) for k in range(shnum)]

    def string(table, at):
        base = heads[table][4]
        end = data.index(b"\0", base + at)
        return data[base + at:end].decode("latin-1")

    names = [string(shstrndx, h[0]) for h in heads]
    sections, symbols, relocations = {}, [], {}
    symtab = []
    for k, h in enumerate(heads):
        if h[1] == SHT_SYMTAB:
            for at in range(h[4], h[4] + h[5], 16):
                name, value, size, info, other, shndx = struct.unpack_from("<IIIBBH", data, at)
                symtab.append((string(h[6], name), value, size, info & 15, info >> 4, shndx, other & 3))
    def place(shndx):
        return {0: "UND", 0xfff1: "ABS", 0xfff2: "COM"}.get(shndx) or names[shndx]
    for name, value, size, typ, bind, shndx, vis in symtab[1:]:
        if typ == 3:
            symbols.append(("(section)", 0, 0, typ, bind, place(shndx), vis))
        else:
            symbols.append((name, value, size, typ, bind, place(shndx), vis))
    for k, h in enumerate(heads):
        name, typ, flags, _, off, size, link, info, align, entsize = (names[k],) + h[1:]
        if k == 0 or typ in (SHT_SYMTAB, SHT_STRTAB):
            continue
        if typ == SHT_REL:
            rels = []
            for at in range(off, off + size, 8):
                r_off, r_info = struct.unpack_from("<II", data, at)
                s = symtab[r_info >> 8]
                target = "section " + place(s[5]) if s[3] == 3 else s[0]
                rels.append((r_off, r_info & 255, target))
            relocations[names[info]] = sorted(rels)
            continue
        contents = size if typ == SHT_NOBITS else data[off:off + size]
        sections[name] = (typ, flags, align, entsize, contents)
    return sections, sorted(symbols), relocations


def first_difference(a, b):
    """A description of the first difference between two objects, or None."""
    (sa, ya, ra), (sb, yb, rb) = a, b
    if sorted(sa) != sorted(sb):
        return "sections %s against %s" % (sorted(sa), sorted(sb))
    for name in sa:
        if sa[name][:4] != sb[name][:4]:
            return "section %s: type, flags, alignment, entry size %s against %s" % (
                name, sa[name][:4], sb[name][:4])
        ca, cb = sa[name][4], sb[name][4]
        if ca != cb:
            if isinstance(ca, int) or isinstance(cb, int) or len(ca) != len(cb):
                return "section %s: size %s against %s" % (
                    name, ca if isinstance(ca, int) else len(ca),
                    cb if isinstance(cb, int) else len(cb))
            at = next(k for k in range(len(ca)) if ca[k] != cb[k])
            return "section %s: byte at 0x%x: %s against %s" % (
                name, at, ca[at:at + 8].hex(), cb[at:at + 8].hex())
    if ya != yb:
        only_a = sorted(set(ya) - set(yb))[:3]
        only_b = sorted(set(yb) - set(ya))[:3]
        return "symbols: only built-in %s, only GNU %s" % (only_a, only_b)
    for name in sorted(set(ra) | set(rb)):
        la, lb = ra.get(name, []), rb.get(name, [])
        if la != lb:
            diff = next((k for k in range(min(len(la), len(lb))) if la[k] != lb[k]),
                        min(len(la), len(lb)))
            return "relocations of %s: %s against %s" % (
                name, la[diff:diff + 1], lb[diff:diff + 1])
    return None


def run(argv):
    p = subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    return p.returncode, p.stderr.decode(errors="replace")


def read_object(path):
    """read_elf's answer, with the line table's rows as readelf decodes
    them in place of .debug_line's bytes, and its relocations' targets in
    order without their offsets."""
    sections, symbols, relocations = read_elf(path)
    if ".debug_line" in sections:
        rows = subprocess.run(["readelf", "--debug-dump=decodedline", path],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT).stdout
        sections[".debug_line"] = sections[".debug_line"][:4] + (rows,)
    if ".debug_line" in relocations:
        relocations[".debug_line"] = [r[1:] for r in relocations[".debug_line"]]
    return sections, symbols, relocations


def check_one(c32, path, base, flags):
    """'pass', 'skip' or a failure's reason, for the C file compiled with
    FLAGS or the assembly file."""
    asm = path
    if path.endswith(".c"):
        asm = base + ".s"
        status, _ = run([c32, "-S", "-w"] + flags + [path, "-o", asm])
        if status != 0:
            return "skip"
    results = {}
    for kind in ("builtin", "gnu"):
        results[kind] = run([c32, "--as=" + kind, "-c", asm, "-o", "%s-%s.o" % (base, kind)])
    if results["builtin"][0] != 0 and results["gnu"][0] != 0:
        return "skip"
    for kind, (status, err) in results.items():
        if status != 0:
            return "only the %s assembler failed: %s" % (kind, err.strip())
    diff = first_difference(read_object(base + "-builtin.o"), read_object(base + "-gnu.o"))
    if diff is None and path.endswith(".c"):
        status, err = run([c32, "-c", "-w"] + flags + [path, "-o", base + "-direct.o"])
        if status != 0:
            return "c32 -c failed: %s" % err.strip()
        with open(base + "-direct.o", "rb") as f, open(base + "-builtin.o", "rb") as g:
            direct, builtin = f.read(), g.read()
        if direct != builtin:
            diff = "c32 -c of the C file: " + (
                first_difference(read_elf(base + "-direct.o"), read_elf(base + "-builtin.o"))
                or "the same contents in other bytes")
    return diff or "pass"


def check(c32, path, work):
    """'pass', 'skip' or a failure's reason (naming -g for the assembly of
    c32 -g)."""
    base = os.path.join(work, "%d" % abs(hash(path)))
    result = check_one(c32, path, base, [])
    if result != "pass" or not path.endswith(".c"):
        return result
    result = check_one(c32, path, base + "g", ["-g"])
    return "pass" if result in ("pass", "skip") else "with -g: " + result


def inputs(args):
    for arg in args:
        if os.path.isdir(arg):
            for root, _, files in sorted(os.walk(arg)):
                for name in sorted(files):
                    if name.endswith((".c", ".s")):
                        yield os.path.join(root, name)
        else:
            yield arg


def generated_program(work, n):
    """The benchmark's program of N functions, written into WORK."""
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                    "..", "..", "bench"))
    import gen
    path = os.path.join(work, "bench%d.c" % n)
    with open(path, "w") as f:
        gen.generate(n, f)
    return path


def main():
    args = sys.argv[1:]
    generated = None
    if len(args) > 2 and args[1] == "--generated":
        generated = int(args[2])
        del args[1:3]
    if len(args) < 2:
        sys.exit(__doc__)
    c32, files = args[0], list(inputs(args[1:]))
    failed = skipped = 0
    with tempfile.TemporaryDirectory() as work, ThreadPoolExecutor(8) as pool:
        if generated:
            files.append(generated_program(work, generated))
        for path, result in zip(files, pool.map(lambda f: check(c32, f, work), files)):
            if result == "skip":
                skipped += 1
            elif result != "pass":
                failed += 1
                print("FAIL %s: %s" % (path, result))
    print("%d files, %d failed, %d skipped" % (len(files), failed, skipped))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
