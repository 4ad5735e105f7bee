/* Recursive functions: a chain of multiplications, a double recursion,
   a two-level recursion that grows fast, and mutual recursion through
   declarations made before the definitions. */
int printf();
int is_even(int n);
int is_odd(int n);

int fact(int n)
{
    if (n <= 1)
        return 1;
    return n * fact(n - 1);
}

int fib(int n)
{
    if (n < 2)
        return n;
    return fib(n - 1) + fib(n - 2);
}

int ackermann(int m, int n)
{
    if (m == 0)
        return n + 1;
    if (n == 0)
        return ackermann(m - 1, 1);
    return ackermann(m - 1, ackermann(m, n - 1));
}

int is_even(int n)
{
    if (n == 0)
        return 1;
    return is_odd(n - 1);
}

int is_odd(int n)
{
    if (n == 0)
        return 0;
    return is_even(n - 1);
}

/* Moves of the towers of Hanoi, counted and the first few printed. */
int moves;

void hanoi(int n, int from, int to, int via)
{
    if (n == 0)
        return;
    hanoi(n - 1, from, via, to);
    moves++;
    if (moves <= 7)
        printf("move %d: %d -> %d\n", n, from, to);
    hanoi(n - 1, via, to, from);
}

/* Sum of the digits, recursing on the quotient. */
int digit_sum(int n)
{
    if (n < 10)
        return n;
    return n % 10 + digit_sum(n / 10);
}

/* Binomial coefficient by Pascal's rule. */
int binom(int n, int k)
{
    if (k == 0)
        return 1;
    if (k == n)
        return 1;
    return binom(n - 1, k - 1) + binom(n - 1, k);
}

int main()
{
    int k;

    for (k = 0; k <= 12; k++)
        printf("%d! = %d\n", k, fact(k));
    for (k = 0; k <= 24; k++)
        printf("fib(%d) = %d\n", k, fib(k));
    printf("ackermann(2, 3) = %d\n", ackermann(2, 3));
    printf("ackermann(3, 3) = %d\n", ackermann(3, 3));
    printf("is_even(10) = %d, is_odd(10) = %d, is_even(7) = %d\n",
           is_even(10), is_odd(10), is_even(7));
    hanoi(10, 1, 3, 2);
    printf("hanoi(10) took %d moves\n", moves);
    printf("digit_sum(987654321) = %d\n", digit_sum(987654321));
    printf("binom(16, 8) = %d\n", binom(16, 8));
    return 0;
}
