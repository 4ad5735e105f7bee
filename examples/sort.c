/* Recursive quicksort over a global array. */
#include <stdio.h>

/* The one array that swap, quicksort and show work on. quicksort's first pivot is 21: the five
   smaller values go before it, so it lands at index 5. */
int data[12] = { 33, 7, 91, 2, 58, 14, 70, 7, 45, 0, 86, 21 };

void swap(int i, int j)
{
    int t;

    t = data[i];
    data[i] = data[j];
    data[j] = t;
}

/* Sorts data[lo..hi]: smaller values go before the pivot data[hi]. */
void quicksort(int lo, int hi)
{
    int pivot;
    int i;
    int j;

    if (lo >= hi)
        return;
    pivot = data[hi];
    i = lo;
    for (j = lo; j < hi; j++) {
        /* Strictly smaller, so values equal to the pivot stay on its right. */
        if (data[j] < pivot) {
            swap(i, j);
            i++;
        }
    }
    swap(i, hi);
    quicksort(lo, i - 1);
    quicksort(i + 1, hi);
}

void show(char *label, int n)
{
    int k;

    printf("%s", label);
    for (k = 0; k < n; k++)
        printf(" %d", data[k]);
    printf("\n");
}

int main()
{
    show("before:", 12);
    quicksort(0, 11);
    show("after: ", 12);
    return 0;
}
