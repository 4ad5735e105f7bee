/* __func__ and __FUNCTION__, _Static_assert with joined messages,
   _Alignof and GNU __alignof__ (the preferred alignment of double) of
   types and expressions, restrict and _Noreturn. */
#include <stdio.h>
#include <string.h>
_Static_assert(sizeof(int) == 4, "int" " is four bytes");
struct S { char c; double d; int i; };
static int depth(void) { return (int) strlen(__func__) + (int) sizeof(__func__); }
_Noreturn void quit(int code);
int sum(int *restrict a, const int *__restrict b) { return *a + *b; }
int main(void)
{
    double x; struct S s; double arr[3];
    _Static_assert(_Alignof(double) == 4, "double aligns to 4 here");
    printf("%s %s %d\n", __func__, __FUNCTION__, depth());
    printf("%u %u %u %u %u\n", (unsigned) _Alignof(double), (unsigned) __alignof__(double),
           (unsigned) __alignof__(x), (unsigned) __alignof__(s.d), (unsigned) __alignof__ arr);
    printf("%u %u %u\n", (unsigned) _Alignof(struct S), (unsigned) __alignof__(struct S), (unsigned) sizeof(_Alignof(char)));
    int a = 1, b = 2;
    printf("%d\n", sum(&a, &b));
    return 0;
}
