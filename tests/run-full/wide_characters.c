/* Wide character constants: wchar_t, their type, is a 4-byte long; an
   escape keeps all of its value and a raw character is read as UTF-8. */
#include <stdio.h>
#include <stddef.h>
#include <stdlib.h>
int main(void)
{
    wchar_t w = L'x';
    wchar_t codes[] = { L'a', L'\xff', L'\377', L'\x20ac', L'é', L'\u20ac', L'\U0001F600', L'\n', L'\0', L'\'' };
    unsigned int i;
    printf("%u %u %ld\n", (unsigned int) sizeof w, (unsigned int) sizeof L'a', (long) w);
    for (i = 0; i < sizeof codes / sizeof codes[0]; i++)
        printf("%ld ", (long) codes[i]);
    printf("\n%d %d\n", L'a' == 'a', L'\xff' > 0);
    return 0;
}
