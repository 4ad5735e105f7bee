/* Names declared again with compatible types: prototypes repeated, a
   later prototype completing an unprototyped declaration, an extern
   declaration before and after the definition, a static function staying
   static, an array's dimension given later, tentative definitions (one
   object, zero-filled, or initialized once wherever the initializer
   stands), and extern declarations in blocks naming file-scope objects
   and functions, also a static one and one shadowed by a local. */
int printf(const char *, ...);
int f(int);
int f(int a);
int twice();
int twice(int n);
extern int x;
int x = 3;
extern int x;
static int g(int);
int g(int a) { return a + 1; }
int y;
int y;
int z, z = 7, z;
int w;
int w = 11;
int w;
extern int arr[];
int arr[4];
extern int arr[4];
extern double t[];
double t[] = { 1.5, 2.5, 3.5 };
static int s;
static int s = 5;
extern int s;
int v = 3;
struct point { int x, y; };
struct point p;
struct point p = { 4, 5 };
int table[3];
int table[] = { 9, 8, 7 };
int f(int a) { return a * 10; }
int twice(int n) { return 2 * n; }
int unset;

int use_block_externs(void)
{
    extern int v;
    extern int s;
    int f(int);
    extern int later;
    int k = v + s + f(1);
    {
        int v = 100;
        {
            extern int v;
            k += v;
        }
        k += v;
    }
    return k + later;
}
int later = 1000;

int main(void)
{
    extern int unset;
    printf("%d %d %d %d %d %d %d\n", f(1), twice(4), x, g(1), y, z, w);
    printf("%d %d %f %d %d %d\n", (int) sizeof arr, (int) sizeof t, t[2], s, p.x + p.y,
           (int) sizeof table);
    printf("%d %d %d %d\n", table[0] + table[2], use_block_externs(), unset, arr[3]);
    y = 2;
    return v + y;
}
