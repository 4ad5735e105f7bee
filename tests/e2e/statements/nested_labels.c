/* Unbraced nesting in which the first break leaves the switch, while continue goes on to the do
   loop's test. */
int i; int j;
main()
{
  if (i)
    for (j = 0; j < i; j++)
      do switch (j) { case 0: break; default: continue; } while (j);
  else
    while (i) if (j) break; else i--;
}
