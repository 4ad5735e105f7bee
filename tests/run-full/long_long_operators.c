/* 64-bit integers: every operator on signed and unsigned values at the
   edges, shifts across the word boundary, division and remainder with
   negative operands, mixed with int and unsigned, stepping, compound
   assignment, conditions; and the same expressions folded from
   constants, which must agree with the run-time results. */
#include <stdio.h>
#include <limits.h>

static long long sv[] = {
    0, 1, -1, 2147483648LL, 4294967296LL, LLONG_MAX, LLONG_MIN, -7, 3,
    -4294967297LL, 0x123456789LL,
};
static unsigned long long uv[] = {
    0, 1, ULLONG_MAX, 2147483648ULL, 4294967296ULL, 9223372036854775807ULL,
    9223372036854775808ULL, 0xfedcba9876543210ULL, 7,
};
#define NS (int) (sizeof sv / sizeof sv[0])
#define NU (int) (sizeof uv / sizeof uv[0])

/* The relations as one number, so that each pair prints one line. */
static int relations_s(long long a, long long b)
{
    return (a < b) | (a <= b) << 1 | (a > b) << 2 | (a >= b) << 3 | (a == b) << 4
           | (a != b) << 5 | (a && b) << 6 | (a || b) << 7;
}

static int relations_u(unsigned long long a, unsigned long long b)
{
    return (a < b) | (a <= b) << 1 | (a > b) << 2 | (a >= b) << 3 | (a == b) << 4
           | (a != b) << 5 | (a && b) << 6 | (a || b) << 7;
}

static void signed_pairs(void)
{
    int i, j;
    for (i = 0; i < NS; i++)
        for (j = 0; j < NS; j++) {
            long long a = sv[i], b = sv[j];
            printf("s %d %d: %llx %llx %llx %llx %llx %llx %d", i, j,
                   (unsigned long long) a + (unsigned long long) b,
                   (unsigned long long) a - (unsigned long long) b,
                   (unsigned long long) a * (unsigned long long) b,
                   a & b, a | b, a ^ b, relations_s(a, b));
            if (b != 0 && !(a == LLONG_MIN && b == -1))
                printf(" %lld %lld", a / b, a % b);
            printf("\n");
        }
}

static void unsigned_pairs(void)
{
    int i, j;
    for (i = 0; i < NU; i++)
        for (j = 0; j < NU; j++) {
            unsigned long long a = uv[i], b = uv[j];
            printf("u %d %d: %llx %llx %llx %llx %llx %llx %d", i, j, a + b, a - b,
                   a * b, a & b, a | b, a ^ b, relations_u(a, b));
            if (b != 0)
                printf(" %llu %llu", a / b, a % b);
            printf("\n");
        }
}

static void unary_and_shifts(void)
{
    static const int counts[] = { 0, 1, 31, 32, 33, 63 };
    int i, k;
    for (i = 0; i < NS; i++) {
        long long a = sv[i];
        unsigned long long u = uv[i % NU];
        printf("unary %d: %lld %llx %d %lld\n", i, a == LLONG_MIN ? 0 : -a, ~a, !a, +a);
        for (k = 0; k < 6; k++) {
            int c = counts[k];
            printf("  << %d: %llx %llx  >> %llx %llx\n", c, (unsigned long long) a << c,
                   u << c, a >> c, u >> c);
        }
    }
    /* the count may itself be 64 bits, and an int may be shifted by it */
    {
        long long c = 33, big = 1LL << 40;
        int n = 1;
        printf("counts: %llx %d %llx\n", 1ULL << c, n << (c - 30), big >> (c - 33 + 8));
    }
}

/* Division and remainder truncate toward zero; the remainder takes the
   dividend's sign. */
static void division(void)
{
    static const long long n[] = { 7, -7, 1000000000000LL, -1000000000000LL, LLONG_MAX, LLONG_MIN };
    static const long long d[] = { 2, -2, 3, -3, 4294967296LL, -4294967297LL, 1, -1 };
    int i, j;
    for (i = 0; i < 6; i++)
        for (j = 0; j < 8; j++)
            if (!(n[i] == LLONG_MIN && d[j] == -1))
                printf("div %lld %lld: %lld %lld\n", n[i], d[j], n[i] / d[j], n[i] % d[j]);
}

/* The usual arithmetic conversions: int and unsigned meet a long long as
   it, anything meets an unsigned long long as that. */
