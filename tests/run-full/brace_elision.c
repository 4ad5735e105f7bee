/* Initializers as C reads them: braces left out around inner aggregates,
   fewer items than places, trailing commas, scalars in braces, strings in
   braces, {0}, and locals from values computed at run time. */
#include <stdio.h>
#include <string.h>

struct P { int x, y; };
struct S { int a[2]; int b; };
struct M { char c; int i; short h; double d; };
struct N { struct P p; char name[4]; int v[2]; };
union U { int i; char c[4]; };
struct W { char tag; union U u; };

/* Items fill row by row: { 1, 2, 3 }, then { 4, 0, 0 }. */
int g_grid[2][3] = { 1, 2, 3, 4 };
struct S g_s = { 1, 2, 3 };
struct P g_pts[3] = { 1, 2, 3, 4, 5 };
/* The first four items complete g_m[0]; 'b' starts g_m[1], whose remaining members are zero. */
struct M g_m[2] = { 'a', 1, 2, 3.5, 'b' };
/* Elided and braced parts alternate: 1, 2 fill p, the string fills name and { 3, 4 } fills v; then
   5 starts the second element. */
struct N g_n[2] = { 1, 2, "ab", { 3, 4 }, 5, 6, "xyz", { 7 } };
/* The bare 65 goes to the union's first member, i. */
struct W g_w[2] = { 'q', 65, { 'r', { 66 } } };
/* The braced list fills g_partial[0] as { 1, 2 }, { 3, 0 }; the bare 4 and 5 then go to
   g_partial[1][0]. */
int g_partial[2][2][2] = { { 1, 2, 3 }, 4, 5 };
/* Three items need two rows, which fixes the open bound at 2; the last place is 0. */
int g_open[][2] = { 1, 2, 3 };
int g_scalar = { 3 };
double g_dbl = { 2.5, };
char *g_str = { "s" };
char g_chars[] = { "ab" };
char g_words[2][4] = { "ab", "cd", };
/* Three places leave no room for the terminator, so this is not a string and must be dumped by its
   length. */
char g_exact[3] = "abc";
/* 'd' opens the second row, and the two places after it are zero. */
char g_elided[2][3] = { 'a', 'b', 'c', 'd' };
struct P g_zero[3] = { 0 };
struct N g_nzero = { 0 };
int g_trailing[] = { 1, 2, 3, };
enum E { RED, GREEN = 5, BLUE, };
enum { ONLY, } g_only = ONLY;

/* Prints bytes in decimal, so zero-filled places show up, and the order within an int follows the
   machine's byte order. */
static void dump(const char *what, const void *p, unsigned int n)
{
    const unsigned char *b = (const unsigned char *) p;
    unsigned int i;
    printf("%s:", what);
    for (i = 0; i < n; i++)
        printf(" %d", b[i]);
    printf("\n");
}

/* The counter lives across calls, so the numbers show how often and in what order the initializers
   ran. */
static int next_id(void)
{
    static int id = 100;
    return id++;
}

static void statics(void)
{
    static int grid[2][3] = { 1, 2, 3, 4 };
    static struct N n[2] = { 1, 2, "ab", { 3, 4 }, 5, 6, "xyz", { 7 } };
    /* The open bound becomes 2, from the number of strings, so sizeof is 6 bytes. */
    static char words[][3] = { "ab", "c" };
    static struct P zero[2] = { 0 };
    static int one = { 9 };
    dump("static grid", grid, sizeof grid);
    dump("static n", n, sizeof n);
    dump("static words", words, sizeof words);
    dump("static zero", zero, sizeof zero);
    printf("static one %d, %u words\n", one, (unsigned int) sizeof words);
}

