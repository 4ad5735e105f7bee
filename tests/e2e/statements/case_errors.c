/* Case labels outside a switch, repeated, not constant or not integer; 1+1 and 2 are the same
   value. */
int i; double d;
main()
{
  case 1: i = 1;
  default: i = 2;
  switch (i) {
  case i: ;
  case 1+1: ;
  case 2: ;
  case -1: ;
  default: ;
  default: ;
  case 2.5: ;
  }
  switch (d) { case 1: ; }
}
