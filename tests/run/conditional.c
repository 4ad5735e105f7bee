/* ?: runs its condition, then exactly one branch; its type is the
   branches' common one; a comma in a branch runs only with its branch. */
int printf();

int trace_seq;
int table[5] = { 10, 20, 30, 40, 50 };
char text[6] = { 'h', 'e', 'l', 'l', 'o', 0 };
int one = 1 ? 1 : 2;
/* The int 1 in the untaken branch still makes the type double, and 0.5 is kept whole. */
double half = 0 ? 1 : 0.5;

int trace(int tag)
{
    /* Appends the tag as a digit. A leading 0 leaves no mark, so trace(0) then trace(3) reads as
       3. */
    trace_seq = trace_seq * 10 + tag;
    return tag;
}

int sign(int x)
{
    /* Groups to the right: the second test is reached only when x is not negative. */
    return x < 0 ? -1 : x > 0 ? 1 : 0;
}

double scale(int big, double d)
{
    /* The 3 is converted to double to match the other branch, so a zero big returns 3.0. */
    return big ? d * 2 : 3;
}

int *pick(int which)
{
    /* Index 0 yields a null pointer rather than &table[0], so callers must check before reading
       through the result. */
    return which ? &table[which] : 0;
}

void note(int tag)
{
    trace(tag);
}

int twice(int x) { return 2 * x; }
int thrice(int x) { return 3 * x; }

int main()
{
    int i; int r; int *p; double d; char *s; int (*fp)(int x);
    for (i = -2; i <= 2; i++)
        printf("%d ", sign(i));
    printf("\n");

    trace_seq = 0;
    r = trace(1) ? trace(2) : trace(3);
    printf("%d %d\n", r, trace_seq);
    trace_seq = 0;
    r = trace(0) ? trace(2) : trace(3);
    printf("%d %d\n", r, trace_seq);

    trace_seq = 0;
    r = trace(0) ? (trace(4), trace(5)) : (trace(6), trace(7));
    printf("comma: %d %d\n", r, trace_seq);
    trace_seq = 0;
    /* The middle operand needs no parentheses around its comma, since it is parsed as a full
       expression up to the colon. The trace is 145 and r is 5. */
    r = trace(1) ? trace(4), trace(5) : (trace(6), trace(7));
    printf("comma: %d %d\n", r, trace_seq);

    printf("%f %f %f\n", scale(1, 1.25), scale(0, 1.25), half);
    /* The chosen 7 arrives as 7.0, because the other branch is a double. */
    d = one ? 7 : 2.5;
    printf("%f\n", d);
    i = 2;
    printf("%d\n", i ? 'a' : 2.5 > 1);

    p = pick(3);
    printf("%d %d\n", *p, pick(0) == 0);
    p = i > 1 ? table : &table[4];
    printf("%d\n", *p);
    s = i ? text : "other";
    printf("%s %s\n", s, !i ? "yes" : "no");
    /* i is 2 here, so fp is twice and gives 14, while the call through the second ?: picks thrice
       and gives 21. */
    fp = i == 2 ? twice : thrice;
    printf("%d %d\n", fp(7), (i == 3 ? twice : thrice)(7));

    r = 0;
    for (i = 0; i < 10; i++)
        r = r + (i % 3 == 0 ? i : i % 3 == 1 ? -i : 100);
    printf("%d\n", r);

    trace_seq = 0;
    i = 0;
    /* The comma supplies 1 as the condition. Without it trace(0) would end the loop on the first
       test. */
    while (i < 3 ? (trace(i), 1) : 0)
        i++;
    printf("loop: %d %d\n", i, trace_seq);

    trace_seq = 0;
    /* Both branches are void calls, so the expression is used only for its effect. The trace is
       2121. */
    for (i = 0; i < 4; i++)
        i % 2 ? note(1) : note(2);
    printf("void: %d\n", trace_seq);

    d = 0.0;
    printf("%d %d\n", d ? 1 : 2, (d + 1) ? 1 : 2);
    p = 0;
    printf("%d\n", p ? 1 : 2);
    return 0;
}
