/* The C library through its own headers: errno through its accessor,
   setjmp and longjmp, time and strftime, qsort and bsearch, strtol and
   strtod, signals, locales, wide characters, printf's conversions, the
   classifying macros of <math.h>. */
#include <ctype.h>
#include <errno.h>
#include <inttypes.h>
#include <limits.h>
#include <locale.h>
#include <math.h>
#include <setjmp.h>
#include <signal.h>
#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wchar.h>
#include <wctype.h>

/* Runs one library facility after another from main and prints what each returns. Two file-scope
   objects carry control or data around ordinary calls: back takes deeper's longjmp to the latest
   setjmp in main, and caught hands the signal number from the handler to main. */
static jmp_buf back;
static volatile sig_atomic_t caught;

static void deeper(int n)
{
    if (n == 0)
        longjmp(back, 42);
    deeper(n - 1);
}

static void on_signal(int sig) { caught = sig; }

/* Subtracting two comparisons gives -1, 0 or 1 and cannot overflow, as x - y could for distant
   ints. */
static int by_value(const void *a, const void *b)
{
    int x = *(const int *) a, y = *(const int *) b;
    return (x > y) - (x < y);
}

int main(void)
{
    int values[] = { 9, -3, 27, 0, 14, 5 };
    int key = 14, *found;
    char buf[64], *end;
    struct tm *tm;
    time_t when = 86400 * 365;
    int jumped;
    long big;
    int64_t wide = INT64_C(-1234567890123);
    uint32_t word = UINT32_MAX;
    size_t n = sizeof values / sizeof values[0];
    wchar_t ws[] = L"Wide";

    /* Library calls never reset errno to zero, so it is cleared before the ERANGE test. */
    errno = 0;
    big = strtol("99999999999999", &end, 10);
    printf("%ld %d %s\n", big, errno == ERANGE, *end == '\0' ? "end" : end);
    big = (long) strtod("2.5e3xyz", &end);
    printf("%ld %s\n", big, end);
    jumped = 0;
    /* The first return is 0 and starts the recursion; at n == 0 longjmp makes setjmp return again
       with 42, so the break after deeper is not reached. */
    switch (setjmp(back)) {
    case 0:
        deeper(10);
        break;
    case 42:
        jumped = 42;
        break;
    }
    if (!setjmp(back))
        deeper(2);
    printf("jumped %d\n", jumped);
    tm = gmtime(&when);
    strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", tm);
    printf("%s %d\n", buf, tm->tm_yday);
    /* bsearch needs the order that qsort makes with the same comparison: -3 0 5 9 14 27, which
       puts 14 at index 4. */
    qsort(values, n, sizeof values[0], by_value);
    found = bsearch(&key, values, n, sizeof values[0], by_value);
    printf("%d %d %d\n", values[0], values[n - 1], (int) (found - values));
    signal(SIGUSR1, on_signal);
    raise(SIGUSR1);
    printf("signal %d\n", caught == SIGUSR1);
    printf("%s %d %d\n", setlocale(LC_ALL, "C"), isalpha('x') != 0, toupper('q'));
    printf("%zu %lld %" PRId64 " %" PRIu32 " %x %o %e %g %c %5.2s|\n", n, (long long) wide, wide,
           word, 255u, 8, 1234.5, 0.0001, 'z', "abc");
    printf("%d %d %d\n", (int) wcslen(ws), iswupper(ws[0]) != 0, (int) towlower(ws[0]));
    printf("%d %d\n", isnan(NAN) != 0, isinf(HUGE_VAL) != 0);
    printf("%d %d\n", INT_MAX == INT32_MAX, (bool) 5);
    snprintf(buf, sizeof buf, "%p", (void *) &when);
    printf("%d\n", strncmp(buf, "0x", 2) == 0);
    return EXIT_SUCCESS;
}
