int x, y, *p;
main()
{
    x = (int) y;
    x = sizeof y;
    x = sizeof(int);
    x = ~y;
    x = !y;
    x = y << 1;
    x = y >> 1;
    x = y & 1;
    x = y ^ 1;
    x = y | 1;
    x = y ? 1 : 2;
    x = y.m;
    p = p->m;
    x += 1;
    x <<= y;
}
