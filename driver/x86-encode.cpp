/*
 * Turns one 32-bit x86 instruction, given as an AT&T mnemonic and its operands (source first),
 * into machine code bytes. A table built on first use maps each mnemonic to a FORM, whose class
 * picks the encode function and whose other fields supply opcodes, digits and sizes. x86_encode
 * looks the name up, encode_form dispatches, and the encode functions append to the caller's
 * X86_CODE through a shared ENC. Symbols become fixups beside zeroed bytes, and jumps to labels
 * are only described, not emitted. Failures return false with a reason in the error string.
 */
#include "x86-encode.h"

#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

/* How a mnemonic's operands are encoded.  The comment of each gives the
   meaning of its form's OP and DIGIT. */
enum FORM_CLASS {
    F_ALU,       /* add or adc sbb and sub xor cmp: DIGIT 0-7 */
    // Picks among four encodings: immediate to register, immediate to memory, absolute address
    // with the accumulator, and general ModR/M.
    F_MOV,
    F_TEST,
    F_SHIFT,     /* rol ror rcl rcr shl/sal shr sar: DIGIT */
    F_UNARY,     /* not neg mul div idiv: DIGIT of F6/F7 */
    // DIGIT 5 serves the one-operand form, which is encoded like F_UNARY; the two- and
    // three-operand forms have opcodes of their own.
    F_IMUL,
    F_INCDEC,    /* inc dec: DIGIT 0 or 1 */
    F_LEA,
    F_MOVX,      /* movzx/movsx: OP the second opcode byte, SRC_WIDTH */
    // Push and pop exist here with a 4-byte operand only, so neither ever needs a size prefix.
    F_PUSH,
    F_POP,
    F_XCHG,
    F_SETCC,     /* DIGIT the condition */
    F_CMOVCC,    /* DIGIT the condition */
    F_JCC,       /* DIGIT the condition */
    // A jump to a label yields no bytes here, only a target and a condition of -1; through a
    // register or memory it is encoded in full.
    F_JMP,
    F_CALL,
    F_RET,
    F_FIXED,     /* BYTES, no operands */
    F_SHXD,      /* shld shrd: OP the opcode with an immediate count */
    F_BSWAP,
    F_X87_MEM,   /* memory operand only: OP the opcode, DIGIT */
    F_X87_STI,   /* one %st(i), or none for %st(1) when DIGIT is 1: OP, OP2 */
    F_X87_ARITH, /* fadd fmul fsub fsubr fdiv fdivr between %st and %st(i): DIGIT */
    F_X87_ARITHP,/* the same, popping: DIGIT */
    F_FNSTSW     /* %ax (also when no operand is given) or memory; OP 0x9b for
                    the waiting form */
};

// One table entry. CLS decides which of the other fields mean anything; those a class does not use
// stay zero.
struct FORM {
    FORM_CLASS cls;
    int width;        /* operand size from the suffix: 1, 2, 4 (0: none) */
    uint8_t op;
    // The second opcode byte of F_X87_STI, to which the stack register's number is added.
    uint8_t op2;
    // Usually the number that goes into the middle field of ModR/M or is added, times 8, to an
    // opcode. F_X87_STI uses it as a flag instead: nonzero when a missing operand means %st(1).
    uint8_t digit;
    uint8_t src_width;
    uint8_t bytes[4]; /* F_FIXED */
    // How many of BYTES count. It is needed because the unused tail of BYTES is zero, and zero is
    // also a valid code byte.
    uint8_t nbytes;
};

/* ------------------------------------------------------------------------
   The mnemonic table */

static const char *const condition_names[][4] = {
    {"o"}, {"no"}, {"b", "c", "nae"}, {"ae", "nb", "nc"}, {"e", "z"}, {"ne", "nz"},
    {"be", "na"}, {"a", "nbe"}, {"s"}, {"ns"}, {"p", "pe"}, {"np", "po"},
    {"l", "nge"}, {"ge", "nl"}, {"le", "ng"}, {"g", "nle"},
};

// Instructions whose whole encoding is constant. Word-sized string and conversion forms carry
// their 0x66 prefix in the bytes, and the waiting x87 forms (finit, fclex) carry a leading 0x9b,
// so that encode_form can copy them unchanged.
static const struct {
    const char *name;
    uint8_t bytes[4];
    uint8_t n;
} fixed_forms[] = {
    {"leave", {0xc9}, 1}, {"cld", {0xfc}, 1}, {"std", {0xfd}, 1}, {"sahf", {0x9e}, 1},
    {"lahf", {0x9f}, 1}, {"cltd", {0x99}, 1}, {"cdq", {0x99}, 1}, {"cwtl", {0x98}, 1},
    {"cwde", {0x98}, 1}, {"cbtw", {0x66, 0x98}, 2}, {"cwtd", {0x66, 0x99}, 2},
    {"nop", {0x90}, 1}, {"hlt", {0xf4}, 1}, {"ud2", {0x0f, 0x0b}, 2}, {"int3", {0xcc}, 1},
    {"movsb", {0xa4}, 1}, {"movsw", {0x66, 0xa5}, 2}, {"movsl", {0xa5}, 1},
    {"stosb", {0xaa}, 1}, {"stosw", {0x66, 0xab}, 2}, {"stosl", {0xab}, 1},
    {"lodsb", {0xac}, 1}, {"lodsw", {0x66, 0xad}, 2}, {"lodsl", {0xad}, 1},
    {"scasb", {0xae}, 1}, {"scasw", {0x66, 0xaf}, 2}, {"scasl", {0xaf}, 1},
    {"cmpsb", {0xa6}, 1}, {"cmpsw", {0x66, 0xa7}, 2}, {"cmpsl", {0xa7}, 1},
    {"fwait", {0x9b}, 1}, {"wait", {0x9b}, 1},
    {"fldz", {0xd9, 0xee}, 2}, {"fld1", {0xd9, 0xe8}, 2}, {"fldpi", {0xd9, 0xeb}, 2},
    {"fldl2e", {0xd9, 0xea}, 2}, {"fldl2t", {0xd9, 0xe9}, 2}, {"fldlg2", {0xd9, 0xec}, 2},
    {"fldln2", {0xd9, 0xed}, 2}, {"fchs", {0xd9, 0xe0}, 2}, {"fabs", {0xd9, 0xe1}, 2},
    {"ftst", {0xd9, 0xe4}, 2}, {"fxam", {0xd9, 0xe5}, 2}, {"fsqrt", {0xd9, 0xfa}, 2},
    {"frndint", {0xd9, 0xfc}, 2}, {"fscale", {0xd9, 0xfd}, 2}, {"fprem", {0xd9, 0xf8}, 2},
    {"fprem1", {0xd9, 0xf5}, 2}, {"fsin", {0xd9, 0xfe}, 2}, {"fcos", {0xd9, 0xff}, 2},
    {"fsincos", {0xd9, 0xfb}, 2}, {"fptan", {0xd9, 0xf2}, 2}, {"fpatan", {0xd9, 0xf3}, 2},
    {"f2xm1", {0xd9, 0xf0}, 2}, {"fyl2x", {0xd9, 0xf1}, 2}, {"fyl2xp1", {0xd9, 0xf9}, 2},
    {"fxtract", {0xd9, 0xf4}, 2}, {"fincstp", {0xd9, 0xf7}, 2}, {"fdecstp", {0xd9, 0xf6}, 2},
    {"fucompp", {0xda, 0xe9}, 2}, {"fcompp", {0xde, 0xd9}, 2}, {"fninit", {0xdb, 0xe3}, 2},
    {"finit", {0x9b, 0xdb, 0xe3}, 3}, {"fnclex", {0xdb, 0xe2}, 2},
    {"fclex", {0x9b, 0xdb, 0xe2}, 3}, {"fnop", {0xd9, 0xd0}, 2},
};

