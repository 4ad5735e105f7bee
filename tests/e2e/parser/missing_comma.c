/* Two names with no comma between them, then a stray character before a type. */
int x y;
$ int
