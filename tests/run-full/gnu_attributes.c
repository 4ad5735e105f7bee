/* GNU attributes, _Alignas and __asm__ labels: record layouts, and the
   symbols as the linker sees them (a weak definition overridden by the
   peer's, a weak reference left undefined, a section's bounds, an alias,
   an assembly name, constructors and destructors).  The C library's
   headers define __attribute__ away for a compiler without __GNUC__, so
   this file declares what it uses itself. */
int printf(const char *, ...);

/* Packing drops the padding: 1 + 4 + 2 gives 7 bytes at alignment 1. */
struct __attribute__((packed)) p1 { char c; int i; short s; };
struct p2 { char c; int i; } __attribute__((__packed__));
struct al { char c; int i __attribute__((aligned(8))); };
struct al2 { char c; } __attribute__((aligned(16)));
struct pm { char c; int i __attribute__((packed)); double d; };
/* The member's own aligned(4) overrides the record's packing, so i sits at offset 4, not 1. */
struct pa { char c; int i __attribute__((aligned(4))); } __attribute__((packed));
struct as { char c; _Alignas(8) int i; _Alignas(double) char d; };
/* a needs offset 16 and ends at 32, so p[1] starts at 39 and its s is at 44. */
struct nest { char c; struct al2 a; struct p1 p[2]; };
union un { char c[5]; int i __attribute__((aligned(8))); };

__attribute__((weak)) int hook(void) { return 1; }       /* the peer's wins */
__attribute__((weak)) int fallback(void) { return 3; }   /* no other */
/* A weak reference with no definition resolves to address zero, so main tests the address and
   neither calls nor reads it. */
extern int missing(void) __attribute__((weak));
extern int missing_data __attribute__((weak));

int entries[2] __attribute__((section("c32_table"), used)) = { 42, 43 };
int more __attribute__((section("c32_table"))) = 44;
/* The linker makes these bounds itself for a section whose name is a valid C identifier. entries
   and more put three ints there, and main subtracts the bounds to count ints, not bytes. */
extern int __start_c32_table[], __stop_c32_table[];
/* s[1] is 'i', 105, so the first call with 1 gives 1 + 1 + 105 + 3 = 110 and the second 111. main
   adds the two, so their order of evaluation does not matter. */
__attribute__((section("c32_code"))) static int in_section(int x)
{
    static int calls;
    const char *s = "literal";
    return x + ++calls + s[1] + (int) (1.5 * 2);
}

/* Constructors run before main, so ran is already 2 when main prints it. */
static int order[4], ran;
__attribute__((constructor)) static void first(void) { order[ran++] = 1; }
static void __attribute__((constructor)) second(void) { order[ran++] = 2; }
__attribute__((destructor)) static void last(void) { printf("destructor ran\n"); }

/* The label sets the symbol name, so renamed and c32_real_name are one function: c32_real_name(2)
   gives 10. */
int renamed(int) __asm__("c32_real_name");
int renamed(int x) { return x * 5; }
int c32_real_name(int);
extern int counter __asm__("c32_counter");
int counter = 11;
extern int c32_counter;

int target(void) { return 9; }
int alias_of(void) __attribute__((alias("target")));
__attribute__((visibility("hidden"))) int hidden_one = 6;

_Alignas(16) char buf[3];
int g2 __attribute__((aligned(32))) = 1;
struct al2 g3;

__attribute__((noreturn, format(printf, 1, 2), __nonnull__(1))) void never(const char *, ...);
__attribute__((unused, deprecated("x"), cold, noinline)) static int unused_fn(void) { return 0; }
__extension__ typedef long long gnu_ll;

#define SIZES(T) (int) sizeof(T), (int) _Alignof(T)
int main(void)
{
    __attribute__((unused)) int u;
    printf("%d/%d %d/%d %d/%d %d/%d\n", SIZES(struct p1), SIZES(struct p2), SIZES(struct al), SIZES(struct al2));
    printf("%d/%d %d/%d %d/%d %d/%d %d/%d\n", SIZES(struct pm), SIZES(struct pa), SIZES(struct as), SIZES(struct nest),
           SIZES(union un));
    printf("%d %d %d %d\n", (int) __builtin_offsetof(struct pm, d), (int) __builtin_offsetof(struct as, d),
           (int) __builtin_offsetof(struct nest, p[1].s), (int) __builtin_offsetof(struct pa, i));
    printf("%d %d %d %d\n", hook(), fallback(), missing ? 1 : 0, &missing_data ? 1 : 0);
    printf("%d %d %d\n", (int) (__stop_c32_table - __start_c32_table), __start_c32_table[2], in_section(1) + in_section(1));
    printf("%d %d %d %d\n", ran, order[0], order[1], alias_of());
    printf("%d %d %d %d\n", c32_real_name(2), renamed(3), c32_counter, hidden_one);
    printf("%d %d %d\n", (int) ((unsigned long) buf % 16), (int) ((unsigned long) &g2 % 32),
           (int) ((unsigned long) &g3 % 16));
    /* u goes 1, 2, 3 through both labels, and only 3 makes the exit status 0. */
    switch (u = 1) {
    case 1:
        u++;
        __attribute__((fallthrough));
    default:
        u++;
    }
    return u == 3 ? 0 : 1;
}