/* x87 instructions with a memory operand: name, opcode, digit. */
static const struct {
    const char *name;
    uint8_t op;
    // Goes into the middle field of ModR/M. Opcode and digit together choose operation and operand
    // size: 0xdf with 0 loads a 16-bit integer (filds), 0xdf with 5 a 64-bit one (fildll).
    uint8_t digit;
} x87_memory_forms[] = {
    {"flds", 0xd9, 0}, {"fldl", 0xdd, 0}, {"fldt", 0xdb, 5},
    {"fsts", 0xd9, 2}, {"fstl", 0xdd, 2},
    {"fstps", 0xd9, 3}, {"fstpl", 0xdd, 3}, {"fstpt", 0xdb, 7},
    {"filds", 0xdf, 0}, {"fildl", 0xdb, 0}, {"fildll", 0xdf, 5}, {"fildq", 0xdf, 5},
    {"fists", 0xdf, 2}, {"fistl", 0xdb, 2},
    {"fistps", 0xdf, 3}, {"fistpl", 0xdb, 3}, {"fistpll", 0xdf, 7}, {"fistpq", 0xdf, 7},
    {"fisttps", 0xdf, 1}, {"fisttpl", 0xdb, 1}, {"fisttpll", 0xdd, 1}, {"fisttpq", 0xdd, 1},
    {"fldcw", 0xd9, 5}, {"fnstcw", 0xd9, 7}, {"fldenv", 0xd9, 4}, {"fnstenv", 0xd9, 6},
    {"fbld", 0xdf, 4}, {"fbstp", 0xdf, 6},
};

/* x87 instructions on one %st(i): name, the two opcode bytes (the second
   plus i), whether no operand means %st(1). */
static const struct {
    const char *name;
    uint8_t op, op2;
    // False where an operand must be written, as for fst and ffree. add_x87 stores this in the
    // FORM's digit.
    bool default_st1;
} x87_register_forms[] = {
    {"fld", 0xd9, 0xc0, false}, {"fst", 0xdd, 0xd0, false}, {"fstp", 0xdd, 0xd8, false},
    {"ffree", 0xdd, 0xc0, false}, {"fxch", 0xd9, 0xc8, true}, {"fucom", 0xdd, 0xe0, true},
    {"fucomp", 0xdd, 0xe8, true}, {"fcom", 0xd8, 0xd0, true}, {"fcomp", 0xd8, 0xd8, true},
    {"fucomi", 0xdb, 0xe8, true}, {"fucomip", 0xdf, 0xe8, true}, {"fcomi", 0xdb, 0xf0, true},
    {"fcomip", 0xdf, 0xf0, true},
};

/* The x87 arithmetic in the order of its digits; "com" and "comp" have
   forms of their own. */
static const char *const x87_arith[] = {"add", "mul", "com", "comp", "sub", "subr", "div", "divr"};

// The position in this list is the instruction's digit, so the order must not change: cmp is 7,
// which gives opcodes from 7 * 8 = 0x38.
static const char *const alu_names[] = {"add", "or", "adc", "sbb", "and", "sub", "xor", "cmp"};
// Runs parallel to shift_digits. sal is a second name for shl, so both have digit 4, and digit 6
// is left unused.
static const char *const shift_names[] = {"rol", "ror", "rcl", "rcr", "shl", "shr", "sal", "sar"};
static const uint8_t shift_digits[] = {0, 1, 2, 3, 4, 5, 4, 7};
// Runs parallel to unary_digits. Digit 5 is absent because imul, which owns it, also has forms
// with more operands and so a class of its own.
static const char *const unary_names[] = {"not", "neg", "mul", "div", "idiv"};
static const uint8_t unary_digits[] = {2, 3, 4, 6, 7};

/* movzx and movsx: name, second opcode byte, source and result widths. */
static const struct {
    const char *name;
    uint8_t op;
    // In bytes. SRC is checked against the source operand; DST becomes the FORM's width and
    // decides on the 0x66 prefix.
    uint8_t src, dst;
} extend_forms[] = {
    {"movzbl", 0xb6, 1, 4}, {"movzbw", 0xb6, 1, 2}, {"movzwl", 0xb7, 2, 4},
    {"movsbl", 0xbe, 1, 4}, {"movsbw", 0xbe, 1, 2}, {"movswl", 0xbf, 2, 4},
};

// Keys are views, not copies: the characters must outlive the table. Literals do so by themselves;
// names put together at run time must go through keep.
typedef std::unordered_map<std::string_view, FORM> FORM_TABLE;

// Starts from an all-zero FORM, so a caller sets only the extra fields (op2, src_width, bytes)
// that its class reads.
static FORM form(FORM_CLASS cls, int width, uint8_t op = 0, uint8_t digit = 0)
{
    FORM f = {};
    f.cls = cls;
    f.width = width;
    f.op = op;
    f.digit = digit;
    return f;
}

/* Names built from a stem and a suffix live as long as the table. */
static std::string_view keep(const std::string &name)
{
    // Each string has its own heap allocation because short strings keep their characters inside
    // the string object: a vector of plain strings would move them as it grew and leave the views
    // in the table dangling.
    static std::vector<std::unique_ptr<std::string>> names;
    names.push_back(std::make_unique<std::string>(name));
    return *names.back();
}

/* NAME with each of the suffixes b, w and l, in CLASS with DIGIT. */
static void add_sized(FORM_TABLE &t, const std::string &name, FORM_CLASS cls, uint8_t digit,
                      bool byte_form = true)
{
    static const char suffix[] = {'b', 'w', 'l'};
    static const int widths[] = {1, 2, 4};
    // Without BYTE_FORM the loop starts at the w suffix, as for lea, which has no byte-sized
    // result.
    for (int k = byte_form ? 0 : 1; k < 3; k++)
        t[keep(name + suffix[k])] = form(cls, widths[k], 0, digit);
}

