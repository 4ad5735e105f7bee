/* Tags redefined, left incomplete or used for another kind of type, then members and whole records
   used where the types do not fit. */
struct p { int x; int y; };
struct p { int z; };
struct q { int a; double a; int b : 3; void v; struct later l; };
union p *up;
enum p ep;
struct later *lp;
struct p make();
int take(struct p v);
int f(int n)
{
    struct p s; struct p t; struct later *l; int *ip;
    n = s.z;
    n = n.x;
    n = s->x;
    n = ip->x;
    n = l->x;
    l++;
    n = take(s);
    s = 1;
    s = *l;
    n = (struct p) n;
    {
        static void nothing;
    }
    return s.x;
}
