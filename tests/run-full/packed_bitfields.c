#include <stdio.h>
#include <string.h>

/* Under #pragma pack a bit-field takes the next free bit, across the
   boundaries of its type's units (into a fifth byte, too), and its
   alignment is lowered as a plain member's; a zero width still goes to
   its type's boundary. */
#pragma pack(push)
#pragma pack(1)
struct S1 {
    char c;
    signed a : 7;
    unsigned b : 25;
    short s : 9;
    int : 0;
    char d;
    unsigned e : 13;
};
#pragma pack(2)
struct S2 {
    char c;
    int x : 20;
    int y : 20;
    unsigned char z : 3;
};
#pragma pack(1)
struct S5 {
    int f0 : 15;
    int f1 : 29;
    unsigned u : 32;
    char c : 3;
    signed s : 31;
};
#pragma pack(pop)

static struct S1 g1 = { 'g', -5, 0x1abcdef, -200, 'h', 8000 };
static void bytes(const void *p, unsigned n)
{
    const unsigned char *b = p;
    for (unsigned i = 0; i < n; i++)
        printf("%02x", b[i]);
    printf("\n");
}

static struct S2 g2[2] = { { 1, -300000, 500000, 5 }, { 2, 7, -7, 1 } };
static struct S5 g5[3] = { { 1, -2, 3, 1, -5 } };

/* Fields of five bytes: read, stored, stepped, copied. */
static void five_bytes(int i)
{
    struct S5 l = { -3, 0xfffffff, 0xdeadbeef, -1, 0x3fffffff };
    g5[i].f1 = 1;
    g5[i].f0 = -1;
    g5[i].u = 0x87654321;
    g5[i].s = -123456789;
    g5[2] = l;
    g5[2].f1++;
    --g5[2].u;
    g5[2].s += 7;
    g5[2].c = 2;
    for (int k = 0; k < 3; k++)
        printf("%d %d %x %d %d\n", g5[k].f0, g5[k].f1, g5[k].u, g5[k].c, g5[k].s);
    printf("%d %u %d\n", l.f1--, l.u++, ++l.s);
    printf("%d %x %d\n", l.f1, l.u, l.s);
    printf("%u ", (unsigned) sizeof l);
    bytes(g5, 2 * sizeof l);
}

int main(void)
{
    struct S1 l = { 'l', 63, 1, 255, 'm', 1 };
    printf("%u %u %u %u\n", (unsigned) sizeof(struct S1), (unsigned) _Alignof(struct S1),
           (unsigned) sizeof(struct S2), (unsigned) _Alignof(struct S2));
    bytes(&g1, sizeof g1);
    bytes(&l, sizeof l);
    bytes(g2, sizeof g2);
    printf("%d %u %d %c %u\n", g1.a, g1.b, g1.s, g1.d, g1.e);
    printf("%d %d %u\n", g2[0].x, g2[0].y, g2[0].z);
    g1.a = -64;
    g1.b += 3;
    g1.s--;
    l.e = l.e * 5000;
    g2[1].y = g2[0].x ^ 0x5555;
    ++g2[1].x;
    g2[1].z |= 6;
    printf("%d %u %d %u %d %d %u\n", g1.a, g1.b++, ++g1.s, l.e, g2[1].y, g2[1].x, g2[1].z);
    bytes(&g1, sizeof g1);
    bytes(g2, sizeof g2);
    struct S1 copy;
    memcpy(&copy, &g1, sizeof copy);
    printf("%d %u %d\n", copy.a, copy.b, copy.c == 'g');
    five_bytes(1);
    return 0;
}
