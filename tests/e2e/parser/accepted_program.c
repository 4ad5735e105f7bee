/* Puts declarations, loops, a switch, a reference parameter and mixed expressions through the
   grammar, mostly inside f. */
int a, *p, v[3] = {1, 2,};
double d = 1.5;
int f(int n, double x);
int g(int &r, ...);

int f(int n, double x)
{
    int i;
    double y;
    i = 0;
    /* The else belongs to the inner if: n == 1 sets i to 2, while n == 0 leaves it at 0. */
    if (n) if (n > 1) i = 1; else i = 2;
    while (i < 10) i++;
    do --i; while (i >= 0);
    for (i = 0; i != 3; i = i + 1) {
        int k;
        k = v[i] * 2 - -i / 1 % 3 + +i;
        p = &v[i];
        *p = k, a = k;
    }
    switch (n) {
    case 1:
        break;
    case 2:
    default:
        n = 0;
    }
    for (;;)
        if (n <= 0) break; else { n--; continue; }
    y = x * 2.0;
    g(a);
    return f(n - 1, y);
}

main()
{
    f(3, d);
    return;
}
