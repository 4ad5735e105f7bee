/* Casts between int, char, float, double and pointers, and sizeof of
   objects, expressions and type names. */
int printf();

int big = 300;
double neg = -2.75;
int arr[10];
char text[7];
double m[3][4];
int *ptrs[5];
/* The bound is a constant expression: with a 4-byte int it is 8 elements, so sizeof table later
   prints 32. */
int table[sizeof(int) * 2];
/* Folds to 8 + 2 = 10, because the cast drops the fraction before the addition. */
int word = sizeof(double) + (int) 2.5;
int twice(int x) { return 2 * x; }

int kind(int n)
{
    switch (n) {
    case sizeof(char): return 1;
    case sizeof(double): return 8;
    }
    printf("%d %d %d %d\n", word, kind(1), kind(8), kind(4));
    return 0;
}

int main()
{
    int i; char c; double d; float f; int *p; char *s; int (*fp)(int x);
    /* Only the low 8 bits survive and are read as signed: 300 - 256 = 44, -129 + 256 = 127, and
       255 becomes -1. */
    printf("%d %d %d\n", (char) big, (char) -129, (char) 255);
    printf("%d %d %d %d\n", (int) neg, (int) 2.99, (int) -0.5, (int) (neg * -2));
    /* The cast binds tighter than the division, so this is 7.0 / 2 = 3.5, while the parenthesized
       form below divides as int first and gives 3.0. */
    d = (double) 7 / 2;
    printf("%f %f\n", d, (double) (7 / 2));
    f = (float) 1.1;
    printf("%f %d\n", (double) f, (int) (float) 2.5);
    c = (char) 65;
    printf("%c %d\n", c, (int) c);
    p = arr;
    /* The round trip back to p holds only where an int is as wide as a pointer. */
    i = (int) p;
    s = (char *) p;
    printf("%d %d\n", (int *) i == p, (int) (s + 4) - i);
    /* Stepping a char pointer by 8 moves 8 bytes, which is two 4-byte ints, so the store lands in
       arr[2]. */
    p = (int *) (s + 8);
    *p = 42;
    printf("%d\n", arr[2]);
    fp = (int (*)(int x)) twice;
    printf("%d\n", fp(21));
    (void) twice(3);
    i = 5;
    (void) i;
    printf("%d %d %d %d\n", (int) sizeof(char), (int) sizeof(int), (int) sizeof(double),
           (int) sizeof(char *));
    printf("%d %d %d %d\n", sizeof arr, sizeof text, sizeof m, sizeof m[1]);
    printf("%d %d %d\n", sizeof ptrs, sizeof(int [3][2]), sizeof(double (*)[4]));
    /* c alone is 1 byte, but c + 1 has the promoted type int. */
    printf("%d %d %d\n", sizeof i, sizeof c, sizeof (c + 1));
    printf("%d %d %d\n", sizeof d, sizeof f, sizeof "hello");
    printf("%d %d\n", sizeof table, sizeof(float));
    i = 1;
    /* The operand of sizeof is not evaluated, so i is still 1 when printed. */
    printf("%d %d\n", sizeof(i++), i);
    printf("%d\n", sizeof(twice(1), d));
    printf("%d %d\n", sizeof(short), sizeof(long));
    /* The cast applies before the + 1: 400 wraps to -112, and the int sum is -111. */
    printf("%d\n", (char) (big + 100) + 1);
    printf("%d %d %d %d\n", word, kind(1), kind(8), kind(4));
    return 0;
}
