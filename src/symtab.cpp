/* The block-structured symbol table.  Each distinct identifier string has
   one bucket record in a hash chain; its declarations form two stacks
   (ordinary names and tags), innermost block on top.  The records of one
   block are also chained together so that leaving the block pops them.
   Beside the chains, an index from the identifier string to its bucket
   record finds an identifier without walking its chain, so interning
   stays fast however long the fixed 997 chains grow; the chains keep the
   order that the dump lists. */
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "message.h"
#include "symtab.h"

#define HASH_SIZE 997
#define MAX_BLOCK 10
#define POOL_SIZE 200

struct bucket_rec;

typedef struct stack_rec {
    struct stack_rec *next_sr;    /* next-older declaration; free-list link */
    int block_num;
    struct stack_rec *block_sr;   /* next-older record of the same block */
    ST_DR data_rec;
    struct bucket_rec *home_br;
    int typ_sr;                   /* 0 ordinary, 1 tag */
} STACK_REC, *BLOCK_ST;

typedef struct bucket_rec {
    char *id;
    struct stack_rec *sr_top;
    struct stack_rec *sr_tag;
    struct bucket_rec *next_br;
} ST_BUCKET_REC, *HASHTAB_REC_PTR;

enum { ORDINARY_SR = 0, TAG_SR = 1 };

static HASHTAB_REC_PTR hash_table[HASH_SIZE];
/* Every bucket record on the chains, by its pooled string, which lives as
   long as the record.  Like the records it is never released, so leaving
   the program does not spend time taking it apart. */
typedef std::unordered_map<std::string_view, HASHTAB_REC_PTR> ID_INDEX;
static ID_INDEX &id_index = *new ID_INDEX;
/* The records of each open block, by its number; room for the deepest
   nesting allowed (max_block, MAX_BLOCK unless set) is made as blocks
   open. */
static std::vector<BLOCK_ST> block_stack(MAX_BLOCK + 1, NULL);
static int max_block = MAX_BLOCK;
static int cur_block = 0;
static STACK_REC *freesr = NULL;
static user_func dump_func = NULL, dump_tag_func = NULL;
static user_func free_func = NULL, free_tag_func = NULL;
static int L_warn_shadow = 0;

static char *strp = NULL;
static int strpool_num = POOL_SIZE;

static ST_BUCKET_REC brbuff[POOL_SIZE];
static ST_BUCKET_REC *brp = brbuff;
static int bpool_num = 0;

static STACK_REC srbuff[POOL_SIZE];
static STACK_REC *srp = srbuff;
static int spool_num = 0;

/* Chain index of an identifier: sum = (sum * 37 + c) mod 997 over its
   characters taken as signed bytes.  A negative remainder, possible only
   for non-ASCII bytes, is folded back into the table. */
int st_hash(const char *str)
{
    int sum = 0;
    for (const char *p = str; *p != '\0'; p++) {
        sum = (sum * 37 + (signed char)*p) % HASH_SIZE;
        if (sum < 0)
            sum += HASH_SIZE;
    }
    return sum;
}

/* n bytes from the string pool.  Requests are carved from 200-byte chunks;
   when one does not fit, the rest of the current chunk is abandoned and a
   fresh chunk opened.  A request larger than a chunk gets an allocation of
   its own size, and the current chunk stays current for later strings. */
static char *alloc_str(int n)
{
    if (n > POOL_SIZE) {
        char *big = (char *)malloc(n);
        if (big == NULL)
            fatal("Ran out of mem in \"alloc_str\"\n");
        return big;
    }
    if (strpool_num + n > POOL_SIZE) {
        strp = (char *)malloc(POOL_SIZE);
        if (strp == NULL)
            fatal("Ran out of mem in \"alloc_str\"\n");
        strpool_num = n;
    } else {
        strpool_num += n;
    }
    char *s = strp;
    strp += n;
    return s;
}

/* A bucket record from the static block, then from zero-filled blocks of
   200 taken from the heap. */
static HASHTAB_REC_PTR alloc_hash_rec(void)
{
    if (bpool_num == POOL_SIZE) {
        brp = (ST_BUCKET_REC *)calloc(POOL_SIZE, sizeof(ST_BUCKET_REC));
        if (brp == NULL)
            fatal("Ran out of mem in \"alloc_hash\"\n");
        bpool_num = 0;
    }
    bpool_num++;
    return brp++;
}

/* A stack record: recycled from the free list when possible, otherwise
   carved like the bucket records. */
