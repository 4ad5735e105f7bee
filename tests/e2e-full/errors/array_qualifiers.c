/* static and qualifiers in brackets belong to a parameter's outermost
   array only. */
int a[const 3];
struct s { int m[static 2]; };
void inner(int x[3][const 4]);
void pointed(int (*x)[static 3]);
void fine(int x[static const 3], int y[volatile], int z[*]);
