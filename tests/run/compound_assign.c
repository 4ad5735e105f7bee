/* Compound assignment: the target's address is computed once, the
   operation is the binary operator's, the result is converted back and
   is the value of the expression. */
int printf();

int calls;
int a[6] = { 1, 2, 3, 4, 5, 6 };
double da[3] = { 1.5, 2.5, 3.5 };
char ca[3] = { 'a', 'b', 'c' };
int *slot;

int *where()
{
    calls++;
    return slot;
}

int main()
{
    int i; int x; char c; double d; float f; int *p; int r;

    i = 0;
    /* i must advance once per statement. Computing the index twice would touch other elements and
       leave i beyond 3. */
    a[i++] += 10;
    a[i++] -= 10;
    a[i++] *= -3;
    printf("%d: %d %d %d\n", i, a[0], a[1], a[2]);

    /* where() counts its calls, so a target evaluated twice would show as more than 3. The element
       goes 5, 6, 24, 27. */
    slot = &a[4];
    calls = 0;
    *where() += 1;
    *where() <<= 2;
    *where() |= 3;
    printf("%d %d\n", calls, a[4]);

    x = -17;
    r = (x /= 4);
    printf("%d %d", r, x);
    x = -17; x %= 5; printf(" %d", x);
    x = 100; x <<= 3; printf(" %d", x);
    /* Expects a right shift that keeps the sign: -100 becomes -25. */
    x = -100; x >>= 2; printf(" %d", x);
    x = 0x5a; x &= 0x0f; printf(" %d", x);
    x ^= -1; printf(" %d", x);
    /* Stays -11, since bit 8 is already set in the negative number. */
    x |= 256; printf(" %d\n", x);

    c = 'x';
    /* The sum is made in int and narrowed on the store: 120 + 10 = 130 wraps to -126. */
    c += 10;
    printf("%d", c);
    c = 100; c += 100; printf(" %d", c);
    c = -1; c <<= 7; printf(" %d", c);
    /* Multiplied as double and only then truncated: 17.5 becomes 17. Converting 2.5 to char first
       would give 14. */
    c = 7; c *= 2.5; printf(" %d\n", c);

    d = 1.0;
    d += 2;
    d *= 1.5;
    d -= 0.25;
    d /= 2;
    printf("%f", d);
    i = 10; i += 2.75; printf(" %d", i);
    /* i is widened for the multiplication, giving 5. Truncating 0.5 first would give 0. */
    i = 10; i *= 0.5; printf(" %d", i);
    f = 1.5; f += 1; f *= f; printf(" %f\n", f);

    i = 0;
    da[i++] += da[2];
    ca[1] += 1;
    printf("%f %d %d\n", da[0], i, ca[1]);

    p = a;
    p += 3;
    printf("%d", *p);
    p -= 2;
    printf(" %d", *p);
    /* The assignment yields the moved pointer, so this reads a[2], which is -9. */
    r = *(p += 1);
    printf(" %d %d\n", r, p - a);

    x = 5;
    r = (x += 2) * 3;
    printf("%d %d\n", r, x);
    /* The body runs for i = 0, 3, 6 and 9, so x doubles four times to 16 and i stops at 12. */
    x = 1;
    for (i = 0; i < 10; i += 3)
        x <<= 1;
    printf("%d %d\n", i, x);
    return 0;
}
