/* A float condition is true when the value compares unequal to zero. */
float f;
int main()
{
    if (f)
        return 1;
    return 0;
}
