/* The optimizer: one function's assembly parsed into instructions, then
   rewritten to a fixpoint by a few rules, each of which keeps the
   function's behaviour.

   The back end evaluates expressions on the machine stack: every operand
   is pushed into an 8-byte slot below %esp ("subl $8, %esp", a store) and
   popped again (a load, "addl $8, %esp").  The rules, within a basic
   block (labels, jumps and directives end one):
   - forwarding: a load from a slot that a register or a constant was
     stored into, with neither changed since, takes the register or the
     constant instead;
   - known values: a register holding a constant becomes an immediate
     operand, and one holding a frame or global address (from leal or
     movl $name) becomes part of the memory operands it is the base of;
   - dead stores: a store into a slot that is overwritten or popped
     before anything reads it goes;
   - dead code: an instruction whose only effects are registers and
     flags that nothing reads goes;
   - a slot that nothing uses any more loses its subl/addl pair (the
     %esp-relative offsets in between move by its size);
   - "movl A, %r" followed by an instruction reading %r once, after which
     %r is dead, becomes that instruction reading A;
   - setCC, movzbl, testl and a conditional jump become one jump.
   Liveness of registers (by byte lanes) and of the flags is computed over
   the whole function.

   The rules rely on two facts about the back end's code, which no
   instruction sequence that it writes breaks:
   - the slots (memory addressed from %esp, or through a register whose
     value was derived from %esp) are never addressed through %ebp nor
     through a pointer the program computed, so stores and loads through
     those leave the slots alone; and conversely;
   - memory below %esp is dead: it is popped.
   Anything not recognised (an unknown instruction or operand) is a
   barrier that every rule leaves as it is and that is taken to read and
   write every register, the flags and all memory.  x87 instructions are
   never changed, only their memory operands accounted for; no rule moves
   a memory access of the program's own objects across another or removes
   one (so volatile objects are read and written as often as before). */
#include "peephole.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

enum { EAX = 0, ECX, EDX, EBX, ESP, EBP, ESI, EDI, NREGS };

const char *const reg32[NREGS] = {"eax", "ecx", "edx", "ebx", "esp", "ebp", "esi", "edi"};
const char *const reg16[NREGS] = {"ax", "cx", "dx", "bx", "sp", "bp", "si", "di"};
const char *const reg8l[4] = {"al", "cl", "dl", "bl"};
const char *const reg8h[4] = {"ah", "ch", "dh", "bh"};

/* Liveness is kept by lanes: three bits a register (its low byte, its
   second byte, its upper half), then the flags. */
typedef uint32_t Lanes;
const Lanes FLAGS = 1u << 24;
const Lanes ALL_REGS = FLAGS - 1;
const Lanes EVERYTHING = ALL_REGS | FLAGS;

inline __attribute__((always_inline)) Lanes reg_lanes(int r, int size, bool high)
{
    unsigned shift = 3u * (unsigned) r;
    if (size == 4)
        return 7u << shift;
    if (size == 2)
        return 3u << shift;
    return (high ? 2u : 1u) << shift;
}

/* The stack and frame pointers count as always live. */
const Lanes ALWAYS_LIVE = reg_lanes(ESP, 4, false) | reg_lanes(EBP, 4, false);

struct Operand {
    enum Kind { NONE, REG, IMM, MEM, FPREG } kind = NONE;
    int reg = -1;       /* REG */
    int size = 4;       /* REG: 4, 2 or 1 */
    bool high = false;  /* REG: %ah and the like */
    long value = 0;     /* IMM: the number; MEM: the displacement's number */
    std::string sym;    /* IMM and MEM: a symbol, or "" */
    int base = -1, index = -1, scale = 1;  /* MEM */
    bool star = false;  /* "*" before an operand of call or jmp */
    std::string text;   /* FPREG: as written */

    bool is_reg(int r) const { return kind == REG && reg == r && size == 4; }
};

struct Insn {
    enum Kind { OP, LABEL, DIRECTIVE, DELETED } kind = OP;
    std::string_view text;  /* the line as written (no newline), in the function's text */
    std::string notes;  /* line-number comments written before it */
    std::string op;     /* OP: the mnemonic; LABEL: the name */
    std::vector<Operand> ops;
    bool parsed = true;  /* OP: every operand understood */
    bool changed = false;
    /* a call whose argument area align_calls reserves by a constant: the
       bytes that the callee pops (4 for a result pointer); else -1 */
    int call_pops = -1;
};

/* ---- parsing ---- */

/* A mnemonic, a name or an operand compared with a literal: inline, the
   sizes first (the library's comparison is a call that measures the
   literal each time, and the rules make millions of them). */
inline __attribute__((always_inline)) bool operator==(const std::string &a, const char *b)
{
    size_t n = strlen(b);
    return a.size() == n && memcmp(a.data(), b, n) == 0;
}

inline __attribute__((always_inline)) bool operator!=(const std::string &a, const char *b)
{
    return !(a == b);
}

inline __attribute__((always_inline)) std::string_view trim(std::string_view s)
{
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t'))
        b++;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t'))
        e--;
    return s.substr(b, e - b);
}

/* The register of a 16-bit name ("ax" to "di"), or -1. */
int reg16_of(char a, char b)
{
    for (int r = 0; r < NREGS; r++)
        if (reg16[r][0] == a && reg16[r][1] == b)
            return r;
    return -1;
}

int find_reg(std::string_view name, int &size, bool &high)
{
    if (name.size() == 3 && name[0] == 'e') {
        int r = reg16_of(name[1], name[2]);
        if (r >= 0) { size = 4; high = false; }
        return r;
    }
    if (name.size() != 2)
        return -1;
    int r = reg16_of(name[0], name[1]);
    if (r >= 0) { size = 2; high = false; return r; }
    for (r = 0; r < 4; r++) {
        if (name[0] == reg8l[r][0] && name[1] == 'l') { size = 1; high = false; return r; }
        if (name[0] == reg8h[r][0] && name[1] == 'h') { size = 1; high = true; return r; }
    }
    return -1;
}

bool parse_number(std::string_view s, long &out)
{
    if (s.empty())
        return false;
    /* strtol wants a terminated string; operands are short */
    char buf[64];
    std::string longer;
    const char *p = buf;
    if (s.size() < sizeof buf) {
        memcpy(buf, s.data(), s.size());
        buf[s.size()] = '\0';
    } else {
        longer.assign(s);
        p = longer.c_str();
    }
    char *end;
    errno = 0;
    long v = strtol(p, &end, 0);
    if (*end != '\0' || errno != 0)
        return false;
    out = v;
    return true;
}

bool is_symbol_char(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
           || c == '_' || c == '.' || c == '$';
}

/* "name", "number", "name+number" or "name-number". */
bool parse_displacement(std::string_view s, std::string &sym, long &value)
{
    sym.clear();
    value = 0;
    if (s.empty())
        return true;
    if (parse_number(s, value))
        return true;
    size_t k = 0;
    while (k < s.size() && is_symbol_char(s[k]))
        k++;
    if (k == 0 || (s[0] >= '0' && s[0] <= '9'))
        return false;
    sym.assign(s.substr(0, k));
    if (k == s.size())
        return true;
    if (s[k] != '+' && s[k] != '-')
        return false;
    if (!parse_number(s.substr(k + 1), value))
        return false;
    if (s[k] == '-')
        value = -value;
    return true;
}

bool parse_reg_name(std::string_view s, int &reg)
{
    int size;
    bool high;
    if (s.size() < 2 || s[0] != '%')
        return false;
    reg = find_reg(s.substr(1), size, high);
    return reg >= 0 && size == 4;
}

bool parse_operand(std::string_view s, Operand &o)
{
    s = trim(s);
    if (!s.empty() && s[0] == '*') {
        o.star = true;
        s = s.substr(1);
    }
    if (s.empty())
        return false;
    if (s[0] == '%') {
        if (s.substr(0, 3) == "%st") {
            o.kind = Operand::FPREG;
            o.text.assign(s);
            return true;
        }
        o.kind = Operand::REG;
        o.reg = find_reg(s.substr(1), o.size, o.high);
        return o.reg >= 0;
    }
    if (s[0] == '$') {
        o.kind = Operand::IMM;
        return parse_displacement(s.substr(1), o.sym, o.value);
    }
    o.kind = Operand::MEM;
    size_t paren = s.find('(');
    if (!parse_displacement(s.substr(0, paren), o.sym, o.value))
        return false;
    if (paren == std::string_view::npos)
        return true;
    if (s.back() != ')')
        return false;
    std::string_view inner = s.substr(paren + 1, s.size() - paren - 2);
    std::string_view parts[3];
    size_t nparts = 0;
    size_t start = 0;
    for (size_t k = 0; k <= inner.size(); k++)
        if (k == inner.size() || inner[k] == ',') {
            if (nparts == 3)
                return false;
            parts[nparts++] = trim(inner.substr(start, k - start));
            start = k + 1;
        }
    if (!parts[0].empty() && !parse_reg_name(parts[0], o.base))
        return false;
    if (nparts >= 2 && !parse_reg_name(parts[1], o.index))
        return false;
    if (nparts == 3) {
        long sc;
        if (!parse_number(parts[2], sc) || (sc != 1 && sc != 2 && sc != 4 && sc != 8))
            return false;
        o.scale = (int) sc;
    }
    return o.base >= 0 || o.index >= 0;
}

/* One line of the function; a back-end comment line gives false. */
bool parse_line(std::string_view line, Insn &in)
{
    std::string_view t = trim(line);
    in.text = line;
    if (t.empty() || t[0] == '#')
        return false;
    if (line[0] != ' ' && line[0] != '\t' && t.back() == ':') {
        in.kind = Insn::LABEL;
        in.op.assign(t.substr(0, t.size() - 1));
        return true;
    }
    if (t[0] == '.') {
        in.kind = Insn::DIRECTIVE;
        return true;
    }
    in.kind = Insn::OP;
    size_t k = 0;
    while (k < t.size() && t[k] != ' ' && t[k] != '\t')
        k++;
    in.op.assign(t.substr(0, k));
    std::string_view rest = trim(t.substr(k));
    if (rest.empty())
        return true;
    /* the operands' ends (the commas outside parentheses, then the end),
       found in one pass, so that their vector is allocated once */
    const size_t MAX_CUTS = 8;
    size_t cuts[MAX_CUTS];
    size_t ncuts = 0, commas = 0;
    int depth = 0;
    for (size_t i = 0; i < rest.size(); i++) {
        char c = rest[i];
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (c == ',' && depth == 0) {
            if (ncuts < MAX_CUTS)
                cuts[ncuts++] = i;
            commas++;
        }
    }
    in.ops.reserve(commas + 1);
    if (commas < MAX_CUTS) {
        size_t start = 0;
        for (size_t c = 0; c <= ncuts; c++) {
            size_t stop = c < ncuts ? cuts[c] : rest.size();
            in.ops.emplace_back();
            if (!parse_operand(rest.substr(start, stop - start), in.ops.back()))
                in.parsed = false;
            start = stop + 1;
        }
        return true;
    }
    depth = 0;
    size_t start = 0;
    for (size_t i = 0; i <= rest.size(); i++) {
        if (i < rest.size() && rest[i] == '(')
            depth++;
        else if (i < rest.size() && rest[i] == ')')
            depth--;
        if (i == rest.size() || (rest[i] == ',' && depth == 0)) {
            in.ops.emplace_back();
            if (!parse_operand(rest.substr(start, i - start), in.ops.back()))
                in.parsed = false;
            start = i + 1;
        }
    }
    return true;
}

/* ---- writing ---- */

std::string number_text(long v)
{
    return std::to_string(v);
}

std::string displacement_text(const std::string &sym, long value, bool omit_zero)
{
    if (sym.empty())
        return omit_zero && value == 0 ? "" : number_text(value);
    if (value == 0)
        return sym;
    return sym + (value > 0 ? "+" : "") + number_text(value);
}

std::string operand_text(const Operand &o)
{
    std::string s = o.star ? "*" : "";
    switch (o.kind) {
    case Operand::REG:
        s += "%";
        s += o.size == 4 ? reg32[o.reg] : o.size == 2 ? reg16[o.reg]
             : o.high ? reg8h[o.reg] : reg8l[o.reg];
        return s;
    case Operand::IMM:
        return s + "$" + displacement_text(o.sym, o.value, false);
    case Operand::MEM:
        s += displacement_text(o.sym, o.value, o.base >= 0 || o.index >= 0);
        if (o.base >= 0 || o.index >= 0) {
            s += "(";
            if (o.base >= 0)
                s += std::string("%") + reg32[o.base];
            if (o.index >= 0)
                s += std::string(",%") + reg32[o.index] + "," + number_text(o.scale);
            s += ")";
        }
        return s;
    case Operand::FPREG:
        return s + o.text;
    default:
        return s;
    }
}

std::string insn_text(const Insn &in)
{
    if (!in.changed)
        return std::string(in.text);
    if (in.kind == Insn::LABEL)
        return in.op + ":";
    std::string s = "\t" + in.op;
    for (size_t k = 0; k < in.ops.size(); k++)
        s += (k == 0 ? "\t" : ", ") + operand_text(in.ops[k]);
    return s;
}

/* ---- what an instruction does ---- */

struct Access {
    int opnd;    /* the memory operand's index; -1 for the stack top of push/pop */
    int width;
    bool read, write;
};

struct Info {
    Lanes use = 0;       /* lanes and flags read */
    Lanes def = 0;       /* lanes and flags wholly written */
    Access mem[2];
    int nmem = 0;
    bool barrier = false;  /* unknown: reads and writes everything */
    bool pure = false;     /* no effect but def (and memory reads of mem) */
    bool call = false, ret = false, jump = false, cond = false;
    /* the change of %esp: ESP_NONE, ESP_ADD (by esp_add), ESP_RESET
       (set to a value not known relative to the old one) */
    enum { ESP_NONE, ESP_ADD, ESP_RESET } esp = ESP_NONE;
    int esp_add = 0;
};

void add_access(Info &f, int opnd, int width, bool read, bool write)
{
    if (f.nmem < 2)
        f.mem[f.nmem++] = Access{opnd, width, read, write};
    else
        f.barrier = true;
}

/* The lanes an operand reads when it is read (registers of a memory
   operand's address included), and those it writes when written. */
Lanes operand_reads(const Operand &o)
{
    if (o.kind == Operand::REG)
        return reg_lanes(o.reg, o.size, o.high);
    if (o.kind == Operand::MEM) {
        Lanes l = 0;
        if (o.base >= 0)
            l |= reg_lanes(o.base, 4, false);
        if (o.index >= 0)
            l |= reg_lanes(o.index, 4, false);
        return l;
    }
    return 0;
}

Lanes address_reads(const Operand &o)
{
    return o.kind == Operand::MEM ? operand_reads(o) : 0;
}

/* The operand size an integer mnemonic's suffix gives, 0 for none. */
int suffix_size(std::string_view op)
{
    char c = op.back();
    return c == 'l' ? 4 : c == 'w' ? 2 : c == 'b' ? 1 : 0;
}

/* inline, so that a literal prefix's length is a constant */
inline __attribute__((always_inline)) bool starts(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() && memcmp(s.data(), prefix.data(), prefix.size()) == 0;
}

/* The condition codes of jCC and setCC. */
const char *const conditions[] = {
    "e", "ne", "z", "nz", "l", "le", "g", "ge", "b", "be", "a", "ae",
    "s", "ns", "p", "np", "o", "no", "c", "nc", "nae", "nb", "nbe", "na",
    "nge", "nl", "nle", "ng", "pe", "po", nullptr
};

bool is_condition(std::string_view cc)
{
    for (int k = 0; conditions[k] != nullptr; k++)
        if (cc == conditions[k])
            return true;
    return false;
}

/* The condition that holds when cc does not; "" for none known. */
std::string negated(std::string_view cc)
{
    static const char *const pairs[][2] = {
        {"e", "ne"}, {"z", "nz"}, {"l", "ge"}, {"le", "g"}, {"b", "ae"}, {"be", "a"},
        {"s", "ns"}, {"p", "np"}, {"o", "no"}, {"c", "nc"}, {"nae", "nb"},
        {"nbe", "na"}, {"nge", "nl"}, {"nle", "ng"}, {"pe", "po"},
    };
    for (const auto &p : pairs) {
        if (cc == p[0])
            return p[1];
        if (cc == p[1])
            return p[0];
    }
    return "";
}

/* x87 instructions with a memory operand: the width they access and
   whether they write it. */
