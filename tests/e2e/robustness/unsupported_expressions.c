/* Member access by . and -> on an int and an int pointer. */
int x, y, *p;
main()
{
    x = y.m;
    p = p->m;
}
