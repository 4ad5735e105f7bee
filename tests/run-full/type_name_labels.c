#include <stdio.h>

/* Labels are a name space of their own: one may be spelled as a visible
   typedef name, at the head of a block or among its statements. */
typedef int T;
typedef char *S;

static int count(int n)
{
    T total = 0;
T:
    total += n;
    if (--n > 0)
        goto T;
    return total;
}

int main(void)
{
    int k = 0;
    {
    S:  k++;
        if (k < 4)
            goto S;
    }
    {
        T t = 5;
        S s = "ok";
        switch (t) {
        case 5:
        T: t++;
            if (t < 8)
                goto T;
        }
        printf("%d %d %s %d\n", count(4), k, s, t);
    }
    return 0;
}
