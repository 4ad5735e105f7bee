/* _Generic without a matching association, with two compatible types or
   two defaults, and with signed char, which plain char cannot be told
   from here. */
int x;
float f;
int a = _Generic(f, int: 1, double: 2);
int b = _Generic(x, int: 1, long: 2, int: 3);
int c = _Generic(x, default: 1, int: 2, default: 3);
int d = _Generic(x, signed char: 1, default: 0);
int e = _Generic(x, int: 1, default: 0);
