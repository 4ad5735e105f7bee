/* An object, then an empty function whose omitted return type means int. */
int x;
main() {}
