/* GNU statements and operators that c32 does not build, refused by name:
   inline assembly other than an empty template (a compiler barrier),
   labels as values with computed goto, nested functions, ?: without a
   middle operand after a test with effects, GNU complex types. */
int f(int x)
{
    asm("");
    __asm__ __volatile__("" : "+r"(x) : : "memory");
    asm("nop");
    __asm__ volatile("movl %1, %0" : "=r"(x) : "r"(x));
    static void *targets[] = { &&one, &&two };
    goto *targets[x];
one:
    return 1;
two:
    return x && 2;
}

int g(int x)
{
    int inner(int y) { return x + y; }
    return inner(1);
}

int h(int a)
{
    __complex__ double z;
    return g(a) ?: a;
}
