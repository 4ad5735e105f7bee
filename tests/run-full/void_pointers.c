/* void * meets every object pointer without a cast: malloc'd arrays of
   several element types, qsort with comparators taking const void *,
   memcpy and memset results used as pointers, functions returning void *,
   (void *) 0 and void * in comparisons and ?:. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

struct point { int x, y; };

static int by_value(const void *a, const void *b)
{
    const int *x = a, *y = b;
    return *x < *y ? -1 : *x > *y;
}

static int by_y_then_x(const void *a, const void *b)
{
    const struct point *p = a;
    const struct point *q = b;
    if (p->y != q->y)
        return p->y - q->y;
    return p->x - q->x;
}

static int by_text(const void *a, const void *b)
{
    char *const *s = a;
    char *const *t = b;
    return strcmp(*s, *t);
}

static void *allocate(int n) { return malloc(n); }
static void *first_or_null(void *p, int ok) { return ok ? p : (void *) 0; }
static int *as_ints(void *p) { return p; }

int main(void)
{
    int i, n = 6;
    int *a = malloc(n * sizeof(int));
    double *d = allocate(n * sizeof(double));
    char *c = calloc(n + 1, 1);
    struct point *pts = malloc(4 * sizeof(struct point));
    char *words[4];
    void *v;
    int *copy, *pick, *none, *same;
    char *s = 0;

    for (i = 0; i < n; i++) {
        a[i] = (i * 7) % n - 2;
        d[i] = a[i] / 4.0;
    }
    qsort(a, n, sizeof a[0], by_value);
    for (i = 0; i < n; i++)
        printf("%d %.2f\n", a[i], d[i]);

    for (i = 0; i < 4; i++) {
        pts[i].x = 3 - i;
        pts[i].y = i % 2;
    }
    qsort(pts, 4, sizeof *pts, by_y_then_x);
    for (i = 0; i < 4; i++)
        printf("(%d,%d)", pts[i].x, pts[i].y);
    printf("\n");

    words[0] = "pear"; words[1] = "apple"; words[2] = "fig"; words[3] = "kiwi";
    qsort(words, 4, sizeof words[0], by_text);
    printf("%s %s %s %s\n", words[0], words[1], words[2], words[3]);

    /* memset and memcpy hand back their destination */
    c = memset(c, 'x', n);
    printf("%s\n", c);
    copy = memcpy(malloc(n * sizeof(int)), a, n * sizeof(int));
    printf("%d %d\n", copy[0], copy[n - 1]);

    /* void * in assignment, comparison and ?: */
    v = a;
    a = v;
    printf("%d %d %d\n", v == a, a == v, v != (void *) 0);
    printf("%d\n", *as_ints(v));
    pick = n > 3 ? v : a + 1;
    printf("%d\n", pick == a);
    none = first_or_null(a, 0);
    printf("%d %d\n", none == 0, first_or_null(d, 1) == d);
    same = n ? a : (void *) 0;
    printf("%d\n", same[1]);
    v = a + 2;
    printf("%d %d %d\n", v > (void *) a, a < v, a + 3 <= v);
    if (s == (void *) 0 && (void *) 0 == s)
        printf("null\n");

    free(a); free(d); free(c); free(pts); free(copy);
    return 0;
}
