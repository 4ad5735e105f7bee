/* GNU zero-length array members: no room of their own, at the alignment
   of their element, last (as a header's open tail) or between members,
   in structures, unions and nested records, initialized around by
   designators. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

struct header { char tag; short len; double data[0]; };
struct middle { char c; char grid[0][3]; int *ptrs[0]; char e; };
struct gap { int n; int none[0]; int b; };
union either { int none[0]; char c; };
struct outer { struct header h; int after; struct gap g[2]; };

struct gap first = {1};
struct gap later = {.n = 2, .b = 4};

int main(void)
{
    printf("%d %d %d\n", (int) sizeof(struct header), (int) __builtin_offsetof(struct header, data),
           (int) __alignof__(struct header));
    printf("%d %d %d\n", (int) sizeof(struct middle), (int) __builtin_offsetof(struct middle, ptrs),
           (int) __builtin_offsetof(struct middle, e));
    printf("%d %d %d %d\n", (int) sizeof(struct gap), (int) __builtin_offsetof(struct gap, b),
           (int) sizeof(union either), (int) sizeof(struct outer));
    printf("%d %d %d %d\n", first.n, first.b, later.n, later.b);

    struct header *h = malloc(sizeof *h + 3 * sizeof(double));
    h->tag = 'x';
    h->len = 3;
    for (int i = 0; i < 3; i++)
        h->data[i] = i * 1.5;
    printf("%c %d %g %g %d\n", h->tag, h->len, h->data[1], h->data[2], (int) sizeof h->data);
    free(h);

    struct middle m;
    memset(&m, 7, sizeof m);
    m.e = 9;
    printf("%d %d %d\n", m.e, (int) ((char *) &m.grid[1][0] - (char *) &m),
           (int) ((char *) m.ptrs - (char *) &m));

    struct gap copy = later;
    copy.n++;
    int *p = later.none;
    typeof(later.none) nothing;
    printf("%d %d %d %d\n", copy.n, copy.b, *p, (int) sizeof nothing);
    return 0;
}
