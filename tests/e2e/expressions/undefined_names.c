/* Undeclared names assigned, called, read again and passed as an argument. */
int x;
main()
{
  y = 1;
  g(1);
  x = y + 1;
  x = f2(y, 2);
}
