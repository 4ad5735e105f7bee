/* Nested loops of every kind, with break and continue at several
   depths, empty clauses, and loops whose bodies never run. */
int printf();

int grid[5][7];

int main()
{
    int r;
    int c;
    int n;
    int total;

    /* Multiplication table in a 2-D global array. */
    for (r = 0; r < 5; r++)
        for (c = 0; c < 7; c++)
            grid[r][c] = (r + 1) * (c + 1);
    for (r = 0; r < 5; r++) {
        for (c = 0; c < 7; c++)
            printf("%4d", grid[r][c]);
        printf("\n");
    }

    /* continue skips multiples of 3; break leaves the inner loop only. */
    total = 0;
    for (r = 0; r < 10; r++) {
        c = 0;
        while (1) {
            c++;
            if (c % 3 == 0)
                continue;
            if (c > r)
                break;
            total = total + c;
        }
    }
    printf("total = %d\n", total);

    /* do-while runs once even when the condition is false at once. */
    n = 100;
    do {
        printf("do body, n = %d\n", n);
        n++;
    } while (n < 100);

    /* A while whose condition is false at once never runs. */
    while (n < 0)
        printf("never\n");

    /* A for without clauses, left with break. */
    n = 0;
    for (;;) {
        n = n + 7;
        if (n > 50)
            break;
    }
    printf("n = %d\n", n);

    /* Collatz steps: a loop driven by the value it changes. */
    for (r = 1; r <= 10; r++) {
        n = r;
        c = 0;
        while (n != 1) {
            if (n % 2 == 0)
                n = n / 2;
            else
                n = 3 * n + 1;
            c++;
        }
        printf("collatz(%d) = %d\n", r, c);
    }

    /* continue in a do-while goes to the condition. */
    n = 0;
    total = 0;
    do {
        n++;
        if (n % 2)
            continue;
        total = total + n;
    } while (n < 10);
    printf("even sum = %d\n", total);

    /* Three deep, with the comma operator in the first for clause. */
    total = 0;
    for (r = 0, c = 10; r < c; c--) {
        r++;
        for (n = r; n < c; n++) {
            if (n == 7)
                break;
            do
                total++;
            while (total % 5);
        }
    }
    printf("deep total = %d, r = %d, c = %d\n", total, r, c);
    return 0;
}
