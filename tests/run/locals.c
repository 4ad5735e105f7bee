/* Many locals of mixed sizes in one frame, beside mixed parameters:
   every object keeps its own value while the others are written. */
int printf();

double mixed(char c1, double d1, int i1, float f1, char c2, double d2)
{
    char a;
    double b;
    char c;
    int d;
    float e;
    char f;
    double g;
    int *h;
    char i;

    a = c1;
    b = d1;
    c = c2;
    d = i1;
    e = f1;
    /* Added as int, then narrowed: 112 + 113 = 225 is stored as -31. */
    f = a + c;
    g = d2;
    /* The increment made through h must show up in d, which goes from 40 to 41. */
    h = &d;
    i = -1;
    *h = *h + 1;
    /* The parameters change only after being copied, so a, b and e must still print the original
       values. */
    c1 = 'X';
    d1 = -d1;
    f1 = f1 * 2;
    printf("%c %f %c %d %f %d %f %d %c %f %f %c\n", a, b, c, d, e, f, g, i,
           c1, d1, f1, c2);
    /* Sums to 43.75 for the call in main: 1.25 + 41 + 2.5 - 3.75 - 1 + 5 - 1.25. */
    return b + d + e + g + i + f1 + d1;
}

int main()
{
    int n1;
    char k1;
    int n2;
    char k2;
    char k3;
    double x1;
    char k4;
    float y1;
    double x2;
    int n3;

    n1 = 1;
    k1 = 2;
    n2 = 3;
    k2 = 4;
    k3 = 5;
    x1 = 6.5;
    k4 = 7;
    y1 = 8.25;
    x2 = 9.125;
    n3 = 10;
    k2 = k2 * k3;
    x1 = x1 + y1;
    printf("%d %d %d %d %d %f %d %f %f %d\n", n1, k1, n2, k2, k3, x1, k4, y1,
           x2, n3);
    printf("mixed = %f\n", mixed('p', 1.25, 40, 2.5, 'q', -3.75));
    for (n1 = 0; n1 < 10; n1++)
        ;
    /* The failing test still decrements, so n2 goes from 3 to -1. */
    while (n2-- > 0)
        ;
    {
    }
    printf("%d %d\n", n1, n2);
    return 0;
}
