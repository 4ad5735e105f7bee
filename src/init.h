/* Initializers as both parsers read them: the values of a declarator
   with an initializer, scalar by scalar and brace list by brace list, go
   out as data, or for an automatic local become stores made once the
   local is reserved. */
#ifndef INIT_H
#define INIT_H

#include <vector>

#include "defs.h"
#include "bucket.h"
#include "tree.h"
#include "types.h"

/* Where the initial values being read go: data (a global or a static
   local), or, for an automatic local of the full language, a list of
   stores made once the local is reserved. */
typedef enum { INIT_DATA = 0, INIT_STATIC_LOCAL = 1, INIT_LOCAL = 2 } INIT_SINK;

/* One store into an automatic local: value at a byte offset (of a
   bit-field's unit, the field at shift in it). */
typedef struct {
    unsigned int offset;
    TYPE type;
    EXPR value;
    unsigned int shift;
} LOCAL_STORE;

/* The state of one declarator's initializer, from its '=' to its end:
   the stores of a local gather at the byte offset cursor; open_array_items
   is the number of items that gave an open array its dimension.  A local
   of a complete type is reserved and installed before its initializer
   (reserved, at local_offset), so that the initializer sees it.  Bit-fields
   fill bit_cursor bits past the cursor (or past the data written), and
   the bits of data wait in partial until their bytes are complete. */
typedef struct {
    INIT_SINK sink;
    unsigned int cursor;
    unsigned int bit_cursor;
    unsigned long long partial;
    std::vector<LOCAL_STORE> stores;
    BOOLEAN reserved;
    int local_offset;
    BOOLEAN is_const;
    unsigned int open_array_items;
} INIT_STATE;

/* Before the initializer of dl over bucket (either may be null): a
   global's label is emitted, a static local's storage opened. */
DLIST declare_with_initializer(INIT_STATE *init, BUCKET_PTR bucket, DLIST dl);
/* The type that the initializer of dl fills: an error type for none. */
TYPE init_target_type(DLIST dl);
/* After the initializer: an array sized by it is completed, a local
   reserved and stored.  dl for the list of a file-scope declaration, or
   null. */
DLIST end_initialized_declaration(INIT_STATE *init, DLIST dl);

/* One scalar initial value (or a string for a character array). */
void init_scalar(INIT_STATE *init, TYPE target, EXPR expr);
/* TRUE for an array, a structure or a union. */
BOOLEAN is_aggregate(TYPE type);
/* TRUE when expr is the whole value of an object of type target (a
   scalar, a string for a character array, a structure of that type),
   FALSE when it is the value of the target's first place, the braces
   around the target's items left out. */
BOOLEAN initializes_whole(TYPE target, EXPR expr);
/* An initializer without braces for a whole object (full language): an
   array other than a character array from a string is refused. */
void init_expression(INIT_STATE *init, TYPE target, EXPR expr);
/* The number of items a brace list for target may hold: UINT_MAX for an
   open array, 0 (after a message) for a target that takes none. */
unsigned int brace_dimension_of(TYPE target);
/* The target of the first item of a brace list of dim items. */
TYPE brace_element_of(TYPE target, unsigned int dim);
/* The target of the item after n items (the first for n 0); padding
   before it is skipped. */
TYPE next_item_type(INIT_STATE *init, TYPE target, TYPE element, unsigned int n);
/* At the closing brace after n items: too many is an error, missing
   items are zeros. */
void end_brace_list(INIT_STATE *init, TYPE target, unsigned int dim,
                    TYPE element, unsigned int n);

#endif
