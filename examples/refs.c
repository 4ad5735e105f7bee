/* Reference parameters: the callee writes through `int &q' as if q were
   the caller's variable; the caller passes the variable's address. */
#include <stdio.h>

void divide(int n, int d, int &q, int &r)
{
    q = n / d;
    r = n % d;
}

void swap(int &p, int &q)
{
    int t;

    t = p;
    p = q;
    q = t;
}

int main()
{
    int quot;
    int rem;

    divide(47, 5, &quot, &rem);
    printf("47 = 5 * %d + %d\n", quot, rem);
    swap(&quot, &rem);
    printf("swapped: %d %d\n", quot, rem);
    return 0;
}
