/* Extern declarations before and after the one definition, the last with another type. */
extern int x;
extern int x;
int f() { return x; }
int x = 7;
extern int x;
extern char x;
