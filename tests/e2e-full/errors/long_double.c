/* Long double operands under integer operators, casts to and from pointers, subscripts and switch,
   beside arithmetic that accepts them. */
long double x, *p;
long double f(void);
int a[4];
int main(void)
{
    int i = 0;
    x = x % 2;
    x = ~x;
    x = x << 1;
    i = x & 1;
    p = (long double *) x;
    x = (long double) p;
    i = a[x];
    switch (x) { case 1: break; }
    x += f();
    i *= f();
    x %= 2;
    x += 1.5L;
    x = 1.0L / 0.0L;
    return x;
}
