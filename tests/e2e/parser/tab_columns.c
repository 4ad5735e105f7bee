/* Tabs between tokens, where character counts and display columns differ. */
int	x		y;
