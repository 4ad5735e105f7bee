/* Structures and unions by value: the results of calls are no l-values,
   and arguments, results and assignments take structures of one type. */
struct point { int x, y; };
struct other { int x, y; };
struct point make(int x, int y);
int sum(struct point p);
struct point wrong(struct other o) { return o; }
void set(struct point &r) { r.x = 1; }
int main(void)
{
    struct other o;
    struct point p;
    make(1, 2).x = 3;
    make(1, 2).y++;
    make(1, 2).x += 1;
    p.x = *&make(1, 2).x;
    sum(o);
    p = wrong(o);
    o = make(1, 2);
    set(p);
    return sum(p) + (1 ? p : o).x;
}
