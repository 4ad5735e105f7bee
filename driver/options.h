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

/* An input's kind, from its suffix (.c, .i, .s, .S, .o, .a, .so) or from
   the -x before it; "-" (standard input) is C.  The linker's options (-l,
   -L, -Wl, ...) are inputs of the linker, kept in their place among the
   files. */
enum INPUT_KIND {
    IN_C = 0,
    IN_ASM = 1,
    IN_OBJECT = 2,
    IN_ARCHIVE = 3,
    IN_UNKNOWN = 4,
    IN_LINK_OPTION = 5,  /* "-lNAME" or "-LDIR" joined, "-Wl,...", ... */
    IN_PREPROCESSED = 6, /* C already preprocessed (.i): compiled as it is */
    IN_ASM_CPP = 7       /* assembly that the C compiler preprocesses (.S) */
};

/* Which assembler makes the objects: by default the built-in one for the
   compiler's output (the GNU assembler, through the C compiler, when -Wa
   options are given) and the GNU assembler for .s and .S inputs;
   --as=gnu or --as=builtin chooses one for the compiler's output and the
   .s inputs. */
enum ASSEMBLER_CHOICE { AS_DEFAULT = 0, AS_GNU = 1, AS_BUILTIN = 2 };

/* What the command line asks for: a build, the help, the version, one of
   the facts that build systems ask for (-dumpversion, -dumpmachine, -v
   alone), or nothing but a usage error. */
enum OPTIONS_ACTION {
    OA_BUILD = 0,
    OA_HELP = 1,
    OA_VERSION = 2,
    OA_USAGE_ERROR = 3,
    OA_DUMP_VERSION = 4,
    OA_DUMP_MACHINE = 5,
    OA_VERBOSE_VERSION = 6
};

/* Dependency rules for make: none, written beside the build (-MD, -MMD),
   or in place of the preprocessed text (-M, -MM, which imply -E). */
enum DEPS_MODE { DEPS_NONE = 0, DEPS_BESIDE = 1, DEPS_ONLY = 2 };

struct DEPS {
    DEPS_MODE mode = DEPS_NONE;
    bool user_headers_only = false;  /* -MM, -MMD: no system headers */
    std::string file;                /* -MF, or "" */
    bool targets_given = false;      /* -MT or -MQ named the targets */
    std::vector<std::string> flags;  /* -MT X, -MQ X, -MP, in order */
};

struct INPUT {
    std::string name;      /* as given on the command line; "-" is stdin */
    INPUT_KIND kind;
    std::string asm_path;  /* compiler output, in the temporary directory */
    std::string obj_path;  /* assembler output, in the temporary directory */
    std::string pp_path;   /* preprocessor output, in the temporary directory */
    std::string deps_path; /* -MD's dependency rules, in the temporary directory */
    /* A C file assembled as it compiled (-c and linking): whether the
       assembler succeeded, its messages, held until every file has
       compiled, and its wait status. */
    bool assembled = false;
    bool assembled_ok = false;
    std::string assembler_messages;
    int assembler_status = 0;
    bool assembled_in_process = false;  /* by the built-in assembler, whose
                                           messages say all there is */
};

struct OPTIONS {
    OPTIONS_ACTION action;
    std::string usage_error;  /* for OA_USAGE_ERROR: the message */
    STOP_AFTER stop;
    bool dump;                /* --dump: show each file's symbol table */
    bool strict;              /* --strict: the specified language (compiler) */
    bool run;                 /* --run: run the program built */
    ASSEMBLER_CHOICE assembler;  /* --as= */
    bool builtin_cpp;         /* c32's own preprocessor (cpp.h), the default;
                                 --cpp=system: the C compiler's */
    bool explain;             /* --explain: write a page of the source beside
                                 its assembly (NAME.html), build nothing */
    bool explain_compare;     /* --explain-compare: and a second column, the
                                 optimized code (with --strict, the full
                                 language's stack machine) */
    std::string output;       /* -o, or "" (an empty name is refused); "-" is
                                 standard output (-S and -E only) */
    std::vector<std::string> cpp_options;  /* -D, -U, -I joined, -include,
                                              -isystem, ..., in order */
    bool no_warnings;         /* -w */
    bool warnings_are_errors; /* -Werror */
    std::vector<std::string> warnings_off;  /* -Wno-NAME: the NAMEs */
    std::vector<std::string> warnings_on;   /* -WNAME: the NAMEs (all) */
    bool show_caret;          /* the source line and a caret under each
                                 message (-fno-diagnostics-show-caret) */
    int color;                /* -fdiagnostics-color: 0 never, 1 always,
                                 2 auto (when standard error is a terminal) */
    std::string standard;     /* -std=NAME's standard (-ansi is c90) as
                                 compiler-ext names it, or "" for the full
                                 language's own rules */
    bool verbose;             /* -v: show the commands run */
    bool syntax_only;         /* -fsyntax-only: compile, write nothing */
    bool no_std_headers;      /* -nostdinc: not even c32's headers */
    bool no_std_libraries;    /* -nostdlib: not even libtestsupport.a */
    std::vector<std::string> asm_options;  /* -Wa,... */
    DEPS deps;
    bool no_optimize;         /* -O0: the full language's stack-machine code */
    bool debug;               /* -g: the line table and DWARF (full language) */
    std::vector<INPUT> inputs;
    std::vector<std::string> run_args;  /* --run's program's arguments */
};

/* ARGS with each "@FILE" replaced by the arguments written in FILE
   (separated by white space, quoted with ' or ", \ escaping the next
   character), which may name response files in turn; an @FILE that
   cannot be read stays as it is, as the C compiler leaves it. */
std::vector<std::string> op_expand_response_files(const std::vector<std::string> &args);

/* Reads and checks the arguments ARGS (without the program name).  The
   first usage error, --help or --version met while reading stops it; the
   combinations and the kinds of the inputs are checked after. */
OPTIONS op_parse(const std::vector<std::string> &args);

/* The kind of an input named NAME, by its suffix. */
INPUT_KIND op_input_kind(const std::string &name);

/* The file that -S, -c, -E or --explain writes for the input IN: -o's, or
   NAME.s, NAME.o or NAME.html in the current directory for dir/NAME.c; "-"
   for -E without -o. */
std::string op_output_name(const OPTIONS &opt, const INPUT &in);

/* Where -MD puts the dependency rules of the C input IN, and the target
   they name (the object, or what -o names). */
std::string op_deps_name(const OPTIONS &opt, const INPUT &in);
std::string op_deps_target(const OPTIONS &opt, const INPUT &in);

/* TRUE for the C inputs, preprocessed or not: those that the compiler
   compiles. */
bool op_is_compiled(const INPUT &in);

/* TRUE for the inputs that name files (or standard input). */
bool op_is_file(const INPUT &in);

/* The input's name in messages: "<stdin>" for "-", as the preprocessor
   names it. */
std::string op_display_name(const INPUT &in);

#endif
