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
/* "[fatal error] line N: ", the text; exits with status 1. */
[[noreturn]] void fatal(const char *format, ...) __attribute__((format(printf, 1, 2)));
/* "BUG: line N: ", the text; exits with status 1. */
[[noreturn]] void bug(const char *format, ...) __attribute__((format(printf, 1, 2)));

/* The scanner's current source line. */
int sc_line(void);

#endif
