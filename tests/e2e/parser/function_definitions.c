/* Empty function definitions with the return type omitted, given as one word, or spelled with
   three. */
main() { }
int f() { }
unsigned long int g() { }
