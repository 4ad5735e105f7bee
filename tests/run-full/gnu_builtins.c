/* GNU keywords and builtins: typeof of expressions (never evaluated) and
   type names, the alternative spellings of keywords, __extension__, and
   the builtins that fold or pass their operands on. */
int printf(const char *, ...);

struct s { int a; struct { char b[4]; int c; } in[3]; };
static int calls;
static int count(void) { return ++calls; }

int main(void)
{
    int x = 4;
    __typeof__(x) y = 5;
    typeof(count()) z = 6;                /* count is not called */
    typeof(int *) p = &x;
    typeof(struct s) rec;
    __typeof(char[7]) arr;
    __typeof__(arr) arr2;
    __signed__ char sc = -1;
    __const int ci = 2;
    int __volatile__ vi = 3;
    char *__restrict rp = arr;
    __builtin_va_list ap = 0;
    __extension__ long long big = __extension__ 1LL << 40;
    printf("%d %d %d %d %d %d\n", y, z, *p, calls, (int) sizeof rec, (int) sizeof arr2);
    printf("%d %d %d %d %d\n", sc, ci, vi, rp == arr, ap == 0);
    printf("%d %d %d\n", (int) (big >> 40), (int) __alignof(double), (int) __alignof__(rec));
    printf("%d %d\n", (int) __builtin_offsetof(struct s, in[2].c), (int) __builtin_offsetof(struct s, in[1].b[3]));
    printf("%d %d %d %d\n", __builtin_expect(x == 4, 1), __builtin_constant_p(3 * 4), __builtin_constant_p(x),
           __builtin_constant_p(1.5));
    printf("%d %d %d\n", __builtin_types_compatible_p(int, int), __builtin_types_compatible_p(int, long),
           __builtin_types_compatible_p(typeof(p), int *));
    printf("%d %d %d\n", (int) sizeof(__builtin_choose_expr(1, x, 1.0)), (int) sizeof(__builtin_choose_expr(0, x, 1.0)),
           __builtin_choose_expr(sizeof(int) == 4, count(), 0));
    if (x == 5)
        __builtin_unreachable();
    return calls;
}
