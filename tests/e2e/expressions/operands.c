/* Operators and assignments applied to doubles, pointers, strings, an array and operands that are
   no l-values. */
int x;
int *p;
int a[3];
double d;
main()
{
  d % 2;
  *x;
  x(1);
  3 = x;
  a = p;
  "ab" + 1;
  1 + "ab";
  -"ab";
  x++ ++;
}
