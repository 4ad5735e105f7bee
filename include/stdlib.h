/* c32's <stdlib.h>: memory, conversions, random numbers, ending the
   program.

   A pointer is assigned only from a pointer of its own type (or a cast),
   so the allocators return char * where the C library's return void *:
   the same word in %eax; write int *p = (int *) malloc(n).  size_t is int
   (see <stddef.h>). */
#ifndef C32_STDLIB_H
#define C32_STDLIB_H

#define NULL 0
#ifndef C32_SIZE_T
#define C32_SIZE_T
typedef int size_t;
#endif
#ifndef C32_WCHAR_T
#define C32_WCHAR_T
typedef long wchar_t;
#endif
enum { EXIT_SUCCESS = 0, EXIT_FAILURE = 1 };
#define RAND_MAX 2147483647

char *malloc(size_t size);
char *calloc(size_t count, size_t size);
char *realloc(void *p, size_t size);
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
