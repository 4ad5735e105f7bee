/* Calls converted to the prototype (int to double, double to int), results
   converted to every result type, casts to the narrow types folded, a
   global table of function pointers. */
int printf(char *fmt, ...);
double half(double x) { return x / 2; }
int trunc_(int x) { return x; }
long widen(int n) { return n; }
short narrow(int n) { return n; }
unsigned char byte(int n) { return n; }
int (*table[2])(int x);
int twice(int x) { return 2 * x; }
int thrice(int x) { return 3 * x; }
int main()
{
    int i;
    printf("%f %d\n", half(7), trunc_(2.75));
    printf("%ld %d %d\n", widen(-5), narrow(70000), byte(300));
    printf("%f %u\n", (double) 4000000000u, (unsigned) 2.5e9);
    printf("%d %d %d\n", (short) 70000, (unsigned char) 300, (unsigned short) -1);
    table[0] = twice; table[1] = thrice;
    for (i = 0; i < 2; i++)
        printf("%d ", table[i](5));
    printf("\n");
    switch (300) { case (unsigned char) 300: printf("44\n"); }
    return 0;
}
