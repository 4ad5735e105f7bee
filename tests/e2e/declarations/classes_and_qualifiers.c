/* Storage classes alone and in pairs, and qualifiers repeated or mixed. */
static int s;
static extern int x;
const const int y;
const volatile const int cv;
register auto int z;
