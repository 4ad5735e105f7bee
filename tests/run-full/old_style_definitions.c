/* Old-style definitions: parameters declared after the declarator, in any
   order, several in one declaration, undeclared ones int, none at all
   without specifiers; char, short and float parameters passed promoted
   and read as declared (a char keeps its low byte); array and function
   parameters as pointers; a static one, one after a prototype of the
   promoted types or of the declared ones, one completing an unprototyped
   declaration; and a declaration with an identifier list, which stays
   unprototyped. */
int printf();
int add(a, b) int a; int b; { return a + b; }
int deflt(a, b) { return a * b; }
int mixed(n, s, c, sh, f, d, arr, fn)
    double d; char *s; char c; short sh; float f; int arr[]; int (*fn)();
{
    return n + s[1] + c + sh + (int) (f * 4) + (int) d + arr[1] + fn(2, 3);
}
static cmp(x, y) register int x, y; { return x < y ? -1 : x > y; }
double half(x) float x; { return x / 2; }
int proto(int, double);
int proto(a, d) int a; float d; { return a + (int) (d * 2); }
int later();
int later(z) int z; { return z + 1; }
char low(c) char c; { return c; }
int narrow(char);
int narrow(c) char c; { return c + 1; }
unsigned short wrap(u) unsigned short u; { return u; }
int listed(a, b);
float third(f) float f; { return f / 3; }
next() { return 42; }

int main()
{
    int arr[2] = { 5, 6 };
    printf("%d %d %d\n", add(2, 3), deflt(4, 5), mixed(1, "ab", 'c', 7, 2.5f, 10.9, arr, add));
    printf("%d %d %d %f\n", cmp(1, 2), cmp(2, 2), cmp(3, 1), half(5.0f));
    printf("%d %d %d %d\n", proto(1, 2.75), later(9), low(300), wrap(70000));
    printf("%d %f %d %d\n", listed(3, 4), third(1.0f) * 3, next(), narrow(300));
    return 0;
}

int listed(a, b) { return a - b; }