// Enters jcc, setcc and cmovcc under every spelling of the sixteen conditions. The row number is
// the processor's condition code: "ne" and "nz" are both row 5, so setne becomes 0f 95.
static void add_conditions(FORM_TABLE &t)
{
    for (int cc = 0; cc < 16; cc++)
        for (const char *c : condition_names[cc]) {
            // Rows with fewer than four spellings are filled up with null pointers.
            if (c == nullptr)
                break;
            t[keep(std::string("j") + c)] = form(F_JCC, 0, 0, cc);
            t[keep(std::string("set") + c)] = form(F_SETCC, 1, 0, cc);
            // The size suffix follows the condition, so "cmovll" is "less" with a 4-byte operand.
            // A cmov without a suffix is not in the table.
            t[keep(std::string("cmov") + c + "l")] = form(F_CMOVCC, 4, 0, cc);
            t[keep(std::string("cmov") + c + "w")] = form(F_CMOVCC, 2, 0, cc);
        }
}

static void add_x87(FORM_TABLE &t)
{
    for (const auto &m : x87_memory_forms)
        t[m.name] = form(F_X87_MEM, 0, m.op, m.digit);
    for (const auto &r : x87_register_forms) {
        // The default_st1 flag travels in the digit field, which this class does not need for
        // encoding.
        FORM f = form(F_X87_STI, 0, r.op, r.default_st1);
        f.op2 = r.op2;
        t[r.name] = f;
    }
    for (uint8_t d = 0; d < 8; d++) {
        std::string stem = x87_arith[d];
        // Four memory variants per operation: s and l after "f" are 4- and 8-byte floats (d8, dc),
        // while after "fi" l is a 4-byte and s a 2-byte integer (da, de).
        t[keep("f" + stem + "s")] = form(F_X87_MEM, 0, 0xd8, d);
        t[keep("f" + stem + "l")] = form(F_X87_MEM, 0, 0xdc, d);
        t[keep("fi" + stem + "l")] = form(F_X87_MEM, 0, 0xda, d);
        t[keep("fi" + stem + "s")] = form(F_X87_MEM, 0, 0xde, d);
        // com and comp have only their memory forms made here. Going on would replace register
        // forms entered above, and "f" + "comp" + "p" would also replace the fixed fcompp that
        // make_table has already entered.
        if (d == 2 || d == 3)
            continue;
        t[keep("f" + stem)] = form(F_X87_ARITH, 0, 0, d);
        t[keep("f" + stem + "p")] = form(F_X87_ARITHP, 0, 0, d);
    }
    t["fnstsw"] = form(F_FNSTSW, 0, 0);
    // The 0x9b in OP is the fwait that encode_fnstsw puts in front; fnstsw has 0 there and gets
    // none.
    t["fstsw"] = form(F_FNSTSW, 0, 0x9b);
    t["fstcw"] = form(F_X87_MEM, 0, 0xd9, 7);  /* with fwait in front, below */
}

// Builds the full table once, for lookup. A name entered twice keeps its last FORM, so the order
// of these steps matters if names ever overlap.
static FORM_TABLE make_table()
{
    FORM_TABLE t;
    for (uint8_t d = 0; d < 8; d++)
        add_sized(t, alu_names[d], F_ALU, d);
    for (int k = 0; k < 8; k++)
        add_sized(t, shift_names[k], F_SHIFT, shift_digits[k]);
    for (int k = 0; k < 5; k++)
        add_sized(t, unary_names[k], F_UNARY, unary_digits[k]);
    // The digit 5 is for the one-operand imul, which encode_imul hands to encode_unary.
    add_sized(t, "imul", F_IMUL, 5);
    add_sized(t, "inc", F_INCDEC, 0);
    add_sized(t, "dec", F_INCDEC, 1);
    add_sized(t, "mov", F_MOV, 0);
    add_sized(t, "test", F_TEST, 0);
    add_sized(t, "xchg", F_XCHG, 0);
    add_sized(t, "lea", F_LEA, 0, false);
    t["pushl"] = form(F_PUSH, 4);
    t["popl"] = form(F_POP, 4);
    // OP is the opcode with an immediate count; encode_shxd adds 1 for a count in %cl, so shldl
    // uses a4 or a5.
    t["shldl"] = form(F_SHXD, 4, 0xa4);
    t["shrdl"] = form(F_SHXD, 4, 0xac);
    t["shldw"] = form(F_SHXD, 2, 0xa4);
    t["shrdw"] = form(F_SHXD, 2, 0xac);
    t["bswap"] = form(F_BSWAP, 4);
    t["bswapl"] = form(F_BSWAP, 4);
    for (const auto &e : extend_forms) {
        FORM f = form(F_MOVX, e.dst, e.op);
        f.src_width = e.src;
        t[e.name] = f;
    }
    add_conditions(t);
    t["jmp"] = form(F_JMP, 0);
    t["call"] = form(F_CALL, 0);
    t["calll"] = form(F_CALL, 0);
    t["ret"] = form(F_RET, 0);
    t["retl"] = form(F_RET, 0);
    for (const auto &fx : fixed_forms) {
        FORM f = form(F_FIXED, 0);
        // Copies all four bytes, padding included; nbytes says where the instruction ends.
        memcpy(f.bytes, fx.bytes, sizeof f.bytes);
        f.nbytes = fx.n;
        t[fx.name] = f;
    }
    add_x87(t);
    return t;
}

/* The table again as an open-addressing hash of the names of up to 8
   characters packed into a number, as every name is: one probe or two
   for an instruction, which the assembler looks up a million times. */
struct PACKED_TABLE {
    // Must remain 4096 as long as slot_of keeps 12 bits, and must stay larger than the number of
    // names, since a probe stops only at a match or an empty slot.
    static const size_t SIZE = 4096;
    uint64_t keys[SIZE];
    // A null pointer marks an empty slot; the key alone does not tell.
    const FORM *forms[SIZE];
};

// LENGTH must be at most 8, the size of the key. The bytes after the name stay zero, so equal
// names give equal numbers and "ret" differs from "retl".
static uint64_t pack(const char *name, size_t length)
{
    uint64_t key = 0;
    memcpy(&key, name, length);
    return key;
}

// Multiplicative hashing: the multiplier spreads the name over the high bits, and the shift by 52
// keeps the top 64 - 52 = 12 of them, a slot from 0 to 4095.
static size_t slot_of(uint64_t key)
{
    return (size_t)((key * 0x9e3779b97f4a7c15ull) >> 52);
}

