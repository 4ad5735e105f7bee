#include <stdio.h>

/* Escapes too large for their character type keep their low bits. */
char *s = "\x100" "A";
char t[] = "\x41BCz\777q";
long *w = L"\x123456789" L"\x0000000041";

int main(void)
{
    printf("%d %d | %d %d %d %d %d\n", s[0], s[1], t[0], t[1], t[2], t[3], (int) sizeof t);
    printf("%lx %lx | %d %d %d\n", w[0], w[1], '\x1ff', '\400', (int) L'\x0000000042');
    return 0;
}
