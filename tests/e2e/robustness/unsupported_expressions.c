int x, y, *p;
main()
{
    x = (int) y;
    x = sizeof y;
    x = sizeof(int);
    x = y.m;
    p = p->m;
}
