/* A prototype and its matching definition, which copies one parameter to a local. */
int f(int a, double b);
int f(int a, double b)
{
  int loc;
  loc = a;
}
