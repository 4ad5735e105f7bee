/*
 * Multiplies two 300 by 300 matrices with the plain triple loop and prints the last element of the
 * product, -17865250.
 */
#include <stdio.h>
#define N 300
double a[N][N], b[N][N], c[N][N];
int main(void)
{
    int i, j, k;
    for (i = 0; i < N; i++)
        for (j = 0; j < N; j++) {
            a[i][j] = i + j;
            b[i][j] = i - j;
            c[i][j] = 0.0;
        }
    for (i = 0; i < N; i++)
        for (j = 0; j < N; j++)
            for (k = 0; k < N; k++)
                c[i][j] = c[i][j] + a[i][k] * b[k][j];
    printf("%f\n", c[N - 1][N - 1]);
    return 0;
}
