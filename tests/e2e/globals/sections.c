/* Uninitialized globals on both sides of an empty function. */
int before;
int also;
main() {}
int after;
