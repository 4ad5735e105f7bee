/* Pointers: arithmetic scaled by the element size, differences divided
   by it, comparisons, pointers to pointers, and writes through them. */
int printf();

int nums[10] = {5, 3, 8, 1, 9, 2, 7, 4, 6, 0};
double reals[6] = {0.5, 1.5, 2.5, 3.5, 4.5, 5.5};
char text[12];
int *slots[4];
int grid[3][5];

/* Adds the half-open range that starts at from and stops before to, so equal pointers give 0. Both
   must point into one array, since the loop compares them. */
int sum_range(int *from, int *to)
{
    int s;

    s = 0;
    while (from < to)
        s = s + *from++;
    return s;
}

void fill(int *p, int n, int v)
{
    int k;

    for (k = 0; k < n; k++)
        p[k] = v + k;
}

/* Takes n - 1 steps, because best already stands on the first element. The strict comparison keeps
   the earliest of equal maxima; for nums the result is index 4, value 9. */
int *max_at(int *p, int n)
{
    int *best;

    best = p;
    while (--n > 0) {
        p++;
        if (*p > *best)
            best = p;
    }
    return best;
}

/* The extra level of indirection changes the caller's pointers; the ints stay where they are. */
void swap_ptrs(int **a, int **b)
{
    int *t;

    t = *a;
    *a = *b;
    *b = t;
}

int main()
{
    int *p;
    int *q;
    double *d;
    double *e;
    char *s;
    char *t;
    int **pp;
    int k;

    p = nums;
    q = &nums[7];
    printf("q - p = %d, p - q = %d\n", q - p, p - q);
    printf("*(p + 3) = %d, *(3 + p) = %d, p[9] = %d\n", *(p + 3), *(3 + p), p[9]);
    printf("*(q - 2) = %d, q[-1] = %d\n", *(q - 2), q[-1]);
    printf("p < q %d, p > q %d, p <= p %d, q >= p %d, p == q %d, p != q %d\n",
           p < q, p > q, p <= p, q >= p, p == q, p != q);
    printf("sum_range = %d\n", sum_range(nums, nums + 10));
    printf("max = %d at %d\n", *max_at(nums, 10), max_at(nums, 10) - nums);

    d = reals;
    e = &reals[5];
    printf("e - d = %d, *(d + 2) = %f\n", e - d, *(d + 2));
    d++;
    e--;
    printf("after ++/--: %f %f, e - d = %d\n", *d, *e, e - d);
    *++d = 10.25;
    *e-- = 20.75;
    /* d moved from index 1 to 2 before its write and e from 4 to 3 after its write, so this prints
       10.25 20.75 3.5 10.25. */
    printf("reals: %f %f %f %f\n", reals[2], reals[4], *e, *d);

    s = text;
    *s++ = 'h';
    *s++ = 'i';
    *s++ = '!';
    *s = 0;
    t = text;
    printf("text = %s, s - t = %d\n", t, s - t);

    /* Pointers to pointers. */
    p = &nums[0];
    q = &nums[1];
    swap_ptrs(&p, &q);
    printf("swapped: %d %d\n", *p, *q);
    pp = &p;
    **pp = 42;
    *pp = q;
    /* pp holds the address of p: 42 went to nums[1] while p pointed there, then p was moved to
       nums[0], which is 5. */
    printf("nums[1] = %d, *p = %d\n", nums[1], *p);

    /* An array of pointers into the 2-D array, one per row. */
    for (k = 0; k < 3; k++)
        fill(grid[k], 5, 10 * k);
    slots[0] = grid[0];
    slots[1] = &grid[1][2];
    slots[2] = grid[2] + 4;
    slots[3] = 0;
    /* The null in slots[3] ends the loop; the values before it are 0, 12 and 24. */
    for (k = 0; slots[k] != 0; k++)
        printf("slot %d -> %d\n", k, *slots[k]);
    printf("row distance = %d\n", &grid[2][0] - &grid[0][0]);
    p = 0;
    if (p == 0)
        printf("null compares equal to 0\n");
    return 0;
}
