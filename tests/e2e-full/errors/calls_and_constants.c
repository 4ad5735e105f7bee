int printf(char *fmt, ...);
int two(int a, int b);
int main(void)
{
    int x = two(1);
    x = two(1, 2, 3);
    x = printf();
    x = 5000000000;
    x = 1ll;
    return x;
}
