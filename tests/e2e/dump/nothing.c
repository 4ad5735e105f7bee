/* A type without a declarator, so no object is declared. */
int;
