/* Initializes globals from an address cast to integer, narrowed, scaled, subtracted or offset. */
int x;
short s = (short) &x;
char c = (char) &x;
int twice = (int) &x * 2;
int diff = 8 - (int) &x;
int fine = (int) &x - 1;
