/* The block-structured symbol table: interned identifiers, an ordinary and
   a tag name space per identifier, a string pool, and the compiler's data
   records stored in it. */
#ifndef SYMTAB_H
#define SYMTAB_H

#include "defs.h"
#include "types.h"

typedef enum : int {
    ECONST = 0, GDECL = 1, LDECL = 2, PDECL = 3, FDECL = 4, TAG = 5,
    TYPENAME = 6
} STDR_TAG;

/* The data record kept for a declaration.  type is the first field of
   every variant, so any record's type can be read without its tag. */
typedef struct st_dr {
    STDR_TAG tag;
    union {
        struct { TYPE type; int val; } econst;
        struct {
            TYPE type;
            STORAGE_CLASS sc;
            int binding;
            int regno;
            BOOLEAN is_ref;
            union { int offset; char *global_func_name; } v;
            BOOLEAN err;
            BOOLEAN read_only;   /* a const object (full language) */
            int line;            /* where it was last declared */
            int column;          /* and its name's column there (full
                                    language; 0: not known) */
            BOOLEAN defined;     /* a file-scope object with its storage
                                    and initial values (full language) */
            BOOLEAN tentative;   /* its zero-filled storage waits for the
                                    end of the unit (full language) */
            unsigned int align;  /* an automatic local aligned beyond the
                                    frame's 4 bytes: it lies at the first
                                    address so aligned from its binding
                                    on (full language); else 0 */
        } decl;
        struct { TYPE type; } stag;
        struct { TYPE type; } type_name;   /* the TYPENAME variant */
    } u;
} ST_DR_REC, *ST_DR;

/* Callback that prints or releases one data record. */
typedef void (*user_func)(ST_DR);

void st_init_symtab(void);
/* How deep blocks may nest inside file scope (10 unless set); one more
   is a fatal error. */
void st_set_max_block(int depth);
/* Chain index (0..996) of an identifier string in the hash table. */
int st_hash(const char *str);
ST_ID st_enter_id(const char *str);
ST_ID st_lookup_id(const char *str);
char *st_get_id_str(ST_ID id);
char *st_save_string(const char *str);
void st_enter_block(void);
void st_exit_block(void);
int st_get_cur_block(void);

BOOLEAN st_install(ST_ID id, ST_DR dr);
ST_DR st_lookup(ST_ID id, int *block);
BOOLEAN st_replace(ST_ID id, ST_DR dr);
BOOLEAN st_tag_install(ST_ID id, ST_DR dr);
ST_DR st_tag_lookup(ST_ID id, int *block);
BOOLEAN st_tag_replace(ST_ID id, ST_DR dr);

void st_establish_data_dump_func(user_func f);
void st_establish_tdata_dump_func(user_func f);
void st_establish_data_free_func(user_func f);
void st_establish_tdata_free_func(user_func f);
void st_warn_shadow(int flag);

void st_dump(void);
void st_dump_block(int num);
void st_dump_st_id(ST_ID id);

/* Data records (kept in utils). */
ST_DR stdr_alloc(void);
void stdr_free(ST_DR dr);
void stdr_dump(ST_DR dr);
void print_boolean(BOOLEAN b);

#endif
