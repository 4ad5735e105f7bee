/* A call of an undeclared name is an implicit declaration, refused at the
   name's line wherever its '(' stands; any other use is undefined. */
int g(int);
int f(void)
{
    int i = undeclared_fn(1, 2);
    i += g(
        missing);
    other_fn
        (i);
    i = nested(inner(3), i);
    return i + nothing
        ;
}
