/* Steps a function pointer and a pointer to an incomplete structure, whose pointees have no size
   in C. */
int (*fp)(void);
struct T *tp;
void f(void) { fp--; ++fp; tp++; }
