/* An undeclared name as a whole statement and then as a condition. */
int i;
main()
{
  u;
  if (u) i = 1;
}
