/* The macros that the full language predefines, for the preprocessor's
   command line. */
#ifndef DRIVER_PREDEFINED_H
#define DRIVER_PREDEFINED_H

#include <cstddef>

struct PREDEFINED {
    const char *name;
    const char *value;
    bool gnu_only;   /* outside the reserved names (i386, linux, unix): GNU modes only */
};

extern const PREDEFINED predefined_macros[];
extern const size_t predefined_count;
/* The macro's value, for optimized code or for -O0's. */
const char *predefined_value(const PREDEFINED &macro, bool optimized);

#endif
