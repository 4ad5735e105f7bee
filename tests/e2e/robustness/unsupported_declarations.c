struct s { int m; } gs;
union u { int m; double d; } gu;
enum e { A, B = 2 } ge;
typedef int T;
int f(struct s *q);
main()
{
    struct s ls;
    enum e le;
lab:
    ls = 1;
    goto lab;
}
