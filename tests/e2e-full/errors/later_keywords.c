/* Keywords of C99 and C11, with one static assertion that is false and one that is not constant. */
_Static_assert(1 == 2, "one is not two");
_Bool flag;
_Thread_local int t;
_Alignas(8) int al;
int x;
_Static_assert(x, "not constant");
int g(void) { return _Generic(x, int: 1, default: 0); }
