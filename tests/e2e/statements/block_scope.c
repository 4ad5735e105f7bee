/* j belongs to the inner block, and the last assignment stands outside it. */
main()
{
  int i;
  { int j; double d; j = 1; }
  j = 2;
}
