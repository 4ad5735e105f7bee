/* A local array that is never touched, declared beside a scalar that is assigned. */
main()
{
  int n;
  int a[3];
  n = 1;
}
