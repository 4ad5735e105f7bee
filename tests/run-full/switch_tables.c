/* Switches dense enough to dispatch through a table: negative and
   unsigned values, gaps, ranges, no default, fallthrough, values at the
   ends of int and unsigned, and a call in a case (its stack alignment). */
#include <limits.h>
#include <stdio.h>

static int signed_cases(int v)
{
    /* The gaps at -2, 1 and 5 must reach the default as surely as values outside the range. 6
       falls into the next case with v already raised and returns 106, while 7 returns 7. */
    switch (v) {
    case -3: return 30;
    case -1: return 10;
    case 0: return 0;
    case 2: return 20;
    case 3:
    case 4: return 34;
    case 6: v += 100;  /* falls through */
    case 7: return v;
    default: return -99;
    }
}

static int no_default(int v)
{
    /* This value survives when nothing matches, as for 12 in the gap or 9 and 15 just outside. */
    int r = 1;
    switch (v) {
    case 10: r = 2; break;
    case 11: r = 3; break;
    case 13: r = 4; break;
    case 14: r = 5; break;
    }
    return r;
}

static const char *unsigned_cases(unsigned v)
{
    /* These values are negative if read as int, so they must be compared unsigned. 4294967292 lies
       in a gap and gives other, as does 0. */
    switch (v) {
    case 4294967290u: return "max-5";
    case 4294967291u: return "max-4";
    case 4294967293u: return "max-2";
    case 4294967295u: return "max";
    default: return "other";
    }
}

static int at_int_max(int v)
{
    /* INT_MIN is where INT_MAX + 1 would wrap to, yet it must give 0, not match a label. */
    switch (v) {
    case INT_MAX - 3: return 1;
    case INT_MAX - 2: return 2;
    case INT_MAX - 1: return 3;
    case INT_MAX: return 4;
    default: return 0;
    }
}

static int at_int_min(int v)
{
    switch (v) {
    case INT_MIN: return 1;
    case INT_MIN + 1: return 2;
    case INT_MIN + 2: return 3;
    case INT_MIN + 3: return 4;
    default: return 0;
    }
}

static int ranges(int v)
{
    /* Both ends of a range belong to it, so 'f' gives 1 and 'g' needs its own case. */
    switch (v) {
    case 'a' ... 'f': return 1;
    case 'g': return 2;
    case '0' ... '9': return 3;
    default: return 0;
    }
}

static double twice(double x) { return 2 * x; }

static double with_call(int v, double x)
{
    switch (v) {
    case 0: return twice(x) + 1;
    /* buf holds one digit and the zero, as v is 1 here. The digit's code is added, so x = 1.5
       gives 49 + 3 = 52. */
    case 1: { char buf[3]; snprintf(buf, sizeof buf, "%d", v); return buf[0] + twice(x); }
    case 2: return x * x - twice(x);
    case 3: return -x;
    default: return 0;
    }
}

int main(void)
{
    int v;
    /* Adding 6 makes no_default see 1 to 15, which covers its labels, the gap at 12 and both
       sides. */
    for (v = -5; v <= 9; v++)
        printf("%d:%d:%d ", v, signed_cases(v), no_default(v + 6));
    printf("\n%s %s %s %s %s\n", unsigned_cases(4294967295u), unsigned_cases(4294967290u),
           unsigned_cases(4294967292u), unsigned_cases(0), unsigned_cases(4294967293u));
    printf("%d %d %d %d\n", at_int_max(INT_MAX), at_int_max(INT_MAX - 3), at_int_max(0),
           at_int_max(INT_MIN));
    printf("%d %d %d %d\n", at_int_min(INT_MIN), at_int_min(INT_MIN + 3), at_int_min(0),
           at_int_min(INT_MAX));
    printf("%d %d %d %d %d\n", ranges('a'), ranges('f'), ranges('g'), ranges('5'), ranges('z'));
    /* The results are 4, 52, -0.75, -1.5 and 0, printed in hexadecimal floating form so that no
       digits are lost to rounding. */
    for (v = 0; v < 5; v++)
        printf("%a ", with_call(v, 1.5));
    printf("\n");
    return 0;
}
