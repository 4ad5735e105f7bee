/* Short parameters and results: passed as ints, read back as shorts. */
int printf(const char *, ...);

short next(short x) { return x + 1; }

unsigned short mix(unsigned short a, short b, char c) { return a - b + c; }

short twice(short *p, short n)
{
    short t = n;
    *p = t * 2;
    return *p;
}

int main(void)
{
    short s;
    short r = twice(&s, -300);
    printf("%d %d %d %d\n", next(3), next(32767), mix(65535, -2, 'a'), r);
    printf("%d\n", s);
    return next(-2) + 1;
}
