/*
 * Formats diagnostics and writes them to errfp, counting as it goes. Most printers choose between
 * a GNU line and the older "line N: " text by features.gnu_diagnostics, which set_language is
 * expected to settle before parsing. The GNU form goes through vgnu, at a place given by the
 * caller or worked out by diag_here from state that the parser updates as it reads tokens. fatal
 * and bug end the process; the others return, so the caller must recover by itself.
 */
#include "message.h"

#include <cstdarg>
#include <cstdlib>
#include <string>

#include "language.h"

// Set statically because read_options may call msg before main assigns errfp.
FILE *errfp = stderr;
// Takes precedence over both other places, so code that sets it must put the old value back, or
// later messages would still point at the finished construct.
DIAG_PLACE diag_focus = {0, 0};
DIAG_PLACE diag_last_token = {0, 0};
bool diag_in_scanner = false;
extern int tok_line, tok_col;

DIAG_PLACE diag_here(void)
{
    if (diag_focus.line > 0)
        return diag_focus;
    if (diag_in_scanner || diag_last_token.line == 0)
        return DIAG_PLACE{tok_line, tok_col};
    return diag_last_token;
}

/* One GNU line: the place, KIND, the text and the option's name.  The
   messages shared with the specified language quote a name as `name';
   here they quote it as 'name', as gcc does (the backquotes of the
   format only, not those of program text in its arguments). */
static void vgnu(DIAG_PLACE at, const char *kind, const char *option, const char *format,
                 va_list ap)
{
    if (at.column > 0)
        fprintf(errfp, "<stdin>:%d:%d: %s: ", at.line, at.column, kind);
    else
        fprintf(errfp, "<stdin>:%d: %s: ", at.line, kind);
    // The format may be a string literal, so a copy is edited. One character replaces another
    // before formatting: "`%s' is not supported" becomes "'%s' is not supported", its conversions
    // intact.
    std::string quoted = format;
    for (char &c : quoted)
        if (c == '`')
            c = '\'';
    // This uses up ap: a caller may only va_end it afterwards, not format with it again.
    vfprintf(errfp, quoted.c_str(), ap);
    if (option != NULL)
        fprintf(errfp, " [-W%s]", option);
    fputc('\n', errfp);
}

/* A message at AT: in the GNU form as KIND (with OPTION's tag), else
   "line N: " and the older form's PREFIX. */
static void vplace(DIAG_PLACE at, const char *kind, const char *option, const char *prefix,
                   const char *format, va_list ap)
{
    if (features.gnu_diagnostics) {
        vgnu(at, kind, option, format, ap);
        return;
    }
    // The older form has no room for the column or the option, so both are dropped.
    fprintf(errfp, "line %d: %s", at.line, prefix);
    vfprintf(errfp, format, ap);
    fputc('\n', errfp);
}

void error_place(DIAG_PLACE at, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    compiler_errors++;
    vplace(at, "error", NULL, "ERROR -- ", format, ap);
    va_end(ap);
}

void warning_place(DIAG_PLACE at, const char *option, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    compiler_warnings++;
    vplace(at, "warning", option, "WARNING -- ", format, ap);
    va_end(ap);
}

void note_place(DIAG_PLACE at, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    compiler_messages++;
    vplace(at, "note", NULL, "", format, ap);
    va_end(ap);
}

int compiler_errors = 0;
int compiler_warnings = 0;
int compiler_messages = 0;

/* The line-prefixed text shared by message, fatal and bug. */
static void vmessage(const char *format, va_list ap)
{
    // Counted here, so message and bug must not count again.
    compiler_messages++;
    if (features.gnu_diagnostics) {
        vgnu(diag_here(), "note", NULL, format, ap);
        return;
    }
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
    if (features.gnu_diagnostics) {
        vgnu(diag_here(), "warning", NULL, format, ap);
        va_end(ap);
        return;
    }
    // The older form takes the scanner's line and ignores diag_focus; after a lookahead that line
    // may be past the construct.
    fprintf(errfp, "line %d: WARNING -- ", sc_line());
    vfprintf(errfp, format, ap);
    fputc('\n', errfp);
    va_end(ap);
}

void warning_tagged(const char *option, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    compiler_warnings++;
    if (features.gnu_diagnostics) {
        vgnu(diag_here(), "warning", option, format, ap);
        va_end(ap);
        return;
    }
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
    if (features.gnu_diagnostics) {
        vgnu(diag_here(), "error", NULL, format, ap);
        va_end(ap);
        return;
    }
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
    if (features.gnu_diagnostics) {
        DIAG_PLACE at = diag_here();
        vgnu(at.line == line ? at : DIAG_PLACE{line, 0}, "error", NULL, format, ap);
        va_end(ap);
        return;
    }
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
    if (features.gnu_diagnostics) {
        DIAG_PLACE at = diag_here();
        vgnu(at.line == line ? at : DIAG_PLACE{line, 0}, "warning", NULL, format, ap);
        va_end(ap);
        return;
    }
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
    if (features.gnu_diagnostics) {
        // Calls vgnu directly, since vmessage would label the line "note".
        vgnu(diag_here(), "fatal error", NULL, format, ap);
        va_end(ap);
        exit(1);
    }
    fputs("[fatal error] ", errfp);
    vmessage(format, ap);
    va_end(ap);
    exit(1);
}

void bug(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    // The prefix precedes either form, so a GNU line reads "BUG: <stdin>:3:7: note: " and then the
    // text.
    fputs("BUG: ", errfp);
    vmessage(format, ap);
    va_end(ap);
    exit(1);
}
