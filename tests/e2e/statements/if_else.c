/* An else joins the nearest open if: with a nonzero and b zero, the first statement sets c to 2. */
int a; int b; int c;
main()
{
  if (a) if (b) c = 1; else c = 2;
  if (a)
    c = 3;
  else
    c = 4;
  if (a) c = 5; else if (b) c = 6; else c = 7;
}