struct FpuMem {
    const char *op;
    int width;
    bool write;
};
const FpuMem fpu_mem_ops[] = {
    {"flds", 4, false}, {"fldl", 8, false}, {"fldt", 10, false},
    {"filds", 2, false}, {"fildl", 4, false}, {"fildll", 8, false}, {"fildq", 8, false},
    {"fsts", 4, true}, {"fstl", 8, true}, {"fstps", 4, true}, {"fstpl", 8, true},
    {"fstpt", 10, true}, {"fists", 2, true}, {"fistl", 4, true}, {"fistps", 2, true},
    {"fistpl", 4, true}, {"fistpll", 8, true}, {"fistpq", 8, true},
    {"fisttpl", 4, true}, {"fisttpll", 8, true},
    {"fadds", 4, false}, {"faddl", 8, false}, {"fsubs", 4, false}, {"fsubl", 8, false},
    {"fsubrs", 4, false}, {"fsubrl", 8, false}, {"fmuls", 4, false}, {"fmull", 8, false},
    {"fdivs", 4, false}, {"fdivl", 8, false}, {"fdivrs", 4, false}, {"fdivrl", 8, false},
    {"fcoms", 4, false}, {"fcoml", 8, false}, {"fcomps", 4, false}, {"fcompl", 8, false},
    {"fnstcw", 2, true}, {"fldcw", 2, false}, {"fstcw", 2, true},
};
/* x87 instructions on the register stack alone. */
const char *const fpu_reg_ops[] = {
    "fld", "fst", "fstp", "fxch", "fld1", "fldz", "fchs", "fabs", "fsqrt",
    "frndint", "fadd", "fsub", "fsubr", "fmul", "fdiv", "fdivr", "faddp", "fsubp",
    "fsubrp", "fmulp", "fdivp", "fdivrp", "fucom", "fucomp", "fucompp", "fcom",
    "fcomp", "fcompp", "ftst", "fxam", "finit", "fninit", "fwait", "wait", nullptr
};

/* Fills f for a two-operand integer instruction of size sz: op0 read,
   op1 read (when reads1) and written (when writes1). */
void two_operands(const Insn &in, Info &f, int sz, bool reads1, bool writes1)
{
    const Operand &a = in.ops[0], &b = in.ops[1];
    f.use |= operand_reads(a) | address_reads(b);
    if (a.kind == Operand::MEM)
        add_access(f, 0, sz, true, false);
    if (b.kind == Operand::MEM)
        add_access(f, 1, sz, reads1, writes1);
    if (b.kind == Operand::REG) {
        if (reads1)
            f.use |= operand_reads(b);
        if (writes1)
            f.def |= reg_lanes(b.reg, b.size, b.high);
    }
    if (b.kind == Operand::IMM || (!writes1 && !reads1))
        f.barrier = true;
}

Info describe(const Insn &in)
{
    Info f;
    if (in.kind != Insn::OP)
        return f;
    std::string_view op = in.op;
    size_t n = in.ops.size();
    if (!in.parsed) {
        f.barrier = true;
        return f;
    }
    for (const Operand &o : in.ops)
        if (o.star && op != "call" && op != "jmp") {
            f.barrier = true;
            return f;
        }
    int sz = suffix_size(op);
    std::string_view stem = sz != 0 ? op.substr(0, op.size() - 1) : op;
    auto reg_dst = [&](size_t k) { return in.ops[k].kind == Operand::REG; };
    /* a register operand must agree with the suffix */
    auto sizes_agree = [&]() {
        for (const Operand &o : in.ops)
            if (o.kind == Operand::REG && o.size != sz)
                return false;
        return true;
    };

    if (n == 2 && sz != 0 && stem == "mov" && sizes_agree()) {
        two_operands(in, f, sz, false, true);
        f.pure = reg_dst(1);
        return f;
    }
    if (n == 2 && (starts(op, "movz") || starts(op, "movs")) && op.size() == 6) {
        int from = op[4] == 'b' ? 1 : op[4] == 'w' ? 2 : 0;
        int to = op[5] == 'l' ? 4 : op[5] == 'w' ? 2 : 0;
        const Operand &a = in.ops[0], &b = in.ops[1];
        if (from == 0 || to == 0 || from >= to || b.kind != Operand::REG || b.size != to
            || (a.kind == Operand::REG && a.size != from) || a.kind == Operand::IMM) {
            f.barrier = true;
            return f;
        }
        f.use |= operand_reads(a);
        if (a.kind == Operand::MEM)
            add_access(f, 0, from, true, false);
        f.def |= reg_lanes(b.reg, b.size, false);
        f.pure = true;
        return f;
    }
    if (op == "leal" && n == 2 && in.ops[0].kind == Operand::MEM && in.ops[1].kind == Operand::REG
        && in.ops[1].size == 4) {
        f.use |= address_reads(in.ops[0]);
        f.def |= reg_lanes(in.ops[1].reg, 4, false);
        f.pure = true;
        if (in.ops[1].reg == ESP)
            f.esp = Info::ESP_RESET;
        return f;
    }
    if (n == 2 && sz != 0 && sizes_agree()
        && (stem == "add" || stem == "sub" || stem == "and" || stem == "or" || stem == "xor"
            || stem == "adc" || stem == "sbb")) {
        two_operands(in, f, sz, true, true);
        f.def |= FLAGS;
        if (stem == "adc" || stem == "sbb")
            f.use |= FLAGS;
        if (stem == "xor" && in.ops[0].kind == Operand::REG && in.ops[1].kind == Operand::REG
            && in.ops[0].reg == in.ops[1].reg && in.ops[0].size == 4 && in.ops[1].size == 4)
            f.use &= ~reg_lanes(in.ops[0].reg, 4, false);
        f.pure = reg_dst(1);
        return f;
    }
    if (n == 2 && sz != 0 && sizes_agree() && (stem == "cmp" || stem == "test")) {
        two_operands(in, f, sz, true, false);
        f.def |= FLAGS;
        f.pure = true;
        return f;
    }
    if (n == 1 && sz != 0 && sizes_agree()
        && (stem == "neg" || stem == "not" || stem == "inc" || stem == "dec")) {
        const Operand &a = in.ops[0];
        f.use |= operand_reads(a);
        if (a.kind == Operand::MEM)
            add_access(f, 0, sz, true, true);
        else if (a.kind == Operand::REG)
            f.def |= reg_lanes(a.reg, a.size, a.high);
        else
            f.barrier = true;
        if (stem == "neg")
            f.def |= FLAGS;
        if (stem == "inc" || stem == "dec")
            f.use |= FLAGS, f.def |= FLAGS;
        f.pure = reg_dst(0);
        return f;
    }
    if ((n == 2 || n == 3) && sz == 4
        && (stem == "sal" || stem == "shl" || stem == "sar" || stem == "shr"
            || stem == "shld" || stem == "shrd")) {
        const Operand &count = in.ops[0];
        const Operand &dst = in.ops[n - 1];
        bool wide = stem == "shld" || stem == "shrd";
        if ((n == 3) != wide || dst.kind == Operand::IMM
            || !(count.kind == Operand::IMM
                 || (count.kind == Operand::REG && count.reg == ECX && count.size == 1
                     && !count.high))
            || (n == 3 && in.ops[1].kind != Operand::REG)) {
            f.barrier = true;
            return f;
        }
        f.use |= operand_reads(count) | operand_reads(dst);
        if (n == 3)
            f.use |= operand_reads(in.ops[1]);
        if (dst.kind == Operand::MEM)
            add_access(f, (int) n - 1, 4, true, true);
        else
            f.def |= reg_lanes(dst.reg, dst.size, dst.high);
        /* a count of zero leaves the flags as they were */
        if (count.kind == Operand::IMM && count.sym.empty() && (count.value & 31) != 0)
            f.def |= FLAGS;
        else
            f.use |= FLAGS, f.def &= ~FLAGS;
        f.pure = dst.kind == Operand::REG;
        return f;
    }
    if (op == "imull" && n == 2 && sizes_agree() && in.ops[1].kind == Operand::REG) {
        two_operands(in, f, 4, true, true);
        f.def |= FLAGS;
        f.pure = true;
        return f;
    }
    if (op == "imull" && n == 3 && in.ops[0].kind == Operand::IMM && in.ops[2].kind == Operand::REG
        && in.ops[2].size == 4 && in.ops[0].sym.empty()
        && (in.ops[1].kind == Operand::REG ? in.ops[1].size == 4 : in.ops[1].kind == Operand::MEM)) {
        f.use |= operand_reads(in.ops[1]);
        if (in.ops[1].kind == Operand::MEM)
            add_access(f, 1, 4, true, false);
        f.def |= reg_lanes(in.ops[2].reg, 4, false) | FLAGS;
        f.pure = true;
        return f;
    }
    if (n == 1 && (op == "imull" || op == "mull" || op == "idivl" || op == "divl")
        && (in.ops[0].kind == Operand::MEM || (in.ops[0].kind == Operand::REG && in.ops[0].size == 4))) {
        f.use |= operand_reads(in.ops[0]) | reg_lanes(EAX, 4, false);
        if (op == "idivl" || op == "divl")
            f.use |= reg_lanes(EDX, 4, false);
        if (in.ops[0].kind == Operand::MEM)
            add_access(f, 0, 4, true, false);
        f.def |= reg_lanes(EAX, 4, false) | reg_lanes(EDX, 4, false) | FLAGS;
        return f;
    }
    if (n == 0 && (op == "cltd" || op == "cdq")) {
        f.use |= reg_lanes(EAX, 4, false);
        f.def |= reg_lanes(EDX, 4, false);
        f.pure = true;
        return f;
    }
    if (n == 0 && (op == "cwtl" || op == "cwde")) {
        f.use |= reg_lanes(EAX, 2, false);
        f.def |= reg_lanes(EAX, 4, false);
        f.pure = true;
        return f;
    }
    if (n == 1 && starts(op, "set") && is_condition(op.substr(3))) {
        const Operand &a = in.ops[0];
        f.use |= FLAGS | address_reads(a);
        if (a.kind == Operand::REG && a.size == 1) {
            f.def |= reg_lanes(a.reg, 1, a.high);
            f.pure = true;
        } else if (a.kind == Operand::MEM) {
            add_access(f, 0, 1, false, true);
        } else {
            f.barrier = true;
        }
        return f;
    }
    if (n == 1 && op == "jmp") {
        if (in.ops[0].star || in.ops[0].kind != Operand::MEM || in.ops[0].base >= 0
            || in.ops[0].index >= 0 || in.ops[0].value != 0)
            f.barrier = true;
        f.jump = true;
        return f;
    }
    if (n == 1 && op[0] == 'j' && is_condition(op.substr(1))) {
        if (in.ops[0].kind != Operand::MEM || in.ops[0].base >= 0 || in.ops[0].index >= 0
            || in.ops[0].value != 0)
            f.barrier = true;
        f.use |= FLAGS;
        f.jump = f.cond = true;
        return f;
    }
    if (n == 1 && op == "call") {
        const Operand &a = in.ops[0];
        if (a.star)
            f.use |= operand_reads(a);
        else if (a.kind != Operand::MEM || a.base >= 0 || a.index >= 0)
            f.barrier = true;
        f.def |= reg_lanes(EAX, 4, false) | reg_lanes(ECX, 4, false) | reg_lanes(EDX, 4, false)
                 | FLAGS;
        f.call = true;
        return f;
    }
    if (op == "ret" && (n == 0 || (n == 1 && in.ops[0].kind == Operand::IMM))) {
        f.use |= ALL_REGS & ~reg_lanes(ECX, 4, false);
        f.ret = true;
        return f;
    }
    if (op == "leave" && n == 0) {
        f.esp = Info::ESP_RESET;
        return f;
    }
    if ((op == "pushl" || op == "popl") && n == 1) {
        const Operand &a = in.ops[0];
        if (op == "pushl") {
            f.use |= operand_reads(a);
            if (a.kind == Operand::MEM)
                f.barrier = true;  /* two memory accesses: not worth describing */
        } else if (a.kind == Operand::REG && a.size == 4 && a.reg != ESP) {
            f.def |= reg_lanes(a.reg, 4, false);
        } else {
            f.barrier = true;
        }
        if (a.kind == Operand::REG && (a.size != 4 || a.reg == ESP))
            f.barrier = true;
        add_access(f, -1, 4, op == "popl", op == "pushl");
        f.esp = Info::ESP_ADD;
        f.esp_add = op == "pushl" ? -4 : 4;
        return f;
    }
    if (n == 1 && op == "fnstsw" && in.ops[0].kind == Operand::REG && in.ops[0].reg == EAX
        && in.ops[0].size == 2) {
        f.def |= reg_lanes(EAX, 2, false);
        return f;
    }
    if (n == 0 && op == "sahf") {
        f.use |= reg_lanes(EAX, 1, true);
        f.def |= FLAGS;
        return f;
    }
    if (op == "fucomi" || op == "fucomip" || op == "fcomi" || op == "fcomip") {
        for (const Operand &o : in.ops)
            if (o.kind != Operand::FPREG)
                f.barrier = true;
        f.def |= FLAGS;
        return f;
    }
    for (const FpuMem &m : fpu_mem_ops)
        if (op == m.op) {
            if (n != 1 || in.ops[0].kind != Operand::MEM) {
                f.barrier = true;
                return f;
            }
            f.use |= address_reads(in.ops[0]);
            add_access(f, 0, m.width, !m.write, m.write);
            return f;
        }
    for (int k = 0; fpu_reg_ops[k] != nullptr; k++)
        if (op == fpu_reg_ops[k]) {
            for (const Operand &o : in.ops)
                if (o.kind != Operand::FPREG)
                    f.barrier = true;
            return f;
        }
    f.barrier = true;
    return f;
}

/* Whether an instruction writes %esp other than by a described push, pop
   or constant step (subl/addl $N, %esp): then the slots before and after
   cannot be compared. */
inline bool esp_step(const Insn &in, int &step);

inline __attribute__((always_inline)) bool resets_esp(const Insn &in, const Info &f)
{
    int step;
    if (esp_step(in, step))
        return false;
    if (f.barrier || f.esp == Info::ESP_RESET || f.call)
        return true;
    if (f.esp == Info::ESP_ADD)
        return false;
    return (f.def & reg_lanes(ESP, 4, false)) != 0;
}

/* The constant step of "subl/addl $N, %esp", or false. */
inline __attribute__((always_inline)) bool esp_step(const Insn &in, int &step)
{
    if (in.kind != Insn::OP || in.ops.size() != 2 || !in.ops[1].is_reg(ESP)
        || in.ops[0].kind != Operand::IMM || !in.ops[0].sym.empty())
        return false;
    if (in.op == "subl")
        step = -(int) in.ops[0].value;
    else if (in.op == "addl")
        step = (int) in.ops[0].value;
    else
        return false;
    return true;
}

/* ---- the function ---- */

/* Whether the instruction is an indirect jump through a table ("jmp
   *T(,%r,4)"), whose targets are among the labels its data lists. */
inline __attribute__((always_inline)) bool is_table_jump(const Insn &in)
{
    return in.kind == Insn::OP && in.ops.size() == 1 && in.ops[0].star
           && in.ops[0].kind == Operand::MEM && in.ops[0].base < 0 && !in.ops[0].sym.empty()
           && in.op == "jmp";
}


class Function {
public:
    std::vector<Insn> code;
    std::string data;  /* lines in other sections, written after the code */
    std::vector<std::string> listed;  /* the labels that data lists (".long L") */
    bool result_in_edx = true;
    bool keep_comments = false;  /* the back end's comment lines go with the notes */

    void parse(const std::string &text);  /* the instructions view TEXT, which outlives them */
    std::string write() const;
    void optimize();

private:
    std::vector<Info> info;
    std::vector<Lanes> live_out;
    /* by forward_pass: the instruction may address the slots through a
       register whose value may have come from %esp */
    std::vector<char> slot_reach;
    /* compute_liveness's: the labels' positions (views of their names)
       and its buffers, kept from round to round */
    std::unordered_map<std::string_view, size_t> labels;
    std::vector<size_t> fall, target, table_targets, pred_at, pred, fill, work;
    std::vector<char> table_jump, queued;
    std::vector<Lanes> in_set;
    bool changed_any = false;
    /* info holds every instruction's description: the rules refresh
       what they change and compact moves it with the instructions, so
       that a round describes only after a rewrite that does neither */
    bool info_valid = false;

    void refresh(size_t i) { info[i] = describe(code[i]); code[i].changed = true; }
    void remove(size_t i) { code[i].kind = Insn::DELETED; info[i] = Info(); changed_any = true; }
    bool is_block_end(size_t i) const;
    size_t next_op(size_t i, size_t end) const;
    void compute_liveness();
    Lanes live_in(size_t i) const;
    void recompute_block_liveness(size_t begin, size_t end);
    void relive(size_t begin, size_t lo, size_t hi);
    size_t touched = 0;  /* the last instruction the latest rule changed */
    void compact();
    bool forward_pass(size_t begin, size_t end);
    bool dead_store_pass(size_t begin, size_t end);
    bool local_rules(size_t begin, size_t body, size_t last);
    bool try_dead_code(size_t i);
    bool try_pair(size_t i, size_t end);
    bool try_combine(size_t i, size_t end);
    bool try_fuse(size_t i, size_t end);
    bool try_extend_twice(size_t i, size_t end);
    bool try_commute(size_t i, size_t end);
    bool try_promote(size_t i, size_t end);
    bool try_scale(size_t i);
    bool try_address(size_t i, size_t end);
    bool try_update(size_t i, size_t end);
    bool try_steps(size_t i, size_t end);
    bool try_displace(size_t i, size_t end);
    bool try_roundtrip(size_t i, size_t end);
    bool try_lea_add(size_t i, size_t end);
    bool try_postinc(size_t i, size_t end);
    bool try_retarget(size_t i, size_t end);
    bool try_copy_address(size_t i, size_t end);
    bool try_index_scale(size_t i, size_t end);
    bool try_lea_fold(size_t i, size_t end);
    bool only_through_memory(const Insn &next, size_t j, int r) const;
    bool try_branch_over(size_t i);
    bool thread_jumps();
    bool rotate_loops();
    /* x87 */
    std::vector<int> fp_depth;  /* the x87 stack's depth before each instruction, -1 unknown */
    void compute_fp_depth();
    bool call_leaves_result(size_t i) const;
    bool slot_dies(size_t j, int off, int width, size_t end) const;
    bool try_fp_keep(size_t i, size_t end);
    bool try_fp_round(size_t i, size_t end);
    /* calls */
    void align_calls();
};

