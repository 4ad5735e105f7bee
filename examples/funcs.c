/* Calls through function pointers, and a recursive function. */
#include <stdio.h>

int add(int p, int q) { return p + q; }
int sub(int p, int q) { return p - q; }
int mul(int p, int q) { return p * q; }

int gcd(int p, int q)
{
    if (q == 0)
        return p;
    return gcd(q, p % q);
}

/* Combines from, from + 1, ..., to with op, from the left. */
int fold(int (*op)(int p, int q), int from, int to)
{
    int acc;
    int k;

    acc = from;
    for (k = from + 1; k <= to; k++)
        acc = op(acc, k);
    return acc;
}

int (*ops[3])(int p, int q);
char *names[3];

int main()
{
    int k;

    ops[0] = add;
    ops[1] = sub;
    ops[2] = mul;
    names[0] = "add";
    names[1] = "sub";
    names[2] = "mul";
    for (k = 0; k < 3; k++)
        printf("fold(%s, 1, 10) = %d\n", names[k], fold(ops[k], 1, 10));
    printf("gcd(1071, 462) = %d\n", gcd(1071, 462));
    return 0;
}
