/* Conditions of float, array and function type; a parameter of function
   type; an unprototyped declaration assigned to a prototyped pointer;
   string literals as operands; division by zero in code that never runs;
   suffixed constants. */
int printf(char *fmt, ...);
int add();
int apply(int g(int x), int v) { return g(v); }
int inc(int x) { return x + 1; }
int table[3];
float f = 0.1f;
int main()
{
    int (*fp)(int a, int b);
    int x = 0;
    char *p = "abc";
    float g = 0.0f;
    if (f) printf("float true\n");
    if (!g) printf("float zero\n");
    if (table) printf("array true\n");
    if (inc && f) printf("function true\n");
    while (g) g = 0;
    printf("%d\n", apply(inc, 41));
    fp = add;
    printf("%d %d\n", fp(2, 3), add(4, 5));
    printf("%c %c %d %d %d\n", "xyz"[1], *("pq" + 1), p != "abd", "abc" != 0, !"");
    if (x)
        x = 1 / 0;
    printf("%d %d %d\n", f == 0.1f, f == 0.1, sizeof 0.5f);
    printf("%u %ld %lu\n", 10u, 20L, 30UL);
    return 0;
}
int add(int a, int b) { return a + b; }
