/* GNU's conditional forms: c ?: y takes the test's value when it holds
   (read again, as it has no effects), and a branch of type void beside
   a valued one makes the whole void, the value discarded. */
#include <stdio.h>
#include <stdlib.h>

struct S { int a; char *name; } s = { 0, "nm" };
static int hits;
static void hit(void) { hits++; }

int main(int argc, char **argv)
{
    int x = 0, y = 5;
    char *p = 0;
    int m = x ?: y;
    int n = argc ?: 9;
    char *q = p ?: "default";
    const char *r = s.name ?: "none";
    int k = 0 ?: 3, j = 4 ?: 3;
    double d = 0.0 ?: 1.5;
    int c = (x + 1) ?: 7;
    unsigned char uc = 200;
    int w = uc ?: -1;
    printf("%d %d %s %s %d %d %g %d %d %s\n", m, n, q, r, k, j, d, c, w, argv[argc] ?: "end");
    argc > 5 ? abort() : 0;
    argc == 1 ? hit() : (void) 0;
    argc == 1 ? 7 : hit();
    argc != 1 ? x += 10 : hit();
    printf("%d %d\n", hits, x);
    return 0;
}
