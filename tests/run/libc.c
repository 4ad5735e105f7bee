/* Calls into the C library and back: qsort calls compiled comparison
   functions, and string, conversion and formatting functions return
   ints, pointers and doubles to compiled code. */
int printf();
/* Declared without parameter types, so comparison functions taking int or double pointers can be
   passed without a cast. */
int qsort();
int strlen();
int strcmp();
char *strcpy();
char *strchr();
int atoi();
double atof();
int sprintf();
int puts();

int values[10] = {42, -7, 19, 0, 88, 3, -50, 19, 64, 5};
double reals[5] = {2.5, -1.0, 9.75, 0.125, -3.5};
char buf[64];

int ascending(int *a, int *b)
{
    /* The sign of the difference gives the order, which holds as long as the difference fits in an
       int. The values here span only -50 to 88. */
    return *a - *b;
}

int descending(int *a, int *b)
{
    return *b - *a;
}

int by_value(double *a, double *b)
{
    /* Compares instead of subtracting, as a difference below 1 would truncate to 0 in the int
       result and look equal. */
    if (*a < *b)
        return -1;
    if (*a > *b)
        return 1;
    return 0;
}

void show()
{
    int k;

    for (k = 0; k < 10; k++)
        printf(" %d", values[k]);
    printf("\n");
}

int main()
{
    int k;
    char *p;

    /* 4 and, for reals, 8 are element sizes in bytes and must match int and double. */
    qsort(values, 10, 4, ascending);
    show();
    qsort(values, 10, 4, descending);
    show();
    qsort(reals, 5, 8, by_value);
    for (k = 0; k < 5; k++)
        printf(" %.3f", reals[k]);
    printf("\n");
    /* strcmp promises only a sign for unequal strings, hence the test against 0. */
    printf("strlen = %d, strcmp = %d %d\n", strlen("seventeen"),
           strcmp("abc", "abc"), strcmp("abd", "abc") > 0);
    strcpy(buf, "copied text");
    /* p points into buf, at index 7, so it must be printed before sprintf overwrites the buffer. */
    p = strchr(buf, 't');
    printf("buf = %s, from t: %s, at %d\n", buf, p, p - buf);
    printf("atoi = %d, atof = %f\n", atoi("-1234") + 1, atof("2.5e3") / 2);
    k = sprintf(buf, "%d-%s-%.1f", 7, "x", 0.25);
    puts(buf);
    printf("sprintf wrote %d\n", k);
    return 0;
}
