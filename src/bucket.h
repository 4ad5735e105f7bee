/* Declaration specifiers collected into a bucket and turned into a base
   type, a storage class and a qualifier. */
#ifndef BUCKET_H
#define BUCKET_H

#include "defs.h"
#include "types.h"

typedef struct bucket {
    unsigned int spec_def;   /* one bit per accepted TYPE_SPECIFIER */
    TYPE type;               /* type named by a struct/union/enum/typename */
    BOOLEAN error_decl;      /* some specifier was refused */
} BUCKET_REC, *BUCKET_PTR;

void init_bucket_module(void);
/* A null bucket gets a fresh one, which lives until release_buckets. */
BUCKET_PTR update_bucket(BUCKET_PTR bucket, TYPE_SPECIFIER spec, TYPE type);
/* Frees every bucket at once (when a function definition ends). */
void release_buckets(void);
TYPE build_base(BUCKET_PTR bucket);
BOOLEAN is_error_decl(BUCKET_PTR bucket);
STORAGE_CLASS get_class(BUCKET_PTR bucket);
/* TRUE when the specifiers name a structure, union or enumeration, which
   a declaration without declarators may declare. */
BOOLEAN declares_tag(BUCKET_PTR bucket);
TYPE_QUALIFIER get_qual(BUCKET_PTR bucket);
BOOLEAN chk_pointer(BOOLEAN err, BUCKET_PTR bucket);
const char *show_bucket(BUCKET_PTR bucket);
void print_bucket(BUCKET_PTR bucket);

#endif
