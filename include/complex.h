/* c32's <complex.h>: c32 has no complex types, which C11 makes optional;
   __STDC_NO_COMPLEX__ says so to programs that test for them. */
#error "complex types are not supported by c32 (__STDC_NO_COMPLEX__ is defined)"
