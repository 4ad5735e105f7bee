typedef long double real;
real r;
long double x, *p, f(double);
double const long c;
struct s { long double m; } sv;
long double k(long double a, int b) { return b; }
int main(void)
{
    double d;
    int n = sizeof(long double);
    if (x)
        d = 1;
    d = x ? 1 : 2;
    x = 1.0;
    x++;
    x += 1;
    d += x;
    p = &x;
    d = *p + 1;
    f(1.0);
    sv.m = d;
    d = (long double) n;
    return -x;
}
