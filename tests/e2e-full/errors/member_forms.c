/* Flexible array members out of place or initialized, a duplicate name
   through an anonymous member, and member declarations without
   declarators that declare nothing. */
struct str { int len; char data[]; };
struct str g1 = { 2, "ab" };
struct ints { int n; int v[]; } g2 = { 2, { 1, 2 } };
int f(void) { struct str l = { 1, "x" }; return l.len; }
struct bad1 { char d[]; int n; };
union bad2 { int n; char d[]; };
struct bad3 { char d[]; };
struct A { int a; union { int b; float a; }; };
struct B { int x; struct T { int y; }; int z; };
struct C { int; };
