/* Constructs of later C among others: designators, declarations after
   statements and in for, compound literals compile; only the undefined
   name is an error. */
struct P { int x, y; };
struct P origin = { .y = 2, .x = 1 };
int table[4] = { [2] = 5, 6 };
int sum(int n)
{
    int s = 0;
    s++;
    int twice = n * 2;
    for (int i = 0; i < n; i++)
        s += i + twice;
    s += ((struct P){ 1, 2 }).x + (int []){ 3, 4 }[1];
    return s + undefined;
}
