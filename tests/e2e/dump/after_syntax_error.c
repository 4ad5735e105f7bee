/* A whole declaration, then a type that meets the end of input. */
int x;
int
