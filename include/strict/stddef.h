/* c32's <stddef.h>: NULL and the sizes of things.

   ptrdiff_t is int.  size_t is unsigned int, as in the C library, in the
   full language (__c32_full__); the specified language computes with int
   only, so there it is int (values past INT_MAX do not arise in its
   programs).  wchar_t is long, the type of L'x', as on i386.  offsetof
   is the full language's. */
#ifndef C32_STDDEF_H
#define C32_STDDEF_H

/* A pointer compares and assigns with the constant 0 only (and in the
   full language with any void *). */
#define NULL 0

#ifndef C32_SIZE_T
#define C32_SIZE_T
#ifdef __c32_full__
typedef unsigned int size_t;
#else
typedef int size_t;
#endif
#endif
#ifndef C32_WCHAR_T
#define C32_WCHAR_T
typedef long wchar_t;
#endif
typedef int ptrdiff_t;

#ifdef __c32_full__
/* The member's address in a structure placed at address 0 is an integer
   constant: its offset. */
#define offsetof(type, member) ((size_t) &((type *) 0)->member)
#endif

#endif
