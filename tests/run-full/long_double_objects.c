/* long double objects and parameters have gcc's sizes and places (their
   values are refused): layouts, arrays, and the parameters after one. */
int printf(const char *, ...);
typedef long double extended;
extern long double strtold(const char *, char **);
struct s { char c; long double m; int after; } sv;
extended ga[3];
int k2(long double a, int b) { return b; }
int k3(int a, long double b, int c) { return a * 10 + c; }
int peer(void);
int main(void)
{
    long double local;
    long double *p = &local;
    printf("%d %d %d %d %d\n", (int) sizeof(long double), (int) sizeof sv, (int) sizeof ga,
           (int) &((struct s *)0)->after, (int) _Alignof(extended));
    printf("%d %d\n", peer(), (int) ((char *) (p + 1) - (char *) p));
    return 0;
}
