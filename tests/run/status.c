/* The value that main returns is the program's exit status. */
int fact(int n)
{
    if (n <= 1)
        return 1;
    return n * fact(n - 1);
}

int main()
{
    return fact(5) - 117;
}
