/* c32's <stddef.h>: the types and macros that belong to the compiler on
   i386.  The C library's headers ask for single ones through __need_*
   macros; every inclusion defines each missing one. */
#ifndef C32_SIZE_T
#define C32_SIZE_T
typedef __SIZE_TYPE__ size_t;
#endif
#ifndef C32_PTRDIFF_T
#define C32_PTRDIFF_T
typedef __PTRDIFF_TYPE__ ptrdiff_t;
#endif
#ifndef C32_WCHAR_T
#define C32_WCHAR_T
typedef __WCHAR_TYPE__ wchar_t;
#endif
#ifndef C32_MAX_ALIGN_T
#define C32_MAX_ALIGN_T
typedef struct { double d; } max_align_t;
#endif
#undef NULL
#define NULL ((void *) 0)
#ifndef offsetof
/* The member's address in a structure placed at address 0 is an integer
   constant: its offset. */
#define offsetof(type, member) ((size_t) &((type *) 0)->member)
#endif
#undef __need_size_t
#undef __need_ptrdiff_t
#undef __need_wchar_t
#undef __need_NULL
#undef __need_wint_t
#undef __need_max_align_t
#undef __need_offsetof
