/* The driver: initialise the modules, parse standard input once (all code
   is generated during the parse), make sure the whole assembly was
   written, and return the parser's status.  compiler-ext compiles the
   full language with its own parser, and dumps the symbol table when
   given --dump. */
#include <cstdio>
#include <cstring>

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
    set_language(full_features);
    /* --dump and -O0 (the stack machine's code as it is), in any order */
    bool optimize = true;
    for (int k = 1; k < argc; k++) {
        if (strcmp(argv[k], "--dump") == 0)
            dump = true;
        else if (strcmp(argv[k], "-O0") == 0)
            optimize = false;
    }
    b_set_optimize(optimize);
#endif
    (void) argc;
    (void) argv;
    errfp = stderr;
    b_start_output();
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
    b_finish_output();
    if (dump && status == 0)
        st_dump();
    return status;
}
