/* Variadic definitions and <stdarg.h>: the arguments past the named
   parameters read with va_arg, copied with va_copy and passed on to the
   C library's v-functions, whatever the type of the last named one. */
#include <stdio.h>
#include <stdarg.h>

int count(int n, ...) { return n; }

int isum(int n, ...);

int isum(int n, ...)
{
    va_list ap;
    int s = 0;
    va_start(ap, n);
    while (n-- > 0)
        s += va_arg(ap, int);
    va_end(ap);
    return s;
}

/* double, float and char last parameters; char and float arguments
   arrive promoted */
double dsum(double start, ...)
{
    va_list ap;
    double s = start, d;
    va_start(ap, start);
    while ((d = va_arg(ap, double)) != 0)
        s += d;
    va_end(ap);
    return s;
}

double fmix(float scale, char n, ...)
{
    va_list ap, again;
    double s = 0;
    int k;
    va_start(ap, n);
    va_copy(again, ap);
    for (k = 0; k < n; k++)
        s += va_arg(ap, int) * scale;
    for (k = 0; k < n; k++)
        s += va_arg(again, int);
    va_end(again);
    va_end(ap);
    return s;
}

char *pick(int k, ...)
{
    va_list ap;
    char *s;
    va_start(ap, k);
    do
        s = va_arg(ap, char *);
    while (k-- > 0);
    va_end(ap);
    return s;
}

void logf_to(FILE *out, const char *fmt, ...)
{
    va_list ap;
    fprintf(out, "log: ");
    va_start(ap, fmt);
    vfprintf(out, fmt, ap);
    va_end(ap);
}

int format(char *buf, int size, const char *fmt, ...)
{
    va_list ap;
    int n;
    va_start(ap, fmt);
    n = vsnprintf(buf, size, fmt, ap);
    va_end(ap);
    return n;
}

int main(void)
{
    char buf[16];
    int (*fp)(int, ...) = isum;
    char c = 'a';
    short h = -7;
    printf("%d %d %d %d\n", count(0, 1, 2), isum(3, 10, 20, 30), isum(0), fp(2, c, h));
    printf("%g %g\n", dsum(0.5, 1.0, 2.5f, 0.25, 0.0), dsum(1.0, 0.0));
    printf("%g\n", fmix(0.5f, 3, 2, c, h));
    printf("%s %s\n", pick(0, "zero", "one"), pick(2, "zero", "one", "two"));
    logf_to(stdout, "%d-%s-%g-%c\n", 42, "x", 1.5, 'q');
    printf("%d [%s]\n", format(buf, sizeof buf, "%05d|%s", 12, "truncated text"), buf);
    return 0;
}
