/* Typedefs and enumerators defined again, arrays without a length, casts between pointers and
   doubles, sizeof of unsized operands, and labels missing or repeated. */
typedef int T;
typedef double T;
typedef int U = 3;
enum e { A, B, A };
enum e { C };
enum f { D = 1.5 };
int open[];
extern int ext[];
int f(int x)
{
    static int s[];
    double d; int *p;
    x = (int [2]) x;
    p = (int *) d;
    d = (double) p;
    x = (int) "text";
    x = sizeof f;
    x = sizeof(void);
    x = sizeof open;
    x = sizeof ext;
    x = (int &) x;
    x = x * T;
    goto nowhere;
here:
here:
    return 0;
}
