/* A walk over strings with a char pointer: length, words, vowels, and the
   string printed backwards. */
#include <stdio.h>

/* Counts the characters before the terminating zero, which is not counted; an empty string gives
   0. */
int length(char *s)
{
    int n;

    n = 0;
    while (*s != 0) {
        n++;
        s++;
    }
    return n;
}

int is_vowel(int ch)
{
    switch (ch) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
        return 1;
    }
    return 0;
}

int count_words(char *s)
{
    int words;
    int inside;

    words = 0;
    inside = 0;
    /* A word is counted at its first character, when inside turns from 0 to 1, so runs of blanks
       add nothing: "  spaces   between words " gives 3. */
    for (; *s != 0; s++) {
        if (*s == ' ')
            inside = 0;
        else if (inside == 0) {
            inside = 1;
            words++;
        }
    }
    return words;
}

void print_backwards(char *s)
{
    char *p;

    p = s + length(s);
    /* p starts at the terminating zero and steps down before it reads, so the zero is not printed
       and an empty string prints just the newline. */
    while (p != s) {
        p--;
        putchar(*p);
    }
    putchar('\n');
}

void describe(char *s)
{
    int vowels;
    char *p;

    vowels = 0;
    for (p = s; *p != 0; p++)
        vowels = vowels + is_vowel(*p);
    printf("\"%s\": %d characters, %d words, %d vowels\n",
           s, length(s), count_words(s), vowels);
    print_backwards(s);
}

int main()
{
    describe("a one pass compiler");
    describe("  spaces   between words ");
    return 0;
}
