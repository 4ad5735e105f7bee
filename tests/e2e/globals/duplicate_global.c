/* One file-scope name declared with two types. */
int q;
double q;