// Stores pointers to the FORMs inside TABLE, which must therefore stay alive and unchanged; an
// unordered_map does not move its elements. The result is never freed, as it serves until the
// program ends.
static PACKED_TABLE *make_packed(const FORM_TABLE &table)
{
    // The parentheses matter: they zero the arrays, and the probing below relies on null pointers
    // in free slots.
    PACKED_TABLE *t = new PACKED_TABLE();
    for (const auto &entry : table) {
        if (entry.first.size() > 8)
            continue;
        size_t k = slot_of(pack(entry.first.data(), entry.first.size()));
        // Linear probing: on a collision the next free slot is taken, wrapping from 4095 to 0.
        // lookup walks in the same way.
        while (t->forms[k] != nullptr)
            k = (k + 1) % PACKED_TABLE::SIZE;
        t->keys[k] = pack(entry.first.data(), entry.first.size());
        t->forms[k] = &entry.second;
    }
    return t;
}

// Returns the FORM of a mnemonic, or null when it is unknown. The result points into a static
// table and stays valid for later calls.
static const FORM *lookup(const char *name, size_t length)
{
    // The order of these two statics matters: the packed table is built from the first and points
    // into it.
    static const FORM_TABLE table = make_table();
    static const PACKED_TABLE *packed = make_packed(table);
    // A name that does not fit a packed key is looked up in the map itself; an empty name also
    // goes there and is not found.
    if (length > 8 || length == 0) {
        auto it = table.find(std::string_view(name, length));
        return it == table.end() ? nullptr : &it->second;
    }
    uint64_t key = pack(name, length);
    // An empty slot ends the search, because insertion would have used it for this name.
    for (size_t k = slot_of(key); packed->forms[k] != nullptr; k = (k + 1) % PACKED_TABLE::SIZE)
        if (packed->keys[k] == key)
            return packed->forms[k];
    return nullptr;
}

// Recognises a prefix word and gives its byte; PREFIX is left alone when the answer is false.
bool x86_prefix(const char *name, size_t length, uint8_t &prefix)
{
    // A cheap test first: all prefixes have 3 to 5 characters and begin with r or l, so most
    // mnemonics leave here without the comparisons below.
    if (length < 3 || length > 5 || (name[0] != 'r' && name[0] != 'l'))
        return false;
    static const struct {
        const char *name;
        uint8_t byte;
    } prefixes[] = {{"rep", 0xf3}, {"repe", 0xf3}, {"repz", 0xf3}, {"repne", 0xf2},
                    {"repnz", 0xf2}, {"lock", 0xf0}};
    for (const auto &p : prefixes)
        if (strlen(p.name) == length && memcmp(p.name, name, length) == 0) {
            prefix = p.byte;
            return true;
        }
    return false;
}

// Finds a register by its name without the percent sign. WIDTH is 4, 2 or 1 bytes, or 0 for the
// x87 stack top; NUMBER is the one used in machine code. Both are unset on failure.
bool x86_register(const char *name, size_t length, int &width, int &number)
{
    // The column is the register's number, so the order is fixed: "ah" and "sp" are both number 4,
    // told apart by width.
    static const char names[2][8][3] = {
        {"al", "cl", "dl", "bl", "ah", "ch", "dh", "bh"},
        {"ax", "cx", "dx", "bx", "sp", "bp", "si", "di"},
    };
    if (length == 2 && name[0] == 's' && name[1] == 't') {
        width = 0;
        number = 0;
        return true;
    }
    bool wide = length == 3 && name[0] == 'e';
    if (!wide && length != 2)
        return false;
    // For a 4-byte name the leading e is skipped and only the second row searched: "esi" matches
    // "si", number 6, while "eal" matches nothing.
    const char *two = name + (wide ? 1 : 0);
    for (int w = wide ? 1 : 0; w < 2; w++)
        for (int r = 0; r < 8; r++)
            if (names[w][r][0] == two[0] && names[w][r][1] == two[1]) {
                width = wide ? 4 : w == 0 ? 1 : 2;
                number = r;
                return true;
            }
    return false;
}

/* ------------------------------------------------------------------------
   Encoding */

/* An encoding under way: the bytes, and the reason when it fails. */
struct ENC {
    // References to the caller's objects, so what has been written before a failure stays there.
    X86_CODE &code;
    std::string &error;
};

// Bytes are appended at code.length, which is what makes the order of the put calls the order of
// the instruction.
static void put(ENC &e, uint8_t b)
{
    e.code.bytes[e.code.length++] = b;
}

// Little-endian, lowest byte first; higher bytes beyond SIZE are dropped. 1000 in 4 bytes is e8 03
// 00 00.
static void put_value(ENC &e, int64_t v, int size)
{
    for (int k = 0; k < size; k++)
        put(e, (uint8_t)((uint64_t)v >> (8 * k)));
}

/* A field of SIZE bytes for EXPR: the constant itself, or a fixup. */
static void put_field(ENC &e, const AS_EXPR &x, int size, bool pcrel = false)
{
    // A pc-relative field needs a fixup even for a plain number, since its value depends on where
    // the instruction ends up.
    if (x.plus >= 0 || x.minus >= 0 || pcrel) {
        X86_FIXUP &f = e.code.fixups[e.code.fixup_count++];
        // Taken before the placeholder is written, so it is the field's own offset from the start
        // of the code bytes.
        f.offset = (uint8_t)e.code.length;
        f.size = (uint8_t)size;
        f.pcrel = pcrel;
        f.expr = x;
        // Zeros hold the place; the constant part of the expression is kept in the fixup's copy,
        // not in the bytes.
        put_value(e, 0, size);
    } else
        put_value(e, x.value, size);
}

// Always returns false, so that a caller can record the reason and give up in a single return.
static bool fail(ENC &e, const std::string &why)
{
    e.error = why;
    return false;
}

static bool is_constant(const AS_EXPR &x)
{
    return x.plus < 0 && x.minus < 0;
}

/* The value of a constant of WIDTH bytes as the processor sees it,
   sign-extended: what the choice between an 8-bit and a longer immediate
   looks at. */
static int64_t sign_extended(int64_t v, int width)
{
    int bits = 8 * width;
    // The 64-bit case is apart because shifting a 64-bit number by 64 is undefined.
    uint64_t mask = (bits == 64) ? ~0ull : ((1ull << bits) - 1);
    uint64_t u = (uint64_t)v & mask;
    uint64_t sign = 1ull << (bits - 1);
    // Flipping the sign bit and subtracting it extends the sign. With width 2, 0xffff becomes
    // 0x7fff, and minus 0x8000 that is -1.
    return (int64_t)((u ^ sign) - sign);
}

// Whether the immediate can use the one-byte field that the processor sign-extends to WIDTH.
// 0xffffffff fits at width 4, being -1, but 200 does not. A symbol never fits, as its value is
// unknown here.
static bool fits_byte(const AS_EXPR &x, int width)
{
    if (!is_constant(x))
        return false;
    int64_t v = sign_extended(x.value, width);
    return v >= -128 && v <= 127;
}

