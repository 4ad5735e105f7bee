/* Commas as operators and as separators: the inner parentheses make (a, b) one argument with the
   value of b. */
int a; int b;
int f(int x, int y);
main()
{
  a = 1, b = 2;
  if (a = 3, b) a = 4;
  f((a, b), 5);
}
