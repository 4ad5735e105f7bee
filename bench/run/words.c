/* A 300-line program for timing `c32 --run` against `tcc -run`: a word
   counter with a hash table, a sorted list, a small expression evaluator
   and a few string routines, using stdio, stdlib and string. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define TABLE_SIZE 211
#define MAX_WORD 32

struct entry {
    char word[MAX_WORD];
    int count;
    struct entry *next;
};

static struct entry *table[TABLE_SIZE];
/* Entries added by lookup; print_top sizes its array from it. */
static int distinct;

/* The cast keeps bytes above 127 from being sign-extended, so the bucket does not depend on
   whether char is signed. */
static unsigned hash(const char *s)
{
    unsigned h = 5381;
    while (*s)
        h = h * 33 + (unsigned char)*s++;
    return h % TABLE_SIZE;
}

/* Finds the entry for word, or adds one with a count of 0 at the head of its chain, leaving the
   counting to the caller. It never returns NULL: the program exits when memory runs out. */
static struct entry *lookup(const char *word)
{
    unsigned h = hash(word);
    struct entry *e;
    for (e = table[h]; e != NULL; e = e->next)
        if (strcmp(e->word, word) == 0)
            return e;
    e = malloc(sizeof *e);
    if (e == NULL) {
        fprintf(stderr, "out of memory\n");
        exit(1);
    }
    /* strncpy writes no terminator when it fills its limit, so the last byte is set by hand.
       count_words passes at most 31 letters, so nothing is cut here. */
    strncpy(e->word, word, MAX_WORD - 1);
    e->word[MAX_WORD - 1] = '\0';
    e->count = 0;
    e->next = table[h];
    table[h] = e;
    distinct++;
    return e;
}

