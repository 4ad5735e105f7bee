/* A typedef declared again as the same type (C11), as a program and the
   C library's headers both do (uint in sys/types.h); an inner block's
   typedef of the name is a new one. */
#include <stdio.h>
#include <sys/types.h>

typedef unsigned int uint;
typedef unsigned int uint;
typedef int *ip;
typedef int *ip;
typedef const char *cs;
typedef const char *cs;
typedef struct node node;
typedef struct node node;
struct node { node *next; int v; };
typedef int vec[4];
typedef int vec[4];

int main(void)
{
    uint u = 3;
    ip p = 0;
    cs s = "x";
    node n = { 0, 4 };
    vec v = { 1, 2, 3, 4 };
    typedef long L;
    {
        typedef char L;
        typedef char L;
        printf("%d\n", (int) sizeof(L));
    }
    printf("%u %d %s %d %d %d\n", u, p == 0, s, n.v, v[3], (int) sizeof(L));
    return 0;
}
