/* Constants typed as C types them (4000000000u, -1u, 0xffffffff) and folded
   with unsigned semantics. */
int printf(char *fmt, ...);
unsigned int big = 4000000000u / 3;
int main()
{
    int i = -1;
    printf("%u %u\n", 4000000000u / 3, big);
    printf("%d %d %d\n", -1 < 1u, i < 1u, 0xffffffff > 0);
    printf("%u %u\n", 0x80000000 >> 4, -1u >> 28);
    printf("%d %u\n", (int) 4294967295u, (unsigned) -5 % 10);
    printf("%u\n", 3000000000u + 2000000000u);
    switch (2u) { case 2: printf("two\n"); }
    return 0;
}
