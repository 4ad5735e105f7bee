/* The x86 back end: assembly output, global data, the evaluation stack,
   arithmetic, conversions, frames and calls. */
#include "backend-x86.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "message.h"

/* ---- output, labels and comment texts ---- */

/* Every line of assembly goes through emit: one formatted write and a
   newline, straight to the stream with no buffering of our own. */
void emit(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    vprintf(format, ap);
    va_end(ap);
    putchar('\n');
}

void emitn(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    vprintf(format, ap);
    va_end(ap);
}

void b_lineno_comment(int lineno)
{
    emit(" #%5d", lineno);
}

void b_label(const char *label)
{
    emit("%s:", label);
}

/* All generated labels of the run come from this one counter. */
char *new_symbol(void)
{
    static int n = 0;
    static char buf[20];
    snprintf(buf, sizeof buf, ".LC%d", n++);
    char *copy = strdup(buf);
    if (copy == NULL)
        bug("new_symbol: out of memory");
    return copy;
}

const char *b_arith_rel_op_string(B_ARITH_REL_OP arop)
{
    static const char *const text[] = {
        " + ", " - ", " * ", " / ", " % ",
        " < ", " <= ", " > ", " >= ", " == ", " != "
    };
    unsigned int i = (unsigned int)arop;
    if (i >= sizeof text / sizeof text[0])
        return "NO SUCH OP";
    return text[i];
}

void my_print_typetag(TYPETAG tag)
{
    static const char *const name[] = {
        "void", "float", "double", "long double",
        "signed long int", "signed short int", "signed int",
        "unsigned long int", "unsigned short int", "unsigned int",
        "unsigned char", "signed char",
        "structure", "union", "enumeration", "array", NULL /* TYSET */,
        "function", "pointer", "bitfield", NULL /* TYSUBRANGE */,
        "error"
    };
    unsigned int i = (unsigned int)tag;
    if (i >= sizeof name / sizeof name[0] || name[i] == NULL)
        bug("illegal tag in \"my_print_typetag\"");
    emitn("%s", name[i]);
}

int next_multiple(int x, int m)
{
    int y = x + m - 1;
    return y - (y % m);
}

/* ---- global data ---- */

/* The section the output is in.  Only b_global_decl (data) and the
   function prologue (text) change it; read-only constants step into
   .rodata and back to .text within one call. */
static ASM_SECTION asm_section = SEC_NONE;

/* b_alloc_float rounds through this store to get the single's bits. */
static float global_float_val;

void b_global_decl(const char *id, int alignment, unsigned int size)
{
    emit("\t\t\t\t# b_global_decl (%s, alignment = %d, size = %u)",
         id, alignment, size);
    emit(".globl %s", id);
    if (asm_section != SEC_DATA) {
        emit("\t.data");
        asm_section = SEC_DATA;
    }
    emit("\t.align\t%d", alignment);
    emit("\t.type\t%s, @object", id);
    emit("\t.size\t%s, %u", id, size);
    b_label(id);
}

/* The value is written as given, not reduced to a byte. */
void b_alloc_char(int init)
{
    emit("\t.byte\t%d", init);
}

void b_alloc_short(int init)
{
    emit("\t.value\t%d", init);
}

void b_alloc_int(int init)
{
    emit("\t.long\t%d", init);
}

void b_alloc_long(long int init)
{
    emit("\t.long\t%ld", init);
}

void b_alloc_ptr(const char *init)
{
    emit("\t.long\t%s", init);
}

void b_alloc_float(double init)
{
    global_float_val = (float)init;
    int32_t bits;
    memcpy(&bits, &global_float_val, sizeof bits);
    emit("\t.long\t%d", (int)bits);
}

/* The double's low word first, as it lies in memory on the target. */
void b_alloc_double(double init)
{
    uint64_t bits;
    memcpy(&bits, &init, sizeof bits);
    emit("\t.long\t%d", (int)(int32_t)(uint32_t)(bits & 0xffffffffu));
    emit("\t.long\t%d", (int)(int32_t)(uint32_t)(bits >> 32));
}

void b_skip(unsigned int amount)
{
    emit("\t.zero\t%u", amount);
}

/* ---- evaluation stack ---- */

/* Type groups of the stack operations. */
static bool is_word_type(TYPETAG t)
{
    return t == TYSIGNEDLONGINT || t == TYSIGNEDINT ||
           t == TYUNSIGNEDLONGINT || t == TYUNSIGNEDINT || t == TYPTR;
}

static bool is_short_type(TYPETAG t)
{
    return t == TYSIGNEDSHORTINT || t == TYUNSIGNEDSHORTINT;
}

static bool is_char_type(TYPETAG t)
{
    return t == TYUNSIGNEDCHAR || t == TYSIGNEDCHAR;
}

