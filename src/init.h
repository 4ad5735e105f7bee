/* Initializers as both parsers read them: the values of a declarator
   with an initializer, scalar by scalar and brace list by brace list, go
   out as data, or for an automatic local become stores made once the
   local is reserved. */
#ifndef INIT_H
#define INIT_H

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "defs.h"
#include "bucket.h"
#include "tree.h"
#include "types.h"

/* Where the initial values being read go: data (a global or a static
   local), or, for an automatic local of the full language, a list of
   stores made once the local is reserved. */
typedef enum { INIT_DATA = 0, INIT_STATIC_LOCAL = 1, INIT_LOCAL = 2 } INIT_SINK;

/* One initial value collected: value at a byte offset (of a bit-field's
   unit, the field at shift in it), bits long.  For data the value is an
   integer or floating constant, or null for the address constant whose
   assembler text is address. */
typedef struct {
    unsigned int offset;
    TYPE type;
    EXPR value;
    unsigned int shift;
    unsigned long long bits;
    std::string address;
} INIT_STORE;

/* The state of one declarator's initializer, from its '=' to its end
   (open meanwhile), or of a compound literal's.  Where collects, the
   values gather as stores at the byte offset cursor, by their bit
   position; a later store replaces the stores it overlaps.  That is so
   for an automatic local, and in the full language for data too, written
   once the values are complete.  Otherwise data is written as it is read.
   open_array_items is the number of items that gave an open array its
   dimension.  A local of a complete type is reserved and installed
   before its initializer (reserved, at local_offset), so that the
   initializer sees it.  Bit-fields fill bit_cursor bits past the cursor
   (or past the data written), and the bits of data wait in partial until
   their bytes are complete.  union_members holds the member of each
   union (by its bit position and type) that the values fill. */
typedef struct {
    INIT_SINK sink;
    BOOLEAN collects;
    BOOLEAN open;
    unsigned int cursor;
    unsigned int bit_cursor;
    unsigned long long partial;
    std::map<unsigned long long, INIT_STORE> stores;
    std::map<std::pair<unsigned long long, TYPE>, unsigned int> union_members;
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

/* After a syntax error in an initializer (full language): the storage
   of a static local being written is closed, and the values read are
   dropped. */
void abandon_initialization(INIT_STATE *init);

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

/* ---- Lists with designators (full language) ----
   A brace list, or the places of an aggregate whose braces were left
   out, read with the values collected: the target and its number of
   places dim (UINT_MAX for an open array, 0 after a message), the element
   of an array, the bit position at of its start, the place next of the
   next item, and count, one past the last place filled.  excess tells
   that an item had no place. */
typedef struct {
    TYPE target;
    unsigned int dim;
    TYPE element;
    unsigned long long at;
    unsigned int next;
    unsigned int count;
    BOOLEAN excess;
} INIT_LIST;

/* Opens list for target at the cursor, dim its places as
   brace_dimension_of counts them; a brace list (braced) replaces every
   value given before for its places. */
void open_init_list(INIT_STATE *init, INIT_LIST *list, TYPE target, unsigned int dim,
                    BOOLEAN braced);
/* The target of the next item, the cursor at its place; an error type
   when there is no place left. */
TYPE next_list_item(INIT_STATE *init, INIT_LIST *list);
/* The designators [index] and .member: the designated place becomes the
   next, and its target is returned with the cursor at it; an error type
   after a message. */
TYPE designate_index(INIT_STATE *init, INIT_LIST *list, EXPR index);
/* A member of an anonymous member designates that anonymous member,
   *anonymous set, and is to be designated again in its list. */
TYPE designate_member(INIT_STATE *init, INIT_LIST *list, ST_ID id, BOOLEAN *anonymous);
/* After an item for the next place: the place after it is next. */
void end_list_item(INIT_LIST *list);
/* At the end of the list: an item without a place is an error; an open
   array takes its dimension from the last place filled. */
void close_init_list(INIT_STATE *init, INIT_LIST *list);

/* ---- Compound literals (full language) ---- */

/* Before the initializer of a compound literal of type, inside the
   initializer enclosing (which may be closed): its state is made in init
   and the type its initializer fills is returned, or null after a message
   for a type that takes no initializer.  The literal has static storage
   at file scope and inside the initializer of a static local. */
TYPE open_compound_literal(INIT_STATE *init, const INIT_STATE *enclosing, TYPE type);
/* After its initializer: the literal as a designator.  One of automatic
   storage is reserved, and cleared and stored whenever the designator is
   evaluated; the data of a static one is written after the declaration
   being read. */
EXPR close_compound_literal(INIT_STATE *init, TYPE type);

#endif
