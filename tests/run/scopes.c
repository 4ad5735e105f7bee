/* Names: locals and parameters hide globals, inner blocks hide outer
   locals, functions without a result type return int, and returns
   leave nested loops and switches directly. */
int printf();

int v = 1;
double w = 0.5;

int shadow_param(int v)
{
    return v * 10;
}

int shadow_local()
{
    int v;
    double w;

    v = 2;
    w = 3.5;
    {
        int v;

        v = 3;
        {
            double v;

            v = w * 2;
            printf("innermost v = %f\n", v);
        }
        printf("inner v = %d\n", v);
    }
    return v;
}

/* No result type written: it returns int. */
twice(int n)
{
    return n + n;
}

int find(int target)
{
    int r;
    int c;

    for (r = 0; r < 10; r++)
        for (c = 0; c < 10; c++)
            switch (r * 10 + c - target) {
            case 0:
                return r * 100 + c;
            default:
                if (c > 8)
                    break;
            }
    return -1;
}

int kind(char *s)
{
    int digits;
    int letters;
    int other;

    digits = 0;
    letters = 0;
    other = 0;
    for (; *s; s++)
        switch (*s) {
        case '0': case '1': case '2': case '3': case '4':
        case '5': case '6': case '7': case '8': case '9':
            digits++;
            break;
        case 'a': case 'e': case 'i': case 'o': case 'u':
            letters = letters + 100;
        default:
            if (*s >= 'a')
                letters++;
            else
                other++;
        }
    return digits * 10000 + letters * 10 + other;
}

int main()
{
    printf("shadow_param = %d, v = %d\n", shadow_param(4), v);
    printf("shadow_local = %d, v = %d, w = %f\n", shadow_local(), v, w);
    printf("twice = %d\n", twice(21));
    printf("find: %d %d %d\n", find(0), find(57), find(100));
    printf("kind = %d\n", kind("route 66, exit 9b"));
    return 0;
}
