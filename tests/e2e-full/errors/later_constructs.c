/* Constructs of later C that are read and refused, each with one message
   where it stands; the rest of the program is compiled as usual. */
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
