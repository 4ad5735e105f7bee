/*
 * Checks the layout and value range of bit-fields with enumeration types: main prints the record
 * sizes, then stores values and reads them back.
 */
#include <stdio.h>

enum colour { RED, GREEN, BLUE = 7 };
enum level { LOW = -4, MID = 0, HIGH = 3 };

struct A { enum colour c:3; enum level l:3; char tail; };
/* x has used 8 bits of the first unit, so the 30 bits of c start a new one. */
struct B { char x; enum colour c:30; enum level l:2; };
struct C { enum colour c:3; int i:5; enum level :0; char d; };
union U { enum colour c:2; enum level l:4; };

int main(void)
{
    struct A a = { BLUE, LOW, 'z' };
    struct B b;
    struct C c;
    union U u;
    printf("%d %d %d %d\n", (int) sizeof(struct A), (int) sizeof(struct B),
           (int) sizeof(struct C), (int) sizeof(union U));
    printf("%d %d %d\n", a.c, a.l, a.tail);
    /* BLUE fills the field's 3 bits: unsigned, it reads back 7; LOW in a
       field of a signed enumeration reads back -4 */
    printf("%d %d %d\n", a.c == BLUE, a.l == LOW, a.l < 0);
    a.l = HIGH;
    a.c = GREEN;
    a.c += 6;
    printf("%d %d\n", a.c, a.l);
    b.c = BLUE;
    b.l = -1;
    b.x = 1;
    printf("%d %d %d\n", b.c, b.l, b.x);
    /* 9 is 1001 in binary; three bits keep 001, so 1 reads back. */
    c.c = 9;
    c.i = -3;
    c.d = 4;
    printf("%d %d %d\n", c.c, c.i, c.d);
    u.l = -8;
    printf("%d\n", u.c);
    return 0;
}
