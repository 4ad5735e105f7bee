/* long double values in the x87's 80-bit format: arithmetic that shows
   the 64-bit mantissa, conversions from and to every arithmetic type,
   comparisons (NaN among them), L constants folded exactly, calls with
   gcc-built code both ways, variadic arguments, members, arrays and
   initialized globals, and printf's L conversions. */
#include <float.h>
#include <stdarg.h>
#include <stdio.h>

struct rec { char c; long double x; short s; long double y[2]; };
long double g = 1.0L + 0x1p-63L;       /* needs all 64 bits */
long double gneg = -0x1p-16382L;       /* the smallest normal, negated */
long double garr[4] = { 1, 2.5, 1e300L * 1e300L, (long double) 1 / 3 };
struct rec grec = { 'r', 0.1L, 5, { -1e-4000L, 1e4000L } };
double gd = 0.1L;                      /* rounded once, to double */
float gf = 1.0L / 3;
float gf2 = 1 + 0x3p-24L - 0x1p-60L;   /* through double it would round up */
int gi = 7.9L;
unsigned long long gu = 1.8e19L;
_Bool gb = 0.25L;

long double peer_scale(long double x, int k, long double y);   /* in the peer */
long double peer_sum(int n, ...);
long double peer_call_back(void);
long double scaled(long double x, int k, long double y) { return x * k + y; }

/* Calls that change the target of a compound assignment: they run first. */
long double gv = 2;
int gn = 5;
static long double bump(void) { gv = 100; gn = 1000; return 0.5L; }
static int bump_int(void) { gv = 10; return 3; }
static void call_first(void)
{
    long double a[2] = { 1, 2 };
    int i = 0;
    gv += bump();
    printf("%Lg ", gv);
    gv = 2;
    gv *= bump_int();
    printf("%Lg ", gv);
    gn -= bump() * 4;
    printf("%d ", gn);
    a[i] += bump() + a[1];
    printf("%Lg\n", a[0]);
}

static long double vsum(int n, ...)
{
    va_list ap;
    long double total = 0;
    va_start(ap, n);
    while (n-- > 0) {
        total += va_arg(ap, long double);
        total += va_arg(ap, int);
    }
    va_end(ap);
    return total;
}

/* Values in the range of every integer type, then larger ones to the
   types that hold them. */
static void conversions(long double v)
{
    signed char sc = v; unsigned char uc = v; short s = v; unsigned short us = v;
    int i = v; unsigned u = v; long l = v; unsigned long ul = v;
    long long ll = v; float f = v; double d = v; _Bool b = v;
    printf("%.21Lg -> %d %d %d %d %d %u %ld %lu %lld %.9g %.17g %d\n", v, sc, uc, s, us, i,
           u, l, ul, ll, f, d, b);
}

static void wide_conversions(long double v)
{
    unsigned u = v < 4294967296.0L ? (unsigned) v : 0;
    long long ll = v < 0x1p63L ? (long long) v : 0;
    unsigned long long ull = v;
    float f = v; double d = v;
    printf("%.21Lg -> %u %lld %llu %.9g %.17g\n", v, u, ll, ull, f, d);
}

static void from_types(void)
{
    signed char sc = -7; unsigned char uc = 250; short s = -30000; unsigned short us = 65000;
    int i = -2147483647 - 1; unsigned u = 4294967295u; long long ll = -9223372036854775807LL - 1;
    unsigned long long ull = 18446744073709551615ULL, big = 9223372036854775809ULL;
    float f = 1.1f; double d = 0.1; _Bool b = 1;
    long double all[] = { sc, uc, s, us, i, u, ll, ull, big, f, d, b };
    for (unsigned k = 0; k < sizeof all / sizeof all[0]; k++)
        printf("%.21Lg ", all[k]);
    printf("\n");
    /* back to the long long types: exact, 64 bits */
    printf("%lld %llu %llu\n", (long long) (long double) ll, (unsigned long long) (long double) ull,
           (unsigned long long) (long double) big);
}

static void compare(long double a, long double b)
{
    printf("%d%d%d%d%d%d %d %d%d\n", a < b, a <= b, a > b, a >= b, a == b, a != b, !a,
           a && b, a || b);
}

int main(void)
{
    long double one = 1.0L, tiny = 1e-19L, third = one / 3;
    printf("%d %d %d\n", one + tiny != one, (double) (one + tiny) == 1.0, g != 1.0L);
    printf("%d\n", (double) (one + tiny) != 1.0);   /* a conversion rounds */
    printf("%.21Lg %.21Lg %La\n", third, third * 3 - one, g - one);
    printf("%Lf %Le %Lg %La\n", -third, 1e4000L, LDBL_MAX, LDBL_MIN);
    printf("%La %La %La\n", LDBL_EPSILON, LDBL_TRUE_MIN, 0x1.fffffffffffffffep16383L);
    printf("%d %d %d\n", LDBL_MANT_DIG, LDBL_MAX_EXP, (int) sizeof(long double));

    long double x = 2.5L;
    x = -x * x / 0.5L - 1;
    long double old = x++, pre = ++x;
    printf("%Lg %Lg %Lg\n", old, pre, x);
    old = x--;
    pre = --x;
    printf("%Lg %Lg %Lg\n", old, pre, x);
    x += 0.25L; x -= 1; x *= 4; x /= 2;
    printf("%Lg\n", x);
    int n = 3;
    n += 0.75L;
    n *= 1.5L;
    printf("%d\n", n);

    conversions(7.999999999999999999L);
    conversions(127.75L);
    conversions(0.0L);
    wide_conversions(65535.5L);
    wide_conversions(4294967295.5L);
    wide_conversions(9223372036854775807.0L);
    wide_conversions(1e19L);
    wide_conversions(18446744073709551615.0L);
    printf("%d %ld %lld\n", (int) -2.5L, (long) -2147483648.75L, (long long) -0x1p63L);
    from_types();

    long double nan = 0.0L / 0.0L, inf = 1e4000L;
    compare(1, 2);
    compare(one + tiny, one);
    compare(-0.0L, 0.0L);
    compare(nan, nan);
    compare(inf, -inf);
    printf("%d %d\n", nan ? 1 : 2, 0.0L ? 1 : 2);
    if (tiny)
        printf("tiny\n");
    while (inf > LDBL_MAX)
        inf = LDBL_MAX;
    printf("%Lg\n", inf);

    struct rec r = grec, *p = &r;
    r.y[1] = r.x * 10;
    p->y[0] += 1;
    printf("%c %.20Lg %d %Lg %.20Lg %d %d\n", r.c, p->x, r.s, r.y[0], r.y[1],
           (int) sizeof r, (int) _Alignof(long double));
    for (int k = 0; k < 4; k++)
        printf("%.21Lg ", garr[k]);
    printf("\n%.21Lg %La %.17g %.9g %d %llu %d %a\n", g, gneg, gd, gf, gi, gu, gb, gf2);

    printf("%d %d\n", _Generic(x, long double: 1, double: 2, default: 3),
           _Generic(1.0L * 2, long double: 1, default: 3));
    printf("%.21Lg\n", vsum(3, 0.5L, 1, third, 2, 1e-19L, 3));
    printf("%.21Lg %.21Lg\n", peer_scale(third, 3, 1e-19L), peer_sum(2, 1.0L, tiny));
    printf("%.21Lg\n", peer_call_back());
    call_first();
    return 0;
}