static BLOCK_ST alloc_stack_rec(void)
{
    BLOCK_ST sr;
    if (freesr != NULL) {
        sr = freesr;
        freesr = freesr->next_sr;
    } else {
        if (spool_num == POOL_SIZE) {
            srp = (STACK_REC *)calloc(POOL_SIZE, sizeof(STACK_REC));
            if (srp == NULL)
                fatal("Ran out of mem in \"alloc_stack\"\n");
            spool_num = 0;
        }
        spool_num++;
        sr = srp++;
    }
    sr->next_sr = NULL;
    return sr;
}

void st_set_max_block(int depth)
{
    max_block = depth;
}

void st_init_symtab(void)
{
    for (int i = 0; i < HASH_SIZE; i++)
        hash_table[i] = NULL;
    id_index.clear();
    block_stack.assign(MAX_BLOCK + 1, NULL);
}

char *st_save_string(const char *str)
{
    int n = (int)strlen(str) + 1;
    char *s = alloc_str(n);
    memcpy(s, str, n);
    return s;
}

ST_ID st_lookup_id(const char *str)
{
    auto found = id_index.find(str);
    if (found == id_index.end())
        return NULL;
    return found->second;
}

/* The handle of str, entering it at the head of its chain when new.  The
   string is copied, so str may be a transient buffer. */
ST_ID st_enter_id(const char *str)
{
    ST_ID found = st_lookup_id(str);
    if (found != NULL)
        return found;
    int h = st_hash(str);
    HASHTAB_REC_PTR br = alloc_hash_rec();
    br->id = st_save_string(str);
    br->sr_top = NULL;
    br->sr_tag = NULL;
    br->next_br = hash_table[h];
    hash_table[h] = br;
    id_index.emplace(br->id, br);
    return br;
}

char *st_get_id_str(ST_ID id)
{
    if (id == NULL)
        return NULL;
    return ((HASHTAB_REC_PTR)id)->id;
}

void st_enter_block(void)
{
    if (cur_block + 1 > max_block)
        fatal("MAX Stack DEPTH reached in \"st_enter_block\".\n");
    cur_block++;
    if ((size_t) cur_block == block_stack.size())
        block_stack.push_back(NULL);
}

/* Pops every declaration of the current block, in both name spaces, and
   recycles its stack records. */
void st_exit_block(void)
{
    if (cur_block == 0)
        bug("Cannot exit from block 0 in \"st_exit_block\".\n");
    BLOCK_ST sr = block_stack[cur_block];
    while (sr != NULL) {
        BLOCK_ST older = sr->block_sr;
        switch (sr->typ_sr) {
        case ORDINARY_SR:
            sr->home_br->sr_top = sr->next_sr;
            if (free_func != NULL)
                free_func(sr->data_rec);
            break;
        case TAG_SR:
            sr->home_br->sr_tag = sr->next_sr;
            if (free_tag_func != NULL)
                free_tag_func(sr->data_rec);
            break;
        default:
            bug("Invalild Stack Record in \"st_exit_block\".\n");
        }
        sr->next_sr = freesr;
        freesr = sr;
        sr->block_sr = NULL;
        sr->block_num = 0;
        sr->home_br = NULL;
        sr->data_rec = NULL;
        sr = older;
    }
    block_stack[cur_block] = NULL;
    cur_block--;
}

int st_get_cur_block(void)
{
    return cur_block;
}

/* Pushes a new record for br in the current block onto *top. */
static void push_record(HASHTAB_REC_PTR br, BLOCK_ST *top, ST_DR dr,
                        int typ)
{
    BLOCK_ST sr = alloc_stack_rec();
    sr->next_sr = *top;
    sr->block_num = cur_block;
    sr->block_sr = block_stack[cur_block];
    sr->typ_sr = typ;
    sr->data_rec = dr;
    sr->home_br = br;
    block_stack[cur_block] = sr;
    *top = sr;
}

/* Installs dr for id in the current block; FALSE, with nothing changed, when
   id already has an ordinary declaration in this block. */
BOOLEAN st_install(ST_ID id, ST_DR dr)
{
    if (id == NULL)
        bug("null id passed to \"st_install\"");
    int block = -1;
    st_lookup(id, &block);
    if (block == cur_block)
        return FALSE;
    if (block != -1 && L_warn_shadow)
        warning("symbol \"%s\" shadows previous declaration",
                st_get_id_str(id));
    HASHTAB_REC_PTR br = (HASHTAB_REC_PTR)id;
    push_record(br, &br->sr_top, dr, ORDINARY_SR);
    return TRUE;
}

BOOLEAN st_tag_install(ST_ID id, ST_DR dr)
{
    if (id == NULL)
        bug("null id passed to \"st_tag_install\"");
    HASHTAB_REC_PTR br = (HASHTAB_REC_PTR)id;
    if (br->sr_tag != NULL && br->sr_tag->block_num == cur_block)
        return FALSE;
    push_record(br, &br->sr_tag, dr, TAG_SR);
    return TRUE;
}

