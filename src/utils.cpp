/* Small helpers shared by several modules: the scanner's line for the
   diagnostics, allocation of data records and parameter nodes, and the
   printer of data records used by the symbol-table dump. */
#include <cstdlib>

#include "message.h"
#include "symtab.h"
#include "types.h"

extern int yylineno;

/* The line the scanner has reached (the most recently scanned token). */
int sc_line(void)
{
    return yylineno;
}

/* A fresh data record, all zeros.  Running out of memory stops the
   compiler rather than handing out a null record. */
ST_DR stdr_alloc(void)
{
    ST_DR dr = (ST_DR)calloc(1, sizeof(ST_DR_REC));
    if (dr == NULL)
        fatal("Ran out of mem in \"stdr_alloc\"");
    return dr;
}

void stdr_free(ST_DR dr)
{
    free(dr);
}

/* A fresh, uninitialised parameter-list node. */
PARAM_LIST plist_alloc(void)
{
    PARAM_LIST node = (PARAM_LIST)malloc(sizeof(PARAM));
    if (node == NULL)
        fatal("Ran out of mem in \"plist_alloc\"");
    node->line = 0;
    node->column = 0;
    return node;
}

/* Frees this one node, not the rest of its list. */
void plist_free(PARAM_LIST node)
{
    free(node);
}

void print_boolean(BOOLEAN b)
{
    msgn("%s", b ? "TRUE" : "FALSE");
}

static void end_line(void)
{
    msgn("\n");
}

/* Names of the data-record kinds, indexed by STDR_TAG. */
static const char *const stdr_tag_names[] = {
    "\tECONST", "\tGDECL", "\tLDECL", "\tPDECL", "\tFDECL", "\tTAG",
    "\tTYPENAME"
};

static void dump_type_line(TYPE type)
{
    msgn("\t\ttype = ");
    ty_print_type(type);
    end_line();
}

/* Prints one data record: its kind, then its fields one per line. */
void stdr_dump(ST_DR dr)
{
    if (dr == NULL) {
        msg("<null>");
        return;
    }
    if ((int)dr->tag < (int)ECONST || (int)dr->tag > (int)TYPENAME)
        bug("illegal tag in \"stdr_dump\"");
    msg("%s", stdr_tag_names[dr->tag]);
    switch (dr->tag) {
    case ECONST:
        dump_type_line(dr->u.econst.type);
        msg("\t\tvalue = %d", dr->u.econst.val);
        break;
    case GDECL:
    case LDECL:
    case PDECL:
    case FDECL:
        dump_type_line(dr->u.decl.type);
        msgn("\t\tstorage class = ");
        ty_print_class(dr->u.decl.sc);
        end_line();
        msgn("\t\treference parameter = ");
        print_boolean(dr->u.decl.is_ref);
        end_line();
        msgn("\t\terror = ");
        print_boolean(dr->u.decl.err);
        end_line();
        break;
    case TAG:
        dump_type_line(dr->u.stag.type);
        break;
    case TYPENAME:
        dump_type_line(dr->u.type_name.type);
        break;
    default:
        bug("illegal tag in \"stdr_dump\"");
    }
}

/* ---- global data values and basic sizes (for the x86 back end) ---- */
#include <cstdarg>

#include "backend-x86.h"

/* One initial value of a basic type; the further argument is an int,
   a long, a long long, a symbol text or a double according to the tag. */
void b_alloc_gdata(TYPETAG tag, ...)
{
    va_list ap;
    va_start(ap, tag);
    switch (tag) {
    case TYUNSIGNEDCHAR:
    case TYSIGNEDCHAR:
    case TYBOOL:
        b_alloc_char(va_arg(ap, int));
        break;
    case TYSIGNEDSHORTINT:
    case TYUNSIGNEDSHORTINT:
        b_alloc_short(va_arg(ap, int));
        break;
    case TYSIGNEDINT:
    case TYUNSIGNEDINT:
        b_alloc_int(va_arg(ap, int));
        break;
    case TYSIGNEDLONGINT:
    case TYUNSIGNEDLONGINT:
        b_alloc_long(va_arg(ap, long));
        break;
    case TYSIGNEDLONGLONGINT:
    case TYUNSIGNEDLONGLONGINT:
        b_alloc_long_long(va_arg(ap, long long));
        break;
    case TYPTR:
        b_alloc_ptr(va_arg(ap, char *));
        break;
    case TYFLOAT:
        b_alloc_float(va_arg(ap, double));
        break;
    case TYDOUBLE:
    case TYLONGDOUBLE:
        b_alloc_double(va_arg(ap, double));
        break;
    default:
        va_end(ap);
        bug("alloc_gdata: cannot allocate global data of this type");
    }
    va_end(ap);
}

/* Target sizes in bytes: a 32-bit machine, so long is int-sized, and
   void counts as 1. */
unsigned int get_size_basic(TYPETAG tag)
{
    if (ty_tag_facts(tag).size != 0)
        return ty_tag_facts(tag).size;
    switch (tag) {
    case TYFUNC:
        bug("get_size_basic: TYFUNC is not a data type");
    case TYERROR:
        bug("get_size_basic: TYERROR is not a data type");
    default:
        bug("get_size_basic: nonbasic or unknown type: %d", (int)tag);
    }
}
