/* Diagnostics: every message of the compiler goes through these printers
   to errfp, and each printer counts what it printed. */
#ifndef MESSAGE_H
#define MESSAGE_H

#include <cstdio>

extern FILE *errfp;
extern int compiler_errors;
extern int compiler_warnings;
extern int compiler_messages;

/* Formatted text only, no line number, no newline. */
void msgn(const char *format, ...) __attribute__((format(printf, 1, 2)));
/* Formatted text and a newline. */
void msg(const char *format, ...) __attribute__((format(printf, 1, 2)));
/* "line N: ", the text and a newline. */
void message(const char *format, ...) __attribute__((format(printf, 1, 2)));
/* "line N: WARNING -- ", the text and a newline. */
void warning(const char *format, ...) __attribute__((format(printf, 1, 2)));
/* "line N: ERROR -- ", the text and a newline. */
void error(const char *format, ...) __attribute__((format(printf, 1, 2)));
/* The same for a construct that began on an earlier LINE, reported once
   the tokens after it were read. */
void error_at(int line, const char *format, ...) __attribute__((format(printf, 2, 3)));
/* A warning of that kind. */
void warning_at(int line, const char *format, ...) __attribute__((format(printf, 2, 3)));
/* warning(), in the full language with " [-WOPTION]" after the text. */
void warning_tagged(const char *option, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
/* "[fatal error] line N: ", the text; exits with status 1. */
[[noreturn]] void fatal(const char *format, ...) __attribute__((format(printf, 1, 2)));
/* "BUG: line N: ", the text; exits with status 1. */
[[noreturn]] void bug(const char *format, ...) __attribute__((format(printf, 1, 2)));

/* A place in the compiler's input: its line, and the column of a byte
   in it counted from 1 (0: the line only). */
struct DIAG_PLACE {
    int line;
    int column;
};

/* In the full language each message is one GNU line,
   "<stdin>:LINE:COLUMN: error: TEXT" (warning:, note:, fatal error:), at
   the place of the construct it is about: the focus when the parser has
   set one, else the token the scanner is reading while it reads one, else
   the token the parser took last. */
extern DIAG_PLACE diag_focus;       /* line 0: none */
extern DIAG_PLACE diag_last_token;
extern bool diag_in_scanner;
/* The place that error() and warning() give a message now. */
DIAG_PLACE diag_here(void);

/* Messages at the place AT.  OPTION names a warning for -Wno-OPTION (or is
   null); in the full language it follows the text, as " [-WOPTION]". */
void error_place(DIAG_PLACE at, const char *format, ...) __attribute__((format(printf, 2, 3)));
void warning_place(DIAG_PLACE at, const char *option, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
void note_place(DIAG_PLACE at, const char *format, ...) __attribute__((format(printf, 2, 3)));

/* The scanner's current source line. */
int sc_line(void);

#endif
