/* c32's <pthread.h>: the C library's own, read with attributes defined
   away as its <sys/cdefs.h> does for compilers that are not GCC: its
   cancellation buffer's typedef asks for an alignment that c32 cannot
   give a typedef, and the library only uses it through its own macros. */
#include <sys/cdefs.h>
#define __attribute__(xyz)
#include_next <pthread.h>
#undef __attribute__