void Function::parse(const std::string &text)
{
    std::string notes;
    std::string text_line = "\t.text\n";
    bool in_data = false;
    size_t start = 0;
    std::string_view all(text);
    while (start < all.size()) {
        size_t nl = all.find('\n', start);
        if (nl == std::string_view::npos)
            nl = all.size();
        std::string_view line = all.substr(start, nl - start);
        start = nl + 1;
        std::string_view t = trim(line);
        /* data in the middle of the function goes after it; the code
           is in .text or a section of its own, flagged "ax" */
        bool is_section = t.substr(0, 8) == ".section";
        bool code_section = t == ".text" || (is_section && t.size() > 4
                                              && t.substr(t.size() - 4) == "\"ax\"");
        if (code_section && in_data) {
            in_data = false;
            text_line.assign(line);
            text_line += '\n';
            continue;
        } else if (!code_section && (t == ".data" || is_section)) {
            in_data = true;
        } else if (code_section) {
            text_line.assign(line);
            text_line += '\n';
        }
        if (in_data) {
            data += line;
            data += '\n';
            continue;
        }
        /* line comments, the line table's directives and the labels of
           blocks for the debugger stay before the instruction that
           follows them, and so do the back end's comments when kept */
        if ((line.size() >= 2 && line[0] == ' ' && line[1] == '#') || starts(t, ".loc\t")
            || starts(t, ".file\t") || starts(t, ".Ldb")
            || (keep_comments && !t.empty() && t[0] == '#')) {
            notes += line;
            notes += '\n';
            continue;
        }
        /* a back-end comment line (its first non-blank is '#') makes no instruction */
        if (t.empty() || t[0] == '#')
            continue;
        code.emplace_back();
        Insn &in = code.back();
        parse_line(line, in);
        in.notes.swap(notes);
    }
    if (!notes.empty()) {
        Insn in;
        in.kind = Insn::DELETED;
        in.notes = notes;
        code.push_back(in);
    }
    if (!data.empty())
        data += text_line;
    for (size_t at = 0; (at = data.find("\t.long\t", at)) != std::string::npos;) {
        at += 7;
        size_t nl = data.find('\n', at);
        std::string name(trim(std::string_view(data).substr(at, nl - at)));
        if (!name.empty() && (std::isalpha((unsigned char) name[0]) || name[0] == '.'
                              || name[0] == '_'))
            listed.push_back(name);
    }
}

std::string Function::write() const
{
    std::string out;
    std::string pending;
    for (const Insn &in : code) {
        pending += in.notes;
        if (in.kind == Insn::DELETED)
            continue;
        out += pending;
        pending.clear();
        if (in.changed)
            out += insn_text(in);
        else
            out += in.text;
        out += "\n";
    }
    return out + pending + data;
}

/* Labels, directives, jumps and barriers end a basic block (a label
   starts the next one). */
bool Function::is_block_end(size_t i) const
{
    const Insn &in = code[i];
    if (in.kind == Insn::LABEL || in.kind == Insn::DIRECTIVE)
        return true;
    if (in.kind != Insn::OP)
        return false;
    const Info &f = info[i];
    return f.jump || f.ret || f.barrier;
}

inline size_t Function::next_op(size_t i, size_t end) const
{
    for (i++; i < end; i++)
        if (code[i].kind == Insn::OP)
            return i;
    return end;
}

inline Lanes Function::live_in(size_t i) const
{
    const Info &f = info[i];
    if (code[i].kind != Insn::OP)
        return live_out[i];
    /* a jump through a table reads its index; its targets are the
       labels that the table lists */
    if (is_table_jump(code[i]))
        return address_reads(code[i].ops[0]) | live_out[i] | ALWAYS_LIVE;
    if (f.barrier)
        return EVERYTHING;
    if (f.ret && !result_in_edx)
        return (f.use & ~reg_lanes(EDX, 4, false)) | ALWAYS_LIVE;
    return f.use | (live_out[i] & ~f.def) | ALWAYS_LIVE;
}

/* The live-out set of every instruction: a backward dataflow over the
   whole function, by a worklist (nested loops take no more passes). */
void Function::compute_liveness()
{
    size_t n = code.size();
    if (!info_valid) {
        info.assign(n, Info());
        for (size_t i = 0; i < n; i++)
            info[i] = describe(code[i]);
        info_valid = true;
    }
    labels.clear();
    for (size_t i = 0; i < n; i++)
        if (code[i].kind == Insn::LABEL)
            labels[code[i].op] = i;
    /* successors: the next instruction, a jump's label; n stands for
       "anything may be live" (the end, an unknown label) */
    const size_t NONE = (size_t) -1;
    fall.assign(n, NONE);
    target.assign(n, NONE);
    table_targets.clear();
    for (const std::string &l : listed) {
        auto t = labels.find(l);
        if (t != labels.end())
            table_targets.push_back(t->second);
    }
    table_jump.assign(n, 0);
    for (size_t i = 0; i < n; i++) {
        const Insn &c = code[i];
        const Info &f = info[i];
        if (is_table_jump(c)) {
            table_jump[i] = 1;
        } else if (c.kind == Insn::OP && f.jump && !f.barrier) {
            auto t = labels.find(c.ops[0].sym);
            target[i] = t == labels.end() ? n : t->second;
            if (f.cond)
                fall[i] = i + 1;
        } else if (!(c.kind == Insn::OP && f.ret)) {
            fall[i] = i + 1;
        }
    }
    /* the predecessors of instruction j: pred[pred_at[j]] up to
       pred[pred_at[j + 1] - 1], in the order of the instructions */
    pred_at.assign(n + 2, 0);
    for (size_t i = 0; i < n; i++) {
        if (fall[i] != NONE)
            pred_at[fall[i] + 1]++;
        if (target[i] != NONE)
            pred_at[target[i] + 1]++;
        if (table_jump[i])
            for (size_t t : table_targets)
                pred_at[t + 1]++;
    }
    for (size_t j = 0; j <= n; j++)
        pred_at[j + 1] += pred_at[j];
    pred.assign(pred_at[n + 1], 0);
    {
        fill.assign(pred_at.begin(), pred_at.end() - 1);
        for (size_t i = 0; i < n; i++) {
            if (fall[i] != NONE)
                pred[fill[fall[i]]++] = i;
            if (target[i] != NONE)
                pred[fill[target[i]]++] = i;
            if (table_jump[i])
                for (size_t t : table_targets)
                    pred[fill[t]++] = i;
        }
    }
    live_out.assign(n, 0);
    std::vector<Lanes> &in = in_set;
    in.assign(n + 1, 0);
    in[n] = EVERYTHING;
    work.clear();
    queued.assign(n, 1);
    work.reserve(n);
    for (size_t i = 0; i < n; i++)
        work.push_back(i);  /* the last instruction comes off first */
    while (!work.empty()) {
        size_t i = work.back();
        work.pop_back();
        queued[i] = 0;
        Lanes out = 0;
        if (fall[i] != NONE)
            out |= in[fall[i]];
        if (target[i] != NONE)
            out |= in[target[i]];
        if (table_jump[i])
            for (size_t t : table_targets)
                out |= in[t];
        live_out[i] = out;
        Lanes li = live_in(i);
        if (li != in[i]) {
            in[i] = li;
            for (size_t k = pred_at[i]; k < pred_at[i + 1]; k++)
                if (size_t p = pred[k]; !queued[p]) {
                    queued[p] = 1;
                    work.push_back(p);
                }
        }
    }
}

/* After a change inside [begin, end), the block's live sets again from
   its last instruction's (which the change leaves as they were or
   larger than needed). */
void Function::recompute_block_liveness(size_t begin, size_t end)
{
    if (end == begin)
        return;
    for (size_t i = end - 1; i > begin; i--)
        live_out[i - 1] = live_in(i);
}

/* After a rule changed instructions lo to hi of a block starting at
   begin: their live sets again, and those before them until one is as
   it was. */
void Function::relive(size_t begin, size_t lo, size_t hi)
{
    for (size_t i = hi; i > begin; i--) {
        Lanes l = live_in(i);
        if (i - 1 < lo && live_out[i - 1] == l)
            break;
        live_out[i - 1] = l;
    }
}

void Function::compact()
{
    std::string pending;
    size_t kept = 0;
    for (size_t i = 0; i < code.size(); i++) {
        Insn &in = code[i];
        if (in.kind == Insn::DELETED) {
            pending += in.notes;
            continue;
        }
        if (!pending.empty()) {
            in.notes.insert(0, pending);
            pending.clear();
        }
        if (kept != i) {
            code[kept] = std::move(in);
            if (info_valid)
                info[kept] = info[i];
        }
        kept++;
    }
    code.resize(kept);
    if (info_valid)
        info.resize(kept);
    if (!pending.empty()) {
        Insn in;
        in.kind = Insn::DELETED;
        in.notes = pending;
        code.push_back(in);
        if (info_valid)
            info.push_back(Info());
    }
}

/* ---- forwarding and known values ---- */

struct Value {
    /* ANY: may be an address into the slots; C: not one; IMM: the number
       n (or the address sym + n); FRAME: %ebp + n */
    enum Kind { ANY, C, IMM, FRAME } kind = ANY;
    long n = 0;
    std::string sym;
};

/* What a slot word holds, as a store left it. */
struct Record {
    int off, width;
    int reg;        /* the register stored, or -1 for a constant */
    unsigned ver;   /* the register's version at the store */
    Operand imm;    /* the constant */
    Value val;      /* the register's value at the store */
};

/* How far the scans of the dead-store and slot-pair rules look ahead,
   and how many slot contents the forwarding keeps: bounds that keep the
   work linear in the size of a function with deeply nested expressions
   (they can only leave something unoptimized). */
const size_t WINDOW = 400;
const size_t MAX_RECORDS = 32;

bool overlaps(int a, int aw, int b, int bw)
{
    return a < b + bw && b < a + aw;
}

void push_record(std::vector<Record> &rec, const Record &r)
{
    if (rec.size() >= MAX_RECORDS)
        rec.erase(rec.begin());
    rec.push_back(r);
}

/* The instructions in which a memory operand may become a register or an
   immediate: the integer instructions whose memory operands are plain
   reads or writes of a value. */
bool is_integer_value_op(std::string_view op, size_t n)
{
    int sz = suffix_size(op);
    std::string_view stem = sz != 0 ? op.substr(0, op.size() - 1) : op;
    if (n == 2 && sz != 0)
        return stem == "mov" || stem == "add" || stem == "sub" || stem == "and" || stem == "or"
               || stem == "xor" || stem == "adc" || stem == "sbb" || stem == "cmp" || stem == "test";
    return false;
}

/* Whether operand k of in may be the immediate imm. */
bool immediate_allowed(const Insn &in, size_t k, const Operand &imm)
{
    size_t n = in.ops.size();
    if (is_integer_value_op(in.op, n))
        return k == 0 && in.ops[1].kind != Operand::IMM;
    if (in.op == "imull" && n == 2)
        return k == 0 && imm.sym.empty();
    if (in.op == "pushl")
        return true;
    return false;
}

/* The constant a narrower part of an immediate (a byte or a word of it). */
Operand narrowed(const Operand &imm, int size)
{
    Operand o = imm;
    if (size == 1)
        o.value = (long) (int8_t) (uint8_t) (imm.value & 0xff);
    else if (size == 2)
        o.value = (long) (int16_t) (uint16_t) (imm.value & 0xffff);
    return o;
}

