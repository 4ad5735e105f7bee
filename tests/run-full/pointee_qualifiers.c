/*
 * Sorts, searches and sums small arrays through pointers to const, and prints what each step
 * gives. Such a pointer bars writes only through itself, so a change made to the array by name
 * still shows through it.
 */
#include <stdio.h>
#include <stdlib.h>

/* Pointers to const objects are read through, passed, compared and
   chosen between as C allows. */
static int by_value(const void *a, const void *b)
{
    const int *x = a, *y = b;
    return *x - *y;
}

static const char *find(const char *s, int c)
{
    /* The loop ends at the zero before comparing it, so a search for 0 gives null. */
    for (; *s; s++)
        if (*s == c)
            return s;
    return 0;
}

static int sum(const int *p, int n)
{
    int total = 0;
    const int *const end = p + n;
    while (p < end)
        total += *p++;
    return total;
}

int main(void)
{
    int a[6] = { 5, 3, 9, 1, 7, 2 };
    char text[] = "qualified";
    const char *hit = find(text, 'l');
    const int *first = a;
    int *plain = a + 1;
    const int table[3] = { 10, 20, 30 };
    int i;
    qsort(a, 6, sizeof a[0], by_value);
    for (i = 0; i < 6; i++)
        printf("%d ", a[i]);
    printf("\n%s %d\n", hit, (int) (hit - text));
    printf("%d %d\n", sum(a, 6), sum(table, 3));
    printf("%d %d\n", first == plain, first < plain);
    /* The print loop left i at 6, so first is chosen and prints 1, the smallest item after the
       sort. */
    printf("%d\n", *(i > 3 ? first : plain));
    hit = text;
    text[0] = 'Q';
    printf("%s %d\n", hit, find(hit, 'z') == 0);
    return 0;
}
