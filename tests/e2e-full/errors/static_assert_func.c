/* Failing static assertions, with and without their message, and
   __func__ outside a function. */
_Static_assert(sizeof(char) == 2, "char is " "one byte");
_Static_assert(0);
struct S { int a; };
int f(void)
{
    _Static_assert(_Alignof(struct S) == 8, "aligned to 4");
    return __func__[0];
}
const char *name = __func__;
struct B { int bits : 3; } b;
int g(void) { return __alignof__(b.bits); }
