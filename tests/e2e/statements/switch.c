/* Switches with fall-through, without braces, inside a loop, and with a label inside a nested
   loop. */
int i; int n; char c;
main()
{
  switch (i) {
  case 1: n = 1;
  case 2: n = 2; break;
  default: n = 0;
  case 3: n = 3;
  }
  switch (c) case 'a': n = 4;
  while (i) {
    switch (i) {
    case 1: continue;
    case 2: break;
    }
    break;
  }
  switch (i) {
  case 1:
    /* With i == 2 control enters the loop body without testing n; the break then leaves the while. */
    while (n) { case 2: break; }
    n = 5;
  }
}
