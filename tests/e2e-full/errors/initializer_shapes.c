/* Initializers that do not fit their objects. */
struct P { int x, y; };
struct P origin;
int b[2];
/* With inner braces left out, 1 and 2 fill row 0 and 3 and 4 row 1, so 5 has no element left. */
int grid[2][2] = { 1, 2, 3, 4, 5 };
struct P pts[2] = { 1, 2, 3, 4, { 5 } };
int excess = { 1, 2 };
char word[4] = { "ab", "c" };
char *name = { "x", "y" };
/* The value of an object is no constant expression, with or without braces. */
int not_constant = { origin.x };
struct P copy = origin;
int empty = {};

int f(int k)
{
    int a[2] = b;
    char s[] = k;
    int n = { k, k };
    struct P p = { k, k, k };
    struct P q[1] = { origin, origin };
    int m[2] = { origin };
    return a[0] + s[0] + n + p.x + q[0].x + m[0];
}
