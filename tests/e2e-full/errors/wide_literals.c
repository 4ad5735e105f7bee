/* Wide string literals are refused, alone and joined; a wide character
   constant holds one character; L alone is a name. */
int f(void) { return L"ab"[0] + sizeof L"x" "y"; }
long *w = L"ab";
char *s = "a" L"b";
int k = L'ab';
int L = 1;
int h(void) { return L + 1; }