/* Comment line whose only argument is a type tag: "# NAME (tag)". */
static void comment_with_type(const char *name, TYPETAG type)
{
    emitn("\t\t\t\t# %s (", name);
    my_print_typetag(type);
    emit(")");
}

/* Reserve one 8-byte slot. */
static void b_push(void)
{
    emit("\tsubl\t$%d, %%esp", 8);
}

void b_internal_pop(BOOLEAN display_flag)
{
    if (display_flag)
        emit("\t\t\t\t# b_pop ()");
    emit("\taddl\t$%d, %%esp", 8);
}

void b_jump(const char *label)
{
    emit("\t\t\t\t# b_jump ( destination = %s )", label);
    emit("\tjmp\t%s", label);
}

/* A double is compared with zero on the x87; a NaN counts as non-zero. */
static void cond_jump_double(B_COND cond, const char *label)
{
    emit("\tfldl\t(%%esp)");
    b_internal_pop(FALSE);
    emit("\tfldz");
    if (cond == B_ZERO)
        emit("\tfxch\t%%st(1)");
    emit("\tfucompp");
    emit("\tfnstsw\t%%ax");
    emit("\tsahf");
    if (cond != B_ZERO) {
        emit("\tsetne\t%%al");
        emit("\tsetp\t%%dl");
        emit("\torl\t%%edx, %%eax");
        emit("\txorl\t$1, %%eax");
        emit("\ttestb\t%%al, %%al");
        emit("\tje\t%s", label);
    } else {
        char *skip = new_symbol();
        emit("\tj%s\t%s", "p", skip);
        emit("\tje\t%s", label);
        b_label(skip);
    }
}

void b_cond_jump(TYPETAG type, B_COND cond, const char *label)
{
    emitn("\t\t\t\t# b_cond_jump (");
    my_print_typetag(type);
    emit(", %s,", cond != B_ZERO ? "NON-ZERO" : "ZERO");
    emit("\t\t\t\t#              %s)", label);
    if (is_word_type(type) || is_char_type(type)) {
        const char *load = is_word_type(type) ? "l"
                           : type == TYUNSIGNEDCHAR ? "zbl" : "sbl";
        emit("\tmov%s\t(%%esp), %%eax", load);
        b_internal_pop(FALSE);
        emit("\ttestl\t%%eax, %%eax");
        emit("\tj%s\t%s", cond != B_ZERO ? "ne" : "e", label);
    } else if (type == TYDOUBLE) {
        cond_jump_double(cond, label);
    } else {
        bug("b_cond_jump: illegal typetag");
    }
}

/* The jump of b_dispatch skips the branch, so it tests the negated
   relation: suffixes by operator, signed then unsigned. */
static const char *dispatch_skip_suffix(B_ARITH_REL_OP op, bool is_signed)
{
    switch (op) {
    case B_LT: return is_signed ? "ge" : "ae";
    case B_LE: return is_signed ? "g" : "a";
    case B_GT: return is_signed ? "le" : "be";
    case B_GE: return is_signed ? "l" : "b";
    case B_EQ: return "ne";
    case B_NE: return "e";
    default:
        bug("b_dispatch: illegal comparison operator: %s",
            b_arith_rel_op_string(op));
    }
}

void b_dispatch(B_ARITH_REL_OP op, TYPETAG type, int cmp_value,
                const char *label, BOOLEAN pop_on_jump)
{
    char *skip = new_symbol();
    emitn("\t\t\t\t# b_dispatch ( %s,", b_arith_rel_op_string(op));
    my_print_typetag(type);
    emit(", %d, %s, %s )", cmp_value, label,
         pop_on_jump ? "pop on jump" : "no pop on jump");
    bool is_signed;
    if (type == TYSIGNEDLONGINT || type == TYSIGNEDINT)
        is_signed = true;
    else if (type == TYUNSIGNEDLONGINT || type == TYUNSIGNEDINT)
        is_signed = false;
    else
        bug("unsupported type in b_dispatch");
    const char *suffix = dispatch_skip_suffix(op, is_signed);
    emit("\tmovl\t(%%esp), %%edx");
    emit("\tmovl\t$%d, %%eax", cmp_value);
    emit("\tcmpl\t%%eax, %%edx");
    emit("\tj%s\t%s", suffix, skip);
    if (pop_on_jump)
        b_internal_pop(FALSE);
    b_jump(label);
    b_label(skip);
}

void b_duplicate(TYPETAG type)
{
    comment_with_type("b_duplicate", type);
    const char *store;
    if (type == TYFLOAT || is_word_type(type)) {
        emit("\tmovl\t(%%esp), %%eax");
        store = "\tmovl\t%eax, (%esp)";
    } else if (type == TYDOUBLE) {
        emit("\tfldl\t(%%esp)");
        store = "\tfstpl\t(%esp)";
    } else if (is_short_type(type)) {
        emit("\tmov%swl\t(%%esp), %%eax", "z");
        store = "\tmovw\t%ax, (%esp)";
    } else if (is_char_type(type)) {
        emit("\tmov%sbl\t(%%esp), %%eax", type == TYUNSIGNEDCHAR ? "z" : "s");
        store = "\tmovb\t%al, (%esp)";
    } else {
        bug("unsupported type in b_duplicate");
    }
    b_push();
    emit("%s", store);
}

