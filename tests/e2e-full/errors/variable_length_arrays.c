/* Variable-length arrays are refused: at file scope, as parameters whose
   dimension names an earlier parameter, and in blocks. */
int n = 3;
int g[n];
int f(int m, double a[m]);
int h(int k)
{
    char buf[k * 2];
    return sizeof buf;
}
