/* Compound assignments across types; the i++ in the subscript takes effect once, though the
   element is read and written. */
int a[4];
void step(int i, char c, double d, int *p)
{
    a[i++] += c;
    c <<= i;
    d /= i;
    p -= 2;
}