bool Function::forward_pass(size_t begin, size_t end)
{
    bool changed = false;
    Value val[NREGS];
    unsigned ver[NREGS] = {0};
    unsigned next_ver = 1;
    std::vector<Record> rec;
    int delta = 0;
    /* the %esp offsets before each decrease of %esp not yet undone */
    std::vector<int> open;
    auto kill_all_regs = [&]() {
        for (int r = 0; r < NREGS; r++) {
            val[r] = Value();
            ver[r] = next_ver++;
        }
    };
    auto new_epoch = [&]() {
        rec.clear();
        delta = 0;
        open.clear();
    };
    kill_all_regs();
    val[EBP].kind = Value::C;
    for (size_t i = begin; i < end; i++)
        slot_reach[i] = 0;

    for (size_t i = begin; i < end; i++) {
        Insn &in = code[i];
        if (in.kind != Insn::OP)
            continue;
        Info f = info[i];
        if (f.barrier) {
            kill_all_regs();
            new_epoch();
            continue;
        }
        bool x87 = in.op[0] == 'f';
        /* known register values into the operands */
        bool rewrote = false;
        for (size_t k = 0; k < in.ops.size(); k++) {
            Operand &o = in.ops[k];
            if (o.kind == Operand::MEM && o.base >= 0 && o.base != ESP && o.base != EBP
                && !o.star) {
                const Value &v = val[o.base];
                if (v.kind == Value::FRAME && o.sym.empty()) {
                    o.base = EBP;
                    o.value += v.n;
                    rewrote = true;
                } else if (v.kind == Value::IMM && (o.sym.empty() || v.sym.empty())) {
                    if (o.sym.empty())
                        o.sym = v.sym;
                    o.value += v.n;
                    o.base = -1;
                    rewrote = true;
                }
            }
            if (o.kind == Operand::MEM && o.index >= 0 && val[o.index].kind == Value::IMM
                && val[o.index].sym.empty() && o.index != ESP) {
                o.value += val[o.index].n * o.scale;
                o.index = -1;
                o.scale = 1;
                rewrote = true;
            }
            if (o.kind == Operand::MEM && o.base < 0 && o.index < 0 && in.op != "leal"
                && !o.star && o.sym.empty()) {
                /* an absolute address from a constant: keep it as it was */
            }
            if (o.kind == Operand::REG && o.size == 4 && val[o.reg].kind == Value::IMM && !x87
                && !(k == 0 && in.ops.size() == 2 && in.ops[1].kind == Operand::REG
                     && in.ops[1].reg == o.reg && in.op != "movl")
                && immediate_allowed(in, k, o)) {
                Operand imm;
                imm.kind = Operand::IMM;
                imm.value = val[o.reg].n;
                imm.sym = val[o.reg].sym;
                if (in.op != "imull" || imm.sym.empty()) {
                    o = imm;
                    rewrote = true;
                }
            }
            /* a shift count in %cl */
            if (k == 0 && o.kind == Operand::REG && o.reg == ECX && o.size == 1 && !o.high
                && in.ops.size() == 2 && suffix_size(in.op) == 4
                && (starts(in.op, "sal") || starts(in.op, "shl") || starts(in.op, "sar")
                    || starts(in.op, "shr"))
                && val[ECX].kind == Value::IMM && val[ECX].sym.empty()) {
                Operand imm;
                imm.kind = Operand::IMM;
                imm.value = val[ECX].n & 31;
                o = imm;
                rewrote = true;
            }
            /* an 8-bit or 16-bit part of a known register, stored */
            if (k == 0 && o.kind == Operand::REG && o.size < 4 && !o.high
                && val[o.reg].kind == Value::IMM && val[o.reg].sym.empty()
                && in.ops.size() == 2 && (in.op == "movb" || in.op == "movw")
                && in.ops[1].kind != Operand::IMM) {
                Operand imm;
                imm.kind = Operand::IMM;
                imm.value = val[o.reg].n;
                o = narrowed(imm, o.size);
                rewrote = true;
            }
        }
        if (rewrote) {
            refresh(i);
            f = info[i];
            changed = true;
        }

        /* loads from slots whose contents are known */
        for (int m = 0; m < f.nmem; m++) {
            const Access &a = f.mem[m];
            if (a.opnd < 0 || !a.read || a.write)
                continue;
            Operand &o = in.ops[a.opnd];
            if (o.base != ESP || o.index >= 0 || !o.sym.empty())
                continue;
            int off = delta + (int) o.value;
            const Record *r = nullptr;
            for (const Record &c : rec)
                if (c.off == off && c.width >= a.width)
                    r = &c;
            if (r == nullptr)
                continue;
            if (r->reg >= 0 && ver[r->reg] != r->ver) {
                /* the register has changed, but its value is known: a
                   frame address or a constant is made again */
                const Value &v = r->val;
                if (in.op != "movl" || a.opnd != 0 || in.ops[1].kind != Operand::REG
                    || r->width != 4 || (v.kind != Value::FRAME && v.kind != Value::IMM))
                    continue;
                Operand src;
                if (v.kind == Value::FRAME) {
                    in.op = "leal";
                    src.kind = Operand::MEM;
                    src.base = EBP;
                    src.value = v.n;
                } else {
                    src.kind = Operand::IMM;
                    src.value = v.n;
                    src.sym = v.sym;
                }
                o = src;
                refresh(i);
                f = info[i];
                changed = true;
                break;
            }
            bool is_ext = in.ops.size() == 2 && (starts(in.op, "movz") || starts(in.op, "movs"))
                          && in.op.size() == 6;
            if (is_ext) {
                if (r->reg >= 0) {
                    if (a.width == 1 && r->reg > EBX)
                        continue;
                    Operand reg;
                    reg.kind = Operand::REG;
                    reg.reg = r->reg;
                    reg.size = a.width;
                    o = reg;
                } else {
                    if (!r->imm.sym.empty())
                        continue;
                    long v = r->imm.value;
                    bool sign = in.op[3] == 's';
                    long x = a.width == 1 ? (sign ? (long) (int8_t) (uint8_t) (v & 0xff) : (v & 0xff))
                                          : (sign ? (long) (int16_t) (uint16_t) (v & 0xffff)
                                                  : (v & 0xffff));
                    if (in.op[5] == 'w')
                        x &= 0xffff;
                    in.op = in.op[5] == 'l' ? "movl" : "movw";
                    Operand imm;
                    imm.kind = Operand::IMM;
                    imm.value = x;
                    o = imm;
                }
            } else if (r->width == a.width && is_integer_value_op(in.op, in.ops.size())) {
                if (r->reg >= 0) {
                    if (a.width != 4 && r->reg > EBX)
                        continue;
                    Operand reg;
                    reg.kind = Operand::REG;
                    reg.reg = r->reg;
                    reg.size = a.width;
                    o = reg;
                } else {
                    if (!immediate_allowed(in, (size_t) a.opnd, r->imm))
                        continue;
                    o = narrowed(r->imm, a.width);
                }
            } else if (r->width == 4 && a.width == 4 && in.op == "pushl") {
                continue;
            } else {
                continue;
            }
            refresh(i);
            f = info[i];
            changed = true;
            break;
        }
        /* a move of a register into itself */
        if (in.op == "movl" && in.ops.size() == 2 && in.ops[0].kind == Operand::REG
            && in.ops[1].kind == Operand::REG && in.ops[0].size == 4 && in.ops[1].size == 4
            && in.ops[0].reg == in.ops[1].reg) {
            remove(i);
            changed = true;
            continue;
        }

        /* the effects on the slots */
        if (resets_esp(in, f) && !f.call) {
            /* registers keep their values, the slots are out of reach */
            new_epoch();
        }
        for (int m = 0; m < f.nmem; m++) {
            const Access &a = f.mem[m];
            if (a.opnd < 0) {
                int off = delta + (f.esp_add < 0 ? f.esp_add : 0);
                if (a.write) {
                    for (size_t k = rec.size(); k-- > 0;)
                        if (overlaps(rec[k].off, rec[k].width, off, 4))
                            rec.erase(rec.begin() + (long) k);
                }
                continue;
            }
            const Operand &o = in.ops[a.opnd];
            bool any = (o.base >= 0 && val[o.base].kind == Value::ANY && o.base != ESP)
                       || (o.index >= 0 && (val[o.index].kind == Value::ANY || o.index == ESP));
            if (o.base == ESP && o.index < 0 && o.sym.empty()) {
                if (!a.write)
                    continue;
                int off = delta + (int) o.value;
                for (size_t k = rec.size(); k-- > 0;)
                    if (overlaps(rec[k].off, rec[k].width, off, a.width))
                        rec.erase(rec.begin() + (long) k);
                int sz = suffix_size(in.op);
                if (in.ops.size() == 2 && a.opnd == 1 && sz != 0
                    && in.op.compare(0, 3, "mov") == 0 && in.op.size() == 4) {
                    const Operand &src = in.ops[0];
                    Record r{off, a.width, -1, 0, Operand(), Value()};
                    if (src.kind == Operand::REG && !src.high && src.reg != ESP) {
                        r.reg = src.reg;
                        r.ver = ver[src.reg];
                        if (a.width == 4)
                            r.val = val[src.reg];
                        push_record(rec, r);
                    } else if (src.kind == Operand::IMM) {
                        r.imm = src;
                        push_record(rec, r);
                    }
                }
            } else if (any || (o.base == ESP)) {
                slot_reach[i] = 1;
                if (a.write)
                    rec.clear();
            }
        }
        if (f.call) {
            /* the callee keeps %ebx, %esi, %edi and %ebp */
            for (int r : {EAX, ECX, EDX}) {
                val[r] = Value();
                val[r].kind = Value::C;
                ver[r] = next_ver++;
            }
            if (in.call_pops < 0 || open.empty()) {
                new_epoch();
                continue;
            }
            /* the slots above the argument area (reserved by the latest
               decrease still open) keep their contents; those that hold
               a constant or a frame address are known after the call */
            int area_top = open.back();
            delta += in.call_pops;
            for (size_t k = rec.size(); k-- > 0;) {
                const Record &r = rec[k];
                bool known = r.reg < 0 || r.val.kind == Value::FRAME || r.val.kind == Value::IMM
                             || r.reg == EBX || r.reg == ESI || r.reg == EDI;
                if (r.off < area_top || r.off < delta || !known)
                    rec.erase(rec.begin() + (long) k);
            }
            continue;
        }
        /* the new values of the registers written */
        int step;
        if (esp_step(in, step)) {
            if (step < 0)
                open.push_back(delta);
            delta += step;
            while (!open.empty() && open.back() <= delta)
                open.pop_back();
            for (size_t k = rec.size(); k-- > 0;)
                if (rec[k].off < delta)
                    rec.erase(rec.begin() + (long) k);
            continue;
        }
        if (f.esp == Info::ESP_ADD) {
            int off = delta + (f.esp_add < 0 ? f.esp_add : 0);
            if (f.esp_add < 0)
                open.push_back(delta);
            delta += f.esp_add;
            while (!open.empty() && open.back() <= delta)
                open.pop_back();
            if (in.op == "pushl") {
                const Operand &src = in.ops[0];
                Record r{off, 4, -1, 0, Operand(), Value()};
                if (src.kind == Operand::REG && src.reg != ESP) {
                    r.reg = src.reg;
                    r.ver = ver[src.reg];
                    r.val = val[src.reg];
                    push_record(rec, r);
                } else if (src.kind == Operand::IMM) {
                    r.imm = src;
                    push_record(rec, r);
                }
            } else {
                for (size_t k = rec.size(); k-- > 0;)
                    if (rec[k].off < delta)
                        rec.erase(rec.begin() + (long) k);
            }
        }
        for (int r = 0; r < NREGS; r++) {
            Lanes l = reg_lanes(r, 4, false);
            if (!(f.def & l))
                continue;
            Value nv;
            nv.kind = Value::C;
            bool full = (f.def & l) == l;
            const Operand *src = in.ops.size() >= 1 ? &in.ops[0] : nullptr;
            bool any_input = false;
            for (int s = 0; s < NREGS; s++)
                if ((f.use & reg_lanes(s, 4, false)) && val[s].kind == Value::ANY)
                    any_input = true;
            if (r == ESP || (f.use & reg_lanes(ESP, 4, false)))
                any_input = true;
            if (!full) {
                nv.kind = val[r].kind == Value::ANY || any_input ? Value::ANY : Value::C;
            } else if (in.op == "movl" && src->kind == Operand::IMM) {
                nv.kind = Value::IMM;
                nv.n = src->value;
                nv.sym = src->sym;
            } else if (in.op == "movl" && src->kind == Operand::REG) {
                nv = val[src->reg];
                if (src->reg == ESP)
                    nv.kind = Value::ANY;
            } else if (in.op == "movl" && src->kind == Operand::MEM) {
                nv.kind = Value::C;
            } else if (in.op == "leal" && src->index < 0 && src->base == EBP && src->sym.empty()) {
                nv.kind = Value::FRAME;
                nv.n = src->value;
            } else if (in.op == "leal" && src->index < 0 && src->base < 0) {
                nv.kind = Value::IMM;
                nv.n = src->value;
                nv.sym = src->sym;
            } else if ((in.op == "addl" || in.op == "subl") && src->kind == Operand::IMM
                       && src->sym.empty() && in.ops[1].is_reg(r)
                       && (val[r].kind == Value::FRAME || val[r].kind == Value::IMM)) {
                nv = val[r];
                nv.n += in.op == "addl" ? src->value : -src->value;
                nv.n = (long) (int32_t) (uint32_t) (unsigned long) nv.n;
            } else if (in.op == "imull" && in.ops.size() == 3 && in.ops[1].kind == Operand::REG
                       && in.ops[1].size == 4 && val[in.ops[1].reg].kind == Value::IMM
                       && val[in.ops[1].reg].sym.empty()) {
                nv.kind = Value::IMM;
                nv.n = (long) (int32_t) ((uint32_t) in.ops[0].value
                                         * (uint32_t) val[in.ops[1].reg].n);
            } else if (in.op == "negl" && val[r].kind == Value::IMM && val[r].sym.empty()) {
                nv.kind = Value::IMM;
                nv.n = (long) (int32_t) (0u - (uint32_t) val[r].n);
            } else if ((in.op == "sall" || in.op == "shll") && src->kind == Operand::IMM
                       && src->sym.empty() && val[r].kind == Value::IMM && val[r].sym.empty()) {
                nv.kind = Value::IMM;
                nv.n = (long) (int32_t) ((uint32_t) val[r].n << (src->value & 31));
            } else if (any_input) {
                nv.kind = Value::ANY;
            }
            /* the frame pointer addresses the frame, never the slots */
            if (r == EBP)
                nv = Value(), nv.kind = Value::C;
            val[r] = nv;
            ver[r] = next_ver++;
        }
    }
    return changed;
}

/* ---- dead stores into slots ---- */

bool Function::dead_store_pass(size_t begin, size_t end)
{
    bool changed = false;
    /* the slot offset (from the block's entry %esp) of every instruction */
    std::vector<int> delta(end - begin + 1, 0);
    std::vector<int> epoch(end - begin + 1, 0);
    int d = 0, e = 0;
    for (size_t i = begin; i < end; i++) {
        delta[i - begin] = d;
        epoch[i - begin] = e;
        if (code[i].kind != Insn::OP)
            continue;
        int step;
        if (esp_step(code[i], step))
            d += step;
        else if (info[i].esp == Info::ESP_ADD)
            d += info[i].esp_add;
        else if (resets_esp(code[i], info[i]))
            e++, d = 0;
    }
    for (size_t i = begin; i < end; i++) {
        Insn &in = code[i];
        const Info &f = info[i];
        if (in.kind != Insn::OP || in.ops.size() != 2 || f.barrier
            || in.op.compare(0, 3, "mov") != 0 || in.op.size() != 4 || f.nmem != 1
            || !f.mem[0].write || f.mem[0].opnd != 1)
            continue;
        const Operand &o = in.ops[1];
        if (o.base != ESP || o.index >= 0 || !o.sym.empty())
            continue;
        int off = delta[i - begin] + (int) o.value, width = f.mem[0].width;
        bool dead = false;
        size_t stop = end - i > WINDOW ? i + WINDOW : end;
        for (size_t j = i + 1; j < stop; j++) {
            const Insn &c = code[j];
            const Info &g = info[j];
            if (c.kind != Insn::OP)
                continue;
            /* leave pops the slots pushed since the block or the last
               change of %esp by other means (frame memory is reserved by
               those) */
            if (c.op == "leave" && !g.barrier) {
                dead = off + width <= 0;
                break;
            }
            if (g.barrier || g.call || g.ret || epoch[j - begin] != epoch[i - begin]
                || resets_esp(c, g) || slot_reach[j])
                break;
            bool read = false, covered = false, unknown = false;
            for (int m = 0; m < g.nmem; m++) {
                const Access &a = g.mem[m];
                int aoff;
                if (a.opnd < 0) {
                    aoff = delta[j - begin] + (g.esp_add < 0 ? g.esp_add : 0);
                } else {
                    const Operand &p = c.ops[a.opnd];
                    bool slot = p.base == ESP && p.index < 0 && p.sym.empty();
                    if (!slot) {
                        /* through a register that may point into the slots */
                        if (p.base == ESP || p.index == ESP)
                            unknown = true;
                        continue;
                    }
                    aoff = delta[j - begin] + (int) p.value;
                }
                if (!overlaps(aoff, a.width, off, width))
                    continue;
                if (a.read)
                    read = true;
                else if (aoff <= off && aoff + a.width >= off + width)
                    covered = true;
                else
                    unknown = true;
            }
            /* a register that is not the stack pointer but was derived
               from it may address the slots: any use of one stops */
            /* accesses through other registers are the program's own
               objects, never the slots */
            if (read || unknown)
                break;
            if (covered) {
                dead = true;
                break;
            }
            int step;
            int after = delta[j - begin];
            if (esp_step(c, step))
                after += step;
            else if (g.esp == Info::ESP_ADD)
                after += g.esp_add;
            if (after >= off + width) {
                dead = true;
                break;
            }
            if (after > off)
                break;
        }
        if (dead) {
            remove(i);
            changed = true;
        }
    }
    return changed;
}

/* ---- rules that need liveness ---- */

bool Function::try_dead_code(size_t i)
{
    const Info &f = info[i];
    if (!f.pure || f.barrier || (f.def & ALWAYS_LIVE))
        return false;
    for (int m = 0; m < f.nmem; m++) {
        /* a read of the program's memory stays; one of a slot may go */
        const Operand &o = code[i].ops[f.mem[m].opnd];
        if (f.mem[m].write || o.base != ESP || o.index >= 0 || !o.sym.empty())
            return false;
    }
    if (f.def & live_out[i])
        return false;
    remove(i);
    return true;
}

/* "subl $N, %esp" whose slot nothing in between uses, with its
   "addl $N, %esp". */
bool Function::try_pair(size_t i, size_t end)
{
    int step;
    if (!esp_step(code[i], step) || step >= 0 || (live_out[i] & FLAGS))
        return false;
    int size = -step;
    int inner = 0;  /* %esp below the slot's start, inside */
    std::vector<std::pair<size_t, int>> outer;  /* operands to move */
    size_t stop = end - i > WINDOW ? i + WINDOW : end;
    for (size_t j = i + 1; j < stop; j++) {
        const Insn &c = code[j];
        const Info &g = info[j];
        if (c.kind != Insn::OP)
            continue;
        if (g.barrier || g.call || g.ret || g.jump)
            return false;
        if (c.op == "leave") {
            /* the slot is released with the frame */
            for (auto &p : outer) {
                code[p.first].ops[(size_t) p.second].value -= size;
                refresh(p.first);
            }
            remove(i);
            touched = j;
            return true;
        }
        int s;
        if (esp_step(c, s)) {
            if (s > 0 && inner == 0) {
                if (s != size || (live_out[j] & FLAGS))
                    return false;
                for (auto &p : outer) {
                    code[p.first].ops[(size_t) p.second].value -= size;
                    refresh(p.first);
                }
                remove(i);
                remove(j);
                touched = j;
                return true;
            }
            inner += s;
            if (inner > 0)
                return false;
            continue;
        }
        if (resets_esp(c, g))
            return false;
        /* %esp as a value, or a push or pop, stops it */
        if (g.esp == Info::ESP_ADD)
            return false;
        for (size_t k = 0; k < c.ops.size(); k++) {
            const Operand &p = c.ops[k];
            if (p.kind == Operand::REG && p.reg == ESP)
                return false;
            if (p.kind == Operand::MEM && p.index == ESP)
                return false;
            if (p.kind == Operand::MEM && p.base == ESP) {
                if (!p.sym.empty() || p.index >= 0 || c.op == "leal")
                    return false;
                int width = 0;
                for (int m = 0; m < g.nmem; m++)
                    if (g.mem[m].opnd == (int) k)
                        width = g.mem[m].width;
                if (width == 0)
                    return false;
                long a = inner + p.value;  /* from the slot's start */
                if (a + width <= 0)
                    continue;
                if (a >= size) {
                    outer.push_back({j, (int) k});
                    continue;
                }
                return false;
            }
        }
    }
    return false;
}

/* Whether the instruction at j reads register r (some lane), other than
   through operand skip. */
bool reads_reg_elsewhere(const Insn &c, const Info &g, int r, int skip)
{
    Lanes l = reg_lanes(r, 4, false);
    Lanes others = g.use & ~FLAGS;
    /* the operands' own reads */
    Lanes ops = 0;
    for (size_t k = 0; k < c.ops.size(); k++)
        if ((int) k != skip)
            ops |= operand_reads(c.ops[k]);
    Lanes explicit_all = 0;
    for (size_t k = 0; k < c.ops.size(); k++)
        explicit_all |= operand_reads(c.ops[k]);
    /* implicit reads: what the instruction reads beyond its operands */
    Lanes implicit = others & ~explicit_all;
    return ((ops | implicit) & l) != 0;
}

/* "movl A, %r" and a later instruction that reads %r once, after which
   %r is dead: that instruction reads A. */