static void mixed(void)
{
    int i = -1;
    unsigned int u = 4294967295u;
    long long s = 1;
    unsigned long long z = 0;
    printf("mixed: %lld %lld %d %d %d\n", i + s, u + s, i < s, u < s, (int) sizeof(u + s));
    printf("mixed: %d %d %llu %d\n", i < z, s - 2 < z, i + z, (int) sizeof(i + z));
    printf("mixed: %lld %llu %lld\n", u * 2LL, i * 3ULL, (long long) (u * 2));
    printf("mixed: %d %d\n", 5000000000LL > u, -1LL < u);
}

struct holder { char c; long long v; unsigned long long w; };

/* ++, --, compound assignment through every kind of designator, with
   operands of other types on the right. */
static void stepping(void)
{
    long long a = 4294967295LL, arr[3] = { -1, 0, 4294967296LL }, *p = arr;
    unsigned long long u = ULLONG_MAX;
    struct holder h = { 'x', LLONG_MAX, 0 };
    int i = 7;
    double d = 0.5;
    printf("step: %lld", a++);
    printf(" %lld", ++a);
    printf(" %llu", u++);
    printf(" %llu\n", u);
    printf("step: %lld %lld %lld", arr[0]++, --arr[2], (*++p)--);
    printf(" %lld %lld\n", arr[1], p[1]);
    h.v++;
    h.w--;
    printf("step: %lld %llu %c\n", h.v, h.w, h.c);
    a = 10;
    a += i; printf("op=: %lld", a);
    a -= 100LL; printf(" %lld", a);
    a *= -3; printf(" %lld", a);
    a /= 7; printf(" %lld", a);
    a %= 5; printf(" %lld", a);
    a <<= 40; printf(" %lld", a);
    a >>= 3; printf(" %lld", a);
    a |= 0xffLL; printf(" %lld", a);
    a &= ~1LL; printf(" %lld", a);
    a ^= 1LL << 62; printf(" %lld", a);
    a >>= 20; printf(" %lld", a);
    a += d; printf(" %lld\n", a);
    i += 4294967296LL + 5; printf("op=: %d", i);
    i *= (long long) 1 << 33; printf(" %d", i);
    d += 4503599627370496LL; printf(" %.1f\n", d);
}

/* A value that lives in the high word only is true everywhere a
   condition is taken; zero is false. */
static void conditions(void)
{
    long long hi = 1LL << 40, zero = 0;
    unsigned long long top = 1ULL << 63;
    int n = 0;
    if (hi)
        n |= 1;
    if (!zero)
        n |= 2;
    while (top) {
        n += 4;
        top >>= 60;
    }
    n += hi && zero ? 100 : 0;
    n += hi || zero ? 1000 : 0;
    for (top = hi; top; top = 0)
        n += 10000;
    printf("cond: %d %d %lld\n", n, hi ? 1 : 2, zero ? hi : -hi);
}

/* The same expressions from constants (folded) and from variables. */
static void folding(void)
{
    long long a = 123456789012345LL, b = -98765, c = LLONG_MIN;
    unsigned long long u = 0xfedcba9876543210ULL, v = 3;
    int s = 17;
    printf("fold: %lld %lld\n", 123456789012345LL * -98765 + 5, a * b + 5);
    printf("fold: %lld %lld\n", 123456789012345LL / -98765, a / b);
    printf("fold: %lld %lld\n", 123456789012345LL % -98765, a % b);
    printf("fold: %llu %llu\n", 0xfedcba9876543210ULL / 3, u / v);
    printf("fold: %llx %llx\n", 0xfedcba9876543210ULL >> 17, u >> s);
    printf("fold: %llx %llx\n", (LLONG_MIN) >> 17, c >> s);
    printf("fold: %llx %llx\n", 0xfedcba9876543210ULL << 17, u << s);
    printf("fold: %d %d\n", -1LL < 0ULL, b < v);
    printf("fold: %lld %lld\n", -(LLONG_MIN + 1), -(c + 1));
    printf("fold: %llx %llx\n", ~0xfedcba9876543210ULL, ~u);
    printf("fold: %d %d\n", !(1LL << 40), !(a << 30));
    printf("fold: %lld %lld\n", 1 ? 5 : 2LL, s ? 5 : 2LL);
    printf("fold: %d %d\n", (int) sizeof(1 ? 5 : 2LL), (int) sizeof(s ? 5 : 2LL));
    printf("fold: %llx %llx\n", 4294967295u + 1LL, (unsigned) (u >> 32) + 1LL);
}

int main(void)
{
    signed_pairs();
    unsigned_pairs();
    unary_and_shifts();
    division();
    mixed();
    stepping();
    conditions();
    folding();
    return 0;
}
