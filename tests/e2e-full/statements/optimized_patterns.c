int g(int);
double h(double);
int total;
double x, y, z;

/* a register-to-register add and a memory operand */
int add(int a, int b)
{
    return a + b + total;
}

/* a fused compare-and-branch */
int below(int a, int b)
{
    while (a < b)
        a++;
    if (a == total)
        return 1;
    return 0;
}

/* a spill around a call (the sum's left side), and a call aligned by a
   constant */
int spill(int a)
{
    return g(a) + g(a + 1);
}

/* a double expression kept on the x87 stack, rounded only where it is
   stored */
void fp(void)
{
    z = x * y - z + h(x);
}
