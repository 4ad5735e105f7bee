/* Structures and unions passed and returned by value: arguments are
   copies, results are used directly (members, assignment, arguments of
   other calls, conditionals, tests), in loops and branches, through
   pointers to functions and recursively. */
int printf(const char *, ...);

struct point { int x, y; };
struct odd { char c[3]; };
struct mixed { double d; char tag; short s; };
struct big { int v[40]; };
union word { int i; unsigned char b[4]; };

struct point make(int x, int y) { struct point p; p.x = x; p.y = y; return p; }
int sum(struct point p) { return p.x + p.y; }
struct point swap(struct point p) { int t = p.x; p.x = p.y; p.y = t; return p; }
void clobber(struct point p) { p.x = -1; }
struct odd mark(struct odd o, int k) { o.c[k] = 'Z'; return o; }
double weigh(struct mixed a, float f, struct mixed b) { return a.d + f + b.d + a.tag + b.s; }
/* The byte is unsigned, so 255 would wrap to 0 without carrying into the next one. */
union word bump(union word w) { w.b[0]++; return w; }
/* Returns the nth Fibonacci number in x and the one after it in y, so each level needs a single
   recursive call. n must not be negative, or the base case is never met. From (0, 1), fib(5) is
   (5, 8). */
struct point fib(int n)
{
    struct point p;
    if (n == 0)
        return make(0, 1);
    p = fib(n - 1);
    return make(p.y, p.x + p.y);
}
struct big fill(int k)
{
    struct big b;
    int i;
    for (i = 0; i < 40; i++)
        b.v[i] = i * k;
    return b;
}
int total(struct big b) { int i, s = 0; for (i = 0; i < 40; i++) s += b.v[i]; return s; }
struct point pick(int c, struct point a, struct point b) { return c ? a : b; }

int main(void)
{
    struct point a = make(3, 4), b;
    struct point (*fp)(struct point) = swap;
    struct odd o = {"ab"};
    struct mixed m1 = {1.5, 'a', 7}, m2 = {2.25, 1, -3};
    union word w;
    int i, n = 0;

    b = swap(a);
    /* Only the copy gets -1, so a still prints as 3 4. */
    clobber(a);
    printf("%d %d %d %d\n", a.x, a.y, b.x, b.y);
    printf("%d %d %d %d\n", sum(a), sum(make(10, 20)), make(5, 6).y, fp(a).x);
    /* Two swaps cancel out, giving 7; the second value is 7 + 1 = 8. */
    printf("%d %d\n", swap(swap(make(7, 8))).x, sum(swap(a)) + make(1, 1).x);
    o = mark(o, 1);
    printf("%c%c %c\n", o.c[0], o.c[1], mark(o, 0).c[0]);
    /* The tag adds its character code: 1.5 + 0.5 + 2.25 + 97 - 3 = 98.25. */
    printf("%g\n", weigh(m1, 0.5f, m2));
    w.i = 0x01020304;
    /* On a little-endian machine b[0] is the low byte, so two bumps give 1020306. */
    printf("%x\n", bump(bump(w)).i);
    printf("%d %d\n", fib(10).y, fib(20).x);
    printf("%d %d\n", total(fill(2)), fill(3).v[39]);
    printf("%d %d\n", (a.x > 3 ? make(1, 2) : make(3, 4)).x, pick(0, a, b).x);
    /* Each pass adds 1, since i and -i cancel in the sum, so n ends at 1000. */
    for (i = 0; i < 1000; i++)
        n += make(i, 1).y + sum(make(i, -i));
    if (n > 0)
        b = make(n, n);
    {
        int after = 5;
        printf("%d %d %d\n", n, b.x, after);
    }
    i = 0;
    /* The sum is i + 1 and never zero here, so the first test ends the loop, at i = 3. */
    while (make(i, 0).x < 3 && sum(make(i, 1)))
        i++;
    make(1, 2);
    /* The exit status is 5, so it is part of the result. */
    return fib(5).x;
}
