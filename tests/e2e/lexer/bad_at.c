/* An @, which begins no C token, between type and name. */
int @ x;
