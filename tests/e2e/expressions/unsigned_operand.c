/* An unsigned count added to a pointer, and an int added to an unsigned, giving unsigned. */
unsigned u;
int *p;
main()
{
  p + u;
  u + 1;
}
