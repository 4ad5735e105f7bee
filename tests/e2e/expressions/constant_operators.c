/* Constant expressions as a bound, initial values and case labels, such as ~0 for -1. */
int a[1 << 3];
int m = 0xff & 0x0f;
int s = 1 ? 2 : 3;
double t = 0 ? 1 : 2.5;
/* ^ binds tighter than |, so this is (-1 ^ 5) | 0, or -6. */
int n = ~0 ^ 5 | !7;
int big = 1 << 33;
int neg = -9 >> 1;
f(int x)
{
    switch (x) {
    case ~0: return 1;
    case 1 << 4: return 2;
    }
    return 0;
}
