/* A reference declarator with a second & inside a parameter list. */
int f(int & &r);
