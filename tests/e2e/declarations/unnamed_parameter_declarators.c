/* Unnamed array and function-pointer parameters, where only the outermost array becomes a pointer. */
int f(long [-1], char (*)(int [0]));
int g(int a, double [2][3]);
