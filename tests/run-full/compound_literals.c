/* Compound literals: of static storage at file scope, where their
   addresses are address constants, and automatic in blocks, where each
   evaluation stores their values afresh; as arguments, lvalues and
   operands, with designators, nested, and sized by their initializers. */
#include <stdio.h>

struct P { int x, y; };
struct L { const char *name; int *values; struct P *at; };

char g_sizes[sizeof (const char *[]){ "a", "b" }];
int *g_values = (int[]){ 10, 20, 30 };
struct P *g_point = &(struct P){ .y = 4, .x = 3 };
int *g_one = &(int){ 1 };
char *g_word = (char[]){ "word" };
int g_count = sizeof (int[]){ 1, 2, 3, 4 } / sizeof (int);
struct L g_list[2] = {
    { "first", (int[]){ 1, 2 }, &(struct P){ 5, 6 } },
    { .name = "second", .at = (struct P[]){ [1] = { 7, 8 } } + 1 },
};
int **g_rows = (int *[]){ (int[]){ 1 }, (int[]){ 2, 3 } };
struct P g_copy = (struct P){ 9, 10 };
int g_scalar = (int){ 11 };

static int sum(const int *v, int n)
{
    int s = 0, i;
    for (i = 0; i < n; i++)
        s += v[i];
    return s;
}

static int dist(struct P a, struct P b)
{
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

static struct P *keep(struct P *p)
{
    return p;
}

static void file_scope(void)
{
    printf("values %d %d %d sizes %u\n", g_values[0], g_values[1], g_values[2],
           (unsigned) sizeof g_sizes);
    printf("point %d %d one %d word %s count %d\n", g_point->x, g_point->y, *g_one, g_word,
           g_count);
    printf("list %s %d %d %d %d / %s %p %d %d\n", g_list[0].name, g_list[0].values[0],
           g_list[0].values[1], g_list[0].at->x, g_list[0].at->y, g_list[1].name,
           (void *) g_list[1].values, g_list[1].at->x, g_list[1].at->y);
    printf("rows %d %d %d copy %d %d scalar %d\n", g_rows[0][0], g_rows[1][0], g_rows[1][1],
           g_copy.x, g_copy.y, g_scalar);
    g_values[1] = 21;
    printf("values written %d\n", g_values[1]);
}

static void in_blocks(int k)
{
    int *p = (int[]){ k, k + 1, k + 2 };
    struct P *q = &(struct P){ .y = k };
    int n = sizeof (char[]){ "abcdef" };
    printf("block %d %d %d / %d %d / %d\n", p[0], p[1], p[2], q->x, q->y, n);
    printf("args %d %d\n", sum((int[]){ 1, 2, 3, k }, 4),
           dist((struct P){ 0, 0 }, (struct P){ .x = k, .y = 1 }));
    printf("members %d %d\n", ((struct P){ k, 2 * k }).y, (int[]){ 7, 8, 9 }[k % 3]);
    (struct P){ 1, 2 } = (struct P){ 3, 4 };
    *(int[]){ 0 } = k;
    ((struct P){ 0 }).x += k;
    p[1] = 100;
    q->x = 50;
    printf("lvalues %d %d %d %d\n", p[1], q->x, ++(int){ 41 }, (int){ 5 } = 6);
}

/* The object of a literal is the same each time round a loop, but each
   evaluation gives it its values again; its address lasts to the end of
   the block. */
static void in_a_loop(void)
{
    int i;
    int *first = 0;
    struct P *last = 0;
    int total = 0;
    for (i = 0; i < 5; i++) {
        int *v = (int[]){ i, i * i, [3] = -i };
        struct P *pt = &(struct P){ i };
        if (first == 0)
            first = v;
        total += v[0] + v[1] + v[2] + v[3] + pt->x + pt->y;
        v[2] = 99;
        last = keep(pt);
        printf("round %d: same %d v %d %d %d %d\n", i, first == v, v[0], v[1], v[2], v[3]);
    }
    printf("total %d last %d %d\n", total, last->x, last->y);
    for (i = 0; i < 1000000; i++)
        total += ((int[]){ i, 1 })[1];
    printf("after a million %d\n", total);
}

int main(void)
{
    file_scope();
    in_blocks(3);
    in_blocks(7);
    in_a_loop();
    return 0;
}
