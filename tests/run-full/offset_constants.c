/* offsetof and the null-pointer member form are integer constants; an
   integer cast to a pointer is an address constant, and so is a
   conditional between addresses with a constant test. */
#include <stdio.h>
#include <stddef.h>
struct inner { char c; int v[3]; };
struct s { char a; double d; short h; struct inner in; int tail[4]; };
/* The int array in inner follows a char and 3 bytes of padding, so OFF_IN_V is the offset of in
   plus 4. */
enum { OFF_D = offsetof(struct s, d), OFF_IN_V = offsetof(struct s, in.v) };
static char buf[offsetof(struct s, h)];
/* Nothing is read through the null base: the array member yields its address, which here equals
   its offset, used as a count of ints. */
static int dim[(int) &((struct s *) 0)->tail];
static size_t table[] = { offsetof(struct s, a), offsetof(struct s, in),
                          offsetof(struct s, tail[2]), offsetof(struct s, in.v[1]) };
static char *p = (char *) 1;
static int *q = (int *) 0x1000;
static const char *r = (const char *) -4;
static struct s *np = (struct s *) 0;
/* The step counts ints, so with 4-byte ints this is address 24, not 18. */
static int *stepped = (int *) 16 + 2;
static const char *names[] = { (char *) 0, (char *) 8, "x" };
static int target = 7;
static int *chosen = 1 ? &target : (void *) 0;
static int *none = 0 ? &target : (void *) 0;
static char *text = sizeof(int) == 4 ? "four" + 1 : (char *) 0;
static int which(int n)
{
    /* The labels stay distinct because in starts 4 bytes after h. With double aligned to 8 they
       are 16 and 20, so which(16) gives 1 and which(20) gives 2. */
    switch (n) {
    case offsetof(struct s, h): return 1;
    case (int) &((struct s *) 0)->in: return 2;
    default: return 0;
    }
}
int main(void)
{
    unsigned int i;
    printf("%d %d %u %u\n", OFF_D, OFF_IN_V, (unsigned int) sizeof buf,
           (unsigned int) sizeof dim);
    for (i = 0; i < sizeof table / sizeof table[0]; i++)
        printf("%u ", (unsigned int) table[i]);
    printf("\n%u %u %d %d\n", (unsigned int) p, (unsigned int) q, (int) r, np == 0);
    printf("%u %u %s\n", (unsigned int) stepped, (unsigned int) names[1], names[2]);
    printf("%d %d %d\n", which(16), which(20), which(3));
    printf("%d %d %s\n", *chosen, none == 0, text);
    return 0;
}
