/* Case ranges that overlap, hold an earlier value, are empty or are not
   constant. */
int f(int n, unsigned u)
{
    switch (n) {
    case 1 ... 5: return 1;
    case 3: return 2;
    case 5 ... 7: return 3;
    case 12: return 4;
    case 11 ... 13: return 5;
    case 10 ... 8: return 6;
    case 20 ... n: return 7;
    case 0 ... 0: return 8;
    case 0: return 9;
    }
    switch (u) {
    case 0xfffffffe ... -1: return 1;
    case 0x7fffffff ... 0xfffffffe: return 2;
    }
    case 1 ... 2: return 3;
}
