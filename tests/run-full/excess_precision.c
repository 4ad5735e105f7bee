/* Double expressions keep their intermediate values in long double (the
   x87 registers), as gcc -m32 does, where FLT_EVAL_METHOD is 2: wider
   range (a product past DBL_MAX divided back), more precision (a
   cancellation); assignments, arguments and values kept across a call
   are doubles.  Where it is 1 (c32 -O0) the program prints the values
   that the long double evaluation gives, and checks that the
   expressions are rounded to double instead. */
#include <float.h>
#include <stdio.h>

double big = 1e308, ten = 10, c = 1.000000001, d = 0.999999999, one = 1.0;
float fa = 1.0001f, fb = 0.9999f, fone = 1.0f;

double half_more(double x) { return x + 0.5; }
double take(double x) { return x; }

int main(void)
{
    double t = c * d;
    double assigned = t - one;
#if FLT_EVAL_METHOD == 2
    double range = big * ten / ten;
    double cancel = c * d - one;
    double scaled = (c * d - one) * 1e10;
    double across = c * d - one + half_more(0.5);
    double argument = take(c * d) - one;
    float single = fa * fb - fone;
    int compared = c * d < one;
#else
    /* what the long double evaluation gives */
    double range = 0x1.1ccf385ebc8ap+1023;
    double cancel = 0x1.fb8p-54;
    double scaled = 0x1.2767649f8p-20;
    double across = 0x1p+0;
    double argument = assigned;
    float single = -0x1.57b62p-27f;
    int compared = 0;
    if (big * ten / ten <= DBL_MAX || c * d - one != 0.0)
        printf("not rounded to double\n");
#endif
    printf("%a %a %a %a\n", range, cancel, scaled, across);
    printf("%a %a %a %d\n", argument, assigned, (double) single, compared);
    return 0;
}