bool Function::try_combine(size_t i, size_t end)
{
    Insn &mv = code[i];
    if (mv.op != "movl" || mv.ops.size() != 2 || mv.ops[1].kind != Operand::REG
        || mv.ops[1].size != 4 || info[i].barrier)
        return false;
    const Operand a = mv.ops[0];
    int r = mv.ops[1].reg;
    if (r == ESP || r == EBP || (a.kind == Operand::REG && (a.size != 4 || a.reg == ESP)))
        return false;
    if (a.kind == Operand::MEM && (a.base == r || a.index == r))
        return false;
    Lanes rl = reg_lanes(r, 4, false);
    Lanes a_regs = operand_reads(a);
    bool a_mem = a.kind == Operand::MEM;
    bool a_slot = a_mem && (a.base == ESP || a.index == ESP);
    size_t j = i;
    for (int gap = 0; gap < 6; gap++) {
        j = next_op(j, end);
        if (j >= end)
            return false;
        const Insn &c = code[j];
        const Info &g = info[j];
        if (g.barrier || g.call || g.jump || g.ret)
            return false;
        if ((g.use & rl) != 0)
            break;
        if ((g.def & (rl | a_regs)) != 0)
            return false;
        /* A in memory must not change, nor its address, and no other
           memory access moves across the read of A */
        if (a_mem) {
            if (g.nmem > 0 || resets_esp(c, g) || g.esp == Info::ESP_ADD)
                return false;
            int s;
            if (a_slot && esp_step(c, s))
                return false;
        }
    }
    Insn &c = code[j];
    const Info &g = info[j];
    /* r must be dead after j but for what j writes of it */
    if ((live_out[j] & rl & ~g.def) != 0)
        return false;
    if (g.def & rl) {
        /* j writes r: only as its destination operand, which is fine */
        bool dst = c.ops.size() == 2 && c.ops[1].is_reg(r);
        if (!dst)
            return false;
    }
    size_t n = c.ops.size();
    int sz = suffix_size(c.op);
    std::string_view stem = c.op;
    if (sz != 0)
        stem.remove_suffix(1);
    auto other_is_mem = [&](size_t k) { return c.ops[1 - k].kind == Operand::MEM; };
    int target = -1;
    bool as_base = false;
    if (n == 2 && sz == 4 && is_integer_value_op(c.op, n) && c.ops[0].is_reg(r)
        && !reads_reg_elsewhere(c, g, r, 0)) {
        if (a.kind == Operand::IMM || a.kind == Operand::REG || !other_is_mem(0))
            target = 0;
    } else if (n == 2 && sz == 4 && (stem == "cmp" || stem == "test") && c.ops[1].is_reg(r)
               && !reads_reg_elsewhere(c, g, r, 1)) {
        if (a.kind == Operand::REG || (a.kind == Operand::MEM && !other_is_mem(1)))
            target = 1;
    } else if (n == 2 && c.op == "imull" && c.ops[0].is_reg(r) && a.kind != Operand::IMM
               && !reads_reg_elsewhere(c, g, r, 0)) {
        target = 0;
    } else if (a.kind == Operand::REG) {
        /* r as the base or index of one memory operand */
        for (size_t k = 0; k < n; k++) {
            const Operand &p = c.ops[k];
            if (p.kind == Operand::MEM && (p.base == r || p.index == r) && !(p.base == r && p.index == r)
                && !reads_reg_elsewhere(c, g, r, (int) k)) {
                if (p.index == r && a.reg == ESP)
                    return false;
                target = (int) k;
                as_base = true;
            }
        }
    }
    if (target < 0)
        return false;
    if (as_base) {
        Operand &p = c.ops[(size_t) target];
        if (p.base == r)
            p.base = a.reg;
        else
            p.index = a.reg;
    } else {
        if (a.kind == Operand::IMM && !immediate_allowed(c, (size_t) target, a))
            return false;
        c.ops[(size_t) target] = a;
    }
    refresh(j);
    remove(i);
    touched = j;
    return true;
}

/* "setCC %al; movzbl %al, %eax; testl %eax, %eax; je/jne L", %eax and the
   flags dead after: "jNCC/jCC L". */
bool Function::try_fuse(size_t i, size_t end)
{
    Insn &set = code[i];
    if (!starts(set.op, "set") || set.ops.size() != 1 || set.ops[0].kind != Operand::REG
        || set.ops[0].size != 1 || set.ops[0].high || !is_condition(set.op.substr(3)))
        return false;
    int r = set.ops[0].reg;
    size_t j = next_op(i, end);
    size_t k = j < end ? next_op(j, end) : end;
    size_t m = k < end ? next_op(k, end) : end;
    if (m >= end)
        return false;
    const Insn &z = code[j], &t = code[k];
    Insn &jc = code[m];
    if (z.op != "movzbl" || z.ops.size() != 2 || z.ops[0].kind != Operand::REG
        || z.ops[0].reg != r || z.ops[0].size != 1 || z.ops[0].high || !z.ops[1].is_reg(r))
        return false;
    if (t.op != "testl" || t.ops.size() != 2 || !t.ops[0].is_reg(r) || !t.ops[1].is_reg(r))
        return false;
    if ((jc.op != "je" && jc.op != "jne" && jc.op != "jz" && jc.op != "jnz") || info[m].barrier)
        return false;
    if (live_out[m] & (reg_lanes(r, 4, false) | FLAGS))
        return false;
    std::string cc = set.op.substr(3);
    std::string jcc = jc.op == "je" || jc.op == "jz" ? negated(cc) : cc;
    if (jcc.empty())
        return false;
    jc.op = "j" + jcc;
    refresh(m);
    remove(i);
    remove(j);
    remove(k);
    touched = m;
    return true;
}

/* The byte or word that "movzbl/movsbl/movzwl/movswl A, %r" extends:
   its width (1 or 2), or 0 for another instruction. */
int extension_width(const Insn &in)
{
    if (in.kind != Insn::OP || in.ops.size() != 2 || in.op.size() != 6
        || !(starts(in.op, "movz") || starts(in.op, "movs")) || in.op[5] != 'l'
        || in.ops[1].kind != Operand::REG || in.ops[1].size != 4)
        return 0;
    return in.op[4] == 'b' ? 1 : in.op[4] == 'w' ? 2 : 0;
}

/* "movXbl A, %r1; movYbl %r1l, %r2" (or words), %r1 dead after: the
   second extends A's byte itself, "movYbl A, %r2". */
bool Function::try_extend_twice(size_t i, size_t end)
{
    int w = extension_width(code[i]);
    size_t j = next_op(i, end);
    if (w == 0 || j >= end || extension_width(code[j]) != w || info[i].barrier || info[j].barrier)
        return false;
    const Operand a = code[i].ops[0];
    int r1 = code[i].ops[1].reg;
    Insn &second = code[j];
    const Operand &b = second.ops[0];
    if (b.kind != Operand::REG || b.reg != r1 || b.high || b.size != w)
        return false;
    int r2 = second.ops[1].reg;
    if (r2 != r1 && (live_out[j] & reg_lanes(r1, 4, false)))
        return false;
    second.ops[0] = a;
    refresh(j);
    remove(i);
    touched = j;
    return true;
}

bool is_commutative(const std::string &op)
{
    return op == "addl" || op == "andl" || op == "orl" || op == "xorl" || op == "imull";
}

/* "movl %a, %b; movl M, %a; OPl %b, %a" for a commutative OP, %b dead
   after and not in M: "OPl M, %a". */
bool Function::try_commute(size_t i, size_t end)
{
    const Insn &mv = code[i];
    if (mv.op != "movl" || mv.ops.size() != 2 || mv.ops[0].kind != Operand::REG
        || mv.ops[1].kind != Operand::REG || mv.ops[0].size != 4 || mv.ops[1].size != 4)
        return false;
    int a = mv.ops[0].reg, b = mv.ops[1].reg;
    if (a == b || a == ESP || a == EBP || b == ESP || b == EBP)
        return false;
    size_t j = next_op(i, end);
    size_t k = j < end ? next_op(j, end) : end;
    if (k >= end || info[j].barrier || info[k].barrier)
        return false;
    const Insn &load = code[j];
    Insn &opi = code[k];
    if (load.op != "movl" || load.ops.size() != 2 || !load.ops[1].is_reg(a)
        || (operand_reads(load.ops[0]) & reg_lanes(b, 4, false)))
        return false;
    if (!is_commutative(opi.op) || opi.ops.size() != 2 || !opi.ops[0].is_reg(b)
        || !opi.ops[1].is_reg(a) || (live_out[k] & reg_lanes(b, 4, false)))
        return false;
    const Operand m = load.ops[0];
    if (m.kind == Operand::IMM && !immediate_allowed(opi, 0, m))
        return false;
    if (m.kind == Operand::REG && m.size != 4)
        return false;
    opi.ops[0] = m;
    refresh(k);
    remove(i);
    remove(j);
    touched = k;
    return true;
}

/* "movl %r, S" into a slot word S that only 4-byte integer instructions
   read before it is popped or overwritten, and a scratch register %x
   that nothing in between uses and that is dead after the store: the
   word lives in %x instead. */
bool Function::try_promote(size_t i, size_t end)
{
    const Insn &st = code[i];
    const Info &f = info[i];
    if (st.op != "movl" || st.ops.size() != 2 || f.barrier || st.ops[0].kind != Operand::REG
        || st.ops[0].size != 4 || st.ops[0].reg == ESP)
        return false;
    const Operand &s = st.ops[1];
    if (s.kind != Operand::MEM || s.base != ESP || s.index >= 0 || !s.sym.empty())
        return false;
    int off = (int) s.value, delta = 0;
    std::vector<std::pair<size_t, int>> reads;
    bool died = false;
    size_t stop = end - i > WINDOW ? i + WINDOW : end;
    for (size_t j = i + 1; j < stop && !died; j++) {
        const Insn &c = code[j];
        const Info &g = info[j];
        if (c.kind != Insn::OP)
            continue;
        if (g.barrier || g.call || g.ret || g.jump || slot_reach[j] || resets_esp(c, g))
            return false;
        bool read_here = false;
        for (int m = 0; m < g.nmem; m++) {
            const Access &a = g.mem[m];
            int aoff;
            if (a.opnd < 0) {
                aoff = delta + (g.esp_add < 0 ? g.esp_add : 0);
            } else {
                const Operand &p = c.ops[a.opnd];
                if (!(p.base == ESP && p.index < 0 && p.sym.empty())) {
                    if (p.base == ESP || p.index == ESP)
                        return false;
                    continue;
                }
                aoff = delta + (int) p.value;
            }
            if (!overlaps(aoff, a.width, off, 4))
                continue;
            if (a.read && !a.write && a.opnd >= 0 && aoff == off && a.width == 4
                && suffix_size(c.op) == 4
                && (is_integer_value_op(c.op, c.ops.size()) || (c.op == "imull" && c.ops.size() == 2
                                                                && a.opnd == 0))) {
                reads.push_back({j, a.opnd});
                read_here = true;
            } else if (a.write && !a.read && aoff <= off && aoff + a.width >= off + 4
                       && !read_here) {
                died = true;
            } else {
                return false;
            }
        }
        if (died)
            break;
        int step;
        if (esp_step(c, step))
            delta += step;
        else if (g.esp == Info::ESP_ADD)
            delta += g.esp_add;
        if (delta >= off + 4)
            died = true;
        else if (delta > off)
            return false;
    }
    if (!died || reads.empty())
        return false;
    /* the instructions after the last read may use the register */
    size_t last = reads.back().first;
    Lanes between = 0;
    for (size_t j = i + 1; j <= last; j++)
        if (code[j].kind == Insn::OP)
            between |= info[j].use | (j < last ? info[j].def : 0);
    int x = -1;
    for (int r : {ECX, EDX, EAX}) {
        Lanes l = reg_lanes(r, 4, false);
        if (!(between & l) && !(live_out[i] & l)) {
            x = r;
            break;
        }
    }
    if (x < 0)
        return false;
    Operand reg;
    reg.kind = Operand::REG;
    reg.reg = x;
    code[i].ops[1] = reg;
    refresh(i);
    for (auto &rd : reads) {
        code[rd.first].ops[(size_t) rd.second] = reg;
        refresh(rd.first);
    }
    touched = last;
    return true;
}

/* "imull $2^k, %r, %r" (or "imull $2^k, %r") with the flags dead:
   "sall $k, %r", nothing for 1. */
bool Function::try_scale(size_t i)
{
    Insn &in = code[i];
    size_t n = in.ops.size();
    if (in.op != "imull" || info[i].barrier || (live_out[i] & FLAGS) || n < 2
        || in.ops[0].kind != Operand::IMM || !in.ops[0].sym.empty()
        || in.ops[n - 1].kind != Operand::REG || (n == 3 && !(in.ops[1].kind == Operand::REG
                                                             && in.ops[1].reg == in.ops[2].reg)))
        return false;
    long v = in.ops[0].value;
    if (v <= 0 || (v & (v - 1)) != 0)
        return false;
    if (v == 1) {
        remove(i);
        return true;
    }
    int k = 0;
    while ((1L << k) != v)
        k++;
    Operand count;
    count.kind = Operand::IMM;
    count.value = k;
    Operand dst = in.ops[n - 1];
    in.op = "sall";
    in.ops = {count, dst};
    refresh(i);
    return true;
}

/* "movl $sym, %a; addl %b, %a" with the flags dead: "leal sym(%b), %a";
   "leal M, %a" and a memory operand based on %a alone in the next
   instruction, %a dead after it: that operand is M moved by its
   displacement. */
bool Function::try_address(size_t i, size_t end)
{
    Insn &in = code[i];
    if (in.ops.size() != 2 || info[i].barrier || !(in.ops[1].kind == Operand::REG
                                                   && in.ops[1].size == 4))
        return false;
    int a = in.ops[1].reg;
    if (a == ESP || a == EBP)
        return false;
    /* the instruction that next reads or writes %a */
    size_t j = next_op(i, end);
    for (int gap = 0; gap < 4 && j < end && in.op == "movl"; gap++) {
        const Info &g = info[j];
        if (g.barrier || g.call || g.jump || g.ret || ((g.use | g.def) & reg_lanes(a, 4, false)))
            break;
        j = next_op(j, end);
    }
    if (j >= end || info[j].barrier)
        return false;
    Insn &c = code[j];
    if (in.op == "movl" && in.ops[0].kind == Operand::IMM && c.op == "addl" && c.ops.size() == 2
        && c.ops[0].kind == Operand::REG && c.ops[0].size == 4 && c.ops[0].reg != a
        && c.ops[1].is_reg(a) && !(live_out[j] & FLAGS)) {
        Operand m;
        m.kind = Operand::MEM;
        m.sym = in.ops[0].sym;
        m.value = in.ops[0].value;
        m.base = c.ops[0].reg;
        c.op = "leal";
        c.ops[0] = m;
        refresh(j);
        remove(i);
        touched = j;
        return true;
    }
    size_t k = next_op(j, end);
    if (in.op == "movl" && in.ops[0].kind == Operand::IMM && c.op == "addl" && c.ops.size() == 2
        && c.ops[1].is_reg(a) && !(operand_reads(c.ops[0]) & reg_lanes(a, 4, false))
        && (c.ops[0].kind == Operand::MEM || (c.ops[0].kind == Operand::REG && c.ops[0].size == 4))
        && !(live_out[j] & FLAGS) && k < end && !info[k].barrier
        && !(live_out[k] & reg_lanes(a, 4, false) & ~info[k].def)) {
        /* "movl $sym, %a; addl X, %a; ... sym2(%a) ...": "movl X, %a; ... sym+sym2(%a) ..." */
        Insn &u = code[k];
        for (size_t q = 0; q < u.ops.size(); q++) {
            const Operand &p = u.ops[q];
            if (p.kind == Operand::MEM && p.base == a && p.index < 0 && !p.star
                && (p.sym.empty() || in.ops[0].sym.empty()) && u.op != "leal") {
                /* %a, now its own value less the constant, must be read
                   nowhere else */
                Insn v = u;
                v.ops[q].base = -1;
                v.ops[q].sym = p.sym.empty() ? in.ops[0].sym : p.sym;
                v.ops[q].value += in.ops[0].value;
                v.changed = true;
                Info vi = describe(v);
                if (vi.barrier || (vi.use & reg_lanes(a, 4, false)))
                    continue;
                u.ops[q].sym = v.ops[q].sym;
                u.ops[q].value = v.ops[q].value;
                refresh(k);
                in.ops[0] = c.ops[0];
                refresh(i);
                remove(j);
                touched = k;
                return true;
            }
        }
    }
    if (in.op != "leal" || (live_out[j] & reg_lanes(a, 4, false) & ~info[j].def))
        return false;
    const Operand m = in.ops[0];
    if (m.base == a || m.index == a)
        return false;
    int target = -1;
    for (size_t k = 0; k < c.ops.size(); k++) {
        const Operand &p = c.ops[k];
        if (p.kind == Operand::MEM && p.base == a && p.index < 0 && !p.star
            && (p.sym.empty() || m.sym.empty()) && !reads_reg_elsewhere(c, info[j], a, (int) k))
            target = (int) k;
    }
    if (target < 0)
        return false;
    Operand &p = c.ops[(size_t) target];
    Operand np = m;
    np.value += p.value;
    if (np.sym.empty())
        np.sym = p.sym;
    np.star = p.star;
    p = np;
    refresh(j);
    remove(i);
    touched = j;
    return true;
}

/* "movl M, %a; OPl X, %a; movl %a, M" with %a dead after: "OPl X, M"
   (M a frame word or a global: the same single read and write). */
