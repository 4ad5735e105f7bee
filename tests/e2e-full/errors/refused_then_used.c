/* Objects and functions declared with a storage class, type or value that C does not allow there,
   several of them used afterwards. */
register int r;
auto int a;
int use(void) { return r + a; }
register int rf(void) { return 1; }
typedef int tf(void) { return 2; }
void quiet(void) { return "str"; }
void twice(void) { return quiet(); }
char g;
char *g = "conflict";
int x = 1;
int later(void) { return x; }
int x = 2;
static void sp = { 1, { 2, "s" } };
int local(void) { static void lp = 3; return 0; }
int assign(void) { extern void v; v = 1; return 0; }
