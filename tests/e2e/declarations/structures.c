/* Records with partly given values, the rest being zero, and a whole-record copy followed by a
   write through a member pointer. */
struct pair { char tag; double value; };
/* 258 is 0x102, so in little-endian order c[0] reads 2 and c[1] reads 1. */
union cell { int i; char c[2]; } cell = { 258 };
struct pair table[2] = { { 'a', 1.5 }, { 'b' } };
struct pair *last;
void copy(int i)
{
    struct pair local;
    local = table[i];
    last = &table[1];
    last->value = local.value;
}
