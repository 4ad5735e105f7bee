main()
{
    int a;
    a = 1;
    int b;
}
