#include <stdio.h>

/* _Generic tells a qualified type from the unqualified one, chooses by
   the controlling value's type (an object's own qualifiers gone), and
   compares what pointers point to with its qualifiers. */
#define KIND(x) _Generic((x), int: "int", const int: "const int", \
                         int *: "int *", const int *: "const int *", \
                         int *const: "int *const", const int **: "const int **", \
                         int **: "int **", default: "other")

static const int ci = 1;
static volatile int vi = 2;

int main(void)
{
    int i = 0;
    int *p = &i;
    const int *cp = &i;
    int *const pc = &i;
    const int *const cpc = &i;
    const int **cpp = &cp;
    int **pp = &p;
    printf("%s %s %s\n", KIND(i), KIND(ci), KIND(vi));
    printf("%s %s %s %s\n", KIND(p), KIND(cp), KIND(pc), KIND(cpc));
    printf("%s %s %s\n", KIND(cpp), KIND(pp), KIND(&ci));
    printf("%d\n", _Generic(cp, int *: 1, volatile int *: 2, default: 3));
    printf("%d\n", _Generic(i, const int: 1, volatile int: 2, int: 3));
    return 0;
}
