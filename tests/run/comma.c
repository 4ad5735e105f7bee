/* The comma operator: the left operand runs before anything of the right
   operand, also when the right operand holds another comma, and a comma
   in a loop's condition or step runs every time round the loop. */
int printf();

int trace_seq;
int calls;

int trace(int tag)
{
    /* Each call appends its tag as one decimal digit, so the number reads as the order of calls.
       Tags must stay in 0 to 9, and main resets it to 0 before each trace. */
    trace_seq = trace_seq * 10 + tag;
    return tag;
}

int bump()
{
    calls = calls + 1;
    /* Returns ten times the new count, so a result can't be mistaken for calls itself. */
    return calls * 10;
}

int main()
{
    int i; int j; int k; int x; int y; int w; int n;

    k = 0;
    for (i = 0, j = 0; i < 5; i++, j = j + 2)
        k = k + 1;
    printf("for: %d %d %d\n", i, j, k);

    k = 0;
    /* The failing test still runs its left operand, so k ends at 4 while i ends at 3. */
    for (i = 0; k = k + 1, i < 3; i++)
        ;
    printf("for test: %d %d\n", i, k);

    i = 0; j = 0;
    while (j = j + 1, i < 3)
        i++;
    printf("while: %d %d\n", i, j);

    i = 0; j = 0;
    do
        i++;
    while (j = j + 1, i < 4);
    printf("do: %d %d\n", i, j);

    trace_seq = 0;
    /* Init 1, then test, body, step as 2 4 3 twice, then the last failing test 2: 12432432. */
    for (trace(1), i = 0; trace(2), i < 2; trace(3), i++)
        trace(4);
    printf("for trace: %d\n", trace_seq);

    trace_seq = 0;
    i = 0;
    /* The call is multiplied by 0, so it leaves its digit without changing how i counts. The
       result is 56756756. */
    while (trace(5), (trace(6), i < 2))
        i = i + 1 + trace(7) * 0;
    printf("while trace: %d\n", trace_seq);

    trace_seq = 0;
    i = 0;
    do
        trace(1);
    while (trace(2), i++, i < 2);
    printf("do trace: %d\n", trace_seq);

    x = 0; y = 7; w = 0;
    x = 1, (y = x, w = 5);
    printf("nested: %d %d %d\n", x, y, w);

    n = 3; calls = 0;
    /* The first bump() result, 10, is dropped. w reads calls as 1 before the second bump() returns
       20. */
    y = (bump(), (w = calls, bump()));
    printf("nested calls: %d %d %d\n", y, w, n);

    x = 0;
    /* Assignment binds tighter than the comma, so x takes 2 from the parentheses before y and w
       are set to 2 and 4. */
    x = (x = 1, x + 1), (y = x, w = x * 2);
    printf("two nested: %d %d %d\n", x, y, w);

    trace_seq = 0;
    x = (trace(1), (trace(2), (trace(3), trace(4))));
    printf("deep: %d %d\n", x, trace_seq);

    /* i and j meet at 5, and k sees the already lowered j, giving 10. */
    for (i = 0, j = 10; i < j; i++, (j--, k = i + j))
        ;
    printf("nested step: %d %d %d\n", i, j, k);

    /* Starts from i = 5 and j = 5 left by the loop above. j is raised in the failing test too, so
       it ends at 10. */
    while (i = i - 1, (j = j + 1, i > 0))
        ;
    printf("nested test: %d %d\n", i, j);

    trace_seq = 0;
    if (trace(1), (trace(2), 1))
        trace(3);
    printf("if: %d\n", trace_seq);
    return 0;
}
