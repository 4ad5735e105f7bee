/* A block with locals inside a loop runs ten million times: its storage
   must be reserved once per frame, not once per iteration. */
int printf();

int main()
{
    int i;
    int sum;
    i = 0;
    sum = 0;
    while (i < 10000000) {
        int t;
        double d;
        t = i;
        d = 0.5;
        sum = sum + t % 3;
        i = t + 1;
        d = d * 2;
    }
    for (i = 0; i < 3; i++) {
        int k;
        k = i * 10;
        printf("for %d\n", k);
    }
    do {
        int n;
        n = i;
        i = n - 1;
    } while (i > 0);
    printf("%d %d\n", sum, i);
    return 0;
}
