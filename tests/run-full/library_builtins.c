/* GNU builtins that are library functions under another name (called
   without a declaration of their own, with their prototypes' conversions),
   libgcc's bit counts, __builtin_prefetch's evaluated address,
   __builtin_trap's invalid instruction, the qualifiers that
   __builtin_types_compatible_p compares, and inline assembly's empty
   template (a compiler barrier that changes nothing). */
#include <signal.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

static int g;
static int calls;
static int *counted(void)
{
    calls++;
    return &g;
}

int main(void)
{
    char b[20];
    __builtin_memset(b, 'x', 19);
    b[19] = 0;
    __builtin_memcpy(b, "hi", 2);
    __builtin_memmove(b + 1, b, 3);
    __builtin_printf("%s %u %d %d\n", b, (unsigned) __builtin_strlen(b),
                     __builtin_strcmp("a", "b") < 0, __builtin_memcmp(b, "hhi", 3));
    char *m = __builtin_malloc(10);
    __builtin_strcpy(m, "abc");
    __builtin_sprintf(b, "%s!%d", __builtin_strchr(m, 'b'), __builtin_abs(-3));
    __builtin_puts(b);
    __builtin_free(m);
    printf("%d %d %d %d %d %d\n", __builtin_popcount(0xff0fu), __builtin_popcountll(~0ULL),
           __builtin_clz(1), __builtin_clzll(1ULL << 40), __builtin_ctz(0x100), __builtin_ctzll(1ULL << 40));
    printf("%d %d %d %d %d %d %x\n", __builtin_parity(7), __builtin_parityll(3ULL << 40), __builtin_ffs(8),
           __builtin_ffsll(1ULL << 35), __builtin_clrsb(-1), __builtin_clrsbll(1), __builtin_bswap32(0x12345678));
    printf("%llx %g\n", __builtin_bswap64(0x0102030405060708ULL), __builtin_copysign(2.5, -1.0));
    /* an operand converted as the prototype has it */
    printf("%d\n", __builtin_popcountll(-1));
    __builtin_prefetch(&b[g++]);
    __builtin_prefetch(b, 0, 3);
    asm("");
    __asm__ __volatile__("" : "+r"(g) : : "memory");
    asm volatile("" : "=r"(g) : "0"(g));
    int tied = 1, kept = 7;
    __asm__("" : "=r"(tied), "+m"(kept) : "0"(tied + 41), "r"(kept));
    asm("" : "+r"(*counted()));
    int z = 0;
    if (__builtin_expect(g == 1, z++))
        z += 10;
    printf("%d %d %d %d %d\n", g, tied, kept, calls, z);
    printf("%d %d %d %d %d\n", __builtin_types_compatible_p(char *, const char *),
           __builtin_types_compatible_p(const int, int), __builtin_types_compatible_p(char *const, char *),
           __builtin_types_compatible_p(const char *, const char *), __builtin_constant_p("hi"));
    fflush(stdout);
    pid_t child = fork();
    if (child == 0)
        __builtin_trap();
    int status;
    waitpid(child, &status, 0);
    printf("%d\n", WIFSIGNALED(status) && WTERMSIG(status) == SIGILL);
    __builtin_exit(g + 2);
}