/* An immediate must fit its field, signed or unsigned. */
static bool check_immediate(ENC &e, const X86_OPERAND &op, int width)
{
    if (!is_constant(op.expr)) {
        if (width != 4)
            return fail(e, "a symbol in an immediate of less than 4 bytes");
        return true;
    }
    int64_t v = op.expr.value;
    int bits = 8 * width;
    // The range joins signed and unsigned: for one byte, -128 to 255.
    if (v < -(int64_t)(1ull << (bits - 1)) || v > (int64_t)((1ull << bits) - 1))
        return fail(e, "immediate value out of range");
    return true;
}

static void put_immediate(ENC &e, const X86_OPERAND &op, int width)
{
    put_field(e, op.expr, width);
}

/* The ModR/M byte, and the SIB byte and displacement that follow, for the
   register or memory operand RM with REG in the middle field. */
static bool put_modrm(ENC &e, int reg, const X86_OPERAND &rm)
{
    if (rm.kind == XO_REG) {
        // Mod 3 in the top two bits means a register. For REG 1 and register 2 the byte is c0 + 08
        // + 02 = ca.
        put(e, (uint8_t)(0xc0 | reg << 3 | rm.reg));
        return true;
    }
    if (rm.kind != XO_MEM)
        return fail(e, "operand type mismatch");
    const AS_EXPR &d = rm.expr;
    // An address with a symbol gets a 4-byte displacement throughout, whatever its constant part,
    // as the final value is not known.
    bool symbolic = !is_constant(d);
    int64_t disp = sign_extended(d.value, 4);
    // No registers at all: mod 0 with rm 5 means a bare 4-byte address.
    if (rm.base < 0 && rm.index < 0) {
        put(e, (uint8_t)(reg << 3 | 5));
        put_field(e, d, 4);
        return true;
    }
    // Index number 4 in a SIB byte means "no index", so %esp cannot be expressed there.
    if (rm.index == 4)
        return fail(e, "%esp cannot be an index register");
    // Checked even when there is no index register, so an operand with a base must have a valid
    // scale set too.
    int scale_bits = rm.scale == 1 ? 0 : rm.scale == 2 ? 1 : rm.scale == 4 ? 2 : rm.scale == 8 ? 3 : -1;
    if (scale_bits < 0)
        return fail(e, "scale factor must be 1, 2, 4 or 8");
    // A base of %esp needs a SIB byte, because rm 4 in ModR/M announces one instead of naming
    // %esp.
    bool sib = rm.index >= 0 || rm.base == 4;
    // An index without a base: SIB base 5 under mod 0 means none, and then a 4-byte displacement
    // is required even when it is 0.
    if (rm.base < 0) {
        put(e, (uint8_t)(reg << 3 | 4));
        put(e, (uint8_t)(scale_bits << 6 | rm.index << 3 | 5));
        put_field(e, d, 4);
        return true;
    }
    // Takes the shortest displacement: none, one byte or four. Base %ebp (5) cannot go without,
    // since mod 0 with rm 5 is the bare address above, so (%ebp) is written with a zero byte.
    int mod = symbolic ? 2 : (disp == 0 && rm.base != 5) ? 0 : (disp >= -128 && disp <= 127) ? 1 : 2;
    put(e, (uint8_t)(mod << 6 | reg << 3 | (sib ? 4 : rm.base)));
    // Index 4 stands for none. 8(%esp) with REG 0 thus becomes 44 24 08.
    if (sib)
        put(e, (uint8_t)(scale_bits << 6 | (rm.index < 0 ? 4 : rm.index) << 3 | rm.base));
    if (mod == 1)
        put_value(e, disp, 1);
    else if (mod == 2)
        put_field(e, d, 4);
    return true;
}

// A plain register of exactly WIDTH bytes; one written with '*' is a branch target and does not
// count.
static bool is_reg(const X86_OPERAND &op, int width)
{
    return op.kind == XO_REG && !op.indirect && op.width == width;
}

// Memory is accepted at any width, because the operand itself carries no size and the mnemonic's
// suffix decides.
static bool is_rm(const X86_OPERAND &op, int width)
{
    return !op.indirect && (op.kind == XO_MEM || (op.kind == XO_REG && op.width == width));
}

// A memory operand without registers, which is also how a branch's label arrives. It does not look
// at the '*' mark.
static bool is_absolute(const X86_OPERAND &op)
{
    return op.kind == XO_MEM && op.base < 0 && op.index < 0;
}

// A negative INDEX accepts any x87 stack register.
static bool is_st(const X86_OPERAND &op, int index)
{
    return op.kind == XO_ST && (index < 0 || op.reg == index);
}

// The 0x66 prefix switches 4-byte operands to 2 bytes. It has to be put before the opcode, so
// callers do this first.
static void put_size_prefix(ENC &e, int width)
{
    if (width == 2)
        put(e, 0x66);
}

/* OP (the byte form; OP + 1 for the others) with a ModR/M operand. */
static bool put_sized_rm(ENC &e, int width, uint8_t op, int reg, const X86_OPERAND &rm)
{
    put_size_prefix(e, width);
    put(e, (uint8_t)(width == 1 ? op : op + 1));
    return put_modrm(e, reg, rm);
}

static bool mismatch(ENC &e)
{
    return fail(e, "operand type mismatch");
}

// Each ALU operation owns a block of opcodes at digit * 8: +0 and +1 store a register to r/m, +2
// and +3 load from memory, +4 and +5 take an immediate for the accumulator. So cmpl %ecx,%edx is
// 39 ca.
static bool encode_alu(ENC &e, const FORM &f, const X86_OPERAND *ops, int n)
{
    int w = f.width;
    if (n != 2)
        return mismatch(e);
    const X86_OPERAND &src = ops[0], &dst = ops[1];
    if (src.kind == XO_IMM && is_rm(dst, w)) {
        if (!check_immediate(e, src, w))
            return false;
        // Tried before the accumulator form because it is shorter for 2- and 4-byte operands: addl
        // $5,%eax is 83 c0 05, while addl $1000,%eax falls through to 05 e8 03 00 00.
        if (w != 1 && fits_byte(src.expr, w)) {
            put_size_prefix(e, w);
            put(e, 0x83);
            if (!put_modrm(e, f.digit, dst))
                return false;
            put_value(e, src.expr.value, 1);
            return true;
        }
        if (is_reg(dst, w) && dst.reg == 0) {
            put_size_prefix(e, w);
            put(e, (uint8_t)(f.digit * 8 + (w == 1 ? 4 : 5)));
        } else if (!put_sized_rm(e, w, 0x80, f.digit, dst))
            return false;
        put_immediate(e, src, w);
        return true;
    }
    if (is_reg(src, w) && is_rm(dst, w))
        return put_sized_rm(e, w, (uint8_t)(f.digit * 8), src.reg, dst);
    // Only memory needs the load direction; register to register was taken by the store form
    // above.
    if (src.kind == XO_MEM && !src.indirect && is_reg(dst, w))
        return put_sized_rm(e, w, (uint8_t)(f.digit * 8 + 2), dst.reg, src);
    return mismatch(e);
}

