/* What the driver writes on standard error: its own messages, "c32: " in
   front, and the compiler's diagnostics passed on with the file name in
   front.  The recogniser knows the lines the compiler's message printers
   write: "line N: " and the text (a message), "line N: WARNING -- ",
   "line N: ERROR -- ", "[fatal error] " and "BUG: line N: ". */
#ifndef DRIVER_DIAGNOSTICS_H
#define DRIVER_DIAGNOSTICS_H

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "preprocess.h"

#include <memory>

struct DG_SOURCES;

/* Prints one driver message on standard error, "c32: " in front. */
void dg_say(const char *format, ...) __attribute__((format(printf, 1, 2)));

/* Shows TEXT on standard error as it is: diagnostics made ready by a
   relay, or the messages of a child passed on. */
void dg_show(const std::string &text);

/* Shows the command ARGV on standard error as a shell would read it (-v). */
void dg_show_command(const std::vector<std::string> &argv);

/* A command-line mistake: the message, a hint, and exit status 2. */
[[noreturn]] void dg_usage_error(const char *format, ...) __attribute__((format(printf, 1, 2)));

/* What one line of the compiler's standard error is. */
enum LINE_KIND {
    L_OTHER = 0,    /* not a diagnostic: in --dump mode, the symbol table */
    L_MESSAGE = 1,  /* "line N: " and a note */
    L_WARNING = 2,
    L_ERROR = 3,
    L_FATAL = 4,    /* the compiler stopped */
    L_BUG = 5       /* an internal error; the compiler stopped */
};

/* The kind of the compiler's line S (without its newline). */
LINE_KIND dg_classify(const char *s);

/* For the compiler's input line PP and the line ORIGINAL that the user
   wrote: the column (from 1, a tab as one) in ORIGINAL of the byte at
   COLUMN of PP.  The preprocessor changes the spaces between tokens and
   expands macros, so the tokens of the two are matched: a token of an
   expansion is at the macro's name. */
long dg_original_column(const std::string &pp, const std::string &original, long column);

/* The compiler's line number that the diagnostic S names, or 0. */
long dg_line(const char *s);

/* TRUE for the kinds that make the file fail: error, fatal error, bug. */
bool dg_fails(LINE_KIND kind);

/* One compiler run's standard error being passed on. */
struct DG_RELAY {
    std::string file;        /* the input, put in front of each diagnostic */
    bool dump;               /* the other lines are the symbol table */
    bool no_warnings;        /* -w: warnings are dropped */
    const PP_MAP *map;       /* puts each line number back where the user
                                wrote it (nullptr: as the compiler counts) */
    bool dump_header_shown;  /* its heading has been shown */
    bool failed;             /* a line of a failing kind was seen */
    std::string pending;     /* the start of a line not yet ended */
    bool warnings_are_errors;  /* -Werror: a warning shown makes it fail */
    bool warned;             /* and one was shown */
    /* The full language's messages, "<stdin>:LINE:COLUMN: KIND: TEXT": */
    const std::string *input;  /* the compiler's input, whose columns the
                                  messages count (nullptr: none known) */
    bool show_caret;         /* the user's line and a caret follow each */
    bool color;              /* in gcc's colours */
    std::vector<std::string> warnings_off;  /* -Wno-NAME: dropped */
    std::vector<std::string> warnings_on;   /* -WNAME (all for -Wall): the
                                               warnings that gcc gives only
                                               when asked are shown */
    std::shared_ptr<DG_SOURCES> sources;  /* the lines read so far */
    bool dropping = false;   /* the notes after a dropped warning go too */
};

/* A relay for the compiler's run on FILE, in --dump mode when DUMP,
   without warnings when NO_WARNINGS, with line numbers through MAP. */
DG_RELAY dg_relay(const std::string &file, bool dump, bool no_warnings = false,
                  const PP_MAP *map = nullptr);

/* The text to show for one whole line (without its newline): diagnostics
   and stray lines with the file name in front (with a map, the file and
   line that the compiler's line came from); in --dump mode the other lines
   unchanged after a heading; an empty line as it is; a dropped warning as
   nothing. */
std::string dg_pass_line(DG_RELAY &relay, const std::string &line);

/* Takes the next N bytes of the compiler's standard error; returns the text
   to show for the lines they end. */
std::string dg_take(DG_RELAY &relay, const char *buf, size_t n);

/* Appends N bytes to PENDING and returns what LINE makes of each whole
   line they end (without its newline); the start of an unended line stays
   in PENDING.  Shared by the relays of a child's output. */
std::string dg_each_line(std::string &pending, const char *buf, size_t n,
                         const std::function<std::string(const std::string &)> &line);

/* The built-in preprocessor's messages TEXT, each "FILE:LINE:COLUMN: ..."
   line followed by the user's line and a caret when SHOW_CARET (COLOR: the
   caret in gcc's colour). */
std::string dg_preprocessor_messages(const std::string &text, bool show_caret, bool color);

/* At the end of the stream: the text to show for a last line without its
   newline, if there is one. */
std::string dg_finish(DG_RELAY &relay);

#endif
