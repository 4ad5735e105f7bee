/* Adds up the arguments of successive calls in a static local, which starts at zero and keeps its
   value. */
static int hidden;
static int bump(int n)
{
    static int total;
    total += n;
    return total + hidden;
}
