#include <stdio.h>

/* A value returned by a void function is evaluated for its effects. */
struct S { int a; } s;
int calls;
int bump(void) { return ++calls; }
void string(void) { return "str"; }
void call(void) { return bump(); }
void record(void) { return s; }
void real(void) { return calls * 1.5; }
void nothing(void) { return string(); }

int main(void)
{
    string();
    call();
    record();
    real();
    nothing();
    call();
    printf("%d\n", calls);
    return 0;
}
