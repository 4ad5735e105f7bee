/* Independent syntax errors, each reported once: the parse goes on at the
   next statement or declaration. */
int add(int a, int b);
widget w;
int f(int n)
{
    int x = n
    x = x + 1;
    if (x > 2 {
        x = 0;
    }
    x = (x * ;
    while (x) x--
    return x;
}
int g(int n) { if (n) { n = 1; else n = 2; } return n; }
int h(void) { return; }
int k(int q) { return q +; }
struct s { int a b; int c; };
int m = 1 2;
int last(void) { return add(1, 2); }
