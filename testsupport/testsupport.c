/* Print helpers for compiled test programs.  They show the values of
   globals that the test program itself defines, so these stay undefined
   references here and the program must define all seven. */
#include <stdio.h>

extern int a, b, c, x, i, j;
extern float z;

int print_abc(void) { return printf("a = %d; b =  %d; c = %d\n", a, b, c); }
int print_x(void) { return printf("x = %d\n", x); }
int print_z(void) { return printf("z = %e\n", (double)z); }
int print_oops(void) { return puts("oops!"); }
int print_7(void) { return putchar('7'); }
int print_1(void) { return putchar('1'); }
int print_2(void) { return putchar('2'); }
int print_newline(void) { return putchar('\n'); }
int print_is(void) { return printf(" is "); }
int print_awesomest_nl(void) { return puts("awesomest"); }
int print_outer(void) { return printf("OUTER: a = %d\n", a); }
int print_inner(void) { return printf("INNER: b = %d\n", b); }
int print_inner_inner(void) { return printf("INNER INNER: c = %d\n", c); }
int print_looping(void) { return printf("LOOPING: x = %d\n", x); }
int print_looping_looping(void)
{
    return printf("LOOPING LOOPING: b = %d\n", b);
}
int print_looping_looping_looping(void)
{
    return printf("LOOPING LOOPING LOOPING: c = %d\n", c);
}
int print_one(void) { return puts("a is one"); }
int print_two(void) { return puts("a is two"); }
int print_three(void) { return puts("a is three"); }
int print_dunno(void) { return puts("dunno what a is"); }
int print_just(void) { return puts("c just is"); }
int print_isnt(void) { return puts("c isn't"); }
int print_hello(void) { return puts("hello"); }
int print_712(void) { return printf("712 "); }
int print_is_the(void) { return printf("is the "); }
int print_awesomest(void) { return printf("awesomest"); }
int print_dots(void) { return puts("..."); }

/* Fixed answers for the one program that classifies numbers with it:
   36 and 6 are "composite", everything else "prime". */
int prime(void)
{
    if (x == 36)
        return 0;
    if (x == 6)
        return 0;
    return 1;
}

int process_prime(void) { return puts("process prime"); }
int process_composite(void) { return puts("process composite"); }
int print_nl(void) { return putchar('\n'); }
int print_dot(void) { return putchar('.'); }
int print_even(void) { return putchar('E'); }
int print_odd(void) { return putchar('O'); }
int print_j(void) { return putchar('j'); }
int print_i_j_values(void) { return printf("i = %d; j = %d\n", i, j); }
