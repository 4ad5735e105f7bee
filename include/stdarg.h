/* c32's <stdarg.h>: the arguments past a function's named parameters.

   On i386 every argument lies in the caller's argument area, the first
   at the lowest address, each rounded up to whole 4-byte words, and the
   compiler leaves each parameter there, so a va_list is a char pointer to
   the next argument, which is what the C library's v* functions take
   (__gnuc_va_list, all that its headers ask for with __need___va_list).
   va_start steps past the last named parameter; va_arg steps past the
   next argument and reads it where it was. */
#ifndef C32_GNUC_VA_LIST
#define C32_GNUC_VA_LIST
typedef char *__gnuc_va_list;
#endif

#ifdef __need___va_list
#undef __need___va_list
#elif !defined C32_STDARG_H
#define C32_STDARG_H

#ifndef _VA_LIST_DEFINED
#define _VA_LIST_DEFINED
typedef __gnuc_va_list va_list;
#endif

#define C32_VA_WORDS(size) (((size) + 3) & ~3)
#define va_start(ap, last) ((void) ((ap) = (char *) &(last) + C32_VA_WORDS(sizeof(last))))
#define va_arg(ap, type) \
    (*(type *) (((ap) += C32_VA_WORDS(sizeof(type))) - C32_VA_WORDS(sizeof(type))))
#define va_copy(dest, src) ((void) ((dest) = (src)))
#define va_end(ap) ((void) (ap))

#endif
