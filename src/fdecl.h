/* Function definitions: entry into a body (installation, prologue,
   parameters, control record) and exit from it. */
#ifndef FDECL_H
#define FDECL_H

#include "message.h"
#include "types.h"

typedef struct dlist *DLIST;
typedef struct tree_rec *DECL;

/* Open the definition whose header is a one-node list (null when the
   declaration was erroneous).  When the declarator that the header was
   made from is passed too, the body sees the parameter names written in
   the definition, even if an earlier prototype of the same type named
   them otherwise; without it, the names stored in the function type.  An
   old-style definition's parameters come as old_style, the function's
   type having none. */
void open_fcn(DLIST header, DECL declarator = nullptr,
              STORAGE_CLASS sc = NO_SC, PARAM_LIST old_style = nullptr,
              BOOLEAN is_inline = FALSE);
/* Inline definitions (full language): a definition that says inline, as
   every file-scope declaration of its function before it does, none of
   them extern, is private to the unit, as C provides no external
   definition for it there; a file-scope declaration of the function
   without inline, or with extern, before or after it, exports it. */
void note_function_declaration(ST_ID id, BOOLEAN is_inline, STORAGE_CLASS sc);
/* Install the parameters of the function being opened, with their frame
   offsets. */
void install_store_params(PARAM_LIST params);
/* The end of the body being closed, at its '}' CLOSING, may be reached:
   a function returning a value (other than main) warns that its result
   may be missing, as gcc does once the whole unit is read, and only when
   it has no error. */
void note_end_reached(DIAG_PLACE closing);
void warn_ends_reached(void);
/* Close the body opened last. */
void close_fcn(void);
/* A function that close_fcn calls last, when the function's block is
   gone: the compiler frees the records of the function there. */
void fd_establish_close_func(void (*f)(void));

#endif
