/* A binary search tree through pointers, records sorted by a member,
   nested structures with arrays inside, and local structures. */
int printf();
char *malloc(int size);

struct tree { int key; struct tree *left, *right; };
int keys[9];

/* Returns the root of the subtree it was given, so the caller stores the result back and a null
   link is filled by the new node. Equal keys go to the right. */
struct tree *insert(struct tree *t, int key)
{
    if (!t) {
        t = (struct tree *) malloc(sizeof(struct tree));
        t->key = key;
        t->left = t->right = 0;
        return t;
    }
    if (key < t->key)
        t->left = insert(t->left, key);
    else
        t->right = insert(t->right, key);
    return t;
}

void walk(struct tree *t)
{
    if (!t)
        return;
    walk(t->left);
    printf("%d ", t->key);
    walk(t->right);
}

/* Counts the nodes on the longest path; an empty tree has depth 0. */
int depth(struct tree *t)
{
    int l; int r;
    if (!t)
        return 0;
    l = depth(t->left);
    r = depth(t->right);
    return 1 + (l > r ? l : r);
}

struct student { char initial; double grade; int year; };
struct student class[5] = {
    { 'd', 3.5, 2 }, { 'a', 2.25, 1 }, { 'e', 3.75, 3 }, { 'b', 1.5, 2 }, { 'c', 3.0, 1 },
};

/* Insertion sort, ascending. Stopping at <= keeps records of equal grade in their order. */
void sort_by_grade(struct student *s, int n)
{
    int i; int j; struct student tmp;
    for (i = 1; i < n; i++)
        for (j = i; j > 0; j--) {
            if (s[j - 1].grade <= s[j].grade)
                break;
            tmp = s[j];
            s[j] = s[j - 1];
            s[j - 1] = tmp;
        }
}

struct inner { short s; char tag[3]; };
struct outer { char c; struct inner in[2]; double d; union { int i; float f; } u; };
/* Members without an initializer become 0, and the union's value goes to its first member, i. */
struct outer deep = { 'x', { { 1, { 'p', 'q' } }, { 2, { 'r' } } }, 2.5, { 7 } };

int main()
{
    int i; struct tree *root; struct outer local; struct student best;

    root = 0;
    keys[0] = 5;
    /* Gives 5 4 14 16 13 9 15 6 11, nine different keys, and a tree of depth 5 along 5, 14, 13, 9,
       6. */
    for (i = 1; i < 9; i++)
        keys[i] = (keys[i - 1] * 7 + 3) % 17;
    for (i = 0; i < 9; i++)
        root = insert(root, keys[i]);
    walk(root);
    printf("| depth %d\n", depth(root));

    sort_by_grade(class, 5);
    for (i = 0; i < 5; i++)
        printf("%c %.2f %d\n", class[i].initial, class[i].grade, class[i].year);
    best = class[4];
    printf("best %c\n", best.initial);

    printf("%d %d %d\n", sizeof(struct inner), sizeof(struct outer), sizeof deep.in);
    printf("%c %c %c %c %f %d\n", deep.c, deep.in[0].tag[0], deep.in[0].tag[1],
           deep.in[1].tag[0], deep.d, deep.u.i);
    local = deep;
    /* local has its own copy of the nested arrays, so deep.in[1].tag[2] still prints as 0 below. */
    local.in[1].tag[2] = 's';
    local.u.f = 1.5;
    printf("%c %c %f\n", local.c, local.in[1].tag[2], (double) local.u.f);
    printf("%d\n", deep.in[1].tag[2]);
    return 0;
}
