#include "assembler.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "elf.h"
#include "x86-encode.h"

namespace {

const uint32_t SHT_PROGBITS = 1, SHT_NOBITS = 8, SHT_INIT_ARRAY = 14, SHT_FINI_ARRAY = 15;
const uint32_t SHF_WRITE = 1, SHF_ALLOC = 2, SHF_EXECINSTR = 4, SHF_MERGE = 0x10,
               SHF_STRINGS = 0x20;
const uint8_t STT_NOTYPE = 0, STT_OBJECT = 1, STT_FUNC = 2, STT_SECTION = 3, STT_FILE = 4;

/* A place in a section: OFFSET in its fixed bytes, after BRANCHES of its
   jumps, whose lengths are known only at the end. */
struct PLACE {
    int section = -1;
    uint32_t offset = 0;
    uint32_t branches = 0;
};

/* A symbol, kept small: most are the compiler's local labels. */
struct SYMBOL {
    std::string_view name;      /* in ASSEMBLY.names */
    PLACE place;                /* section -1: not defined; for a .comm,
                                   place.offset is its alignment */
    uint32_t size = 0;          /* .size's, or a .comm's */
    uint32_t first_use = 0;     /* the line of its first use in a field */
    int elf = -1;               /* its index among the object's symbols */
    uint8_t type = STT_NOTYPE;
    bool global = false;
    bool local_directive = false;  /* .local: a .comm of it is private */
    bool common = false;        /* .comm */
    bool used = false;          /* in a field, or named by .globl */
    bool dot = false;           /* an unnamed place: '.' in an expression */
    bool weak = false;          /* .weak: global, and may stay undefined */
    uint8_t visibility = 0;     /* .internal 1, .hidden 2, .protected 3 */
};

/* The symbols' names, in blocks that never move. */
struct NAME_ARENA {
    static const size_t BLOCK = 1 << 16;
    std::vector<std::unique_ptr<char[]>> blocks;
    size_t used = BLOCK;

    std::string_view keep(std::string_view name)
    {
        if (name.size() > BLOCK / 4) {
            blocks.emplace_back(new char[name.size()]);
            memcpy(blocks.back().get(), name.data(), name.size());
            return std::string_view(blocks.back().get(), name.size());
        }
        if (used + name.size() > BLOCK) {
            blocks.emplace_back(new char[BLOCK]);
            used = 0;
        }
        char *at = blocks.back().get() + used;
        memcpy(at, name.data(), name.size());
        used += name.size();
        return std::string_view(at, name.size());
    }
};

/* A direct jmp or conditional jump (CONDITION -1: jmp) at PLACE.offset
   of the fixed bytes; LONG once it needs the 32-bit displacement. */
struct BRANCH {
    AS_EXPR target;
    long line;
    uint32_t offset;
    int8_t condition;
    bool relaxable;
    bool is_long;
};

/* A field of SIZE bytes at a place holding EXPR, PC-relative to the end
   of the field when PCREL. */
struct FIELD {
    PLACE place;
    uint8_t size;
    bool pcrel;
    AS_EXPR expr;
    long line;
};

struct SECTION {
    std::string name;
    uint32_t type, flags, entsize;
    uint32_t align = 1;
    std::string data;
    uint32_t nobits_size = 0;
    std::vector<BRANCH> branches;
    std::vector<FIELD> fields;
    std::vector<uint32_t> shift;  /* after layout: bytes of jumps before jump k */
    int symbol = -1;              /* its section symbol in the object, if needed */
    int elf = -1;
    size_t created = 0;           /* how many symbols there were when it was made */

    uint32_t offset() const { return type == SHT_NOBITS ? nobits_size : (uint32_t)data.size(); }
};

/* Storage of a private .comm or .lcomm: SIZE bytes aligned to ALIGN. */
struct PRIVATE_COMMON {
    int symbol;
    uint32_t size;
    uint32_t align;
};

/* A row of the line table (.loc): the unnamed symbol at its place, the
   file's number and the line and column. */
struct LINE_ROW {
    int symbol;
    uint32_t file, line, column;
};

/* A pending .size: SYMBOL's size is EXPR. */
struct SIZE_DIRECTIVE {
    int symbol;
    AS_EXPR expr;
    long line;
};

}  // namespace

/* The hash of N bytes at P, taken eight at a time. */
uint64_t hash_bytes(const char *p, size_t n)
{
    uint64_t h = n;
    size_t k = 0;
    for (; k + 8 <= n; k += 8) {
        uint64_t word;
        memcpy(&word, p + k, 8);
        h = (h ^ word) * 0x9e3779b97f4a7c15ull;
        h ^= h >> 29;
    }
    uint64_t tail = 0;
    for (; k < n; k++)
        tail = tail << 8 | (unsigned char)p[k];
    h = (h ^ tail) * 0x9e3779b97f4a7c15ull;
    return h ^ h >> 32;
}

/* The symbols by name: open addressing on the names' hashes, kept at
   most half full. */
struct SYMBOL_TABLE {
    struct SLOT {
        uint32_t hash;  /* the hash's low half, which places the slot */
        int symbol;     /* -1: empty */
    };
    std::vector<SLOT> slots = std::vector<SLOT>(1024, SLOT{0, -1});
    size_t count = 0;
};

/* Instructions already encoded, by their whole line: the compiler writes
   the same few hundred lines again and again, and one whose bytes depend
   on nothing but its text (no symbol, no jump) is assembled once. */
struct LINE_CACHE {
    static const size_t SLOTS = 1 << 14;  /* a power of two */
    static const size_t MAX_LINE = 40;    /* longer lines are not kept */
    struct ENTRY {
        uint8_t line_length = 0;          /* 0: empty */
        uint8_t code_length;
        char line[MAX_LINE];
        uint8_t code[16];
    };
    std::vector<ENTRY> entries = std::vector<ENTRY>(SLOTS);
    size_t used = 0;
};

struct ASSEMBLY {
    std::string name;
    bool compiled;
    std::vector<SECTION> sections;
    int current = 0;
    int previous = 0;
    std::deque<SYMBOL> symbols;      /* a deque: no copy as it grows */
    NAME_ARENA names;
    SYMBOL_TABLE by_name;
    std::vector<SIZE_DIRECTIVE> sizes;
    struct EQUATED {
        int symbol, target;
        long line;
    };
    std::vector<EQUATED> equated;    /* .set NAME, SYMBOL */
    std::vector<PRIVATE_COMMON> private_commons;  /* placed after the rest of .bss */
    std::vector<std::string> files;   /* .file names */
    std::vector<std::string> line_files;  /* .file N's names, N from 1 */
    /* the .loc rows by section, the sections in the order of their first */
    std::vector<std::pair<int, std::vector<LINE_ROW>>> line_rows;
    bool ident_seen = false;
    std::string pending;
    LINE_CACHE cache;
    bool encoded_alone = false;  /* the last instruction's bytes depend on its text alone */
    long line = 0;
    bool failed = false;
    std::string message;
    EL_OBJECT object;            /* made by as_finish */
};

