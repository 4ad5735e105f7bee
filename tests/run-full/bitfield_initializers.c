/*
 * Checks that initializers place bit-field values correctly, in globals, locals, static locals and
 * nested aggregates. Values too wide for a field are truncated, unnamed fields consume no item,
 * and places without an item become zero. The members are printed by value first; then dump shows
 * the raw bytes of four globals, which also exposes the padding and the unused bits.
 */
#include <stdio.h>
#include <string.h>

struct P { unsigned lo:4, mid:8, hi:20; };
struct Q { char c; int :4; int a:5; short s; signed char t:3; unsigned char u:7; };
struct R { int :7; unsigned x:9; int y; };
union V { int a:3; unsigned b; };
struct W { struct P p; int n:12; struct Q q[2]; };

/* mid keeps the low eight bits of 300, which is 44. */
struct P gp = { 5, 300, 0x12345 };
/* The unnamed field is skipped, so -7 goes to a; 200 in seven bits leaves 72 in u. */
struct Q gq = { 'z', -7, 1234, -2, 200 };
struct R gr = { 511, -9 };
union V gv = { -1 };
/* The second q element has no braces and takes 'b' and 15; its other members are zero. */
struct W gw = { { 1, 2, 3 }, -2048, { { 'a', 3, 4, -4, 127 }, 'b', 15 } };
/* Six items without braces fill ga[0] and ga[1], three each, leaving ga[2] zero. */
struct P ga[3] = { 1, 2, 3, 4, 5, 6 };

static void dump(const void *p, unsigned n)
{
    const unsigned char *b = p;
    unsigned i;
    for (i = 0; i < n; i++)
        printf("%02x", b[i]);
    printf("\n");
}

static int seven(void) { return 7; }

int main(void)
{
    /* Run-time values are narrowed like constants: 6 in the signed 3-bit t reads back as -2. */
    struct Q lq = { 'y', seven() * 2, -seven(), 6, 1 };
    struct W lw = { { 9, 8, 7 }, 100, { { 'c', -1, 2, 3, 4 } } };
    struct R lr = { seven(), 3 };
    static struct Q sq = { 'q', 3 };
    printf("%u %u %u\n", gp.lo, gp.mid, gp.hi);
    printf("%c %d %d %d %u\n", gq.c, gq.a, gq.s, gq.t, gq.u);
    printf("%u %d %d %u\n", gr.x, gr.y, gv.a, gv.b);
    printf("%u %u %u %d %c %d %d %c %d\n", gw.p.lo, gw.p.mid, gw.p.hi, gw.n, gw.q[0].c, gw.q[0].a, gw.q[0].t, gw.q[1].c, gw.q[1].a);
    printf("%u %u %u %u\n", ga[0].lo, ga[1].hi, ga[1].lo, ga[2].mid);
    printf("%c %d %d %d %u\n", lq.c, lq.a, lq.s, lq.t, lq.u);
    printf("%u %d %d %c %d\n", lw.p.hi, lw.n, lw.q[0].a, lw.q[0].c, lw.q[1].a);
    printf("%u %d %c %d\n", lr.x, lr.y, sq.c, sq.a);
    dump(&gp, sizeof gp);
    dump(&gq, sizeof gq);
    dump(&gr, sizeof gr);
    dump(&gw, sizeof gw);
    printf("%d %d %d %d\n", (int) sizeof(struct Q), (int) sizeof(struct R), (int) sizeof(union V), (int) sizeof(struct W));
    return 0;
}
