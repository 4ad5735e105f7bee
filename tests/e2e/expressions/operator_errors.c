/* Integer operators given doubles or pointers, conditional arms of unlike types, and assignment to
   a call's result. */
int x, *p;
double d;
f()
{
    x = ~d;
    x = d % 2;
    x = p << 1;
    x = x >> 1.5;
    x = x & d;
    x = 2.5 | 1;
    x = x ? p : d;
    x = x ? p : 1;
    d <<= 1;
    x += p;
    p *= 2;
    f() += 1;
    x = ~2.5;
}
