/* While loops in which continue goes back to the test and skips i--, and break ends the loop. */
int i;
main()
{
  while (i < 10) i++;
  while (i) {
    if (i == 5) continue;
    if (i == 2) break;
    i--;
  }
}
