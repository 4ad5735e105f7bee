/* _Generic on every arithmetic type (plain char is signed char here, so
   signed char is left out), pointers, structures, function designators
   and arrays as pointers, an lvalue selection; and hexadecimal floating
   constants. */
#include <stdio.h>
#include <stdbool.h>
#define NAME(x) _Generic((x), _Bool: "bool", char: "char", \
    unsigned char: "uchar", short: "short", unsigned short: "ushort", int: "int", \
    unsigned: "unsigned", long: "long", unsigned long: "ulong", float: "float", \
    double: "double", char *: "char *", int *: "int *", struct P: "struct P", \
    void (*)(void): "fn", default: "other")
struct P { int x; };
void fn(void) {}
enum E { A };
static void generic_selections(void)
{
    char c = 0; unsigned char uc = 0; short s = 0; unsigned short us = 0;
    int i = 0; unsigned u = 0; long l = 0; unsigned long ul = 0; float f = 0; double d = 0;
    bool b = 0; char buf[4]; int arr[2]; struct P p = { 1 }; int *ip = &i;
    printf("%s %s %s %s %s %s\n", NAME(b), NAME(c), NAME(uc), NAME(s), NAME(us), NAME(i));
    printf("%s %s %s %s %s\n", NAME(u), NAME(l), NAME(ul), NAME(f), NAME(d));
    printf("%s %s %s %s %s\n", NAME(buf), NAME(arr), NAME(p), NAME(fn), NAME(ip));
    printf("%s %s %s %s %s\n", NAME('a'), NAME(1.0f), NAME(c + c), NAME(i++), NAME((short) 1));
    printf("%s %s %d\n", NAME(1 == 1), NAME(A), i);
    int x = 1;
    _Generic(x, int: x, default: i) = 5;
    printf("%d %g\n", x, _Generic(1.0, float: 1, double: 2.5));

}
double g[] = { 0x1p0, 0x1.8p1, 0xA.8P-2, 0x.1p4, 0x10p+0, 0X1P-1074, 0x1.fffffffffffffp1023 };
float h = 0x1.4p2f;
int main(void)
{
    generic_selections();
    for (int i = 0; i < 7; i++) printf("%a %.17g\n", g[i], g[i]);
    printf("%g %d %g\n", h, (int) sizeof(0x1p2f), 0x3p-1 * 2);
    return 0;
}
