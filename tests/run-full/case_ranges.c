/* GNU case ranges in switches of each kind of type, ranges next to single
   values and the default, bounds at the ends of the type's values, and
   stray semicolons at file scope. */
int printf(const char *, ...);
;
static int classify(int n)
{
    switch (n) {
    /* The lowest int is written as a subtraction because 2147483648 does not fit an int before the
       minus is applied. */
    case -2147483647 - 1 ... -100: return 1;
    case -99 ... -1: return 2;
    case 0: return 3;
    case 1 ... 1: return 4;
    case 'a' ... 'z': return 5;
    case 1000 ... 2147483647: return 6;
    case 10 ... 9: return 7;             /* empty: warns, never taken */
    default: return 0;
    }
};
static int classify_unsigned(unsigned u)
{
    switch (u) {
    case 0 ... 9: return 1;
    /* The range crosses the sign bit, so a signed comparison would see its low bound above its
       high one and never match. */
    case 0x7fffffff ... 0x80000001u: return 2;
    /* The -1 is converted to the type of u and becomes 0xffffffff, closing the range at the top. */
    case 0xfffffff0u ... -1: return 3;
    }
    return 0;
}
static int classify_long_long(long long v)
{
    switch (v) {
    /* Both bounds lie outside 32 bits, so the comparison must use the full width of v. */
    case -(1LL << 40) ... -(1LL << 32): return 1;
    case -5 ... 5: return 2;
    case 1LL << 32 ... (1LL << 33) + 1: return 3;
    }
    return 0;
}
static int classify_unsigned_long_long(unsigned long long v)
{
    switch (v) {
    case 0 ... 1: return 1;
    /* The 64-bit counterpart of crossing the sign bit: it holds exactly two values, the largest
       signed one and the next. */
    case 0x7fffffffffffffffULL ... 0x8000000000000000ULL: return 2;
    case 0xffffffffffffff00ULL ... 0xffffffffffffffffULL: return 3;
    }
    return 0;
}
/* A digit enters the first range and runs on into the second: '5' gives 10 + 1 = 11, while 'C'
   enters at the second and gives 1. With no default, other characters give 0. */
static int fall_through(char c)
{
    int r = 0;
    switch (c) {
    case '0' ... '9':
        r += 10;
    case 'A' ... 'F':
        r += 1;
        break;
    }
    return r;
}
;;
int main(void)
{
    /* Range ends are paired with neighbours: 2 and '{' lie just past a range and give 0, as does
       999 just before one. 9 and 10 sit at the bounds of the empty range and must also reach the
       default. */
    static const int ints[] = { -2147483647 - 1, -100, -99, -1, 0, 1, 2, 'a', 'm', 'z', '{', 9, 10,
                                999, 1000, 2147483647 };
    for (unsigned i = 0; i < sizeof ints / sizeof ints[0]; i++)
        printf("%d ", classify(ints[i]));
    printf("\n");
    /* Expected classes: 1 1 0 0 2 2 2 0 0 3 3. */
    static const unsigned uns[] = { 0, 9, 10, 0x7ffffffe, 0x7fffffff, 0x80000000u, 0x80000001u,
                                    0x80000002u, 0xffffffefu, 0xfffffff0u, 0xffffffffu };
    for (unsigned i = 0; i < sizeof uns / sizeof uns[0]; i++)
        printf("%d ", classify_unsigned(uns[i]));
    printf("\n");
    /* Expected classes: 0 1 1 0 0 2 2 0 3 3 0. */
    static const long long lls[] = { -(1LL << 40) - 1, -(1LL << 40), -(1LL << 32), -(1LL << 32) + 1,
                                     -6, -5, 5, 6, 1LL << 32, (1LL << 33) + 1, (1LL << 33) + 2 };
    for (unsigned i = 0; i < sizeof lls / sizeof lls[0]; i++)
        printf("%d ", classify_long_long(lls[i]));
    printf("\n");
    /* Expected classes: 1 1 0 0 2 2 0 0 3 3. */
    static const unsigned long long ulls[] = { 0, 1, 2, 0x7ffffffffffffffeULL, 0x7fffffffffffffffULL,
                                               0x8000000000000000ULL, 0x8000000000000001ULL,
                                               0xfffffffffffffeffULL, 0xffffffffffffff00ULL,
                                               0xffffffffffffffffULL };
    for (unsigned i = 0; i < sizeof ulls / sizeof ulls[0]; i++)
        printf("%d ", classify_unsigned_long_long(ulls[i]));
    /* '/' and 'G' are the characters just below '0' and just above 'F' in ASCII, so both give 0. */
    printf("\n%d %d %d %d\n", fall_through('5'), fall_through('C'), fall_through('G'), fall_through('/'));
    return 0;
};
