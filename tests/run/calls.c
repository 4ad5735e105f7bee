/* Calls: nested calls in arguments, many mixed arguments, deep
   recursion, calls inside expressions that keep values on the stack,
   and results of every kind. */
int printf();

int add3(int a, int b, int c)
{
    return a + b + c;
}

int sq(int a)
{
    return a * a;
}

double dsum(double a, int b, double c)
{
    return a + b + c;
}

/* Twelve parameters of four kinds, printed back in order. */
int many(int a, double b, char *c, int d, double e, int f, char g,
         double h, int i, int *j, double k, int l)
{
    printf("many: %d %.2f %s %d %.2f %d %c %.2f %d %d %.2f %d\n",
           a, b, c, d, e, f, g, h, i, *j, k, l);
    return a + d + f + g + i + *j + l;
}

/* Recursion 50000 levels deep. */
int depth(int n)
{
    if (n == 0)
        return 0;
    return 1 + depth(n - 1);
}

double dsum_to(int n)
{
    if (n == 0)
        return 0;
    return n * 0.5 + dsum_to(n - 1);
}

char grade(int score)
{
    if (score >= 90)
        return 'A';
    if (score >= 75)
        return 'B';
    return 'C';
}

int *pick(int *p, int k)
{
    return p + k;
}

void report(int v)
{
    printf("report %d\n", v);
}

int box[4] = {11, 22, 33, 44};

int main()
{
    int x;
    double d;

    printf("nested: %d\n", add3(sq(2), add3(1, sq(3), 2), sq(add3(1, 1, 1))));
    printf("in expressions: %d\n", sq(3) + sq(4) * add3(1, 2, sq(2)) - sq(5));
    d = dsum(1.5, sq(2), dsum(0.25, 1, 0.125));
    printf("dsum = %f\n", d);
    x = 9;
    printf("many returned %d\n",
           many(1, 2.5, "three", 4, 5.25, sq(x), 'g', 8.75, add3(x, x, x),
                &box[2], dsum(1.0, 10, 0.5), -12));
    printf("depth = %d, dsum_to = %f\n", depth(50000), dsum_to(10000));
    printf("grades: %c %c %c\n", grade(95), grade(80), grade(sq(7)));
    printf("pick: %d %d\n", *pick(box, 3), pick(box, 2)[-1]);
    *pick(box, 0) = sq(12);
    printf("box[0] = %d\n", box[0]);
    report(add3(sq(sq(2)), 0, -16));
    return 0;
}
