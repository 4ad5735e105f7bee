/* c32's <math.h>: the C library's own, with NAN as gcc has it.  For a
   compiler without __builtin_nanf the library writes NAN as 0.0f / 0.0f,
   which on the x86 is the negative quiet NaN (printf writes "-nan");
   gcc's NAN is the positive one, its negation. */
#include_next <math.h>
#ifdef NAN
#undef NAN
#define NAN (-(0.0f / 0.0f))
#endif