static bool encode_mov(ENC &e, const FORM &f, const X86_OPERAND *ops, int n)
{
    int w = f.width;
    if (n != 2)
        return mismatch(e);
    const X86_OPERAND &src = ops[0], &dst = ops[1];
    // The register number is part of the opcode here. mov has no sign-extended byte immediate, so
    // the field always has the full width.
    if (src.kind == XO_IMM && is_reg(dst, w)) {
        if (!check_immediate(e, src, w))
            return false;
        put_size_prefix(e, w);
        put(e, (uint8_t)((w == 1 ? 0xb0 : 0xb8) + dst.reg));
        put_immediate(e, src, w);
        return true;
    }
    if (src.kind == XO_IMM && dst.kind == XO_MEM && !dst.indirect) {
        if (!check_immediate(e, src, w) || !put_sized_rm(e, w, 0xc6, 0, dst))
            return false;
        put_immediate(e, src, w);
        return true;
    }
    bool store = is_reg(src, w) && is_rm(dst, w);
    bool load = src.kind == XO_MEM && !src.indirect && is_reg(dst, w);
    // The accumulator with an absolute address has opcodes without a ModR/M byte, one byte
    // shorter: movl %eax,0x1000 is a3 00 10 00 00. The address takes 4 bytes whatever the
    // operand's width.
    if ((store && src.reg == 0 && is_absolute(dst)) || (load && dst.reg == 0 && is_absolute(src))) {
        put_size_prefix(e, w);
        put(e, (uint8_t)((store ? 0xa2 : 0xa0) + (w == 1 ? 0 : 1)));
        put_field(e, store ? dst.expr : src.expr, 4);
        return true;
    }
    if (store)
        return put_sized_rm(e, w, 0x88, src.reg, dst);
    if (load)
        return put_sized_rm(e, w, 0x8a, dst.reg, src);
    return mismatch(e);
}

// Like encode_alu, but test has no sign-extended short immediate, so even testl $1,%ecx carries
// four immediate bytes.
static bool encode_test(ENC &e, const FORM &f, const X86_OPERAND *ops, int n)
{
    int w = f.width;
    if (n != 2)
        return mismatch(e);
    const X86_OPERAND &src = ops[0], &dst = ops[1];
    if (src.kind == XO_IMM && is_rm(dst, w)) {
        if (!check_immediate(e, src, w))
            return false;
        if (is_reg(dst, w) && dst.reg == 0) {
            put_size_prefix(e, w);
            put(e, w == 1 ? 0xa8 : 0xa9);
        } else if (!put_sized_rm(e, w, 0xf6, 0, dst))
            return false;
        put_immediate(e, src, w);
        return true;
    }
    if (is_reg(src, w) && is_rm(dst, w))
        return put_sized_rm(e, w, 0x84, src.reg, dst);
    // The same opcode as above: test only sets flags and is symmetric, so memory may be written on
    // either side.
    if (src.kind == XO_MEM && !src.indirect && is_reg(dst, w))
        return put_sized_rm(e, w, 0x84, dst.reg, src);
    return mismatch(e);
}

static bool encode_shift(ENC &e, const FORM &f, const X86_OPERAND *ops, int n)
{
    int w = f.width;
    const X86_OPERAND &dst = ops[n - 1];
    if (n < 1 || n > 2 || !is_rm(dst, w))
        return mismatch(e);
    // A missing count means 1, and both spellings use the opcode without an immediate byte.
    if (n == 1 || (ops[0].kind == XO_IMM && is_constant(ops[0].expr) && ops[0].expr.value == 1))
        return put_sized_rm(e, w, 0xd0, f.digit, dst);
    // Register 1 of width 1 is %cl, the only register that can hold a count.
    if (is_reg(ops[0], 1) && ops[0].reg == 1)
        return put_sized_rm(e, w, 0xd2, f.digit, dst);
    // check_immediate has already set its own message for a bad count; calling mismatch as well
    // would overwrite it.
    if (ops[0].kind != XO_IMM || !check_immediate(e, ops[0], 1))
        return ops[0].kind == XO_IMM ? false : mismatch(e);
    // sarl $3,%edx has digit 7 and gives c1 fa 03.
    if (!put_sized_rm(e, w, 0xc0, f.digit, dst))
        return false;
    put_immediate(e, ops[0], 1);
    return true;
}

// The operation is wholly in the digit: negl %ecx is f7 d9, with digit 3.
static bool encode_unary(ENC &e, const FORM &f, const X86_OPERAND *ops, int n)
{
    if (n != 1 || !is_rm(ops[0], f.width))
        return mismatch(e);
    return put_sized_rm(e, f.width, 0xf6, f.digit, ops[0]);
}

static bool encode_imul(ENC &e, const FORM &f, const X86_OPERAND *ops, int n)
{
    int w = f.width;
    if (n == 1)
        return encode_unary(e, f, ops, n);
    if (w == 1 || n > 3 || !is_reg(ops[n - 1], w))
        return mismatch(e);
    const X86_OPERAND &dst = ops[n - 1];
    // Register or memory times register: a two-byte opcode with the destination in the middle
    // field.
    if (n == 2 && ops[0].kind != XO_IMM) {
        if (!is_rm(ops[0], w))
            return mismatch(e);
        put_size_prefix(e, w);
        put(e, 0x0f);
        put(e, 0xaf);
        return put_modrm(e, dst.reg, ops[0]);
    }
    const X86_OPERAND &imm = ops[0];
    // With two operands the destination is also the source: imull $10,%ecx is encoded as imull
    // $10,%ecx,%ecx, 6b c9 0a.
    const X86_OPERAND &src = n == 3 ? ops[1] : dst;
    // An out-of-range immediate keeps the message of check_immediate; other failures are operand
    // mismatches.
    if (imm.kind != XO_IMM || !is_rm(src, w) || !check_immediate(e, imm, w))
        return imm.kind == XO_IMM && is_rm(src, w) ? false : mismatch(e);
    bool short_form = fits_byte(imm.expr, w);
    put_size_prefix(e, w);
    put(e, short_form ? 0x6b : 0x69);
    if (!put_modrm(e, dst.reg, src))
        return false;
    if (short_form)
        put_value(e, imm.expr.value, 1);
    else
        put_immediate(e, imm, w);
    return true;
}

