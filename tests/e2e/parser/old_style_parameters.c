/* A parameter declaration after an empty list, which names no such parameter. */
int f()
int a;
{ }
