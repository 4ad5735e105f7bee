/* Steps and differences of a pointer to an array of unknown bound, which has no size to scale by. */
int i5[5][5];
int main(void)
{
    int (*r5)[];
    int n;
    r5 = i5 + 2;
    n = r5 - i5;
    n = i5 - r5;
    r5 = r5 + 1;
    r5++;
    --r5;
    return n;
}
