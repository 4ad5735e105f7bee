/* Declares bit-fields with unusable widths or types, then applies & and sizeof to one. */
struct Widths {
    int big : 33;
    char c : 9;
    short s : 17;
    int neg : -1;
    int zero : 0;
    int : 40;
    double d : 3;
    int *p : 2;
    int ok : 4;
};
int n;
struct Var { int v : n; };
struct Widths w;
int f(void)
{
    int *p = &w.ok;
    return sizeof(w.ok) + sizeof w.ok + (p != 0) + sizeof w;
}
