/* Calls functions with wrong argument counts, then uses oversized and misspelt integer constants. */
int printf(char *fmt, ...);
int two(int a, int b);
int main(void)
{
    int x = two(1);
    x = two(1, 2, 3);
    x = printf();
    x = 18446744073709551616;
    x = 1lL + 2uu;
    return x;
}
