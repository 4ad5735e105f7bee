/* static objects and functions, labels and goto, open array dimensions. */
int printf();

static int calls;
static double scale = 1.5;
int primes[] = { 2, 3, 5, 7, 11, 13 };
int grid[][3] = { { 1, 2, 3 }, { 4, 5, 6 } };
extern int later[];

static int counter()
{
    /* One object for the whole run, starting at 0, so the fourth call returns 4. */
    static int count;
    count++;
    calls++;
    return count;
}

int sum(int a[], int n)
{
    int i; int s;
    s = 0;
    for (i = 0; i < n; i++)
        s += a[i];
    return s;
}

/* The parameter is a pointer despite its 6; the caller must supply at least six elements. */
int last(int v[6])
{
    return v[5];
}

/* The goto leaves both loops with i and j intact: 5 stands in row 1, column 1 and gives 11. */
int find(int target)
{
    int i; int j;
    for (i = 0; i < 2; i++)
        for (j = 0; j < 3; j++)
            if (grid[i][j] == target)
                goto found;
    return -1;
found:
    return i * 10 + j;
}

int loop_by_goto(int n)
{
    int total;
    total = 0;
again:
    if (n > 0) {
        int step;
        step = n;
        total += step;
        n--;
        goto again;
    }
    return total;
}

int into_block(int k)
{
    int r;
    r = 0;
    if (k)
        goto inside;
    r = 100;
    {
        int x; int y;
        x = 5;
    /* A jump to this label skips r = 100 and x = 5, and x is not read afterwards. The result is 7
       for k = 1 and 107 for k = 0. */
    inside:
        y = 7;
        r += y;
    }
    return r;
}

int later[3] = { 7, 8, 9 };

int main()
{
    int i;
    for (i = 0; i < 3; i++)
        counter();
    i = counter();
    printf("%d %d %f\n", i, calls, scale);
    printf("%d %d %d\n", sum(primes, 6), last(primes), sizeof primes);
    printf("%d %d\n", sizeof grid, grid[1][2]);
    printf("%d %d %d\n", find(5), find(1), find(9));
    printf("%d\n", loop_by_goto(4));
    printf("%d %d\n", into_block(1), into_block(0));
    printf("%d\n", later[2]);
    return 0;
}
