/* Comma expressions as an initial value and a bound, where C asks for constant expressions. */
int x = (1, 2);
int a[(3, 4)];
