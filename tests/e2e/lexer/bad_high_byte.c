/* A letter outside ASCII standing alone between type and name. */
int é x;
