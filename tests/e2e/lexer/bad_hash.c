/* A # behind another token, where it cannot start a directive. */
int # x;
