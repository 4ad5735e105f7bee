/* The page of --explain: one self-contained HTML file (its style and its
   script inside, nothing fetched) with the source on the left and the
   assembly of one or more compilations of it on the right.  Each source
   line and the code it produced share a colour band; hovering over or
   selecting either side lights up the other, and a selection is kept in
   the address (#L12) so that a page opens at a line.  The back end's
   operation comments head their groups of instructions and can be hidden;
   a side index lists the functions; diagnostics stand under their
   lines. */
#ifndef DRIVER_PAGE_H
#define DRIVER_PAGE_H

#include <string>
#include <vector>

#include "codemap.h"

enum PG_SEVERITY { PG_NOTE = 0, PG_WARNING = 1, PG_ERROR = 2 };

/* One diagnostic, at its line of the .c file (0: at none). */
struct PG_DIAGNOSTIC {
    long line;
    PG_SEVERITY severity;
    std::string text;    /* as the driver shows it on standard error */
    std::string column;  /* the title of the column whose compilation said it */
};

/* One column of assembly: what compiled it, and its code. */
struct PG_COLUMN {
    std::string title;
    CM_MAP map;
};

struct PG_PAGE {
    std::string file;    /* the .c file's name, as given */
    std::string source;  /* its text */
    std::vector<PG_COLUMN> columns;  /* at least one; the first sets the colours */
    std::vector<PG_DIAGNOSTIC> diagnostics;
};

/* The HTML text of the page. */
std::string pg_html(const PG_PAGE &page);

#endif
