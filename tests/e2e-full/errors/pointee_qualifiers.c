/* Reads and writes through const pointees, members and elements, and const dropped by return,
   assignment, argument or cast. */
struct s { int x; int a[2]; };
int g(const char *s) { return s[0]; }
char *h(const char *s) { return s; }
void *away(const void *v) { return (void *) v; }
int k(char *s) { return *s; }
int f(void)
{
    int v = 1;
    const int *p = &v;
    int *q = p;
    const int c = 3;
    int *r = &c;
    const struct s cs = { 1, { 2, 3 } };
    const struct s *ps = &cs;
    /* This const belongs to the pointer itself, not to the char it points to. */
    char *const cp = 0;
    const int arr[2] = { 1, 2 };
    const int m[2][2] = { { 1, 2 }, { 3, 4 } };
    char buf[4];
    const char *t = buf;
    const void *cv = buf;
    char *from_void = cv;
    int *w;
    *p = 2;
    p[1] = 3;
    ps->x = 4;
    ps->a[0] = 5;
    (*p)++;
    --*p;
    cp = 0;
    arr[0] = 1;
    m[1][0] = 1;
    cs.a[1] = 2;
    *t += 1;
    *q = 1;
    p = q;
    q = p;
    buf[0] = *t;
    /* The result's pointee takes the qualifiers of both arms, so it is const int although q is a
       plain int pointer. */
    w = 1 ? p : q;
    w = 1 ? q : q;
    return *r + g(buf) + k(t) + (p == q) + (cv != t) + *w + *from_void + *h(t);
}
