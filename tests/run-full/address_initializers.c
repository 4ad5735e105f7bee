/* Global initializers that are address constants: strings, &a[1], a + 2,
   functions, tables of strings and of function pointers, members of
   structures; character arrays from strings; a static local pointer. */
int printf(char *fmt, ...);
int a[4] = { 10, 20, 30, 40 };
struct rec { int k; char *name; } recs[2] = { { 1, "one" }, { 2, "two" } };
char *greeting = "hello";
int *second = &a[1];
int *third = a + 2;
int *last = &a[3] - 0;
int twice(int x) { return 2 * x; }
int thrice(int x) { return 3 * x; }
int (*ops[])(int x) = { twice, thrice, 0 };
int (*fp)(int x) = twice;
char *names[] = { "zero", "one", "two", 0 };
char word[] = "word";
char pad[8] = "ab";
int *member = &recs[1].k;
int main()
{
    int i;
    static char *where = "static";
    printf("%s %d %d %d\n", greeting, *second, *third, *last);
    for (i = 0; ops[i]; i++)
        printf("%d ", ops[i](5));
    printf("%d\n", fp(7));
    for (i = 0; names[i]; i++)
        printf("%s ", names[i]);
    printf("%s %d %s %d %d\n", word, sizeof word, pad, sizeof pad, pad[5]);
    printf("%s %s %d %s\n", recs[0].name, recs[1].name, *member, where);
    return 0;
}
