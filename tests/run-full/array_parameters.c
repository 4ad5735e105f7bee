/* Array parameters as C99 writes them: qualifiers and static in the
   brackets, a length that names an earlier parameter (the parameter is
   a pointer all the same), as the C library's regexec declares one. */
#include <stdio.h>
#include <regex.h>
int sum(int n, int a[n]) { int s = 0; for (int i = 0; i < n; i++) s += a[i]; return s; }
int sum2(int n, int a[static n]);
int main(void)
{
    int v[5] = { 1, 2, 3, 4, 5 };
    regex_t re;
    regmatch_t m[2];
    regcomp(&re, "b+", REG_EXTENDED);
    int r = regexec(&re, "aabbbc", 2, m, 0);
    printf("%d %d %d %d\n", sum(5, v), r, (int) m[0].rm_so, (int) m[0].rm_eo);
    regfree(&re);
    return 0;
}
