/* Break and continue with no loop around them, and continue in a switch, which needs an enclosing
   loop. */
int i;
main()
{
  break;
  continue;
  switch (i) { case 1: continue; }
  while (i) switch (i) { case 1: continue; }
}
