/* The command line: what to build from which inputs, read and checked
   without side effects, so that a caller (or a test) gets the result, or
   the usage error, as a value. */
#ifndef DRIVER_OPTIONS_H
#define DRIVER_OPTIONS_H

#include <string>
#include <vector>

/* Where the driver stops: after the preprocessor (-E), after the compiler
   (-S), after the assembler (-c), or after linking (the default, also for
   --run). */
enum STOP_AFTER { STOP_LINK = 0, STOP_ASSEMBLE = 1, STOP_COMPILE = 2, STOP_PREPROCESS = 3 };

/* An input's kind, from its suffix: .c, .s, .o, .a or anything else; "-"
   (standard input) is C.  -l and -L are inputs of the linker, kept in
   their place among the files. */
enum INPUT_KIND {
    IN_C = 0,
    IN_ASM = 1,
    IN_OBJECT = 2,
    IN_ARCHIVE = 3,
    IN_UNKNOWN = 4,
    IN_LINK_OPTION = 5  /* "-lNAME" or "-LDIR", joined */
};

/* What the command line asks for: a build, the help, the version, or
   nothing but a usage error. */
enum OPTIONS_ACTION { OA_BUILD = 0, OA_HELP = 1, OA_VERSION = 2, OA_USAGE_ERROR = 3 };

struct INPUT {
    std::string name;      /* as given on the command line; "-" is stdin */
    INPUT_KIND kind;
    std::string asm_path;  /* compiler output, in the temporary directory */
    std::string obj_path;  /* assembler output, in the temporary directory */
    std::string pp_path;   /* preprocessor output, in the temporary directory */
    /* A C file assembled as it compiled (-c and linking): whether the
       assembler succeeded, its messages, held until every file has
       compiled, and its wait status. */
    bool assembled = false;
    bool assembled_ok = false;
    std::string assembler_messages;
    int assembler_status = 0;
};

struct OPTIONS {
    OPTIONS_ACTION action;
    std::string usage_error;  /* for OA_USAGE_ERROR: the message */
    STOP_AFTER stop;
    bool dump;                /* --dump: show each file's symbol table */
    bool strict;              /* --strict: the specified language (compiler) */
    bool run;                 /* --run: run the program built */
    std::string output;       /* -o, or "" (an empty name is refused); "-" is
                                 standard output (-S and -E only) */
    std::vector<std::string> cpp_options;  /* -D, -U, -I joined, in order */
    bool no_warnings;         /* -w */
    bool no_optimize;         /* -O0: the full language's stack-machine code */
    std::vector<INPUT> inputs;
    std::vector<std::string> run_args;  /* --run's program's arguments */
};

/* Reads and checks the arguments ARGS (without the program name).  The
   first usage error, --help or --version met while reading stops it; the
   combinations and the kinds of the inputs are checked after. */
OPTIONS op_parse(const std::vector<std::string> &args);

/* The kind of an input named NAME, by its suffix. */
INPUT_KIND op_input_kind(const std::string &name);

/* The file that -S, -c or -E writes for the input IN: -o's, or NAME.s or
   NAME.o in the current directory for dir/NAME.c; "-" for -E without -o. */
std::string op_output_name(const OPTIONS &opt, const INPUT &in);

/* TRUE for the inputs that name files (or standard input). */
bool op_is_file(const INPUT &in);

/* The input's name in messages: "<stdin>" for "-", as the preprocessor
   names it. */
std::string op_display_name(const INPUT &in);

#endif
