/* Pointers assigned, compared, added, negated and subtracted, with integers, null and another
   pointee type. */
int x;
int *p;
char *q;
int a[3];
int f();
main()
{
  p = 1;
  x = p;
  p = 0;
  p < 0;
  p == 0;
  p == q;
  p + p;
  p * 2;
  -p;
  +p;
  1 - p;
  p - q;
  &a;
  &f;
  q = "ab";
}
