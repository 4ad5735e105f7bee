/* Declarations and a definition sharing one line, with an assignment before a call. */
int print_x(); int x; main() { x = 1 + 2; print_x(); }
