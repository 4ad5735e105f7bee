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

#endif
