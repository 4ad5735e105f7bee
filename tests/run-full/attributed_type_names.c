/* Attributes inside a type name's nested declarator, as in
   (int (ATTR *)(void)): what they say of a function is left out. */
#include <stdio.h>

#define ATTR __attribute__((__noinline__))
static int ATTR answer(void) { return 42; }

int main(void)
{
    void *fp = (void *) &answer;
    int a = ((ATTR int (*)(void)) fp)();
    int b = ((int (ATTR *)(void)) fp)();
    int (__attribute__((unused)) *named)(void) = answer;
    printf("%d %d %d %d\n", a, b, named(), (int) sizeof(int (ATTR *)[3]));
    return 0;
}
