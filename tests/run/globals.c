/* Global data with initializers: folded constant expressions, negative
   and extreme values of every basic type, zero fill after short brace
   lists, and several names in one declaration. */
int printf();

int i1 = 2 * 3 + 1, i2 = -2147483647 - 1, i3, i4 = 0x7fffffff;
int folded = (100 - 1) / 4 % 7 * -3;
char c1 = 'q', c2 = -128, c3 = 127;
double d1 = -0.0, d2 = 1e308, d3 = 5e-324, d4 = -1.0 / 3, d5 = 7;
float f1 = 3.4e38, f2 = 1e-40, f3 = -0.1, f4 = 2;
int iv[6] = {1, -2, 3};
double dv[4] = {0.5, -0.25};
float fv[3] = {1.5};
char cv[5] = {'a', 98, 'c'};
int *nullp = 0;
int m[2][3] = {{1, 2, 3}, {4}};
char tail;

int main()
{
    int k;

    printf("ints %d %d %d %d %d\n", i1, i2, i3, i4, folded);
    printf("chars %d %d %d\n", c1, c2, c3);
    printf("doubles %f %g %g %.17g %f\n", d1, d2, d3, d4, d5);
    printf("floats %g %g %.9g %f\n", f1, f2, f3, f4);
    for (k = 0; k < 6; k++)
        printf(" %d", iv[k]);
    for (k = 0; k < 4; k++)
        printf(" %g", dv[k]);
    for (k = 0; k < 3; k++)
        printf(" %g", fv[k]);
    for (k = 0; k < 5; k++)
        printf(" %d", cv[k]);
    printf("\nnullp is null: %d, m: %d %d %d %d %d %d, tail %d\n", nullp == 0,
           m[0][0], m[0][1], m[0][2], m[1][0], m[1][1], m[1][2], tail);
    return 0;
}
