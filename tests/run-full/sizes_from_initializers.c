/* Arrays whose dimension their initializer gives, const, static and
   volatile ones too, at file scope and in blocks: sizeof counts the
   items (a string's with its zero), and the elements are those given. */
#include <stdio.h>
struct P { int a; double d; };
static const int g[] = { 1, 2, 3 };
const char gs[] = "abcde";
static const char *const names[] = { "a", "b", "c", "d" };
const struct P gp[] = { { 1, 2.0 }, { 3, 4.0 } };
int plain[] = { 5, 6 };

int main(void)
{
    static const int t[] = { 1, 2, 3 };
    static const char ss[] = "hello!";
    const char s[] = "abc";
    const int u[] = { 4, 5 };
    volatile int w[] = { 1, 2, 3, 4 };
    const struct P lp[] = { { 7, 1.5 } };
    printf("%d %d %d %d %d\n", (int) sizeof g, (int) sizeof gs, (int) sizeof names,
           (int) sizeof gp, (int) sizeof plain);
    printf("%d %d %d %d %d %d\n", (int) sizeof t, (int) sizeof ss, (int) sizeof s,
           (int) sizeof u, (int) sizeof w, (int) sizeof lp);
    printf("%d %s %s %f %d %s %s %d %d %f\n", g[2], gs, names[3], gp[1].d, t[1] + u[1],
           ss, s, (int) (sizeof names / sizeof names[0]), w[3], lp[0].d);
    return 0;
}
