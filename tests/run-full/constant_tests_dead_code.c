/* Code that a constant test never runs is left out, as gcc leaves it out
   even unoptimized: the functions and the object named only there are
   defined nowhere, and the link fails if any of it is emitted.  A label
   in such code keeps what follows it (a goto or a case reaches it); data
   declared there stays. */
#include <stdio.h>

extern void never_1(void), never_2(void), never_3(void), never_4(void);
extern int never_5(void), never_6(void), never_7(void), never_8(void);
extern void never_9(int *), never_10(void), never_11(void), only_on_64bit(void);
extern int never_object;

static int trace;

static int step(int k)
{
    trace = trace * 10 + k;
    return k;
}

static void statements(int n)
{
    if (0)
        never_1();
    if (sizeof(long) == 8)
        only_on_64bit();
    if (1)
        step(1);
    else
        never_2();
    if (0) {
        if (1)
            never_3();
        else
            never_4();
    } else if (0) {
        never_object = never_5();
    } else {
        step(2);
    }
    while (0)
        never_5();
    for (int i = step(3); 0; i += never_6())
        never_7();
    do
        step(4);
    while (0);
    if (0) {
        int vla[n + 1];
        never_9(vla);
    }
    int after[n + 2];  /* a declaration after statements */
    after[n + 1] = 5;
    step(after[n + 1]);
    printf("statements %d\n", trace);
}

static void expressions(void)
{
    int r = 0;
    r += 0 && never_5();
    r += 1 || never_6();
    r += 0 ? never_7() : 20;
    r += 1 ? 300 : never_8();
    if (0 && never_5())
        never_10();
    if (1 || never_6())
        r += 4000;
    while (0 || (1 && 0 && never_7()))
        never_11();
    printf("expressions %d\n", r);
}

/* Gotos from outside into dead code run the code from the label on, with
   the data declared before it. */
static void labels(int n)
{
    int visits = 0;
    if (n > 0)
        goto inside;
    if (0) {
        static int count = 100;
        static const char *text = "dead block's data";
        never_1();
    inside:
        count++;
        visits++;
        printf("%s %d\n", text, count);
        if (visits < 2)
            goto inside;
    }
    while (0) {
        never_2();
    loop_body:
        visits += 10;
    }
    if (visits < 20)
        goto loop_body;
    if (1) {
        visits += 100;
    } else {
        never_3();
    late:
        visits += 1000;
    }
    if (visits < 1000)
        goto late;
    printf("labels %d\n", visits);
}

/* Case labels inside a dead if run as any others. */
static int cases(int n)
{
    int r = 0;
    switch (n) {
    case 0:
        r = 1;
        if (0) {
            never_4();
    case 1:
            r += 10;
            if (0) {
                never_10();
            case 2:
                r += 100;
            }
        }
        r += 1000;
        break;
    default:
        if (0)
            never_11();
        r = -1;
    }
    return r;
}

/* A case inside a loop inside a dead if: the loop's test and the start
   of its body run again after the case; a switch wholly inside dead code
   goes with it, its cases too. */
static int loop_cases(int n)
{
    int r = 0;
    switch (n) {
    case 0:
        if (0) {
            never_1();
            while (n < 3) {
                r += 1;
            case 1:
                r += 10;
                n++;
            }
        }
        break;
    default:
        if (sizeof(int) == 2) {
            switch (n) {
            case 2:
                never_2();
                break;
            default:
                never_3();
            }
        }
        r = -n;
    }
    return r;
}

int main(void)
{
    statements(3);
    expressions();
    labels(1);
    labels(0);
    for (int n = 0; n < 4; n++)
        printf("case %d: %d %d\n", n, cases(n), loop_cases(n));
    return 0;
}