bool Function::try_update(size_t i, size_t end)
{
    const Insn &ld = code[i];
    if (ld.op != "movl" || ld.ops.size() != 2 || info[i].barrier || ld.ops[0].kind != Operand::MEM
        || ld.ops[1].kind != Operand::REG || ld.ops[1].size != 4)
        return false;
    const Operand m = ld.ops[0];
    int a = ld.ops[1].reg;
    if (m.index >= 0 || (m.base >= 0 && m.base != EBP) || a == ESP || a == EBP)
        return false;
    size_t j = next_op(i, end);
    size_t k = j < end ? next_op(j, end) : end;
    if (k >= end || info[j].barrier || info[k].barrier)
        return false;
    Insn &op = code[j];
    const Insn &st = code[k];
    static const char *const ops[] = {"addl", "subl", "andl", "orl", "xorl", nullptr};
    bool known = false;
    for (int q = 0; ops[q] != nullptr; q++)
        if (op.op == ops[q])
            known = true;
    if (!known || op.ops.size() != 2 || !op.ops[1].is_reg(a) || op.ops[0].kind == Operand::MEM
        || (operand_reads(op.ops[0]) & reg_lanes(a, 4, false)))
        return false;
    if (st.op != "movl" || st.ops.size() != 2 || !st.ops[0].is_reg(a)
        || st.ops[1].kind != Operand::MEM || st.ops[1].base != m.base || st.ops[1].index >= 0
        || st.ops[1].value != m.value || st.ops[1].sym != m.sym
        || (live_out[k] & reg_lanes(a, 4, false)))
        return false;
    op.ops[1] = m;
    refresh(j);
    remove(i);
    remove(k);
    touched = k;
    return true;
}

/* ---- the x87 stack ---- */

/* An x87 instruction's change of the stack's depth and how many of the
   registers on top it reads or writes; false for one not described. */
/* Whether operand k of the instruction is a register it only writes (the
   destination of a move, an extension or leal). */
bool only_written(const Insn &in, size_t k)
{
    static const char *const moves[] = {"movl", "movzbl", "movsbl", "movzwl", "movswl",
                                        "leal", nullptr};
    if (in.ops.size() != 2 || k != 1 || in.ops[1].kind != Operand::REG || in.ops[1].size != 4)
        return false;
    for (int n = 0; moves[n]; n++)
        if (in.op == moves[n])
            return true;
    return false;
}

/* "addl $c, %r" (or subl, or "leal c(%r), %r") followed by an
   instruction that reads %r only as the base or index of its memory
   operands, after which %r is dead or written again: the constant goes
   into the displacements ("addl $8, %eax; movl (%eax), %ecx" is "movl
   8(%eax), %ecx"). */
bool Function::try_displace(size_t i, size_t end)
{
    Insn &in = code[i];
    if (in.ops.size() != 2 || info[i].barrier || in.ops[1].kind != Operand::REG
        || in.ops[1].size != 4)
        return false;
    int r = in.ops[1].reg;
    long c;
    if ((in.op == "addl" || in.op == "subl") && in.ops[0].kind == Operand::IMM
        && in.ops[0].sym.empty() && !(live_out[i] & FLAGS))
        c = in.op == "addl" ? in.ops[0].value : -in.ops[0].value;
    else if (in.op == "leal" && in.ops[0].kind == Operand::MEM && in.ops[0].base == r
             && in.ops[0].index < 0 && in.ops[0].sym.empty())
        c = in.ops[0].value;
    else
        return false;
    if (r == ESP || r == EBP)
        return false;
    size_t j = next_op(i, end);
    if (j >= end || info[j].barrier || info[j].call || info[j].jump || info[j].ret)
        return false;
    Insn next = code[j];
    bool used = false;
    for (size_t k = 0; k < next.ops.size(); k++) {
        Operand &o = next.ops[k];
        if (o.kind == Operand::REG && o.reg == r && !only_written(next, k))
            return false;
        if (o.kind != Operand::MEM || o.star)
            continue;
        if (o.base == r && o.index == r)
            return false;
        if (o.base == r) {
            o.value += c;
            used = true;
        } else if (o.index == r) {
            o.value += c * o.scale;
            used = true;
        }
    }
    if (!used)
        return false;
    next.changed = true;
    Info g = describe(next);
    Lanes lanes = reg_lanes(r, 4, false);
    Lanes explicit_reads = 0;
    for (const Operand &o : next.ops)
        explicit_reads |= operand_reads(o);
    if (g.barrier || (g.use & ~explicit_reads & lanes))
        return false;  /* read otherwise too */
    if ((live_out[j] & lanes) && (g.def & lanes) != lanes)
        return false;  /* the sum is read after */
    code[j] = next;
    refresh(j);
    remove(i);
    touched = j;
    return true;
}

/* "movl %a, %b; OP X, %b; movl %b, %a" with %b dead after is "OP X, %a"
   (X not %b): the operation done where its result goes. */
bool Function::try_roundtrip(size_t i, size_t end)
{
    const Insn &in = code[i];
    if (in.op != "movl" || in.ops.size() != 2 || in.ops[0].kind != Operand::REG
        || in.ops[0].size != 4 || in.ops[1].kind != Operand::REG || in.ops[1].size != 4)
        return false;
    int a = in.ops[0].reg, b = in.ops[1].reg;
    if (a == b || a == ESP || b == ESP || a == EBP || b == EBP)
        return false;
    size_t j = next_op(i, end);
    size_t k = j < end ? next_op(j, end) : end;
    if (k >= end)
        return false;
    Insn &op = code[j];
    const Insn &back = code[k];
    static const char *const ops[] = {"addl", "subl", "andl", "orl", "xorl", "imull",
                                      "sall", "sarl", "shrl", nullptr};
    bool known = false;
    for (int n = 0; ops[n]; n++)
        known = known || op.op == ops[n];
    if (!known || op.ops.size() != 2 || !op.ops[1].is_reg(b) || info[j].barrier)
        return false;
    Lanes lb = reg_lanes(b, 4, false);
    if (operand_reads(op.ops[0]) & lb)
        return false;
    /* the shifts take %cl or a constant */
    if ((op.op == "sall" || op.op == "sarl" || op.op == "shrl")
        && !(op.ops[0].kind == Operand::IMM
             || (op.ops[0].kind == Operand::REG && op.ops[0].reg == ECX && op.ops[0].size == 1)))
        return false;
    if (back.op != "movl" || back.ops.size() != 2 || !back.ops[0].is_reg(b)
        || !back.ops[1].is_reg(a) || (live_out[k] & lb))
        return false;
    op.ops[1].reg = a;
    refresh(j);
    remove(i);
    remove(k);
    touched = k;
    return true;
}

/* Whether the instruction next (a rewrite of the one at j that no longer
   names %r in its operands' addresses) reads %r no more, and %r is dead
   after j or written by it. */
bool Function::only_through_memory(const Insn &next, size_t j, int r) const
{
    Info g = describe(next);
    Lanes lanes = reg_lanes(r, 4, false);
    if (g.barrier || (g.use & lanes))
        return false;
    return !(live_out[j] & lanes) || (g.def & lanes) == lanes;
}

/* "leal M, %a" (M without an index), then "addl %b, %a" with nothing
   between touching %a or M's base: "leal M(,%b), %a". */
bool Function::try_lea_add(size_t i, size_t end)
{
    const Insn &in = code[i];
    if (in.op != "leal" || in.ops.size() != 2 || in.ops[0].kind != Operand::MEM
        || in.ops[0].index >= 0 || in.ops[1].kind != Operand::REG || in.ops[1].size != 4)
        return false;
    int a = in.ops[1].reg;
    if (a == ESP || a == EBP || in.ops[0].base == a || in.ops[0].base == ESP)
        return false;
    Lanes la = reg_lanes(a, 4, false);
    size_t j = next_op(i, end);
    for (int gap = 0; gap < 3 && j < end; gap++) {
        const Info &g = info[j];
        if (g.barrier || g.call || g.jump || g.ret)
            return false;
        if (code[j].op == "addl")
            break;
        /* nothing between touches %a or writes M's base */
        if (((g.use | g.def) & la)
            || (in.ops[0].base >= 0 && (g.def & reg_lanes(in.ops[0].base, 4, false))))
            return false;
        j = next_op(j, end);
    }
    if (j >= end)
        return false;
    Insn &add = code[j];
    if (add.op != "addl" || add.ops.size() != 2 || !add.ops[1].is_reg(a)
        || add.ops[0].kind != Operand::REG || add.ops[0].size != 4 || add.ops[0].reg == a
        || add.ops[0].reg == ESP || (live_out[j] & FLAGS))
        return false;
    Operand m = in.ops[0];
    int b = add.ops[0].reg;
    if (m.base < 0) {
        m.base = b;
    } else {
        m.index = b;
        m.scale = 1;
    }
    add.op = "leal";
    add.ops[0] = m;
    refresh(j);
    remove(i);
    touched = j;
    return true;
}

/* "sall $k, %b" (k 1 to 3) and an instruction that reads %b only as the
   index of a memory operand, of scale 1, or as the base of one without
   an index, or an "addl %b, %a", after which %b is dead: the scale does
   the shift. */
bool Function::try_index_scale(size_t i, size_t end)
{
    const Insn &in = code[i];
    if (in.op != "sall" || in.ops.size() != 2 || in.ops[0].kind != Operand::IMM
        || !in.ops[0].sym.empty() || in.ops[0].value < 1 || in.ops[0].value > 3
        || in.ops[1].kind != Operand::REG || in.ops[1].size != 4 || (live_out[i] & FLAGS))
        return false;
    int b = in.ops[1].reg;
    if (b == ESP || b == EBP)
        return false;
    size_t j = next_op(i, end);
    if (j >= end || info[j].barrier || info[j].call || info[j].jump || info[j].ret)
        return false;
    Insn next = code[j];
    int scale = 1 << in.ops[0].value;
    Lanes lb0 = reg_lanes(b, 4, false);
    if (next.op == "addl" && next.ops.size() == 2 && next.ops[0].is_reg(b)
        && next.ops[1].kind == Operand::REG && next.ops[1].size == 4 && next.ops[1].reg != b
        && next.ops[1].reg != ESP && !(live_out[j] & (FLAGS | lb0))) {
        /* "sall $k, %b; addl %b, %a": "leal (%a,%b,2^k), %a" */
        Operand m;
        m.kind = Operand::MEM;
        m.base = next.ops[1].reg;
        m.index = b;
        m.scale = scale;
        code[j].op = "leal";
        code[j].ops[0] = m;
        refresh(j);
        remove(i);
        touched = j;
        return true;
    }
    bool used = false;
    for (size_t k = 0; k < next.ops.size(); k++) {
        Operand &o = next.ops[k];
        if (o.kind == Operand::REG && o.reg == b && !only_written(next, k))
            return false;
        if (o.kind != Operand::MEM || o.star)
            continue;
        if (o.index == b && o.base != b && o.scale == 1) {
            o.scale = scale;
            used = true;
        } else if (o.base == b && o.index < 0) {
            o.base = -1;
            o.index = b;
            o.scale = scale;
            used = true;
        } else if (o.base == b || o.index == b) {
            return false;
        }
    }
    if (!used)
        return false;
    /* %b is still read, as the index: its value must not be needed after */
    Info g = describe(next);
    Lanes lb = reg_lanes(b, 4, false);
    Lanes explicit_reads = 0;
    for (const Operand &o : next.ops)
        explicit_reads |= operand_reads(o);
    if (g.barrier || (g.use & ~explicit_reads & lb))
        return false;
    if ((live_out[j] & lb) && (g.def & lb) != lb)
        return false;
    next.changed = true;
    code[j] = next;
    refresh(j);
    remove(i);
    touched = j;
    return true;
}

/* "leal M, %a" and an instruction that reads %a only as the base of
   memory operands without an index, %a dead after: M in their place. */
bool Function::try_lea_fold(size_t i, size_t end)
{
    const Insn &in = code[i];
    if (in.op != "leal" || in.ops.size() != 2 || in.ops[0].kind != Operand::MEM
        || in.ops[1].kind != Operand::REG || in.ops[1].size != 4)
        return false;
    const Operand &m = in.ops[0];
    int a = in.ops[1].reg;
    if (a == ESP || a == EBP || m.base == ESP || m.index == ESP)
        return false;
    /* M may read %a itself ("leal (%a,%b,8), %a") when nothing reads the
       sum after */
    bool reads_a = m.base == a || m.index == a;
    size_t j = next_op(i, end);
    if (j >= end || info[j].barrier || info[j].call || info[j].jump || info[j].ret)
        return false;
    Insn next = code[j];
    bool used = false;
    for (size_t k = 0; k < next.ops.size(); k++) {
        Operand &o = next.ops[k];
        if (o.kind == Operand::REG && o.reg == a && !only_written(next, k))
            return false;
        if (o.kind != Operand::MEM)
            continue;
        if (o.index == a || o.star)
            return false;
        if (o.base != a)
            continue;
        if (!o.sym.empty() && !m.sym.empty())
            return false;
        o.base = m.base;
        o.index = m.index;
        o.scale = m.scale;
        o.value += m.value;
        if (o.sym.empty())
            o.sym = m.sym;
        used = true;
    }
    if (!used)
        return false;
    next.changed = true;
    if (reads_a) {
        Info g = describe(next);
        Lanes la = reg_lanes(a, 4, false);
        Lanes explicit_reads = 0;
        for (const Operand &o : next.ops)
            explicit_reads |= operand_reads(o);
        if (g.barrier || (g.use & ~explicit_reads & la)
            || ((live_out[j] & la) && (g.def & la) != la))
            return false;
    } else if (!only_through_memory(next, j, a)) {
        return false;
    }
    code[j] = next;
    refresh(j);
    remove(i);
    touched = j;
    return true;
}

/* A post-increment: "movl M, %a; movl %a, %b; addl $c, %a" with the
   flags dead after is "movl M, %b; leal c(%b), %a" (M not addressed
   through %a or %b): one copy less, M read as often. */
bool Function::try_postinc(size_t i, size_t end)
{
    const Insn &ld = code[i];
    if (ld.op != "movl" || ld.ops.size() != 2 || ld.ops[0].kind != Operand::MEM
        || ld.ops[0].star || ld.ops[1].kind != Operand::REG || ld.ops[1].size != 4
        || info[i].barrier)
        return false;
    const Operand &m = ld.ops[0];
    int a = ld.ops[1].reg;
    size_t j = next_op(i, end);
    size_t k = j < end ? next_op(j, end) : end;
    if (k >= end)
        return false;
    Insn &cp = code[j];
    const Insn &add = code[k];
    if (cp.op != "movl" || cp.ops.size() != 2 || !cp.ops[0].is_reg(a)
        || cp.ops[1].kind != Operand::REG || cp.ops[1].size != 4 || cp.ops[1].reg == a)
        return false;
    int b = cp.ops[1].reg;
    if (a == ESP || b == ESP || a == EBP || b == EBP || m.base == a || m.index == a
        || m.base == b || m.index == b)
        return false;
    if ((add.op != "addl" && add.op != "subl") || add.ops.size() != 2
        || add.ops[0].kind != Operand::IMM || !add.ops[0].sym.empty() || !add.ops[1].is_reg(a)
        || info[k].barrier || (live_out[k] & FLAGS))
        return false;
    Operand sum;
    sum.kind = Operand::MEM;
    sum.base = b;
    sum.value = add.op == "addl" ? add.ops[0].value : -add.ops[0].value;
    code[i].ops[1].reg = b;
    refresh(i);
    cp.op = "leal";
    cp.ops[0] = sum;
    cp.ops[1].reg = a;
    refresh(j);
    remove(k);
    touched = k;
    return true;
}

/* A move, extension or leal into %a, then "movl %a, %b" with %a dead
   after: the first writes %b itself. */
bool Function::try_retarget(size_t i, size_t end)
{
    Insn &in = code[i];
    if (!only_written(in, 1) || info[i].barrier)
        return false;
    int a = in.ops[1].reg;
    size_t j = next_op(i, end);
    if (j >= end)
        return false;
    const Insn &cp = code[j];
    if (cp.op != "movl" || cp.ops.size() != 2 || !cp.ops[0].is_reg(a)
        || cp.ops[1].kind != Operand::REG || cp.ops[1].size != 4 || cp.ops[1].reg == a
        || cp.ops[1].reg == ESP || (live_out[j] & reg_lanes(a, 4, false)))
        return false;
    in.ops[1].reg = cp.ops[1].reg;
    refresh(i);
    remove(j);
    touched = j;
    return true;
}

/* A jump to a label where an unconditional jump follows goes to that
   jump's target (through a few such jumps). */
bool Function::thread_jumps()
{
    std::unordered_map<std::string, size_t> at;
    for (size_t i = 0; i < code.size(); i++)
        if (code[i].kind == Insn::LABEL)
            at[code[i].op] = i;
    /* the target of the jump that the label starts with, or "" */
    auto forward = [&](const std::string &label) -> std::string {
        auto t = at.find(label);
        if (t == at.end())
            return "";
        for (size_t k = t->second + 1; k < code.size(); k++) {
            const Insn &c = code[k];
            if (c.kind == Insn::LABEL || c.kind == Insn::DELETED)
                continue;
            if (c.kind != Insn::OP || c.op != "jmp" || c.ops.size() != 1 || c.ops[0].star
                || c.ops[0].kind != Operand::MEM || c.ops[0].base >= 0 || c.ops[0].index >= 0
                || c.ops[0].value != 0 || c.ops[0].sym.empty())
                return "";
            return c.ops[0].sym;
        }
        return "";
    };
    bool changed = false;
    for (size_t i = 0; i < code.size(); i++) {
        Insn &c = code[i];
        if (c.kind != Insn::OP || c.ops.size() != 1 || c.ops[0].star
            || c.ops[0].kind != Operand::MEM || c.ops[0].base >= 0 || c.ops[0].index >= 0
            || c.ops[0].value != 0 || c.ops[0].sym.empty())
            continue;
        bool jump = c.op == "jmp" || (c.op[0] == 'j' && is_condition(c.op.substr(1)));
        if (!jump)
            continue;
        std::string target = c.ops[0].sym;
        for (int hop = 0; hop < 8; hop++) {
            std::string next = forward(target);
            if (next.empty() || next == target || next == c.ops[0].sym)
                break;
            target = next;
        }
        if (target != c.ops[0].sym) {
            c.ops[0].sym = target;
            refresh(i);
            changed = true;
        }
    }
    return changed;
}

