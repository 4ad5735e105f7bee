/* x op= f(): f runs first, then the target's address and value are taken,
   as gcc builds it, for every kind of target and operator. */
#include <stdio.h>

int x;
unsigned int u;
char c;
unsigned short us;
double d;
float fl;
int arr[6] = {1, 2, 3, 4, 5, 6};
int *p = arr;
int idx;
struct pair { int a; double b; } s, *ps = &s;

/* Stores v in the target and returns r as the operand, so the result tells whether the target was
   read before or after the call. */
int set_x(int v, int r) { x = v; return r; }
unsigned int set_u(void) { u = 0x80000000u; return 4; }
int set_c(void) { c = 100; return 27; }
int set_us(void) { us = 65535; return 3; }
double set_d(double v) { d = v; return 0.5; }
int set_fl(void) { fl = 2.5f; return 3; }
int move_p(void) { p = arr + 3; return 1; }
int set_idx(void) { idx = 4; return 10; }
int set_s(void) { s.a = 40; s.b = 8.0; return 2; }
int add_x(void) { x += 100; return 1; }
int id(int v) { return v; }
int in_return(void) { return x *= add_x(); }

int main(void)
{
    int y;
    /* Gives 16 | 2 = 18; reading x before the call would give 1 | 2 = 3. C itself does not fix
       this order. */
    x = 1; x |= set_x(16, 2); printf("%d\n", x);
    x = 1; x += set_x(16, 2); printf("%d\n", x);
    x = 1; x -= set_x(16, 2); printf("%d\n", x);
    x = 1; x *= set_x(16, 3); printf("%d\n", x);
    x = 1; x /= set_x(16, 3); printf("%d\n", x);
    x = 1; x %= set_x(16, 3); printf("%d\n", x);
    x = 1; x <<= set_x(16, 2); printf("%d\n", x);
    /* The new value is negative, so the shift must also keep the sign: -16 >> 2 is -4. */
    x = 1; x >>= set_x(-16, 2); printf("%d\n", x);
    x = 1; x ^= set_x(16, 3); printf("%d\n", x);
    x = 1; x &= set_x(22, 6); printf("%d\n", x);
    x = 1; y = (x += set_x(5, 1) + 1); printf("%d %d\n", x, y);
    /* The call sits inside a comma expression, yet its store still comes first: 7 + 3 = 10. */
    x = 1; x += (set_x(7, 0), 3); printf("%d\n", x);
    x = 1; x -= x ? set_x(9, 4) : 0; printf("%d\n", x);
    /* The shift must be unsigned: 0x80000000 >> 4 is 134217728. */
    u = 1; u >>= set_u(); printf("%u\n", u);
    c = 1; c += set_c(); printf("%d\n", c);
    /* 65535 + 3 is computed as int and cut back to 16 bits, giving 2. */
    us = 1; us += set_us(); printf("%d\n", us);
    d = 1.0; d -= set_d(4.0); printf("%g\n", d);
    d = 1.0; d /= set_d(3.0) + 1; printf("%g\n", d);
    fl = 1; fl *= set_fl(); printf("%g\n", fl);
    p = arr; p += move_p(); printf("%d\n", (int) (p - arr));
    p = arr + 5; p -= move_p(); printf("%d\n", (int) (p - arr));
    /* The call moves p before *p is located, so arr[3] goes from 4 to 5 and arr[0] stays 1. */
    p = arr; *p += move_p(); printf("%d %d\n", arr[0], arr[3]);
    /* The increment also applies to the moved pointer: arr[3] becomes 6 and p ends at arr + 4. */
    p = arr; *p++ += move_p(); printf("%d %d\n", (int) (p - arr), arr[3]);
    /* The subscript is read after the call sets idx to 4, so arr[4] becomes 5 - 10 = -5. */
    idx = 0; arr[idx] -= set_idx(); printf("%d %d\n", arr[0], arr[4]);
    /* s.a reaches 42, but the second call to set_s puts it back to 40; s.b becomes 8 * 2 = 16. */
    s.a = 1; s.b = 1; s.a += set_s(); ps->b *= set_s(); printf("%d %g\n", s.a, s.b);
    x = 2; x += 3; printf("%d\n", x);

    /* as a test, a for step, an operand of another compound assignment,
       an argument, a branch and a result */
    {
        int i, n = 0;
        x = 1;
        /* add_x raises x to 101 and returns 1, so x becomes 102 and the test is true. */
        if (x += add_x())
            n++;
        printf("%d %d\n", x, n);
        /* Each step adds 100 and takes off 1, so three rounds bring x from 102 to 399; n ends at 1
           + 0 + 1 + 2 = 4. */
        for (i = 0; i < 3; i += id(1), x -= add_x())
            n += id(i);
        printf("%d %d %d\n", i, n, x);
        y = 0; x = 1; y += (x += add_x()); printf("%d %d\n", x, y);
        x = 1; printf("%d\n", id(x += add_x()));
        x = 1; n = x ? (x += add_x()) : (x -= add_x()); printf("%d %d\n", x, n);
        x = 1; n = in_return(); printf("%d %d\n", n, x);
        x = 1; x += add_x(), x += add_x(); printf("%d\n", x);
        /* Both calls run before x is read: 3 + 200 + 1 = 204. */
        x = 3; x += add_x() ? add_x() : 0; printf("%d\n", x);
    }
    return 0;
}
