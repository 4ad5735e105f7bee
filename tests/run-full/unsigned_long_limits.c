/*
 * Prints integer limits as variables and bare macros, then two macros' sizes, exposing their
 * types.
 */
#include <stdio.h>
#include <limits.h>
int main(void)
{
    unsigned u = UINT_MAX;
    long l = LONG_MIN;
    printf("%d %u %ld %ld %lu %d %d\n", USHRT_MAX, u, l, LONG_MAX, ULONG_MAX, UINT_MAX > INT_MAX, LONG_MIN < 0);
    printf("%d %d\n", (int) sizeof(UINT_MAX), (int) sizeof(LONG_MAX));
    return 0;
}
