#include <stdio.h>
/* calls through function pointers: a table of operations applied in turn */
static int add(int a, int b) { return a + b; }
static int sub(int a, int b) { return a - b; }
static int mix(int a, int b) { return (a ^ b) + 1; }
static int half(int a, int b) { return (a >> 1) + (b & 3); }
int (*const ops[4])(int, int) = {add, sub, mix, half};
int main(void)
{
    int i, acc = 1;
    for (i = 0; i < 30000000; i++)
        acc = ops[i & 3](acc, i);
    printf("%d\n", acc);
    return 0;
}
