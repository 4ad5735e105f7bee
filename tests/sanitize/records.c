/* The full language's compiler keeps this enumeration's type until it
   exits, which the leak check would report but for the build's options. */
enum { A = 1 };

int main() { return A; }
