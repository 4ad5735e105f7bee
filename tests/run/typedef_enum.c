/* typedef names, with C's scoping, and enumerations used as int constants
   and as int-sized objects. */
int printf();

typedef int number;
typedef char *string;
typedef double vector[3];
typedef int (*binop)(int a, int b);
typedef number pair[2];

/* Counting goes on from the last given value: RED 0, GREEN 5, BLUE 6, BLACK -2, WHITE -1. */
enum color { RED, GREEN = 5, BLUE, BLACK = -2, WHITE };
enum { FIRST = 10, SECOND };
enum color paint = BLUE;
enum later early;
enum later { LATE = 3 };
/* BLUE is 6, so there are six elements. */
int sizes[BLUE];
vector origin;
pair pairs[4];

int add(int a, int b) { return a + b; }
int mul(int a, int b) { return a * b; }

/* Values without a case, WHITE among them, come out as "white". */
const char *name_of(enum color c)
{
    switch (c) {
    case RED: return "red";
    case GREEN: return "green";
    case BLUE: return "blue";
    case BLACK: return "black";
    }
    return "white";
}

number apply(binop f, number x, number y)
{
    return f(x, y);
}

int main()
{
    number n; string s; binop op; enum color c; int i;
    n = 7;
    s = "typedef";
    op = add;
    printf("%d %s %d %d\n", n, s, apply(op, 3, 4), apply(mul, 3, 4));
    printf("%d %d %d\n", sizeof(vector), sizeof origin, sizeof pairs);
    printf("%d %d %d %d %d\n", RED, GREEN, BLUE, BLACK, WHITE);
    printf("%d %d %d %d\n", FIRST, SECOND, paint, sizeof sizes);
    /* Visits the integers 0 to 6, not just the named constants, so 1 to 4 print white. */
    for (c = RED; c <= BLUE; c++)
        printf("%s ", name_of(c));
    printf("%s %s\n", name_of(BLACK), name_of(WHITE));
    c = GREEN;
    c += 1;
    printf("%d %d %d\n", c, c == BLUE, sizeof c);
    {
        /* Down to the end of this block number is a variable; the typedef name is visible again at
           the cast below. */
        double number;
        number = 2.5;
        printf("%f\n", number);
        {
            typedef double number2;
            number2 z;
            z = number * 2;
            printf("%f\n", z);
        }
    }
    n = (number) 3.9;
    printf("%d %d\n", n, (int) sizeof(number));
    {
        /* TWO follows ONE as 2, so the sum is 3. */
        enum inner { ONE = 1, TWO } e;
        e = TWO;
        printf("%d\n", e + ONE);
    }
    early = LATE;
    printf("%d\n", early);
    i = 0;
    origin[1] = 1.5;
    printf("%f\n", origin[i + 1]);
    return 0;
}
