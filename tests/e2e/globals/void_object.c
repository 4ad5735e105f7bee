/* A file-scope object of type void, which has no size. */
void v;
