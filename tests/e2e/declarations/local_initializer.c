/* Two locals, one left without a value and one set to 0. */
main()
{
  int i;
  int j = 0;
}
