/* Locals declared at the head of a switch body are used by its cases
   while calls and expressions use the evaluation stack. */
int printf();

int square(int x)
{
    return x * x;
}

int pick(int sel)
{
    switch (sel) {
        int a;
        int b;
        double d;
    case 1:
        a = square(3);
        b = square(4);
        d = 1.5;
        printf("case 1: %d %d %f\n", a, b, d * 2);
        return a + b;
    case 2:
        a = 7;
        b = square(a) + square(a + 1);
        printf("case 2: %d %d\n", a, b);
    default:
        a = 100;
        printf("default: %d\n", a + square(2));
        return a;
    }
    return 0;
}

int main()
{
    int i;
    for (i = 0; i < 4; i++) {
        switch (i) {
            int local;
        case 0:
            local = pick(1);
            printf("got %d\n", local);
            break;
        default:
            local = pick(i);
            printf("got %d\n", local + square(i));
        }
    }
    return 0;
}
