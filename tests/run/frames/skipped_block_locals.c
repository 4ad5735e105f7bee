/* A block whose reservation is skipped (an if not taken) must not leave
   the locals of a later block below the stack pointer. */
int printf();

int twice(int x)
{
    return x + x;
}

int run(int flag)
{
    int r;
    r = 1;
    if (flag) {
        int t;
        double u;
        t = twice(5);
        u = 2.5;
        r = t;
    } else {
        int e;
        e = 3;
        r = e;
    }
    {
        int v;
        int w;
        v = 40;
        w = twice(v) + twice(1);
        printf("run %d: %d %d %d\n", flag, r, v, w);
        return v + w + r;
    }
}

int main()
{
    printf("%d\n", run(0));
    printf("%d\n", run(1));
    return 0;
}