/* The data record on top of a stack; its block number goes to *block. */
static ST_DR lookup_top(BLOCK_ST top, int *block)
{
    if (top == NULL)
        return NULL;
    *block = top->block_num;
    return top->data_rec;
}

ST_DR st_lookup(ST_ID id, int *block)
{
    if (id == NULL)
        return NULL;
    return lookup_top(((HASHTAB_REC_PTR)id)->sr_top, block);
}

ST_DR st_tag_lookup(ST_ID id, int *block)
{
    if (id == NULL)
        return NULL;
    return lookup_top(((HASHTAB_REC_PTR)id)->sr_tag, block);
}

/* Replaces the innermost record of a stack, whatever its block. */
static BOOLEAN replace_top(BLOCK_ST top, ST_DR dr)
{
    if (top == NULL)
        return FALSE;
    top->data_rec = dr;
    return TRUE;
}

BOOLEAN st_replace(ST_ID id, ST_DR dr)
{
    if (id == NULL)
        return FALSE;
    return replace_top(((HASHTAB_REC_PTR)id)->sr_top, dr);
}

BOOLEAN st_tag_replace(ST_ID id, ST_DR dr)
{
    if (id == NULL)
        return FALSE;
    return replace_top(((HASHTAB_REC_PTR)id)->sr_tag, dr);
}

void st_establish_data_dump_func(user_func f)
{
    dump_func = f;
}

void st_establish_tdata_dump_func(user_func f)
{
    dump_tag_func = f;
}

void st_establish_data_free_func(user_func f)
{
    free_func = f;
}

void st_establish_tdata_free_func(user_func f)
{
    free_tag_func = f;
}

void st_warn_shadow(int flag)
{
    L_warn_shadow = flag;
}

/* The records of one stack, innermost first, for the whole-table dump. */
static void dump_stack(BLOCK_ST sr, user_func f)
{
    for (; sr != NULL; sr = sr->next_sr) {
        msg("            Dump: block num =%d", sr->block_num);
        if (f != NULL)
            f(sr->data_rec);
        else
            msg(" Dump: No user defined data dump functions.");
    }
}

/* Every identifier ever entered, chain by chain, newest first within a
   chain, with the declarations still on its stacks. */
void st_dump(void)
{
    for (int i = 0; i < HASH_SIZE; i++) {
        for (HASHTAB_REC_PTR br = hash_table[i]; br != NULL;
             br = br->next_br) {
            msg("\n\n        Dump: Id  = %s", br->id);
            if (br->sr_top != NULL) {
                msg("\n        Dump: VAR Stack. ");
                dump_stack(br->sr_top, dump_func);
            }
            if (br->sr_tag != NULL) {
                msg("        Dump: TAG Stack. ");
                dump_stack(br->sr_tag, dump_tag_func);
            }
        }
    }
}

/* An address as the signed value of its low 32 bits (0 for null). */
static int addr32(const void *p)
{
    return (int)(int32_t)(uint32_t)(uintptr_t)p;
}

void st_dump_block(int num)
{
    msg("\n\tDUMP OF BLOCK NUMBER = %d", num);
    if (num < 0 || num > cur_block) {
        msg("bad block number: current block is %d", cur_block);
        if (num < 0 || num > max_block)
            return;
    }
    if ((size_t) num >= block_stack.size() || block_stack[num] == NULL) {
        msg("\tDUMP : Block Scope Empty ");
        return;
    }
    for (BLOCK_ST sr = block_stack[num]; sr != NULL; sr = sr->block_sr) {
        msg("\n    Dump: block num =%d", sr->block_num);
        msg("    Dump: home_bucket = %d", addr32(sr->home_br));
        msg("    Dump: next record in stack = %d", addr32(sr->next_sr));
        msg("    Dump: next record in block =%d", addr32(sr->block_sr));
        msg("    Dump: Id = %s", sr->home_br->id);
        user_func f;
        switch (sr->typ_sr) {
        case ORDINARY_SR:
            f = dump_func;
            break;
        case TAG_SR:
            f = dump_tag_func;
            break;
        default:
            bug("Stack Record with no id-tag in \"st_dump_block\"\n");
        }
        if (f != NULL)
            f(sr->data_rec);
        else
            msg("      Dump: No user defined data dump functions");
    }
}

void st_dump_st_id(ST_ID id)
{
    if (id == NULL)
        msg("<null>");
    else
        msg("\"%s\" ", st_get_id_str(id));
}
