/* Writes to const objects, beside permitted writes to a plain int and a pointer to const. */
const int limit = 10;
struct p { int x; };
int f(int n)
{
    const int k = n * 2;
    const struct p s = { 1 };
    int j = k;
    const char *text;
    text = "a pointer to const is not const";
    j++;
    limit = 3;
    k += 1;
    k++;
    s.x = 2;
    return j;
}
