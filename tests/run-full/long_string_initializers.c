#include <stdio.h>
#include <wchar.h>

/* A string literal longer than the character array it initializes is cut
   to the array (the terminating zero first), static or local. */
char g[3] = "1234";
char exact[4] = "1234";
struct { char a[2]; int n; } st = { "xyz", 5 };
wchar_t w[2] = L"abc";
int main(void){
  char l[3] = "abcdef";
  static char s4[2][4] = { "12345", "6789" };
  printf("%.3s %.4s %.2s %d %d %d %.3s %.4s %.4s\n", g, exact, st.a, st.n, (int) w[0], (int) w[1], l, s4[0], s4[1]);
  return 0;
}
