/* The character and phrase helpers driven by computed values: digits
   chosen by a switch over the decimal digits of a number, and phrases
   chosen by loop counters. */
int a, b, c, x, i, j;
float z;
int print_7(), print_1(), print_2(), print_newline(), print_is(),
    print_awesomest_nl(), print_awesomest(), print_hello(), print_dots(),
    print_j(), print_looping_looping_looping(), print_712(), print_z();

/* Prints the digits 1, 2 and 7 of n from the most significant one;
   other digits print as dots. */
void digits(int n)
{
    if (n >= 10)
        digits(n / 10);
    switch (n % 10) {
    case 1:
        print_1();
        break;
    case 2:
        print_2();
        break;
    case 7:
        print_7();
        break;
    default:
        print_dots();
    }
}

int main()
{
    digits(712);
    print_is();
    print_awesomest_nl();
    digits(27172);
    print_newline();
    for (c = 3; c > 0; c = c - 1)
        print_looping_looping_looping();
    for (i = 0; i < 3; i++) {
        for (j = 0; j <= i; j++)
            print_j();
        print_newline();
    }
    print_712();
    print_awesomest();
    print_dots();
    z = 1;
    for (i = 0; i < 4; i++) {
        z = z / -4;
        print_z();
    }
    print_hello();
    return 0;
}
