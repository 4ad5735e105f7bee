/* Typedefs with alignment attributes: no array of elements aligned
   beyond their size, no bit-field of such a type, no _Alignas, and none
   of an incomplete type. */
typedef int aint __attribute__((aligned(8)));
typedef struct { char c; } T __attribute__((aligned(8)));
aint arr[2];
T tarr[3];
struct B { aint f : 3; };
typedef _Alignas(8) int bad;
typedef struct later L __attribute__((aligned(8)));
void f(int n)
{
    aint v[n];
    (void) v;
}
