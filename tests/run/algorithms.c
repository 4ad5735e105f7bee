/* Small algorithms over global arrays: a sieve, three sorts, a binary
   search, and a greatest common divisor. */
int printf();

int sieve[200];
int data[16] = {29, 3, 88, -5, 41, 0, 17, 3, 66, -12, 50, 9, 71, 23, 8, 14};
/* Each sort gets a fresh copy here, so data keeps its unsorted order for the next one. */
int work[16];
double dv[8] = {3.5, -1.25, 9.0, 0.0, 2.75, -7.5, 4.0, 1.0};

void copy(int *to, int *from, int n)
{
    while (n-- > 0)
        *to++ = *from++;
}

void show(char *what, int *v, int n)
{
    int k;

    printf("%s:", what);
    for (k = 0; k < n; k++)
        printf(" %d", v[k]);
    printf("\n");
}

void bubble(int *v, int n)
{
    int i;
    int j;
    int t;
    int swapped;

    for (i = 0; i < n - 1; i++) {
        swapped = 0;
        /* After pass i the largest i + 1 values sit at the end, so each pass stops one pair
           earlier. */
        for (j = 0; j < n - 1 - i; j++)
            if (v[j] > v[j + 1]) {
                t = v[j];
                v[j] = v[j + 1];
                v[j + 1] = t;
                swapped = 1;
            }
        /* A pass without a swap proves the array sorted. */
        if (swapped == 0)
            break;
    }
}

void insertion(int *v, int n)
{
    int i;
    int j;
    int key;

    for (i = 1; i < n; i++) {
        key = v[i];
        j = i - 1;
        /* The bound is tested before v[j] is read. A key smaller than all before it leaves j at -1
           and lands in v[0]. */
        while (j >= 0) {
            /* Stopping at an equal value keeps equal elements in their order. */
            if (v[j] <= key)
                break;
            v[j + 1] = v[j];
            j--;
        }
        v[j + 1] = key;
    }
}

void selection_d(double *v, int n)
{
    int i;
    int j;
    int best;
    double t;

    for (i = 0; i < n; i++) {
        best = i;
        for (j = i + 1; j < n; j++)
            if (v[j] < v[best])
                best = j;
        t = v[i];
        v[i] = v[best];
        v[best] = t;
    }
}

/* Needs v in ascending order. Returns an index holding key, whichever of several equal ones is hit
   first, or -1; an empty array gives -1 because hi starts below lo. */
int search(int *v, int n, int key)
{
    int lo;
    int hi;
    int mid;

    lo = 0;
    hi = n - 1;
    while (lo <= hi) {
        /* For 41 in the sorted work array, mid is 7 (value 14), then 11, a match. */
        mid = (lo + hi) / 2;
        if (v[mid] == key)
            return mid;
        if (v[mid] < key)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return -1;
}

int gcd(int p, int q)
{
    int t;

    while (q != 0) {
        /* When p is smaller than q the first step just swaps them. 1071, 462 goes to 462, 147,
           then 147, 21, then 21, 0, giving 21. */
        t = p % q;
        p = q;
        q = t;
    }
    return p;
}

int main()
{
    int k;
    int m;
    int n;

    for (k = 2; k < 200; k++)
        sieve[k] = 1;
    /* Crossing out starts at k * k because smaller multiples have a smaller prime factor and are
       already cleared. Entries 0 and 1 stay zero from static storage. */
    for (k = 2; k * k < 200; k++)
        if (sieve[k])
            for (m = k * k; m < 200; m = m + k)
                sieve[m] = 0;
    n = 0;
    printf("primes:");
    for (k = 0; k < 200; k++)
        if (sieve[k]) {
            n++;
            printf(" %d", k);
        }
    printf("\ncount = %d\n", n);

    copy(work, data, 16);
    bubble(work, 16);
    show("bubble", work, 16);
    copy(work, data, 16);
    insertion(work, 16);
    show("insertion", work, 16);
    /* Relies on insertion having just sorted work; 42 is absent and gives -1. */
    printf("search: %d %d %d %d\n", search(work, 16, 41), search(work, 16, -12),
           search(work, 16, 88), search(work, 16, 42));
    selection_d(dv, 8);
    printf("doubles:");
    for (k = 0; k < 8; k++)
        printf(" %.2f", dv[k]);
    printf("\ngcd: %d %d %d\n", gcd(1071, 462), gcd(17, 5), gcd(0, 9));
    return 0;
}
