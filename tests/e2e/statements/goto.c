/* Counts i up to n by jumping back out of a block, so a zero or negative n returns 0. */
int walk(int n)
{
    int i;
    i = 0;
top:
    if (i < n) {
        int k;
        k = i;
        i = k + 1;
        goto top;
    }
    goto done;
done:
    return i;
}
