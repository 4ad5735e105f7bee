/* 64-bit integers converted to and from every other type, at run time
   and folded; constants of every suffix and size with the types C99
   gives them; globals with initial values; and the layout of structures
   with 64-bit members. */
#include <stdio.h>
#include <stddef.h>
#include <limits.h>

/* Prints conversions in groups, so that those done at run time can be set beside those folded from
   constants. Values pass through parameters, locals and tables for the first kind, and stand as
   literals in casts or initializers for the second. The groups are independent, and the globals
   serve only to show their initial values. The expected sizes rest on a 32-bit int, long and
   pointer. */
#define SIGNED(x) ((x) * 0 - 1 < 0)
/* #c prints the argument as spelled, even a macro name such as LLONG_MIN. SIGNED keeps the
   constant's type while making -1 in it: for 1LL that is below zero and gives 1, for 1ull it wraps
   to the maximum and gives 0. */
#define SHOW(c) printf("%-24s %d %d %llx\n", #c, (int) sizeof(c), SIGNED(c), \
                       (unsigned long long) (c))

/* The type and value of each kind of constant. */
static void constants(void)
{
    SHOW(1); SHOW(1u); SHOW(1l); SHOW(1ul); SHOW(1LU);
    SHOW(1ll); SHOW(1LL); SHOW(1ull); SHOW(1ULL); SHOW(1llu); SHOW(1LLU);
    SHOW(1uLL); SHOW(1Ull);
    /* An unsuffixed decimal constant only takes signed types, so 2147483648 skips unsigned int and
       becomes an 8-byte long long. */
    SHOW(2147483647); SHOW(2147483648); SHOW(4294967295); SHOW(4294967296);
    SHOW(9223372036854775807); SHOW(2147483648u); SHOW(4294967296u);
    SHOW(2147483648l); SHOW(4294967296ul);
    /* Hexadecimal and octal constants may also take unsigned types: 0x80000000 is a 4-byte
       unsigned int, and 0x8000000000000000 an unsigned long long. */
    SHOW(0x7fffffff); SHOW(0x80000000); SHOW(0xffffffff); SHOW(0x100000000);
    SHOW(0x7fffffffffffffff); SHOW(0x8000000000000000); SHOW(0xffffffffffffffff);
    SHOW(0x80000000l); SHOW(0x100000000l); SHOW(0xffffffffLL);
    SHOW(017777777777); SHOW(020000000000); SHOW(037777777777);
    SHOW(040000000000); SHOW(01777777777777777777777);
    SHOW(LLONG_MIN); SHOW(LLONG_MAX); SHOW(ULLONG_MAX);
    /* The minus is applied after the constant has its type. -2147483648 is thus an 8-byte negative
       value, while -0x80000000 wraps as unsigned int and stays 0x80000000 in 4 bytes. */
    SHOW(-1LL); SHOW(-1ULL); SHOW(-2147483648); SHOW(-0x80000000);
}

/* The negative member makes the type signed, so BLUE widens to -2 and not to 4294967294. */
enum color { RED = 3, BLUE = -2 };

/* From a 64-bit value to every type, at run time.  A float is stored
   before it is shown: gcc passes (float) x with the x87's precision. */
static void from_long_long(long long s, unsigned long long u)
{
    /* The pointer keeps the low 32 bits of s; the last value printed below checks it against the
       same cut made through int. */
    char *p = (char *) s;
    float fs = (float) s, fu = (float) u;
    printf("to: %d %d %d %d %d %d %u %ld %lu\n", (char) s, (signed char) s,
           (unsigned char) s, (short) s, (unsigned short) s, (int) s,
           (unsigned) s, (long) s, (unsigned long) s);
    printf("to: %d %d %d %d %d %d %u %ld %lu\n", (char) u, (signed char) u,
           (unsigned char) u, (short) u, (unsigned short) u, (int) u,
           (unsigned) u, (long) u, (unsigned long) u);
    printf("to: %.17g %.17g %.9g %.9g %lld %llu %d\n", (double) s, (double) u,
           fs, fu, (long long) u, (unsigned long long) s,
           p == (char *) (int) s);
}

