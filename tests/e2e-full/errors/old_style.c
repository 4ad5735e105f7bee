/* Old-style definitions against their declaration lists and earlier prototypes; a char parameter
   arrives promoted to int, unlike one declared in a prototype. */
int g(a, b) int a; int c; { return a; }
int h(a) static int a; { return a; }
int k(a, a) { return a; }
int m(a) int a; int a; { return a; }
int p(int, char *);
int p(a, s) int a; char s; { return a + s; }
int q(int, ...);
int q(a) { return a; }
int r(char);
int r(c) char c; { return c; }
int s(a, b) int a; { return a + b; }
int s(a) int a; { return a; }
