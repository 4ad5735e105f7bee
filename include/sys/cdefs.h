/* c32's <sys/cdefs.h>: the C library's own, which defines __attribute__
   away for compilers that are not GCC; c32 reads attributes itself, so
   the program's keep their meaning. */
#ifndef C32_SYS_CDEFS_H
#define C32_SYS_CDEFS_H
#include_next <sys/cdefs.h>
#undef __attribute__
#endif