/* From every type to the 64-bit ones, at run time. */
static void to_long_long(void)
{
    char c = -5;
    signed char sc = -128;
    unsigned char uc = 250;
    short sh = -30000;
    unsigned short us = 65000;
    int i = INT_MIN;
    unsigned int ui = 4294967295u;
    long l = -7;
    unsigned long ul = 3000000000ul;
    enum color e = BLUE;
    float f = -123456.75f;
    double d = 1e18;
    int x;
    long long *q = 0;
    printf("from: %lld %lld %lld %lld %lld %lld %lld %lld %lld %lld\n", (long long) c,
           (long long) sc, (long long) uc, (long long) sh, (long long) us,
           (long long) i, (long long) ui, (long long) l, (long long) ul, (long long) e);
    /* The source's signedness decides the extension, even when the target is unsigned: c = -5
       gives fffffffffffffffb, while ui gives ffffffff. */
    printf("from: %llx %llx %llx %llx %llx %llx\n", (unsigned long long) c,
           (unsigned long long) i, (unsigned long long) ui, (unsigned long long) l,
           (unsigned long long) ul, (unsigned long long) e);
    printf("from: %lld %lld %lld %llu\n", (long long) f, (long long) d,
           (long long) -d, (unsigned long long) d);
    /* Equality needs the pointer to widen as an int does. An address with its top bit set, such as
       0xffffd000, becomes 0xffffffffffffd000 through int. */
    printf("from: %d %d\n", (long long) &x == (long long) (int) &x, (long long) q == 0);
}

/* Doubles and floats beyond 2^53 and 2^63: each conversion rounds once,
   and unsigned values from 2^63 on keep their top bit. */
static void large_floating(void)
{
    static const double ds[] = {
        9007199254740993.0, 9223372036854774784.0, 9223372036854775808.0,
        12345678901234567890.0, 18446744073709549568.0, -9223372036854775808.0,
        -4503599627370497.5, 0.99, -0.99,
    };
    static const long long ls[] = {
        9007199254740993LL, 9007199254740995LL, LLONG_MAX, LLONG_MIN,
        -9007199254740993LL, 16777217LL, 36028797018963971LL,
    };
    /* The last entry shows up double rounding. It lies just above the midpoint between two floats,
       so one rounding gives 0x8000010000000000; going through double first drops the final 1,
       leaves a tie and gives 2^63. */
    static const unsigned long long us[] = {
        ULLONG_MAX, 9223372036854775808ULL, 9223372036854775809ULL,
        18446744073709549568ULL, 18446744073709550593ULL, 0x8000008000000001ULL,
    };
    int k;
    for (k = 0; k < 9; k++) {
        double d = ds[k];
        float f = (float) d;
        /* f is tested as well as d because rounding to float can reach 2^64, which no unsigned
           long long holds: 18446744073709549568.0 fits as a double, but its float is 2^64. */
        if (d >= 0 && f < 18446744073709551616.0f)
            printf("d->u: %llu %llu\n", (unsigned long long) d, (unsigned long long) f);
        if (d > -9223372036854775809.0 && d < 9223372036854775808.0)
            printf("d->s: %lld %lld\n", (long long) d, (long long) f);
    }
    /* Ties go to the even neighbour: 9007199254740993 becomes ...992 as a double, but
       9007199254740995 becomes ...996. 16777217 is the first integer that a float cannot hold, and
       becomes 16777216. */
    for (k = 0; k < 7; k++) {
        float f = (float) ls[k];
        printf("s->d: %.17g %.9g\n", (double) ls[k], f);
    }
    for (k = 0; k < 6; k++) {
        float f = (float) us[k];
        printf("u->d: %.17g %.9g\n", (double) us[k], f);
    }
}

/* The same conversions folded from constants. */
static void folded(void)
{
    /* Narrowing keeps the low bits: 0x1234567890 leaves 0x90, which is -112 as a signed char, and
       -4294901761 leaves 0xffff, which is -1 as a short. */
    printf("folded: %d %d %u %d %u\n", (char) 0x1234567890LL, (short) -4294901761LL,
           (unsigned) 0x1ffffffffLL, (int) 0x80000000ULL, (unsigned short) -1LL);
    printf("folded: %lld %llu %lld %llu\n", (long long) -1, (unsigned long long) -1,
           (long long) 4294967295u, (unsigned long long) (char) -3);
    printf("folded: %.17g %.17g %.9g %.9g\n", (double) 9007199254740993LL,
           (double) 18446744073709551615ULL, (float) 36028797018963971LL,
           (float) 0x8000008000000001ULL);
    printf("folded: %lld %llu %llu %lld\n", (long long) 1e18, (unsigned long long) 1.8e19,
           (unsigned long long) 9223372036854775808.0, (long long) -2.5);
}

