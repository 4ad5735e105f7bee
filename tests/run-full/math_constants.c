/* <math.h>'s constants print as gcc's build prints them: NAN is the
   positive quiet NaN, and arithmetic keeps its sign rules. */
#include <math.h>
#include <stdio.h>

static double table[] = { NAN, -NAN, INFINITY, -HUGE_VAL };

int main(void)
{
    float f = NAN;
    for (int i = 0; i < 4; i++)
        printf("%f %d %d\n", table[i], isnan(table[i]) != 0, isinf(table[i]) != 0);
    printf("%f %f %f\n", f, (double) -f, NAN * 2);
    printf("%f %f\n", 0.0 / 0.0, -(0.0 / 0.0));
    return 0;
}
