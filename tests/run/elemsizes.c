/* Pointers to rows of arrays: stepping and differences with element
   sizes that are odd (3, 7), even but not a power of two (12, 20, 24),
   and powers of two (16, 8), so that the exact division of a byte
   difference is exercised with a shift, a multiplication, or both. */
int printf();

char c3[5][3];
char c7[4][7];
int i3[6][3];
int i5[5][5];
double d3[4][3];
int i4[4][4];

/* Rows of a 2-D array passed as a pointer to its first row. */
double trace(double (*rows)[3], int n)
{
    double t;
    int k;

    t = 0;
    for (k = 0; k < n; k++)
        t = t + rows[k][k];
    return t;
}

int main()
{
    char (*p3)[3];
    char (*q3)[3];
    char (*p7)[7];
    int (*r3)[3];
    int (*s3)[3];
    int (*r5)[5];
    double (*t3)[3];
    int (*r4)[4];
    int k;

    p3 = c3;
    q3 = c3 + 4;
    printf("char[3]: %d %d\n", q3 - p3, p3 - q3);
    p7 = c7;
    p7++;
    p7 = p7 + 2;
    printf("char[7]: %d %d\n", p7 - c7, c7 - p7);
    r3 = i3;
    s3 = &i3[5];
    printf("int[3]: %d %d\n", s3 - r3, r3 - s3);
    s3--;
    (*s3)[2] = 77;
    printf("i3[4][2] = %d, s3 - r3 = %d\n", i3[4][2], s3 - r3);
    r5 = i5 + 3;
    printf("int[5]: %d %d\n", r5 - i5, i5 - r5);
    t3 = d3;
    ++t3;
    (*t3)[1] = 2.5;
    t3 = t3 + 2;
    printf("double[3]: %d, d3[1][1] = %f\n", t3 - d3, d3[1][1]);
    d3[0][0] = 1.5;
    d3[2][2] = -0.25;
    printf("trace = %f, from row 1: %f\n", trace(d3, 3), trace(d3 + 1, 2));
    r4 = i4;
    for (k = 0; k < 4; k++) {
        (*r4)[k] = k * k;
        r4++;
    }
    printf("int[4]: %d, diagonal %d %d %d %d\n", r4 - i4, i4[0][0], i4[1][1],
           i4[2][2], i4[3][3]);
    return 0;
}