/* A loop "L: test; jCC OUT; body; jmp L" tests at its end too: the jump
   back becomes a copy of the test and "jNCC L_r" to a label after the
   test at the top, so that each round takes one jump instead of two.
   The test is at most four integer instructions that neither move %esp
   nor call. */
bool Function::rotate_loops()
{
    /* views of the labels' names: nothing moves before the last look-up */
    std::unordered_map<std::string_view, size_t> at;
    for (size_t i = 0; i < code.size(); i++)
        if (code[i].kind == Insn::LABEL)
            at[code[i].op] = i;
    struct Rotation { size_t test, cond; };
    std::unordered_map<size_t, Rotation> by_jump;  /* the jump back's index */
    std::unordered_map<size_t, std::string> label_after;  /* cond index -> new label */
    for (size_t i = 0; i < code.size(); i++) {
        const Insn &j = code[i];
        if (j.kind != Insn::OP || j.op != "jmp" || j.ops.size() != 1 || j.ops[0].star
            || j.ops[0].kind != Operand::MEM || j.ops[0].base >= 0 || j.ops[0].index >= 0
            || j.ops[0].value != 0 || j.ops[0].sym.empty())
            continue;
        auto t = at.find(j.ops[0].sym);
        if (t == at.end() || t->second >= i)
            continue;
        size_t c = t->second + 1;
        int n = 0;
        bool ok = false;
        for (; c < i && n <= 4; c++) {
            const Insn &x = code[c];
            if (x.kind == Insn::DELETED)
                continue;
            if (x.kind != Insn::OP)
                break;
            const Info &f = info[c];
            if (f.jump) {
                ok = f.cond && !f.barrier && !negated(x.op.substr(1)).empty() && n > 0;
                break;
            }
            int step;
            if (f.barrier || f.call || f.ret || f.esp != Info::ESP_NONE || x.op[0] == 'f'
                || esp_step(x, step) || (f.def & reg_lanes(ESP, 4, false)))
                break;
            n++;
        }
        if (!ok)
            continue;
        std::string name = j.ops[0].sym + "_r";
        if (at.count(name) && label_after.find(c) == label_after.end())
            continue;
        by_jump[i] = {t->second, c};
        label_after[c] = name;
    }
    if (by_jump.empty())
        return false;
    /* the code that replaces each jump back, made before anything moves */
    std::unordered_map<size_t, std::vector<Insn>> tail_of;
    std::unordered_map<size_t, std::vector<Info>> tail_info;  /* their descriptions */
    for (const auto &r : by_jump) {
        size_t k = r.first;
        const Rotation &rot = r.second;
        std::vector<Insn> &tail = tail_of[k];
        std::vector<Info> &described = tail_info[k];
        for (size_t x = rot.test + 1; x < rot.cond; x++) {
            if (code[x].kind != Insn::OP)
                continue;
            Insn copy = code[x];
            copy.notes.clear();
            tail.push_back(copy);
            described.push_back(info[x]);
        }
        const Insn &cond = code[rot.cond];
        Insn back = cond;
        back.notes = code[k].notes;
        back.op = "j" + negated(cond.op.substr(1));
        back.ops[0].sym = label_after[rot.cond];
        back.changed = true;
        tail.push_back(back);
        described.push_back(describe(back));
        /* falls through to the exit, or jumps there */
        size_t next = k + 1;
        while (next < code.size() && code[next].kind == Insn::DELETED)
            next++;
        bool falls = false;
        for (size_t x = next; x < code.size() && code[x].kind == Insn::LABEL; x++)
            falls = falls || code[x].op == cond.ops[0].sym;
        if (!falls) {
            Insn exit = cond;
            exit.notes.clear();
            exit.op = "jmp";
            exit.changed = true;
            tail.push_back(exit);
            described.push_back(describe(exit));
        }
    }
    std::vector<Insn> out;
    std::vector<Info> out_info;
    out.reserve(code.size() + 8 * by_jump.size());
    out_info.reserve(out.capacity());
    for (size_t k = 0; k < code.size(); k++) {
        auto r = tail_of.find(k);
        if (r == tail_of.end()) {
            out.push_back(std::move(code[k]));
            out_info.push_back(info[k]);
        } else {
            for (Insn &x : r->second)
                out.push_back(std::move(x));
            for (const Info &f : tail_info[k])
                out_info.push_back(f);
        }
        auto l = label_after.find(k);
        if (l != label_after.end()) {
            Insn label;
            label.kind = Insn::LABEL;
            label.op = l->second;
            label.changed = true;  /* written from its name */
            out.push_back(label);
            out_info.push_back(Info());
        }
    }
    code.swap(out);
    info.swap(out_info);
    return true;
}

/* "movl %a, %b" and an instruction that reads %b only in the addresses
   of its memory operands, after which %b is dead or written by it: the
   addresses take %a. */
bool Function::try_copy_address(size_t i, size_t end)
{
    const Insn &cp = code[i];
    if (cp.op != "movl" || cp.ops.size() != 2 || cp.ops[0].kind != Operand::REG
        || cp.ops[0].size != 4 || cp.ops[1].kind != Operand::REG || cp.ops[1].size != 4
        || info[i].barrier)
        return false;
    int a = cp.ops[0].reg, b = cp.ops[1].reg;
    if (a == b || b == ESP || b == EBP || a == ESP)
        return false;
    size_t j = next_op(i, end);
    if (j >= end || info[j].barrier || info[j].call || info[j].jump || info[j].ret)
        return false;
    Insn next = code[j];
    bool used = false;
    for (size_t k = 0; k < next.ops.size(); k++) {
        Operand &o = next.ops[k];
        if (o.kind == Operand::REG && o.reg == b && !only_written(next, k))
            return false;
        if (o.kind != Operand::MEM)
            continue;
        if (o.base == b) {
            o.base = a;
            used = true;
        }
        if (o.index == b) {
            o.index = a;
            used = true;
        }
    }
    if (!used)
        return false;
    next.changed = true;
    if (!only_through_memory(next, j, b))
        return false;
    code[j] = next;
    refresh(j);
    remove(i);
    touched = j;
    return true;
}

/* "jCC L1; jmp L2; L1:" is "jNCC L2; L1:". */
bool Function::try_branch_over(size_t i)
{
    Insn &a = code[i];
    const Info &f = info[i];
    if (!f.jump || !f.cond || f.barrier || a.ops.size() != 1)
        return false;
    size_t j = i + 1;
    while (j < code.size() && code[j].kind == Insn::DELETED)
        j++;
    size_t k = j + 1;
    while (k < code.size() && code[k].kind == Insn::DELETED)
        k++;
    if (k >= code.size() || code[j].kind != Insn::OP || code[k].kind != Insn::LABEL)
        return false;
    const Info &g = info[j];
    if (code[j].op != "jmp" || g.barrier || code[k].op != a.ops[0].sym)
        return false;
    std::string cc = negated(a.op.substr(1));
    if (cc.empty())
        return false;
    a.op = "j" + cc;
    a.ops[0] = code[j].ops[0];
    refresh(i);
    remove(j);
    touched = j;
    return true;
}

/* Two constant steps of %esp in a row are one ("addl $16, %esp; subl $8,
   %esp" is "addl $8, %esp"), or none when they cancel; the flags that
   they set must be dead.  A release ("addl") joins a later step across
   instructions that do not use %esp or the flags. */
bool Function::try_steps(size_t i, size_t end)
{
    int a, b;
    if (!esp_step(code[i], a) || (live_out[i] & FLAGS))
        return false;
    size_t j = next_op(i, end);
    /* a release of slots may wait for the next step over instructions
       that neither address through %esp nor read the flags */
    for (int gap = 0; a > 0 && gap < 8 && j < end && !esp_step(code[j], b); gap++) {
        const Insn &c = code[j];
        const Info &g = info[j];
        if (g.barrier || g.call || g.jump || g.ret || slot_reach[j] || (g.use & FLAGS)
            || g.esp != Info::ESP_NONE || ((g.use | g.def) & reg_lanes(ESP, 4, false)))
            return false;
        for (const Operand &o : c.ops)
            if ((o.kind == Operand::MEM && (o.base == ESP || o.index == ESP))
                || (o.kind == Operand::REG && o.reg == ESP))
                return false;
        j = next_op(j, end);
    }
    if (j >= end || !esp_step(code[j], b) || (live_out[j] & FLAGS))
        return false;
    int sum = a + b;
    remove(i);
    if (sum == 0) {
        remove(j);
    } else {
        code[j].op = sum < 0 ? "subl" : "addl";
        code[j].ops[0].value = sum < 0 ? -sum : sum;
        refresh(j);
    }
    touched = j;
    return true;
}

bool fp_effect(const Insn &in, int &change, int &reach)
{
    const std::string &op = in.op;
    size_t n = in.ops.size();
    bool mem = n == 1 && in.ops[0].kind == Operand::MEM;
    auto st_reg = [&](size_t k, int &idx) {
        const Operand &o = in.ops[k];
        if (o.kind != Operand::FPREG)
            return false;
        if (o.text == "%st" || o.text == "%st(0)")
            idx = 0;
        else if (o.text.size() == 6 && starts(o.text, "%st(") && o.text[5] == ')'
                 && o.text[4] >= '0' && o.text[4] <= '7')
            idx = o.text[4] - '0';
        else
            return false;
        return true;
    };
    change = 0;
    reach = 0;
    if ((op == "fldl" || op == "flds" || op == "fildl" || op == "filds" || op == "fildll"
         || op == "fildq" || op == "fldt") && mem) {
        change = 1;
        return true;
    }
    if ((op == "fld1" || op == "fldz") && n == 0) {
        change = 1;
        return true;
    }
    if ((op == "fstpl" || op == "fstps" || op == "fstpt" || op == "fistpl" || op == "fistpll"
         || op == "fistpq" || op == "fistps" || op == "fisttpl" || op == "fisttpll") && mem) {
        change = -1;
        reach = 1;
        return true;
    }
    if ((op == "fstl" || op == "fsts" || op == "fistl" || op == "fists") && mem) {
        reach = 1;
        return true;
    }
    if ((op == "faddl" || op == "fadds" || op == "fsubl" || op == "fsubs" || op == "fsubrl"
         || op == "fsubrs" || op == "fmull" || op == "fmuls" || op == "fdivl" || op == "fdivs"
         || op == "fdivrl" || op == "fdivrs") && mem) {
        reach = 1;
        return true;
    }
    if ((op == "fchs" || op == "fabs" || op == "fsqrt" || op == "frndint") && n == 0) {
        reach = 1;
        return true;
    }
    int a, b;
    if ((op == "faddp" || op == "fmulp" || op == "fsubp" || op == "fsubrp" || op == "fdivp"
         || op == "fdivrp") && n == 2 && st_reg(0, a) && st_reg(1, b) && a == 0 && b == 1) {
        change = -1;
        reach = 2;
        return true;
    }
    if (op == "fxch" && n == 1 && st_reg(0, a) && a >= 1) {
        reach = a + 1;
        return true;
    }
    if ((op == "fld" || op == "fst" || op == "fstp") && n == 1 && st_reg(0, a)) {
        change = op == "fld" ? 1 : op == "fstp" ? -1 : 0;
        reach = a + 1;
        return true;
    }
    if (op == "fucompp" && n == 0) {
        change = -2;
        reach = 2;
        return true;
    }
    if ((op == "fucomp" || op == "fucom") && n == 1 && st_reg(0, a)) {
        change = op == "fucomp" ? -1 : 0;
        reach = a + 1;
        return true;
    }
    return false;
}

/* Whether the x87 instruction after a call, before the next label, pops
   a value: the call's result. */
bool Function::call_leaves_result(size_t i) const
{
    for (size_t k = i + 1; k < code.size(); k++) {
        const Insn &c = code[k];
        if (c.kind == Insn::LABEL || c.kind == Insn::DIRECTIVE)
            return false;
        if (c.kind != Insn::OP || c.op[0] != 'f')
            continue;
        int change, reach;
        return fp_effect(c, change, reach) && change == -1 && reach == 1
               && starts(c.op, "fstp");
    }
    return false;
}

/* The x87 depth before every instruction: 0 at the function's start,
   carried along the code and through jumps; a label reached with two
   depths, an indirect jump or an undescribed x87 instruction make the
   depths unknown from there on (to the next label reached with one). */
void Function::compute_fp_depth()
{
    size_t n = code.size();
    fp_depth.assign(n, -1);
    std::unordered_map<std::string, int> at_label;
    std::unordered_map<std::string, char> bad;
    /* two passes, so that a backward jump's depth is known at its label */
    for (int pass = 0; pass < 2; pass++) {
        int d = 0;
        for (size_t i = 0; i < n; i++) {
            const Insn &in = code[i];
            if (in.kind == Insn::LABEL) {
                auto t = at_label.find(in.op);
                if (t != at_label.end() && d >= 0 && t->second != d)
                    bad[in.op] = 1;
                if (d < 0 && t != at_label.end())
                    d = t->second;
                if (bad.count(in.op))
                    d = -1;
                if (d >= 0)
                    at_label[in.op] = d;
            }
            fp_depth[i] = d;
            if (in.kind != Insn::OP)
                continue;
            const Info &f = info[i];
            if (in.op[0] == 'f' && d >= 0) {
                int change, reach;
                if (!fp_effect(in, change, reach) || reach > d)
                    d = -1;
                else
                    d += change;
            }
            /* the x87 stack is empty at a call; the callee may leave its
               result there, which the back end pops (into a slot) before
               any other x87 instruction */
            if (is_table_jump(in) && d >= 0) {
                for (const std::string &l : listed) {
                    auto t = at_label.find(l);
                    if (t != at_label.end() && t->second != d)
                        bad[l] = 1;
                    else
                        at_label[l] = d;
                }
            }
            if (f.barrier)
                d = -1;
            else if (f.call)
                d = call_leaves_result(i) ? 1 : 0;
            if (f.jump && !f.barrier && d >= 0) {
                const std::string &l = in.ops[0].sym;
                auto t = at_label.find(l);
                if (t != at_label.end() && t->second != d)
                    bad[l] = 1;
                else
                    at_label[l] = d;
            }
            if ((f.jump && !f.cond) || f.ret)
                d = -1;
        }
    }
    for (auto &b : bad)
        for (size_t i = 0; i < n; i++)
            if (code[i].kind == Insn::LABEL && code[i].op == b.first)
                for (size_t k = i; k < n && (k == i || code[k].kind != Insn::LABEL); k++)
                    fp_depth[k] = -1;
}

/* Whether the slot bytes [off, off + width) (from %esp after j) are
   popped or wholly overwritten after j before anything reads them, in
   the block ending at end. */
bool Function::slot_dies(size_t j, int off, int width, size_t end) const
{
    int delta = 0;
    for (size_t k = j + 1; k < end; k++) {
        const Insn &c = code[k];
        const Info &g = info[k];
        if (c.kind != Insn::OP)
            continue;
        /* the frame goes */
        if ((c.op == "leave" && c.ops.empty()) || (g.ret && !g.barrier))
            return true;
        if (g.barrier || g.call || g.ret || g.jump || slot_reach[k] || resets_esp(c, g))
            return false;
        for (int m = 0; m < g.nmem; m++) {
            const Access &a = g.mem[m];
            int aoff;
            if (a.opnd < 0) {
                aoff = delta + (g.esp_add < 0 ? g.esp_add : 0);
            } else {
                const Operand &p = c.ops[a.opnd];
                if (!(p.base == ESP && p.index < 0 && p.sym.empty())) {
                    if (p.base == ESP || p.index == ESP)
                        return false;
                    continue;
                }
                aoff = delta + (int) p.value;
            }
            if (!overlaps(aoff, a.width, off, width))
                continue;
            if (a.write && !a.read && aoff <= off && aoff + a.width >= off + width)
                return true;
            return false;
        }
        int step;
        if (esp_step(c, step))
            delta += step;
        else if (g.esp == Info::ESP_ADD)
            delta += g.esp_add;
        if (delta >= off + width)
            return true;
        if (delta > off)
            return false;
    }
    return false;
}

/* Whether the x87 top before instruction i was loaded as a long double
   (fldt) by the closest x87 instruction before i in the block: its
   rounding to double ("fstpl S; fldl S") is a conversion and stays. */
bool fp_top_extended(const std::vector<Insn> &code, size_t begin, size_t i)
{
    for (size_t k = i; k-- > begin;) {
        const Insn &c = code[k];
        if (c.kind == Insn::LABEL || c.kind == Insn::DIRECTIVE)
            return false;
        if (c.kind == Insn::OP && c.op[0] == 'f')
            return c.op == "fldt";
    }
    return false;
}

