/* Attributes keep their meaning after the C library's headers, which
   define __attribute__ away for compilers that are not GCC. */
#include <stdio.h>
#include <stdlib.h>
#include <pthread.h>
struct __attribute__((aligned(8))) A { int x; } __attribute__((packed));
struct P { char c; int i; } __attribute__((packed));
__attribute__((constructor)) static void early(void) { puts("early"); }
int main(void) { printf("%d %d %d\n", (int) sizeof(struct A), (int) sizeof(struct P), (int) _Alignof(struct A)); return 0; }
