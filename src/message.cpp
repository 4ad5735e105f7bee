#include "message.h"

#include <cstdarg>
#include <cstdlib>

FILE *errfp = stderr;
int compiler_errors = 0;
int compiler_warnings = 0;
int compiler_messages = 0;

/* The line-prefixed text shared by message, fatal and bug. */
static void vmessage(const char *format, va_list ap)
{
    compiler_messages++;
    fprintf(errfp, "line %d: ", sc_line());
    vfprintf(errfp, format, ap);
    fputc('\n', errfp);
}

void msgn(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    compiler_messages++;
    vfprintf(errfp, format, ap);
    va_end(ap);
}

void msg(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    compiler_messages++;
    vfprintf(errfp, format, ap);
    fputc('\n', errfp);
    va_end(ap);
}

void message(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    vmessage(format, ap);
    va_end(ap);
}

void warning(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    compiler_warnings++;
    fprintf(errfp, "line %d: WARNING -- ", sc_line());
    vfprintf(errfp, format, ap);
    fputc('\n', errfp);
    va_end(ap);
}

void error(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    compiler_errors++;
    fprintf(errfp, "line %d: ERROR -- ", sc_line());
    vfprintf(errfp, format, ap);
    fputc('\n', errfp);
    va_end(ap);
}

void error_at(int line, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    compiler_errors++;
    fprintf(errfp, "line %d: ERROR -- ", line);
    vfprintf(errfp, format, ap);
    fputc('\n', errfp);
    va_end(ap);
}

void warning_at(int line, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    compiler_warnings++;
    fprintf(errfp, "line %d: WARNING -- ", line);
    vfprintf(errfp, format, ap);
    fputc('\n', errfp);
    va_end(ap);
}

/* Standard output is flushed by exit(), so the partial assembly stays. */
void fatal(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    fputs("[fatal error] ", errfp);
    vmessage(format, ap);
    va_end(ap);
    exit(1);
}

void bug(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    fputs("BUG: ", errfp);
    vmessage(format, ap);
    va_end(ap);
    exit(1);
}