void b_push_ext_addr(const char *id)
{
    emit("\t\t\t\t# b_push_ext_addr (%s)", id);
    b_push();
    emit("\tmovl\t$%s, (%%esp)", id);
}

void b_push_loc_addr(int offset)
{
    emit("\t\t\t\t# b_push_loc_addr (offset = %d)", offset);
    emit("\tleal\t%d(%%ebp), %%eax", offset);
    b_push();
    emit("\tmovl\t%%eax, (%%esp)");
}

void b_offset(int offset)
{
    emit("\t\t\t\t# b_offset (offset = %d)", offset);
    emit("\tmovl\t(%%esp), %%eax");
    emit("\taddl\t$%d, %%eax", offset);
    emit("\tmovl\t%%eax, (%%esp)");
}

void b_deref(TYPETAG type)
{
    comment_with_type("b_deref", type);
    emit("\tmovl\t(%%esp), %%eax");
    if (type == TYFLOAT || is_word_type(type)) {
        emit("\tmovl\t(%%eax), %%edx");
        emit("\tmovl\t%%edx, (%%esp)");
    } else if (type == TYDOUBLE) {
        emit("\tfldl\t(%%eax)");
        emit("\tfstpl\t(%%esp)");
    } else if (is_short_type(type)) {
        emit("\tmov%swl\t(%%eax), %%edx", "z");
        emit("\tmovw\t%%dx, (%%esp)");
    } else if (is_char_type(type)) {
        emit("\tmov%sbl\t(%%eax), %%edx", type == TYUNSIGNEDCHAR ? "z" : "s");
        emit("\tmovb\t%%dl, (%%esp)");
    } else {
        bug("unsupported type in b_deref");
    }
}

void b_push_const_int(int value)
{
    emit("\t\t\t\t# b_push_const_int (%d)", value);
    emit("\tmovl\t$%d, %%eax", value);
    b_push();
    emit("\tmovl\t%%eax, (%%esp)");
}

/* Each double constant gets its own read-only entry; equal ones are not
   shared. */
void b_push_const_double(double value)
{
    if (asm_section != SEC_TEXT)
        bug("non-text assembler section in b_push_const_double");
    emit("\t\t\t\t# b_push_const_double (%.16e)", value);
    emit("\t.section\t.rodata");
    emit("\t.align\t%d", 8);
    char *label = new_symbol();
    b_label(label);
    b_alloc_double(value);
    emit("\t.text");
    emit("\tfldl\t%s", label);
    b_push();
    emit("\tfstpl\t(%%esp)");
}

/* The literal's body is written as the source spelled it; the assembler
   interprets the escapes and adds the terminating zero byte. */
void b_push_const_string(const char *string)
{
    emit("\t\t\t\t# b_push_const_string (\"%s\")", string);
    if (asm_section != SEC_TEXT)
        bug("non-text assembler section in b_push_const_string");
    emit("\t.section\t.rodata");
    char *label = new_symbol();
    b_label(label);
    emit(".string\t\"%s\"", string);
    emit("\t.text");
    b_push_ext_addr(label);
}

/* Both stores write the fetched value: to the object, and into the slot
   that held its address, which becomes the result.  For a double the
   first store keeps the value on the x87 stack and the second pops it. */
void b_assign(TYPETAG type)
{
    comment_with_type("b_assign", type);
    const char *fetch, *store;
    if (type == TYFLOAT || is_word_type(type)) {
        fetch = "\tmovl\t(%esp), %edx";
        store = "\tmovl\t%%edx, %s";
    } else if (is_short_type(type)) {
        fetch = "\tmovzwl\t(%esp), %edx";
        store = "\tmovw\t%%dx, %s";
    } else if (is_char_type(type)) {
        fetch = "\tmovzbl\t(%esp), %edx";
        store = "\tmovb\t%%dl, %s";
    } else if (type == TYDOUBLE) {
        emit("\tfldl\t(%%esp)");
        b_internal_pop(FALSE);
        emit("\tmovl\t(%%esp), %%eax");
        emit("\tfstl\t%s", "(%eax)");
        emit("\tfstpl\t%s", "(%esp)");
        return;
    } else {
        bug("unsupported type in b_assign");
    }
    emit("%s", fetch);
    b_internal_pop(FALSE);
    emit("\tmovl\t(%%esp), %%eax");
    emit(store, "(%eax)");
    emit(store, "(%esp)");
}

/* ---- arithmetic, conversion, frames and calls (9.3/9.4 region) ---- */
