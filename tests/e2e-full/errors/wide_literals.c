/* A wide string literal fills an array of wchar_t (long) only, and no
   more of it than its dimension holds; a narrow literal joined to a wide
   one is wide; a wide character constant holds one character; L alone is
   a name. */
char c[] = L"ab";
unsigned long u[] = L"ab";
long w[] = "ab";
long short_one[1] = L"ab";
char *s = "a" L"b";
int f(void) { return L"ab" - 1; }
int k = L'ab';
int L = 1;
int h(void) { return L + 1; }
