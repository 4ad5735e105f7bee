/* A tag and a typedef name spelled alike: the typedef declared before its
   structure and used inside it, a typedef of a tagged definition used
   beside the tag, an enumeration's tag and typedef, a member named as a
   typedef, and a block's typedef of an outer tag. */
int printf(const char *, ...);
typedef struct node node;
struct node { node *next; int v; };
typedef struct list { int v; } list;
typedef enum colour { RED, GREEN = 5 } colour;
typedef int T;
struct T { T T; } s;
list l;
union u { T T; char c; };
typedef union u u;

int length(node *n) { int k = 0; for (; n; n = n->next) k++; return k; }

/* Labels are a name space too: a goto names one where a typedef of its
   spelling is visible. */
int skips(int n)
{
    {
        typedef int done;
        if (n > 0)
            goto done;
    }
    n = -n;
done:
    return n;
}

int main(void)
{
    struct node a, b;
    node c;
    struct list *p = &l;
    enum colour e = GREEN;
    colour f = RED;
    u w;
    a.next = &b; b.next = &c; c.next = 0;
    p->v = 7;
    s.T = 3;
    w.T = 65;
    {
        typedef struct T T;
        T q;
        q.T = 9;
        printf("%d %d\n", q.T, (int)sizeof(T));
    }
    printf("%d %d %d %d %d %c\n", length(&a), l.v, e, f, s.T, w.c);
    printf("%d %d\n", skips(4), skips(-5));
    return 0;
}