namespace {

/* ------------------------------------------------------------------------
   Messages, sections and symbols */

bool fail_at(ASSEMBLY *as, long line, const std::string &why)
{
    if (as->failed)
        return false;
    as->failed = true;
    as->message = as->compiled ? as->name + ": assembly line " + std::to_string(line) + ": " + why
                               : as->name + ":" + std::to_string(line) + ": " + why;
    return false;
}

bool fail(ASSEMBLY *as, const std::string &why)
{
    return fail_at(as, as->line, why);
}

bool starts_with(std::string_view s, const char *prefix)
{
    return s.compare(0, strlen(prefix), prefix) == 0;
}

/* The type and flags of a section named NAME when .section gives none. */
void default_kind(const std::string &name, uint32_t &type, uint32_t &flags)
{
    type = SHT_PROGBITS;
    flags = 0;
    if (name == ".init_array" || starts_with(name, ".init_array."))
        type = SHT_INIT_ARRAY;
    else if (name == ".fini_array" || starts_with(name, ".fini_array."))
        type = SHT_FINI_ARRAY;
    if (type != SHT_PROGBITS)
        flags = SHF_ALLOC | SHF_WRITE;
    else if (name == ".text" || starts_with(name, ".text."))
        flags = SHF_ALLOC | SHF_EXECINSTR;
    else if (name == ".data" || starts_with(name, ".data."))
        flags = SHF_ALLOC | SHF_WRITE;
    else if (name == ".bss" || starts_with(name, ".bss.")) {
        type = SHT_NOBITS;
        flags = SHF_ALLOC | SHF_WRITE;
    } else if (name == ".rodata" || starts_with(name, ".rodata."))
        flags = SHF_ALLOC;
}

int find_section(ASSEMBLY *as, const std::string &name)
{
    for (size_t k = 0; k < as->sections.size(); k++)
        if (as->sections[k].name == name)
            return (int)k;
    return -1;
}

int add_section(ASSEMBLY *as, const std::string &name, uint32_t type, uint32_t flags,
                uint32_t entsize)
{
    SECTION s;
    s.name = name;
    s.type = type;
    s.flags = flags;
    s.entsize = entsize;
    s.created = as->symbols.size();
    as->sections.push_back(std::move(s));
    return (int)as->sections.size() - 1;
}

void switch_to(ASSEMBLY *as, int section)
{
    if (section != as->current)
        as->previous = as->current;
    as->current = section;
}

/* Doubles the table of symbols by name. */
void grow_symbol_table(ASSEMBLY *as)
{
    SYMBOL_TABLE &t = as->by_name;
    std::vector<SYMBOL_TABLE::SLOT> old(t.slots.size() * 2, SYMBOL_TABLE::SLOT{0, -1});
    old.swap(t.slots);
    size_t mask = t.slots.size() - 1;
    for (const SYMBOL_TABLE::SLOT &slot : old)
        if (slot.symbol >= 0) {
            size_t k = slot.hash & mask;
            while (t.slots[k].symbol >= 0)
                k = (k + 1) & mask;
            t.slots[k] = slot;
        }
}

/* The symbol named NAME, made when it is new. */
int symbol_index(ASSEMBLY *as, std::string_view name)
{
    SYMBOL_TABLE &t = as->by_name;
    uint64_t h = hash_bytes(name.data(), name.size());
    size_t mask = t.slots.size() - 1, k = h & mask;
    for (; t.slots[k].symbol >= 0; k = (k + 1) & mask)
        if (t.slots[k].hash == (uint32_t)h && as->symbols[t.slots[k].symbol].name == name)
            return t.slots[k].symbol;
    SYMBOL s;
    s.name = as->names.keep(name);
    as->symbols.push_back(s);
    int index = (int)as->symbols.size() - 1;
    t.slots[k] = SYMBOL_TABLE::SLOT{(uint32_t)h, index};
    if (++t.count * 2 > t.slots.size())
        grow_symbol_table(as);
    return index;
}

PLACE here(ASSEMBLY *as)
{
    SECTION &s = as->sections[as->current];
    return PLACE{as->current, s.offset(), (uint32_t)s.branches.size()};
}

/* An unnamed symbol at the current place, for '.'. */
int dot_symbol(ASSEMBLY *as)
{
    SYMBOL s;
    s.place = here(as);
    s.dot = true;
    as->symbols.push_back(std::move(s));
    return (int)as->symbols.size() - 1;
}

bool define_label(ASSEMBLY *as, std::string_view name)
{
    int k = symbol_index(as, name);
    SYMBOL &s = as->symbols[k];
    if (s.place.section >= 0 || s.common)
        return fail(as, "symbol '" + std::string(s.name) + "' is already defined");
    s.place = here(as);
    return true;
}

/* ------------------------------------------------------------------------
   The text: statements, operands, expressions */

/* A piece of a statement being read. */
struct CURSOR {
    const char *p;
    const char *end;
};

/* The classes of the characters, as bits. */
enum { C_SPACE = 1, C_NAME_START = 2, C_NAME = 4, C_STATEMENT_END = 8 };

struct CHAR_CLASSES {
    uint8_t of[256] = {};
    CHAR_CLASSES()
    {
        for (int c = 0; c < 256; c++) {
            bool start = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
                         c == '.' || c == '$';
            of[c] = (uint8_t)((start ? C_NAME_START | C_NAME : 0) |
                              (c >= '0' && c <= '9' ? C_NAME : 0) |
                              (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v' ? C_SPACE : 0) |
                              (c == ';' || c == '#' || c == '"' ? C_STATEMENT_END : 0));
        }
    }
};

const CHAR_CLASSES classes;

bool has_class(char c, int cls)
{
    return (classes.of[(unsigned char)c] & cls) != 0;
}

bool is_space(char c)
{
    return has_class(c, C_SPACE);
}

bool is_name_start(char c)
{
    return has_class(c, C_NAME_START);
}

bool is_name_char(char c)
{
    return has_class(c, C_NAME);
}

void skip_space(CURSOR &c)
{
    while (c.p < c.end && is_space(*c.p))
        c.p++;
}

bool at_end(CURSOR &c)
{
    skip_space(c);
    return c.p >= c.end;
}

std::string_view read_name(CURSOR &c)
{
    const char *start = c.p;
    if (c.p < c.end && is_name_start(*c.p))
        while (c.p < c.end && is_name_char(*c.p))
            c.p++;
    return std::string_view(start, c.p - start);
}

bool expect(ASSEMBLY *as, CURSOR &c, char ch)
{
    skip_space(c);
    if (c.p < c.end && *c.p == ch) {
        c.p++;
        return true;
    }
    return fail(as, std::string("expected '") + ch + "'");
}

bool read_number(ASSEMBLY *as, CURSOR &c, int64_t &value)
{
    uint64_t v = 0;
    int base = 10;
    if (*c.p == '0' && c.p + 1 < c.end && (c.p[1] == 'x' || c.p[1] == 'X')) {
        base = 16;
        c.p += 2;
    } else if (*c.p == '0' && c.p + 1 < c.end && (c.p[1] == 'b' || c.p[1] == 'B')) {
        base = 2;
        c.p += 2;
    } else if (*c.p == '0')
        base = 8;
    const char *start = c.p;
    for (; c.p < c.end; c.p++) {
        char ch = *c.p;
        int d = ch >= '0' && ch <= '9'   ? ch - '0'
                : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                         : 99;
        if (d >= base)
            break;
        v = v * base + d;
    }
    if ((base == 16 || base == 2) && c.p == start)
        return fail(as, "bad number");
    if (c.p < c.end && is_name_char(*c.p))
        return fail(as, "bad number or local label '" + std::string(start, c.end - start) + "'");
    value = (int64_t)v;
    return true;
}

bool read_expr(ASSEMBLY *as, CURSOR &c, AS_EXPR &x);

/* A + SIGN * B in the arithmetic of the assembler's values, which wraps
   around as the machine's does. */
int64_t wrapped(int64_t a, int sign, int64_t b)
{
    return (int64_t)((uint64_t)a + (uint64_t)(int64_t)sign * (uint64_t)b);
}

/* One term, added to X with SIGN. */
bool read_term(ASSEMBLY *as, CURSOR &c, AS_EXPR &x, int sign)
{
    skip_space(c);
    if (c.p >= c.end)
        return fail(as, "missing operand");
    char ch = *c.p;
    if (ch == '-' || ch == '+') {
        c.p++;
        return read_term(as, c, x, ch == '-' ? -sign : sign);
    }
    if (ch == '(') {
        c.p++;
        AS_EXPR inner;
        if (!read_expr(as, c, inner) || !expect(as, c, ')'))
            return false;
        if (inner.plus >= 0 || inner.minus >= 0)
            return fail(as, "a symbol in parentheses is not supported");
        x.value = wrapped(x.value, sign, inner.value);
        return true;
    }
    if (ch >= '0' && ch <= '9') {
        int64_t v;
        if (!read_number(as, c, v))
            return false;
        x.value = wrapped(x.value, sign, v);
        return true;
    }
    std::string_view name = read_name(c);
    if (name.empty())
        return fail(as, std::string("unexpected '") + ch + "' in an expression");
    int sym = name == "." ? dot_symbol(as) : symbol_index(as, name);
    int &slot = sign > 0 ? x.plus : x.minus;
    if (slot >= 0)
        return fail(as, "the expression is too complex");
    slot = sym;
    return true;
}

bool read_expr(ASSEMBLY *as, CURSOR &c, AS_EXPR &x)
{
    if (!read_term(as, c, x, 1))
        return false;
    for (;;) {
        skip_space(c);
        if (c.p >= c.end || (*c.p != '+' && *c.p != '-'))
            return true;
        int sign = *c.p++ == '-' ? -1 : 1;
        if (!read_term(as, c, x, sign))
            return false;
    }
}

bool read_register(ASSEMBLY *as, CURSOR &c, X86_OPERAND &op)
{
    c.p++;  /* '%' */
    std::string_view name = read_name(c);
    int width, number;
    if (!x86_register(name.data(), name.size(), width, number))
        return fail(as, "bad register name '%" + std::string(name) + "'");
    op.kind = width == 0 ? XO_ST : XO_REG;
    op.width = width;
    op.reg = number;
    if (width == 0 && c.p < c.end && *c.p == '(') {
        c.p++;
        skip_space(c);
        if (c.p >= c.end || *c.p < '0' || *c.p > '7')
            return fail(as, "bad register name '%st('");
        op.reg = *c.p++ - '0';
        return expect(as, c, ')');
    }
    return true;
}

/* A register inside the parentheses of a memory operand. */
bool read_address_register(ASSEMBLY *as, CURSOR &c, int &reg)
{
    skip_space(c);
    if (c.p >= c.end || *c.p != '%')
        return fail(as, "expected a register in the address");
    X86_OPERAND r;
    if (!read_register(as, c, r))
        return false;
    if (r.kind != XO_REG || r.width != 4)
        return fail(as, "an address register must be a 32-bit register");
    reg = r.reg;
    return true;
}

/* (BASE), (BASE,INDEX), (BASE,INDEX,SCALE), (,INDEX,SCALE) */
bool read_address(ASSEMBLY *as, CURSOR &c, X86_OPERAND &op)
{
    c.p++;  /* '(' */
    skip_space(c);
    if (c.p < c.end && *c.p != ',' && !read_address_register(as, c, op.base))
        return false;
    skip_space(c);
    if (c.p < c.end && *c.p == ',') {
        c.p++;
        if (!read_address_register(as, c, op.index))
            return false;
        skip_space(c);
        if (c.p < c.end && *c.p == ',') {
            c.p++;
            skip_space(c);
            int64_t scale;
            if (c.p >= c.end || *c.p < '0' || *c.p > '9' || !read_number(as, c, scale))
                return as->failed ? false : fail(as, "expected a scale factor");
            op.scale = (int)scale;
        }
    }
    return expect(as, c, ')');
}

bool read_operand(ASSEMBLY *as, CURSOR &c, X86_OPERAND &op)
{
    skip_space(c);
    if (c.p < c.end && *c.p == '*') {
        op.indirect = true;
        c.p++;
        skip_space(c);
    }
    if (c.p >= c.end)
        return fail(as, "missing operand");
    if (*c.p == '%')
        return read_register(as, c, op);
    if (*c.p == '$') {
        c.p++;
        op.kind = XO_IMM;
        return read_expr(as, c, op.expr);
    }
    op.kind = XO_MEM;
    const char *q = c.p;
    while (q < c.end && is_space(*q))
        q++;
    bool address_only = *q == '(' && (q + 1 < c.end) &&
                        (q[1] == '%' || q[1] == ',' || is_space(q[1]));
    if (!address_only && !read_expr(as, c, op.expr))
        return false;
    skip_space(c);
    if (c.p < c.end && *c.p == '(')
        return read_address(as, c, op);
    return true;
}

/* Records the fields of an instruction placed at OFFSET. */
void add_fields(ASSEMBLY *as, const X86_CODE &code, uint32_t offset)
{
    SECTION &s = as->sections[as->current];
    for (int k = 0; k < code.fixup_count; k++) {
        const X86_FIXUP &f = code.fixups[k];
        FIELD field = {PLACE{as->current, offset + f.offset, (uint32_t)s.branches.size()}, f.size,
                       f.pcrel, f.expr, as->line};
        s.fields.push_back(field);
    }
}

/* An instruction's name must end before a space or the end of its
   statement: "movl(%eax)" is not movl. */
bool check_name_end(ASSEMBLY *as, std::string_view name, const CURSOR &c)
{
    const char *after = name.data() + name.size();
    if (after < c.end && !is_space(*after))
        return fail(as, std::string("invalid character '") + *after + "' after '" +
                            std::string(name) + "'");
    return true;
}

bool assemble_instruction(ASSEMBLY *as, std::string_view name, CURSOR &c)
{
    SECTION &s = as->sections[as->current];
    if (s.type == SHT_NOBITS)
        return fail(as, "an instruction in the section '" + s.name + "', which holds no data");
    if (!check_name_end(as, name, c))
        return false;
    uint8_t prefix;
    if (x86_prefix(name.data(), name.size(), prefix)) {
        s.data.push_back((char)prefix);
        if (at_end(c))
            return true;
        name = read_name(c);
        if (name.empty())
            return fail(as, "expected an instruction after the prefix");
        if (!check_name_end(as, name, c))
            return false;
    }
    X86_OPERAND ops[4];
    int count = 0;
    if (!at_end(c))
        for (;;) {
            if (count == 4)
                return fail(as, "too many operands");
            if (!read_operand(as, c, ops[count++]))
                return false;
            if (at_end(c))
                break;
            if (!expect(as, c, ','))
                return false;
        }
    X86_CODE code;
    std::string error;
    if (!x86_encode(name.data(), name.size(), ops, count, code, error))
        return fail(as, error);
    as->encoded_alone = !code.branch && code.fixup_count == 0;
    if (code.branch) {
        s.branches.push_back(BRANCH{code.target, as->line, s.offset(), (int8_t)code.condition, false,
                                    true});
        return true;
    }
    uint32_t offset = s.offset();
    s.data.append((const char *)code.bytes, code.length);
    add_fields(as, code, offset);
    return true;
}

/* ------------------------------------------------------------------------
   Directives */

bool need_data(ASSEMBLY *as)
{
    SECTION &s = as->sections[as->current];
    if (s.type == SHT_NOBITS)
        return fail(as, "data in the section '" + s.name + "', which holds none");
    return true;
}

/* N bytes of FILL (zeros in a section that holds no data). */
bool put_fill(ASSEMBLY *as, int64_t n, int64_t fill)
{
    SECTION &s = as->sections[as->current];
    if (n < 0 || n > 0x40000000)
        return fail(as, "bad size " + std::to_string(n));
    if (s.type == SHT_NOBITS) {
        if (fill != 0)
            return need_data(as);
        s.nobits_size += (uint32_t)n;
    } else
        s.data.append((size_t)n, (char)fill);
    return true;
}

/* A field of SIZE bytes holding X: its value now, or at the end. */
bool put_data(ASSEMBLY *as, int size, const AS_EXPR &x)
{
    if (!need_data(as))
        return false;
    SECTION &s = as->sections[as->current];
    if (x.plus >= 0 || x.minus >= 0) {
        s.fields.push_back(FIELD{here(as), (uint8_t)size, false, x, as->line});
        s.data.append((size_t)size, '\0');
        return true;
    }
    if (size < 8) {
        int64_t lo = -((int64_t)1 << (8 * size - 1)), hi = ((int64_t)1 << (8 * size)) - 1;
        if (x.value < lo || x.value > hi)
            return fail(as, "value " + std::to_string(x.value) + " does not fit in " +
                                std::to_string(size) + " bytes");
    }
    for (int k = 0; k < size; k++)
        s.data.push_back((char)((uint64_t)x.value >> (8 * k)));
    return true;
}

bool read_constant(ASSEMBLY *as, CURSOR &c, int64_t &v)
{
    AS_EXPR x;
    if (!read_expr(as, c, x))
        return false;
    if (x.plus >= 0 || x.minus >= 0)
        return fail(as, "expected a constant");
    v = x.value;
    return true;
}

/* A comma-separated list, each item read by ITEM. */
template <typename F> bool each_item(ASSEMBLY *as, CURSOR &c, F item)
{
    if (at_end(c))
        return fail(as, "missing operand");
    for (;;) {
        if (!item())
            return false;
        if (at_end(c))
            return true;
        if (!expect(as, c, ','))
            return false;
    }
}

bool data_directive(ASSEMBLY *as, CURSOR &c, int size)
{
    return each_item(as, c, [&] {
        AS_EXPR x;
        return read_expr(as, c, x) && put_data(as, size, x);
    });
}

/* The escapes of a string literal as the GNU assembler reads them: up to
   three digits (8 and 9 among them) of an octal value, \x and every hex
   digit after it, the letters b f n r t v, and any other character as
   itself. */
size_t read_escape(const char *p, const char *end, char &out)
{
    char ch = *p;
    static const char letters[] = "bfnrtv", values[] = "\b\f\n\r\t\v";
    if (const char *k = ch ? strchr(letters, ch) : nullptr) {
        out = values[k - letters];
        return 1;
    }
    if (ch >= '0' && ch <= '9') {
        unsigned v = 0;
        size_t n = 0;
        while (n < 3 && p + n < end && p[n] >= '0' && p[n] <= '9')
            v = v * 8 + (unsigned)(p[n++] - '0');
        out = (char)v;
        return n;
    }
    if (ch == 'x' || ch == 'X') {
        unsigned v = 0;
        size_t n = 1;
        for (; p + n < end && isxdigit((unsigned char)p[n]); n++)
            v = v * 16 + (unsigned)(isdigit((unsigned char)p[n]) ? p[n] - '0'
                                                                 : (p[n] | 0x20) - 'a' + 10);
        out = (char)v;
        return n;
    }
    out = ch;
    return 1;
}

bool read_string(ASSEMBLY *as, CURSOR &c, std::string &text)
{
    skip_space(c);
    if (c.p >= c.end || *c.p != '"')
        return fail(as, "expected a string");
    for (c.p++; c.p < c.end && *c.p != '"';) {
        char ch = *c.p++;
        if (ch == '\\' && c.p < c.end)
            c.p += read_escape(c.p, c.end, ch);
        text.push_back(ch);
    }
    if (c.p >= c.end)
        return fail(as, "unterminated string");
    c.p++;
    return true;
}

bool string_directive(ASSEMBLY *as, CURSOR &c, bool terminated)
{
    return each_item(as, c, [&] {
        std::string text;
        if (!read_string(as, c, text) || !need_data(as))
            return false;
        SECTION &s = as->sections[as->current];
        s.data += text;
        if (terminated)
            s.data.push_back('\0');
        return true;
    });
}

/* .align BYTES[, FILL]; for .p2align the power of two. */
bool align_directive(ASSEMBLY *as, CURSOR &c, bool power)
{
    int64_t n, fill = 0;
    if (!read_constant(as, c, n))
        return false;
    if (!at_end(c) && (!expect(as, c, ',') || !read_constant(as, c, fill)))
        return false;
    if (!at_end(c))
        return fail(as, "a maximum for the alignment is not supported");
    int64_t align = power ? (n >= 0 && n < 31 ? (int64_t)1 << n : -1) : n;
    if (align <= 0 || (align & (align - 1)) != 0)
        return fail(as, "alignment is not a power of 2");
    SECTION &s = as->sections[as->current];
    uint32_t pad = (uint32_t)((align - s.offset() % align) % align);
    if ((s.flags & SHF_EXECINSTR) && (pad != 0 || !s.branches.empty()))
        return fail(as, "alignment within code is not supported");
    if ((uint32_t)align > s.align)
        s.align = (uint32_t)align;
    return put_fill(as, pad, fill);
}

/* .zero N, .skip N[, FILL], .space N[, FILL] */
bool skip_directive(ASSEMBLY *as, CURSOR &c)
{
    int64_t n, fill = 0;
    if (!read_constant(as, c, n))
        return false;
    if (!at_end(c) && (!expect(as, c, ',') || !read_constant(as, c, fill)))
        return false;
    return put_fill(as, n, fill);
}

bool read_symbol(ASSEMBLY *as, CURSOR &c, int &sym)
{
    skip_space(c);
    std::string_view name = read_name(c);
    if (name.empty() || name == ".")
        return fail(as, "expected a symbol name");
    sym = symbol_index(as, name);
    return true;
}

bool globl_directive(ASSEMBLY *as, CURSOR &c, bool global)
{
    return each_item(as, c, [&] {
        int sym;
        if (!read_symbol(as, c, sym))
            return false;
        (global ? as->symbols[sym].global : as->symbols[sym].local_directive) = true;
        as->symbols[sym].used = as->symbols[sym].used || global;
        return true;
    });
}

/* .weak NAME,...: a global symbol that another file's may override, or
   that may stay undefined. */
bool weak_directive(ASSEMBLY *as, CURSOR &c)
{
    return each_item(as, c, [&] {
        int sym;
        if (!read_symbol(as, c, sym))
            return false;
        as->symbols[sym].weak = as->symbols[sym].global = as->symbols[sym].used = true;
        return true;
    });
}

/* .hidden, .internal, .protected NAME,...: the symbol's visibility. */
bool visibility_directive(ASSEMBLY *as, CURSOR &c, uint8_t visibility)
{
    return each_item(as, c, [&] {
        int sym;
        if (!read_symbol(as, c, sym))
            return false;
        as->symbols[sym].visibility = visibility;
        return true;
    });
}

/* .set NAME, SYMBOL (or .equ): NAME another name of SYMBOL's place, once
   that is defined. */
bool set_directive(ASSEMBLY *as, CURSOR &c)
{
    int sym, target;
    if (!read_symbol(as, c, sym) || !expect(as, c, ',') || !read_symbol(as, c, target))
        return false;
    if (!at_end(c))
        return fail(as, ".set of anything but a symbol is not supported");
    as->symbols[target].used = true;
    as->equated.push_back({sym, target, as->line});
    return true;
}

bool type_directive(ASSEMBLY *as, CURSOR &c)
{
    int sym;
    if (!read_symbol(as, c, sym) || !expect(as, c, ','))
        return false;
    skip_space(c);
    if (c.p < c.end && (*c.p == '@' || *c.p == '%'))
        c.p++;
    std::string_view kind = read_name(c);
    if (kind == "function" || kind == "STT_FUNC")
        as->symbols[sym].type = STT_FUNC;
    else if (kind == "object" || kind == "STT_OBJECT")
        as->symbols[sym].type = STT_OBJECT;
    else if (kind == "notype" || kind == "STT_NOTYPE")
        as->symbols[sym].type = STT_NOTYPE;
    else
        return fail(as, "unsupported symbol type '" + std::string(kind) + "'");
    return at_end(c) ? true : fail(as, "junk after the symbol type");
}

bool size_directive(ASSEMBLY *as, CURSOR &c)
{
    SIZE_DIRECTIVE d;
    d.line = as->line;
    if (!read_symbol(as, c, d.symbol) || !expect(as, c, ',') || !read_expr(as, c, d.expr))
        return false;
    as->sizes.push_back(d);
    return true;
}

/* .comm NAME, SIZE[, ALIGN] and .lcomm NAME, SIZE[, ALIGN]: common
   storage, which a .local (or .lcomm) puts in .bss of this file. */
bool comm_directive(ASSEMBLY *as, CURSOR &c, bool local)
{
    int sym;
    int64_t size, align = 0;
    if (!read_symbol(as, c, sym) || !expect(as, c, ',') || !read_constant(as, c, size))
        return false;
    if (!at_end(c) && (!expect(as, c, ',') || !read_constant(as, c, align)))
        return false;
    if (size < 0 || align < 0 || (align & (align - 1)) != 0)
        return fail(as, "bad size or alignment of common storage");
    SYMBOL &s = as->symbols[sym];
    if (s.place.section >= 0 || s.common)
        return fail(as, "symbol '" + std::string(s.name) + "' is already defined");
    if (local || s.local_directive) {
        SECTION &bss = as->sections[find_section(as, ".bss")];
        if (align == 0)
            align = size >= 8 ? 8 : size >= 4 ? 4 : size >= 2 ? 2 : 1;
        bss.align = std::max(bss.align, (uint32_t)align);
        as->private_commons.push_back(PRIVATE_COMMON{sym, (uint32_t)size, (uint32_t)align});
        s.place.section = find_section(as, ".bss");
        s.size = (uint32_t)size;
        if (s.type == STT_NOTYPE)
            s.type = STT_OBJECT;
        return true;
    }
    s.common = true;
    s.size = (uint32_t)size;
    s.place.offset = (uint32_t)(align == 0 ? 1 : align);
    s.used = true;
    if (s.type == STT_NOTYPE)
        s.type = STT_OBJECT;
    return true;
}

/* .section NAME[, "FLAGS"[, @TYPE[, ENTSIZE]]] */
bool section_directive(ASSEMBLY *as, CURSOR &c)
{
    skip_space(c);
    const char *start = c.p;
    while (c.p < c.end && !is_space(*c.p) && *c.p != ',')
        c.p++;
    std::string name(start, c.p - start);
    if (name.empty())
        return fail(as, "expected a section name");
    uint32_t type, flags, entsize = 0;
    default_kind(name, type, flags);
    if (!at_end(c)) {
        std::string letters;
        if (!expect(as, c, ',') || !read_string(as, c, letters))
            return false;
        flags = 0;
        for (char ch : letters) {
            const char *all = "awxMS";
            const char *k = strchr(all, ch);
            if (k == nullptr)
                return fail(as, std::string("unsupported section flag '") + ch + "'");
            static const uint32_t bits[] = {SHF_ALLOC, SHF_WRITE, SHF_EXECINSTR, SHF_MERGE,
                                            SHF_STRINGS};
            flags |= bits[k - all];
        }
        if (!at_end(c)) {
            if (!expect(as, c, ','))
                return false;
            skip_space(c);
            if (c.p < c.end && (*c.p == '@' || *c.p == '%'))
                c.p++;
            std::string_view kind = read_name(c);
            if (kind == "progbits")
                type = SHT_PROGBITS;
            else if (kind == "init_array")
                type = SHT_INIT_ARRAY;
            else if (kind == "fini_array")
                type = SHT_FINI_ARRAY;
            else if (kind == "nobits")
                type = SHT_NOBITS;
            else
                return fail(as, "unsupported section type '" + std::string(kind) + "'");
            int64_t size = 0;
            if (!at_end(c) && (!expect(as, c, ',') || !read_constant(as, c, size)))
                return false;
            entsize = (uint32_t)size;
        }
        if (!at_end(c))
            return fail(as, "junk after the section's type");
    }
    if ((type == SHT_INIT_ARRAY || type == SHT_FINI_ARRAY) && entsize == 0)
        entsize = 4;  /* a table of pointers */
    int k = find_section(as, name);
    if (k < 0)
        k = add_section(as, name, type, flags, entsize);
    switch_to(as, k);
    return true;
}

/* .ident "TEXT": the text in .comment, after the one zero byte that
   starts that section. */
bool ident_directive(ASSEMBLY *as, CURSOR &c)
{
    std::string text;
    if (!read_string(as, c, text))
        return false;
    int k = find_section(as, ".comment");
    if (k < 0)
        k = add_section(as, ".comment", SHT_PROGBITS, SHF_MERGE | SHF_STRINGS, 1);
    SECTION &s = as->sections[k];
    if (s.data.empty())
        s.data.push_back('\0');
    s.data += text;
    s.data.push_back('\0');
    return true;
}

/* .file "NAME" names the object's source; .file N "NAME" the line
   table's file N. */
bool file_directive(ASSEMBLY *as, CURSOR &c)
{
    std::string text;
    skip_space(c);
    if (c.p < c.end && *c.p >= '0' && *c.p <= '9') {
        int64_t n;
        if (!read_number(as, c, n))
            return false;
        if (n < 1 || n > 100000)
            return fail(as, "bad file number " + std::to_string(n));
        if (!read_string(as, c, text))
            return false;
        if (!at_end(c))
            return fail(as, "junk after the file's name");
        if (as->line_files.size() < (size_t)n)
            as->line_files.resize((size_t)n);
        as->line_files[(size_t)n - 1] = text;
        return true;
    }
    if (!read_string(as, c, text))
        return false;
    as->files.push_back(text);
    return true;
}

/* .loc FILE LINE [COLUMN]: the code from here on is of that line. */
bool loc_directive(ASSEMBLY *as, CURSOR &c)
{
    int64_t v[3] = {0, 0, 0};
    for (int k = 0; k < 3; k++) {
        if (k == 2 && at_end(c))
            break;
        skip_space(c);
        if (!read_number(as, c, v[k]))
            return false;
        if (v[k] < 0 || v[k] > 0x7fffffff)
            return fail(as, "bad number in .loc");
    }
    if (!at_end(c))
        return fail(as, ".loc's options are not supported");
    if (v[0] < 1 || (size_t)v[0] > as->line_files.size() || as->line_files[v[0] - 1].empty())
        return fail(as, "unassigned file number " + std::to_string(v[0]));
    auto rows = std::find_if(as->line_rows.begin(), as->line_rows.end(),
                             [&](const auto &e) { return e.first == as->current; });
    if (rows == as->line_rows.end()) {
        as->line_rows.push_back({as->current, {}});
        rows = as->line_rows.end() - 1;
    }
    rows->second.push_back(LINE_ROW{dot_symbol(as), (uint32_t)v[0], (uint32_t)v[1], (uint32_t)v[2]});
    return true;
}

/* LEB128 numbers, unsigned or SIGNED, of constants. */
void put_leb(std::string &out, int64_t v, bool is_signed)
{
    for (;;) {
        uint8_t b = (uint8_t)(v & 0x7f);
        v = is_signed ? v >> 7 : (int64_t)((uint64_t)v >> 7);
        bool done = is_signed ? (v == 0 && !(b & 0x40)) || (v == -1 && (b & 0x40)) : v == 0;
        out.push_back((char)(done ? b : b | 0x80));
        if (done)
            return;
    }
}

bool leb_directive(ASSEMBLY *as, CURSOR &c, bool is_signed)
{
    return each_item(as, c, [&] {
        int64_t v;
        if (!read_constant(as, c, v) || !need_data(as))
            return false;
        put_leb(as->sections[as->current].data, v, is_signed);
        return true;
    });
}

bool directive(ASSEMBLY *as, std::string_view name, CURSOR &c)
{
    static const struct {
        const char *name;
        int size;
    } data[] = {{".byte", 1}, {".value", 2}, {".short", 2}, {".word", 2}, {".hword", 2},
                {".2byte", 2}, {".long", 4}, {".int", 4}, {".4byte", 4}, {".quad", 8},
                {".8byte", 8}};
    for (const auto &d : data)
        if (name == d.name)
            return data_directive(as, c, d.size);
    if (name == ".text" || name == ".data" || name == ".bss") {
        switch_to(as, find_section(as, std::string(name)));
        return at_end(c) ? true : fail(as, "subsections are not supported");
    }
    if (name == ".section")
        return section_directive(as, c);
    if (name == ".previous") {
        switch_to(as, as->previous);
        return true;
    }
    if (name == ".globl" || name == ".global")
        return globl_directive(as, c, true);
    if (name == ".local")
        return globl_directive(as, c, false);
    if (name == ".weak")
        return weak_directive(as, c);
    if (name == ".internal" || name == ".hidden" || name == ".protected")
        return visibility_directive(as, c, name == ".internal" ? 1 : name == ".hidden" ? 2 : 3);
    if (name == ".set" || name == ".equ")
        return set_directive(as, c);
    if (name == ".type")
        return type_directive(as, c);
    if (name == ".size")
        return size_directive(as, c);
    if (name == ".align" || name == ".balign")
        return align_directive(as, c, false);
    if (name == ".p2align")
        return align_directive(as, c, true);
    if (name == ".zero" || name == ".skip" || name == ".space")
        return skip_directive(as, c);
    if (name == ".string" || name == ".asciz")
        return string_directive(as, c, true);
    if (name == ".ascii")
        return string_directive(as, c, false);
    if (name == ".comm")
        return comm_directive(as, c, false);
    if (name == ".lcomm")
        return comm_directive(as, c, true);
    if (name == ".ident")
        return ident_directive(as, c);
    if (name == ".file")
        return file_directive(as, c);
    if (name == ".loc")
        return loc_directive(as, c);
    if (name == ".uleb128" || name == ".sleb128")
        return leb_directive(as, c, name == ".sleb128");
    return fail(as, "unknown directive '" + std::string(name) + "'");
}

/* The end of the statement that starts at P: a ';' or '#' outside a
   string, or the end of the line. */
const char *statement_end(const char *p, const char *end)
{
    bool quoted = false;
    for (; p < end; p++) {
        char ch = *p;
        if (!quoted && !has_class(ch, C_STATEMENT_END))
            continue;
        if (quoted) {
            if (ch == '\\' && p + 1 < end)
                p++;
            else if (ch == '"')
                quoted = false;
        } else if (ch == '"')
            quoted = true;
        else if (ch == ';' || ch == '#')
            return p;
    }
    return p;
}

size_t line_slot(const char *p, size_t n)
{
    return (size_t)hash_bytes(p, n) & (LINE_CACHE::SLOTS - 1);
}

/* The instruction line P..END from the cache into the current section;
   FALSE when it is not there (or the section holds no data). */
bool cached_line(ASSEMBLY *as, const char *p, const char *end, size_t &slot)
{
    size_t n = (size_t)(end - p);
    if (n >= LINE_CACHE::MAX_LINE)
        return false;
    slot = line_slot(p, n);
    const LINE_CACHE::ENTRY &e = as->cache.entries[slot];
    SECTION &s = as->sections[as->current];
    if (e.line_length != n || memcmp(e.line, p, n) != 0 || s.type == SHT_NOBITS)
        return false;
    s.data.append((const char *)e.code, e.code_length);
    return true;
}

/* Keeps the bytes just written for the line P..END, an instruction alone
   on its line that depends on its text alone, unless its slot is taken
   (the first comer keeps it) or the cache is nearly full. */
void keep_line(ASSEMBLY *as, const char *p, const char *end, size_t slot, size_t code_start)
{
    LINE_CACHE &c = as->cache;
    const std::string &data = as->sections[as->current].data;
    size_t n = (size_t)(end - p), length = data.size() - code_start;
    if (n >= LINE_CACHE::MAX_LINE || length > 16 || c.entries[slot].line_length != 0 ||
        c.used >= LINE_CACHE::SLOTS / 2)
        return;
    LINE_CACHE::ENTRY &e = c.entries[slot];
    e.line_length = (uint8_t)n;
    e.code_length = (uint8_t)length;
    memcpy(e.line, p, n);
    memcpy(e.code, data.data() + code_start, length);
    c.used++;
}

/* One line: labels, then a directive or an instruction, in each of its
   statements.  An instruction met before on a line of its own comes from
   the cache. */
void assemble_line(ASSEMBLY *as, const char *p, const char *end)
{
    as->line++;
    while (p < end && is_space(*p))
        p++;
    size_t slot = 0;
    bool may_keep = p < end && *p >= 'a' && *p <= 'z';
    if (may_keep && cached_line(as, p, end, slot))
        return;
    const char *line_start = p;
    size_t code_start = as->sections[as->current].data.size();
    int current = as->current;
    as->encoded_alone = false;
    int statements = 0;
    while (p < end && !as->failed) {
        while (p < end && is_space(*p))
            p++;
        if (p >= end || *p == '#')
            return;
        const char *stop = statement_end(p, end);
        CURSOR c = {p, stop};
        std::string_view name = read_name(c);
        skip_space(c);
        while (!name.empty() && c.p < c.end && *c.p == ':') {
            c.p++;
            if (!define_label(as, name))
                return;
            skip_space(c);
            name = read_name(c);
            skip_space(c);
        }
        if (name.empty() && c.p < c.end) {
            fail(as, "junk '" + std::string(c.p, c.end - c.p) + "'");
            return;
        }
        if (!name.empty()) {
            bool ok = name[0] == '.' ? directive(as, name, c) : assemble_instruction(as, name, c);
            if (ok && !at_end(c))
                fail(as, "junk '" + std::string(c.p, c.end - c.p) + "' after the statement");
        }
        statements++;
        p = stop < end && *stop == ';' ? stop + 1 : stop < end ? end : stop;
    }
    if (may_keep && statements == 1 && as->encoded_alone && !as->failed &&
        as->current == current)
        keep_line(as, line_start, end, slot, code_start);
}

/* ------------------------------------------------------------------------
   The end: lengths of jumps, places of labels, values of fields */

uint32_t address(const ASSEMBLY *as, const PLACE &p)
{
    return p.offset + as->sections[p.section].shift[p.branches];
}

void compute_shift(SECTION &s)
{
    s.shift.assign(s.branches.size() + 1, 0);
    for (size_t k = 0; k < s.branches.size(); k++) {
        const BRANCH &b = s.branches[k];
        s.shift[k + 1] = s.shift[k] + (b.is_long ? (b.condition < 0 ? 5 : 6) : 2);
    }
}

/* Every jump to a label of its own section starts short and is made long
   when its target is out of reach, until none changes: the shortest
   lengths that work, as the GNU assembler finds them. */
void relax(ASSEMBLY *as, int section)
{
    SECTION &s = as->sections[section];
    for (BRANCH &b : s.branches) {
        const AS_EXPR &t = b.target;
        b.relaxable = t.minus < 0 && t.plus >= 0 && as->symbols[t.plus].place.section == section;
        b.is_long = !b.relaxable;
    }
    bool changed = true;
    while (changed) {
        changed = false;
        compute_shift(s);
        for (size_t k = 0; k < s.branches.size(); k++) {
            BRANCH &b = s.branches[k];
            if (b.is_long)
                continue;
            int64_t from = b.offset + s.shift[k] + 2;
            int64_t to = wrapped(address(as, as->symbols[b.target.plus].place), 1, b.target.value);
            int64_t disp = wrapped(to, -1, from);
            if (disp < -128 || disp > 127) {
                b.is_long = true;
                changed = true;
            }
        }
    }
}

/* A field placed: its final offset in the section and what it holds. */
struct PLACED_FIELD {
    uint32_t offset;
    uint8_t size;
    bool pcrel;
    AS_EXPR expr;
    long line;
};

/* The bytes of the jump B placed at AT, LENGTH bytes long, into OUT;
   the field of a long jump to another section or an undefined label
   joins JUMP_FIELDS. */
void put_jump(ASSEMBLY *as, const BRANCH &b, uint32_t at, int length, char *out,
              std::vector<PLACED_FIELD> &jump_fields)
{
    int n = 0;
    if (!b.is_long)
        out[n++] = (char)(b.condition < 0 ? 0xeb : 0x70 + b.condition);
    else if (b.condition < 0)
        out[n++] = (char)0xe9;
    else {
        out[n++] = (char)0x0f;
        out[n++] = (char)(0x80 + b.condition);
    }
    int64_t disp = 0;
    if (b.relaxable) {
        int64_t to = wrapped(address(as, as->symbols[b.target.plus].place), 1, b.target.value);
        disp = wrapped(to, -1, at + length);
    } else
        jump_fields.push_back(PLACED_FIELD{at + length - 4, 4, true, b.target, b.line});
    for (; n < length; n++, disp >>= 8)
        out[n] = (char)disp;
}

/* Puts the jumps of SECTION in their places in its bytes, moving the
   bytes after each (from the last one back, so that every byte moves
   once and no second copy is made); the fields, placed, go to FIELDS,
   those of the long jumps to other sections or undefined labels last
   (the GNU assembler's order of relocations). */
void lay_out(ASSEMBLY *as, int section, std::vector<PLACED_FIELD> &fields)
{
    SECTION &s = as->sections[section];
    for (const FIELD &f : s.fields)
        fields.push_back(PLACED_FIELD{f.place.offset + s.shift[f.place.branches], f.size, f.pcrel,
                                      f.expr, f.line});
    size_t end = s.data.size();
    s.data.resize(end + s.shift.back());
    char *data = &s.data[0];
    std::vector<PLACED_FIELD> jump_fields;
    for (size_t k = s.branches.size(); k-- > 0;) {
        const BRANCH &b = s.branches[k];
        memmove(data + b.offset + s.shift[k + 1], data + b.offset, end - b.offset);
        end = b.offset;
        uint32_t at = b.offset + s.shift[k];
        put_jump(as, b, at, (int)(s.shift[k + 1] - s.shift[k]), data + at, jump_fields);
    }
    fields.insert(fields.end(), jump_fields.rbegin(), jump_fields.rend());
}

/* A defined symbol's section and offset there. */
bool symbol_value(const ASSEMBLY *as, int sym, int &section, uint32_t &value)
{
    const SYMBOL &s = as->symbols[sym];
    section = s.place.section;
    if (section < 0)
        return false;
    value = address(as, s.place);
    return true;
}

/* X's value when it is a constant or the distance between two symbols
   of one section. */
bool constant_value(ASSEMBLY *as, const AS_EXPR &x, int64_t &v, long line)
{
    v = x.value;
    int sp = -1, sm = -1;
    uint32_t vp = 0, vm = 0;
    if (x.plus >= 0 && !symbol_value(as, x.plus, sp, vp))
        return fail_at(as, line, "'" + std::string(as->symbols[x.plus].name) + "' is not defined here");
    if (x.minus >= 0 && !symbol_value(as, x.minus, sm, vm))
        return fail_at(as, line, "'" + std::string(as->symbols[x.minus].name) + "' is not defined here");
    if ((x.plus >= 0) != (x.minus >= 0) || sp != sm)
        return fail_at(as, line, "the expression is not a constant");
    v = wrapped(wrapped(v, 1, vp), -1, vm);
    return true;
}

/* Whether references to a symbol keep its name: it is global or
   undefined; a local one is referred to by its section and offset. */
bool keeps_name(const SYMBOL &s)
{
    return s.global || s.common || s.place.section < 0;
}

/* Whether a field in SECTION holding X refers to a local symbol by its
   section, which then needs a section symbol; a PC-relative field to a
   local label of its own section needs none. */
int section_referred_to(const ASSEMBLY *as, int section, const AS_EXPR &x, bool pcrel)
{
    if (x.plus < 0 || x.minus >= 0)
        return -1;
    const SYMBOL &s = as->symbols[x.plus];
    if (keeps_name(s) || (pcrel && s.place.section == section))
        return -1;
    return s.place.section;
}

/* Marks the sections that relocations will refer to. */
void find_section_symbols(ASSEMBLY *as)
{
    for (size_t k = 0; k < as->sections.size(); k++) {
        SECTION &s = as->sections[k];
        for (const FIELD &f : s.fields) {
            int target = section_referred_to(as, (int)k, f.expr, f.pcrel);
            if (target >= 0)
                as->sections[target].symbol = 0;
        }
        for (const BRANCH &b : s.branches) {
            int target = b.relaxable ? -1 : section_referred_to(as, (int)k, b.target, true);
            if (target >= 0)
                as->sections[target].symbol = 0;
        }
    }
}

void put_le_append(std::string &data, uint32_t v, int size)
{
    for (int k = 0; k < size; k++)
        data.push_back((char)(v >> (8 * k)));
}

void put_le(std::string &data, uint32_t at, int size, int64_t v)
{
    for (int k = 0; k < size; k++)
        data[at + k] = (char)((uint64_t)v >> (8 * k));
}

/* Fills the field F of SECTION: its value, or its addend and a
   relocation.  A PC-relative field to a local label of its own section is
   resolved; any other symbol needs the linker. */
bool resolve_field(ASSEMBLY *as, EL_OBJECT &obj, int section, const PLACED_FIELD &f)
{
    EL_SECTION &out = obj.sections[as->sections[section].elf];
    int64_t bias = f.pcrel ? f.size : 0;
    const AS_EXPR &x = f.expr;
    if (x.minus >= 0 || (x.plus < 0 && !f.pcrel)) {
        int64_t v;
        if (!constant_value(as, x, v, f.line))
            return false;
        put_le(out.data, f.offset, f.size, v);
        return true;
    }
    if (x.plus < 0)
        return fail_at(as, f.line, "a jump to an absolute address is not supported");
    SYMBOL &s = as->symbols[x.plus];
    int sec;
    uint32_t value = 0;
    bool defined = symbol_value(as, x.plus, sec, value);
    if (f.pcrel && defined && sec == section && !keeps_name(s)) {
        put_le(out.data, f.offset, f.size, wrapped(wrapped(value, 1, x.value), -1, f.offset + bias));
        return true;
    }
    if (f.size != 4)
        return fail_at(as, f.line, "a relocation of less than 4 bytes is not supported");
    int64_t addend = wrapped(x.value, -1, bias);
    uint32_t target;
    if (keeps_name(s)) {
        target = (uint32_t)s.elf;
    } else {
        target = (uint32_t)as->sections[sec].symbol;
        addend = wrapped(addend, 1, value);
    }
    put_le(out.data, f.offset, 4, addend);
    out.relocations.push_back(EL_RELOCATION{f.offset, target, f.pcrel ? EL_R_386_PC32 : EL_R_386_32});
    return true;
}

/* The object's sections in the order of the section table: .text, .data,
   .bss, the others as they were met, and the marker that the stack need
   not be executable. */
void make_sections(ASSEMBLY *as, EL_OBJECT &obj)
{
    if (find_section(as, ".note.GNU-stack") < 0)
        add_section(as, ".note.GNU-stack", SHT_PROGBITS, 0, 0);
    for (SECTION &s : as->sections) {
        s.elf = (int)obj.sections.size();
        obj.sections.push_back(EL_SECTION{s.name, s.type, s.flags, s.align, s.entsize, "",
                                          s.nobits_size, {}});
    }
}

/* The section symbols of the sections made before symbol number UPTO. */
void add_section_symbols(ASSEMBLY *as, EL_OBJECT &obj, size_t upto, size_t &next_section)
{
    for (; next_section < as->sections.size() && as->sections[next_section].created <= upto;
         next_section++) {
        SECTION &s = as->sections[next_section];
        if (s.symbol < 0)
            continue;
        s.symbol = (int)obj.symbols.size();
        obj.symbols.push_back(EL_SYMBOL{"", 0, 0, 0, STT_SECTION, s.elf});
    }
}

/* The symbols that the object lists, in the order they were first
   named: the files, every symbol named but a local .L label (undefined
   ones too, however they were named), and the symbols of the sections
   that relocations refer to, each where its section was made.  A .L label
   used but not defined is an error. */
bool make_symbols(ASSEMBLY *as, EL_OBJECT &obj)
{
    for (const std::string &f : as->files)
        obj.symbols.push_back(EL_SYMBOL{f, 0, 0, 0, STT_FILE, EL_ABSOLUTE});
    for (const ASSEMBLY::EQUATED &e : as->equated) {
        SYMBOL &s = as->symbols[e.symbol];
        const SYMBOL &t = as->symbols[e.target];
        if (t.place.section < 0)
            return fail_at(as, e.line, "the symbol of .set is not defined here");
        s.place = t.place;
        s.type = t.type;
        s.size = t.size;
    }
    find_section_symbols(as);
    size_t next_section = 0;
    for (size_t k = 0; k < as->symbols.size(); k++) {
        add_section_symbols(as, obj, k, next_section);
        SYMBOL &s = as->symbols[k];
        bool defined = s.place.section >= 0;
        bool label = starts_with(s.name, ".L") && !s.global;
        if (!defined && !s.common && label && s.used)
            return fail_at(as, s.first_use, "undefined local label '" + std::string(s.name) + "'");
        if (s.dot || label)
            continue;
        int sec = s.common ? EL_COMMON : defined ? as->sections[s.place.section].elf : EL_UNDEFINED;
        uint32_t value = s.common ? s.place.offset : defined ? address(as, s.place) : 0;
        uint32_t size = s.size;
        s.elf = (int)obj.symbols.size();
        obj.symbols.push_back(EL_SYMBOL{std::string(s.name), value, size,
                                        (uint8_t)(s.weak ? 2 : keeps_name(s) ? 1 : 0), s.type, sec,
                                        s.visibility});
    }
    add_section_symbols(as, obj, as->symbols.size(), next_section);
    return true;
}

bool apply_sizes(ASSEMBLY *as)
{
    for (const SIZE_DIRECTIVE &d : as->sizes) {
        int64_t v;
        if (!constant_value(as, d.expr, v, d.line))
            return false;
        as->symbols[d.symbol].size = (uint32_t)v;
    }
    return true;
}

/* Marks each symbol used in a field, with the line of its first use. */
void note_uses(ASSEMBLY *as)
{
    for (SECTION &s : as->sections) {
        auto use = [&](const AS_EXPR &x, long line) {
            for (int sym : {x.plus, x.minus})
                if (sym >= 0 && as->symbols[sym].first_use == 0) {
                    as->symbols[sym].used = true;
                    as->symbols[sym].first_use = (uint32_t)line;
                }
        };
        for (const FIELD &f : s.fields)
            use(f.expr, f.line);
        for (const BRANCH &b : s.branches)
            use(b.target, b.line);
    }
}

/* The private commons, each aligned, after the rest of .bss. */
void place_private_commons(ASSEMBLY *as)
{
    SECTION &bss = as->sections[find_section(as, ".bss")];
    for (const PRIVATE_COMMON &c : as->private_commons) {
        bss.nobits_size += (c.align - bss.nobits_size % c.align) % c.align;
        as->symbols[c.symbol].place.offset = bss.nobits_size;
        bss.nobits_size += c.size;
    }
}

/* The line table of the .loc rows in .debug_line, after what the text put
   there: a DWARF 3 header with the files, then for each section with rows
   a sequence from its first row's address (a relocated field) to the end
   of its code.  Run once the jumps have their lengths; the rows'
   distances are constants then. */
void make_line_table(ASSEMBLY *as)
{
    int k = find_section(as, ".debug_line");
    if (as->line_rows.empty() && k < 0)
        return;
    if (k < 0) {
        k = add_section(as, ".debug_line", SHT_PROGBITS, 0, 0);
        as->sections[k].shift.assign(1, 0);
    }
    std::string head, program;
    head += std::string("\x03\x00", 2);      /* version 3 */
    std::string rest;
    rest += "\x01\x01";                       /* instruction length, is_stmt */
    rest.push_back((char)-5);                   /* line base */
    rest += "\x0e\x0d";                       /* line range, opcode base */
    rest += std::string("\x00\x01\x01\x01\x01\x00\x00\x00\x01\x00\x00\x01", 12);
    /* a file's directory goes in the table of directories, as the GNU
       assembler puts it */
    std::vector<std::string> dirs;
    std::string files;
    for (const std::string &name : as->line_files) {
        size_t slash = name.rfind('/');
        uint32_t dir = 0;
        if (slash != std::string::npos && slash > 0) {
            std::string d = name.substr(0, slash);
            auto at = std::find(dirs.begin(), dirs.end(), d);
            dir = (uint32_t)(at - dirs.begin()) + 1;
            if (at == dirs.end())
                dirs.push_back(d);
        }
        files += slash != std::string::npos && slash > 0 ? name.substr(slash + 1) : name;
        files.push_back('\0');
        put_leb(files, dir, false);
        files += std::string("\0\0", 2);       /* time, size */
    }
    for (const std::string &d : dirs) {
        rest += d;
        rest.push_back('\0');
    }
    rest.push_back('\0');
    rest += files;
    rest.push_back('\0');
    SECTION &out = as->sections[k];
    uint32_t start = (uint32_t)out.data.size();
    std::string header;
    put_le_append(header, 2 + 4 + (uint32_t)rest.size(), 4);  /* placeholder, set below */
    header += head;
    put_le_append(header, (uint32_t)rest.size(), 4);
    header += rest;
    out.data += header;
    for (auto &entry : as->line_rows) {
        const SECTION &code = as->sections[entry.first];
        const std::vector<LINE_ROW> &rows = entry.second;
        /* DW_LNE_set_address of the first row */
        out.data += std::string("\x00\x05\x02", 3);
        AS_EXPR first;
        first.plus = rows[0].symbol;
        out.fields.push_back(FIELD{PLACE{k, (uint32_t)out.data.size(), 0}, 4, false, first, 0});
        out.data.append(4, '\0');
        uint32_t address_now = address(as, as->symbols[rows[0].symbol].place);
        uint32_t file = 1, line = 1, column = 0;
        for (const LINE_ROW &r : rows) {
            uint32_t at = address(as, as->symbols[r.symbol].place);
            if (r.file != file) {
                out.data.push_back('\x04');
                put_leb(out.data, r.file, false);
                file = r.file;
            }
            if (r.column != column) {
                out.data.push_back('\x05');
                put_leb(out.data, r.column, false);
                column = r.column;
            }
            if (r.line != line) {
                out.data.push_back('\x03');
                put_leb(out.data, (int64_t)r.line - (int64_t)line, true);
                line = r.line;
            }
            if (at != address_now) {
                out.data.push_back('\x02');
                put_leb(out.data, at - address_now, false);
                address_now = at;
            }
            out.data.push_back('\x01');         /* a row */
        }
        uint32_t end = (uint32_t)code.data.size() + code.shift.back();
        if (end != address_now) {
            out.data.push_back('\x02');
            put_leb(out.data, end - address_now, false);
        }
        out.data += std::string("\x00\x01\x01", 3);  /* DW_LNE_end_sequence */
    }
    uint32_t length = (uint32_t)out.data.size() - start - 4;
    for (int b = 0; b < 4; b++)
        out.data[start + b] = (char)(length >> (8 * b));
}

bool build_object(ASSEMBLY *as, EL_OBJECT &obj)
{
    place_private_commons(as);
    note_uses(as);
    for (size_t k = 0; k < as->sections.size(); k++)
        relax(as, (int)k);
    make_line_table(as);
    make_sections(as, obj);
    for (size_t k = 0; k < as->sections.size(); k++)
        if (as->sections[k].shift.empty())
            relax(as, (int)k);  /* the sections made since */
    if (!apply_sizes(as) || !make_symbols(as, obj))
        return false;
    for (size_t k = 0; k < as->sections.size(); k++) {
        std::vector<PLACED_FIELD> fields;
        lay_out(as, (int)k, fields);
        SECTION &s = as->sections[k];
        obj.sections[s.elf].data = std::move(s.data);
        for (const PLACED_FIELD &f : fields)
            if (!resolve_field(as, obj, (int)k, f))
                return false;
    }
    return true;
}

}  // namespace

ASSEMBLY *as_begin(const std::string &name, bool compiled)
{
    ASSEMBLY *as = new ASSEMBLY;
    as->name = name;
    as->compiled = compiled;
    add_section(as, ".text", SHT_PROGBITS, SHF_ALLOC | SHF_EXECINSTR, 0);
    add_section(as, ".data", SHT_PROGBITS, SHF_ALLOC | SHF_WRITE, 0);
    add_section(as, ".bss", SHT_NOBITS, SHF_ALLOC | SHF_WRITE, 0);
    return as;
}

void as_take(ASSEMBLY *as, const char *buf, size_t n)
{
    const char *end = buf + n;
    if (!as->pending.empty()) {
        const char *nl = (const char *)memchr(buf, '\n', n);
        if (nl == nullptr) {
            as->pending.append(buf, n);
            return;
        }
        as->pending.append(buf, nl - buf);
        if (!as->failed)
            assemble_line(as, as->pending.data(), as->pending.data() + as->pending.size());
        as->pending.clear();
        buf = nl + 1;
    }
    while (buf < end) {
        const char *nl = (const char *)memchr(buf, '\n', end - buf);
        if (nl == nullptr) {
            as->pending.assign(buf, end - buf);
            return;
        }
        if (!as->failed)
            assemble_line(as, buf, nl);
        buf = nl + 1;
    }
}

bool as_finish(ASSEMBLY *as, std::string &message)
{
    if (!as->pending.empty() && !as->failed)
        assemble_line(as, as->pending.data(), as->pending.data() + as->pending.size());
    as->pending.clear();
    if (!as->failed)
        build_object(as, as->object);
    if (as->failed) {
        message = as->message;
        return false;
    }
    return true;
}

bool as_write(ASSEMBLY *as, const std::function<bool(const char *, size_t)> &write)
{
    return el_write(as->object, write);
}

void as_end(ASSEMBLY *as)
{
    delete as;
}
