/* Typedefs and enumerators as types, value and bound; BRIGHT follows LIGHT = 4 and is 5. */
typedef int count;
typedef char *text;
enum shade { DARK, LIGHT = 4, BRIGHT };
count total = BRIGHT;
enum shade current;
text names[LIGHT];
