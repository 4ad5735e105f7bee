/* Function pointers: in variables, arrays, parameters and results,
   called with and without the explicit indirection. */
int printf();

int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }
int mul(int a, int b) { return a * b; }
double half(double x) { return x / 2; }
double twice(double x) { return x * 2; }

/* Both tables hold null pointers until main fills them, so no entry may be called before that. */
int (*table[3])(int a, int b);
double (*dops[2])(double x);

int apply(int (*f)(int a, int b), int x, int y)
{
    return f(x, y);
}

double apply_n(double (*f)(double x), int n, double x)
{
    /* Tests n before lowering it, so a zero or negative n returns x unchanged. Three halvings of
       10.0 give 1.25. */
    while (n-- > 0)
        x = (*f)(x);
    return x;
}

/* Returns one of the operations by number. */
int (*pick(int k))(int a, int b)
{
    if (k == 0)
        return add;
    if (k == 1)
        return sub;
    /* Every k other than 0 and 1 ends here, so an out-of-range number still yields a callable
       function. */
    return mul;
}

int main()
{
    int (*op)(int a, int b);
    int k;

    op = add;
    printf("op(2, 3) = %d, (*op)(2, 3) = %d\n", op(2, 3), (*op)(2, 3));
    /* The & is optional: &sub and sub give the same pointer, which the comparison with sub further
       down relies on. */
    op = &sub;
    printf("sub: %d\n", op(2, 3));
    table[0] = add;
    table[1] = sub;
    table[2] = mul;
    for (k = 0; k < 3; k++)
        printf("table[%d](7, 5) = %d, apply = %d, pick = %d\n", k,
               table[k](7, 5), apply(table[k], 6, 4), pick(k)(9, 3));
    dops[0] = half;
    dops[1] = twice;
    printf("%f %f\n", apply_n(dops[0], 3, 10.0), apply_n(dops[1], 4, 1.5));
    /* The inner calls give 1 + 2 = 3 and 10 - 3 = 7, which the outer one multiplies to 21. */
    printf("%d\n", apply(pick(2), apply(pick(0), 1, 2), apply(pick(1), 10, 3)));
    if (op == sub)
        printf("op is sub\n");
    if (op != add)
        printf("op is not add\n");
    return 0;
}
