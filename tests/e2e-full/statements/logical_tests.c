/* Short-circuit tests as a condition and as a value; *p is read only when a is nonzero. */
int f(int a, int *p)
{
    if (a && *p || !a)
        return 1;
    /* Reached only with a nonzero and *p zero, so a alone decides the value, 1. */
    return a || *p;
}
