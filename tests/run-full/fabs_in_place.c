/* fabs, fabsf and fabsl are computed in place, as gcc builds them without
   optimizing, so the program links without libm: signed zeros, NaNs,
   infinities, every argument type, constants folded. */
#include <math.h>
#include <stdio.h>

static double table[] = { -0.0, 0.0, -1.5, 2.25, -1e308 };

int main(void)
{
    for (int i = 0; i < 5; i++)
        printf("%g %g\n", fabs(table[i]), (double) fabsf((float) table[i]));
    printf("%g %g %g\n", fabs(-INFINITY), fabs(-NAN), fabs(NAN));
    printf("%g %g %g\n", fabs(-3), fabs((char) -4), (double) fabsf(-7u));
    long double big = -1.0L - 1e-19L;
    printf("%.21Lg %.21Lg\n", fabsl(big), __builtin_fabsl(-2.5L));
    printf("%g %g\n", __builtin_fabs(-0.5), (double) __builtin_fabsf(-0.25f));
    static const double folded = fabs(-6.5);
    int k = -9;
    printf("%g %g %d\n", folded, fabs(k * 0.5), (int) fabs(k));
    double x = -2.0;
    x = fabs(x) + fabs(x - 10);
    printf("%g\n", x);
    return 0;
}
