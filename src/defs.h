/* Definitions shared by every module of the compiler. */
#ifndef DEFS_H
#define DEFS_H

typedef int BOOLEAN;
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

/* Handle of an interned identifier (the address of its bucket record). */
typedef void *ST_ID;

/* The language being compiled, chosen at start-up: the specified subset
   (compiler, compiler-dump), or the fuller C of compiler-ext.  Every
   construct on which the two differ asks full_language() in one place. */
typedef enum : int { LANG_SPECIFIED = 0, LANG_FULL = 1 } LANGUAGE;
extern LANGUAGE language;

inline BOOLEAN full_language(void)
{
    return language == LANG_FULL;
}

#endif
