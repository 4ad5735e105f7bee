/* The difference of two addresses in one static object is a constant
   (GNU C): of pointers in elements, of addresses converted to int in
   bytes; differences of locals' addresses are computed at run time. */
#include <stdio.h>

struct S { int a, b[4]; char c; } s;
int x;
static double arr[10];
int same = (int) &x - (int) &x;
int bytes = (int) &s.b[2] - (int) &s;
int chars = (char *) &s.c - (char *) &s.a;
int elements = &arr[7] - &arr[2];
int decayed = &s.b[3] - s.b;
int negative = &arr[1] - &arr[9];
int offset_sum = (int) &s.b[1] + 8 - (int) &s.a;

int main(void)
{
    int local[6];
    int *p = &local[5], *q = local;
    printf("%d %d %d %d %d %d %d\n", same, bytes, chars, elements, decayed, negative, offset_sum);
    printf("%d %d\n", (int) (p - q), (int) (&arr[9] - &arr[1]));
    return 0;
}