bool is_slot(const Operand &o)
{
    return o.kind == Operand::MEM && o.base == ESP && o.index < 0 && o.sym.empty() && !o.star;
}

/* "fstpl S" of an exact double and the "fldl S" that next reads slot S,
   S dead after, with the x87 registers in between used above it alone:
   the value stays on the x87 stack (an fxch when one value was pushed
   above it meanwhile). */
bool Function::try_fp_keep(size_t i, size_t end)
{
    Insn &st = code[i];
    if (st.op != "fstpl" || st.ops.size() != 1 || !is_slot(st.ops[0]) || fp_depth[i] < 1)
        return false;
    /* the closest x87 instruction before i must be in the block */
    int off = (int) st.ops[0].value, delta = 0;
    int base = fp_depth[i] - 1;  /* the depth without the value */
    int d = base, peak = base;
    size_t stop = end - i > WINDOW ? i + WINDOW : end;
    for (size_t j = i + 1; j < stop; j++) {
        Insn &c = code[j];
        const Info &g = info[j];
        if (c.kind != Insn::OP)
            continue;
        if (g.barrier || g.call || g.ret || g.jump || slot_reach[j] || resets_esp(c, g))
            return false;
        bool touches = false;
        for (int m = 0; m < g.nmem; m++) {
            const Access &a = g.mem[m];
            int aoff;
            if (a.opnd < 0) {
                aoff = delta + (g.esp_add < 0 ? g.esp_add : 0);
            } else {
                const Operand &p = c.ops[a.opnd];
                if (!is_slot(p)) {
                    if (p.base == ESP || p.index == ESP)
                        return false;
                    continue;
                }
                aoff = delta + (int) p.value;
            }
            if (overlaps(aoff, a.width, off, 8))
                touches = true;
        }
        if (touches) {
            if (c.op != "fldl" || !is_slot(c.ops[0]) || delta + (int) c.ops[0].value != off
                || (d - base) > 1 || peak + 1 > 8 || !slot_dies(j, (int) c.ops[0].value, 8, end))
                return false;
            for (size_t k = i + 1; k <= j; k++)
                if (fp_depth[k] >= 0)
                    fp_depth[k]++;
            if (d == base) {
                remove(j);
            } else {
                c.op = "fxch";
                Operand r;
                r.kind = Operand::FPREG;
                r.text = "%st(1)";
                c.ops = {r};
                refresh(j);
            }
            remove(i);
            touched = j;
            return true;
        }
        if (c.op[0] == 'f') {
            int change, reach;
            if (!fp_effect(c, change, reach) || d - reach < base)
                return false;
            d += change;
            if (d > peak)
                peak = d;
        }
        int s;
        if (esp_step(c, s))
            delta += s;
        else if (g.esp == Info::ESP_ADD)
            delta += g.esp_add;
        if (delta > off)
            return false;
    }
    return false;
}

/* "fstpl S; fldl S" (rounding to double) when the value is only stored
   as a double before it is popped, S dead after: no rounding is needed;
   "fxch %st(1)" before faddp or fmulp goes; "fstl M; fstpl S" into a
   dead slot is "fstpl M". */
bool Function::try_fp_round(size_t i, size_t end)
{
    Insn &a = code[i];
    size_t j = next_op(i, end);
    if (j >= end || info[j].barrier)
        return false;
    Insn &b = code[j];
    if (a.op == "fxch" && a.ops.size() == 1 && a.ops[0].kind == Operand::FPREG
        && a.ops[0].text == "%st(1)" && (b.op == "faddp" || b.op == "fmulp")) {
        int change, reach;
        if (fp_effect(b, change, reach)) {
            remove(i);
            touched = j;
            return true;
        }
        return false;
    }
    if (a.op == "fstl" && a.ops.size() == 1 && a.ops[0].kind == Operand::MEM && !info[i].barrier
        && b.op == "fstpl" && b.ops.size() == 1 && is_slot(b.ops[0])
        && slot_dies(j, (int) b.ops[0].value, 8, end)) {
        a.op = "fstpl";
        refresh(i);
        remove(j);
        touched = j;
        return true;
    }
    if (a.op != "fstpl" || b.op != "fldl" || a.ops.size() != 1 || b.ops.size() != 1
        || !is_slot(a.ops[0]) || !is_slot(b.ops[0]) || a.ops[0].value != b.ops[0].value
        || !slot_dies(j, (int) b.ops[0].value, 8, end))
        return false;
    for (size_t k = next_op(j, end); k < end; k = next_op(k, end)) {
        const Insn &c = code[k];
        const Info &g = info[k];
        if (g.barrier || g.call || g.jump || g.ret)
            return false;
        if (c.op[0] != 'f')
            continue;
        if (c.ops.size() != 1 || c.ops[0].kind != Operand::MEM)
            return false;
        if (c.op == "fstpl") {
            remove(i);
            remove(j);
            touched = k;
            return true;
        }
        if (c.op != "fstl")
            return false;
    }
    return false;
}

/* ---- calls aligned at compile time ----

   The back end aligns %esp for every call at run time: it saves %esp in
   a word below it, rounds down to 16 ("movl %esp, %eax; subl $4, %esp;
   andl $-16, %esp; movl %eax, (%esp)"), reserves the argument area
   ("subl $S, %esp") and after the call loads the saved word back
   ("movl (%esp), %ecx; movl %ecx, %esp", or "movl (%esp), %esp").
   Where %esp modulo 16 is known before the sequence, a constant padding
   P does the same: "subl $P+S, %esp" and, at the end, "addl $P, %esp"
   folded into the "addl" that closes the area.  %esp modulo 16 comes
   from a forward dataflow over the function: the caller's call leaves
   it at 12 at the entry (%ebp, after "pushl %ebp", at 8: main too, as
   the C library calls it aligned), pushes, pops and constant steps move
   it, an "andl $-16" or a load of a saved word (which gives back the
   value before the matching sequence) sets it, and "leal N(%ebp)" puts
   it at %ebp's alignment plus N.  Anything else that writes %esp makes
   it unknown, and so does a label reached with two values. */

inline __attribute__((always_inline)) bool text_is(const Insn &in, const char *t)
{
    size_t n = strlen(t);
    return in.kind == Insn::OP && in.text.size() == n && memcmp(in.text.data(), t, n) == 0;
}

void Function::align_calls()
{
    size_t n = code.size();
    std::vector<size_t> ops;  /* the instructions, in order */
    for (size_t i = 0; i < n; i++)
        if (code[i].kind == Insn::OP)
            ops.push_back(i);
    /* the sequences, paired like parentheses: open[k] is the position
       in ops of the "movl %esp, %eax" that the load at ops[k] undoes */
    const size_t NONE = (size_t) -1;
    std::vector<size_t> opened(ops.size(), NONE);
    std::vector<char> is_open(ops.size(), 0);
    std::vector<size_t> stack;
    bool any = false;
    for (size_t k = 0; k < ops.size(); k++) {
        const Insn &c = code[ops[k]];
        if (k + 4 < ops.size() && text_is(c, "\tmovl\t%esp, %eax")
            && text_is(code[ops[k + 1]], "\tsubl\t$4, %esp")
            && text_is(code[ops[k + 2]], "\tandl\t$-16, %esp")
            && text_is(code[ops[k + 3]], "\tmovl\t%eax, (%esp)")) {
            int step;
            if (!esp_step(code[ops[k + 4]], step) || step > 0 || (-step) % 16 != 0)
                return;
            is_open[k] = 1;
            stack.push_back(k);
            any = true;
            continue;
        }
        bool close = text_is(c, "\tmovl\t(%esp), %esp")
                     || (text_is(c, "\tmovl\t%ecx, %esp") && k > 0
                         && text_is(code[ops[k - 1]], "\tmovl\t(%esp), %ecx"));
        if (close) {
            if (stack.empty())
                return;
            opened[k] = stack.back();
            stack.pop_back();
        }
    }
    if (!any || !stack.empty())
        return;
    /* the dataflow: the value before each instruction, -2 not reached,
       -1 unknown */
    const int UNSEEN = -2, UNKNOWN = -1;
    auto merge = [](int a, int b) {
        if (a == UNSEEN)
            return b;
        if (b == UNSEEN || a == b)
            return a;
        return UNKNOWN;
    };
    std::vector<int> before(ops.size(), UNSEEN);
    std::vector<Info> described(ops.size());
    for (size_t k = 0; k < ops.size(); k++)
        described[k] = describe(code[ops[k]]);
    std::unordered_map<std::string, int> at_label;
    int ebp_mod = UNKNOWN;
    bool stable = false;
    for (int pass = 0; pass < 20 && !stable; pass++) {
        stable = true;
        int s = 12;  /* after the caller's call */
        size_t k = 0;
        for (size_t i = 0; i < n; i++) {
            Insn &c = code[i];
            if (c.kind == Insn::LABEL) {
                auto t = at_label.find(c.op);
                if (t != at_label.end())
                    s = merge(s, t->second);
                continue;
            }
            if (c.kind != Insn::OP)
                continue;
            int m = merge(before[k], s);
            if (m != before[k]) {
                before[k] = m;
                stable = false;
            }
            s = m;
            const Info &f = described[k];
            int step;
            if (s == UNSEEN) {
                /* not reached (yet) */
            } else if (opened[k] != NONE) {
                s = before[opened[k]];
            } else if (f.barrier) {
                if (f.jump && !is_table_jump(c))
                    return;  /* an indirect jump: any label may follow */
                if (f.jump) {
                    for (const std::string &l : listed) {
                        auto t = at_label.find(l);
                        int v = t == at_label.end() ? s : merge(t->second, s);
                        if (t == at_label.end() || t->second != v) {
                            at_label[l] = v;
                            stable = false;
                        }
                    }
                }
                s = UNKNOWN;
            } else if (s == UNKNOWN) {
                /* an "andl $-16, %esp" may make it known again */
                if (text_is(c, "\tandl\t$-16, %esp"))
                    s = 0;
            } else if (esp_step(c, step)) {
                s = ((s + step) % 16 + 16) % 16;
            } else if (text_is(c, "\tandl\t$-16, %esp")) {
                s = 0;
            } else if (text_is(c, "\tmovl\t%esp, %ebp")) {
                ebp_mod = s;
            } else if (c.op == "leal" && c.ops.size() == 2 && c.ops[1].is_reg(ESP)
                       && c.ops[0].kind == Operand::MEM && c.ops[0].sym.empty()
                       && c.ops[0].index < 0
                       && (c.ops[0].base == ESP || c.ops[0].base == EBP)) {
                int from = c.ops[0].base == ESP ? s : ebp_mod;
                s = from < 0 ? UNKNOWN : (int) (((from + c.ops[0].value) % 16 + 16) % 16);
            } else if (f.esp == Info::ESP_ADD) {
                s = ((s + f.esp_add) % 16 + 16) % 16;
            } else if (f.call || f.ret || f.jump) {
                /* a call leaves %esp as it was (or 4 bytes higher for a
                   result through a pointer, until the area is closed) */
            } else if (f.esp == Info::ESP_RESET || (f.def & reg_lanes(ESP, 4, false))
                       || c.op == "andl") {
                s = UNKNOWN;
            }
            if (f.jump && !f.barrier) {
                const std::string &l = c.ops[0].sym;
                auto t = at_label.find(l);
                int v = t == at_label.end() ? s : merge(t->second, s);
                if (t == at_label.end() || t->second != v) {
                    at_label[l] = v;
                    stable = false;
                }
            }
            if ((f.jump && !f.cond) || f.ret)
                s = UNSEEN;
            k++;
        }
    }
    if (!stable)
        return;
    /* the rewriting: an area whose call reads the saved word (a function
       that returns twice keeps a copy of it) stays as it is */
    std::vector<size_t> pad(ops.size(), NONE);
    for (size_t k = 0; k < ops.size(); k++)
        if (is_open[k] && before[k] >= 0 && before[k] % 4 == 0)
            pad[k] = (size_t) before[k];
    for (size_t k = 0; k < ops.size(); k++) {
        if (opened[k] == NONE || pad[opened[k]] == NONE)
            continue;
        size_t o = opened[k];
        bool copies = false;
        for (size_t j = o; j < k && !copies; j++)
            copies = text_is(code[ops[j]], "\tmovl\t%ecx, -4(%ebp)");
        if (copies)
            continue;
        long p = (long) pad[o];
        Insn &area = code[ops[o + 4]];
        size_t first_close = text_is(code[ops[k]], "\tmovl\t%ecx, %esp") ? k - 1 : k;
        int released;
        if (first_close >= 2 && code[ops[first_close - 2]].op == "call"
            && esp_step(code[ops[first_close - 1]], released) && released > 0) {
            long pops = area.ops[0].value - released;
            if (pops == 0 || pops == 4)
                code[ops[first_close - 2]].call_pops = (int) pops;
        }
        area.ops[0].value += p;
        area.changed = true;
        for (size_t j = o + 1; j < o + 4; j++)
            code[ops[j]].kind = Insn::DELETED;
        /* the close: the load (and "movl (%esp), %ecx" before it) goes,
           its padding joins the "addl" before */
        size_t first = text_is(code[ops[k]], "\tmovl\t%ecx, %esp") ? k - 1 : k;
        int step;
        if (p != 0 && first > 0 && esp_step(code[ops[first - 1]], step) && step > 0) {
            code[ops[first - 1]].ops[0].value += p;
            code[ops[first - 1]].changed = true;
            p = 0;
        }
        for (size_t j = first; j < k; j++)
            code[ops[j]].kind = Insn::DELETED;
        Insn &last = code[ops[k]];
        if (p == 0) {
            last.kind = Insn::DELETED;
        } else {
            Insn lea;
            std::string line = "\tleal\t" + std::to_string(p) + "(%esp), %esp";
            parse_line(line, lea);
            lea.changed = true;  /* written from its operands: LINE does not outlive it */
            lea.notes = last.notes;
            last = lea;
        }
    }
}

/* The rules start at instructions of [begin, body); the block's last
   instruction, at last - 1, may be a jump that try_fuse changes. */
bool Function::local_rules(size_t begin, size_t body, size_t last)
{
    bool changed = false;
    for (size_t i = begin; i < body; i++) {
        if (code[i].kind != Insn::OP)
            continue;
        touched = i;
        if (try_fuse(i, last) || try_pair(i, body) || try_combine(i, body)
            || try_extend_twice(i, body) || try_commute(i, body) || try_promote(i, body)
            || try_scale(i) || try_address(i, body) || try_update(i, body) || try_steps(i, body)
            || try_displace(i, body) || try_roundtrip(i, body) || try_lea_add(i, body)
            || try_postinc(i, body) || try_retarget(i, body) || try_copy_address(i, body)
            || try_index_scale(i, body) || try_lea_fold(i, body)
            || (!fp_top_extended(code, begin, i)
                && (try_fp_keep(i, body) || try_fp_round(i, body)))
            || try_dead_code(i)) {
            changed = true;
            relive(begin, i, touched);
        }
    }
    return changed;
}

void Function::optimize()
{
    align_calls();
    for (int round = 0; round < 20; round++) {
        changed_any = false;
        compute_liveness();
        compute_fp_depth();
        slot_reach.assign(code.size(), 0);
        size_t n = code.size();
        size_t begin = 0;
        while (begin < n) {
            /* a block: up to and including its last instruction */
            size_t end = begin;
            while (end < n && !is_block_end(end))
                end++;
            if (end < n && code[end].kind == Insn::OP)
                end++;
            else if (end == begin)
                end++;
            size_t last = end;
            /* the rules run on [begin, body) and may look at the final jump */
            size_t body = end;
            if (body > begin && code[body - 1].kind == Insn::OP && (info[body - 1].jump
                                                                   || info[body - 1].ret))
                body--;
            for (int again = 0; again < 50; again++) {
                bool ch = false;
                if (forward_pass(begin, last))
                    ch = true;
                if (dead_store_pass(begin, last))
                    ch = true;
                if (ch)
                    recompute_block_liveness(begin, last);
                if (local_rules(begin, body, last))
                    ch = true;
                if (!ch)
                    break;
                changed_any = true;
            }
            begin = end;
        }
        if (thread_jumps())
            changed_any = true;
        for (size_t i = 0; i < code.size(); i++)
            if (code[i].kind == Insn::OP && try_branch_over(i))
                changed_any = true;
        if (round == 0 && rotate_loops())
            changed_any = true;
        compact();
        if (!changed_any)
            break;
    }
}

}  // namespace

std::string peephole_function(const std::string &text, bool result_in_edx, bool keep_comments)
{
    /* a function of more lines is written as it is, so that the time
       taken stays in proportion to the program's size */
    const size_t MAX_LINES = 50000;
    size_t lines = 0;
    for (const char *p = text.data(), *end = p + text.size();
         (p = (const char *) memchr(p, '\n', (size_t) (end - p))) != nullptr; p++)
        if (++lines > MAX_LINES)
            return text;
    Function fn;
    fn.result_in_edx = result_in_edx;
    fn.code.reserve(lines + 1);
    fn.keep_comments = keep_comments;
    fn.parse(text);
    fn.optimize();
    return fn.write();
}
