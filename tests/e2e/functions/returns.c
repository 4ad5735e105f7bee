/* Returned values converted between int and double, and returns with and without a value against
   the function's type. */
int x;
double to_double() { return 1; }
int to_int(double d) { return d; }
char same(char c) { return c; }
void value_in_void() { return x; }
int early(int n)
{
  while (n) {
    if (n == 3) return n;
    n--;
  }
  return;
}
