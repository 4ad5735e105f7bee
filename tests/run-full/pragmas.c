/* #pragma pack as gcc reads it (push, pop, sizes, the default, _Pragma),
   and other pragmas ignored. */
int printf(const char *, ...);
#pragma pack(push, 1)
/* No padding at all: i is at 1, s at 5, and the size is 7. */
struct a { char c; int i; short s; };
/* The inner structure is packed too, 5 bytes starting at 1, so the whole takes 6. */
struct n { char c; struct { char d; int e; } in; };
#pragma pack(pop)
#pragma pack(2)
struct d { char c; int i; double x; };
#pragma pack(push)
/* A push without a number keeps 2 in force: x is at 2 and the size is 10. */
struct d2 { char c; double x; };
#pragma pack(4)
struct d4 { char c; double x; };
#pragma pack(pop)
/* The pop discards 4 and brings back 2, so i is at 2 and the size is 6. */
struct d3 { char c; int i; };
#pragma pack()
struct f { char c; int i; };
#pragma omp parallel for
#pragma GCC diagnostic ignored "-Wall"
  #  pragma weak something
_Pragma("pack(1)") struct g { char c; int i; }; _Pragma("pack()")
struct a va = { 1, 2, 3 };
int main(void)
{
    struct a x;
    x.c = 'x'; x.i = 0x12345678; x.s = -2;
    printf("%d %d %d %d %d %d %d %d %d\n", (int)sizeof(struct a), (int)sizeof(struct n), (int)sizeof(struct d),
           (int)sizeof(struct d2), (int)sizeof(struct d4), (int)sizeof(struct d3), (int)sizeof(struct f), (int)sizeof(struct g),
           (int)((char *)&x.s - (char *)&x));
    printf("%c %x %d %d %d %d\n", x.c, x.i, x.s, va.c, va.i, va.s);
    return 0;
}
