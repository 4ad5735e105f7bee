#pragma pack 1
#pragma pack(3)
#pragma pack(push, 2, )
#pragma pack(pop)
#pragma pack(pop)
#pragma unknown_pragma with words
#pragma pack(1)
struct bits { char c; int b : 4; };
struct plain { char c; int i; };
/* The bound is 1 if both packed sizes hold, and otherwise -1, which no array may have. */
int sizes[sizeof(struct bits) == 2 && sizeof(struct plain) == 5 ? 1 : -1];
