/* Designated initializers in every storage class: members and elements,
   nested designators, positional items that go on after a designated
   one, later values that replace earlier ones, open arrays sized by the
   largest index, unions, bit-fields and strings. */
#include <stdio.h>

struct P { int x, y; };
struct Q { char c; struct P p[2]; short tail[3]; };
union U { int i; char c[8]; struct P p; };
struct B { unsigned a : 3; int b : 5; char r; unsigned c : 12; };
struct W { int tag; union U u; char name[6]; double d; };
enum { ONE = 1, TWO, THREE };

/* Prints n bytes from p in decimal, lowest address first. Padding and the unset part of a union
   are printed along with the members. */
static void dump(const char *what, const void *p, unsigned int n)
{
    /* Unsigned bytes print as 0 to 255; where plain char is signed, 0xfd would show as -3. */
    const unsigned char *b = (const unsigned char *) p;
    unsigned int i;
    printf("%s:", what);
    for (i = 0; i < n; i++)
        printf(" %d", b[i]);
    printf("\n");
}

/* One table of initializers, spelled once for each storage class. */
#define TABLE(S)                                                              \
    S struct P pt = { .y = 2, .x = 1 };                                       \
    S int arr[6] = { [4] = 4, 5, [1] = 1, [THREE - 1] = 2 };                  \
    S int open[] = { [5] = 9, [2] = 3, 4 };                                   \
    S char chars[] = { [3] = 'd', 'e', [0] = 'a' };                           \
    S struct Q q = { .p[1].y = 7, .c = 'q', 8, 9, .tail = { [2] = 6 } };      \
    S struct Q q2 = { 'a', { 1, 2 }, .p[0] = { 5 }, .tail[1] = 3, 4 };        \
    S struct P pts[3] = { [2] = { 5, 6 }, [0].y = 1, 2, 3 };                  \
    S int grid[3][3] = { [1] = { 1, 2 }, [2][2] = 9, [0][1] = 5, 6 };         \
    S union U u1 = { .c[2] = 3, 4 };                                          \
    S union U u2 = { .c[1] = 1, .i = 0x01020304 };                            \
    S union U u3 = { .p = { .y = 7 } };                                       \
    S struct B bits = { .c = 0xabc, .a = 5, -3, 'r' };                        \
    S struct B bits2 = { .b = -1, .b = 6 };                                   \
    S struct W w = { .name = "abc", .u.p.y = 9, .tag = 1, .name[4] = 'z',     \
                     .d = 2.5 };                                              \
    S struct W w2 = { .name[4] = 'z', .name = "ab", 1.5 };                    \
    S struct P over[2] = { [0] = { 1, 2 }, [0] = { 3 }, [1] = { 4, 5 },       \
                           [1].x = 6 };                                       \
    S char *names[] = { [2] = "two", [0] = "zero" };

/* prefix must be a string literal, since it is joined to the labels. pt, arr and the rest bind to
   whichever table is in scope at the point of use. names is printed by string because raw pointer
   bytes would change with the load address; names[1] has no initializer and is a null pointer. */
#define DUMP_TABLE(prefix)                                                    \
    dump(prefix " pt", &pt, sizeof pt);                                       \
    dump(prefix " arr", arr, sizeof arr);                                     \
    printf("%s open %u chars %u\n", prefix, (unsigned) sizeof open,           \
           (unsigned) sizeof chars);                                          \
    dump(prefix " open", open, sizeof open);                                  \
    dump(prefix " chars", chars, sizeof chars);                               \
    dump(prefix " q", &q, sizeof q);                                          \
    dump(prefix " q2", &q2, sizeof q2);                                       \
    dump(prefix " pts", pts, sizeof pts);                                     \
    dump(prefix " grid", grid, sizeof grid);                                  \
    dump(prefix " u1", &u1, sizeof u1);                                       \
    dump(prefix " u2", &u2, sizeof u2);                                       \
    dump(prefix " u3", &u3, sizeof u3);                                       \
    printf("%s bits %u %d %d %u / %u %d %d %u\n", prefix, bits.a, bits.b,      \
           bits.r, bits.c, bits2.a, bits2.b, bits2.r, bits2.c);                \
    dump(prefix " w", &w, sizeof w);                                          \
    dump(prefix " w2", &w2, sizeof w2);                                       \
    dump(prefix " over", over, sizeof over);                                  \
    printf("%s names %s %p %s\n", prefix, names[0], (void *) names[1], names[2]);

/* The empty argument leaves S blank, giving plain file-scope definitions. Positional items go on
   from the last designator: in arr, 5 lands in [5] after [4]; in q, 8 and 9 fill p[0] after .c; in
   pts, 2 and 3 fill pts[1] after [0].y. */
TABLE()

static void globals(void)
{
    DUMP_TABLE("global")
}

static void statics(void)
{
    /* These objects hide the file-scope ones of the same names, so the dump reads the static
       copies. open has 6 elements since its largest index is 5, and chars has 5 since 'e' follows
       [3]. */
    TABLE(static)
    DUMP_TABLE("static")
}

static void locals(void)
{
    /* Here places without an initializer must be zeroed at run time. A later value for a whole
       place drops what was there, so over[0] ends as 3, 0; a later value for a part keeps the
       rest, so over[1] ends as 6, 5. */
    TABLE()
    DUMP_TABLE("local")
}

static int calls;

static int next(void)
{
    return ++calls;
}

/* Locals from values computed at run time: the values are stored in the
   order of their places, and one replaced by a later value is never
   computed. */
static void computed(int k)
{
    /* With k = 5, a[3] takes 5 and its next() is dropped, so a[1] gets 1, nest.z gets 2 and calls
       ends at 2. */
    int a[4] = { [3] = next(), [1] = next(), [3] = k };
    struct P p = { .y = k + 1, .x = k * 2 };
    struct P copy = { .x = 1, .y = 2 };
    struct { struct P in; int z; } nest = { .in = copy, .in.x = k, .z = next() };
    printf("computed %d %d %d %d / %d %d / %d %d %d / calls %d\n", a[0], a[1], a[2], a[3],
           p.x, p.y, nest.in.x, nest.in.y, nest.z, calls);
}

/* A loop initializes its locals afresh each time round. */
static void loop(void)
{
    int i;
    for (i = 0; i < 3; i++) {
        /* a[1] and p.x must be zero in each round, whatever the last one left on the stack; for i
           = 2 the values are 2 0 12 0 2. */
        int a[3] = { [2] = i + 10, [0] = i };
        struct P p = { .y = i };
        printf("loop %d: %d %d %d %d %d\n", i, a[0], a[1], a[2], p.x, p.y);
    }
}

int main(void)
{
    globals();
    statics();
    locals();
    computed(5);
    loop();
    return 0;
}
