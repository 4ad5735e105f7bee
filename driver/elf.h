/* 32-bit little-endian ELF relocatable objects for the i386: the
   sections, symbols and relocations that the built-in assembler has
   made, laid out and written as one file. */
#ifndef DRIVER_ELF_H
#define DRIVER_ELF_H

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/* The section of a symbol that is in none of the object's sections. */
const int EL_UNDEFINED = -1;
const int EL_ABSOLUTE = -2;
const int EL_COMMON = -3;

/* Relocation types. */
const uint8_t EL_R_386_32 = 1;
const uint8_t EL_R_386_PC32 = 2;

/* One relocation: the field at OFFSET refers to SYMBOL (an index in
   EL_OBJECT.symbols); its addend is in place in the section's bytes. */
struct EL_RELOCATION {
    uint32_t offset;
    uint32_t symbol;
    uint8_t type;
};

struct EL_SECTION {
    std::string name;
    uint32_t type;            /* SHT_PROGBITS 1, SHT_NOBITS 8, SHT_NOTE 7,
                                 SHT_INIT_ARRAY 14, SHT_FINI_ARRAY 15 */
    uint32_t flags;           /* SHF_WRITE 1, SHF_ALLOC 2, SHF_EXECINSTR 4,
                                 SHF_MERGE 0x10, SHF_STRINGS 0x20 */
    uint32_t align;
    uint32_t entsize;
    std::string data;         /* the contents (empty for SHT_NOBITS) */
    uint32_t size;            /* of SHT_NOBITS; the others' is data's */
    std::vector<EL_RELOCATION> relocations;
};

struct EL_SYMBOL {
    std::string name;
    uint32_t value;
    uint32_t size;
    uint8_t binding;          /* STB_LOCAL 0, STB_GLOBAL 1, STB_WEAK 2 */
    uint8_t type;             /* STT_NOTYPE 0, OBJECT 1, FUNC 2, SECTION 3, FILE 4 */
    int section;              /* an index in EL_OBJECT.sections, or EL_UNDEFINED... */
    uint8_t visibility = 0;   /* STV_DEFAULT 0, INTERNAL 1, HIDDEN 2, PROTECTED 3 */
};

/* The symbols are written locals first, each group in its order here, as
   the format requires; relocations are renumbered to match. */
struct EL_OBJECT {
    std::vector<EL_SECTION> sections;
    std::vector<EL_SYMBOL> symbols;
};

/* Writes the file's bytes, in order and in pieces, through WRITE; FALSE as
   soon as WRITE fails.  No copy of the sections' contents is made. */
bool el_write(const EL_OBJECT &object, const std::function<bool(const char *, size_t)> &write);

#endif
