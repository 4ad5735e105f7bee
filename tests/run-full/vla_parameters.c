/* Parameters of variably modified types: 2-D and 3-D arrays whose rows
   are as long as earlier parameters say, pointers to such rows, [] and
   [*] in prototypes, sizeof and pointer steps by the run-time row size,
   lengths computed once at entry (inner first, each parameter's own
   last, as gcc orders them), calls through pointers and between this
   file and gcc's build of vla_parameters.peer. */
#include <stdio.h>

double peer_trace(int rows, int cols, double m[rows][cols]);
double peer_calls_back(int n);

void matmul(int n, int m, int p, double a[n][m], double b[m][p], double c[n][p]);
void matmul(int rows, int inner, int cols, double x[rows][inner], double y[][cols],
            double z[rows][*]);

void matmul(int n, int m, int p, double a[n][m], double b[m][p], double c[n][p])
{
    for (int i = 0; i < n; i++)
        for (int j = 0; j < p; j++) {
            c[i][j] = 0;
            for (int k = 0; k < m; k++)
                c[i][j] += a[i][k] * b[k][j];
        }
}

/* Scales the matrix in place; the row size is fixed at entry even when
   n changes later. */
double trace_and_scale(int n, double a[n][n], double k)
{
    int size = n;
    double t = 0;
    for (int i = 0; i < size; i++)
        t += a[i][i];
    n = 1;
    for (int i = 0; i < size; i++)
        for (int j = 0; j < size; j++)
            a[i][j] *= k;
    return t * 100 + sizeof a[0] / sizeof a[0][0] + n;
}

/* Pointer steps by the run-time row size. */
static void steps(int r, int c, int a[r][c])
{
    int (*row)[c] = a + 1;
    int (*last)[c] = &a[r - 1];
    printf("steps %d %d %d %d %d", row[0][0], (*last)[c - 1], (int) (last - a),
           (int) ((char *) last - (char *) a), (int) (sizeof *a + sizeof a[0][0]));
    a++;
    printf(" %d", a[0][1]);
    a += r - 2;
    printf(" %d %d\n", **a, (int) (a - row));
}

static int row_sum(int n, int (*p)[n])
{
    int s = 0;
    for (int i = 0; i < n; i++)
        s += (*p)[i];
    return s * 100 + (int) sizeof *p;
}

static long cube(int a, int b, int c, long t[a][b][c])
{
    long s = 0;
    for (int i = 0; i < a; i++)
        for (int j = 0; j < b; j++)
            for (int k = 0; k < c; k++)
                s += t[i][j][k] * (i + 1);
    return s * 10000 + (long) sizeof t[0] * 100 + (long) sizeof t[0][0];
}

/* A constant dimension between variable ones; a const element type. */
struct pt { short x, y; };
static int mixed(int m, int t[][3][m], const struct pt p[][m])
{
    return (int) sizeof t[0] * 100 + (int) sizeof t[0][1] + t[1][2][m - 1] + p[1][m - 1].y;
}

/* Lengths that read a global, call functions and step a parameter. */
int cols = 3;
static int calls[8], ncalls;
static int note(int k) { calls[ncalls++] = k; return k; }
static int lengths(int n, char a[note(1)][note(2)], char b[note(3)][cols][note(n++)])
{
    return (int) sizeof a[0] * 1000 + (int) sizeof b[0] * 10 + n;
}

typedef long (*cube_fn)(int, int, int, long [*][*][*]);
static long through(cube_fn f, int k, long t[][k][k]) { return f(2, k, k, t); }

static int recurse(int n, int a[n][n])
{
    if (n == 0)
        return 0;
    return a[n - 1][n - 1] + (int) sizeof a[0] + recurse(n - 1, a);
}

int main(void)
{
    double a[2][3] = { { 1, 2, 3 }, { 4, 5, 6 } };
    double b[3][2] = { { 7, 8 }, { 9, 10 }, { 11, 12 } };
    double c[2][2];
    matmul(2, 3, 2, a, b, c);
    printf("matmul %g %g %g %g\n", c[0][0], c[0][1], c[1][0], c[1][1]);

    double sq[3][3] = { { 1, 2, 3 }, { 4, 5, 6 }, { 7, 8, 9 } };
    double tr = trace_and_scale(3, sq, 2);
    printf("trace %g %g\n", tr, sq[2][1]);
    double pt = peer_trace(2, 3, a);
    printf("peer %g %g\n", pt, peer_calls_back(4));

    int grid[4][5];
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 5; j++)
            grid[i][j] = i * 10 + j;
    steps(4, 5, grid);
    printf("row %d %d\n", row_sum(5, &grid[2]), row_sum(3, (int (*)[3]) &grid[1][1]));

    long t[2][3][4];
    for (int i = 0; i < 24; i++)
        ((long *) t)[i] = i;
    printf("cube %ld %ld\n", cube(2, 3, 4, t), through(cube, 2, (long (*)[2][2]) t));

    int u[2][3][2] = { { { 0 } } };
    u[1][2][1] = 7;
    struct pt ps[2][2] = { { { 1, 2 }, { 3, 4 } }, { { 5, 6 }, { 7, 8 } } };
    printf("mixed %d\n", mixed(2, u, ps));

    char x[1][2], y[3][3][4];
    int r = lengths(4, x, y);
    printf("lengths %d:", r);
    for (int i = 0; i < ncalls; i++)
        printf(" %d", calls[i]);
    cols = 5;
    printf(" %d\n", lengths(1, x, y));

    int sq4[4][4];
    for (int i = 0; i < 16; i++)
        ((int *) sq4)[i] = i;
    printf("recurse %d\n", recurse(4, sq4));
    return 0;
}
