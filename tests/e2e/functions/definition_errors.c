int x { }
double f();
int f() { }
int g(int a); int g(int b) { }
int g(int c) { }
int v;
v() { }
