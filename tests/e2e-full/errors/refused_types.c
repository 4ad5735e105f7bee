/* A string longer than its array, then a long double sum converted to int. */
char shortname[3] = "long";
long double ld = 1;
int main(void)
{
    int x = ld + 1;
    return x;
}
