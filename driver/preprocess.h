/* The preprocessor's output turned into the compiler's input, and the line
   map between the two.  The C compiler's preprocess-only mode writes line
   markers (# N "file" flags) that the compiler would refuse; they are
   taken out, and each line of what remains is recorded with the file and
   line it came from.  The map then puts the compiler's messages back on
   the lines the user wrote, and the assembly's line comments back on the
   lines of the user's .c file: text from an included file counts as the
   line of its #include there. */
#ifndef DRIVER_PREPROCESS_H
#define DRIVER_PREPROCESS_H

#include <cstddef>
#include <string>
#include <vector>

/* Where one line of the compiler's input came from. */
struct PP_PLACE {
    size_t file;       /* index in PP_MAP.files; 0 is the .c file */
    long line;         /* the line in that file */
    long main_line;    /* the line of the .c file: its own, or its #include's */
    bool in_main;      /* the text is the .c file's own */
};

/* Lines of the compiler's input that follow one another in their file:
   the compiler's line FIRST came from PLACE, and each line after it, up to
   the next run's first, from the next line there (and of the .c file when
   in_main).  A map of runs costs what the markers do, not what the lines
   do. */
struct PP_RUN {
    long first;
    PP_PLACE place;
};

struct PP_MAP {
    std::vector<std::string> files;  /* as the markers name them */
    std::vector<PP_RUN> runs;        /* by their first lines */
    long lines = 0;                  /* how many lines the compiler reads */
};

/* What the compiler reads, and where its lines came from. */
struct PP_SOURCE {
    std::string text;
    PP_MAP map;
};

/* Takes the markers out of the preprocessor's output TEXT.  The first
   marker names the .c file; a text without markers is one file. */
PP_SOURCE pp_split(const std::string &text);

/* Where the compiler's line LINE came from.  A line past the end (the
   compiler's line at the end of its input) continues the last one; a line
   before the first is the .c file's. */
PP_PLACE pp_place(const PP_MAP &map, long line);

/* The assembly passing from the compiler to its file, with each of the
   compiler's line comments (" #    N", the compiler's line N begins)
   replaced by those of the .c file's lines that begin there: none within
   an included file, several where the preprocessor left lines out.  The
   lines left out get a comment each while they number, in all, no more
   than the compiler's input has lines plus PP_LEFT_OUT_ALLOWANCE; a jump
   past what remains of that (a #line far ahead) gets only the comment of
   the line it lands on, so that the comments cost no more than the input
   does. */
const long PP_LEFT_OUT_ALLOWANCE = 100000;

struct PP_ASM {
    const PP_MAP *map;
    long last_line;       /* the .c file's line last commented */
    long allowance;       /* how many more lines left out get a comment */
    std::string pending;  /* the start of a line not yet ended */
};

PP_ASM pp_asm(const PP_MAP *map);

/* Takes the next N bytes of the assembly; returns the text to write for
   the lines they end. */
std::string pp_asm_take(PP_ASM &state, const char *buf, size_t n);

/* At the end of the assembly: the last line without its newline, if any. */
std::string pp_asm_finish(PP_ASM &state);

#endif
