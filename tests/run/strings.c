/* String literals hold the bytes C gives their escapes, also where the
   assembler would read the same spelling differently. */
int printf();

void dump(char *s, int n)
{
    int i;

    for (i = 0; i < n; i++)
        printf("%d ", s[i]);
    printf("\n");
}

int main()
{
    dump("\a\b\f\n\r\t\v", 8);
    dump("\\\"\'\?", 5);
    dump("\e\E", 3);
    dump("\18\19\0018\0019\7\77\777", 11);
    dump("\0\00\000\0000", 6);
    dump("\400\1234", 4);
    dump("\8\9\X41\q\%\(", 9);
    dump("\x41\x141\x0041\xfff\x7g", 7);
    dump("\u00e9\u20ac\U0001F600\u0024\u0040\u0060", 13);
    dump("caf\303\251 \377", 8);
    dump("%d\n%s\t%5.2f", 13);
    return 0;
}
