/* Initialized locals (evaluated each time their declaration is reached),
   local arrays and structures with brace lists and strings, static locals
   with initial values, recursion with local arrays, a local array in a loop
   of ten million rounds, and main ending without a return. */
int printf();
int sum(int *a, int n) { int s = 0, i; for (i = 0; i < n; i++) s += a[i]; return s; }
int strlen_(char *s) { int n = 0; while (s[n]) n++; return n; }
int fact(int n) { int local[3] = { n, 1, 0 }; if (n <= 1) return 1; local[2] = fact(n - 1); return local[0] * local[2]; }
struct pt { int x; double y; };
int counter() { static int n = 10; return n++; }
int main()
{
    int i = 3, j = i * 2;
    double d = i / 2.0;
    char s[] = "hello";
    char t[8] = "abc";
    int a[] = { 1, 2, 3, 4 };
    int m[2][3] = { { 1, 2 }, { 4 } };
    struct pt p = { 7, 2.5 };
    struct pt q = p;
    static char name[] = "static";
    printf("%d %d %f\n", i, j, d);
    printf("%s %d %s %d %d %d\n", s, sizeof s, t, sizeof t, t[5], strlen_(s));
    printf("%d %d %d\n", sum(a, 4), sizeof a, m[0][1] + m[1][0] + m[1][2]);
    printf("%d %f %d %f\n", p.x, p.y, q.x, q.y);
    i = counter();
    printf("%d %d %d %s\n", i, counter(), fact(5), name);
    for (i = 0; i < 3; i++) {
        int k = i * 10;
        int arr[4] = { k };
        arr[1] += k + 1;
        printf("%d %d ", arr[0], arr[1]);
    }
    printf("\n");
    for (i = 0; i < 10000000; i++) {
        int big[64];
        big[i % 64] = i;
    }
    printf("done\n");
}