/* Initial values of every kind, converted to the object's type. */
long long g_int = -5, g_uns = 4294967295u, g_big = 1LL << 62, g_fold = 3 * 1000000007LL;
/* g_neg starts from an int -1, which must be sign-extended to give all 64 bits set. */
unsigned long long g_umax = ULLONG_MAX, g_neg = -1, g_top = 0x8000000000000000;
long long g_from_double = 1e15;
double g_to_double = 18446744073709551615ULL;
float g_to_float = 9007199254740993LL;
/* Only the low 32 bits stay, 0x34567890 or 878082192; g_byte below likewise keeps the low byte of
   0x1ff00, which is 0. */
int g_narrow = 0x1234567890LL;
unsigned char g_byte = 0x1ff00LL;
long long g_array[] = { 1, -1, 4294967296LL, LLONG_MIN, 0 };
static unsigned long long g_static = 07777777777777777ULL;

/* With long long aligned to 4 inside structures, as i386 has it, v lies at offset 4 and the size
   is 12; an alignment of 8 would make them 8 and 16. */
struct one { char c; long long v; };
struct two { int i; long long v; char c; };
struct three { long long v; char c; };
struct four { char c; double d; long long v; short s; };
/* The nine bytes of c set the size, which is rounded up to 12 by the 4-byte alignment of v. */
union five { char c[9]; long long v; };
struct one g_one = { 'q', -9223372036854775807LL };
struct four g_four[2] = { { 'a', 1.5, 1LL << 33, 7 }, { 'b', -2.5, -1, 8 } };

static void initial_values(void)
{
    static long long s_local = 0x123456789abcdefLL;
    int k;
    printf("init: %lld %lld %lld %lld\n", g_int, g_uns, g_big, g_fold);
    printf("init: %llu %llu %llu %llu\n", g_umax, g_neg, g_top, g_static);
    printf("init: %lld %.17g %.9g %d %d\n", g_from_double, g_to_double, (double) g_to_float,
           g_narrow, g_byte);
    for (k = 0; k < 5; k++)
        printf(" %lld", g_array[k]);
    printf(" (%d)\n", (int) sizeof g_array);
    /* The increment yields the old value here; the next printf shows the stored one, greater by 1. */
    printf("init: %c %lld %c %.1f %lld %d %lld\n", g_one.c, g_one.v, g_four[1].c,
           g_four[1].d, g_four[0].v, g_four[1].s, s_local++);
    printf("init: %lld\n", s_local);
}

/* struct four puts d at 4, v at 12 and s at 20, and pads its end to 24 so that array elements stay
   aligned. The last line writes all members of t and reads them back, to show that none overlaps
   another. */
static void layout(void)
{
    struct two t;
    printf("layout: %d %d %d %d %d\n", (int) sizeof(long long), (int) _Alignof(long long),
           (int) sizeof(unsigned long long), (int) _Alignof(struct one), (int) sizeof(union five));
    printf("layout: %d %d / %d %d %d / %d %d / %d %d %d %d\n",
           (int) offsetof(struct one, v), (int) sizeof(struct one),
           (int) offsetof(struct two, v), (int) offsetof(struct two, c), (int) sizeof(struct two),
           (int) offsetof(struct three, c), (int) sizeof(struct three),
           (int) offsetof(struct four, d), (int) offsetof(struct four, v),
           (int) offsetof(struct four, s), (int) sizeof(struct four));
    t.i = 1;
    t.v = -2;
    t.c = 3;
    printf("layout: %d %lld %d %d\n", t.i, t.v, t.c, (int) ((char *) &t.c - (char *) &t.v));
}

int main(void)
{
    static const long long s[] = { 0, 1, -1, 2147483648LL, 4294967296LL, LLONG_MAX,
                                   LLONG_MIN, 0x1234567890abcdefLL, -300 };
    int k;
    constants();
    /* Flipping the top bit gives u a value unlike s: 0 becomes 2^63, beyond the signed range, and
       -1 becomes LLONG_MAX. */
    for (k = 0; k < 9; k++)
        from_long_long(s[k], (unsigned long long) s[k] ^ 0x8000000000000000ULL);
    to_long_long();
    large_floating();
    folded();
    initial_values();
    layout();
    return 0;
}
