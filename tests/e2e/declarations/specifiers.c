/* Type specifiers in unusual orders and mixtures, one set spread over several lines. */
long float x;
int int y;
signed unsigned z;
float long a;
long long b;
unsigned double c;
double unsigned e;
long short g;
char int h;
void long w;
long int double n;
double int long k;
long
float
late;
int ok;
