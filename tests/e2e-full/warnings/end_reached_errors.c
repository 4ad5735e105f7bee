/* A unit with an error gets no warning about ends reached (gcc gives it
   only to a unit it compiles). */
int missing(int x) { if (x) return 1; }
int bad(void) { return q; }
