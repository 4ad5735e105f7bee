/* && and || (full language): the right operand runs only when it decides,
   the value is 0 or 1, and commas in a right operand wait for it. */
int printf();
int calls;
int side(int v) { calls++; return v; }
int a[5];
int main()
{
    int i; int n; int *p; int r; double d;
    p = 0;
    r = p != 0 && *p;
    printf("%d\n", r);
    p = a; a[0] = 7;
    printf("%d %d\n", p != 0 && *p, p == 0 || *p == 7);
    n = 5; i = 0;
    a[0] = 1; a[1] = 2; a[2] = 0; a[3] = 4;
    while (i < n && a[i++])
        ;
    printf("%d\n", i);
    calls = 0;
    r = side(0) && side(1);
    printf("%d %d\n", r, calls);
    calls = 0;
    r = side(1) || side(1);
    printf("%d %d\n", r, calls);
    calls = 0;
    r = (side(1) && side(2)) || side(3);
    printf("%d %d\n", r, calls);
    for (i = 0; i < 10 && (i < 3 || i > 7) ; i++)
        printf("%d ", i);
    printf("\n");
    d = 0.5;
    if (d && !(d > 1) || 0)
        printf("yes\n");
    r = 1 && 0 || 1;
    printf("%d %d\n", r, 0 && side(5));
    calls = 0;
    i = 0;
    r = i && (side(1), side(2));
    printf("%d %d\n", r, calls);
    r = i || (side(1), side(0));
    printf("%d %d %d\n", r, calls, !(i || 0) && 1);
    return 0;
}
