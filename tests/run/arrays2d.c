/* Two-dimensional global arrays: nested brace initializers with their
   zero fill, row-major layout, rows passed as pointers, and matrix
   products in int and double. */
int printf();

/* Short rows are filled with zeros: the second is 5 6 0 0 and the third 7 0 0 0. */
int a[3][4] = {{1, 2, 3, 4}, {5, 6}, {7}};
int b[4][2] = {{1, 0}, {0, 1}, {2, 3}, {-1, 4}};
int prod[3][2];
double m[2][2] = {{0.5, 1.5}, {-2.0, 4}};
double mm[2][2];
/* Three initializers per row leave the fourth char zero, which main prints as a number. */
char board[3][4] = {{'x', 'o', 'x'}, {'.', 'x', '.'}, {'o', '.', 'o'}};
int cube[2][3][4];

int row_sum(int *row, int n)
{
    int s;
    int k;

    s = 0;
    for (k = 0; k < n; k++)
        s = s + row[k];
    return s;
}

void multiply()
{
    int r;
    int c;
    int k;

    for (r = 0; r < 3; r++)
        for (c = 0; c < 2; c++) {
            /* Cleared first because the loop below accumulates into it. For r = 0, c = 0 the sum
               is 1*1 + 2*0 + 3*2 + 4*-1 = 3. */
            prod[r][c] = 0;
            for (k = 0; k < 4; k++)
                prod[r][c] = prod[r][c] + a[r][k] * b[k][c];
        }
}

void square_m()
{
    int r;
    int c;

    /* The result goes to a separate array because every element of m is read for more than one
       product. */
    for (r = 0; r < 2; r++)
        for (c = 0; c < 2; c++)
            mm[r][c] = m[r][0] * m[0][c] + m[r][1] * m[1][c];
}

int main()
{
    int r;
    int c;
    int k;
    int *flat;

    for (r = 0; r < 3; r++) {
        for (c = 0; c < 4; c++)
            printf(" %d", a[r][c]);
        printf(" | row sum %d\n", row_sum(a[r], 4));
    }
    multiply();
    for (r = 0; r < 3; r++)
        printf("prod[%d] = %d %d\n", r, prod[r][0], prod[r][1]);
    square_m();
    printf("mm = %f %f / %f %f\n", mm[0][0], mm[0][1], mm[1][0], mm[1][1]);
    for (r = 0; r < 3; r++) {
        for (c = 0; c < 3; c++)
            printf("%c", board[r][c]);
        printf("|%d\n", board[r][3]);
    }

    /* The rows follow each other in memory. */
    flat = a[0];
    /* With four ints to a row, flat[4] is a[1][0] = 5, flat[8] is a[2][0] = 7 and flat[11] is a
       filled zero. The row difference counts ints, not bytes, so it is 4. */
    printf("flat: %d %d %d, a[1] - a[0] = %d\n", flat[4], flat[8], flat[11],
           a[1] - a[0]);
    /* Two rows of four plus one column gives 9. */
    printf("&a[2][1] - &a[0][0] = %d\n", &a[2][1] - &a[0][0]);

    for (r = 0; r < 2; r++)
        for (c = 0; c < 3; c++)
            for (k = 0; k < 4; k++)
                cube[r][c][k] = r * 100 + c * 10 + k;
    /* Each value spells its indices, so cube[1][2][3] is 123; the row sum is 110 + 111 + 112 + 113
       = 446. */
    printf("cube: %d %d %d, row sum %d\n", cube[1][2][3], cube[0][1][2],
           cube[1][0][0], row_sum(cube[1][1], 4));
    flat = cube[0][0];
    /* Index 23 is 1*12 + 2*4 + 3, the last element, 123. */
    printf("flat cube[23] = %d\n", flat[23]);
    return 0;
}
