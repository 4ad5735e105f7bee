/* GNU local label declarations at the head of a block, as a macro
   declares its own labels: read, the labels then used as any other. */
#include <stdio.h>
#define FIND(arr, n, v, out) do { __label__ found, done; int i_; for (i_ = 0; i_ < (n); i_++) if ((arr)[i_] == (v)) goto found; out = -1; goto done; found: out = i_; done:; } while (0)
int main(void) {
  int a[5] = { 4, 8, 15, 16, 23 }, r;
  FIND(a, 5, 15, r);
  printf("%d\n", r);
  { __label__ l1; goto l1; printf("skipped\n"); l1: printf("after\n"); }
  return 0;
}
