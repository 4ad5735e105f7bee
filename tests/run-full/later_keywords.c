/* The keywords of later C that need no code: inline, restrict, _Noreturn,
   _Static_assert and _Alignof. */
#include <stdio.h>
_Static_assert(sizeof(int) == 4, "int is four bytes");
static inline int twice(int x) { return 2 * x; }
__inline__ static int thrice(int x) { return 3 * x; }
_Noreturn void stop(void);
int sum(int *restrict a, const int *__restrict b) { return *a + *b; }
int main(void)
{
    _Static_assert(_Alignof(double) == 4, "double aligns to 4 here");
    int a = 1, b = 2;
    printf("%d %d %d %d %d\n", twice(3), thrice(3), sum(&a, &b), (int) _Alignof(char), (int) __alignof__(int));
    return 0;
}
