/* Conditions of every scalar type: a float, an array (always true). */
int printf(char *f, ...);
float f = 0.5; int a[2];
int main() { if (f) printf("f\n"); while (!a) ; if (a) printf("a\n"); f = 0; if (f || 0) printf("no\n"); return 0; }
