/* A program as users write it: c32's headers, initialized locals, &&,
   structures allocated with malloc, string functions, unsigned hashes. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <ctype.h>

struct word {
    char text[16];
    unsigned int hash;
    struct word *next;
};

static unsigned int hash_of(const char *s)
{
    unsigned int h = 2166136261u;
    /* The cast keeps a char with its top bit set from sign-extending into the upper bits of h; the
       unsigned product wraps instead of overflowing. */
    while (*s)
        h = (h ^ (unsigned char) *s++) * 16777619u;
    return h;
}

static struct word *push(struct word *list, const char *text)
{
    struct word *w = (struct word *) malloc(sizeof(struct word));
    strncpy(w->text, text, sizeof w->text - 1);
    /* strncpy writes no terminator when text has 15 or more characters. */
    w->text[sizeof w->text - 1] = 0;
    /* Hashes the stored copy, so a shortened word gets the hash of its shortened form. */
    w->hash = hash_of(w->text);
    w->next = list;
    return w;
}

int main(void)
{
    const char *words[] = { "apple", "Banana", "cherry", "date", 0 };
    struct word *list = NULL;
    int i = 0, upper = 0;
    /* The null test must come first, since strlen cannot take the closing 0. */
    while (words[i] != NULL && strlen(words[i]) > 0) {
        list = push(list, words[i]);
        if (isupper(words[i][0]) || words[i][0] == 'c')
            upper++;
        i++;
    }
    while (list) {
        /* The link is read before free releases the node holding it. Pushing at the head makes the
           words print last to first. */
        struct word *next = list->next;
        printf("%-8s %10u %d\n", list->text, list->hash, list->hash % 7 == 0 || list->text[0] == 'd');
        free(list);
        list = next;
    }
    printf("%d of %d\n", upper, i);
    return EXIT_SUCCESS;
}
