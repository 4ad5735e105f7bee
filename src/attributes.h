/* GNU attributes of declarations (full language): what __attribute__,
   __asm__ labels and _Alignas say about a symbol, an object or a record,
   gathered as the parser reads them and looked up where storage, layouts
   and symbols are written. */
#ifndef ATTRIBUTES_H
#define ATTRIBUTES_H

#include <string>

#include "defs.h"
#include "symtab.h"
#include "types.h"

struct ATTRIBUTES {
    unsigned int align = 0;   /* aligned(N) or _Alignas: the largest; 0 none */
    bool by_alignas = false;  /* _Alignas said it */
    bool packed = false;
    bool weak = false;
    bool constructor = false;
    bool destructor = false;
    bool noreturn = false;    /* noreturn or _Noreturn: calls never return */
    std::string section;      /* section("name") */
    std::string alias;        /* alias("target") */
    std::string visibility;   /* visibility("hidden"), ... */
    std::string asm_name;     /* __asm__("name") */

    /* Adds what other says. */
    void merge(const ATTRIBUTES &other);
    /* TRUE when one of them concerns the symbol (not the layout). */
    bool names_symbol() const;
};

/* The attributes of a declaration of id with linkage, kept for every
   later use and definition of its symbol; is_function tells which kind
   of symbol it is.  A clash is reported. */
void note_symbol_attributes(ST_ID id, const ATTRIBUTES &attrs, BOOLEAN is_function);

/* TRUE when a declaration of the function id said it never returns. */
BOOLEAN is_noreturn_function(ST_ID id);

/* The name of id's symbol in the assembly: its __asm__ label, else its
   own. */
char *assembly_name(ST_ID id);

/* The alignment asked for the object of the symbol named asm_name, 0 for
   none, and the section it or its function goes to ("" for the usual). */
unsigned int symbol_alignment(const char *asm_name);
const char *symbol_section(const char *asm_name);

/* At the end of the unit: the weak, visibility and alias directives of
   the symbols noted, and the constructors' and destructors' entries. */
void write_symbol_attributes(void);

#endif
