/* Calls both ways between this file and a gcc-compiled one: structures
   by value and as results, narrow and float parameters, function
   pointers, variadic calls, and objects declared in both (tentative
   definitions and extern declarations). */
int printf(const char *, ...);

struct pair { int a; short b; };
struct wide { double d; char c; int v[5]; };
typedef struct pair (*maker)(int, int);

int tentative;
int tentative;
int tentative_twice, tentative_twice;
extern int defined_here;
extern int table[];
int table[4];

struct pair peer_make(int a, int b);
int peer_sum(struct pair p, struct wide w, float f);
struct wide peer_widen(struct pair p);
int peer_narrow(char c, unsigned char uc, short s, unsigned short us);
float peer_scale(float x, int k);
int peer_calls(maker m, struct pair (*twice)(struct pair), float (*f)(float, int));
int peer_varsum(int n, ...);
int peer_read(void);

static struct pair make(int a, int b) { struct pair p; p.a = a; p.b = (short) b; return p; }
static struct pair twice(struct pair p) { p.a *= 2; p.b *= 2; return p; }
static float scale(float x, int k) { return x * k + 0.25f; }

int main(void)
{
    struct pair p = peer_make(7, -3);
    struct wide w = peer_widen(p);
    tentative = 5;
    tentative_twice = 6;
    table[3] = 9;
    printf("%d %d\n", p.a, p.b);
    printf("%.2f %c %d\n", w.d, w.c, w.v[4]);
    printf("%d\n", peer_sum(p, w, 0.75f));
    printf("%d\n", peer_sum(peer_make(1, 2), peer_widen(make(4, 5)), 1.5f));
    printf("%d\n", peer_narrow(-5, 200, -300, 65000));
    printf("%.3f\n", peer_scale(1.25f, 3));
    printf("%d\n", peer_calls(make, twice, scale));
    printf("%d\n", peer_calls(peer_make, twice, peer_scale));
    printf("%d\n", peer_varsum(4, 10, 20, 30, 40));
    printf("%d %d %d %d %d\n", tentative, tentative_twice, defined_here, table[0],
           peer_read());
    return 0;
}
