/* c32's <stdnoreturn.h>: noreturn is _Noreturn. */
#ifndef C32_STDNORETURN_H
#define C32_STDNORETURN_H

#define noreturn _Noreturn

#endif
