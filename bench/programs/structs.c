/*
 * Moves 1000 particles through 100000 steps, then prints the sum of their final coordinates.
 */
#include <stdio.h>
/* structure access: particles moved through an array of records */
struct particle { int x, y, dx, dy; };
#define N 1000
struct particle ps[N];
int main(void)
{
    int i, step;
    long long sum = 0;
    for (i = 0; i < N; i++) {
        ps[i].x = i;
        ps[i].y = 2 * i;
        ps[i].dx = i % 7 - 3;
        ps[i].dy = i % 5 - 2;
    }
    for (step = 0; step < 100000; step++)
        for (i = 0; i < N; i++) {
            struct particle *p = &ps[i];
            p->x += p->dx;
            p->y += p->dy;
            /* Only the velocity flips, so a position may lie outside for one step: x = 0 with dx =
               -3 goes to -3, then back to 0. */
            if (p->x < 0 || p->x > 10000)
                p->dx = -p->dx;
            if (p->y < 0 || p->y > 10000)
                p->dy = -p->dy;
        }
    for (i = 0; i < N; i++)
        sum += ps[i].x + ps[i].y;
    printf("%lld\n", sum);
    return 0;
}
