/* c32's <stdlib.h>: memory, conversions, random numbers, ending the
   program.

   In the full language (__c32_full__) the allocators return void *, as
   the C library's do.  The specified language assigns a pointer only from
   a pointer of its own type (or a cast), so there they return char *: the
   same word in %eax; write int *p = (int *) malloc(n).  See <stddef.h>
   for size_t. */
#ifndef C32_STDLIB_H
#define C32_STDLIB_H

#define NULL 0
#ifndef C32_SIZE_T
#define C32_SIZE_T
#ifdef __c32_full__
typedef unsigned int size_t;
#else
typedef int size_t;
#endif
#endif
#ifndef C32_WCHAR_T
#define C32_WCHAR_T
typedef long wchar_t;
#endif
enum { EXIT_SUCCESS = 0, EXIT_FAILURE = 1 };
#define RAND_MAX 2147483647

#ifdef __c32_full__
void *malloc(size_t size);
void *calloc(size_t count, size_t size);
void *realloc(void *p, size_t size);
void qsort(void *base, size_t count, size_t size,
           int (*compare)(const void *a, const void *b));
long long atoll(const char *s);
long long llabs(long long n);
long long strtoll(const char *s, char **end, int base);
unsigned long long strtoull(const char *s, char **end, int base);
#else
char *malloc(size_t size);
char *calloc(size_t count, size_t size);
char *realloc(void *p, size_t size);
#endif
void free(void *p);

void exit(int status);
void abort();
int atexit(void (*function)());

int abs(int n);
int atoi(char *s);
double atof(char *s);
double strtod(char *s, char **end);

int rand();
void srand(int seed);

char *getenv(char *name);
int system(char *command);

#endif
