/* A logical and as a statement; the right operand is read only if the left is nonzero. */
int x;
main()
{
  x && x;
}
