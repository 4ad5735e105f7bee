/* Designators naming members of anonymous structures and unions, nested
   two deep, followed by positional items that continue inside the
   anonymous member, in every storage class. */
#include <stdio.h>
struct S {
    int a;
    union { int b; float c; };
    struct { short x, y; struct { char p, q; }; };
    int last;
};
struct S g1 = { .b = 3 };
struct S g2 = { .c = 2.5f, .y = 7, .q = 'q', .last = 9 };
struct S g3 = { 1, .x = 4, 5, 'a', 'b', 6 };   /* y, p, q continue after x */
struct S g4 = { .q = 'z', .b = 8, .a = 1 };    /* back and forth */
union U { struct { int lo, hi; }; long long all; };
static void show(const char *name, const struct S *s)
{
    printf("%s: %d %d %d %d %c %c %d\n", name, s->a, s->b, s->x, s->y, s->p ? s->p : '-',
           s->q ? s->q : '-', s->last);
}
int main(void)
{
    show("g1", &g1);
    printf("g2 c %g\n", g2.c);
    show("g2", &g2);
    show("g3", &g3);
    show("g4", &g4);
    static struct S s1 = { .y = 2, .p = 'p' };
    show("s1", &s1);
    int n = 5;
    struct S l1 = { .last = n, .b = n * 2, .x = (short) -n };
    show("l1", &l1);
    struct S l2 = { .y = 1, 'm', 'n' };           /* p and q after y */
    show("l2", &l2);
    union U u = { .hi = 1, .lo = 2 };
    printf("u %d %d %lld\n", u.lo, u.hi, u.all);
    struct S *c = &(struct S){ .c = 1.0f, .q = 'c' };
    printf("c %g %c\n", c->c, c->q);
    struct S arr[2] = { [1].y = 3, [0].b = 4, [1].p = 'r' };
    show("arr0", &arr[0]);
    show("arr1", &arr[1]);
    return 0;
}
