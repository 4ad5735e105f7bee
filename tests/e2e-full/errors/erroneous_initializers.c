/* An erroneous initial value is reported once, where it went wrong. */
int x = y;
int n = sizeof(void);
char *p = q + 1;
int ok = 3;
