/* A structure as a condition, void among other parameters, an unnamed parameter in a definition,
   and undeclared names. */
struct s { int a; };
int f(void);
int g(int, void);
int h(int) { return 1; }
int main(void)
{
    struct s v;
    if (v)
        return 1;
    if (q)
        return f(1);
    return r;
}
