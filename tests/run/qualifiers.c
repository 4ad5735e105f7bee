/* Storage classes and qualifiers on globals, parameters and locals
   change nothing in the code: const and volatile objects are read and
   written as plain ones, register and auto locals live in the frame,
   and an extern declaration refers to a global defined later. */
int printf();

const double pi = 3.14159;
volatile int ticks;
static int hidden = 12;
extern int later;
const char *names[2];

int scaled(const int n, register int by)
{
    return n * by;
}

int main()
{
    register int k;
    auto int sum;
    const char *s;

    sum = 0;
    for (k = 0; k < 5; k++) {
        ticks++;
        sum = sum + scaled(k, hidden);
    }
    s = "const text";
    names[1] = s;
    later = later + 1;
    printf("%f %d %d %s %d\n", pi * 2, ticks, sum, names[1], later);
    return 0;
}

int later = 41;
