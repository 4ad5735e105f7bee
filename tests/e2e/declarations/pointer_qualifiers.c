/* A qualifier after * belongs to that pointer level: p is const, its int is not. */
int *const p;
int * volatile const *q;
char * unsigned s, *const *f();
