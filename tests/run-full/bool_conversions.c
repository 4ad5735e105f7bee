/* _Bool: conversion to 0 or 1 from every scalar type (constants, globals,
   locals, arguments, results, casts, compound assignments), ++ and --,
   and _Bool bit-fields, with <stdbool.h>. */
#include <stdio.h>
#include <stdbool.h>
struct S { bool a; _Bool b; int c; };
/* Conversion to bool tests for nonzero and does not truncate, so 0.25 gives 1 where a cast to int
   would give 0. */
bool gb = 7, gz = 0.0, gf = 0.25;
_Bool ga[3] = { 2, 0, -1 };
static bool by_value(bool x) { return x; }
bool from_int(int x) { return x; }
bool from_double(double d) { return d; }
bool from_ptr(void *p) { return p; }
struct F { bool a : 1; unsigned n : 3; _Bool b : 1; };
/* Even one-bit bool fields convert by the nonzero test: 2 is stored as 1, not as its low bit 0. */
struct F gbits = { 2, 5, 0.5 };
static void bitfields(void)
{
    struct F f = { 4, 1, 1 };
    printf("%d %d %d | %d %d %d\n", gbits.a, gbits.n, gbits.b, f.a, f.n, f.b);
    f.a = 2; f.b = 0; printf("%d %d ", f.a, f.b);
    f.a |= 1; f.b ^= 1; printf("%d %d ", f.a, f.b);
    f.b = 0.25; printf("%d ", f.b);
    /* The sum 1 + 6 is formed as int, and 7 is then converted back to 1. */
    f.b += 6; printf("%d ", f.b);
    int x = 3;
    /* The conditional yields the int 3; storing it in c makes it 1, so the switch takes case 1. */
    bool c = x ? x : 0;
    switch (c) { case 1: printf("one "); break; default: printf("other "); }
    printf("%d %d\n", c ? 10 : 20, (int) sizeof f);
}

int main(void)
{
    /* 256 has a zero low byte, so copying just that byte into a bool would wrongly give 0. */
    int i = 256; unsigned u = 0x100; short s = -1; char c = 0; long l = 1L << 31;
    float f = 0.1f; double d = -0.0; int *p = &i, *np = 0;
    unsigned char uc = 0x80;
    /* Prints 111011010110: the zeros are c, the negative zero d, and the two null pointers. */
    bool b[12] = { i, u, s, c, l, f, d, p, np, uc, 3.5, (void *)0 };
    for (int k = 0; k < 12; k++) printf("%d", b[k]);
    printf("\n%d %d %d %d %d %d %d\n", gb, gz, gf, ga[0], ga[1], ga[2], (int) sizeof(bool));
    bool t = true, fl = false;
    /* Incrementing true stays 1, but decrementing false computes -1, which converts to 1, so --
       toggles. */
    t++; printf("%d ", t); t--; printf("%d ", t); t--; printf("%d ", t);
    /* fl runs 1, 0, 1, 0, 1, while the results are 1 1 0 0 0: the prefix forms give the new value,
       the postfix forms the old. */
    int r1 = ++fl; int r2 = fl--; int r3 = fl--; int r4 = --fl; int r5 = fl++;
    printf("%d %d %d %d %d %d\n", r1, r2, r3, r4, r5, fl);
    t = 0; t += 2; printf("%d ", t); t *= 0; printf("%d ", t); t |= 4; printf("%d\n", t);
    printf("%d %d %d %d\n", (bool) 0.5, (_Bool) 256, (bool) &i, (bool) np);
    /* 1e-300 is nonzero as a double but would become 0 if narrowed to float first. */
    printf("%d %d %d %d\n", by_value(5), from_int(-3), from_double(1e-300), from_ptr(p));
    struct S st = { 3, 0, 9 };
    st.b = st.c;
    printf("%d %d %d %d\n", st.a, st.b, st.a + st.b, st.a == true);
    bool cmp = i > 3;
    /* fl was left at 1 above, so this prints nothing. */
    if (cmp && !fl) printf("yes %d\n", -t);
    printf("%d\n", (int) (bool) (i & 0x200));
    bitfields();
    return 0;
}
