/* After a syntax error inside a construct, the loops, switches and blocks
   it opened are closed, and a static local's storage too: the rest of the
   function compiles as usual. */
int loops(int x)
{
    switch (x) {
    case 1:
        do
            x++;
        while (x + 1 *= 2);
        for (;;) { int y = (x; }
    }
    return x;
}
int statics(void)
{
    static const char *const words[] = { "a", >>=, "b" };
    int k = 0;
    k++;
    return k;
}
/* no type among the specifiers: an int, as gcc warns */
__inline__ implicit = 1;
__attribute__((weak)) weak_one = 6;
int use(void) { __attribute__((unused)) local = 2; return implicit + weak_one + local; }
