/* The full language's parser, written by hand: recursive descent over the
   scanner's tokens, one function per construct, calling the same semantic
   operations as the grammar's actions, so that code is generated as each
   declaration and statement is read. */
#ifndef PARSE_H
#define PARSE_H

/* The deepest nesting of expressions, statements, declarators,
   initializers and structure definitions that is read; one more is a
   fatal error. */
const int MAX_NESTING = 100000;

/* Parses the scanner's input as one translation unit.  0 when it was read
   to its end, 1 after a syntax error (reported with the column). */
int parse_translation_unit(void);

#endif
