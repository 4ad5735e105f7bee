/* Declarations among statements and in a for's first clause: scopes that
   end with the loop or block, shadowing, switch arms and gotos that jump
   past a declaration, and a loop body with locals run 10,000,000 times
   (the stack must not grow). */
#include <stdio.h>
int counter(int n) {
    int total = 0;
    for (int i = 0, j = n; i < j; i++, j--) {
        total += i * j;
        int k = i + j;
        total += k;
    }
    for (int i = 0; i < 3; i++)
        for (int i = 10; i < 12; i++)
            total += i;
    int i = 100;
    {
        int i = 5;
        total += i;
    }
    total += i;
    return total;
}
int sw(int x) {
    int r = 0;
    switch (x) {
        int hidden;
    case 1:
        r = 1;
        int y = 7;
        hidden = 2;
        r += y + hidden;
        /* fall through */
    case 2:
        y = 40;
        char buf[32];
        sprintf(buf, "%d", y);
        r += y + buf[0];
        break;
    default:
        y = 3;
        r = y * 2;
    }
    return r;
}
int gt(int n) {
    int s = 0;
    goto skip;
again:
    s += 1;
skip:;
    int v = n * 2;
    s += v;
    if (--n > 0)
        goto again;
    return s;
}
int main(void) {
    printf("%d\n", counter(10));
    printf("%d %d %d\n", sw(1), sw(2), sw(3));
    printf("%d\n", gt(5));
    long sum = 0;
    for (int n = 0; n < 10000000; n++) {
        int a = n & 7;
        double d = a;
        int arr[4] = { a, a, a, a };
        sum += arr[3] + (int) d;
    }
    printf("%ld\n", sum);
    int n = 0;
    while (n < 3) {
        n++;
        int z = n * n;
        if (z > 4) break;
        printf("z %d\n", z);
    }
    do { int q = n--; printf("q %d\n", q); } while (n);
    return 0;
}
