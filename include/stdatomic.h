/* c32's <stdatomic.h>: c32 has no atomic types, which C11 makes
   optional; __STDC_NO_ATOMICS__ says so to programs that test for them. */
#error "atomic types are not supported by c32 (__STDC_NO_ATOMICS__ is defined)"
