/* Arguments are evaluated from left to right, each call's argument list
   complete before the call; the left operand of a comma expression comes
   before its right operand and, as an argument, before the whole call.
   Plain C leaves this order open, so the expected output is written
   out. */
int printf();

int seq;

int tick(int tag)
{
    seq++;
    printf("tick %d at %d\n", tag, seq);
    return seq * 10 + tag;
}

int pair(int a, int b)
{
    printf("pair(%d, %d)\n", a, b);
    return a + b;
}

int main()
{
    int x;

    printf("sum %d\n", pair(tick(1), tick(2)));
    printf("nested %d\n", pair(pair(tick(3), tick(4)), tick(5)));
    x = (tick(6), tick(7));
    printf("comma %d\n", x);
    /* A comma expression's left operand is emitted when the comma is
       parsed, before the code of the call that encloses it. */
    printf("comma argument %d\n", pair(tick(8), (tick(9), tick(10))));
    x = 1;
    printf("x++ then x: %d %d %d\n", x++, x, ++x);
    return 0;
}
