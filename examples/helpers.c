/* The print helpers of libtestsupport.a.  They show the globals a, b, c,
   x, z, i and j, which every program that calls a helper must define. */
int a;
int b;
int c;
int x;
float z;
int i;
int j;

int print_abc();
int print_z();
int print_i_j_values();
int print_712();
int print_is_the();
int print_awesomest_nl();

int main()
{
    /* Fibonacci numbers: c is the sum of the two before it. */
    a = 0;
    b = 1;
    for (x = 0; x < 6; x++) {
        c = a + b;
        print_abc();
        a = b;
        b = c;
    }

    for (z = 0.5; z < 20; z = z * 3)
        print_z();

    for (i = 1; i <= 3; i++)
        for (j = i; j <= 3; j++)
            print_i_j_values();

    print_712();
    print_is_the();
    print_awesomest_nl();
    return 0;
}
