/* Statements whose value is that of a comparison or an arithmetic
   operation: gcc -Wall's -Wunused-value, at the operator. */
int f(void);
volatile int *vp;
void g(int x, int y, int *p)
{
    x == 2;
    x + y * 3;
    *p < y;
    f() == 2;
    x == f();
    *vp == 1;
    x = y == 2;
    x += 1;
    (void) (x == 2);
    x == 2 ? f() : 0;
    x++, y == 3;
}
