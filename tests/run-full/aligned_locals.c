/* Block-scope objects aligned beyond the frame's 4 bytes: _Alignas and
   aligned() on locals, locals and compound literals of structures with
   an aligned member (initialized, bit-fields included, in arrays), static
   locals; in loops and in recursion, where the frame's own alignment
   differs from call to call. */
#include <stdio.h>
#include <stdint.h>
#include <string.h>

struct vec { _Alignas(16) float v[4]; int tag; };
struct bits { char c; _Alignas(8) char d; unsigned a : 3, b : 5; };

static int aligned(const void *p, unsigned a) { return (uintptr_t) p % a == 0; }

static int deep(int n)
{
    char pad = (char) n;
    _Alignas(32) char buf[5];
    __attribute__((aligned(16))) int x = n * 3;
    struct vec v = { { 1, 2, 3, (float) n }, n };
    buf[0] = pad;
    int ok = aligned(buf, 32) && aligned(&x, 16) && aligned(&v, 16) && aligned(v.v, 16);
    if (n > 0)
        ok = ok && deep(n - 1);
    return ok && x == n * 3 && v.v[3] == n && v.tag == n && buf[0] == pad;
}

int main(void)
{
    for (int i = 0; i < 3; i++) {
        char c = 'a';
        _Alignas(16) char buf[32];
        memset(buf, c + i, sizeof buf);
        struct bits b = { 'x', 1, 5, 17 };
        b.b += i;
        struct vec arr[2] = { [1] = { { 5, 6 }, 7 } };
        static _Alignas(64) char s[3];
        static struct vec sv = { { 1 }, 2 };
        _Alignas(8) long long ll = 1LL << (40 + i);
        printf("%d %d %d %d %d %d %d %d %d\n", aligned(buf, 16), buf[31], aligned(&b, 8),
               b.a * 100 + b.b, aligned(arr, 16) && aligned(&arr[1], 16),
               arr[1].tag * 10 + (int) arr[1].v[1], aligned(s, 64) && aligned(&sv, 16),
               aligned(&(struct vec){ { 0 }, 1 }, 16) + (int) (ll >> 40), deep(4 + i));
        printf("%u %u %u %u\n", (unsigned) sizeof buf, (unsigned) sizeof arr,
               (unsigned) sizeof b, (unsigned) _Alignof(struct vec));
    }
    return 0;
}
