/* Calls through a pointer with and without *; both reach f, and 2.5 arrives as 2. */
int f(int x);
int (*fp)(int x);
main()
{
  fp = f;
  fp(1);
  (*fp)(2.5);
}
