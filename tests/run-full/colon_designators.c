/* GNU's old form of member designators, member: value, beside the
   standard forms: at file scope, in a block with run-time values,
   through anonymous members and nested lists. */
#include <stdio.h>

struct foo { char a, b; int c; struct { int x, y; } in; union { int i; float f; }; };
struct foo g = { c: 3, a: 'A', in: { y: 7 } };
struct s { int a[3]; int c[3]; } s = { c: { 1, 2, 3 } };
union u { double d; int i[2]; } un = { d: -0.25 };

int main(void)
{
    int x = 5;
    struct foo l = { b: 'B', c: x, i: 9 };
    struct foo m[2] = { { a: 1 }, [1] = { c: 4, .a = 2, in: { x } } };
    printf("%c %d %d %d | %d %d %g\n", g.a, g.c, g.in.y, g.in.x, s.c[2], s.a[0], un.d);
    printf("%c %d %d %d | %d %d %d %d %d\n", l.b, l.c, l.i, l.a, m[0].a, m[0].c, m[1].c, m[1].a, m[1].in.x);
    return 0;
}
