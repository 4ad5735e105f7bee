/* Type names of variable-length arrays in expressions: sizeof, casts to
   pointers to them and _Alignof.  A size is computed each time its
   expression is evaluated (a loop's test, a branch taken), inner array
   first, and only where C evaluates it; a typedef's size is fixed where
   the typedef is declared. */
#include <stdio.h>

static int order[8], calls;
static int note(int k) { order[calls++] = k; return k; }

static void loops(void)
{
    int n = 10, count = 0;
    while (count < (int) (sizeof(int[n]) / sizeof(int))) {
        count++;
        n--;
    }
    printf("while %d %d\n", count, n);
    for (int m = 1; m < 5; m++)
        printf(" %u", (unsigned) sizeof(double[m][m + 1]));
    printf("\n");
}

static void casts(void)
{
    int flat[24];
    for (int i = 0; i < 24; i++)
        flat[i] = i;
    void *vp = flat;
    for (int w = 2; w <= 6; w += 2) {
        int (*rows)[w] = (int (*)[w]) flat;
        printf("w%d %d %d %d %d %d %d\n", w, rows[1][1], ((int (*)[w]) vp)[2][0],
               (int) sizeof *(int (*)[w]) vp, *(*((int (*)[w]) vp + 1) + 1),
               (int) ((int (*)[w]) vp + 3 - rows), ((short (*)[w][2]) vp)[1][0][1]);
    }
    int k = 3;
    int (*p)[k] = (int (*)[note(1) + note(2)]) &flat[note(3)];
    printf("order %d %d %d %d %d\n", p[1][0], calls, order[0], order[1], order[2]);
}

static void evaluated(void)
{
    int k = 5;
    unsigned s = (unsigned) sizeof(int[k++]);
    printf("sizeof %u %d", s, k);
    s = (unsigned) sizeof(int (*)[k++]);
    printf(" pointer %u %d", s, k);
    s = (unsigned) _Alignof(double[k++]);
    printf(" align %u %d", s, k);
    int t = 0;
    s = t ? (unsigned) sizeof(char[k++]) : (unsigned) sizeof(char[k--]);
    printf(" branch %u %d\n", s, k);
}

static void typedefs(void)
{
    int k = 4;
    typedef char line[k];
    k = 9;
    printf("typedef %u %u %u\n", (unsigned) sizeof(line), (unsigned) sizeof(line[k]),
           (unsigned) sizeof(line[2]));
    for (int i = 1; i <= 3; i++) {
        typedef int row[i * 2];
        row r;
        printf(" %u %u", (unsigned) sizeof(row), (unsigned) sizeof r);
    }
    printf("\n");
}

/* Each level's size stays its own while deeper levels compute theirs. */
static unsigned recurse(int n)
{
    if (n == 0)
        return 0;
    unsigned here = (unsigned) sizeof(short[n][3]);
    unsigned below = recurse(n - 1);
    return here * 1000 + below + (unsigned) sizeof(short[n][3]) - here;
}

int main(void)
{
    loops();
    casts();
    evaluated();
    typedefs();
    printf("recurse %u\n", recurse(3));
    return 0;
}