static bool encode_incdec(ENC &e, const FORM &f, const X86_OPERAND *ops, int n)
{
    if (n != 1 || !is_rm(ops[0], f.width))
        return mismatch(e);
    // One-byte opcodes 40 to 4f, with the register in the low bits: decl %ecx is 49. Byte
    // registers and memory need the ModR/M form below.
    if (f.width != 1 && ops[0].kind == XO_REG) {
        put_size_prefix(e, f.width);
        put(e, (uint8_t)(0x40 + f.digit * 8 + ops[0].reg));
        return true;
    }
    return put_sized_rm(e, f.width, 0xfe, f.digit, ops[0]);
}

static bool encode_lea(ENC &e, const FORM &f, const X86_OPERAND *ops, int n)
{
    // The source must be memory, as lea computes its address; the suffix gives the size of the
    // result.
    if (n != 2 || ops[0].kind != XO_MEM || ops[0].indirect || !is_reg(ops[1], f.width))
        return mismatch(e);
    put_size_prefix(e, f.width);
    put(e, 0x8d);
    return put_modrm(e, ops[1].reg, ops[0]);
}

static bool encode_movx(ENC &e, const FORM &f, const X86_OPERAND *ops, int n)
{
    // Source and destination are checked against different widths. The prefix below follows the
    // result alone, so movzwl has none in spite of its 2-byte source.
    if (n != 2 || !is_rm(ops[0], f.src_width) || !is_reg(ops[1], f.width))
        return mismatch(e);
    put_size_prefix(e, f.width);
    put(e, 0x0f);
    put(e, f.op);
    return put_modrm(e, ops[1].reg, ops[0]);
}

static bool encode_push_pop(ENC &e, const FORM &f, const X86_OPERAND *ops, int n)
{
    bool push = f.cls == F_PUSH;
    if (n != 1)
        return mismatch(e);
    const X86_OPERAND &op = ops[0];
    if (is_reg(op, 4)) {
        put(e, (uint8_t)((push ? 0x50 : 0x58) + op.reg));
        return true;
    }
    if (push && op.kind == XO_IMM) {
        if (!check_immediate(e, op, 4))
            return false;
        // The processor extends the single byte to 4, so pushl $-1 is 6a ff; a symbol takes the
        // 4-byte form.
        bool short_form = fits_byte(op.expr, 4);
        put(e, short_form ? 0x6a : 0x68);
        put_immediate(e, op, short_form ? 1 : 4);
        return true;
    }
    if (op.kind != XO_MEM || op.indirect)
        return mismatch(e);
    put(e, push ? 0xff : 0x8f);
    return put_modrm(e, push ? 6 : 0, op);
}

static bool encode_xchg(ENC &e, const FORM &f, const X86_OPERAND *ops, int n)
{
    int w = f.width;
    if (n != 2)
        return mismatch(e);
    if (w != 1 && is_reg(ops[0], w) && is_reg(ops[1], w) && (ops[0].reg == 0 || ops[1].reg == 0)) {
        put_size_prefix(e, w);
        // One of the two numbers is 0, so the sum is the other register: xchgl %eax,%ebx is 93.
        put(e, (uint8_t)(0x90 + ops[0].reg + ops[1].reg));
        return true;
    }
    // Exchange is symmetric, so whichever operand is a register goes into the middle field.
    if (is_reg(ops[0], w) && is_rm(ops[1], w))
        return put_sized_rm(e, w, 0x86, ops[0].reg, ops[1]);
    if (is_reg(ops[1], w) && is_rm(ops[0], w))
        return put_sized_rm(e, w, 0x86, ops[1].reg, ops[0]);
    return mismatch(e);
}

static bool encode_cc(ENC &e, const FORM &f, const X86_OPERAND *ops, int n)
{
    // setcc writes one byte and has no size prefix; its middle field is put as 0.
    if (f.cls == F_SETCC) {
        if (n != 1 || !is_rm(ops[0], 1))
            return mismatch(e);
        put(e, 0x0f);
        put(e, (uint8_t)(0x90 + f.digit));
        return put_modrm(e, 0, ops[0]);
    }
    if (n != 2 || !is_rm(ops[0], f.width) || !is_reg(ops[1], f.width))
        return mismatch(e);
    put_size_prefix(e, f.width);
    put(e, 0x0f);
    put(e, (uint8_t)(0x40 + f.digit));
    return put_modrm(e, ops[1].reg, ops[0]);
}

/* jmp, jcc and call: to a label (jmp and jcc left to the assembler to
   size), or through a register or memory (written with '*'). */
static bool encode_branch(ENC &e, const FORM &f, const X86_OPERAND *ops, int n)
{
    if (n != 1)
        return mismatch(e);
    const X86_OPERAND &op = ops[0];
    // There is no conditional jump through a register or memory, so a '*' operand on jcc ends in
    // the mismatch below.
    if (op.indirect && f.cls != F_JCC) {
        if (op.kind == XO_REG && op.width != 4)
            return mismatch(e);
        put(e, 0xff);
        // Both share opcode ff: digit 2 calls, digit 4 jumps.
        return put_modrm(e, f.cls == F_CALL ? 2 : 4, op);
    }
    if (!is_absolute(op) || op.indirect)
        return mismatch(e);
    // A call to a label has a single length, so it can be written at once with a pc-relative
    // fixup.
    if (f.cls == F_CALL) {
        put(e, 0xe8);
        put_field(e, op.expr, 4, true);
        return true;
    }
    // No bytes are put: the caller learns the target and the condition code, -1 meaning
    // unconditional, and picks the length itself.
    e.code.branch = true;
    e.code.condition = f.cls == F_JCC ? f.digit : -1;
    e.code.target = op.expr;
    return true;
}

// With an operand, ret also removes that many bytes from the stack; the count is a 2-byte field.
static bool encode_ret(ENC &e, const X86_OPERAND *ops, int n)
{
    if (n == 0) {
        put(e, 0xc3);
        return true;
    }
    if (n != 1 || ops[0].kind != XO_IMM || !check_immediate(e, ops[0], 2))
        return n == 1 && ops[0].kind == XO_IMM ? false : mismatch(e);
    put(e, 0xc2);
    put_immediate(e, ops[0], 2);
    return true;
}

static bool encode_shxd(ENC &e, const FORM &f, const X86_OPERAND *ops, int n)
{
    int w = f.width;
    if (n < 2 || n > 3 || !is_reg(ops[n - 2], w) || !is_rm(ops[n - 1], w))
        return mismatch(e);
    // Without a count operand, %cl is meant. The other operands are counted from the end, so they
    // are found in both cases.
    bool by_cl = n == 2 || (is_reg(ops[0], 1) && ops[0].reg == 1);
    if (!by_cl && (ops[0].kind != XO_IMM || !check_immediate(e, ops[0], 1)))
        return ops[0].kind == XO_IMM ? false : mismatch(e);
    put_size_prefix(e, w);
    put(e, 0x0f);
    put(e, (uint8_t)(by_cl ? f.op + 1 : f.op));
    if (!put_modrm(e, ops[n - 2].reg, ops[n - 1]))
        return false;
    // The immediate comes after ModR/M and any displacement, hence only now.
    if (!by_cl)
        put_immediate(e, ops[0], 1);
    return true;
}

