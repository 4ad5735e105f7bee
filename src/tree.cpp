/* Semantic trees: expression nodes, conversions, operator rules and
   constant folding, then declarators, declaration lists and
   initializers. */
#include "tree.h"

#include <cstdlib>

#include "message.h"
#include "symtab.h"
#include "types.h"

/* ---- expression trees ---- */

/* ---- end of expression trees ---- */

/* ---- declarators, declaration lists, initializers (6.1/6.2 region) ---- */
