/* Arguments converted to parameter types: the double constant 3.5 becomes float, and d + x is
   computed as double. */
int g(int n);
double f(int i, double d, float x)
{
  int k;
  k = i;
  return d + x;
}
main()
{
  double r;
  r = f(g(1), 2.0, 3.5);
}
