/* A dollar sign standing alone between type and name. */
int $ x;
