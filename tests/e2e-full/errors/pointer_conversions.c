/* Conversions among pointers, integers, doubles and structures, by initialization, assignment,
   return, comparison and argument. */
struct s { int a; } sv;
int f(int a, int b);
int takes(int *q, void *v);
char *c;
double d;
int *to_int(char *p) { return p; }
int *from_int(int n) { return n; }
int from_ptr(int *p) { return p; }
int *zero(void) { return 0; }
int from_struct(void) { return sv; }
struct s *from_double(void) { return d; }
int main(void)
{
    int *p = c;
    int *q = 7;
    int i = p;
    char ch = p;
    p = c;
    p = i;
    i = p;
    p = d;
    d = p;
    if (p == c || p == 3 || 4 != p)
        i = 1;
    /* 0 and (void *) 0 are null pointer constants; (char *) 0 keeps its type and is not one. */
    if (p == 0 || p == (void *) 0 || p != (char *) 0)
        i = 2;
    if (p < c || p >= (void *) c || p > 0 || p < 1 || p < d)
        i = 3;
    i = f(undefined, 2);
    i = f(sv, 2);
    i = f(1, undefined) + f(2);
    /* A void pointer converts to and from other object pointers without a cast. */
    i = takes(c, c) + takes((void *) c, &i) + takes(0, 0) + takes(1, p);
    return 0;
}
