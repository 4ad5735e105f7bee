/* Void as the type of parameters, globals and a local, then declarators that do not form a
   function or reference. */
int f(void a) { return 0; }
int g(int n, void b);
void upcase;
extern void ev;
static void sv;
int h(void) { void v; return 0; }
void p = 1;
int &(&r)[3];
int notfn { return 2; }
