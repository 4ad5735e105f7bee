#include <stdio.h>
#include <string.h>

/* A cast to a pointer type without const lets a store go through what a
   pointer to const pointed to, at every level the cast names. */
struct text {
    int len;
    char ch[8];
};

static char buf[8] = "abc";
static const char *cp = buf;
static const char **cpp = &cp;

static void clear_tail(const struct text *t)
{
    ((char *) t->ch)[t->len] = 0;
}

static void fill(const void *p, int n)
{
    memset((void *) p, 'z', n);
}

int main(void)
{
    struct text t = { 2, "xyzw" };
    clear_tail(&t);
    ((char *) cp)[0] = 'A';
    *(char *) (cp + 1) = 'B';
    **(char **) cpp = 'C';
    printf("%s %s\n", t.ch, buf);
    fill(buf + 1, 2);
    printf("%s\n", buf);
    return 0;
}
