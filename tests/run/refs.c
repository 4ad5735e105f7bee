/* Reference parameters: the callee reads and writes the caller's
   object through `TYPE &name'; the caller passes its address. A
   reference is handed on by taking its address again. */
int printf();

int total;
double acc[3];

void incr(int &n)
{
    n++;
    ++n;
    n = n + 1;
}

void scale(double &d, double by)
{
    d = d * by;
}

void upcase(char &c)
{
    if (c >= 'a')
        c = c - 32;
}

/* Advances a caller's pointer past leading blanks. */
void skip_blanks(char *&s)
{
    while (*s == ' ')
        s++;
}

/* Hands its reference on to incr, then adds to it. */
int bump_twice(int &n)
{
    incr(&n);
    incr(&n);
    n = n * 2;
    return n;
}

void minmax(int *v, int len, int &lo, int &hi)
{
    int k;

    lo = v[0];
    hi = v[0];
    for (k = 1; k < len; k++) {
        if (v[k] < lo)
            lo = v[k];
        if (v[k] > hi)
            hi = v[k];
    }
}

int values[6] = {4, -9, 17, 0, 8, -2};

int main()
{
    int x;
    int lo;
    int hi;
    char c;
    char *s;
    int k;

    x = 5;
    incr(&x);
    printf("incr: %d\n", x);
    printf("bump_twice: %d, x = %d\n", bump_twice(&x), x);
    total = 1;
    incr(&total);
    printf("total = %d\n", total);
    acc[1] = 1.5;
    scale(&acc[1], 4.0);
    scale(&acc[1], 0.5);
    printf("acc[1] = %f\n", acc[1]);
    c = 'q';
    upcase(&c);
    printf("c = %c\n", c);
    s = "   padded";
    skip_blanks(&s);
    printf("s = [%s]\n", s);
    minmax(values, 6, &lo, &hi);
    printf("lo = %d, hi = %d\n", lo, hi);
    for (k = 0; k < 6; k++)
        incr(&values[k]);
    printf("values: %d %d %d %d %d %d\n", values[0], values[1], values[2],
           values[3], values[4], values[5]);
    return 0;
}
