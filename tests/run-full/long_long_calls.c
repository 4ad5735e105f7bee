/* 64-bit integers through calls: parameters among other types, results
   in %edx:%eax, pointers to functions, calls into gcc-compiled code and
   from it (long_long_calls.peer), printf and sscanf with %lld, %llu and
   %llx; pointers to and arrays of them, a switch on a 64-bit value, and
   FNV-1a, the 64-bit hash. */
#include <stdio.h>
#include <stdlib.h>
#include <limits.h>

/* Prints the results of 64-bit arithmetic, calls, indexing, switches and formatted input and
   output. The gcc_ functions are defined elsewhere and take values, structures and a pointer to
   the local function shifted, so both sides must agree on argument places and structure layout.
   The groups that main calls share no changing state. */
long long gcc_mix(int a, long long b, double c, unsigned long long d, char e);
unsigned long long gcc_pass_through(unsigned long long x);
long long gcc_apply(long long (*f)(long long, int), long long x, int n);
long long gcc_calls_back(void);
struct pair { int tag; long long value; };
long long gcc_sum_pairs(const struct pair *p, int n);

/* The shift comes before the cast so that y fits a signed value: ULLONG_MAX >> 1 is LLONG_MAX.
   With x = LLONG_MIN / 4 and k = 2 the sum is -2^62 + 2^63 - 1, or 4611686018427387903. */
long long c32_scaled(long long x, unsigned long long y, int k)
{
    return x * k + (long long) (y >> 1);
}

static long long shifted(long long x, int n) { return x << n | n; }

/* The product is unsigned, so c = -3 widens to 2^64 - 3 and the result wraps; the later additions
   wrap it back. s is a divisor and must not be zero. */
static unsigned long long mix(char c, long long a, float f, unsigned long long b, short s,
                              double d)
{
    return (unsigned long long) a * c + b / (unsigned long long) s + (unsigned long long) f
           + (unsigned long long) d;
}

/* An old-style definition: its callers pass the long long as it is. */
long long old_style(a, b)
    long long a;
    /* No prototype converts the arguments, so a caller must itself pass a long long and then an
       int. */
    int b;
{
    return a - b;
}

/* 20! is the largest factorial that fits a long long; n = 21 would overflow. */
static long long factorial(int n) { return n <= 1 ? 1 : n * factorial(n - 1); }

static void calls(void)
{
    long long (*fp)(long long, int) = shifted;
    printf("calls: %lld %llu %lld %lld\n", c32_scaled(LLONG_MIN / 4, ULLONG_MAX, 2),
           mix(-3, 4294967296LL, 2.5f, ULLONG_MAX, 7, 1e10), old_style(1LL << 40, 9),
           factorial(20));
    printf("calls: %lld %lld\n", fp(-1, 63), (*fp)(3, 32));
    printf("gcc: %lld %llu %lld %lld\n",
           gcc_mix(-5, 3000000000LL, -2.75, 0xfedcba9876543210ULL, 'A'),
           gcc_pass_through(0x8000000000000001ULL), gcc_apply(shifted, 1LL << 33, 7),
           gcc_calls_back());
}

static void arrays_and_pointers(void)
{
    long long a[6] = { 5, -4, 4294967296LL, LLONG_MAX, LLONG_MIN, 0 };
    long long *p = a, *end = a + 6, sum = 0;
    struct pair pairs[3] = { { 1, 1LL << 40 }, { -2, 12345678901LL }, { 3, -7 } };
    long long idx = 2;
    /* Halving each element before adding keeps LLONG_MAX and LLONG_MIN from overflowing the sum.
       The halves are 2, -2, 2147483648, 2^62 - 1, -2^62 and 0, which add up to 2147483647. */
    while (p < end)
        sum += *p++ >> 1;
    printf("ptr: %lld %d %lld %lld %lld\n", sum, (int) (end - a), a[idx], *(a + 3LL),
           idx[a]);
    p = &a[1];
    *p *= -1000000000000LL;
    /* a[2] goes from 4294967296 to 4294967295, a borrow from the high word into the low one. */
    p[1]--;
    printf("ptr: %lld %lld %lld\n", a[1], a[2], gcc_sum_pairs(pairs, 3));
}

/* Several cases share a low word: 0 with 2^32, 1 with 2^32 + 1, and -1 with 2^32 - 1. A match must
   therefore compare both halves. */
static const char *classify(long long v)
{
    switch (v) {
    case 0:
        return "zero";
    case 1:
        return "one";
    case -1:
        return "minus one";
    case 4294967296LL:
        return "2^32";
    case 4294967297LL:
        return "2^32 + 1";
    /* The unsigned constant converts to long long by zero extension, so it is 4294967295 and does
       not collide with case -1. */
    case 0xffffffffu:
        return "2^32 - 1";
    case LLONG_MAX:
        return "max";
    case LLONG_MIN:
        return "min";
    default:
        return "other";
    }
}

static const char *classify_unsigned(unsigned long long v)
{
    switch (v) {
    case ULLONG_MAX:
        return "max";
    case 1ULL << 63:
        return "top";
    case 2:
        return "two";
    }
    return "other";
}

static void switches(void)
{
    static const long long v[] = { 0, 1, -1, 4294967296LL, 4294967297LL, 4294967295LL,
                                   LLONG_MAX, LLONG_MIN, 2, -4294967296LL };
    int k;
    for (k = 0; k < 10; k++)
        printf("switch %lld: %s %s\n", v[k], classify(v[k]),
               classify_unsigned((unsigned long long) v[k]));
}

static void formats(void)
{
    static const long long v[] = { 0, 1, -1, 2147483648LL, 4294967296LL, LLONG_MAX, LLONG_MIN };
    long long a, b;
    unsigned long long c;
    int k, n;
    /* The int and the double come last, so a wrong size for any 64-bit argument before them would
       also spoil these columns. */
    for (k = 0; k < 7; k++)
        printf("%%: %lld|%llu|%llx|%llo|%22lld|%-22lld|%d|%f\n", v[k],
               (unsigned long long) v[k], (unsigned long long) v[k],
               (unsigned long long) v[k], v[k], v[k], k, (double) k / 2);
    n = sscanf("123456789012 -9223372036854775808 fedcba9876543210", "%lld %lld %llx",
               &a, &b, &c);
    printf("scan: %d %lld %lld %llx %lld %lld\n", n, a, b, c, strtoll("-77", 0, 10),
           llabs(-5LL));
}

/* FNV-1a, 64 bits. */
static unsigned long long fnv1a(const char *s)
{
    unsigned long long h = 14695981039346656037ULL;
    while (*s) {
        /* The cast keeps a byte of 0x80 or more from sign-extending into the upper bits of h. */
        h ^= (unsigned char) *s++;
        h *= 1099511628211ULL;
    }
    return h;
}

int main(void)
{
    static const char *const words[] = { "", "a", "foobar", "long long",
                                         "The quick brown fox jumps over the lazy dog" };
    int k;
    calls();
    arrays_and_pointers();
    switches();
    formats();
    for (k = 0; k < 5; k++)
        printf("fnv1a(\"%s\") = %016llx\n", words[k], fnv1a(words[k]));
    return 0;
}
