/* c32's <stdbool.h>: bool is _Bool, true and false are 1 and 0. */
#ifndef C32_STDBOOL_H
#define C32_STDBOOL_H

#define bool _Bool
#define true 1
#define false 0
#define __bool_true_false_are_defined 1

#endif
