/*
 * Stores addresses as integers in static objects, then has main compare them with the same
 * addresses taken at run time. Pointers, int and long must share one size for the values to
 * survive.
 */
#include <stdio.h>

/* Addresses converted to integers of their size are address constants
   in static initializers, alone or plus or minus a constant. */
int x, arr[4];
struct S { int a; char b[8]; } s;
int f(void) { return 3; }

static int i = (int) &x;
unsigned long l = (unsigned long) &arr[2];
static long d = (long) (arr + 1);
char *back = (char *) (int) &x;
/* The constants around the address combine, so m is the address of arr[1] plus 2. */
int k = (int) &x + 8, m = 4 + (int) &arr[1] - 2;
unsigned u = (unsigned) s.b;
long fl = (long) f;
/* b follows the int a at offset 4, so this is the address of s.b. */
char *bp = (char *) ((int) &s + 4);
int table[3] = { (int) &x, 5, (int) "str" };
struct { int p; enum { E } e; } rec = { (int) &s.b[3], (int) &x };

static int strings(void)
{
    int y = (int) "abc";
    unsigned z = (unsigned) "xy" + 1;
    /* y leads to 'a' (97) and z to 'y' (121), so the result is 218. */
    return *(char *) y + *(char *) z;
}

int main(void)
{
    printf("%d %d %d %d\n", i == (int) &x, l == (unsigned long) &arr[2], d == (long) &arr[1],
           back == (char *) &x);
    printf("%d %d %d %d %d %d\n", k - (int) &x, m - (int) &arr[1], u == (unsigned) &s.b[0],
           fl == (long) f, bp == (char *) &s.b, table[1]);
    printf("%s %d %d %d\n", (char *) table[2], rec.p == (int) &s.b[3], rec.e == (int) &x,
           strings());
    return 0;
}
