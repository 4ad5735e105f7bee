/* Do loops run their body before the test; continue goes to that test, not to the top. */
int i;
main()
{
  do i++; while (i < 10);
  do {
    if (i) continue;
    break;
  } while (i);
}
