/* Zero-length arrays where they are refused: outside a member's own
   declarator, initialized, as the only members, and stepped over. */
int zero[0];
typedef int none[0];
struct inner { int a[2][0]; int (*p)[0]; };
struct alone { int z[0]; };
struct gap { int n; int z[0]; int b; };
struct gap positional = {1, 2};
struct gap designated = {.z = 0};
int f(struct gap *g)
{
    typeof(&g->z) q = &g->z;
    q++;
    return (int) (q - &g->z) + q[1][0];
}
