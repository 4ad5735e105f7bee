/* Long long in bit-fields, enumerators, bounds, constants and case labels, several beyond the
   range of int. */
struct s { long long f : 3; unsigned long long g : 40; int ok : 0x100000003LL; };
enum e { A = 0x100000000LL, B = 5LL };
long long long x;
int a[0x100000000LL];
int b[4LL];
unsigned long long big = 18446744073709551615;
long long q = 9223372036854775808;
int main(void)
{
    long long v = 1;
    double d = 2.0;
    int *p = &b[0];
    v = v % d;
    v = p;
    p = v;
    switch (d) { case 1LL: break; }
    /* The labels convert to the type of v, so 1 and 1LL are the same case value. */
    switch (v) { case 1: case 1LL: break; case 2.0: break; }
    v = v << d;
    return v / 0LL + (5LL / 0);
}
