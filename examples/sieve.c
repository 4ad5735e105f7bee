/* Prime sieve over a global array: prints the primes below 100. */
#include <stdio.h>

int composite[100];

int main()
{
    int i;
    int j;
    int count;

    count = 0;
    for (i = 2; i < 100; i++) {
        if (composite[i] == 0) {
            printf("%d ", i);
            count++;
            for (j = i * i; j < 100; j = j + i)
                composite[j] = 1;
        }
    }
    printf("\n%d primes below 100\n", count);
    return 0;
}
