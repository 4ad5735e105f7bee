/* c32's <stdio.h>: formatted and character input and output.

   FILE is an incomplete structure, as programs only pass FILE pointers
   on: stdin, stdout and stderr are the C library's own pointer
   variables. */
#ifndef C32_STDIO_H
#define C32_STDIO_H

#define NULL 0
enum { EOF = -1 };
#ifndef C32_SIZE_T
#define C32_SIZE_T
#ifdef __c32_full__
typedef unsigned int size_t;
#else
typedef int size_t;
#endif
#endif
typedef struct c32_file FILE;

extern FILE *stdin;
extern FILE *stdout;
extern FILE *stderr;

int printf(char *format, ...);
int fprintf(FILE *stream, char *format, ...);
int sprintf(char *str, char *format, ...);
int snprintf(char *str, int size, char *format, ...);
/* The lists of arguments of <stdarg.h>: a va_list is a char pointer. */
int vprintf(char *format, char *ap);
int vfprintf(FILE *stream, char *format, char *ap);
int vsprintf(char *str, char *format, char *ap);
int vsnprintf(char *str, int size, char *format, char *ap);
int scanf(char *format, ...);
int sscanf(char *str, char *format, ...);

int puts(char *s);
int fputs(char *s, FILE *stream);
int putchar(int c);
int fputc(int c, FILE *stream);
int putc(int c, FILE *stream);
/* A function without parameters is declared with empty parentheses: the
   language refuses f(void). */
int getchar();
int fgetc(FILE *stream);
int getc(FILE *stream);
int ungetc(int c, FILE *stream);
char *fgets(char *s, int size, FILE *stream);

FILE *fopen(char *path, char *mode);
int fclose(FILE *stream);
int fflush(FILE *stream);
int feof(FILE *stream);
int ferror(FILE *stream);
void perror(char *s);
int remove(char *path);

#endif
