/* switch: fall-through, default first, in the middle or absent, negative
   and folded case values, nested switches, break and continue in loops. */
int printf();

int classify(int v)
{
    int r;

    r = 0;
    switch (v) {
    case 1:
        r = r + 1;
    case 2:
        r = r + 10;
    case 3:
        r = r + 100;
        break;
    case -4:
        r = -4;
        break;
    case 2 * 3 + 1:
        r = 7;
    }
    return r;
}

int with_default_first(int v)
{
    switch (v) {
    default:
        return -1;
    case 0:
        return 0;
    case 5:
        return 50;
    }
}

int with_default_middle(int v)
{
    int r;

    r = 1000;
    switch (v) {
    case 1:
        r = 1;
        break;
    default:
        r = r + 1;
    case 2:
        r = r + 2;
        break;
    case 3:
        r = 3;
    }
    return r;
}

int nested(int a, int b)
{
    switch (a) {
    case 0:
        switch (b) {
        case 0:
            return 0;
        case 1:
            break;
        default:
            return 9;
        }
        return 1;
    case 1:
        return 10 + b;
    }
    return -1;
}

char letter(int v)
{
    switch (v) {
    case 0:
        return 'z';
    case 1:
        return 'o';
    case 2:
        return 't';
    }
    return '?';
}

int main()
{
    int v;
    int odd;

    for (v = -5; v <= 8; v++)
        printf("classify(%d) = %d\n", v, classify(v));
    for (v = -1; v <= 6; v++)
        printf("first(%d) = %d, middle(%d) = %d\n", v,
               with_default_first(v), v, with_default_middle(v));
    printf("nested: %d %d %d %d %d\n", nested(0, 0), nested(0, 1),
           nested(0, 2), nested(1, 5), nested(2, 0));
    for (v = 0; v < 4; v++)
        printf("letter(%d) = %c\n", v, letter(v));

    /* continue inside a switch goes to the loop; break leaves the switch. */
    odd = 0;
    for (v = 0; v < 10; v++) {
        switch (v % 2) {
        case 0:
            continue;
        case 1:
            odd++;
            break;
        }
        printf("after switch v = %d\n", v);
    }
    printf("odd = %d\n", odd);

    /* A switch with no case that matches and no default does nothing. */
    switch (v) {
    case 100:
        printf("never\n");
    }
    /* A switch on an expression with a call in it. */
    switch (classify(2) - 100) {
    case 10:
        printf("ten\n");
        break;
    case 110:
        printf("wrong\n");
    }
    return 0;
}
