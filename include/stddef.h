/* c32's <stddef.h>: NULL and the sizes of things.

   size_t and ptrdiff_t are int, which has their size on i386 and which
   the compiler computes with (size_t is unsigned in the C library; values
   past INT_MAX do not arise in programs of this language).  wchar_t is
   long, the type of L'x', as on i386.  offsetof waits for struct. */
#ifndef C32_STDDEF_H
#define C32_STDDEF_H

/* A pointer compares and assigns with the constant 0 only. */
#define NULL 0

#ifndef C32_SIZE_T
#define C32_SIZE_T
typedef int size_t;
#endif
#ifndef C32_WCHAR_T
#define C32_WCHAR_T
typedef long wchar_t;
#endif
typedef int ptrdiff_t;

#endif
