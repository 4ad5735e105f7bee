#include <stdio.h>

/* The values of an enumeration are unsigned ints unless an enumerator is
   negative, as gcc -m32 has them; enumerators are ints either way. */
enum colour { RED, GREEN, BLUE };
enum level { LOW = -2, HIGH = 2 };

static int name(enum colour c)
{
    switch (c) {
    case RED: return 10;
    case BLUE: return 30;
    default: return -1;
    }
}

int main(void)
{
    enum colour c = RED;
    enum level l = LOW;
    printf("%d %d %d %d\n", c - 1 < 0, l - 1 < 0, c > -1, RED - 1 < 0);
    printf("%u %d %d\n", c - 1, (c - 1) / 2 > 0, (int) ((c - 1) >> 31));
    printf("%g %g %d\n", (double) (c - 1), (double) (l - 1), c == RED);
    c = BLUE;
    l = HIGH;
    printf("%d %d %d %d\n", name(c), name(GREEN), c * l, c < l);
    printf("%d %d\n", (c ? c : l) > -1, (int) sizeof(c - 1));
    return 0;
}
