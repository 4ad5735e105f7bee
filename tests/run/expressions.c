/* Expressions whose parts stay on the evaluation stack across calls,
   assignments used as values, conditions of every type, and results
   of discarded calls. */
int printf();

int counter;
double dcount;
int arr[5] = {10, 20, 30, 40, 50};
double darr[3] = {1.0, 2.0, 4.0};
float farr[3] = {0.5, 1.5, 2.5};
char text[16];
int x, *px, vec[3];
double d1 = 1.5, d2;

int f(int n)
{
    counter++;
    return n * 2;
}

double g(double v, int k)
{
    dcount = dcount + v;
    return v * k;
}

char first(char *s)
{
    return *s;
}

int main()
{
    int k;
    int n;
    double d;
    char c;
    char *s;
    int *p;

    /* Operands pending on the stack while calls run. */
    k = arr[f(1)] + f(arr[0]) * (arr[4] - f(f(3)));
    printf("k = %d, counter = %d\n", k, counter);
    d = darr[f(1) / 2] * g(darr[2], f(2)) - g(g(0.5, 4), 3) / darr[1];
    printf("d = %f, dcount = %f\n", d, dcount);
    k = 1 + (2 + (3 + (4 + (5 + (6 + (7 + (8 + f(9)))))))) * 2;
    printf("deep k = %d\n", k);

    /* Double results thrown away must not fill the x87 stack. */
    for (k = 0; k < 20; k++)
        g(1.0, k);
    printf("after discarded calls: %f\n", dcount);
    printf("and one more: %f\n", g(0.5, 3) + 1.0);

    /* Assignments as values, with conversions. */
    k = d = 2.75;
    printf("k = %d, d = %f\n", k, d);
    d = k = 2.75;
    printf("k = %d, d = %f\n", k, d);
    n = k = arr[1] = 7;
    printf("n = %d, arr[1] = %d\n", n, arr[1]);
    if ((k = f(3)) > 5)
        printf("k = %d is big\n", k);
    s = "walk";
    n = 0;
    while ((c = *s++) != 0)
        text[n++] = c;
    text[n] = 0;
    printf("text = %s, n = %d, first = %c\n", text, n, first(text));

    /* Conditions on pointers, chars and doubles. */
    p = arr;
    n = 0;
    while (p)
        if (*p++ == 40)
            p = 0;
        else
            n++;
    printf("n = %d\n", n);
    c = 0;
    if (c)
        printf("wrong\n");
    c = 'y';
    if (c)
        printf("c is set\n");
    n = 0;
    for (d = 1.0; d; d = d - 0.25)
        n++;
    printf("double loop ran %d times\n", n);
    d = 3;
    do
        d = d - 1;
    while (d);
    printf("d = %f\n", d);

    /* Increments on elements and through pointers. */
    darr[1]++;
    --darr[2];
    farr[0]++;
    farr[2]--;
    printf("darr %f %f, farr %f %f\n", darr[1], darr[2], farr[0], farr[2]);
    p = &arr[2];
    (*p)++;
    n = (*p)--;
    printf("n = %d, arr[2] = %d\n", n, arr[2]);
    n = *p++;
    printf("n = %d, *p = %d\n", n, *p);
    n = *--p;
    printf("n = %d\n", n);
    x = 3;
    px = &x;
    vec[2] = *px + 1;
    printf("x = %d, vec[2] = %d, d1 = %f, d2 = %f\n", x, vec[2], d1, d2);

    /* if-else chains and a dangling else. */
    for (k = -1; k <= 2; k++) {
        if (k < 0)
            printf("neg");
        else if (k == 0)
            printf("zero");
        else if (k == 1)
            printf("one");
        else
            printf("many");
        if (k >= 0)
            if (k == 2)
                printf(" two");
            else
                printf(" not two");
        printf("\n");
    }
    return 0;
}
