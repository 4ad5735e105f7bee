/* Casts to void, char and int, the last two summed with a sizeof of an array type. */
int pick(double d, int *p)
{
    (void) p;
    return (char) d + (int) p + sizeof(double [2]);
}
