/* A string literal among the initial values of a declaration that was
   refused: reported once, without an internal error. */
int x;
char *x = "a";
