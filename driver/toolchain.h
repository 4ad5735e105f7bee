/* The programs the driver runs and every command line it gives them: the
   compiler beside the driver, and the C compiler (gcc, or $C32_CC) that
   preprocesses, and assembles and links 32-bit code. */
#ifndef DRIVER_TOOLCHAIN_H
#define DRIVER_TOOLCHAIN_H

#include <string>
#include <vector>

struct TOOLS {
    std::string compiler;  /* compiler-ext, compiler or compiler-dump */
    std::string mode;      /* compiler-ext's --dump, or "" */
    std::string level;     /* compiler-ext's -O0, or "" */
    bool full_language = false;  /* compiler-ext compiles */
    std::string support;   /* libtestsupport.a */
    std::string cc;        /* the C compiler driving cpp, as and ld */
    std::string include;   /* c32's headers, or "" when not found */
    std::string include_candidates;  /* where they were looked for: for messages */
};

/* The commands, each a template in the table of toolchain.cpp. */
enum TC_COMMAND {
    TC_COMPILE = 0,    /* the compiler: source on stdin, assembly on stdout */
    TC_ASSEMBLE = 1,   /* one .s file into the object OUT */
    TC_LINK = 2,       /* objects and libraries into the executable OUT */
    TC_VERSION = 3,    /* runs at all: the C compiler's version */
    TC_FIND_FILE = 4,  /* the path of a library file, or its bare name */
    TC_PREPROCESS = 5, /* one .c file (or "-") into preprocessed text on stdout */
    TC_ASSEMBLE_STDIN = 6  /* assembly on stdin into the object OUT */
};

/* The argument list of the command WHICH for TOOLS, with OUT as its output
   file, INPUTS as its inputs (in that order) and FLAGS as the options that
   the user passes on (-D, -U, -I, -w for the preprocessor).  Paths are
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

/* Whether the C compiler runs and finds the 32-bit start files and C
   library; says what to install when not. */
bool tc_check_toolchain(const TOOLS &tools);

#endif
