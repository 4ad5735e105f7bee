/* The GNU extensions that c32 does not build, each refused by name. */
typedef int byte_int __attribute__((mode(QI)));
typedef union { int *i; long *l; } arg __attribute__((transparent_union));
typedef int wide_int __attribute__((aligned(2)));
int odd __attribute__((aligned(3)));
int unknown_attr __attribute__((no_such_attribute));
__attribute__((constructor(101))) void early(void) {}
struct bits { int a : 3; int b : 5; } __attribute__((packed));
void release(int *p);
int f(int n)
{
    int c __attribute__((cleanup(release))) = 0;
    int local = 1;
    if (n)
        return c + local;
    __builtin_trap();
    return ({ n; });
}
