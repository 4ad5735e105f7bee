/*
 * Checks the layout of bit-fields and every way of reading and writing them. The first structures
 * exist for their sizes alone, each putting a different mix of widths, types and unnamed fields
 * before sizeof. The later ones are stored to, stepped and combined with operators, and printed
 * after each group of changes to show both truncation to the field's width and that neighbouring
 * fields keep their values. The steps in main build on each other: most start from what the
 * previous ones left in p, s and n, so moving one changes later output.
 */
#include <stdio.h>

struct A { char c; int x:3; };
struct B { int x:3; char c; };
/* The zero-width field closes the current unit, so b starts at the next int boundary, offset 4,
   instead of offset 1. */
struct C { char a; int :0; char b; };
struct D { char a; int :3; };
struct E { short s:4; char c:3; };
/* 30 + 4 bits do not fit one 32-bit int, so b moves to a second one. */
struct F { int a:30; int b:4; };
struct G { char a; short b:9; short c:9; };
struct H { int :5; };
struct I { char a:4; char b:5; };
struct J { char c; unsigned u:24; };
struct K { int a:1; short :0; char b; };
union U { int a:3; char b:5; };
struct L { char x; int :0; };

struct P { unsigned lo:4, mid:8, hi:20; };
struct S { int s3:3; signed int s5:5; unsigned u1:1; int full:32; unsigned ufull:32; int rest:15; };
struct N { char pad; unsigned char uc:3; signed char sc:5; unsigned short us:7; short ss:9; unsigned long ul:32; };

static int calls;
static int two(void) { calls++; return 2; }
static struct N make_n(void) { struct N n; n.uc = 5; n.sc = -9; n.us = 100; n.ss = -200; n.ul = 7; return n; }

int main(void)
{
    struct P p;
    struct S s;
    struct G g;
    struct N n;
    int i;
    printf("%d %d %d %d %d %d %d %d %d %d %d %d %d\n",
           (int) sizeof(struct A), (int) sizeof(struct B), (int) sizeof(struct C),
           (int) sizeof(struct D), (int) sizeof(struct E), (int) sizeof(struct F),
           (int) sizeof(struct G), (int) sizeof(struct H), (int) sizeof(struct I),
           (int) sizeof(struct J), (int) sizeof(struct K), (int) sizeof(union U),
           (int) sizeof(struct L));
    p.lo = 0; p.mid = 0; p.hi = 0;
    /* Nine one-bits go into eight: mid becomes 255 and the ninth must not spill into hi. */
    p.mid = 0x1ff;
    printf("%u %u %u\n", p.lo, p.mid, p.hi);
    p.lo = 15; p.hi = 0xfffff;
    printf("%u %u %u\n", p.lo, p.mid, p.hi);
    p.mid = 0;
    printf("%u %u %u\n", p.lo, p.mid, p.hi);
    s.s3 = 3; s.s5 = -16; s.u1 = 1; s.full = -2147483647 - 1; s.ufull = 4294967295u; s.rest = -1;
    printf("%d %d %d %d %u %d\n", s.s3, s.s5, s.u1, s.full, s.ufull, s.rest);
    /* A signed 3-bit field holds -4 to 3, so 4 wraps to -4. */
    s.s3 = 4;
    s.s5 += 31;
    printf("%d %d\n", s.s3, s.s5);
    /* The postfix form yields the old -4 and leaves -3 in the field. */
    i = s.s3++;
    printf("%d %d\n", i, s.s3);
    i = ++s.s3;
    printf("%d %d\n", i, s.s3);
    s.u1 = 0;
    /* Yields 0 while the one-bit field wraps to 1. */
    i = s.u1--;
    printf("%d %d\n", i, s.u1);
    i = --s.u1;
    printf("%d %d\n", i, s.u1);
    /* u1 promotes to int, so 0 - 2 is negative and this prints 1; the full-width ufull stays
       unsigned, and adding 1 wraps it to 0. */
    printf("%d\n", s.u1 - 2 < 0);
    printf("%d\n", s.ufull + 1 > 0);
    /* An assignment's value is what the field holds afterwards: the low five bits of 100 are 4, so
       i is 4 too. */
    i = (s.s5 = 100);
    printf("%d %d\n", i, s.s5);
    p.lo = 9;
    /* 27 is cut to four bits, leaving 11. */
    p.lo *= 3;
    p.mid |= 0xf0;
    p.hi <<= 4;
    printf("%u %u %u\n", p.lo, p.mid, p.hi);
    g.a = 'x'; g.b = -1; g.c = 255;
    printf("%c %d %d\n", g.a, g.b, g.c);
    {
        struct P *q = &p;
        q->mid = 77;
        q->lo--;
        printf("%u %u %u\n", q->lo, q->mid, q->hi);
    }
    n.pad = 'p'; n.uc = 7; n.sc = 15; n.us = 127; n.ss = 255; n.ul = 4294967295u;
    /* Each field starts at its maximum and wraps: uc and us to 0, sc to -16, ss to -256. */
    n.uc++; n.sc++; ++n.us; n.ss++;
    printf("%c %d %d %d %d %lu\n", n.pad, n.uc, n.sc, n.us, n.ss, n.ul);
    /* -16 - 3 wraps to 13, -256 / 5 truncates towards zero to -51, and uc goes from 0 to 7, which
       sends the later switch to its default. */
    n.sc -= 3; n.ss /= 5; n.us %= 7; n.uc -= 1; n.ul += 2;
    printf("%d %d %d %d %lu\n", n.sc, n.ss, n.us, n.uc, n.ul);
    s.s5 = 5;
    /* The right side must run once per call written, so calls ends at 3; s5 becomes 10, and s3
       goes from -2 to 2. */
    s.s5 *= two();
    s.s3 += two() + two();
    printf("%d %d %d\n", s.s5, s.s3, calls);
    s.s3 = s.s5 = -3;
    printf("%d %d %d\n", s.s3, s.s5, s.rest);
    printf("%d %d %d %d\n", make_n().sc, make_n().ss, make_n().uc > 4 ? make_n().us : 0, (int) sizeof(struct N));
    switch (n.uc) {
    case 6: printf("six\n"); break;
    default: printf("other\n"); break;
    }
    return 0;
}
