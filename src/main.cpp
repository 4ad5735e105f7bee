/* The driver: initialise the modules, parse standard input once (all code
   is generated during the parse), make sure the whole assembly was
   written, and return the parser's status.  compiler-ext compiles the
   full language with its own parser, and dumps the symbol table when
   given --dump. */
#include <cstdio>
#include <cstring>

#include "attributes.h"
#include "backend-x86.h"
#include "bucket.h"
#include "decl.h"
#include "fdecl.h"
#include "language.h"
#include "message.h"
#include "parse.h"
#include "symtab.h"
#include "tree.h"
#include "types.h"

int yyparse(void);

#ifdef COMPILER_EXT
/* compiler-ext's options: --dump, -O0 (the stack machine's code as it
   is), --comments (the optimized code keeps the back end's comments on
   its operations, beside the instructions left of each), -g (debugging
   information) with --line-map=FILE (where the lines of the input came
   from, as the driver writes it), and -std=NAME for the C standard whose
   rules it follows (the full language's own by default).  FALSE after a
   message for one it does not know. */
static bool read_options(int argc, char **argv, bool *dump, bool *optimize, bool *comments,
                         bool *debug, const char **line_map)
{
    LANGUAGE_FEATURES record = full_features;
    for (int k = 1; k < argc; k++) {
        const char *arg = argv[k];
        if (strcmp(arg, "--dump") == 0)
            *dump = true;
        else if (strcmp(arg, "-O0") == 0)
            *optimize = false;   /* the stack machine's code as it is */
        else if (strcmp(arg, "-g") == 0)
            *debug = true;       /* the line table and DWARF */
        else if (strncmp(arg, "--line-map=", 11) == 0)
            *line_map = arg + 11;
        else if (strcmp(arg, "--comments") == 0)
            *comments = true;    /* the optimized code keeps the operations' comments */
        else if (strncmp(arg, "-std=", 5) != 0 || !full_features_of_standard(arg + 5, &record)) {
            msg("compiler-ext: unknown option `%s'", arg);
            return false;
        }
    }
    set_language(record);
    return true;
}
#endif

/* When a function definition ends, nothing refers to the records built
   for it (or for the file-scope declarations before it) any more: they
   are freed, so that memory does not grow with the number of functions. */
static void release_function(void)
{
    release_function_records();
    release_buckets();
    b_release_labels();
}

int main(int argc, char **argv)
{
    bool dump = false;
#ifdef COMPILER_DUMP
    dump = true;
#endif
#ifdef COMPILER_EXT
    bool optimize = true, comments = false, debug = false;
    const char *line_map = NULL;
    if (!read_options(argc, argv, &dump, &optimize, &comments, &debug, &line_map))
        return 2;
    b_set_optimize(optimize, comments);
#endif
    (void) argc;
    (void) argv;
    errfp = stderr;
    b_start_output();
#ifdef COMPILER_EXT
    if (debug && !b_debug_begin(line_map)) {
        msg("compiler-ext: cannot read the line map `%s'", line_map);
        return 2;
    }
#endif
    ty_types_init();
    st_init_symtab();
    init_bucket_module();
    st_establish_data_dump_func(stdr_dump);
    st_establish_tdata_dump_func(stdr_dump);
    st_establish_data_free_func(stdr_free);
    st_establish_tdata_free_func(stdr_free);
    fd_establish_close_func(release_function);
#ifdef COMPILER_EXT
    int status = parse_translation_unit();
#else
    int status = yyparse();
#endif
    end_translation_unit();
    write_symbol_attributes();
    b_debug_finish();
    b_finish_output();
    if (dump && status == 0)
        st_dump();
    return status;
}
