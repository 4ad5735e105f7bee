/* The built-in assembler: the compiler's 32-bit AT&T assembly into an ELF
   relocatable object, without a second program reading the text again.
   The text is taken in pieces as it arrives, each whole line assembled
   at once; at the end the jumps get their lengths (the short form where
   the label is near, as the GNU assembler chooses), the labels their
   places and the fields their values or relocations.  What it does not
   know (an instruction, an operand form, a directive) is refused with
   the line it is on, and no object is made. */
#ifndef DRIVER_ASSEMBLER_H
#define DRIVER_ASSEMBLER_H

#include <cstddef>
#include <functional>
#include <string>

struct ASSEMBLY;

/* A new assembly of the text of NAME; its messages say "NAME:LINE: ", or
   "NAME: assembly line LINE: " when COMPILED (the text the compiler made
   of the C file NAME). */
ASSEMBLY *as_begin(const std::string &name, bool compiled);

/* Takes the next N bytes of the text. */
void as_take(ASSEMBLY *as, const char *buf, size_t n);

/* At the end of the text: makes the object, or says FALSE with the first
   problem in MESSAGE (one line, without its newline). */
bool as_finish(ASSEMBLY *as, std::string &message);

/* Writes the object that as_finish made through WRITE, in pieces; FALSE
   as soon as WRITE fails. */
bool as_write(ASSEMBLY *as, const std::function<bool(const char *, size_t)> &write);

/* Frees the assembly. */
void as_end(ASSEMBLY *as);

#endif
