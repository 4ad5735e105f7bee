/* c32's <string.h>: strings and blocks of memory.

   The functions that return void * in the C library return it in the
   full language and char * in the specified one (see <stdlib.h>); see
   <stddef.h> for size_t. */
#ifndef C32_STRING_H
#define C32_STRING_H

#define NULL 0
#ifndef C32_SIZE_T
#define C32_SIZE_T
#ifdef __c32_full__
typedef unsigned int size_t;
#else
typedef int size_t;
#endif
#endif

size_t strlen(char *s);
int strcmp(char *s1, char *s2);
int strncmp(char *s1, char *s2, size_t n);
char *strcpy(char *dest, char *src);
char *strncpy(char *dest, char *src, size_t n);
char *strcat(char *dest, char *src);
char *strncat(char *dest, char *src, size_t n);
char *strchr(char *s, int c);
char *strrchr(char *s, int c);
char *strstr(char *haystack, char *needle);

#ifdef __c32_full__
void *memset(void *s, int c, size_t n);
void *memcpy(void *dest, void *src, size_t n);
void *memmove(void *dest, void *src, size_t n);
#else
char *memset(void *s, int c, size_t n);
char *memcpy(void *dest, void *src, size_t n);
char *memmove(void *dest, void *src, size_t n);
#endif
int memcmp(void *s1, void *s2, size_t n);

#endif
