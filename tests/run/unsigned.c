/* Unsigned objects can be assigned to, and their values assigned on to
   doubles and chars: the conversions keep values of 2^31 and above
   positive, and unsigned chars are widened with zeros. */
int printf();

unsigned int u;
unsigned char uc;
double d;
char c;

int main()
{
    u = -1;
    d = u;
    printf("-1 as unsigned = %.1f\n", d);
    u = 3e9;
    d = u;
    printf("3e9 through unsigned = %.1f\n", d);
    u = 2147483648.0;
    d = u;
    printf("2^31 through unsigned = %.1f\n", d);
    u = 123.9;
    d = u;
    printf("123.9 through unsigned = %.1f\n", d);
    uc = 300;
    d = uc;
    printf("300 as unsigned char = %.1f\n", d);
    uc = 200.7;
    d = uc;
    c = uc;
    printf("200.7 as unsigned char = %.1f, as char %d\n", d, c);
    c = -1;
    uc = c;
    d = uc;
    printf("char -1 as unsigned char = %.1f\n", d);
    u = 4000000200.0;
    uc = u;
    c = u;
    d = uc;
    printf("low byte of 4000000200: %.1f, as char %d\n", d, c);
    return 0;
}
