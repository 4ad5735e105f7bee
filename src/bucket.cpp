/* The specifier bucket: the declaration specifiers of one declaration are
   collected one at a time, each refused when it cannot join those already
   accepted, and finally turned into a base type, a storage class and a
   qualifier.  The parser feeds the specifiers from the last written to the
   first, which decides the message a bad combination gets. */
#include <cstdlib>

#include "bucket.h"
#include "language.h"

#include "freelist.h"
#include "message.h"

/* Buckets live until release_buckets, at the end of a function. */
static RecordPool<BUCKET_REC> bucket_pool;

void release_buckets(void)
{
    bucket_pool.release_all();
}

/* One bit per specifier: bit (spec + 1), so bit 0 is never used. */
static unsigned int VOLATILE_MASK, CONST_MASK, SIGNED_MASK, UNSIGNED_MASK,
    SHORT_MASK, LONG_MASK, INT_MASK, FLOAT_MASK, DOUBLE_MASK, CHAR_MASK,
    VOID_MASK, STRUCT_MASK, UNION_MASK, ENUM_MASK, TYPENAME_MASK,
    STATIC_MASK, EXTERN_MASK, AUTO_MASK, TYPEDEF_MASK, REGISTER_MASK;

/* A second long, which no TYPE_SPECIFIER names: where long_longs allows
   it, long long. */
static const unsigned int LONG_LONG_MASK = 1u << 30;

/* Groups of specifiers. */
static unsigned int QUAL_MASK, SIGN_MASK, SIZE_MASK, BASE_MASK, CLASS_MASK;

/* Combinations recognised by build_base; each is present when all of its
   bits are set. */
static unsigned int LONGDOUBLE_MASK, SIGNEDLONGINT_MASK, SIGNEDSHORTINT_MASK,
    SIGNEDINT_MASK, UNSIGNEDLONGINT_MASK, UNSIGNEDSHORTINT_MASK,
    UNSIGNEDINT_MASK, UNSIGNEDCHAR_MASK, SIGNEDCHAR_MASK,
    SIGNEDLONGLONGINT_MASK, UNSIGNEDLONGLONGINT_MASK;

static unsigned int spec_bit(TYPE_SPECIFIER spec)
{
    return 1u << ((int)spec + 1);
}

void init_bucket_module(void)
{
    VOLATILE_MASK = spec_bit(VOLATILE_SPEC);
    CONST_MASK = spec_bit(CONST_SPEC);
    SIGNED_MASK = spec_bit(SIGNED_SPEC);
    UNSIGNED_MASK = spec_bit(UNSIGNED_SPEC);
    SHORT_MASK = spec_bit(SHORT_SPEC);
    LONG_MASK = spec_bit(LONG_SPEC);
    INT_MASK = spec_bit(INT_SPEC);
    FLOAT_MASK = spec_bit(FLOAT_SPEC);
    DOUBLE_MASK = spec_bit(DOUBLE_SPEC);
    CHAR_MASK = spec_bit(CHAR_SPEC);
    VOID_MASK = spec_bit(VOID_SPEC);
    STRUCT_MASK = spec_bit(STRUCT_SPEC);
    UNION_MASK = spec_bit(UNION_SPEC);
    ENUM_MASK = spec_bit(ENUM_SPEC);
    TYPENAME_MASK = spec_bit(TYPENAME_SPEC);
    STATIC_MASK = spec_bit(STATIC_SPEC);
    EXTERN_MASK = spec_bit(EXTERN_SPEC);
    AUTO_MASK = spec_bit(AUTO_SPEC);
    TYPEDEF_MASK = spec_bit(TYPEDEF_SPEC);
    REGISTER_MASK = spec_bit(REGISTER_SPEC);

    QUAL_MASK = VOLATILE_MASK | CONST_MASK;
    SIGN_MASK = SIGNED_MASK | UNSIGNED_MASK;
    SIZE_MASK = SHORT_MASK | LONG_MASK;
    BASE_MASK = INT_MASK | FLOAT_MASK | DOUBLE_MASK | CHAR_MASK | VOID_MASK
              | STRUCT_MASK | UNION_MASK | ENUM_MASK | TYPENAME_MASK;
    CLASS_MASK = STATIC_MASK | EXTERN_MASK | AUTO_MASK | TYPEDEF_MASK
               | REGISTER_MASK;

    LONGDOUBLE_MASK = LONG_MASK | DOUBLE_MASK;
    SIGNEDLONGINT_MASK = SIGNED_MASK | LONG_MASK | INT_MASK;
    SIGNEDSHORTINT_MASK = SIGNED_MASK | SHORT_MASK | INT_MASK;
    SIGNEDINT_MASK = SIGNED_MASK | INT_MASK;
    UNSIGNEDLONGINT_MASK = UNSIGNED_MASK | LONG_MASK | INT_MASK;
    UNSIGNEDSHORTINT_MASK = UNSIGNED_MASK | SHORT_MASK | INT_MASK;
    UNSIGNEDINT_MASK = UNSIGNED_MASK | INT_MASK;
    UNSIGNEDCHAR_MASK = UNSIGNED_MASK | CHAR_MASK;
    SIGNEDCHAR_MASK = SIGNED_MASK | CHAR_MASK;
    SIGNEDLONGLONGINT_MASK = SIGNEDLONGINT_MASK | LONG_LONG_MASK;
    UNSIGNEDLONGLONGINT_MASK = UNSIGNEDLONGINT_MASK | LONG_LONG_MASK;
}

