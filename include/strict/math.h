/* c32's <math.h>: the double functions of the C library's libm (link with
   -lm), and a few of their float forms.  The full language converts each
   argument to its parameter's type; the specified one does not: there,
   pass doubles, sqrt(2.0) and not sqrt(2), and leave the float forms
   alone. */
#ifndef C32_MATH_H
#define C32_MATH_H

double sqrt(double x);
double pow(double x, double y);
double fabs(double x);
double floor(double x);
double ceil(double x);
double fmod(double x, double y);

double sin(double x);
double cos(double x);
double tan(double x);
double asin(double x);
double acos(double x);
double atan(double x);
double atan2(double y, double x);

double exp(double x);
double log(double x);
double log10(double x);

float sqrtf(float x);
float fabsf(float x);
float floorf(float x);
float ceilf(float x);
float powf(float x, float y);

#endif
