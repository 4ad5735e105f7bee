#include <limits.h>
#include <stdio.h>

/* A pointer to an enumeration meets a pointer to the integer type of its
   values (int with a negative enumerator, else unsigned int) as one of
   the same type: in assignments, arguments and conditionals. */
enum sgn { LOW = INT_MIN, ZERO = 0 };
enum uns { ONE = 1, BIG = 4000000000u > 0 };

static int read_int(const int *p)
{
    return *p;
}

int main(void)
{
    enum sgn s = LOW;
    enum uns u = ONE;
    int i = 5;
    unsigned int w = 7;
    int *ip = &s;
    enum sgn *sp = &i;
    unsigned int *up = &u;
    const int *cp = &i;
    printf("%d %d %u\n", *ip == INT_MIN, *sp, *up);
    printf("%d %d\n", *(1 ? &s : &i) > 0, *(0 ? &s : &i));
    printf("%u %d\n", *(i ? &u : &w), read_int(&s) < 0);
    printf("%d\n", *(i ? cp : &s));
    return 0;
}