static bool encode_x87_memory(ENC &e, const FORM &f, const X86_OPERAND *ops, int n, const char *name)
{
    if (n != 1 || ops[0].kind != XO_MEM || ops[0].indirect)
        return mismatch(e);
    // fstcw has the same opcode and digit as fnstcw and differs only in a leading fwait; the name
    // is passed down here to tell them apart.
    if (strcmp(name, "fstcw") == 0)
        put(e, 0x9b);
    put(e, f.op);
    return put_modrm(e, f.digit, ops[0]);
}

/* One %st(i): alone, or beside %st for the comparisons that set flags. */
static bool encode_x87_register(ENC &e, const FORM &f, const X86_OPERAND *ops, int n)
{
    // Stays negative when no accepted operand pattern matches.
    int i = -1;
    if (n == 0 && f.digit)
        i = 1;
    else if (n == 1 && is_st(ops[0], -1))
        i = ops[0].reg;
    else if (n == 2 && is_st(ops[0], -1) && is_st(ops[1], 0) && f.op2 >= 0xe8 &&
             (f.op == 0xdb || f.op == 0xdf))
        i = ops[0].reg;
    if (i < 0)
        return mismatch(e);
    put(e, f.op);
    put(e, (uint8_t)(f.op2 + i));
    return true;
}

/* %st(i), %st (into %st) or %st, %st(i) (into %st(i)); the popping forms
   go into %st(i), %st(1) when no operand is given. */
static bool encode_x87_arith(ENC &e, const FORM &f, const X86_OPERAND *ops, int n)
{
    uint8_t op;
    int i;
    // The popping forms accept %st only as the source, and lone fmulp means %st(1): de c9.
    if (f.cls == F_X87_ARITHP) {
        op = 0xde;
        if (n == 0)
            i = 1;
        else if (n == 1 && is_st(ops[0], -1))
            i = ops[0].reg;
        else if (n == 2 && is_st(ops[0], 0) && is_st(ops[1], -1))
            i = ops[1].reg;
        else
            return mismatch(e);
    } else if (n == 2 && is_st(ops[1], 0) && is_st(ops[0], -1)) {
        op = 0xd8;
        i = ops[0].reg;
    } else if (n == 2 && is_st(ops[0], 0) && is_st(ops[1], -1)) {
        // The digit is the same in both directions, so fsub %st,%st(2) is dc e2, which computes
        // %st minus %st(2), the AT&T reading of that name.
        op = 0xdc;
        i = ops[1].reg;
    } else if (n == 1 && is_st(ops[0], -1)) {
        op = 0xd8;
        i = ops[0].reg;
    } else
        return mismatch(e);
    put(e, op);
    put(e, (uint8_t)(0xc0 + f.digit * 8 + i));
    return true;
}

static bool encode_fnstsw(ENC &e, const FORM &f, const X86_OPERAND *ops, int n)
{
    // The fwait goes out before the operands are checked, so it can remain in the code when the
    // call fails.
    if (f.op)
        put(e, f.op);
    // The status word to %ax has a fixed two-byte encoding; memory goes through dd with digit 7.
    if (n == 0 || (n == 1 && is_reg(ops[0], 2) && ops[0].reg == 0)) {
        put(e, 0xdf);
        put(e, 0xe0);
        return true;
    }
    if (n != 1 || ops[0].kind != XO_MEM || ops[0].indirect)
        return mismatch(e);
    put(e, 0xdd);
    return put_modrm(e, 7, ops[0]);
}

// Passes the instruction to the function for its class. NAME is used only by the x87 memory forms
// and must end in a NUL.
static bool encode_form(ENC &e, const FORM &f, const X86_OPERAND *ops, int n, const char *name)
{
    switch (f.cls) {
    case F_ALU:
        return encode_alu(e, f, ops, n);
    case F_MOV:
        return encode_mov(e, f, ops, n);
    case F_TEST:
        return encode_test(e, f, ops, n);
    case F_SHIFT:
        return encode_shift(e, f, ops, n);
    case F_UNARY:
        return encode_unary(e, f, ops, n);
    case F_IMUL:
        return encode_imul(e, f, ops, n);
    case F_INCDEC:
        return encode_incdec(e, f, ops, n);
    case F_LEA:
        return encode_lea(e, f, ops, n);
    case F_MOVX:
        return encode_movx(e, f, ops, n);
    case F_PUSH:
    case F_POP:
        return encode_push_pop(e, f, ops, n);
    case F_XCHG:
        return encode_xchg(e, f, ops, n);
    case F_SETCC:
    case F_CMOVCC:
        return encode_cc(e, f, ops, n);
    case F_JCC:
    case F_JMP:
    case F_CALL:
        return encode_branch(e, f, ops, n);
    case F_RET:
        return encode_ret(e, ops, n);
    case F_FIXED:
        if (n != 0)
            return mismatch(e);
        for (int k = 0; k < f.nbytes; k++)
            put(e, f.bytes[k]);
        return true;
    case F_SHXD:
        return encode_shxd(e, f, ops, n);
    case F_BSWAP:
        if (n != 1 || !is_reg(ops[0], 4))
            return mismatch(e);
        put(e, 0x0f);
        put(e, (uint8_t)(0xc8 + ops[0].reg));
        return true;
    case F_X87_MEM:
        return encode_x87_memory(e, f, ops, n, name);
    case F_X87_STI:
        return encode_x87_register(e, f, ops, n);
    case F_X87_ARITH:
    case F_X87_ARITHP:
        return encode_x87_arith(e, f, ops, n);
    case F_FNSTSW:
        return encode_fnstsw(e, f, ops, n);
    }
    return mismatch(e);
}

// Encodes one instruction; OPS are in AT&T order. CODE and ERROR are not reset here: bytes and
// fixups are added after those present, and the branch flag is only ever set, so leftovers from an
// earlier instruction would stay. After a false return CODE may hold part of an instruction.
bool x86_encode(const char *name, size_t length, const X86_OPERAND *ops, int count,
                X86_CODE &code, std::string &error)
{
    const FORM *f = lookup(name, length);
    if (f == nullptr) {
        error = "unknown instruction '" + std::string(name, length) + "'";
        return false;
    }
    ENC e = {code, error};
    // A copy that ends in a NUL, which NAME with its separate length need not do;
    // encode_x87_memory compares it with strcmp.
    std::string n(name, length);
    if (!encode_form(e, *f, ops, count, n.c_str())) {
        // The general message gains the mnemonic here. The text must match the one set by mismatch
        // and put_modrm exactly, or the name is no longer added.
        if (error == "operand type mismatch")
            error += " for '" + n + "'";
        return false;
    }
    return true;
}
