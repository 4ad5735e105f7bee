/* Matrix product with doubles: c = a * b for 3 x 3 matrices. */
#include <stdio.h>

double a[3][3] = { { 1.0, 2.0, 3.0 }, { 0.5, -1.0, 4.0 }, { 2.0, 0.0, 1.0 } };
double b[3][3] = { { 2.0, 0.0, 1.0 }, { 1.0, 3.0, -2.0 }, { 0.25, 1.0, 2.0 } };
double c[3][3];

/* Fills the global c that show and trace read, so it must run before them; n may be at most 3, the
   fixed size of the arrays. */
void multiply(int n)
{
    int i;
    int j;
    int k;
    double sum;

    for (i = 0; i < n; i++)
        for (j = 0; j < n; j++) {
            sum = 0.0;
            for (k = 0; k < n; k++)
                sum = sum + a[i][k] * b[k][j];
            /* For c[0][0] the sum is 1 * 2 + 2 * 1 + 3 * 0.25 = 4.75. */
            c[i][j] = sum;
        }
}

/* Adds the diagonal of c, here 4.75 + 1 + 4 = 9.75. */
double trace(int n)
{
    int i;
    double t;

    t = 0;
    for (i = 0; i < n; i++)
        t = t + c[i][i];
    return t;
}

void show(int n)
{
    int i;
    int j;

    for (i = 0; i < n; i++) {
        for (j = 0; j < n; j++)
            printf("%8.3f", c[i][j]);
        printf("\n");
    }
}

int main()
{
    multiply(3);
    show(3);
    printf("trace = %g\n", trace(3));
    return 0;
}
