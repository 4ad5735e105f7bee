/* Conversions on assignment and return: double to int and char with
   truncation, char to double, int to float, and constants written in
   hexadecimal, octal and as character escapes. */
int printf();

char ch;
float fl;
double db;
int in;

char to_char(double d)
{
    return d;
}

double from_char(char c)
{
    return c;
}

float third(int n)
{
    return n / 3.0;
}

int main()
{
    ch = 65.9;
    printf("ch = %d\n", ch);
    ch = -65.9;
    printf("ch = %d\n", ch);
    db = ch;
    printf("db = %f\n", db);
    fl = 16777217;
    printf("fl = %f\n", fl);
    in = fl;
    printf("in = %d\n", in);
    in = -2147483647;
    db = in;
    fl = in;
    printf("db = %f, fl = %f\n", db, fl);
    db = 2147483000.75;
    in = db;
    printf("in = %d\n", in);
    printf("to_char: %d %d %d\n", to_char(90.99), to_char(-1.5), to_char(100.0));
    printf("from_char: %f %f\n", from_char('z'), from_char(-7));
    printf("third: %.7f %.7f\n", third(1), third(-2));
    printf("hex %d %d %d, octal %d %d, zero %d\n", 0x1F, 0XfF, 0x7fffffff,
           017, 0777, 0);
    printf("chars %d %d %d %d %d\n", '\x41', '\101', '\177', 'A', ' ');
    printf("exponents %f %f %f %g\n", 1.5e2, 2e-1, .5, 1e-5);
    return 0;
}
