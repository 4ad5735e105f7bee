/* Arrays whose element type is still incomplete, void or a function, as members, objects,
   parameters and sizeof operands, and enumerators counted past INT_MAX. */
struct S { struct S a[2]; } s;
union U { int i; union U a[2]; };
struct T;
struct V { struct T a[2]; int x; };
struct T t[3];
int a[2][];
int n = sizeof(struct W { struct W a[1]; });
int f()
{
    struct L { struct L a[2]; } l;
    n = sizeof(struct T[2]);
    return 0;
}
enum { A = 2147483647, B };
enum { C = 2147483647, D = 1, E };
int g(int m[3][]);
int sizes = sizeof(struct V);
void v[3];
typedef int F(void);
F fa[3];
