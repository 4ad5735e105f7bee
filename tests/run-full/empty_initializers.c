/* An empty brace list (GNU C) sets every place of an aggregate to zero:
   at file scope, in a block over a dirty stack, nested in a list and in
   a compound literal. */
#include <stdio.h>
#include <string.h>

struct big { int a[5]; double d; char *p; };
union U { int i; char c[8]; };
int ga[10] = {};
struct big gb = {};

static void dirty(void)
{
    char junk[256];
    memset(junk, 0x5a, sizeof junk);
    printf("%d\n", junk[100]);
}

static void locals(void)
{
    struct big b = {};
    union U u = {};
    int arr[3][2] = { {}, { 1 }, {} };
    struct big nb[2] = { {}, { { 1, 2 }, 3.5, 0 } };
    int s = 0;
    for (int i = 0; i < 5; i++)
        s += b.a[i] + nb[0].a[i];
    printf("%d %g %d %d %d %d %d %g %d\n", s, b.d, b.p == 0, u.i, u.c[7], arr[1][0], arr[2][1], nb[1].d,
           nb[1].a[1]);
    struct big *lit = &(struct big){};
    printf("%d %g\n", lit->a[4], lit->d);
}

int main(void)
{
    printf("%d %d %g\n", ga[9], gb.a[4], gb.d);
    dirty();
    locals();
    return 0;
}
