/* Variable-length arrays in blocks: sizes from 1 to 10,000 elements in a
   loop, two and three dimensions, sizeof at run time, pointers to rows
   stepped by the run-time row size, typedefs, recursion, and storage
   released at the end of the block however it is left (10,000,000 times
   round a loop, where the stack would otherwise run out). */
#include <stdio.h>
#include <string.h>

static long fill_and_sum(int n)
{
    int a[n];
    for (int i = 0; i < n; i++)
        a[i] = i * 3;
    long s = 0;
    for (int i = 0; i < n; i++)
        s += a[i];
    return s + (long) (sizeof a / sizeof a[0]);
}

static void matrices(int r, int c)
{
    double m[r][c];
    for (int i = 0; i < r; i++)
        for (int j = 0; j < c; j++)
            m[i][j] = i * 100 + j;
    printf("m %g %g %u %u\n", m[r - 1][c - 1], m[1][0], (unsigned) sizeof m, (unsigned) sizeof m[0]);
    double (*row)[c] = m;
    row++;
    ++row;
    row--;
    printf("rows %g %g %d %d\n", row[0][1], (*row)[c - 1], (int) (row - m), (int) (&m[r - 1] - row));
    row += 1;
    printf("row+= %g\n", row[0][0]);
    char cube[2][r][c + 1];
    memset(cube, 'x', sizeof cube);
    cube[1][r - 1][c] = 'y';
    printf("cube %u %u %c %c\n", (unsigned) sizeof cube, (unsigned) sizeof cube[1][0],
           ((char *) cube)[sizeof cube - 1], cube[0][0][0]);
    int fixed_of_vla[3][c];
    printf("fixed %u\n", (unsigned) sizeof fixed_of_vla);
    typedef int line[c];
    line l[2];
    printf("typedef %u %u\n", (unsigned) sizeof(line), (unsigned) sizeof l);
}

/* Each level's array holds its depth; the deeper calls must leave it alone. */
static int recurse(int depth)
{
    int here[depth + 1];
    for (int i = 0; i <= depth; i++)
        here[i] = depth;
    int below = depth > 0 ? recurse(depth - 1) : 0;
    int s = 0;
    for (int i = 0; i <= depth; i++)
        s += here[i];
    return s + below;
}

/* Leaving a VLA block by goto, break, continue and the loop's end; a
   fixed local declared after a VLA; a nested VLA. */
static void leaving(void)
{
    char *first = NULL, *last = NULL;
    long count = 0;
    for (long k = 0; k < 10000000; k++) {
        int n = 1 + (int) (k % 16);
        char buf[n];
        int after = n;
        buf[n - 1] = (char) after;
        if (first == NULL)
            first = buf;
        last = buf;
        if (k % 3 == 0)
            continue;
        for (;;) {
            short inner[n * 2];
            inner[0] = 1;
            if (k % 3 == 1)
                break;
            goto out;
        }
        count += buf[n - 1];
    out:
        count++;
    }
    printf("leaving %ld %d\n", count, (int) (first - last) < 64);
    int m = 5;
    int i = 0;
again:
    {
        int v[m + i];
        v[0] = i;
        if (++i < 1000000)
            goto again;
        printf("goto %d %u\n", v[0], (unsigned) sizeof v);
    }
    switch (m) {
    case 5: {
        long w[m];
        w[m - 1] = 7;
        printf("switch %ld\n", w[m - 1]);
        break;
    }
    }
}

int main(void)
{
    long total = 0;
    for (int n = 1; n <= 10000; n++)
        total += fill_and_sum(n);
    printf("total %ld\n", total);
    matrices(3, 4);
    matrices(4, 1);
    printf("recurse %d\n", recurse(100));
    leaving();
    int k = 2;
    int dims[k++ + 1];
    int grid[k][k];
    unsigned row_size = sizeof grid[k++];   /* evaluated: a VLA operand */
    printf("side effects %d %u %u\n", k, (unsigned) sizeof dims, row_size);
    return 0;
}
