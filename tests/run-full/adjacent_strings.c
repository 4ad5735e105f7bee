/* Adjacent string literals are one literal: each escape stays within its
   own literal at the joins, in initializers, expressions and sizeof. */
#include <stdio.h>
#include <string.h>
#define MID "mid"
char joined[] = "ab" "cd";
/* \x takes as many hex digits as follow, so only the join ends it: the bytes are 1, 50, 4, 102,
   171, 99, 0. */
char hexes[] = "\x1" "2" "\x4" "f" "\xab" "c";
/* An octal escape takes up to three digits: "\12" "3" gives 10 and 51, while "\123" is the one
   character 83. */
char octs[] = "\1" "2" "\12" "3" "\0" "1" "\123" "4" "\7" "8";
char *ptr = "one" MID "two";
char *list[] = { "a" "b", "c" "\x41" "d" };
/* sizeof covers the joined literal, four characters and the terminating zero, so the array has 5
   elements. */
char sized[sizeof "xy" "z" "w"];
char empty[] = "" "" "";
/* "\\" is a finished backslash, so the x41 after it stays three plain characters. */
char mixed[] = "\\" "x41" "\\\\" "1";
char esc[] = "\e" "1" "\u00e9" "1" "\a" "7";
/* Prints n bytes as unsigned numbers; the length is passed in because octs holds a zero byte in
   its middle. */
static void show(const char *what, const char *s, unsigned int n)
{
    unsigned int i;
    printf("%s %u:", what, n);
    for (i = 0; i < n; i++)
        printf(" %d", (unsigned char) s[i]);
    printf("\n");
}
int main(void)
{
    char local[] = "lo" "cal" "\x3" "3";
    show("joined", joined, sizeof joined);
    show("hexes", hexes, sizeof hexes);
    show("octs", octs, sizeof octs);
    printf("%s %s %s %u\n", ptr, list[0], list[1], (unsigned int) sizeof sized);
    show("empty", empty, sizeof empty);
    show("mixed", mixed, sizeof mixed);
    show("esc", esc, sizeof esc);
    show("local", local, sizeof local);
    /* Prints 4, z and 2, since \x12 stays one character in front of the 3. */
    printf("%u %c %d\n", (unsigned int) sizeof("a" "bc"), ("x" "yz")[2], (int) strlen("\x12" "3"));
    printf("%s" "%d\n", "fmt", 42);
    return 0;
}
