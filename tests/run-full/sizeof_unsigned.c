/* sizeof is an unsigned int constant, as size_t: comparisons with negative
   values, folded divisions of array sizes, dimensions, enumerators and case
   labels; pointer differences stay int. */
#include <stdio.h>
#include <string.h>
#include <stddef.h>
struct rec { char tag; int n; double d; };
int table[] = {4, 8, 15, 16, 23, 42};
char grid[sizeof(int) * 2][sizeof(short) + 1];
enum { WORDS = sizeof table / sizeof table[0] };
static int kind(int n)
{
    switch (n) {
    /* The labels are unsigned constants converted to the type of n. The loop in main passes 0 to
       7, so it meets 1, 2 and 7 but not the 16 of struct rec. */
    case sizeof(char): return 1;
    case sizeof(short): return 2;
    case sizeof(struct rec): return 16;
    case sizeof(double) - 1: return 7;
    default: return 0;
    }
}
int main(void)
{
    int i, neg = -1;
    size_t len = strlen("hello");
    ptrdiff_t diff = &table[5] - &table[1];
    int count = sizeof(table) / sizeof(table[0]);
    /* Against an unsigned size, -1 becomes the largest unsigned value, so the first two tests give
       0; the cast makes the third signed, giving 1. */
    printf("%d %d %d\n", sizeof(int) > -1, sizeof(int) > neg, (int) sizeof(int) > -1);
    printf("%d %d %d %d\n", count, WORDS, (int) sizeof grid, (int) sizeof grid[0]);
    /* 4 - 8 wraps to 4294967292; cast to int before the division it is -4, which gives -2. */
    printf("%u %d\n", sizeof(int) - 8, (int) (sizeof(int) - 8) / 2);
    printf("%u %u\n", (sizeof(int) - 8) / 2, -sizeof(char));
    printf("%d %d\n", diff, diff < 0 ? 1 : -1 < diff);
    printf("%u %d\n", len - 6, len - 6 > 0);
    for (i = 0; i < 8; i++)
        printf("%d ", kind(i));
    printf("\n%d\n", (int) (sizeof(long) * 3 % 5));
    /* i must be signed: it runs 5, 3, 1, -1, and an unsigned index would never fail the test. */
    for (i = sizeof table / sizeof *table - 1; i >= 0; i -= 2)
        printf("%d ", table[i]);
    printf("\n");
    {
    unsigned int u = 3;
    printf("%d\n", u - sizeof(int) < 10);
    }
    return 0;
}
