/* c32's <stdalign.h>: the C11 spellings of _Alignas and _Alignof. */
#ifndef C32_STDALIGN_H
#define C32_STDALIGN_H

#define alignas _Alignas
#define alignof _Alignof
#define __alignas_is_defined 1
#define __alignof_is_defined 1

#endif
