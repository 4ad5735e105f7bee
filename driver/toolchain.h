/* The programs the driver runs and every command line it gives them: the
   compiler beside the driver, and the C compiler (gcc, or $C32_CC) that
   preprocesses, and assembles and links 32-bit code. */
#ifndef DRIVER_TOOLCHAIN_H
#define DRIVER_TOOLCHAIN_H

#include <string>
#include <vector>

#include "process.h"

/* What the C compiler says of itself: asked once (tc_learn), then kept in
   the cache file of toolchain.cpp for later runs. */
struct TC_FACTS {
    bool started = false;  /* the C compiler could be started */
    bool listed = false;   /* it listed its header directories */
    std::vector<std::string> system_include;  /* those after its own */
    std::string start_answers[2];  /* where it finds crt1.o and libc.so */
    /* The linker command it runs for a default link, which c32 runs itself
       (tc_direct_link): the linker ld and ld.gold as absolute paths ("" when
       not found), the words before the user's -L directories (with "-o"
       followed by TC_OUTPUT), the C compiler's own -L directories, and the
       words after the inputs.  All empty when it could not be learnt. */
    std::string ld, gold;
    std::vector<std::string> link_head, link_dirs, link_tail;
};

extern const char *const TC_OUTPUT;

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
    TC_FACTS facts;                  /* filled by tc_learn */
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
    TC_SEARCH_DIRS = 8,    /* the C compiler's header directories, listed on stderr */
    TC_PROGRAM_NAME = 9,   /* the program it runs by the name given (ld, ld.gold) */
    TC_LINK_PLAN = 10      /* the commands of a link of $in into $out, shown on stderr */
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

/* Fills TOOLS.facts: from the cache file when it is there and was written
   for this C compiler (its path, size and time), this c32 and the
   environment that the C compiler reads; else by asking the C compiler,
   and then the cache file is written for the next run, if the answers are
   complete.  C32_NO_CACHE=1 neither reads nor writes the cache. */
void tc_learn(TOOLS &tools);

/* The command that links INPUTS (objects, -l and -L words, in their order;
   the -L ones go before the C compiler's own directories, as it puts them)
   into OUT with the linker's own options FLAGS, as the C compiler would run
   it, by gold when GOLD; empty when the facts have no linker command. */
std::vector<std::string> tc_direct_link(const TOOLS &tools, const std::string &out,
                                        const std::vector<std::string> &inputs,
                                        const std::vector<std::string> &flags, bool gold);

/* The full language's system header directories: those that the C
   compiler searches after its own for -m32.  Says which file is missing
   when they do not hold the 32-bit C library's headers; FALSE then.  A C
   compiler that cannot list them leaves them out (its preprocessing will
   fail in turn). */
bool tc_find_system_headers(TOOLS &tools);

/* Whether the C compiler runs and finds the 32-bit start files and C
   library, from TOOLS.facts: tc_start_check says what is missing when
   the C compiler cannot even be started, tc_finish_check what to install
   when the start files are not there.  FALSE then. */
bool tc_start_check(const TOOLS &tools);
bool tc_finish_check(const TOOLS &tools);

#endif
