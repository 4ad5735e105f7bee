/* main with the command line: the runner passes no arguments, so argc
   is 1 and the argument vector ends after the program's name. */
int printf();

int main(int argc, char **argv)
{
    char *name;
    int n;

    name = argv[0];
    n = 0;
    while (*name++)
        n++;
    printf("argc = %d, argv[1] is null: %d, name not empty: %d\n", argc,
           argv[1] == 0, n > 0);
    return 0;
}
