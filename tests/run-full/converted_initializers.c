#include <stdbool.h>
#include <stdio.h>

/* Static data initialized by an arithmetic constant of another type
   holds the constant converted as a cast converts it. */
double big = 4294967295u;
double unsigned_past_int = 3000000000u;
float rounded = 4294967295u;
double from_ull = 18446744073709551615ull;
double from_cast = (unsigned) -1;
int truncated = 2.5;
int negative = -3.9;
unsigned char small = 1.5;
short list[3] = { 1.9, -2.9, 3 };
enum E { A, B } e = 1.2;
bool b = 0.5;
long long ll = 1e18;
unsigned long long ull = 1.8e19;
float near = 16777217;
struct { int i; double x; char ch; } st = { 7.7, 3, 65.9 };

int main(void)
{
    static int in_function = 9.99;
    static double in_function_too = 4294967295u;
    printf("%.1f %.1f %.1f %.1f %.1f\n", big, unsigned_past_int, rounded, from_ull, from_cast);
    printf("%d %d %d %d %d %d %d %d\n", truncated, negative, small, list[0], list[1], list[2],
           e, b);
    printf("%lld %llu %.1f\n", ll, ull, near);
    printf("%d %.1f %c %d %.1f\n", st.i, st.x, st.ch, in_function, in_function_too);
    return 0;
}
