/* Constant initializers for integer types and arrays; elements without a value are zero, so m[1]
   is 4, 0, 0. */
int a[4] = {1, 2};
int m[2][3] = {{1, 2, 3}, {4}};
int x = 2 * 3 + 1;
int n = -5, k = 3;
int t[3] = {1, 2, 3,};
int u[3] = {1,
  2};
char s[4] = {'a', 'b'};
char c = 200;
short sh = -3;
long l = -1;
unsigned char uc = 255;
unsigned ui = 5;
int *p = 0;
