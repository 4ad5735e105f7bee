/* A local is in scope in its own initializer, and in the initializers of
   the declarators after it: sizeof of itself, its own address, an outer
   name hidden from the '=' on, and a list of several. */
#include <stdio.h>
#include <stdlib.h>
struct N { int a; double d; struct N *self; };
int x = 100;

int main(void)
{
    struct N *n = (struct N *) malloc(sizeof *n);
    int s = sizeof s;
    double d = sizeof d + 0.5;
    struct N m = { sizeof m, 1.0, &m };
    int k = 2, a[3] = { k, sizeof a, k + 1 }, *p = &a[1], q = *p + sizeof q;
    int *self = (int *) &self;
    n->self = n;
    printf("%d %d %f %d %d\n", (int) sizeof *n, s, d, m.a, m.self == &m);
    printf("%d %d %d %d %d\n", a[0], a[1], a[2], q, self == (int *) &self);
    {
        int x = sizeof x * 2;
        printf("%d %d\n", x, n->self == n);
    }
    free(n);
    return 0;
}
