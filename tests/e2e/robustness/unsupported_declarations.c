/* A structure and a union as globals, a structure pointer parameter, and an int assigned to a
   structure. */
struct s { int m; } gs;
union u { int m; double d; } gu;
int f(struct s *q);
main()
{
    struct s ls;
    ls = 1;
}
