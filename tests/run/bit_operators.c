/* ~ ! << >> & ^ | on negative, zero and large operands, shift counts 0
   and 31, and the same operators folded in constant expressions. */
int printf();

/* The smallest int is written as a subtraction because 2147483648 does not fit in an int before
   the minus applies. */
int values[7] = { 0, 1, -1, 7, -8, 2147483647, -2147483647 - 1 };
int sizes[1 << 3];
int mask = 0xff & 0x0f;
/* Unary operators bind first, then ^, then |: -1 ^ 5 is -6, and or-ing with !7, which is 0, leaves
   -6. */
int mixed = ~0 ^ 5 | !7;
int high = 1 << 31;
int down = -9 >> 1;

int classify(int x)
{
    /* The labels fold to -1, 16, 60 and 5, all distinct as a switch requires; other values reach
       the final return 0. */
    switch (x) {
    case ~0: return 1;
    case 1 << 4: return 2;
    case 0x30 | 0x0c: return 3;
    case 6 ^ 3: return 4;
    }
    return 0;
}

int main()
{
    int i; int j; int a; int b; char c; double d; int *p;
    for (i = 0; i < 7; i++) {
        a = values[i];
        printf("%d: ~%d !%d", a, ~a, !a);
        printf(" <<0 %d <<1 %d <<31 %d", a << 0, a << 1, a << 31);
        printf(" >>0 %d >>1 %d >>31 %d\n", a >> 0, a >> 1, a >> 31);
        for (j = 0; j < 7; j++) {
            b = values[j];
            printf(" %d", a & b);
            printf(" %d", a ^ b);
            printf(" %d", a | b);
        }
        printf("\n");
    }
    c = -3;
    /* c is promoted to int before each operator, so ~c is 2 and c << 4 is -48. */
    printf("char: %d %d %d %d\n", ~c, !c, c << 4, c >> 1);
    d = 0.0;
    /* Negative zero still compares equal to zero, so !-d is 1. */
    printf("not double: %d %d %d\n", !d, !(d - 0.25), !-d);
    p = 0;
    printf("not pointer: %d", !p);
    p = values;
    printf(" %d\n", !p);
    i = 5;
    printf("counts: %d %d\n", 1 << i, -256 >> i);
    printf("globals: %d %d %d %d %d\n", mask, mixed, high, down,
           8 - 8 + 0 * sizes[0]);
    printf("cases: %d %d %d %d %d\n", classify(-1), classify(16),
           classify(60), classify(5), classify(2));
    /* Shifts bind tighter than & and |, so 3 << 2 | 1 is 13. */
    printf("folded: %d %d %d %d\n", ~5, !0, 3 << 2 | 1, -16 >> 2 & 0xff);
    return 0;
}
