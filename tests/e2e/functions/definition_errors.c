/* Function bodies after a declarator without parameters, a changed type, an earlier body or a
   repeated parameter name. */
int x { return 1; }
double f();
int f() { }
int g(int a); int g(int b) { }
int g(int c) { }
int v;
v() { }
int n(int a, int a) { }
