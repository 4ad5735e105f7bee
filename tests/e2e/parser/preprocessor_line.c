/*
 * A preprocessor line ahead of a definition that uses nothing from the header.
 */
#include <stdio.h>
int main() { }
