/* Wide string literals: arrays of wchar_t (long) holding code points,
   from escapes and from UTF-8 source characters. */
#include <stdio.h>
#include <stddef.h>
static wchar_t greeting[] = L"h\xe9llo \u20ac\U0001F600";
/* Two letters, the terminator and one zero fill, so show prints 97 98 0 0. */
static long fixed[4] = L"ab";
/* C lets a string initializer drop its terminator when the array is exactly full; sum stops only
   at a zero, so this array must not go to it. */
static long exact[2] = L"ab";
static const long *pointer = L"pq" L"rs";
static const wchar_t *table[] = { L"one", L"", 0 };
static long sum(const long *s)
{
    long total = 0;
    while (*s)
        total += *s++;
    return total;
}
/* The length is passed in because the arrays shown may hold zeros inside or have no terminator at
   all. */
static void show(const wchar_t *s, unsigned int n)
{
    unsigned int i;
    for (i = 0; i < n; i++)
        printf("%ld ", (long) s[i]);
    printf("\n");
}
int records(void);
int main(void)
{
    wchar_t local[] = L"xy\0z";
    long padded[6] = L"é€";
    /* Joining with a wide literal makes the unprefixed piece wide too, and ending the literal
       after \x41 keeps b from being read as another hex digit. Six elements: a, A, b, c, 255, 0. */
    const wchar_t *joined = L"a\x41" L"b" "c\377";
    printf("%u %u %u %u\n", (unsigned int) sizeof L"ab", (unsigned int) sizeof L"",
           (unsigned int) sizeof greeting, (unsigned int) sizeof local);
    show(greeting, sizeof greeting / sizeof greeting[0]);
    show(fixed, 4);
    show(exact, 2);
    show(pointer, 5);
    show(local, 5);
    show(padded, 6);
    show(joined, 6);
    printf("%ld %ld %ld\n", (long) L"ab"[1], sum(L"\1\2\3"), (long) *table[0]);
    printf("%ld %d\n", (long) table[1][0], table[2] == 0);
    printf("%ld\n", (long) sizeof(L"a" "bc"));
    return records();
}

/* In a structure and in braces too. */
struct named { int n; long name[4]; } record = { 1, L"ab" };
long braced[] = { L"xyz" };
int records(void)
{
    struct named local = { 2, L"q" };
    long inner[3] = { L"k" };
    printf("%d %ld %ld %u %ld %ld %ld\n", record.n, record.name[1], local.name[0],
           (unsigned int) sizeof braced, braced[2], inner[0], inner[1]);
    return 0;
}
