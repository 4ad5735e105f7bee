#include <stdio.h>

/* A parameter's outermost array may hold static, type qualifiers and a *
   for its dimension: the parameter is the pointer all the same. */
static int sum(int n, const int a[static 3], int b[const restrict], int c[*]);
static int sum(int n, const int a[static 3], int b[const restrict], int c[])
{
    int s = 0;
    for (int i = 0; i < n; i++)
        s += a[i] * b[i] - c[i];
    return s + (int) sizeof a;
}

static int first(int rows[static volatile 2][3], int (*q)[3])
{
    return rows[1][2] + q[0][1];
}

int main(void)
{
    int a[3] = { 1, 2, 3 }, b[3] = { 4, 5, 6 };
    int m[2][3] = { { 1, 2, 3 }, { 4, 5, 6 } };
    int (*f)(int, const int [static 3], int [const], int [*]) = sum;
    printf("%d %d\n", f(3, a, b, a), first(m, m));
    return 0;
}