/* The refusal text for a type specifier, or NULL when it is accepted. */
static const char *check_type_spec(unsigned int def, TYPE_SPECIFIER spec)
{
    if ((def & LONG_MASK) && spec == DOUBLE_SPEC && !(def & (SIGN_MASK | LONG_LONG_MASK)))
        return NULL;
    if ((def & BASE_MASK)
        || ((def & SIZE_MASK) && spec != INT_SPEC)
        || ((def & SIGN_MASK) && spec != INT_SPEC && spec != CHAR_SPEC))
        return spec == TYPENAME_SPEC ? "illegal type specifier in declaration"
                                     : "illegal type specifier";
    return NULL;
}

/* A long that makes long long of a lone long (with or without int and a
   sign), where the language has long long. */
static BOOLEAN is_long_long(unsigned int def, TYPE_SPECIFIER spec)
{
    return features.long_longs && spec == LONG_SPEC && (def & SIZE_MASK) == LONG_MASK
        && !(def & (LONG_LONG_MASK | CHAR_MASK | FLOAT_MASK | DOUBLE_MASK));
}

static const char *check_sign_spec(unsigned int def)
{
    if (def & (SIGN_MASK | FLOAT_MASK | DOUBLE_MASK))
        return "illegal sign specifier";
    return NULL;
}

static const char *check_size_spec(unsigned int def, TYPE_SPECIFIER spec)
{
    if (is_long_long(def, spec))
        return NULL;
    if ((def & (SIZE_MASK | CHAR_MASK | FLOAT_MASK))
        || ((def & DOUBLE_MASK) && spec == SHORT_SPEC))
        return "illegal size specifier";
    return NULL;
}

/* const and volatile may each join the other once the other is present. */
static const char *check_qualifier(unsigned int def, TYPE_SPECIFIER spec)
{
    if (spec == CONST_SPEC && (def & VOLATILE_MASK))
        return NULL;
    if (spec == VOLATILE_SPEC && (def & CONST_MASK))
        return NULL;
    if (def & QUAL_MASK)
        return "illegal type qualifier";
    return NULL;
}

static const char *check_class(unsigned int def)
{
    if (def & CLASS_MASK)
        return "illegal storage class specifier";
    return NULL;
}

/* Adds one specifier to the bucket (a new bucket when it is null).  A
   refused specifier is reported, marks the declaration as in error and
   leaves the accepted set unchanged. */
BUCKET_PTR update_bucket(BUCKET_PTR bucket, TYPE_SPECIFIER spec, TYPE type)
{
    if (bucket == NULL) {
        bucket = bucket_pool.take("update_bucket");
        *bucket = BUCKET_REC();
    }
    if (bucket->type == NULL)
        bucket->type = type;

    unsigned int def = bucket->spec_def;
    const char *refusal;
    switch (spec) {
    case INT_SPEC: case CHAR_SPEC: case VOID_SPEC: case FLOAT_SPEC:
    case DOUBLE_SPEC: case STRUCT_SPEC: case UNION_SPEC: case ENUM_SPEC:
    case TYPENAME_SPEC:
        refusal = check_type_spec(def, spec);
        break;
    case SIGNED_SPEC: case UNSIGNED_SPEC:
        refusal = check_sign_spec(def);
        break;
    case SHORT_SPEC: case LONG_SPEC:
        refusal = check_size_spec(def, spec);
        break;
    case CONST_SPEC: case VOLATILE_SPEC:
        refusal = check_qualifier(def, spec);
        break;
    case STATIC_SPEC: case EXTERN_SPEC: case AUTO_SPEC: case TYPEDEF_SPEC:
    case REGISTER_SPEC:
        refusal = check_class(def);
        break;
    default:
        bug("illegal specifier in update_bucket");
    }

    if (refusal != NULL) {
        bucket->error_decl = TRUE;
        error("%s", refusal);
    } else if (is_long_long(def, spec)) {
        bucket->spec_def |= LONG_LONG_MASK;
    } else {
        bucket->spec_def |= spec_bit(spec);
    }
    return bucket;
}

