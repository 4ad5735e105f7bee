/* Names declared again with another type, linkage, parameter list or array length, or defined
   twice; an empty parameter list agrees only with parameters that default promotion leaves
   unchanged. */
int x;
double x;
int f(int);
int f(double);
int g();
int g(char c);
int h(int a) { return a; }
int h(int a) { return a; }
int k = 1;
int k = 2;
static int m;
int m;
int n;
static int n;
extern int a[3];
int a[4];
typedef int T;
int T;
int u = 1;
long q(void);
int q(void) { return 0; }
int r(int, ...);
int r(int);
int main(void) { extern double u; int f(char *); return 0; }
int h2();
int h2(float v) { return v; }
