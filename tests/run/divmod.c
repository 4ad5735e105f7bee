/* Integer division truncates toward zero and the remainder takes the
   sign of the dividend, for every sign combination, computed at run
   time and folded at compile time. */
int printf();

int vals[6] = {7, -7, 2, -2, 1, -1};
int big = 2147483647;

int main()
{
    int i;
    int j;
    int a;
    int b;

    for (i = 0; i < 6; i++)
        for (j = 0; j < 6; j++) {
            a = vals[i];
            b = vals[j];
            printf("%d / %d = %d, %d %% %d = %d\n", a, b, a / b, a, b, a % b);
        }
    printf("folded: %d %d %d %d %d %d %d %d\n", 7 / -2, -7 / 2, -7 / -2,
           7 % -2, -7 % 2, -7 % -2, -17 / 5, -17 % 5);
    a = big;
    printf("big / 3 = %d, big %% 10 = %d, -big / 7 = %d, -big %% 7 = %d\n",
           a / 3, a % 10, -a / 7, -a % 7);
    a = -1000000;
    b = 37;
    printf("%d %d %d\n", a / b * b + a % b, a / -b, a % -b);
    printf("(a + b) * (a - b) / b = %d\n", (a + b) * (a - b) / b);
    return 0;
}
