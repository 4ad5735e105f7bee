/* The assembly of one C file cut into the runs of lines that each line of
   the file produced, for the page that shows the two side by side.

   The compiler writes a line comment (" #    N") where it begins to read
   its line N, and the driver puts those comments on the .c file's lines
   (see preprocess.h), so everything written after the comment of line N
   and before the next one came while line N was read.  A statement spread
   over several lines is generated when its last line has been read: the
   lines before it that hold no code and end in the middle of a statement
   (not after ; { } or :) count as part of the run of the line that
   follows.  Code before the first line comment counts as line 1's, and
   code after a comment past the file's last line as the last line's.

   Each back-end operation begins with a comment that names it
   ("\t\t\t\t# b_NAME (...)", sometimes continued on lines of their own),
   which heads the instructions that carry it out. */
#ifndef DRIVER_CODEMAP_H
#define DRIVER_CODEMAP_H

#include <cstddef>
#include <string>
#include <vector>

/* One line of the assembly (line comments left out). */
enum CM_KIND {
    CM_CODE = 0,       /* an instruction, a label or a directive */
    CM_OPERATION = 1,  /* the comment naming an operation */
    CM_CONTINUED = 2   /* a line more of that comment */
};

struct CM_LINE {
    std::string text;
    CM_KIND kind;
};

/* The assembly that a run of source lines produced: lines[first] up to
   lines[end - 1], from the source lines first_line to last_line. */
struct CM_BLOCK {
    long first_line, last_line;
    size_t first, end;
};

/* A function, from its prologue: its name, the block that holds its
   prologue, and the source line where its definition begins. */
struct CM_FUNCTION {
    std::string name;
    size_t block;
    long source_line;
};

struct CM_MAP {
    long source_lines;                   /* how many lines the .c file has */
    std::vector<CM_LINE> lines;          /* the assembly, in order */
    std::vector<CM_BLOCK> blocks;        /* in order, none empty, none sharing a line */
    std::vector<long> block_of;          /* block_of[N]: line N's block, or -1 (no code) */
    std::vector<CM_FUNCTION> functions;  /* in order */
};

/* Cuts ASSEMBLY (with the .c file's line comments) by the lines of SOURCE,
   the .c file's text. */
CM_MAP cm_build(const std::string &assembly, const std::string &source);

/* The block of source line LINE, or nullptr for a line without code. */
const CM_BLOCK *cm_block(const CM_MAP &map, long line);

/* SOURCE cut into its lines, without their newlines; a last line without
   a newline is a line too. */
std::vector<std::string> cm_source_lines(const std::string &source);

#endif
