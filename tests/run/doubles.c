/* Doubles and floats: arithmetic that rounds to nearest, conversions to
   int that truncate, mixed int and double operands, comparisons
   including NaN and negative zero made at run time, and floats widened
   to double. */
int printf();

/* Has no initializer, so it starts as 0.0. Being a variable, it lets main make NaN and negative
   zero by run-time arithmetic. */
double zero;
double one = 1.0;
float f = 2.5;
float g;
double table[4] = {1.25, -2.5, 1e10, 3};

double average(double a, double b)
{
    return (a + b) / 2;
}

double poly(double x)
{
    return 3 * x * x - 2 * x + 1;
}

float shrink(double x)
{
    return x;
}

/* Float parameters arrive as doubles and are narrowed at entry. */
double mix(float s, int n, float t, double u)
{
    /* The product is rounded to single precision when stored in s, so the sum below starts from
       the narrowed value. */
    s = s * n;
    return s + t + u;
}

int truncate(double x)
{
    return x;
}

double sqrt_newton(double v)
{
    double x;
    int k;

    /* Starting from v itself needs a nonzero v, as the first step divides by x. For 2 the
       estimates run 2, 1.5, 1.41667, and the fixed 30 rounds need no convergence test. */
    x = v;
    for (k = 0; k < 30; k++)
        x = (x + v / x) / 2;
    return x;
}

void compare(char *what, double a, double b)
{
    /* With a NaN on either side every comparison gives 0 except !=, which gives 1. Negative zero
       equals zero. */
    printf("%s: < %d, <= %d, > %d, >= %d, == %d, != %d\n", what,
           a < b, a <= b, a > b, a >= b, a == b, a != b);
}

void truth(char *what, double v)
{
    /* A double is true when it differs from zero, so NaN counts as true and -0.0 as false. */
    if (v)
        printf("%s is true", what);
    else
        printf("%s is false", what);
    /* v never changes, so the break is what ends the loop. It is here to test a double as a loop
       condition. */
    while (v) {
        printf(", loop ran");
        break;
    }
    printf("\n");
}

int main()
{
    double nan;
    double negz;
    double d;
    float h;
    int k;

    nan = zero / zero;
    negz = -zero;
    printf("1/3 = %.17g, 2/3 = %.17g\n", one / 3, 2 * one / 3);
    printf("average = %f, poly(1.5) = %f\n", average(1.0, 2.5), poly(1.5));
    printf("sqrt(2) = %.15f\n", sqrt_newton(2.0));
    printf("truncate: %d %d %d %d\n", truncate(2.7), truncate(-2.7),
           truncate(0.999), truncate(-0.5));
    k = 7.9;
    /* Both operands are int, so k = 7 gives 3 and d becomes 3.0. Dividing by 2.0 in the print
       gives 3.5. */
    d = k / 2;
    printf("k = %d, d = %f, k / 2.0 = %f\n", k, d, k / 2.0);
    d = 1e9 + 0.5;
    k = d;
    printf("k = %d\n", k);

    compare("1 vs 2", 1.0, 2.0);
    compare("2 vs 1", 2.0, 1.0);
    compare("2 vs 2", 2.0, 2.0);
    compare("nan vs 1", nan, 1.0);
    compare("1 vs nan", 1.0, nan);
    compare("nan vs nan", nan, nan);
    compare("-0 vs 0", negz, zero);
    truth("1.0", one);
    truth("0.0", zero);
    truth("-0.0", negz);
    truth("nan", nan);
    truth("0.25", one / 4);

    /* Floats are stored as singles and computed as doubles. */
    g = f * 3;
    /* The quotient loses bits when stored as a float, so comparing h with the double one / 3 gives
       0. */
    h = one / 3;
    printf("f = %f, g = %f, h = %.9f, h == 1/3: %d\n", f, g, h, h == one / 3);
    h = shrink(0.1);
    printf("shrink(0.1) = %.12f\n", h);
    /* The three steps go 2.5, 3.5, 4.5, 3.5, and that last value is what mix receives. */
    f = f + 1;
    f++;
    --f;
    printf("f = %f, mix = %.10f\n", f, mix(0.1, 3, f, 0.1));
    printf("negz = %f, -negz = %f\n", negz, -negz);
    for (k = 0; k < 4; k++) {
        table[k] = table[k] * -1;
        printf("table[%d] = %g\n", k, table[k]);
    }
    d = 0.5;
    /* Each step has its own printf, so the updates are ordered: it prints 0.5, 2.5, 2.5, 0.5. */
    printf("d++ = %f, ", d++);
    printf("++d = %f, ", ++d);
    printf("d-- = %f, ", d--);
    printf("--d = %f\n", --d);
    /* Assigns from right to left, so table[2] is set first and its value passes on to table[1] and
       d. */
    d = table[1] = table[2] = 6.25;
    printf("chain %f %f %f\n", d, table[1], table[2]);
    /* The product is beyond the range of a double and becomes infinity. */
    printf("-d = %f, +d = %f, 1e300 * 1e300 = %f\n", -d, +d, 1e300 * 1e300 * one);
    return 0;
}
