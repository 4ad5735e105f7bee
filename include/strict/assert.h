/* c32's <assert.h>: assert(e) is a void expression: when E is zero
   (false) the C library's __assert_fail reports the expression, file and
   line and aborts.  Its
   fourth argument, the function's name, is 0: the compiler has no
   __func__.  With NDEBUG defined, E is not evaluated.  Like any header,
   it may be included again after NDEBUG changes. */
#undef assert
#ifdef NDEBUG
#define assert(e) ((void) 0)
#else
/* Declared once: the compiler refuses a second declaration. */
#ifndef C32_ASSERT_FAIL
#define C32_ASSERT_FAIL
void __assert_fail(char *assertion, char *file, int line, char *function);
#endif
#define assert(e) ((e) ? (void) 0 : __assert_fail(#e, __FILE__, __LINE__, 0))
#endif
