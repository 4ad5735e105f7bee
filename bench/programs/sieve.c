/*
 * Counts the primes up to N by sieving: a flag still set has no smaller prime factor.
 */
#include <stdio.h>
#define N 20000000
char flags[N + 1];
int main(void)
{
    int i, j, count = 0;
    for (i = 2; i <= N; i++)
        flags[i] = 1;
    for (i = 2; i <= N; i++)
        if (flags[i]) {
            count++;
            for (j = i + i; j <= N; j += i)
                flags[j] = 0;
        }
    printf("%d\n", count);
    return 0;
}
