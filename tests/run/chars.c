/* Characters: arithmetic on promoted chars, negative chars, char arrays
   walked with pointers, functions that return char, and character
   constants with escapes. */
int printf();
int putchar();

char buf[64];
char word[8] = {'w', 'o', 'r', 'd'};
char small = -3;

int length(char *s)
{
    char *p;

    p = s;
    while (*p)
        p++;
    return p - s;
}

char upper(char c)
{
    if (c >= 'a')
        if (c <= 'z')
            return c - 'a' + 'A';
    return c;
}

char last(char *s)
{
    return s[length(s) - 1];
}

/* Copies s into buf backwards; returns buf. */
char *reverse(char *s)
{
    char *d;
    char *e;

    e = s + length(s);
    d = buf;
    while (e > s)
        *d++ = *--e;
    *d = '\0';
    return buf;
}

int compare(char *a, char *b)
{
    while (*a == *b) {
        if (*a == 0)
            return 0;
        a++;
        b++;
    }
    return *a - *b;
}

int count(char *s, char c)
{
    int n;

    n = 0;
    for (; *s; s++)
        if (*s == c)
            n++;
    return n;
}

int main()
{
    char c;
    char *s;
    int k;

    s = "Hello, World";
    printf("length = %d, last = %c\n", length(s), last(s));
    for (; *s; s++)
        putchar(upper(*s));
    putchar('\n');
    printf("reverse: %s\n", reverse("stressed"));
    printf("compare: %d %d %d %d\n", compare("abc", "abc"),
           compare("abc", "abd") < 0, compare("b", "a") > 0, compare("", "a") < 0);
    printf("count: %d\n", count("mississippi", 's'));
    printf("word = %s, word[5] = %d\n", word, word[5]);

    /* Chars wrap when stored, and are sign-extended when read. */
    c = 127;
    c++;
    printf("127 + 1 as char = %d\n", c);
    c = 200;
    printf("200 as char = %d\n", c);
    c = small * 2;
    printf("small * 2 = %d, small = %d, -small = %d\n", c, small, -small);
    c = 'A';
    c = c + 25;
    printf("c = %c (%d), c - 'A' = %d\n", c, c, c - 'A');
    printf("escapes: %d %d %d %d %d\n", '\n', '\t', '\\', '\'', '\0');
    printf("quote \"inside\" and tab\tdone\n");

    /* Fill buf with the alphabet through an index and read it back. */
    for (k = 0; k < 26; k++)
        buf[k] = 'a' + k;
    buf[26] = 0;
    printf("%s\n", buf);
    s = buf + 26;
    while (s > buf) {
        --s;
        if ((s - buf) % 5 == 0)
            putchar(*s);
    }
    putchar('\n');
    c = buf[3]--;
    printf("c = %c, buf[3] = %c, ++buf[0] = %c\n", c, buf[3], ++buf[0]);
    return 0;
}
