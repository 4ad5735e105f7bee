/* (void) declares a prototype without parameters, and declarations may
   leave their parameters unnamed. */
int printf(char *fmt, ...);
int get(void);
int twice(int, char *);
int get(void) { return 4; }
int twice(int x, char *s) { return 2 * x + s[0]; }
int apply(int (*f)(int, char *), int v) { return f(v, "a"); }
int main(void)
{
    int (*g)(void) = get;
    printf("%d %d %d %d\n", get(), twice(3, "b"), apply(twice, 1), g());
    return 0;
}
