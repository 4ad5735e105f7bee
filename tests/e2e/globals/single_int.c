/* A single global without a value, which therefore starts at zero. */
int x;
