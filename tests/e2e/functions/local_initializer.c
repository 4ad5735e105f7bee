/* A local set by its declaration and then again by assignment. */
main()
{
  int i = 0;
  i = 1;
}
