/* The programs the driver runs and every command line it gives them: the
   compiler beside the driver, and the C compiler (gcc, or $C32_CC) that
   preprocesses, and assembles and links 32-bit code. */
#ifndef DRIVER_TOOLCHAIN_H
#define DRIVER_TOOLCHAIN_H

#include <string>
#include <vector>

#include "process.h"

struct TOOLS {
    std::string compiler;  /* compiler-ext, compiler or compiler-dump */
    std::string mode;      /* compiler-ext's --dump, or "" */
    std::string level;     /* compiler-ext's -O0, or "" */
    bool comments = false;  /* compiler-ext's --comments: optimized code keeps its
                               operations' comments (for --explain) */
    bool full_language = false;  /* compiler-ext compiles */
    std::string support;   /* libtestsupport.a */
    std::string cc;        /* the C compiler driving cpp, as and ld */
    std::string include;   /* c32's headers, or "" when not found */
    std::vector<std::string> system_include;  /* the C library's (full language) */
    bool gnu_names = true;   /* i386, linux and unix predefined too (GNU modes) */
    std::string include_candidates;  /* where they were looked for: for messages */
    bool no_std_headers = false;     /* -nostdinc: c32's headers left out */
};

/* The commands, each a template in the table of toolchain.cpp. */
enum TC_COMMAND {
    TC_COMPILE = 0,    /* the compiler: source on stdin, assembly on stdout */
    TC_ASSEMBLE = 1,   /* one .s file into the object OUT */
    TC_LINK = 2,       /* objects and libraries into the executable OUT */
    TC_VERSION = 3,    /* runs at all: the C compiler's version */
    TC_FIND_FILE = 4,  /* the path of a library file, or its bare name */
    TC_PREPROCESS = 5, /* one .c file (or "-") into preprocessed text on stdout */
    TC_ASSEMBLE_STDIN = 6, /* assembly on stdin into the object OUT */
    TC_ASSEMBLE_CPP = 7,   /* one .S file, preprocessed, into the object OUT */
    TC_SEARCH_DIRS = 8     /* the C compiler's header directories, listed on stderr */
};

/* The argument list of the command WHICH for TOOLS, with OUT as its output
   file, INPUTS as its inputs (in that order) and FLAGS as the options that
   the user passes on (-D, -U, -I, -w, ... for the preprocessor, -Wa for the
   assembler, -std for compiler-ext, the linker's own).  Paths are
   taken as they are: the caller makes each an operand (fl_operand), as
   the linker's inputs hold -l and -L options beside the files. */
std::vector<std::string> tc_command(TC_COMMAND which, const TOOLS &tools, const std::string &out,
                                    const std::vector<std::string> &inputs,
                                    const std::vector<std::string> &flags = {});

/* Fills TOOLS: the C compiler from $C32_CC (or gcc); the compiler (or
   compiler-dump when DUMP) beside the driver when NEED_COMPILER and
   STRICT, else compiler-ext (with --dump when DUMP); the
   print-helper library beside the driver or in ../lib when NEED_SUPPORT;
   c32's headers in include/ beside the driver or in ../include/c32, if
   they are there (a program that includes none needs none).  Says what is
   missing; FALSE if anything is. */
bool tc_find_tools(TOOLS &tools, bool dump, bool strict, bool need_compiler,
                   bool need_support);

/* The full language's system header directories: those that the C
   compiler searches after its own for -m32.  Says which file is missing
   when they do not hold the 32-bit C library's headers; FALSE then.  A C
   compiler that cannot list them leaves them out (its preprocessing will
   fail in turn). */
bool tc_find_system_headers(TOOLS &tools);

/* Whether the C compiler runs and finds the 32-bit start files and C
   library, asked while the files compile: tc_start_check starts the
   questions (FALSE after saying what is missing when the C compiler
   cannot even be started), tc_finish_check takes the answers and says
   what to install when they are not right. */
struct TC_CHECK {
    PR_OUTPUT answers[2];  /* one for each start file */
};

bool tc_start_check(const TOOLS &tools, TC_CHECK &check);
bool tc_finish_check(const TOOLS &tools, TC_CHECK &check);

#endif
