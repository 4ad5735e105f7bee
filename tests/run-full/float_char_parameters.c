/* float, char and short parameters and results: a prototyped float
   argument is passed as a float, an unprototyped or variadic one as a
   double; char arguments are converted to the parameter's width and
   sign, and read back so. */
int printf(const char *, ...);

float half(float x) { return x / 2; }
float sum3(float a, double b, float c) { return a + b + c; }
signed char dec(signed char c) { return c - 1; }
unsigned char inc(unsigned char c) { return c + 1; }
int chars(char a, unsigned char b, short c, unsigned short d) { return a + b + c + d; }
float *where(float *p, float v) { *p = v; return p; }
double unproto();

double unproto(double d) { return d * 2; }

int main(void)
{
    float f = 3.5f, g;
    float (*fp)(float) = half;
    printf("%g %g %g\n", half(f), half(7), fp(-1.25f));
    printf("%g %g\n", sum3(1.5f, 2.25, 3), sum3(f, f, f));
    printf("%d %d %d %d\n", dec(-128), dec(300), inc(255), inc(-2));
    printf("%d %d\n", chars(200, 300, 70000, -1), chars(-1, -1, -1, -1));
    printf("%g", *where(&g, 0.1f));
    printf(" %g\n", g);
    printf("%g %g\n", unproto(f), unproto(1.0f));
    printf("%g\n", (double) half(f) + half(1));
    return dec(1);
}
