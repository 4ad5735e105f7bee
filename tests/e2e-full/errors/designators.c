/* Designators that name no place, and compound literals of a type that
   takes no initializer: one message each, the rest compiled. */
struct P { int x, y; };
union U { int i; char c[4]; };
int n;
int past[3] = { [3] = 1 };
int before[] = { [-1] = 1 };
int variable[3] = { [n] = 1 };
int floating[3] = { [1.5] = 1 };
struct P unknown = { .z = 1, .y = 2 };
union U member = { .c[4] = 1 };
struct { int a; } anonymous = { .b = 1 };
int scalar = { .x = 1 };
struct P index_of_record = { [0] = 1 };
struct P nested = { .x.y = 1 };
int excess[2] = { [1] = 1, 2 };
struct P after_last = { .y = 1, 2 };
int huge[] = { [0x7fffffff] = 1 };

int f(void)
{
    struct P p = { .w = 1 };
    (void){ 0 };
    return p.x + (struct P){ .q = 1 }.y;
}
