/* The first loop adds 0, 1 and 2 to n; the second has no test and ends by break. */
int i; int n;
main()
{
  for (i = 0; i < 3; i++) n = n + i;
  for (;;) {
    if (n) break;
    continue;
  }
}