static void locals(int k)
{
    int grid[2][3] = { 1, 2, 3, 4 };
    struct S s = { k, k + 1, k * 3 };
    struct P pts[3] = { k, 2, 3, 4, 5 };
    struct M m[2] = { 'a', k, 2, 3.5, 'b' };
    struct N n[2] = { 1, 2, "ab", { 3, 4 }, 5, 6, "xyz", { 7 } };
    struct W w[2] = { 'q', 65, { 'r', { 66 } } };
    int open[][2] = { 1, 2, k };
    int scalar = { k * 2 };
    char *str = { "loc" };
    char chars[] = { "ab" };
    char words[2][4] = { "ab", "cd" };
    struct P zero[3] = { 0 };
    /* In the first call p.y is 100, r.y is 101 and arr[0].y is 102; the second call goes on from
       103. */
    struct P p = { k, next_id() };
    struct P q = p;
    struct P r = { p.x + 1, next_id() };
    /* q has the type of an element, so it initializes arr[1] whole; r.y is an int, so it goes to
       arr[2].x and leaves arr[2].y at 0. */
    struct P arr[3] = { { k, next_id() }, q, r.y };
    struct N nested = { p, "n", { k } };
    /* Clearing p after the copies shows that q and nested hold values of their own: p prints 0 0
       while q keeps 7 100 in the first call. */
    memset(&p, 0, sizeof p);
    dump("local grid", grid, sizeof grid);
    dump("local s", &s, sizeof s);
    dump("local pts", pts, sizeof pts);
    /* struct M has padding between its members, whose bytes have no dependable value in a local,
       so the members are printed instead of dumped. */
    printf("local m %c %d %d %g %c %d\n", m[0].c, m[0].i, m[0].h, m[0].d, m[1].c, m[1].i);
    printf("local n %d %d %s %d %d | %d %d %s %d %d\n", n[0].p.x, n[0].p.y, n[0].name,
           n[0].v[0], n[0].v[1], n[1].p.x, n[1].p.y, n[1].name, n[1].v[0], n[1].v[1]);
    printf("local w %c %d %c %d\n", w[0].tag, w[0].u.i, w[1].tag, w[1].u.i);
    dump("local open", open, sizeof open);
    printf("local %d %s %s %u %s %s\n", scalar, str, chars, (unsigned int) sizeof chars,
           words[0], words[1]);
    dump("local zero", zero, sizeof zero);
    printf("local p %d %d q %d %d r %d %d\n", p.x, p.y, q.x, q.y, r.x, r.y);
    dump("local arr", arr, sizeof arr);
    printf("local nested %d %d %s %d %d\n", nested.p.x, nested.p.y, nested.name,
           nested.v[0], nested.v[1]);
}

int main(void)
{
    dump("grid", g_grid, sizeof g_grid);
    dump("s", &g_s, sizeof g_s);
    dump("pts", g_pts, sizeof g_pts);
    printf("m %c %d %d %g %c %d %d %g\n", g_m[0].c, g_m[0].i, g_m[0].h, g_m[0].d,
           g_m[1].c, g_m[1].i, g_m[1].h, g_m[1].d);
    dump("n", g_n, sizeof g_n);
    printf("w %c %d %c %d\n", g_w[0].tag, g_w[0].u.i, g_w[1].tag, g_w[1].u.i);
    dump("partial", g_partial, sizeof g_partial);
    printf("open %u: %d %d %d %d\n", (unsigned int) sizeof g_open,
           g_open[0][0], g_open[0][1], g_open[1][0], g_open[1][1]);
    printf("%d %g %s %s %u %s %s\n", g_scalar, g_dbl, g_str, g_chars,
           (unsigned int) sizeof g_chars, g_words[0], g_words[1]);
    dump("exact", g_exact, sizeof g_exact);
    dump("elided", g_elided, sizeof g_elided);
    dump("zero", g_zero, sizeof g_zero);
    dump("nzero", &g_nzero, sizeof g_nzero);
    printf("trailing %u, enum %d %d %d %d\n", (unsigned int) sizeof g_trailing,
           RED, GREEN, BLUE, g_only);
    statics();
    locals(7);
    /* A negative k makes every byte of the run-time ints count: local s becomes -2, -1, -6. */
    locals(-2);
    return 0;
}
