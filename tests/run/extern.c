/* Globals declared extern before their definitions, declared twice. */
int printf();
extern int counter;
extern double scale[3];
extern int counter;
int bump(int by);
int main()
{
    bump(2);
    bump(3);
    printf("%d %f\n", counter, scale[1]);
    return 0;
}
int counter = 10;
double scale[3] = {0.5, 1.5};
int bump(int by)
{
    counter = counter + by;
    return counter;
}
