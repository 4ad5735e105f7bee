/* c32's <ctype.h>: character classes, as the C library's functions (each
   takes a character as an int, EOF included, and answers non-zero for
   yes). */
#ifndef C32_CTYPE_H
#define C32_CTYPE_H

int isalnum(int c);
int isalpha(int c);
int isblank(int c);
int iscntrl(int c);
int isdigit(int c);
int isgraph(int c);
int islower(int c);
int isprint(int c);
int ispunct(int c);
int isspace(int c);
int isupper(int c);
int isxdigit(int c);

int tolower(int c);
int toupper(int c);

#endif
