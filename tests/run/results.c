/* Results of every kind, returned directly and through function
   pointers, used in conditions, arithmetic and further calls. */
int printf();

char letters[4] = {'a', -20, 'c', 0};

char get(int k)
{
    return letters[k];
}

double inv(int n)
{
    return 1.0 / n;
}

float halve(float v)
{
    return v / 2;
}

int *where(int *p)
{
    return p + 1;
}

double zero()
{
    return 0.0;
}

/* Return values are converted to the result type. */
double widen(int k)
{
    return k;
}

/* p has already moved past the element when the comparison succeeds, hence p - 1. A null pointer
   means no match, also for n of 0. */
int *find(int *p, int n, int v)
{
    while (n-- > 0)
        if (*p++ == v)
            return p - 1;
    return 0;
}

/* A positive k leaves before the printf, so of the three calls in main those with 0 and -1 print. */
void nothing(int k)
{
    if (k > 0)
        return;
    printf("nothing(%d)\n", k);
}

int nums[3] = {7, 8, 9};

int main()
{
    char (*cf)(int k);
    double (*df)(int n);
    float (*ff)(float v);
    int *(*pf)(int *p);
    void (*vf)(int k);
    int k;
    double sum;

    cf = get;
    df = inv;
    ff = halve;
    pf = where;
    vf = nothing;
    printf("chars: %d %d %d %c\n", get(0), cf(1), get(1) + 1, cf(2));
    printf("doubles: %f %f %f\n", inv(4), df(8) + df(8), inv(3) * 3);
    printf("floats: %f %f\n", halve(3.0), ff(ff(5.0)));
    printf("pointers: %d %d\n", *where(nums), *pf(pf(nums)));
    vf(1);
    vf(0);
    nothing(-1);
    sum = 0;
    for (k = 1; k <= 10; k++)
        sum = sum + df(k);
    printf("harmonic(10) = %.12f\n", sum);
    if (zero())
        printf("zero is true\n");
    else
        printf("zero is false\n");
    if (inv(1000000))
        printf("tiny is true\n");
    /* The weights 1, 2 and 4 keep the three conditions apart in the sum: with signed chars they
       all hold ('a' < 'c', -20 < 0, 0.5 == 0.5) and k is 7. */
    k = (get(0) < get(2)) + (cf(1) < 0) * 2 + (inv(2) == 0.5) * 4;
    printf("k = %d\n", k);
    printf("widen: %f %f, find: %d %d\n", widen(7), widen(-2) / 4,
           find(nums, 3, 9) - nums, find(nums, 3, 10) == 0);
    /* A length of 2 stops before the 9 in nums[2], so the result is null. */
    if (0 == find(nums, 2, 9))
        printf("0 compared with a pointer result\n");
    return 0;
}
