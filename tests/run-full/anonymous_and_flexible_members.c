/* Anonymous structure and union members (reached as members of the
   enclosing record, nested, with bit-fields, initialized in place) and
   flexible array members allocated with malloc. */
#include <stdio.h>
#include <stddef.h>
/* The double makes the anonymous union 8 bytes at offset 8, where double is 8-aligned. That puts
   tag at 16, the bit-fields next to it and last at 20, 24 bytes in all. */
struct V {
    int kind;
    union {
        int i;
        double d;
        struct { short lo, hi; };
    };
    struct { char tag; unsigned flag : 1, mode : 3; };
    int last;
};
/* The inner braces give 7 to the union's first member, i; flag and mode take 1 and 5 from the
   second list. */
struct V gv = { 1, { 7 }, { 'g', 1, 5 }, 9 };
/* The second member is an array of long named long_view, not a long long. */
union U { struct { int a, b; }; long long_view[2]; };
static void anonymous_members(void)
{
    struct V v;
    v.kind = 2; v.d = 1.5; v.tag = 'x'; v.flag = 1; v.mode = 6; v.last = 3;
    printf("%d %g %c %d %d %d\n", v.kind, v.d, v.tag, v.flag, v.mode, v.last);
    /* On a little-endian machine the low half lands in lo (1) and the high half in hi (2). */
    v.i = 0x00020001;
    printf("%d %d %d\n", v.lo, v.hi, (int) sizeof v);
    printf("%d %d %d %d\n", (int) offsetof(struct V, d), (int) offsetof(struct V, tag), (int) offsetof(struct V, last), (int) offsetof(struct V, hi));
    printf("%d %d %c %d %d %d\n", gv.kind, gv.i, gv.tag, gv.flag, gv.mode, gv.last);
    struct V *p = &v;
    /* hi overlays the top half of i, so i >> 16 now gives 5; mode goes from 6 to 7, the most three
       bits hold. */
    p->hi = 5; p->mode++;
    printf("%d %d\n", p->i >> 16, p->mode);
    union U u = { { 3, 4 } };
    printf("%d %d %ld\n", u.a, u.b, u.long_view[1]);
    /* With no inner braces the union takes just one item (6, for i), and the following items go on
       to tag, flag, mode and last. */
    struct V w = { 5, 6, 'w', 0, 2, 8 };
    printf("%d %d %c %d %d\n", w.kind, w.i, w.tag, w.mode, w.last);
}
#include <stdlib.h>
#include <string.h>
/* data adds nothing to sizeof, so whoever allocates one must add room for the characters. */
struct str { int len; char data[]; };
struct ints { char c; int v[]; };
struct wrap { struct { int n; double d[]; } *p; };
struct str empty = { 3 };
static struct str *make(const char *s)
{
    /* The extra byte holds the terminator that strcpy writes; the caller owns the block and frees
       it. */
    struct str *p = malloc(sizeof(struct str) + strlen(s) + 1);
    p->len = (int) strlen(s);
    strcpy(p->data, s);
    return p;
}
static void flexible_members(void)
{
    struct str *a = make("hello");
    printf("%d %s %c %d\n", a->len, a->data, a->data[1], (int) sizeof(struct str));
    struct ints *q = malloc(sizeof *q + 4 * sizeof(int));
    for (int i = 0; i < 4; i++) q->v[i] = i * i;
    int *v = q->v;
    printf("%d %d %d %d\n", (int) sizeof(struct ints), q->v[3], v[2], (int) ((char *) q->v - (char *) q));
    /* Structure assignment copies the fixed part only: len arrives, the characters of data do not. */
    struct str copy = *a;
    printf("%d %d\n", copy.len, empty.len);
    struct str local = { 7 };
    printf("%d\n", local.len);
    free(a); free(q);
}

int main(void)
{
    anonymous_members();
    flexible_members();
    return 0;
}
