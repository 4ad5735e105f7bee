/*
 * Sums the hashes of eight words taken in turn, 20 million times; unsigned arithmetic makes the
 * overflow wrap harmlessly.
 */
#include <stdio.h>
static const char *words[] = {"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta"};
unsigned int hash(const char *s)
{
    unsigned int h = 5381;
    while (*s)
        h = h * 33 + *s++;
    return h;
}
int main(void)
{
    unsigned int total = 0;
    int i;
    for (i = 0; i < 20000000; i++)
        total += hash(words[i & 7]);
    printf("%u\n", total);
    return 0;
}
