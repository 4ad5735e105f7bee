/* The optimizer of the full language's code: a rewrite of one function's
   assembly at a time, after the back end has written all of it, into
   code that keeps the evaluation stack's values in registers where it
   can.  It works on the instructions as text, parsed into opcodes and
   operands; what it does not recognise stays as it is. */
#ifndef PEEPHOLE_H
#define PEEPHOLE_H

#include <string>

/* The function's lines (each ending in a newline, as the back end wrote
   them) rewritten: the same behaviour in fewer instructions.  The back
   end's comment lines are dropped (kept when keep_comments, before the
   instructions that are left of what they describe), line-number
   comments kept, and data written in the middle of the function is
   moved after its end.  result_in_edx: the function may return a value
   in %edx:%eax (when false, %edx is dead at its returns). */
std::string peephole_function(const std::string &text, bool result_in_edx = true,
                              bool keep_comments = false);

#endif
