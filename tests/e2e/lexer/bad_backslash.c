/* A backslash outside a literal and before the line's end, so it splices nothing. */
int \ x;
