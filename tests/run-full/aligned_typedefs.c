/* Typedefs with alignment attributes: the name stands for its type
   aligned so (compatible with it, of its size), in members, globals,
   locals and static locals, through further typedefs, for scalars,
   structures and arrays. */
#include <stdio.h>
#include <stdint.h>

typedef struct { char c; } T __attribute__((aligned(8)));
typedef int aint __attribute__((aligned(8)));
typedef aint aint2;
typedef aint aint16 __attribute__((aligned(16)));
typedef int __attribute__((aligned(32))) aint32;
typedef int arr3[3] __attribute__((aligned(16)));
typedef double *dptr __attribute__((aligned(8)));
struct S { char c; aint x; T t; aint16 y; };
union U { char c; aint32 z; };

aint ga = 5;
char pad1;
aint16 gb;
char pad2;
arr3 garr = { 1, 2, 3 };
struct { char c; dptr p; } gp;

static int at(const void *p, unsigned a) { return (uintptr_t) p % a == 0; }
static int take(aint v) { return v + 1; }

int main(void)
{
    aint a = 3;
    char c = 1;
    aint16 b = 4;
    T t = { 'q' };
    arr3 la = { 4, 5, 6 };
    static aint32 sz;
    struct S s = { 1, 2, { 'r' }, 3 };
    int *ip = &a;
    aint *ap = ip;
    printf("%d %d %d %d %d %d\n", (int) sizeof(T), (int) _Alignof(T), (int) sizeof(aint),
           (int) _Alignof(aint), (int) _Alignof(aint2), (int) _Alignof(aint16));
    printf("%d %d %d %d %d %d\n", (int) sizeof(struct S), (int) _Alignof(struct S),
           (int) __builtin_offsetof(struct S, t), (int) __builtin_offsetof(struct S, y),
           (int) sizeof(union U), (int) sizeof gp);
    printf("%d %d %d %d %d %d %d %d %d\n", at(&a, 8), at(&b, 16), at(&t, 8), at(la, 16),
           at(&sz, 32), at(&s, 16), at(&ga, 8), at(&gb, 16), at(garr, 16));
    printf("%d %d %d %d %d %d\n", a + b + c + t.c + la[2] + garr[1], *ap, take(a), s.y,
           (int) sizeof(arr3), _Generic(a, int: 1, default: 2));
    return 0;
}
