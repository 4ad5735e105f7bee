/* The x86 back end: assembly output, global data, the evaluation stack,
   arithmetic, conversions, frames and calls. */
#include "backend-x86.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "message.h"

/* ---- output, labels and comment texts ---- */

/* Every line of assembly goes through emit: one formatted write and a
   newline, straight to the stream with no buffering of our own. */
void emit(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    vprintf(format, ap);
    va_end(ap);
    putchar('\n');
}

void emitn(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    vprintf(format, ap);
    va_end(ap);
}

void b_lineno_comment(int lineno)
{
    emit(" #%5d", lineno);
}

/* ---- arithmetic, conversion, frames and calls (9.3/9.4 region) ---- */
