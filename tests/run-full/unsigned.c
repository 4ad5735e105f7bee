/* unsigned, short and long operands: promotions, the usual arithmetic
   conversions, unsigned division, shifts and comparisons, overflow on
   store, a hash written with unsigned arithmetic. */
int printf(char *fmt, ...);
unsigned int hash(char *s)
{
    unsigned int h = 5381;
    while (*s)
        h = h * 33 + *s++;
    return h;
}
int main()
{
    unsigned int u = 4000000000u;
    unsigned int v = 7;
    int i = -1;
    short s = 32767;
    unsigned short us = 65535;
    unsigned char uc = 200;
    long l = 100000;
    unsigned long ul = 3000000000u;
    printf("%u %u %u\n", u, u / 3, u % 7);
    printf("%d %d\n", i < v, i < (int) v);
    printf("%u %u\n", u >> 4, (unsigned) i >> 28);
    s++; us++; uc += 100;
    printf("%d %d %d\n", s, us, uc);
    printf("%ld %lu %u\n", l * 3, ul + 1, hash("hello"));
    printf("%f %f\n", (double) u, u + 0.5);
    printf("%u %u %d\n", -1u, 0xffffffff, 0x7fffffff);
    printf("%d\n", (int) (unsigned char) 300);
    {
        char c = 200;
        unsigned char d = 200;
        double x = u / 2 + 0.25 - i;
        printf("%d %d %d %f\n", c, d, c == d, x);
    }
    v = 3; i = -7;
    printf("%u %d\n", i + v, (int) (i / 2));
    return 0;
}
