/* Bitwise operators grouped by precedence alone: (~a & b) | (a ^ ((b << 2) >> !b)). */
int bits(int a, int b)
{
    return ~a & b | a ^ b << 2 >> !b;
}
