/* Declarations as both parsers read them: specifier lists, declarators
   declared at file scope and in blocks, structure, union and enumeration
   tags, members, parameters, typedef names and function definitions. */
#ifndef DECL_H
#define DECL_H

#include <vector>

#include "defs.h"
#include "bucket.h"
#include "symtab.h"
#include "tree.h"
#include "types.h"

/* The specifiers of a type name, in order, collected before any is
   checked: a pointer's qualifier list is read the same way and is never
   checked. */
typedef struct spec_cell {
    TYPE_SPECIFIER spec;
    TYPE type;
    struct spec_cell *next;
} SPEC_CELL, *SPEC_LIST;

/* The specifier spec (with its type, for a tag or typedef name) in front
   of rest. */
SPEC_LIST add_spec(TYPE_SPECIFIER spec, TYPE type, SPEC_LIST rest);
/* The bucket of a type name's specifiers, each checked as a declaration's
   would be; null for an empty list. */
BUCKET_PTR bucket_of(SPEC_LIST list);

/* A declaration without declarators: it must declare a tag.  Null. */
DLIST declare_no_declarators(BUCKET_PTR bucket);
/* A declarator without initializer.  At file scope the global is emitted
   and installed at once; a typedef name, a static local and an extern
   declaration in a block too, and in the full language every local; an
   ordinary local of the specified language goes up in the list of the
   block.  Null when nothing is left for the list. */
DLIST declare(BUCKET_PTR bucket, DLIST dl);
/* A file-scope declarator (with an initializer when init_flag): its
   storage is emitted and it is installed; an extern one without
   initializer is only declared. */
void declare_global(BUCKET_PTR bucket, DLIST dl, BOOLEAN init_flag);
/* A call at line of the undeclared name id declares it extern int () in
   the current block; the first such call of a name warns. */
void declare_implicitly(ST_ID id, int line);
/* Declares id when it names a GNU builtin that is a library function
   (__builtin_memcpy is memcpy): its prototype, and the function's symbol
   as its assembly name.  FALSE for any other name. */
BOOLEAN declare_library_builtin(ST_ID id);
/* TRUE in the full language when the declared object itself is const. */
BOOLEAN declares_const(BUCKET_PTR bucket, DLIST dl);

/* The names declared at the head of the current block and not installed
   yet hide typedef names of outer blocks; installing the block's locals
   forgets them. */
void forget_block_names(void);
/* Installs the locals declared at the head of a block, dl. */
void install_block_locals(DLIST dl);
/* The type that the typedef name visible here stands for, or null (also
   when a name of the current block's list hides it). */
TYPE typedef_type(const char *name);

/* The type of an enumeration: a new one for a list (defines), tagged or
   not, and the tag's for a reference; tag may be null. */
TYPE enum_type(ST_ID tag, BOOLEAN defines);
/* A structure or union type (tag TYSTRUCT or TYUNION) of the name id (or
   none): defined by a member list, or referred to. */
TYPE record_type(TYPETAG tag, ST_ID id, MEMBER_LIST members, BOOLEAN defines);
/* The specifier of a structure or union type. */
TYPE_SPECIFIER record_specifier(TYPE type);
/* The members of one declaration in a structure or union, its declarators
   over bucket (a null declarator is skipped); decls is released.  widths,
   when given, holds each declarator's bit-field width (null for a plain
   member): a bit-field may be unnamed, its declarator null. */
MEMBER_LIST make_members(BUCKET_PTR bucket, std::vector<DECL> *decls,
                         const std::vector<EXPR> *widths = NULL);
/* list followed by more; a repeated name is reported and dropped. */
MEMBER_LIST append_members(MEMBER_LIST list, MEMBER_LIST more);
/* The member of a declaration without declarators in a structure or
   union (full language): an unnamed structure or union without tag is
   an anonymous member, whose members are reached as the enclosing
   record's; anything else declares nothing, with a warning (null). */
MEMBER_LIST make_anonymous_member(BUCKET_PTR bucket);

/* One parameter from a one-node declaration list (null stays null). */
PARAM_LIST make_param(DLIST dl);
/* A parameter without a name, its abstract declarator decl or none. */
PARAM_LIST unnamed_param(BUCKET_PTR bucket, DECL decl);
/* list followed by param; a missing parameter makes the list null. */
PARAM_LIST plist_append(PARAM_LIST list, PARAM_LIST param);
/* The place of the missing name at the bottom of an abstract declarator. */
DECL abstract_leaf(void);

/* The parameters of an old-style definition: the names of its identifier
   list in order, and the declarations that give some of them types. */
typedef struct {
    std::vector<ST_ID> names;
    std::vector<DLIST> declared;
} OLD_STYLE_PARAMS;

/* One declarator of an old-style definition's declaration list, over
   bucket: it must name a parameter, once. */
void declare_old_style_param(OLD_STYLE_PARAMS *params, BUCKET_PTR bucket, DLIST dl);
/* Opens an old-style definition of the function that declarator d
   declares over bucket (null: int): it has no prototype, callers promote
   the arguments, and each parameter undeclared in the list is an int. */
void open_old_style_definition(BUCKET_PTR bucket, DECL d, OLD_STYLE_PARAMS *params);

/* At the end of the unit: the storage of the tentative definitions that
   no definition with initial values followed. */
void end_translation_unit(void);

/* Opens the definition of the function that declarator d declares over
   bucket; a null bucket is a definition without specifiers (int).
   is_inline when the specifiers say inline. */
void open_function_definition(BUCKET_PTR bucket, DECL d, BOOLEAN is_inline = FALSE);

/* The text of a #pragma line after its '#' (full language): pack sets
   the packing of the records defined after it, as gcc reads it; every
   other pragma is ignored. */
void take_pragma(const char *text);

/* A block-scope object of a variably modified type with static storage
   or linkage is an error, reported here: TRUE then. */
BOOLEAN refuses_variably_modified(ST_ID id, TYPE type, STORAGE_CLASS sc);

#endif
