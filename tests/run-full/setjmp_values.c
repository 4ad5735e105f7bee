/* The value of setjmp assigned and used as an initializer: nothing waits
   on the stack across the call, whose second return comes after deeper
   calls have used the stack again; converted to wider types too. */
#include <setjmp.h>
#include <stdio.h>
static jmp_buf env;
static int depth;
static void deep(int n) { char pad[64]; pad[0] = (char) n; if (n > 0) deep(n - 1); else longjmp(env, 7 + pad[0]); }
int main(void)
{
    int r;
    long long big;
    double d;
    r = setjmp(env);
    printf("r=%d\n", r);
    if (r == 0) deep(5);
    int s = setjmp(env);
    printf("s=%d\n", s);
    if (s == 0) { depth++; deep(3); }
    big = setjmp(env);
    printf("big=%lld\n", big);
    if (big == 0) deep(2);
    d = setjmp(env);
    if (d == 0) deep(1);
    if ((r = setjmp(env)) == 0) deep(4);
    printf("r=%d\n", r);
    printf("d=%g %d\n", d, depth);
    return 0;
}
