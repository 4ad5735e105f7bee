/* The i386 instruction encoder of the built-in assembler: one AT&T
   instruction, its mnemonic and parsed operands, into machine code with
   the fixups that the assembler resolves or turns into relocations.  It
   knows the integer and x87 instructions with the encodings the GNU
   assembler chooses for them (the shortest immediate and displacement,
   the accumulator forms), so that the two write the same bytes. */
#ifndef DRIVER_X86_ENCODE_H
#define DRIVER_X86_ENCODE_H

#include <cstdint>
#include <string>

/* A value of the assembly: PLUS - MINUS + VALUE, each symbol an index in
   the assembler's table or -1 when absent. */
struct AS_EXPR {
    int plus = -1;
    int minus = -1;
    int64_t value = 0;
};

enum X86_OPERAND_KIND { XO_REG = 0, XO_MEM = 1, XO_IMM = 2, XO_ST = 3 };

/* One operand as written: %reg (WIDTH 1, 2 or 4 and its number), memory
   DISP(BASE,INDEX,SCALE) with -1 for an absent register (a bare
   expression is memory at that address), $immediate, or %st(REG). */
struct X86_OPERAND {
    X86_OPERAND_KIND kind = XO_REG;
    int width = 0;
    int reg = 0;
    int base = -1;
    int index = -1;
    int scale = 1;
    bool indirect = false;  /* written with '*' (call and jmp targets) */
    AS_EXPR expr;           /* the displacement or the immediate */
};

/* A field of the code to fill at the end: SIZE bytes at OFFSET in the
   instruction, EXPR's value, PC-relative to the end of the instruction
   when PCREL (then the field is the instruction's last 4 bytes). */
struct X86_FIXUP {
    uint8_t offset;
    uint8_t size;
    bool pcrel;
    AS_EXPR expr;
};

/* An encoded instruction.  A direct jmp or conditional jump to a label
   has no bytes: BRANCH is set, with CONDITION (-1 for jmp) and TARGET,
   and the assembler chooses its length once the labels are placed. */
struct X86_CODE {
    uint8_t bytes[16];
    int length = 0;
    X86_FIXUP fixups[2];
    int fixup_count = 0;
    bool branch = false;
    int condition = -1;
    AS_EXPR target;
};

/* Whether NAME (LENGTH bytes) is an instruction prefix (rep, repe,
   repne, lock and their synonyms); its byte in PREFIX. */
bool x86_prefix(const char *name, size_t length, uint8_t &prefix);

/* Encodes the instruction NAME (LENGTH bytes) with its COUNT operands in
   AT&T order into CODE; FALSE with the reason in ERROR when the
   instruction or that combination of operands is not known. */
bool x86_encode(const char *name, size_t length, const X86_OPERAND *ops, int count,
                X86_CODE &code, std::string &error);

/* The register named by NAME (LENGTH bytes, without the '%'): its width
   (1, 2 or 4; 0 for %st) and number; FALSE for any other name. */
bool x86_register(const char *name, size_t length, int &width, int &number);

#endif
