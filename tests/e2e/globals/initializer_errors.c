/* Global initializers with non-constant values, too many or misplaced braces, mixed pointers and
   numbers, and one on a function. */
int y = 1;
int z = y;
int w = {1};
int a[2] = {1, 2, 3};
int m[2][2] = {{1, 2, 3}};
int b[2] = {{1}, 2};
int i = 2.5;
int *p = 5;
int *q = 2.5;
int *r = {0};
char *s = "ab";
int v[2] = 5;
int f() = 3;
int late = undefined
;
int t[2] = {1, 2, 3
};
