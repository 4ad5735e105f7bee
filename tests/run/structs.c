/* Structures and unions: a linked list in a global array of nodes, padded
   sizes, assignment, members through -> and calls through function-pointer
   members, a union overlaying an int and chars. */
int printf();

struct point { int x; int y; };
struct node { int value; struct node *next; };
struct mixed { char c; double d; };
struct ci { char c; int i; };
struct odd { char a; char b; char c; };
union word { int i; char bytes[4]; };
struct rec { int id; char name[8]; struct point at; };
typedef struct point Point;

struct node pool[5];
/* Whatever the braces leave out is 0: records[1] has an id of 2, an empty name and the point 0, 0. */
struct rec records[3] = { { 1, { 'a', 'b' }, { 3, 4 } }, { 2 }, { 3, { 'z' }, { -1, -2 } } };
struct point origin = { 5, 6 };
union word w = { 0x41424344 };
struct odd odds[3];

struct ops { int (*apply)(int a, int b); char *name; };
int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }
struct ops table[2];

int sum_list(struct node *n)
{
    int s;
    s = 0;
    while (n) {
        s += n->value;
        n = n->next;
    }
    return s;
}

int main()
{
    int i; struct point p; struct point q; Point *pp; struct node *np; struct ops *op;
    for (i = 0; i < 5; i++) {
        pool[i].value = i * 10;
        /* The last node gets a null link, which is where sum_list stops; the sum is 0 + 10 + 20 +
           30 + 40 = 100. */
        pool[i].next = i < 4 ? &pool[i + 1] : 0;
    }
    printf("%d\n", sum_list(pool));
    printf("%d %d %d %d %d %d\n", sizeof(struct point), sizeof(struct mixed), sizeof(struct ci),
           sizeof(struct odd), sizeof odds, sizeof(union word));
    printf("%d %d\n", sizeof(struct rec), sizeof records);
    p.x = 1; p.y = 2;
    q = p;
    /* q is a copy, so p keeps its y of 2 while q's becomes 7. */
    q.y += 5;
    printf("%d %d %d %d\n", p.x, p.y, q.x, q.y);
    pp = &q;
    pp->x++;
    ++pp->y;
    printf("%d %d\n", pp->x, (*pp).y);
    printf("%d %c %c %d %d\n", records[0].id, records[0].name[0], records[0].name[1],
           records[0].at.x, records[2].at.y);
    printf("%d %d %d\n", records[1].id, records[1].name[0], records[1].at.x);
    printf("%d %d %c%c\n", origin.x, origin.y, w.bytes[0], w.bytes[3]);
    /* bytes[0] overlays the low byte of i on a little-endian machine, so 0x41424344 becomes
       0x4142435a. */
    w.bytes[0] = 'Z';
    printf("%x\n", w.i);
    table[0].apply = add; table[1].apply = sub;
    op = table;
    printf("%d %d\n", op->apply(7, 3), (op + 1)->apply(7, 3));
    np = &pool[2];
    /* The pointer difference counts nodes, not bytes: it is 2, and the node after that one holds
       30. */
    printf("%d %d\n", np - pool, (np + 1)->value);
    *pp = origin;
    printf("%d %d\n", q.x, q.y);
    {
        /* This tag hides the outer struct point until the block ends. With 8-byte doubles and
           4-byte ints both have size 8. */
        struct point { double x; } shadow;
        int *py;
        shadow.x = 2.5;
        py = &origin.y;
        *py = 60;
        printf("%f %d %d\n", shadow.x, sizeof(struct point), origin.y);
    }
    printf("%d\n", sizeof(struct point));
    return 0;
}
