/* Programs that show their globals through the print helpers of the
   test support library instead of calling printf. */
int a, b, c, x, i, j;
float z;
/* The helpers are called with no arguments, so whatever they are to show must be in the globals
   before the call. */
int print_abc(), print_x(), print_z(), print_outer(), print_inner(),
    print_inner_inner(), print_looping(), print_looping_looping(),
    print_one(), print_two(), print_three(), print_dunno(), print_just(),
    print_isnt(), print_712(), print_is_the(), print_awesomest_nl(),
    print_dot(), print_even(), print_odd(), print_nl(), prime(),
    process_prime(), process_composite(), print_i_j_values(), print_oops();

int numbers[6] = {4, 6, 7, 36, 11, 1};

void name_a()
{
    /* Switches on the global a, so the caller sets it first. Values outside 1 to 3 reach the
       default. */
    switch (a) {
    case 1:
        print_one();
        break;
    case 2:
        print_two();
        break;
    case 3:
        print_three();
        break;
    default:
        print_dunno();
    }
}

int main()
{
    int k;

    a = 1;
    b = 2 * a + 1;
    /* With a = 1 and b = 3 this is 8, and x then becomes -8. */
    c = b * b - a;
    print_abc();
    x = -c;
    print_x();
    z = 0.5;
    z = z * 3;
    print_z();
    /* Negation comes first, then the division: 1.5 becomes -0.1875. */
    z = -z / 8;
    print_z();

    /* The loop counters are the globals themselves, so a helper that wrote them would change how
       often these loops run. */
    for (a = 0; a < 2; a++) {
        print_outer();
        for (b = 0; b < 2; b++) {
            print_inner();
            for (c = 0; c < 2; c++)
                print_inner_inner();
        }
    }

    x = 3;
    while (x > 0) {
        print_looping();
        b = x;
        do {
            print_looping_looping();
            b--;
        } while (b > x - 2);
        x--;
    }

    /* Covers both sides of the handled range, and leaves a at 5 for the check near the end of
       main. */
    for (a = 0; a <= 4; a++)
        name_a();

    c = 5;
    if (c)
        print_just();
    c = 0;
    if (c)
        print_just();
    else
        print_isnt();

    for (k = 0; k < 6; k++) {
        /* x is set before both calls because neither takes an argument. The counter k is local, so
           helpers can't disturb it. */
        x = numbers[k];
        print_x();
        if (prime())
            process_prime();
        else
            process_composite();
    }

    for (k = 0; k < 10; k++) {
        print_dot();
        if (k % 2 == 0)
            print_even();
        else
            print_odd();
    }
    print_nl();

    for (i = 0; i < 3; i++)
        for (j = i; j < 3; j++)
            print_i_j_values();

    print_712();
    print_is_the();
    print_awesomest_nl();
    /* Nothing in main writes a after the name_a loop, so it still holds 5 here. */
    if (a == 5)
        print_oops();
    return 0;
}
