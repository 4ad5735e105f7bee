/* Variable-length arrays: refused at file scope, with static or extern
   storage, as members, initialized, and where a jump enters their scope;
   a parameter's length may not read the size of an earlier variably
   modified parameter, and [*] stands in prototypes only; compound
   literals of variable size. */
int n = 3;
int g[n];
int (*gp)[n];
int f(int m, double a[m]);
int f2(int m, double (*a)[m], int b[2][sizeof *a]);
struct outer { int a[n]; };
int h(int k)
{
    static char s[k];
    extern int e[k];
    struct inner { int a[k]; };
    int init[k] = { 1 };
    goto inside;
    {
        char buf[k * 2];
    inside:
        buf[0] = 0;
    }
    switch (k) {
        int v[k];
    case 1:
        v[0] = 1;
    }
    {
        int w[k];
    again:
        w[0] = 0;
    }
    goto again;
    return 0;
}
int literals(int n)
{
    int *p = (int[n]){ 1 };
    int (**q)[n] = &(int (*)[n]){ 0 };
    return p[0] + (int) sizeof((char[n]){ 0 }) + (q != 0);
}
int star[*];
void star_in_block(void) { int (*p)[*]; }
void star_in_definition(int n, int a[n][*]) { }
int unevaluated_sizes(int n, int m, void *v)
{
    __typeof__(*(int (*)[n]) v) *p = v;
    return (n ? (int (*)[n]) v : (int (*)[m]) v)[1][0] + (int) sizeof(__typeof__(int[n]));
}
