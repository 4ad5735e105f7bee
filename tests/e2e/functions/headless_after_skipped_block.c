/* Locals in nested blocks, first inside a function, then in a body that follows a plain int. */
int f(int i) { if (i) { int k; k = 1; } }
int x { { int m; m = 2; } }
