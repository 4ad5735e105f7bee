/* c32's <limits.h>: the ranges of the integer types on i386.  The unsigned
   maxima (UINT_MAX, ULONG_MAX) wait for unsigned arithmetic, and the long
   ones for long operands. */
#ifndef C32_LIMITS_H
#define C32_LIMITS_H

#define CHAR_BIT 8
#define SCHAR_MIN (-128)
#define SCHAR_MAX 127
#define UCHAR_MAX 255
#define CHAR_MIN SCHAR_MIN
#define CHAR_MAX SCHAR_MAX
#define SHRT_MIN (-32768)
#define SHRT_MAX 32767
#define INT_MIN (-2147483647 - 1)
#define INT_MAX 2147483647

#endif
