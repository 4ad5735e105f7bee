/* Which of C's rules the translation unit follows, and the capacities it
   compiles within.  compiler and compiler-dump compile the specified
   language, compiler-ext the fuller C; main chooses one record at
   start-up and every construct on which the two differ asks its field by
   name. */
#ifndef LANGUAGE_H
#define LANGUAGE_H

struct LANGUAGE_FEATURES {
    bool wide_integers;       /* unsigned, short and long operands, their
                                 conversions, constants and casts */
    bool prototypes;          /* calls checked against prototypes, f()
                                 compatible with any f of its result */
    bool short_circuit;       /* && and || */
    bool const_objects;       /* assignments to const objects refused */
    bool string_operands;     /* string literals as operands */
    bool division_by_zero_runs;  /* a constant division by zero warns and
                                    is compiled, as it may never run */
    bool scalar_tests;        /* tests promoted, structures refused */
    bool skip_erroneous_code; /* an erroneous test, result or argument
                                 generates nothing (the file is not
                                 assembled): a call with an erroneous
                                 argument is erroneous */
    bool main_returns_zero;   /* main's body ending without a return */
    bool block_initializers;  /* locals installed, and initialized, as
                                 they are declared */
    bool array_element_checks;  /* arrays of void or of functions refused,
                                   with the wording of gcc */
    bool float_constants;     /* f makes a float constant, l is refused */
    bool unnamed_parameters;  /* in declarations, and (void) */
    bool string_initializers; /* character arrays from string literals */
    bool address_initializers;  /* address constants for static pointers */
    bool wide_characters;     /* L'x' constants, of wchar_t (long) */
    bool float_arguments;     /* a prototyped float argument takes one
                                 word, and floating parameters are used
                                 in the caller's words, as the i386
                                 System V ABI has them */
    bool records_by_value;    /* structures and unions passed and
                                 returned by value */
    bool void_objects_refused;  /* a void parameter or object, and a
                                   reference to a reference, are errors,
                                   not internal ones */
    bool stepped_pointee_checks;  /* ++ and -- of a pointer to a function
                                     or to an incomplete type refused */
    bool headless_bodies_in_text;  /* the body of a definition whose
                                      declarator was refused is compiled
                                      as a private function */
    bool redeclarations;      /* a name declared again with a compatible
                                 type, of the composite type; tentative
                                 definitions get their storage at the end
                                 of the unit; extern in a block refers to
                                 the file-scope object */
    bool void_pointers;       /* void * to and from any object pointer
                                 without a cast; (void *) 0 is null */
    bool pointer_mismatch_warns;  /* assigning another pointer type, or
                                     a pointer and an integer, warns and
                                     keeps the bits as a cast does */
    bool unsigned_sizeof;     /* sizeof is an unsigned int constant */
    bool calls_before_compound_target;  /* x op= f(): f runs before the
                                           target is read */
    bool open_array_arithmetic_refused;  /* stepping a pointer to an
                                            array without dimension */
    int long_double_size;     /* bytes of a long double object */
    bool extended_long_double;  /* long double values in the x87's 80-bit
                                   format (12 bytes, gcc -m32's layout):
                                   arithmetic, conversions, L constants */
    bool absolute_address_constants;  /* an integer constant cast to a
                                         pointer is an address constant,
                                         and an address reached from one
                                         (offsetof) cast to an integer is
                                         an integer constant */
    bool array_address_warns; /* &a of an array a warns that the & is
                                 ignored */
    bool implicit_declarations_refused;  /* a call of an undeclared
                                            name is an error of its own */
    bool returns_twice_calls; /* setjmp and its kin may return again after
                                 the stack below their caller's was used */
    bool constant_test_branches;  /* the branches of a conditional whose
                                     test is a constant: the one left out
                                     is never evaluated */
    bool pragmas;             /* #pragma lines read: pack honoured, the
                                 others ignored */
    bool pointee_qualifiers;  /* pointer types carry the qualifiers of
                                 the object they point to: a store
                                 through a pointer to const is refused,
                                 and dropping a qualifier warns */
    bool long_longs;          /* long long and unsigned long long: the
                                 types, LL and ULL constants, and decimal,
                                 octal and hexadecimal constants typed by
                                 C99's lists */
    bool block_items;         /* declarations among a block's statements
                                 and as a for's first clause: a switch's
                                 dispatch reserves every local of its
                                 body, for labels past a declaration */
    bool flexible_array_members;  /* the last member of a structure may be
                                     an array without dimension */
    bool hex_float_constants; /* 0x1.8p3 */
    bool variable_length_arrays;  /* a dimension that is no constant in a
                                     block: the size is computed at run
                                     time, the array is on the stack */
    bool zero_length_arrays_refused;  /* a dimension of 0 (GNU) is refused
                                         as one */
    bool zero_length_members;  /* a member's own array may have a dimension
                                  of 0 (GNU): it takes no room, and is at
                                  its element's alignment */
    bool implicit_declarations;  /* a call of an undeclared name declares
                                    it extern int (), with a warning */
    bool enum_bitfields;      /* a bit-field of an enumeration type holds
                                 an unsigned int's bits, an int's when an
                                 enumerator is negative */
    bool address_integers;    /* a static integer of a pointer's size
                                 initialized with an address constant
                                 converted to it, as (int) &x */
    bool escape_range_warnings;  /* an octal or hexadecimal escape too
                                    large for its character type warns */
    bool type_name_labels;    /* a label spelled as a visible typedef
                                 name */
    bool file_scope_classes_checked;  /* auto and register at file scope,
                                         and a function definition
                                         declared auto, register or
                                         typedef, are errors */
    bool void_return_values_discarded;  /* return with a value in a void
                                           function evaluates it and
                                           returns nothing */
    bool unsigned_enums;      /* the values of an enumeration without a
                                 negative enumerator are unsigned ints */
    bool ordered_initializers;  /* an object's initial values are
                                   collected, a later one for a place
                                   replacing an earlier one, and written
                                   in the order of their places (so that
                                   designators may go back) */
    bool gnu_diagnostics;     /* messages as GNU tools write them
                                 (<stdin>:LINE:COLUMN: error: TEXT) at the
                                 construct's token; syntax errors say what
                                 was expected, and the parse goes on at the
                                 next statement or declaration */
    bool return_value_warnings;  /* return without a value, or the end of
                                    the body, in a function returning a
                                    value (other than main) warns */
    bool converted_constant_initializers;  /* an arithmetic constant
                                              initializing static data of
                                              another arithmetic type is
                                              converted to it, as a cast
                                              converts it (2.5 for an int,
                                              4294967295u for a double) */
    bool long_strings_truncated;  /* a string literal longer than the
                                     character array it initializes
                                     warns and is cut to the array */
    bool empty_initializer_lists;  /* { } zero-fills an aggregate (GNU C) */
    bool typedef_redefinitions;  /* a typedef declared again as the same
                                    type (C11) */
    bool mixed_void_branches;  /* c ? f () : 0 with a void f is void (GNU) */
    bool omitted_middle_operands;  /* c ?: y is c ? c : y (GNU) */
    bool local_label_declarations;  /* __label__ names read and left out */
    bool float_constant_arithmetic;  /* constants of float folded as float */
    bool colon_designators;   /* { member: value } designates as .member =
                                 (GNU C's old form) */
    bool unused_value_warnings;  /* an expression statement whose value is
                                    all it computes (a == b;) warns */
    bool dead_code_dropped;   /* code that a constant test never reaches
                                 (if (0) f ();, 0 && f ()) is not emitted */
    bool fabs_in_place;  /* fabs, fabsf, fabsl computed without a call */
    int max_block_depth;      /* nesting of blocks inside file scope */
    int max_storage_entries;  /* shared pointer, array, function types */
    int max_arglists;         /* calls nested in arguments */
    int max_dimensions;       /* of a global array */
};

extern const LANGUAGE_FEATURES specified_features;
extern const LANGUAGE_FEATURES full_features;

/* The full language as the C standard named NAME (c89, gnu99, ...) has
   it: C89's dialects declare a called undeclared name.  FALSE, with
   RECORD unchanged, for a name not known. */
bool full_features_of_standard(const char *name, LANGUAGE_FEATURES *record);

/* The rules of this run. */
extern LANGUAGE_FEATURES features;

/* Makes RECORD the rules of this run and hands its capacities to the
   symbol table, the type module and the back end; main calls it once,
   before anything is compiled. */
void set_language(const LANGUAGE_FEATURES &record);

#endif