static int is_letter(int c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

static int lower(int c)
{
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

/* Splits text into runs of letters, lowercased, and counts each through lookup. Letters past the
   31st of a run are dropped, not begun as a new word. */
static void count_words(const char *text)
{
    char word[MAX_WORD];
    int n = 0;
    for (;; text++) {
        if (is_letter(*text)) {
            if (n < MAX_WORD - 1)
                word[n++] = (char)lower(*text);
        } else {
            if (n > 0) {
                word[n] = '\0';
                lookup(word)->count++;
                n = 0;
            }
            /* Tested after the flush above, so a word that ends at the terminator is still
               counted. */
            if (*text == '\0')
                break;
        }
    }
}

/* Orders by falling count, then alphabetically: in the sample text dog comes before fox, with 4
   each. Without the tie-break qsort could leave equal counts in any order. */
static int compare_entries(const void *a, const void *b)
{
    const struct entry *x = *(const struct entry *const *)a;
    const struct entry *y = *(const struct entry *const *)b;
    if (x->count != y->count)
        return y->count - x->count;
    return strcmp(x->word, y->word);
}

static void print_top(int limit)
{
    struct entry **all = malloc(distinct * sizeof *all);
    int k = 0, i;
    for (i = 0; i < TABLE_SIZE; i++) {
        struct entry *e;
        for (e = table[i]; e != NULL; e = e->next)
            all[k++] = e;
    }
    qsort(all, k, sizeof *all, compare_entries);
    for (i = 0; i < k && i < limit; i++)
        printf("%-10s %3d\n", all[i]->word, all[i]->count);
    free(all);
}

static void free_table(void)
{
    int i;
    for (i = 0; i < TABLE_SIZE; i++) {
        struct entry *e = table[i];
        while (e != NULL) {
            struct entry *next = e->next;
            free(e);
            e = next;
        }
        table[i] = NULL;
    }
}

/* A sorted singly linked list of integers. */
struct node {
    int value;
    struct node *next;
};

/* Puts value before the first node not smaller than it. The head changes when value goes in front,
   so the caller must store the result. */
static struct node *insert_sorted(struct node *head, int value)
{
    struct node *n = malloc(sizeof *n);
    /* p addresses the link to rewrite, either head or some node's next, so an empty list needs no
       special case. */
    struct node **p = &head;
    n->value = value;
    while (*p != NULL && (*p)->value < value)
        p = &(*p)->next;
    n->next = *p;
    *p = n;
    return head;
}

/* Turns the links around in place and returns the old last node; the head passed in becomes the
   tail. */
static struct node *reverse(struct node *head)
{
    struct node *prev = NULL;
    while (head != NULL) {
        struct node *next = head->next;
        head->next = prev;
        prev = head;
        head = next;
    }
    return prev;
}

static void print_list(const char *title, const struct node *n)
{
    printf("%s:", title);
    for (; n != NULL; n = n->next)
        printf(" %d", n->value);
    putchar('\n');
}

static void free_list(struct node *n)
{
    while (n != NULL) {
        struct node *next = n->next;
        free(n);
        n = next;
    }
}

/* A recursive-descent evaluator for + - * / % and parentheses. */
static const char *expr_at;
/* Set on a syntax error or a zero divisor and cleared by evaluate; parsing goes on after it, and
   evaluate then discards the value. */
static int expr_error;

static long parse_sum(void);

static void skip_spaces(void)
{
    while (*expr_at == ' ')
        expr_at++;
}

static long parse_primary(void)
{
    long value = 0;
    skip_spaces();
    if (*expr_at == '(') {
        expr_at++;
        value = parse_sum();
        skip_spaces();
        if (*expr_at != ')')
            expr_error = 1;
        else
            expr_at++;
        return value;
    }
    /* The minus binds to the next primary alone: -(4 - 10) * 2 is 6 * 2 = 12. */
    if (*expr_at == '-') {
        expr_at++;
        return -parse_primary();
    }
    if (*expr_at < '0' || *expr_at > '9') {
        expr_error = 1;
        return 0;
    }
    while (*expr_at >= '0' && *expr_at <= '9')
        value = value * 10 + (*expr_at++ - '0');
    return value;
}

/* Applies operators from left to right as they are read: 100 / 7 % 5 is 14 % 5 = 4. */
static long parse_product(void)
{
    long value = parse_primary();
    for (;;) {
        char op;
        long right;
        skip_spaces();
        op = *expr_at;
        if (op != '*' && op != '/' && op != '%')
            return value;
        expr_at++;
        right = parse_primary();
        if (op == '*')
            value *= right;
        else if (right == 0)
            expr_error = 1;
        else if (op == '/')
            value /= right;
        else
            value %= right;
    }
}

/* Each term is a whole product, which gives * / % their higher precedence: 1 + 2 * 3 is 1 + 6 = 7. */
static long parse_sum(void)
{
    long value = parse_product();
    for (;;) {
        char op;
        skip_spaces();
        op = *expr_at;
        if (op != '+' && op != '-')
            return value;
        expr_at++;
        if (op == '+')
            value += parse_product();
        else
            value -= parse_product();
    }
}

static void evaluate(const char *text)
{
    long value;
    expr_at = text;
    expr_error = 0;
    value = parse_sum();
    skip_spaces();
    /* Text left over after a complete sum, such as an unmatched closing parenthesis, is an error
       too. */
    if (expr_error || *expr_at != '\0')
        printf("%-20s error\n", text);
    else
        printf("%-20s = %ld\n", text, value);
}

/* String routines. */
static void reverse_string(char *s)
{
    size_t i, j;
    /* For an empty string strlen(s) - 1 would wrap to the largest size_t and the loop would swap
       far outside s. */
    if (*s == '\0')
        return;
    for (i = 0, j = strlen(s) - 1; i < j; i++, j--) {
        char t = s[i];
        s[i] = s[j];
        s[j] = t;
    }
}

/* j is one past the last character not yet compared, so an empty string needs no subtraction below
   zero. For noon, i and j go 0 and 4, 1 and 3, then stop at 2 and 2. */
static int is_palindrome(const char *s)
{
    size_t i = 0, j = strlen(s);
    while (i + 1 < j) {
        if (s[i] != s[j - 1])
            return 0;
        i++;
        j--;
    }
    return 1;
}

/* Measures first, then appends into one malloc'd buffer, which the caller must free. */
static char *join(const char *const *parts, int n, const char *separator)
{
    /* Starts at 1 for the terminator: main's five words need 21 characters + 4 separators of 2 + 1
       = 30 bytes. */
    size_t length = 1;
    int i;
    char *out;
    for (i = 0; i < n; i++)
        length += strlen(parts[i]) + (i > 0 ? strlen(separator) : 0);
    out = malloc(length);
    out[0] = '\0';
    for (i = 0; i < n; i++) {
        if (i > 0)
            strcat(out, separator);
        strcat(out, parts[i]);
    }
    return out;
}

int main(void)
{
    static const char text[] =
        "The quick brown fox jumps over the lazy dog. The dog sleeps; the fox "
        "runs. A fox, a dog and the end of the story of the fox and the dog.";
    static const char *const expressions[] = {"1 + 2 * 3", "(1 + 2) * 3", "100 / 7 % 5",
                                              "-(4 - 10) * 2", "2 * (3 + ", "7 / 0"};
    static const char *const words[] = {"level", "c32", "noon", "compiler", "a"};
    struct node *list = NULL;
    char buffer[64];
    char *joined;
    int i;

    count_words(text);
    printf("%d distinct words\n", distinct);
    print_top(5);
    free_table();

    for (i = 0; i < 10; i++)
        list = insert_sorted(list, (i * 7 + 3) % 11);
    print_list("sorted", list);
    list = reverse(list);
    print_list("reversed", list);
    free_list(list);

    for (i = 0; i < (int)(sizeof expressions / sizeof expressions[0]); i++)
        evaluate(expressions[i]);

    for (i = 0; i < (int)(sizeof words / sizeof words[0]); i++) {
        strcpy(buffer, words[i]);
        reverse_string(buffer);
        printf("%-10s %-10s %s\n", words[i], buffer,
               is_palindrome(words[i]) ? "palindrome" : "-");
    }
    joined = join(words, 5, ", ");
    printf("[%s] %lu\n", joined, (unsigned long)strlen(joined));
    free(joined);
    return 0;
}
