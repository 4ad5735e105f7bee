/* Conditionals nest to the right, n ? d : (p ? *p : 0), and the inner int result becomes double. */
double pick(int n, double d, int *p)
{
    return n ? d : p ? *p : 0;
}
