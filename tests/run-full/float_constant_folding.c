/* Constant arithmetic of float operands (an integer among them converted
   to float) is float arithmetic: each operand and the result rounded to
   float, at file scope and in a block; a double among them keeps double. */
#include <stdio.h>
static float f1 = 3 * 0.1f;
static double d1 = 3 * 0.1f;
static double d2 = 0.1f + 0.2;
static int i1 = 0.1f == 0.1;
static int i2 = 16777217 > 16777216.0f;
static double d3 = -(16777216.0f + 1.0f) * 2;
static double d4 = 1e38f * 10.0f;
static double d5 = 16777217.0f;
static double d6 = 4294967295u + 1.0f;
static int i3 = 16777217L != (float) 16777217e0;
static double g4 = 1.0f / 3.0f;
int main(void){
  printf("%.17g %.17g %.17g %d %d %.17g %g %.17g %.17g\n", f1, d1, d2, i1, i2, d3, d4, d5, d6);
  double r = 16777216.0f + 1.0f + 0.0;
  int b = 16777217L != (float) 16777217e0;
  printf("%.17g %d %d %d %.17g\n", r, (int) sizeof(1.0f + 2.0f), b, i3, g4);
  return 0;}