/* The basic types that a keyword combination can name, in the order they
   are tested: the first fully present combination wins. */
struct base_combination {
    const unsigned int *mask;
    TYPETAG tag;
};

static const base_combination base_table[] = {
    { &FLOAT_MASK, TYFLOAT },
    { &VOID_MASK, TYVOID },
    { &LONGDOUBLE_MASK, TYLONGDOUBLE },
    { &UNSIGNEDLONGLONGINT_MASK, TYUNSIGNEDLONGLONGINT },
    { &SIGNEDLONGLONGINT_MASK, TYSIGNEDLONGLONGINT },
    { &UNSIGNEDLONGINT_MASK, TYUNSIGNEDLONGINT },
    { &SIGNEDLONGINT_MASK, TYSIGNEDLONGINT },
    { &SIGNEDSHORTINT_MASK, TYSIGNEDSHORTINT },
    { &UNSIGNEDSHORTINT_MASK, TYUNSIGNEDSHORTINT },
    { &DOUBLE_MASK, TYDOUBLE },
    { &SIGNEDCHAR_MASK, TYSIGNEDCHAR },
    { &UNSIGNEDCHAR_MASK, TYUNSIGNEDCHAR },
    { &UNSIGNEDINT_MASK, TYUNSIGNEDINT },
    { &SIGNEDINT_MASK, TYSIGNEDINT },
};

/* The base type of the accepted specifiers.  Plain int is the default
   type, and int and char are signed unless said otherwise; both defaults
   are recorded in the bucket.  A null bucket holds no specifier at all. */
TYPE build_base(BUCKET_PTR bucket)
{
    if (bucket == NULL)
        return ty_build_basic(TYSIGNEDINT);
    if (!(bucket->spec_def & BASE_MASK))
        bucket->spec_def |= INT_MASK;
    if (!(bucket->spec_def & SIGN_MASK)
        && (bucket->spec_def & (INT_MASK | CHAR_MASK)))
        bucket->spec_def |= SIGNED_MASK;

    unsigned int def = bucket->spec_def;
    for (const base_combination &c : base_table)
        if ((def & *c.mask) == *c.mask)
            return ty_build_basic(c.tag);
    if (def & (STRUCT_MASK | UNION_MASK | ENUM_MASK | TYPENAME_MASK))
        return bucket->type;
    bug("Illegal Declaration in build_base_type");
}

BOOLEAN is_error_decl(BUCKET_PTR bucket)
{
    if (bucket == NULL)
        bug("Null bucket in is_error_decl");
    return bucket->error_decl ? TRUE : FALSE;
}

STORAGE_CLASS get_class(BUCKET_PTR bucket)
{
    if (bucket == NULL)
        return NO_SC;
    unsigned int def = bucket->spec_def;
    if (def & STATIC_MASK)
        return STATIC_SC;
    if (def & EXTERN_MASK)
        return EXTERN_SC;
    if (def & AUTO_MASK)
        return AUTO_SC;
    if (def & REGISTER_MASK)
        return REGISTER_SC;
    if (def & TYPEDEF_MASK)
        return TYPEDEF_SC;
    return NO_SC;
}

BOOLEAN declares_tag(BUCKET_PTR bucket)
{
    return bucket != NULL
        && (bucket->spec_def & (STRUCT_MASK | UNION_MASK | ENUM_MASK)) != 0;
}

TYPE_QUALIFIER get_qual(BUCKET_PTR bucket)
{
    if (bucket == NULL)
        return NO_QUAL;
    unsigned int def = bucket->spec_def;
    if ((def & QUAL_MASK) == QUAL_MASK)
        return CONST_VOL_QUAL;
    if (def & CONST_MASK)
        return CONST_QUAL;
    if (def & VOLATILE_MASK)
        return VOLATILE_QUAL;
    return NO_QUAL;
}

/* The qualifier list after a '*' may hold qualifiers (and storage classes
   pass unremarked), but no type, sign or size specifier. */
BOOLEAN chk_pointer(BOOLEAN err, BUCKET_PTR bucket)
{
    if (bucket != NULL
        && (bucket->spec_def & (BASE_MASK | SIGN_MASK | SIZE_MASK))) {
        error("illegal pointer combination");
        return TRUE;
    }
    return err;
}

const char *show_bucket(BUCKET_PTR bucket)
{
    return bucket != NULL ? "<non-null bucket>" : "<null bucket>";
}

void print_bucket(BUCKET_PTR bucket)
{
    msgn("%s", show_bucket(bucket));
}
