/* Parameter lists with repeated names, missing names, void, an ellipsis and a reference. */
int dp(int x, int x);
int dp4(int x, int y, int x, int x);
int np(int, int b);
int fv(void);
int fe(int a, ...);
int fr(int &r, char *s);
