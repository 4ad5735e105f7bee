/* The full language's parser.  Each function reads one construct, its
   rule in the comment above it, and calls the semantic operation of the
   construct where the grammar's action runs: when the construct's last
   token has been read, and before the token after it is read unless the
   construct's end can only be known from that token.  The next token is
   read only when a function asks for it (peek), so that diagnostics,
   line comments and code come out in the same order as with the grammar.

   The scanner returns IDENTIFIER for every name; a visible typedef name
   becomes TYPE_NAME as it is read, except where only a declarator's name
   can stand.  A statement label is placed when the token after its colon
   is read. */
#include <pthread.h>

#include <cctype>
#include <cstring>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "attributes.h"
#include "backend-x86.h"
#include "bucket.h"
#include "control.h"
#include "decl.h"
#include "encode.h"
#include "fdecl.h"
#include "gram.h"
#include "init.h"
#include "language.h"
#include "message.h"
#include "parse.h"
#include "stmt.h"
#include "symtab.h"
#include "tree.h"
#include "types.h"

int yylex(void);
extern int column;
extern TYPETAG int_const_type;
extern unsigned long long int_const_value;
std::string closed_string_spelling(const char *spelling);
std::string wide_string_codes(const char *body, int len);
extern BOOLEAN string_is_wide;

/* No token has been read since the last one was taken. */
const int NO_TOKEN = -1;

/* A loop or switch around the statement being read, for the flow of
   control: whether a reachable break leaves it, a reachable continue goes
   on with it (a loop), a default label is in it (a switch); where a
   loop's code begins (b_code_mark). */
struct FLOW_CONTEXT {
    BOOLEAN loop;
    BOOLEAN broken;
    BOOLEAN continued;
    BOOLEAN defaulted;
    size_t code_start;
};

typedef struct {
    int token;            /* the token read and not taken yet, or NO_TOKEN */
    YYSTYPE value;        /* its value */
    BOOLEAN read_as_name; /* the next token is read where a typedef name
                             is a declarator's name */
    BOOLEAN token_as_name;/* read_as_name when token was read */
    ST_ID type_name_id;   /* token's name when it is a TYPE_NAME */
    int after;            /* the token after a TYPE_NAME, read early to
                             tell a label from a declaration, or NO_TOKEN */
    YYSTYPE after_value;
    ST_ID after_name_id;
    ST_ID label;          /* a label to place before the next token */
    int depth;            /* constructs open around the current one */
    INIT_STATE init;      /* the initializer being read */
    BOOLEAN init_waits;   /* its items run where it is evaluated (a
                             compound literal's in a function) */
    BOOLEAN names_read;   /* a declarator's identifier list was read */
    std::vector<ST_ID> names;  /* the names of that list */
    BOOLEAN inline_read;  /* the specifiers read last said inline */
    std::vector<PARAM_LIST> params_read;  /* the parameters read so far of
                                             the parameter lists being read */
    ATTRIBUTES spec_attrs;  /* the GNU attributes and _Alignas among the
                               specifiers read last */
    BOOLEAN in_parameter;   /* a parameter's declarator is being read */
    BOOLEAN in_member;      /* a member's declarator is being read */
    BOOLEAN outer_length;   /* the length of a parameter's array, which
                               only makes a pointer, is being read */
    BOOLEAN outer_length_dropped;  /* and is left out: it names a variably
                                      modified parameter */
    DIAG_PLACE place;     /* where token begins */
    std::string spelling; /* and how it is spelled */
    DIAG_PLACE after_place;
    std::string after_spelling;
    DIAG_PLACE last_end;  /* just past the last token taken */
    DIAG_PLACE first_place;  /* where the name that opens a statement
                                begins */
    BOOLEAN in_body;      /* a function's body is being read */
    BOOLEAN nested_function;  /* the body of one was skipped: no ';' follows */
    BOOLEAN live;         /* the point reached in a body may be reached
                             when it runs, as far as the statements read
                             tell: FALSE after a return, a jump, a call of
                             a noreturn function, until a label */
    std::vector<FLOW_CONTEXT> flows;  /* the loops and switches around it */
    DIAG_PLACE closing;   /* the '}' of the block closed last */
    EXPR unreachable;     /* the value of the last __builtin_unreachable ()
                             read in the statement being read, or null */
    EXPR operation;       /* the binary operation built last, */
    DIAG_PLACE operation_place;  /* at its operator */
    long taken;           /* tokens taken so far */
    long braces;          /* '{' taken less '}' taken */
    long taken_at_insertion;  /* their number when a missing ';' was last
                                 taken as there */
    long labels;          /* labels read so far (named, case, default) */
    size_t dead_mark;     /* where the code of a statement that a constant
                             test never runs began, up to its first label
                             (b_code_mark), or SIZE_MAX */
    size_t dead_flows;    /* the loops and switches around that statement */
} PARSER;

/* Thrown after a syntax error is reported: the parse stops there, or in
   the full language goes on after the construct (syntax_failed says
   there was one). */
struct SYNTAX_STOP : std::exception {};
static BOOLEAN syntax_failed = FALSE;

static int peek(PARSER *p);

/* The next token as a message names it. */
static std::string token_words(PARSER *p)
{
    switch (peek(p)) {
    case 0: return "end of input";
    case STRING_LITERAL: return "string constant";
    case INT_CONSTANT: case DOUBLE_CONSTANT: return "numeric constant";
    default: break;
    }
    char c = p->spelling.empty() ? ' ' : p->spelling[0];
    BOOLEAN word = c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return "'" + p->spelling + (word ? "'" : "' token");
}

/* A syntax error: in the full language what was EXPECTED, before the next
   token (at the end of the last one when AFTER says what it follows); in
   the specified language the column AT, the current one unless told. */
[[noreturn]] __attribute__((noinline, cold)) static void
syntax_error(PARSER *p, const char *expected, int at = column, const char *after = NULL)
{
    if (!features.gnu_diagnostics) {
        error("syntax error (column %d)", at);
        throw SYNTAX_STOP();
    }
    std::string words = token_words(p);
    if (p->token == BAD && (p->spelling == "\"" || p->spelling == "'"))
        error_place(p->place, "missing terminating %s character", p->spelling.c_str());
    else if (after != NULL)
        error_place(p->last_end, "expected %s after %s", expected, after);
    else if (p->token == 0)
        error_place(p->place, "expected %s at end of input", expected);
    else
        error_place(p->place, "expected %s before %s", expected, words.c_str());
    throw SYNTAX_STOP();
}

/* One more construct open around the current one, for as long as the
   guard lives. */
struct NESTING {
    PARSER *p;
    explicit NESTING(PARSER *parser) : p(parser)
    {
        if (++p->depth > MAX_NESTING)
            fatal("nesting too deep");
    }
    ~NESTING() { p->depth--; }
};

/* The keywords of later C, which the scanner reads as identifiers: the
   parser takes them by their spelling, GNU's alternative spellings too.
   restrict and _Noreturn promise what a one-pass compiler need not use,
   so they are read and have no effect; inline decides only which
   definitions are exported.  The ones that would need a meaning of their
   own are refused where they stand.  _Bool reads as a type name that is
   always visible. */
enum {
    KW_IGNORED = 1000,      /* restrict, _Noreturn */
    KW_STATIC_ASSERT = 1001,
    KW_ALIGNOF = 1002,
    KW_REFUSED = 1003,      /* _Complex, _Alignas, _Atomic, ... */
    KW_BOOL = 1004,
    KW_INLINE = 1005,
    KW_GNU_ALIGNOF = 1006,  /* __alignof__ */
    KW_GENERIC = 1007,
    KW_ATTRIBUTE = 1008,    /* __attribute__ */
    KW_ASM = 1009,          /* __asm__ ("name") after a declarator */
    KW_EXTENSION = 1010,    /* __extension__: no effect */
    KW_TYPEOF = 1011,
    KW_ALIGNAS = 1012
};

static const struct {
    const char *text;
    int token;
} later_keywords[] = {
    { "inline", KW_INLINE }, { "__inline", KW_INLINE }, { "__inline__", KW_INLINE },
    { "restrict", KW_IGNORED }, { "__restrict", KW_IGNORED },
    { "__restrict__", KW_IGNORED }, { "_Noreturn", KW_IGNORED },
    { "_Static_assert", KW_STATIC_ASSERT }, { "_Alignof", KW_ALIGNOF },
    { "__alignof__", KW_GNU_ALIGNOF }, { "__alignof", KW_GNU_ALIGNOF },
    { "_Bool", KW_BOOL }, { "_Complex", KW_REFUSED }, { "_Imaginary", KW_REFUSED },
    { "__complex__", KW_REFUSED }, { "__complex", KW_REFUSED },
    { "_Alignas", KW_ALIGNAS }, { "_Atomic", KW_REFUSED },
    { "__attribute__", KW_ATTRIBUTE }, { "__attribute", KW_ATTRIBUTE },
    { "__asm__", KW_ASM }, { "__asm", KW_ASM }, { "asm", KW_ASM },
    { "__extension__", KW_EXTENSION }, { "typeof", KW_TYPEOF },
    { "__typeof__", KW_TYPEOF }, { "__typeof", KW_TYPEOF },
    { "__const", CONST }, { "__const__", CONST }, { "__volatile", VOLATILE },
    { "__volatile__", VOLATILE }, { "__signed", SIGNED }, { "__signed__", SIGNED },
    { "_Thread_local", KW_REFUSED }, { "_Generic", KW_GENERIC },
};

static int later_keyword(const char *text)
{
    for (const auto &k : later_keywords)
        if (strcmp(text, k.text) == 0)
            return k.token;
    return IDENTIFIER;
}

/* The scanner's next token, a typedef name read as TYPE_NAME unless
   as_name; *name_id gets a TYPE_NAME's name. */
extern int tok_line, tok_col;
extern char *yytext;

static int read_token(BOOLEAN as_name, ST_ID *name_id)
{
    diag_in_scanner = true;
    int token = yylex();
    diag_in_scanner = false;
    if (token == IDENTIFIER && later_keyword(yylval.y_string) != IDENTIFIER)
        token = later_keyword(yylval.y_string);
    *name_id = NULL;
    if (token == KW_BOOL) {
        yylval.y_type = ty_build_basic(TYBOOL);
        token = TYPE_NAME;
    }
    /* GNU's name of the va_list type, a char pointer here */
    if (token == IDENTIFIER && strcmp(yylval.y_string, "__builtin_va_list") == 0) {
        yylval.y_type = ty_build_ptr(ty_build_basic(TYSIGNEDCHAR), NO_QUAL);
        token = TYPE_NAME;
    }
    if (token == IDENTIFIER) {
        TYPE type = typedef_type(yylval.y_string);
        if (type != NULL && !as_name) {
            *name_id = st_lookup_id(yylval.y_string);
            yylval.y_type = type;
            token = TYPE_NAME;
        }
    }
    return token;
}

/* The next token, read now if it has not been. */
static int peek(PARSER *p)
{
    if (p->token != NO_TOKEN)
        return p->token;
    if (p->label != NULL) {
        define_label(p->label);
        p->label = NULL;
    }
    p->token = read_token(p->read_as_name, &p->type_name_id);
    p->place = DIAG_PLACE{tok_line, tok_col};
    p->spelling.assign(yytext, strnlen(yytext, 64));
    p->value = yylval;
    p->token_as_name = p->read_as_name;
    return p->token;
}

/* Takes the token that peek returned; as_name tells how the token after
   it reads a typedef name. */
static void take(PARSER *p, BOOLEAN as_name = FALSE)
{
    p->taken++;
    p->braces += p->token == '{' ? 1 : p->token == '}' ? -1 : 0;
    diag_last_token = p->place;
    p->last_end = DIAG_PLACE{p->place.line, p->place.column + (int) p->spelling.size()};
    p->token = NO_TOKEN;
    p->read_as_name = as_name;
    if (p->after != NO_TOKEN) {
        p->token = p->after;
        p->value = p->after_value;
        p->type_name_id = p->after_name_id;
        p->place = p->after_place;
        p->spelling = p->after_spelling;
        p->token_as_name = TRUE;
        p->after = NO_TOKEN;
    }
}

/* TRUE when the next token is a typedef name followed by a colon: a
   label.  The token after the name is read as a declaration's specifiers
   would read it, as a declarator's name, and kept for take. */
static BOOLEAN at_type_name_label(PARSER *p)
{
    if (peek(p) != TYPE_NAME || !features.type_name_labels)
        return FALSE;
    if (p->after == NO_TOKEN) {
        p->after = read_token(TRUE, &p->after_name_id);
        p->after_value = yylval;
        p->after_place = DIAG_PLACE{tok_line, tok_col};
        p->after_spelling.assign(yytext, strnlen(yytext, 64));
    }
    return p->after == ':';
}

/* TRUE when the next tokens are * and ], the dimension of an array
   parameter of a size not told; the ] is kept for take. */
static BOOLEAN star_closes_dimension(PARSER *p)
{
    if (peek(p) != '*')
        return FALSE;
    if (p->after == NO_TOKEN) {
        p->after = read_token(FALSE, &p->after_name_id);
        p->after_value = yylval;
        p->after_place = DIAG_PLACE{tok_line, tok_col};
        p->after_spelling.assign(yytext, strnlen(yytext, 64));
    }
    return p->after == ']';
}

/* The spelling of a one-character token, or of a keyword's. */
static const char *token_text(int token)
{
    static char one[4];
    switch (token) {
    case WHILE: return "'while'";
    default:
        snprintf(one, sizeof one, "'%c'", (char) token);
        return one;
    }
}

static BOOLEAN starts_expression(int token);
static BOOLEAN starts_declaration(int token);

/* AFTER says what a missing ';' follows: it is reported at the end of the
   last token, and where the next token starts a later line the parse goes
   on as though the ';' were there. */
static void missing_token(PARSER *p, int token, const char *after);

static void expect(PARSER *p, int token, BOOLEAN as_name = FALSE, const char *after = NULL)
{
    if (peek(p) == token)
        take(p, as_name);
    else
        missing_token(p, token, after);
}

/* The next token is not TOKEN: a syntax error, or a ';' taken as there. */
__attribute__((noinline, cold)) static void missing_token(PARSER *p, int token, const char *after)
{
    if (!features.gnu_diagnostics || token != ';')
        syntax_error(p, token_text(token));
    if (after == NULL)
        after = "expression";
    /* a ';' is taken as there once since a token was last taken, and only
       before a token that can open what follows a statement */
    int next = p->token;
    BOOLEAN opens = next == '}' || next == 0 || next == '{' || starts_expression(next)
                    || starts_declaration(next) || next == RETURN || next == IF
                    || next == WHILE || next == DO || next == FOR || next == SWITCH
                    || next == GOTO || next == BREAK || next == CONTINUE || next == CASE
                    || next == DEFAULT || next == TYPE_NAME;
    if (opens && p->taken != p->taken_at_insertion
        && (p->place.line > p->last_end.line || next == '}' || next == 0)) {
        p->taken_at_insertion = p->taken;
        error_place(p->last_end, "expected ';' after %s", after);
        if (p->token == 0)
            throw SYNTAX_STOP();
        return;
    }
    syntax_error(p, "';'");
}

/* identifier: IDENTIFIER
   The name is entered while its text is still the scanner's. */
static ST_ID parse_identifier(PARSER *p)
{
    if (peek(p) != IDENTIFIER)
        syntax_error(p, "identifier");
    ST_ID id = st_enter_id(p->value.y_string);
    take(p);
    return id;
}

/* A tag after struct, union or enum: tags are a name space of their own,
   so the keyword reads a typedef name as a plain identifier, and the
   specifier is complete unless a list follows, so the token after the tag
   reads one as a declarator's name. */
static ST_ID parse_tag(PARSER *p)
{
    if (peek(p) != IDENTIFIER)
        syntax_error(p, "identifier");
    ST_ID id = st_enter_id(p->value.y_string);
    take(p, TRUE);
    return id;
}

/* ---- Classes of tokens ---- */

static BOOLEAN is_storage_class(int token)
{
    return token == TYPEDEF || token == EXTERN || token == STATIC
        || token == AUTO || token == REGISTER;
}

static BOOLEAN is_qualifier(int token)
{
    return token == CONST || token == VOLATILE;
}

/* The specifiers and qualifiers that a type name may hold. */
static BOOLEAN starts_type_name(int token)
{
    switch (token) {
    case VOID: case CHAR: case SHORT: case INT: case LONG: case FLOAT:
    case DOUBLE: case SIGNED: case UNSIGNED: case STRUCT: case UNION:
    case ENUM: case TYPE_NAME: case CONST: case VOLATILE:
    case KW_IGNORED: case KW_REFUSED: case KW_INLINE: case KW_TYPEOF:
    case KW_ATTRIBUTE: case KW_ALIGNAS:
        return TRUE;
    default:
        return FALSE;
    }
}

static BOOLEAN starts_declaration(int token)
{
    return starts_type_name(token) || is_storage_class(token) || token == KW_STATIC_ASSERT;
}

static BOOLEAN starts_expression(int token)
{
    switch (token) {
    case IDENTIFIER: case INT_CONSTANT: case DOUBLE_CONSTANT:
    case STRING_LITERAL: case '(': case INCREMENT: case DECREMENT:
    case SIZEOF: case '&': case '*': case '+': case '-': case '~': case '!':
    case KW_ALIGNOF: case KW_GNU_ALIGNOF: case KW_REFUSED: case KW_GENERIC:
    case KW_EXTENSION: case AND_AND:
        return TRUE;
    default:
        return FALSE;
    }
}

/* ---- Expressions ----
   Every expression function takes waits: TRUE where a comma inside the
   expression must not run its left operand at once (see
   comma_expression): in a clause that runs every time round a loop, in a
   branch of a conditional operator, in the right operand of a comma, &&
   or ||, and in the operand of sizeof.  Brackets, calls and the other
   operators pass it on; a declarator's dimension starts afresh. */

static EXPR parse_expression(PARSER *p, BOOLEAN waits, EXPR first = NULL);
static EXPR parse_assignment(PARSER *p, BOOLEAN waits, EXPR first = NULL);
static EXPR parse_conditional(PARSER *p, BOOLEAN waits, EXPR first = NULL,
                              BOOLEAN *is_unary = NULL);
static EXPR parse_cast(PARSER *p, BOOLEAN waits, BOOLEAN *is_unary = NULL);
static EXPR parse_cast_after_paren(PARSER *p, BOOLEAN waits, BOOLEAN *is_unary);
static EXPR parse_unary(PARSER *p, BOOLEAN waits);

/* The operation OP of LEFT (and RIGHT, null for a unary one; an
   assignment's when ASSIGNS), its messages at its operator AT.  Out of
   line, so that the frames of the parser's deep recursion stay small. */
__attribute__((noinline)) static EXPR operation_at(DIAG_PLACE at, EXPR left, EXPR right,
                                                   EXPR_OP op, BOOLEAN assigns = FALSE)
{
    DIAG_PLACE focus = diag_focus;
    diag_focus = at;
    EXPR e = assigns ? make_assignment(left, right, op)
             : right == NULL ? make_un_expr(left, op) : make_bin_expr(left, right, op);
    diag_focus = focus;
    return e;
}
static TYPE parse_type_name(PARSER *p, EXPR *sizes = NULL);
typedef std::vector<std::pair<TYPE_SPECIFIER, TYPE>> SPECIFIERS;
static SPECIFIERS parse_specifier_qualifier_list(PARSER *p);
static TYPE parse_type_name_after(PARSER *p, const SPECIFIERS &read,
                                  TYPE_QUALIFIER *qual = NULL, EXPR *sizes = NULL);
static EXPR parse_postfix(PARSER *p, BOOLEAN waits, EXPR e,
                          DIAG_PLACE start = DIAG_PLACE{0, 0});
static EXPR parse_compound_literal(PARSER *p, TYPE type, BOOLEAN waits);
static TYPE literal_type(TYPE type);
static void refuse_later_keyword(PARSER *p);

/* After a parenthesis, a brace opens a GNU statement expression, which
   is refused: the parse stops there. */
static void refuse_statement_expression(PARSER *p)
{
    if (peek(p) != '{')
        return;
    error("statement expressions are not supported");
    throw SYNTAX_STOP();
}

/* STRING_LITERAL STRING_LITERAL ...
   Adjacent literals are one: their spellings joined, each escape kept
   to its own literal.  With a wide literal among them all are wide, and
   the codes of each join instead. */
static EXPR parse_string_literals(PARSER *p)
{
    std::vector<std::pair<char *, BOOLEAN>> pieces;
    BOOLEAN wide = FALSE;
    do {
        pieces.push_back({ p->value.y_string, string_is_wide });
        wide = wide || string_is_wide;
        take(p);
    } while (peek(p) == STRING_LITERAL);
    std::string joined;
    for (size_t i = 0; i < pieces.size(); i++) {
        const char *text = pieces[i].first;
        if (wide)
            joined += pieces[i].second ? std::string(text) : wide_string_codes(text, (int) strlen(text));
        else
            joined += i + 1 < pieces.size() ? closed_string_spelling(text) : std::string(text);
    }
    char *val = pieces.size() == 1 && wide == pieces[0].second ? pieces[0].first
                : st_save_string(joined.c_str());
    return wide ? make_wide_string_const_expr(val) : make_string_const_expr(val);
}

/* The predefined names of the function being compiled: __func__, and
   GNU's __FUNCTION__. */
static BOOLEAN is_function_name(const char *text)
{
    return strcmp(text, "__func__") == 0 || strcmp(text, "__FUNCTION__") == 0;
}

/* The type name of a generic association.  Plain char is signed char
   here, so an association that spells signed char could not be told from
   one for char: it is refused.  The qualifiers at the type's top go to
   *qual. */
static TYPE parse_generic_type_name(PARSER *p, TYPE_QUALIFIER *qual)
{
    SPECIFIERS specs = parse_specifier_qualifier_list(p);
    BOOLEAN is_signed = FALSE, is_char = FALSE;
    for (const auto &s : specs) {
        is_signed = is_signed || s.first == SIGNED_SPEC;
        is_char = is_char || s.first == CHAR_SPEC;
    }
    *qual = NO_QUAL;
    TYPE type = parse_type_name_after(p, specs, qual);
    if (!is_signed || !is_char)
        return type;
    error("`_Generic' association of signed char is not supported (char is signed)");
    return NULL;
}

/* generic-selection:
       _Generic ( assignment-expression , generic-assoc-list )
   generic-assoc-list:
       generic-association
       generic-assoc-list , generic-association
   generic-association:
       type-name : assignment-expression
       default : assignment-expression
   No operand runs where it is read (each waits): the one whose type
   matches the controlling expression's, or else the default, is the
   value. */
static EXPR parse_generic(PARSER *p)
{
    NESTING nest(p);
    take(p);
    expect(p, '(');
    TYPE control = generic_control_type(parse_assignment(p, TRUE));
    GENERIC_SELECTION selection;
    do {
        expect(p, ',');
        TYPE type = NULL;
        TYPE_QUALIFIER qual = NO_QUAL;
        BOOLEAN is_default = peek(p) == DEFAULT;
        if (is_default)
            take(p);
        else
            type = parse_generic_type_name(p, &qual);
        expect(p, ':');
        BOOLEAN left_out = type != NULL && control != NULL
                           && !generic_chooses(control, type, qual);
        if (left_out)
            begin_unevaluated();
        EXPR e = parse_assignment(p, TRUE);
        if (left_out)
            end_unevaluated();
        add_generic_association(&selection, control, is_default, type, qual, e);
    } while (peek(p) == ',');
    expect(p, ')');
    return generic_selection(&selection, control);
}

/* __builtin_offsetof ( type-name , member-designator ), the parenthesis
   taken: the address of the member in an object at address 0. */
static EXPR parse_builtin_offsetof(PARSER *p)
{
    TYPE type = parse_type_name(p);
    expect(p, ',', TRUE);
    EXPR base = make_cast_expr(ty_build_ptr(type, NO_QUAL), make_int_const_expr(0));
    EXPR e = make_member_expr(base, parse_identifier(p), TRUE);
    while (peek(p) == '.' || peek(p) == '[') {
        if (peek(p) == '.') {
            take(p, TRUE);
            e = make_member_expr(e, parse_identifier(p), FALSE);
        } else {
            take(p);
            EXPR index = parse_expression(p, TRUE);
            expect(p, ']');
            e = make_bin_expr(e, index, INDEX_EOP);
        }
    }
    expect(p, ')');
    return make_cast_expr(ty_build_basic(TYUNSIGNEDINT), make_un_expr(e, ADDRESS_EOP));
}

/* The type of fabs, fabsf or fabsl (or their __builtin_ names) when ID
   is one of them and names the C library's function, called with one
   argument: gcc computes those calls in place even unoptimized, so a
   program that calls them links without libm.  Null otherwise (a
   function of the name declared with another type is called). */
static TYPE fabs_call_type(ST_ID id)
{
    static const struct { const char *name; TYPETAG type; } names[] = {
        {"fabs", TYDOUBLE}, {"fabsf", TYFLOAT}, {"fabsl", TYLONGDOUBLE},
        {"__builtin_fabs", TYDOUBLE}, {"__builtin_fabsf", TYFLOAT},
        {"__builtin_fabsl", TYLONGDOUBLE},
    };
    if (!features.fabs_in_place)
        return NULL;
    const char *text = st_get_id_str(id);
    for (const auto &n : names) {
        if (strcmp(text, n.name) != 0)
            continue;
        TYPE type = ty_build_basic(n.type);
        int block;
        ST_DR dr = st_lookup(id, &block);
        if (dr == NULL)
            return strncmp(text, "__builtin_", 10) == 0 ? type : NULL;
        if (dr->tag != GDECL && dr->tag != FDECL)
            return NULL;
        PARAMSTYLE style;
        PARAM_LIST params;
        if (ty_query(dr->u.decl.type) != TYFUNC)
            return NULL;
        TYPE result = ty_query_func(dr->u.decl.type, &style, &params);
        if (style != PROTOTYPE || params == NULL || params->next != NULL
            || ty_query(result) != n.type || ty_query(params->type) != n.type)
            return NULL;
        return type;
    }
    return NULL;
}

/* The GNU builtins that are expressions of their operands, by name: the
   parenthesis after the name is taken.  Null for a name that is none. */
static EXPR parse_builtin(PARSER *p, const std::string &name, BOOLEAN waits)
{
    if (name == "__builtin_offsetof")
        return parse_builtin_offsetof(p);
    if (name == "__builtin_expect") {
        EXPR e = parse_assignment(p, waits);
        expect(p, ',');
        /* the expected value is evaluated too (its effects happen) */
        EXPR expected = parse_assignment(p, TRUE);
        expect(p, ')');
        if (expected->tag != INTCONST && expected->tag != ERROR && in_function())
            e = comma_expression(expected, e, TRUE);
        return e;
    }
    if (name == "__builtin_constant_p") {
        begin_unevaluated();
        EXPR e = parse_expression(p, TRUE);
        end_unevaluated();
        expect(p, ')');
        /* a string literal is an address known at link time, as GNU has it */
        return make_int_const_expr(e->tag == INTCONST || e->tag == REALCONST
                                   || e->tag == STRINGCONST);
    }
    if (name == "__builtin_trap") {
        expect(p, ')');
        return make_trap_expr();
    }
    if (name == "__builtin_prefetch") {
        /* the address is evaluated, and the hints (constants) left out */
        EXPR e = parse_assignment(p, waits);
        while (peek(p) == ',') {
            take(p);
            parse_assignment(p, TRUE);
        }
        expect(p, ')');
        return make_cast_expr(ty_build_basic(TYVOID), e);
    }
    if (name == "__builtin_unreachable") {
        expect(p, ')');
        p->unreachable = make_cast_expr(ty_build_basic(TYVOID), make_int_const_expr(0));
        return p->unreachable;
    }
    if (name == "__builtin_types_compatible_p") {
        TYPE a = parse_type_name(p);
        expect(p, ',');
        TYPE b = parse_type_name(p);
        expect(p, ')');
        return make_int_const_expr(a != NULL && b != NULL && types_compatible(a, b));
    }
    if (name == "__builtin_choose_expr") {
        EXPR c = parse_assignment(p, TRUE);
        expect(p, ',');
        if (c->tag != INTCONST) {
            if (c->tag != ERROR)
                error("first argument to `__builtin_choose_expr' not a constant");
            c = make_int_const_expr(1);
        }
        BOOLEAN first = c->u.intconst.val != 0;
        if (!first)
            begin_unevaluated();
        EXPR a = parse_assignment(p, TRUE);
        if (!first)
            end_unevaluated();
        expect(p, ',');
        if (first)
            begin_unevaluated();
        EXPR b = parse_assignment(p, TRUE);
        if (first)
            end_unevaluated();
        expect(p, ')');
        return first ? a : b;
    }
    return NULL;
}

/* The parameter read before in a parameter list being read that id
   names, the innermost list's first; null for none.  Such a name is read
   in an array length of a later parameter. */
static PARAM_LIST named_parameter(PARSER *p, ST_ID id)
{
    for (auto param = p->params_read.rbegin(); param != p->params_read.rend(); ++param)
        if ((*param)->id == id)
            return *param;
    return NULL;
}

/* A name in an array length of a parameter's declarator that names an
   earlier parameter: a reference to it, or an erroneous node (without a
   message) in a length left out; null for any other name.  Out of line,
   so that parse_primary's frame stays small. */
__attribute__((noinline)) static EXPR parameter_name(PARSER *p, ST_ID id)
{
    PARAM_LIST param = named_parameter(p, id);
    if (param == NULL)
        return NULL;
    if (p->outer_length && ty_is_variably_modified(param->type)) {
        p->outer_length_dropped = TRUE;
        return make_error_expr(make_var_expr(id));
    }
    return make_parameter_reference(id, param->type, param->is_ref);
}

/* postfix-expression: ( type-name ) { initializer-list ,? }
   where a cast cannot stand: after ++, -- and sizeof without
   parentheses; the parenthesis is taken.  Without the brace the type
   name is the syntax error, as the grammar has it. */
static EXPR parse_literal_after_type(PARSER *p, BOOLEAN waits)
{
    NESTING nest(p);
    int type_column = column;
    EXPR sizes;
    TYPE type = parse_type_name(p, &sizes);
    expect(p, ')');
    if (peek(p) != '{')
        syntax_error(p, "'{'", type_column);
    return parse_compound_literal(p, literal_type(type), waits);
}

/* primary-expression:
       identifier
       INT_CONSTANT
       DOUBLE_CONSTANT
       STRING_LITERAL+
       ( expression )
   and a compound literal after a parenthesis.  A constant's type is the
   one the scanner gave it, read before the next token.  A name is looked
   up before the next token is read, but where an undeclared name may be
   called, that token decides how it is reported, at the name's line, or
   under C89's rules declared. */
static EXPR parse_primary(PARSER *p, BOOLEAN waits)
{
    EXPR e;
    switch (peek(p)) {
    case IDENTIFIER: {
        if (is_function_name(p->value.y_string) && typedef_type(p->value.y_string) == NULL
            && is_undeclared_name(st_enter_id(p->value.y_string))) {
            take(p);
            return function_name_expr();
        }
        ST_ID id = parse_identifier(p);
        if (peek(p) == '(') {
            TYPE abs_type = fabs_call_type(id);
            if (abs_type != NULL) {
                take(p);
                EXPR arg = parse_assignment(p, TRUE);
                expect(p, ')');
                return make_fabs_expr(abs_type, arg);
            }
        }
        if (is_undeclared_name(id) && declare_library_builtin(id)) {
            e = make_var_expr(id);
            lookup_var(e);
            return e;
        }
        if (strncmp(st_get_id_str(id), "__builtin_", 10) == 0 && is_undeclared_name(id)
            && peek(p) == '(') {
            std::string name = st_get_id_str(id);
            take(p);
            EXPR b = parse_builtin(p, name, waits);
            if (b != NULL)
                return b;
            error("`%s' is not supported", name.c_str());
            int depth = 1;
            while (depth > 0) {
                int token = peek(p);
                if (token == 0)
                    syntax_error(p, "')'");
                depth += token == '(' ? 1 : token == ')' ? -1 : 0;
                take(p);
            }
            return make_error_expr(make_int_const_expr(0));
        }
        e = parameter_name(p, id);
        if (e != NULL)
            return e;
        e = make_var_expr(id);
        if (features.implicit_declarations_refused && is_undeclared_name(id)) {
            int line = diag_last_token.line;  /* the name's, not the lookahead's */
            BOOLEAN called = peek(p) == '(';
            if (!called || !features.implicit_declarations) {
                refuse_undeclared(e, called, line);
                return e;
            }
            declare_implicitly(id, line);
        }
        lookup_var(e);
        return e;
    }
    case INT_CONSTANT:
        take(p);
        if (ty_is_long_long_tag(int_const_type))
            return make_typed_int_const((long long) int_const_value, int_const_type);
        return make_typed_int_const(p->value.y_int, int_const_type);
    case DOUBLE_CONSTANT:
        take(p);
        return make_scanned_double(p->value.y_double);
    case STRING_LITERAL:
        return parse_string_literals(p);
    case '(':
        take(p);
        refuse_statement_expression(p);
        if (starts_type_name(peek(p)))
            return parse_literal_after_type(p, waits);
        e = parse_expression(p, waits);
        expect(p, ')');
        return e;
    case KW_GENERIC:
        return parse_generic(p);
    case KW_REFUSED:
        refuse_later_keyword(p);
        return make_error_expr(make_int_const_expr(0));
    default:
        syntax_error(p, "expression");
    }
}

/* argument-expression-list:
       assignment-expression
       argument-expression-list , assignment-expression */
static ARGLIST parse_arguments(PARSER *p, BOOLEAN waits, std::vector<DIAG_PLACE> *places)
{
    places->push_back(p->place);
    ARGLIST args = insert_actual_arg(parse_assignment(p, waits), NULL);
    while (peek(p) == ',') {
        take(p);
        peek(p);
        places->push_back(p->place);
        args = insert_actual_arg(parse_assignment(p, waits), args);
    }
    return args;
}

/* postfix-expression ( argument-expression-list? ), the called
   expression e begun at START.  Out of line: deeply nested operands
   recurse through parse_postfix, whose frame stays small. */
__attribute__((noinline)) static EXPR parse_call(PARSER *p, BOOLEAN waits, EXPR e,
                                                 DIAG_PLACE start)
{
    take(p);
    std::vector<DIAG_PLACE> places;
    ARGLIST args = peek(p) == ')' ? NULL : parse_arguments(p, waits, &places);
    expect(p, ')');
    DIAG_PLACE focus = diag_focus;
    diag_focus = start;
    call_argument_places = &places;
    e = make_fcall_expr(e, args);
    call_argument_places = NULL;
    diag_focus = focus;
    return e;
}

/* postfix-expression:
       primary-expression
       postfix-expression [ expression ]
       postfix-expression ( argument-expression-list? )
       postfix-expression . identifier
       postfix-expression -> identifier
       postfix-expression ++
       postfix-expression --
   A member name after . or -> is one even where it names a typedef.
   e is the primary expression, read already, which began at START (line
   0: not known); a call's messages are at the called expression, its
   arguments' at each argument. */
static EXPR parse_postfix(PARSER *p, BOOLEAN waits, EXPR e, DIAG_PLACE start)
{
    for (;;) {
        switch (peek(p)) {
        case '[': {
            take(p);
            EXPR index = parse_expression(p, waits);
            expect(p, ']');
            e = make_bin_expr(e, index, INDEX_EOP);
            break;
        }
        case '(':
            e = parse_call(p, waits, e, start);
            break;
        case '.':
        case ARROW: {
            BOOLEAN arrow = peek(p) == ARROW;
            take(p, TRUE);
            e = make_member_expr(e, parse_identifier(p), arrow);
            break;
        }
        case INCREMENT:
            take(p);
            e = make_un_expr(e, POSTINC_EOP);
            break;
        case DECREMENT:
            take(p);
            e = make_un_expr(e, POSTDEC_EOP);
            break;
        default:
            return e;
        }
    }
}

/* The operator of a unary-operator token, or CONVERT_EOP for none. */
static EXPR_OP unary_operator(int token)
{
    switch (token) {
    case '&': return ADDRESS_EOP;
    case '*': return INDIRECTION_EOP;
    case '+': return UPLUS_EOP;
    case '-': return UMINUS_EOP;
    case '~': return COMPL_EOP;
    case '!': return NOT_EOP;
    default: return CONVERT_EOP;
    }
}

/* unary-expression:
       sizeof unary-expression
       sizeof ( type-name )
   After sizeof a parenthesis opens a type name or a primary expression,
   the operand's first part; a type name followed by a brace is a
   compound literal's. */
static EXPR parse_sizeof(PARSER *p)
{
    take(p);
    if (peek(p) != '(')
        return make_sizeof_expr(parse_unary(p, TRUE));
    take(p);
    refuse_statement_expression(p);
    if (starts_type_name(peek(p))) {
        EXPR sizes;
        TYPE type = parse_type_name(p, &sizes);
        expect(p, ')');
        if (peek(p) == '{')
            return make_sizeof_expr(parse_compound_literal(p, literal_type(type), TRUE));
        EXPR size = make_sizeof_type(type);
        /* the size of a variable-length array is computed; that of a
           pointer to one is not */
        if (sizes == NULL || size->tag == ERROR || ty_query_vla_slot(type) == 0)
            return size;
        return make_comma_expr(sizes, size);
    }
    EXPR e = parse_expression(p, TRUE);
    expect(p, ')');
    return make_sizeof_expr(parse_postfix(p, TRUE, e));
}

/* The alignment that GNU's __alignof__ gives a type: double and long
   long, and arrays of them, prefer 8 bytes where the ABI asks for 4. */
static unsigned int preferred_alignment(TYPE type)
{
    TYPE t = type;
    while (ty_query(t) == TYARRAY) {
        DIMFLAG dimflag;
        unsigned int dim;
        t = ty_query_array(t, &dimflag, &dim);
    }
    if (ty_tag_facts(ty_query(t)).size == 8 && ty_query(t) != TYLONGDOUBLE)
        return 8;
    return ty_alignof(type);
}

/* unary-expression:
       _Alignof ( type-name )
       _Alignof unary-expression      (GNU)
   The alignment as the type module has it, an unsigned int constant like
   sizeof's; __alignof__ gives the preferred one, and for an expression
   the alignment of its type (a member's as it is placed). */
static EXPR parse_alignof(PARSER *p)
{
    BOOLEAN preferred = peek(p) == KW_GNU_ALIGNOF;
    take(p);
    TYPE type = NULL;
    BOOLEAN member = FALSE;
    if (peek(p) == '(') {
        take(p);
        if (starts_type_name(peek(p))) {
            EXPR sizes;   /* not computed: the operand is not evaluated */
            type = parse_type_name(p, &sizes);
            expect(p, ')');
        } else {
            EXPR e = parse_expression(p, TRUE);
            expect(p, ')');
            e = parse_postfix(p, TRUE, e);
            member = e->tag == BINOP && e->u.binop.op == MEMBER_EOP;
            type = e->tag == ERROR ? NULL : e->type;
        }
    } else {
        EXPR e = parse_unary(p, TRUE);
        member = e->tag == BINOP && e->u.binop.op == MEMBER_EOP;
        type = e->tag == ERROR ? NULL : e->type;
    }
    if (type == NULL)
        return make_error_expr(make_int_const_expr(0));
    if (ty_query(type) == TYFUNC || ty_query(type) == TYBITFIELD) {
        error("invalid application of `_Alignof'");
        return make_error_expr(make_int_const_expr(0));
    }
    unsigned int align = preferred && !member ? preferred_alignment(type) : ty_alignof(type);
    return make_typed_int_const((int) align, TYUNSIGNEDINT);
}

/* unary-expression:
       postfix-expression
       ++ unary-expression
       -- unary-expression
       unary-operator cast-expression
       sizeof unary-expression
       sizeof ( type-name )
   unary-operator: one of & * + - ~ ! */
/* unary-operator cast-expression, out of line for the frames' sake */
__attribute__((noinline)) static EXPR parse_unary_operation(PARSER *p, BOOLEAN waits, int token)
{
    NESTING nest(p);
    DIAG_PLACE at = p->place;
    take(p);
    return operation_at(at, parse_cast(p, waits), NULL, unary_operator(token));
}

static EXPR parse_unary(PARSER *p, BOOLEAN waits)
{
    int token = peek(p);
    if (token == INCREMENT || token == DECREMENT) {
        NESTING nest(p);
        take(p);
        return make_un_expr(parse_unary(p, waits),
                            token == INCREMENT ? PREINC_EOP : PREDEC_EOP);
    }
    if (unary_operator(token) != CONVERT_EOP)
        return parse_unary_operation(p, waits, token);
    if (token == SIZEOF) {
        NESTING nest(p);
        return parse_sizeof(p);
    }
    if (token == KW_ALIGNOF || token == KW_GNU_ALIGNOF)
        return parse_alignof(p);
    if (token == KW_EXTENSION) {
        take(p);
        return parse_cast(p, waits);
    }
    if (token == AND_AND) {
        /* GNU's address of a label */
        take(p);
        error_place(diag_last_token, "taking the address of a label is not supported");
        parse_identifier(p);
        return make_error_expr(make_int_const_expr(0));
    }
    DIAG_PLACE start = p->place;
    return parse_postfix(p, waits, parse_primary(p, waits), start);
}

/* cast-expression:
       unary-expression
       ( type-name ) cast-expression
   A parenthesis opens a cast when a type name follows, else a primary
   expression.  is_unary tells whether the expression was a
   unary-expression (which may be assigned to). */
static EXPR parse_cast(PARSER *p, BOOLEAN waits, BOOLEAN *is_unary)
{
    if (is_unary != NULL)
        *is_unary = TRUE;
    if (peek(p) != '(')
        return parse_unary(p, waits);
    take(p);
    refuse_statement_expression(p);
    if (!starts_type_name(peek(p))) {
        EXPR e = parse_expression(p, waits);
        expect(p, ')');
        return parse_postfix(p, waits, e);
    }
    return parse_cast_after_paren(p, waits, is_unary);
}

/* ( type-name ) cast-expression, or a compound literal, the parenthesis
   taken.  Out of line: nested parentheses recurse through parse_cast,
   whose frame stays small. */
__attribute__((noinline)) static EXPR parse_cast_after_paren(PARSER *p, BOOLEAN waits,
                                                             BOOLEAN *is_unary)
{
    NESTING nest(p);
    EXPR sizes;
    TYPE type = parse_type_name(p, &sizes);
    expect(p, ')');
    if (peek(p) == '{')
        return parse_compound_literal(p, literal_type(type), waits);
    if (is_unary != NULL)
        *is_unary = FALSE;
    EXPR cast = make_cast_expr(type, parse_cast(p, waits));
    /* the sizes first, as gcc computes them */
    return sizes == NULL || cast->tag == ERROR ? cast : make_comma_expr(sizes, cast);
}

/* The binary operators by precedence, lowest first: each level is a rule
   of the form
       level-expression:
           next-level-expression
           level-expression op next-level-expression
   from logical-or-expression (||) down to multiplicative-expression. */
static int precedence(int token)
{
    switch (token) {
    case OR_OR: return 1;
    case AND_AND: return 2;
    case '|': return 3;
    case '^': return 4;
    case '&': return 5;
    case EQUAL_EQUAL: case NOT_EQUAL: return 6;
    case '<': case '>': case LESS_EQUAL: case GREATER_EQUAL: return 7;
    case SHIFT_LEFT: case SHIFT_RIGHT: return 8;
    case '+': case '-': return 9;
    case '*': case '/': case '%': return 10;
    default: return 0;
    }
}

const int MULTIPLICATIVE = 10;

static EXPR_OP binary_operator(int token)
{
    switch (token) {
    case OR_OR: return OR_EOP;
    case AND_AND: return AND_EOP;
    case '|': return BITOR_EOP;
    case '^': return BITXOR_EOP;
    case '&': return BITAND_EOP;
    case EQUAL_EQUAL: return EQUAL_EOP;
    case NOT_EQUAL: return UNEQUAL_EOP;
    case '<': return LESS_EOP;
    case '>': return GREATER_EOP;
    case LESS_EQUAL: return LESSEQ_EOP;
    case GREATER_EQUAL: return GREATEREQ_EOP;
    case SHIFT_LEFT: return LSHIFT_EOP;
    case SHIFT_RIGHT: return RSHIFT_EOP;
    case '+': return PLUS_EOP;
    case '-': return MINUS_EOP;
    case '*': return MULT_EOP;
    case '/': return DIV_EOP;
    default: return MOD_EOP;
    }
}

/* The operators of precedence level or higher after left, left to right.
   A multiplicative operator's right operand is a cast-expression, and
   the operation is built as soon as it is read; at the other levels the
   token after the right operand decides first whether a tighter operator
   takes it.  The right operand of && and || may not run, so a comma in it
   waits.  A '*' here is a multiplication: a typedef name after it reads
   as a name. */
static EXPR parse_binary_rest(PARSER *p, BOOLEAN waits, int level, EXPR left,
                              BOOLEAN *is_unary)
{
    for (;;) {
        int token = peek(p);
        int prec = precedence(token);
        if (prec == 0 || prec < level)
            return left;
        *is_unary = FALSE;
        DIAG_PLACE at = p->place;
        take(p, token == '*');
        BOOLEAN right_waits = waits || token == AND_AND || token == OR_OR;
        BOOLEAN unary;
        EXPR right = parse_cast(p, right_waits, &unary);
        if (prec < MULTIPLICATIVE)
            right = parse_binary_rest(p, right_waits, prec + 1, right, &unary);
        left = operation_at(at, left, right, binary_operator(token));
        p->operation = left;
        p->operation_place = at;
    }
}

/* conditional-expression:
       logical-or-expression
       logical-or-expression ? expression : conditional-expression
   first, when given, is the expression's leading primary expression, read
   already.  is_unary tells whether the whole was a unary-expression. */
/* TRUE when evaluating e twice does what evaluating it once does: no
   call, assignment, increment or decrement in it. */
static BOOLEAN without_effects(EXPR e)
{
    std::vector<EXPR> pending{e};
    while (!pending.empty()) {
        EXPR n = pending.back();
        pending.pop_back();
        switch (n->tag) {
        case VAR: case INTCONST: case REALCONST: case STRINGCONST:
            break;
        case BINOP:
            if (n->u.binop.op == ASSIGN_EOP || n->u.binop.op == TARGET_EOP
                || n->u.binop.op >= EARLY_EOP)
                return FALSE;
            pending.push_back(n->u.binop.left);
            pending.push_back(n->u.binop.right);
            break;
        case UNOP:
            if ((n->u.unop.op >= POSTINC_EOP && n->u.unop.op <= PREDEC_EOP)
                || n->u.unop.op >= TARGET_EOP || n->u.unop.left == NULL)
                return FALSE;
            pending.push_back(n->u.unop.left);
            break;
        case CONDOP:
            pending.push_back(n->u.condop.cond);
            pending.push_back(n->u.condop.left);
            pending.push_back(n->u.condop.right);
            break;
        default:
            return FALSE;
        }
    }
    return TRUE;
}

/* The middle operand that GNU's c ?: y leaves out: the test's value,
   when reading it again changes nothing; null after a message. */
static EXPR omitted_middle_operand(EXPR cond)
{
    if (cond->tag == ERROR)
        return cond;
    /* a constant test is folded, its nodes released: the value is a copy */
    if (cond->tag == INTCONST)
        return make_typed_int_const(cond->u.intconst.val, ty_query(cond->type));
    if (cond->tag == REALCONST || cond->tag == STRINGCONST) {
        EXPR copy = e_alloc();
        *copy = *cond;
        return copy;
    }
    if (!without_effects(cond)) {
        error("`?:' without a middle operand after a test with side effects is not supported");
        return make_error_expr(make_int_const_expr(0));
    }
    return cond;
}

static EXPR parse_conditional(PARSER *p, BOOLEAN waits, EXPR first,
                              BOOLEAN *is_unary)
{
    BOOLEAN unary = TRUE;
    EXPR cond = first != NULL ? parse_postfix(p, waits, first, p->first_place)
                              : parse_cast(p, waits, &unary);
    cond = parse_binary_rest(p, waits, 1, cond, &unary);
    if (peek(p) == '?') {
        NESTING nest(p);
        unary = FALSE;
        take(p);
        /* with a constant test, the branch left out is never evaluated */
        int left_out = cond->tag != INTCONST ? 0 : cond->u.intconst.val != 0 ? 2 : 1;
        if (left_out == 1)
            begin_unevaluated();
        EXPR then = peek(p) == ':' && features.omitted_middle_operands
                        ? omitted_middle_operand(cond) : parse_expression(p, TRUE);
        if (left_out == 1)
            end_unevaluated();
        expect(p, ':');
        if (left_out == 2)
            begin_unevaluated();
        EXPR otherwise = parse_conditional(p, TRUE);
        if (left_out == 2)
            end_unevaluated();
        cond = make_cond_expr(cond, then, otherwise);
    }
    if (is_unary != NULL)
        *is_unary = unary;
    return cond;
}

/* The operator of an assignment-operator token: ASSIGN_EOP for `=',
   the binary operator of a compound assignment, or CONVERT_EOP for
   none. */
static EXPR_OP assignment_operator(int token)
{
    switch (token) {
    case '=': return ASSIGN_EOP;
    case STAR_ASSIGN: return MULT_EOP;
    case SLASH_ASSIGN: return DIV_EOP;
    case PERCENT_ASSIGN: return MOD_EOP;
    case PLUS_ASSIGN: return PLUS_EOP;
    case MINUS_ASSIGN: return MINUS_EOP;
    case SHIFT_LEFT_ASSIGN: return LSHIFT_EOP;
    case SHIFT_RIGHT_ASSIGN: return RSHIFT_EOP;
    case AMP_ASSIGN: return BITAND_EOP;
    case CARET_ASSIGN: return BITXOR_EOP;
    case BAR_ASSIGN: return BITOR_EOP;
    default: return CONVERT_EOP;
    }
}

/* assignment-expression:
       conditional-expression
       unary-expression assignment-operator assignment-expression
   Only a unary-expression is assigned to: after any other expression an
   assignment operator is a syntax error where the expression ends. */
/* The assignment operator OP after LEFT and the right operand, out of
   line for the frames' sake. */
__attribute__((noinline)) static EXPR parse_assignment_rest(PARSER *p, BOOLEAN waits, EXPR left,
                                                            EXPR_OP op)
{
    DIAG_PLACE at = p->place;
    take(p);
    return operation_at(at, left, parse_assignment(p, waits), op, TRUE);
}

static EXPR parse_assignment(PARSER *p, BOOLEAN waits, EXPR first)
{
    NESTING nest(p);
    BOOLEAN is_unary;
    EXPR left = parse_conditional(p, waits, first, &is_unary);
    EXPR_OP op = assignment_operator(peek(p));
    if (!is_unary || op == CONVERT_EOP)
        return left;
    return parse_assignment_rest(p, waits, left, op);
}

/* expression:
       assignment-expression
       expression , assignment-expression */
static EXPR parse_expression(PARSER *p, BOOLEAN waits, EXPR first)
{
    EXPR left = parse_assignment(p, waits, first);
    while (peek(p) == ',') {
        take(p);
        EXPR right = parse_assignment(p, TRUE);
        left = comma_expression(left, right, in_function() && waits);
        p->operation = NULL;  /* a comma's operand is not the statement's value */
    }
    return left;
}

/* expression-opt: expression? (the expression ends at a semicolon or a
   parenthesis, which the caller takes) */
static EXPR parse_expression_opt(PARSER *p, BOOLEAN waits)
{
    return starts_expression(peek(p)) ? parse_expression(p, waits) : NULL;
}

/* constant-expression: conditional-expression */
static EXPR parse_constant_expression(PARSER *p)
{
    return parse_conditional(p, FALSE);
}

/* ---- Declarations ---- */

/* A parenthesized operand, read and discarded, if one follows; at the
   end of the input, a syntax error expecting EXPECTED. */
static void skip_parenthesized(PARSER *p, const char *expected = "')'")
{
    if (peek(p) != '(')
        return;
    int depth = 0;
    do {
        int token = peek(p);
        if (token == 0)
            syntax_error(p, expected);
        depth += token == '(' ? 1 : token == ')' ? -1 : 0;
        take(p);
    } while (depth > 0);
}

/* A keyword of later C that has no meaning here yet: refused, and read
   with its parenthesized operand if it has one. */
static void refuse_later_keyword(PARSER *p)
{
    error_place(p->place, "`%s' is not supported yet", p->value.y_string);
    take(p, p->token_as_name);
    skip_parenthesized(p, "expression");
}

/* One specifier as read, with its type for a tag or a typedef name. */
typedef std::vector<std::pair<TYPE_SPECIFIER, TYPE>> SPECIFIERS;

/* ---- GNU attributes ---- */


/* ( string-literal ): the text of an attribute's operand. */
static std::string parse_string_operand(PARSER *p)
{
    expect(p, '(');
    if (peek(p) != STRING_LITERAL)
        syntax_error(p, "string literal");
    std::string text = parse_string_literals(p)->u.stringconst.val;
    expect(p, ')');
    return text;
}

/* An alignment: a constant power of two, 0 after a message. */
static unsigned int alignment_value(EXPR e, const char *what)
{
    if (e->tag == ERROR)
        return 0;
    if (e->tag != INTCONST || !ty_is_integer_tag(ty_query(e->type))) {
        error("requested alignment of `%s' is not an integer constant", what);
        return 0;
    }
    long long n = e->u.intconst.val;
    if (n <= 0 || (n & (n - 1)) != 0 || n > (1 << 28)) {
        error("requested alignment of `%s' is not a positive power of 2", what);
        return 0;
    }
    return (unsigned int) n;
}

/* The attributes that change nothing c32 builds: accepted and ignored. */
static const char *const ignored_attributes[] = {
    "unused", "used", "format", "format_arg", "deprecated", "malloc",
    "pure", "const", "nonnull", "warn_unused_result", "always_inline", "noinline",
    "cold", "hot", "nothrow", "leaf", "returns_twice", "may_alias", "sentinel",
    "returns_nonnull", "alloc_size", "gnu_inline", "artificial", "flatten",
    "no_instrument_function", "noclone", "optimize", "unavailable", "fallthrough",
    "access", "nonstring", "externally_visible", "maybe_unused", "error", "warning",
    "no_sanitize_address", "no_reorder", "designated_init", "alloc_align",
    "assume_aligned", "copy", "tls_model", "no_stack_protector", "noipa",
    "regparm", "cdecl", "stdcall", "fastcall", "common", "nocommon", "nonnull_if_nonzero",
};

/* The attributes whose meaning c32 does not build. */
static const char *const refused_attributes[] = {
    "mode", "transparent_union", "cleanup", "vector_size", "ifunc", "scalar_storage_order",
    "vector", "naked", "interrupt",
};

static BOOLEAN in_list(const std::string &name, const char *const *list, size_t n)
{
    for (size_t i = 0; i < n; i++)
        if (name == list[i])
            return TRUE;
    return FALSE;
}

/* The spelling of an attribute's name: an identifier, or a keyword (const). */
static std::string attribute_name(PARSER *p)
{
    int token = peek(p);
    std::string name;
    if (token == IDENTIFIER || token >= KW_IGNORED)
        name = p->value.y_string;
    else if (token == TYPE_NAME)
        name = st_get_id_str(p->type_name_id);
    else if (token == CONST)
        name = "const";
    else
        syntax_error(p, "identifier");
    take(p);
    if (name.size() > 4 && name.compare(0, 2, "__") == 0
        && name.compare(name.size() - 2, 2, "__") == 0)
        name = name.substr(2, name.size() - 4);
    return name;
}

/* attribute: name, name ( operands ), into *a */
static void parse_attribute(PARSER *p, ATTRIBUTES *a)
{
    std::string name = attribute_name(p);
    if (name == "packed") {
        a->packed = true;
    } else if (name == "noreturn") {
        a->noreturn = true;
    } else if (name == "aligned") {
        unsigned int align = 16;  /* the largest alignment of the target */
        if (peek(p) == '(') {
            take(p);
            align = alignment_value(parse_constant_expression(p), "aligned");
            expect(p, ')');
        }
        a->align = align > a->align ? align : a->align;
    } else if (name == "weak") {
        a->weak = true;
    } else if (name == "section") {
        a->section = parse_string_operand(p);
    } else if (name == "alias") {
        a->alias = parse_string_operand(p);
    } else if (name == "visibility") {
        std::string v = parse_string_operand(p);
        if (v != "default" && v != "hidden" && v != "protected" && v != "internal")
            error("`visibility' argument must be one of \"default\", \"hidden\", \"protected\" or \"internal\"");
        else if (v != "default")
            a->visibility = v;
    } else if (name == "constructor" || name == "destructor") {
        if (peek(p) == '(')
            error("`__attribute__((%s))' with a priority is not supported", name.c_str());
        skip_parenthesized(p);
        (name == "constructor" ? a->constructor : a->destructor) = true;
    } else if (in_list(name, ignored_attributes, sizeof ignored_attributes / sizeof *ignored_attributes)) {
        skip_parenthesized(p);
    } else if (in_list(name, refused_attributes, sizeof refused_attributes / sizeof *refused_attributes)) {
        error("`__attribute__((%s))' is not supported", name.c_str());
        skip_parenthesized(p);
    } else {
        warning_tagged("attributes", "`%s' attribute directive ignored", name.c_str());
        skip_parenthesized(p);
    }
}

/* attribute-specifier:
       __attribute__ ( ( attribute-list? ) )
       __asm__ ( string-literal )
   any number of them, gathered into *a.  as_name tells how the token
   after them reads a typedef name. */
static void parse_attributes(PARSER *p, ATTRIBUTES *a, BOOLEAN as_name = FALSE)
{
    while (peek(p) == KW_ATTRIBUTE || peek(p) == KW_ASM) {
        if (peek(p) == KW_ASM) {
            take(p);
            a->asm_name = parse_string_operand(p);
            continue;
        }
        take(p);
        expect(p, '(');
        expect(p, '(', TRUE);
        while (peek(p) != ')') {
            if (peek(p) != ',')
                parse_attribute(p, a);
            if (peek(p) != ',')
                break;
            take(p, TRUE);
        }
        expect(p, ')');
        expect(p, ')', as_name);
    }
}

/* typeof ( expression ) and typeof ( type-name ): the type of an
   expression that is never evaluated, or the type named. */
static TYPE parse_typeof(PARSER *p)
{
    take(p);
    expect(p, '(');
    TYPE type;
    if (starts_type_name(peek(p))) {
        type = parse_type_name(p);
    } else {
        begin_unevaluated();
        EXPR e = parse_expression(p, TRUE);
        end_unevaluated();
        type = e->tag == ERROR ? NULL : e->type;
        if (type != NULL && ty_query(type) == TYBITFIELD) {
            error("`typeof' applied to a bit-field");
            type = NULL;
        }
        /* the expression is not evaluated, so neither are its sizes */
        if (type != NULL && is_sized_by_expression(type)) {
            error("`typeof' of a variable-length array type name's expression is not supported");
            type = NULL;
        }
    }
    expect(p, ')', TRUE);
    return type != NULL ? type : ty_build_basic(TYSIGNEDINT);
}

/* _Alignas ( type-name ) and _Alignas ( constant-expression ): the
   alignment asked for, into *a. */
static void parse_alignas(PARSER *p, ATTRIBUTES *a)
{
    take(p);
    expect(p, '(');
    unsigned int align;
    if (starts_type_name(peek(p)))
        align = ty_alignof(parse_type_name(p));
    else
        align = alignment_value(parse_constant_expression(p), "_Alignas");
    expect(p, ')', p->token_as_name);
    a->align = align > a->align ? align : a->align;
    a->by_alignas = true;
}

/* The name a declarator declares, or null for an abstract one. */
static ST_ID declarator_name(DECL d)
{
    while (d != NULL && d->tag != ID && d->tag != D_ERROR)
        d = d->tag == POINTER ? d->u.pointer.subdecl
            : d->tag == ARRAY ? d->u.array.subdecl : d->u.function.subdecl;
    return d != NULL && d->tag == ID ? d->u.id.papers : NULL;
}

/* A typedef's alignment attribute: the name stands for a variant of its
   type, aligned so.  One that lowers the alignment is refused. */
static void align_typedef(DLIST decl, unsigned int align)
{
    const char *name = st_get_id_str(decl->id);
    TYPETAG tag = ty_query(decl->type);
    if (tag == TYFUNC || tag == TYVOID
        || (is_record(decl->type) && ty_retrieve_members(decl->type) == NULL)
        || is_open_array(decl->type) || ty_is_variably_modified(decl->type)) {
        error("alignment attributes of typedef `%s' of an incomplete type are not supported",
              name);
        return;
    }
    if (align < ty_alignof(decl->type))
        error("alignment attributes of typedef `%s' that lower its alignment are not supported",
              name);
    else if (align > ty_alignof(decl->type))
        decl->type = ty_build_aligned_variant(decl->type, align);
}

/* The attributes of a declarator: a symbol's are kept for it, a block
   object's alignment for its storage. */
static void apply_declarator_attributes(BUCKET_PTR bucket, DLIST decl, const ATTRIBUTES &a)
{
    if (decl == NULL || decl->id == NULL || bucket == NULL)
        return;
    STORAGE_CLASS sc = get_class(bucket);
    BOOLEAN is_function = ty_query(decl->type) == TYFUNC;
    const char *name = st_get_id_str(decl->id);
    if (sc == TYPEDEF_SC) {
        if (a.by_alignas)
            error("alignment specified for typedef `%s'", name);
        else if (a.packed)
            error("alignment attributes of typedef `%s' are not supported", name);
        else if (a.align != 0)
            align_typedef(decl, a.align);
        return;
    }
    if (in_function() && sc != EXTERN_SC && !is_function) {
        note_local_alignment(decl->id, a.align);
        if (a.weak || !a.section.empty() || !a.alias.empty() || !a.asm_name.empty()
            || !a.visibility.empty())
            error("symbol attributes of block-scope object `%s' are not supported", name);
        return;
    }
    if (is_function && a.align != 0)
        error("alignment of function `%s' is not supported", name);
    note_symbol_attributes(decl->id, a, is_function);
}

static SPECIFIERS parse_specifiers(PARSER *p, BOOLEAN storage_classes);
static DECL parse_declarator(PARSER *p, int kind, BOOLEAN *named);

/* The kinds of declarator a context allows: one with a name, one without
   (abstract), or either (a parameter's). */
enum { NAMED_DECLARATOR = 1, ABSTRACT_DECLARATOR = 2, ANY_DECLARATOR = 3 };

/* The bucket of specifiers read in order: the last one makes it and the
   others are added from right to left, as they nest in the grammar. */
static BUCKET_PTR bucket_of_specifiers(const SPECIFIERS &specs)
{
    BUCKET_PTR bucket = NULL;
    for (auto s = specs.rbegin(); s != specs.rend(); ++s)
        bucket = update_bucket(bucket, s->first, s->second);
    return bucket;
}

/* The specifier list of a type name or a member, first to last. */
static SPEC_LIST spec_list_of(const SPECIFIERS &specs)
{
    SPEC_LIST list = NULL;
    for (auto s = specs.rbegin(); s != specs.rend(); ++s)
        list = add_spec(s->first, s->second, list);
    return list;
}

/* specifier-qualifier-list:
       type-specifier specifier-qualifier-list?
       type-qualifier specifier-qualifier-list?
   (at least one) */
static SPECIFIERS parse_specifier_qualifier_list(PARSER *p)
{
    SPECIFIERS specs = parse_specifiers(p, FALSE);
    if (specs.empty())
        syntax_error(p, "specifier-qualifier-list");
    return specs;
}

/* struct-declarator:
       declarator
       : constant-expression
       declarator : constant-expression
   The width of a bit-field goes to *width (null for none); an unnamed
   bit-field has a null declarator. */
static DECL parse_struct_declarator(PARSER *p, EXPR *width)
{
    DECL d = NULL;
    *width = NULL;
    if (peek(p) != ':') {
        BOOLEAN named;
        BOOLEAN was_in_member = p->in_member;
        p->in_member = TRUE;
        d = parse_declarator(p, NAMED_DECLARATOR, &named);
        p->in_member = was_in_member;
        if (peek(p) != ':')
            return d;
    }
    take(p);
    *width = parse_constant_expression(p);
    return d;
}

/* struct-declaration:
       specifier-qualifier-list struct-declarator-list ;
       specifier-qualifier-list ;        (an anonymous member)
   struct-declarator-list:
       struct-declarator
       struct-declarator-list , struct-declarator */
static MEMBER_LIST parse_struct_declaration(PARSER *p)
{
    SPEC_LIST specs = spec_list_of(parse_specifier_qualifier_list(p));
    ATTRIBUTES spec_attrs = p->spec_attrs;
    if (peek(p) == ';') {
        take(p);
        MEMBER_LIST m = make_anonymous_member(bucket_of(specs));
        if (m != NULL && (spec_attrs.align != 0 || spec_attrs.packed))
            set_member_alignment(m, spec_attrs.align, spec_attrs.packed);
        return m;
    }
    std::vector<DECL> *decls = new std::vector<DECL>;
    std::vector<EXPR> widths;
    std::vector<std::pair<ST_ID, ATTRIBUTES>> asked;
    for (;;) {
        EXPR width;
        DECL d = parse_struct_declarator(p, &width);
        decls->push_back(d);
        widths.push_back(width);
        ATTRIBUTES attrs = spec_attrs;
        parse_attributes(p, &attrs);
        if ((attrs.align != 0 || attrs.packed) && declarator_name(d) != NULL)
            asked.push_back({ declarator_name(d), attrs });
        if (peek(p) != ',')
            break;
        take(p);
    }
    expect(p, ';', FALSE, "member declaration");
    MEMBER_LIST members = make_members(bucket_of(specs), decls, &widths);
    for (const auto &a : asked)
        for (MEMBER_LIST m = members; m; m = m->next)
            if (m->id == a.first)
                set_member_alignment(m, a.second.align, a.second.packed);
    return members;
}

/* { struct-declaration-list }
   struct-declaration-list:
       struct-declaration
       struct-declaration-list struct-declaration
   After the brace the specifier is complete: a typedef name after it is a
   declarator's name. */
template <typename F> static void recovering(PARSER *p, F parse);

/* A struct-declaration; none after a syntax error in it. */
static MEMBER_LIST parse_member_declaration(PARSER *p)
{
    MEMBER_LIST members = NULL;
    recovering(p, [p, &members] { members = parse_struct_declaration(p); });
    return members;
}

static MEMBER_LIST parse_struct_body(PARSER *p)
{
    expect(p, '{');
    MEMBER_LIST members = parse_member_declaration(p);
    while (peek(p) != '}')
        members = append_members(members, parse_member_declaration(p));
    take(p, TRUE);
    return members;
}

/* struct-or-union-specifier:
       struct-or-union { struct-declaration-list }
       struct-or-union identifier { struct-declaration-list }
       struct-or-union identifier
   struct-or-union: struct | union */
static TYPE parse_struct_or_union(PARSER *p)
{
    NESTING nest(p);
    TYPETAG tag = peek(p) == STRUCT ? TYSTRUCT : TYUNION;
    take(p, TRUE);
    ATTRIBUTES attrs;
    parse_attributes(p, &attrs, TRUE);
    ST_ID id = NULL;
    if (peek(p) != '{') {
        id = parse_tag(p);
        if (peek(p) != '{')
            return record_type(tag, id, NULL, FALSE);
    }
    MEMBER_LIST members = parse_struct_body(p);
    parse_attributes(p, &attrs, TRUE);
    TYPE type = record_type(tag, id, members, TRUE);
    if (attrs.packed || attrs.align != 0)
        set_record_attributes(ty_retrieve_members(type), attrs.packed, attrs.align);
    return type;
}

/* enumerator-list:
       enumerator
       enumerator-list , enumerator
   enumerator:
       identifier
       identifier = constant-expression
   Each enumerator is installed once the token after it is read, and kept
   in NAMES with its value.  TRUE when one of them is negative. */
static BOOLEAN parse_enumerator_list(PARSER *p, std::vector<std::pair<const char *, int>> &names)
{
    int next = 0;
    BOOLEAN negative = FALSE;
    for (;;) {
        ST_ID id = parse_identifier(p);
        EXPR value = NULL;
        if (peek(p) == '=') {
            take(p);
            value = parse_constant_expression(p);
        }
        next = make_enum_const(id, value, next);
        names.push_back({st_get_id_str(id), (int) ((unsigned) next - 1u)});
        negative = negative || (int) ((unsigned) next - 1u) < 0;
        if (peek(p) != ',')
            return negative;
        take(p);
        if (peek(p) == '}')
            return negative;
    }
}

/* enum-specifier:
       enum { enumerator-list ,? }
       enum identifier { enumerator-list ,? }
       enum identifier */
static TYPE parse_enum(PARSER *p)
{
    NESTING nest(p);
    take(p, TRUE);
    ATTRIBUTES attrs;
    parse_attributes(p, &attrs, TRUE);
    ST_ID tag = NULL;
    if (peek(p) != '{') {
        tag = parse_tag(p);
        if (peek(p) != '{')
            return enum_type(tag, FALSE);
    }
    take(p);
    std::vector<std::pair<const char *, int>> names;
    BOOLEAN negative = parse_enumerator_list(p, names);
    expect(p, '}', TRUE);
    parse_attributes(p, &attrs, TRUE);
    if (attrs.packed || attrs.align != 0)
        error("`packed' and `aligned' attributes of an enumeration are not supported");
    TYPE type = enum_type(tag, TRUE);
    b_debug_enumerators(type, names);
    if (negative)
        ty_mark_signed_enum(type);
    return type;
}

/* The specifier of a keyword that is one. */
static TYPE_SPECIFIER keyword_specifier(int token)
{
    switch (token) {
    case TYPEDEF: return TYPEDEF_SPEC;
    case EXTERN: return EXTERN_SPEC;
    case STATIC: return STATIC_SPEC;
    case AUTO: return AUTO_SPEC;
    case REGISTER: return REGISTER_SPEC;
    case CONST: return CONST_SPEC;
    case VOLATILE: return VOLATILE_SPEC;
    case VOID: return VOID_SPEC;
    case CHAR: return CHAR_SPEC;
    case SHORT: return SHORT_SPEC;
    case INT: return INT_SPEC;
    case LONG: return LONG_SPEC;
    case FLOAT: return FLOAT_SPEC;
    case DOUBLE: return DOUBLE_SPEC;
    case SIGNED: return SIGNED_SPEC;
    default: return UNSIGNED_SPEC;
    }
}

/* declaration-specifiers:
       storage-class-specifier declaration-specifiers?
       type-specifier declaration-specifiers?
       type-qualifier declaration-specifiers?
   type-specifier: void char short int long float double signed unsigned
       struct-or-union-specifier enum-specifier TYPE_NAME
   (storage classes only where storage_classes; none at all is an empty
   list).  After a type specifier a typedef name is a declarator's name;
   a qualifier or storage class leaves that as it was.  inline_read tells
   afterwards whether inline was among them. */
/* TRUE in the full language when the next token is a name that no
   declaration made a type but that stands where one must: before a name
   (or, where no expression can stand and AS_TYPE, before a '*'). */
static BOOLEAN unknown_type_name(PARSER *p, BOOLEAN as_type)
{
    if (!features.gnu_diagnostics || peek(p) != IDENTIFIER)
        return FALSE;
    ST_ID id = st_enter_id(p->value.y_string);
    if (!is_undeclared_name(id))
        return FALSE;
    if (p->after == NO_TOKEN) {
        /* the name's text outlives the scanner's reading of the next token */
        p->value.y_string = (char *) st_get_id_str(id);
        p->after = read_token(TRUE, &p->after_name_id);
        p->after_value = yylval;
        p->after_place = DIAG_PLACE{tok_line, tok_col};
        p->after_spelling.assign(yytext, strnlen(yytext, 64));
    }
    return p->after == IDENTIFIER || (as_type && p->after == '*');
}

static SPECIFIERS parse_specifiers(PARSER *p, BOOLEAN storage_classes)
{
    SPECIFIERS specs;
    BOOLEAN refused = FALSE;  /* a refused type (_Complex) declares an int */
    BOOLEAN says_inline = FALSE;
    ATTRIBUTES attrs;
    for (;;) {
        int token = peek(p);
        if (token == KW_ATTRIBUTE) {
            parse_attributes(p, &attrs, p->token_as_name);
        } else if (token == KW_ALIGNAS) {
            parse_alignas(p, &attrs);
        } else if (token == KW_EXTENSION) {
            take(p, p->token_as_name);
        } else if (token == KW_TYPEOF) {
            specs.push_back({ TYPENAME_SPEC, parse_typeof(p) });
        } else if (token == STRUCT || token == UNION) {
            TYPE type = parse_struct_or_union(p);
            specs.push_back({ record_specifier(type), type });
        } else if (token == ENUM) {
            specs.push_back({ ENUM_SPEC, parse_enum(p) });
        } else if (token == TYPE_NAME) {
            specs.push_back({ TYPENAME_SPEC, p->value.y_type });
            take(p, TRUE);
        } else if (token == KW_IGNORED || token == KW_INLINE) {
            says_inline = says_inline || token == KW_INLINE;
            if (token == KW_IGNORED && p->spelling == "_Noreturn")
                attrs.noreturn = true;
            take(p, p->token_as_name);
        } else if (token == KW_REFUSED) {
            refuse_later_keyword(p);
            refused = TRUE;
        } else if (is_qualifier(token) || (storage_classes && is_storage_class(token))) {
            specs.push_back({ keyword_specifier(token), NULL });
            take(p, p->token_as_name);
        } else if (starts_type_name(token)) {
            specs.push_back({ keyword_specifier(token), NULL });
            take(p, TRUE);
        } else if (specs.empty() && unknown_type_name(p, TRUE)) {
            /* declared as an int, so that its uses make no more errors */
            error_place(p->place, "unknown type name '%s'", p->spelling.c_str());
            take(p, TRUE);
            specs.push_back({ INT_SPEC, NULL });
        } else {
            if (specs.empty() && refused)
                specs.push_back({ INT_SPEC, NULL });
            p->inline_read = says_inline;
            p->spec_attrs = attrs;
            return specs;
        }
    }
}

/* parameter-declaration:
       declaration-specifiers declarator
       declaration-specifiers abstract-declarator?
   A token that can open a declarator decides whether one follows. */
static PARAM_LIST parse_parameter(PARSER *p)
{
    DIAG_PLACE start = p->place;
    SPECIFIERS specs = parse_specifiers(p, TRUE);
    if (specs.empty())
        syntax_error(p, "declaration specifiers");
    BUCKET_PTR bucket = bucket_of_specifiers(specs);
    int token = peek(p);
    PARAM_LIST param;
    if (token != IDENTIFIER && token != '*' && token != '&' && token != '('
        && token != '[') {
        param = unnamed_param(bucket, NULL);
    } else {
        BOOLEAN named;
        BOOLEAN was_in_parameter = p->in_parameter;
        p->in_parameter = TRUE;
        DECL d = parse_declarator(p, ANY_DECLARATOR, &named);
        p->in_parameter = was_in_parameter;
        ATTRIBUTES ignored;
        parse_attributes(p, &ignored);
        if (named && declarator_name(d) != NULL)
            start = declarator_place(declarator_name(d));
        param = named ? make_named_param(bucket, d) : unnamed_param(bucket, d);
    }
    if (param != NULL) {
        param->line = start.line;
        param->column = start.column;
    }
    return param;
}

/* parameter-type-list:
       parameter-list
       parameter-list , ...
   parameter-list:
       parameter-declaration
       parameter-list , parameter-declaration */
static PARAM_LIST parse_parameter_type_list(PARSER *p)
{
    NESTING nest(p);
    size_t outer_names = p->params_read.size();
    PARAM_LIST params = parse_parameter(p);
    while (peek(p) == ',') {
        if (params != NULL && params->prev->id != NULL)
            p->params_read.push_back(params->prev);
        take(p);
        if (peek(p) == ELLIPSIS) {
            take(p);
            params = mark_variadic(params);
            break;
        }
        params = plist_append(params, parse_parameter(p));
    }
    p->params_read.resize(outer_names);
    return params;
}

/* pointer:
       * specifier-qualifier-list?
       &
   TRUE for a reference mark.  Of the specifiers after a '*' the
   qualifiers are the pointer's own; the others are read (a tag in them
   is declared) and ignored; a typedef name right after it is a
   declarator's name. */
static BOOLEAN parse_pointer(PARSER *p, TYPE_QUALIFIER *qual)
{
    *qual = NO_QUAL;
    if (peek(p) == '&') {
        take(p);
        return TRUE;
    }
    take(p, TRUE);
    for (const auto &spec : parse_specifiers(p, FALSE))
        if (spec.first == CONST_SPEC)
            *qual = (TYPE_QUALIFIER) (*qual | CONST_QUAL);
        else if (spec.first == VOLATILE_SPEC)
            *qual = (TYPE_QUALIFIER) (*qual | VOLATILE_QUAL);
    return FALSE;
}

/* identifier-list:
       identifier
       identifier-list , identifier
   The names of an old-style definition's parameters, kept for the
   declarations that follow the declarator; the function has no
   prototype. */
static void parse_identifier_list(PARSER *p)
{
    p->names_read = TRUE;
    p->names.clear();
    p->names.push_back(parse_identifier(p));
    while (peek(p) == ',') {
        take(p, TRUE);
        p->names.push_back(parse_identifier(p));
    }
}

/* After the [ of an array declarator: static and type qualifiers, which
   a parameter's outermost array may hold.  The parameter is a pointer,
   which they would qualify or promise to be large enough: they are read
   and left out.  So is a * for the dimension there, which the pointer
   does not need.  TRUE when a * is the dimension of an inner array of a
   parameter: a variable length not told. */
static BOOLEAN skip_array_qualifiers(PARSER *p, BOOLEAN outermost)
{
    BOOLEAN read = FALSE;
    while (peek(p) == STATIC || is_qualifier(peek(p)) || peek(p) == KW_IGNORED) {
        take(p);
        read = TRUE;
    }
    outermost = outermost && p->in_parameter;
    if (read && !outermost)
        error("static or type qualifiers in non-parameter array declarator");
    if (!star_closes_dimension(p))
        return FALSE;
    take(p);
    if (!p->in_parameter)
        error("`[*]' not allowed in other than function prototype scope");
    return !outermost && p->in_parameter;
}

/* The dimension of an array declarator, after its [ and qualifiers:
   null when none is written.  A parameter's own array is a pointer: its
   length is only evaluated, and left out when it names a variably
   modified parameter.  The length is an expression of its own, not part
   of the parameter's declarator. */
static EXPR parse_array_dimension(PARSER *p, BOOLEAN own)
{
    if (peek(p) == ']')
        return NULL;
    BOOLEAN was_outer = p->outer_length;
    BOOLEAN was_dropped = p->outer_length_dropped;
    BOOLEAN was_in_parameter = p->in_parameter;
    p->outer_length = own;
    p->outer_length_dropped = FALSE;
    p->in_parameter = FALSE;
    EXPR dim = parse_constant_expression(p);
    BOOLEAN dropped = p->outer_length_dropped;
    p->outer_length = was_outer;
    p->outer_length_dropped = was_dropped;
    p->in_parameter = was_in_parameter;
    return dropped ? NULL : dim;
}

/* An array declarator over d whose dimension is a parameter's [*]. */
static DECL unspecified_length(DECL d)
{
    if (d->tag == ARRAY)
        d->u.array.unspecified = TRUE;
    return d;
}

/* The suffixes of a direct declarator d:
       direct-declarator [ constant-expression? ]
       direct-declarator ( parameter-type-list? )
       direct-declarator ( identifier-list )
   and the same for a direct abstract declarator. */
static DECL parse_declarator_suffixes(PARSER *p, DECL d)
{
    for (;;) {
        if (peek(p) == '[') {
            take(p);
            BOOLEAN star = skip_array_qualifiers(p, d->tag == ID);
            EXPR dim = star ? NULL : parse_array_dimension(p, p->in_parameter && d->tag == ID);
            expect(p, ']');
            if (p->in_member && !p->in_parameter && d->tag == ID)
                d = build_member_array_decl(dim, d);
            else
                d = build_decl(ARRAY, dim, FALSE, d, NULL, NULL);
            if (star)
                d = unspecified_length(d);
        } else if (peek(p) == '(') {
            take(p);
            PARAM_LIST params = NULL;
            if (peek(p) == IDENTIFIER && !unknown_type_name(p, TRUE))
                parse_identifier_list(p);
            else if (peek(p) != ')')
                params = parse_parameter_type_list(p);
            if (params != NULL)
                p->names_read = FALSE;   /* a parameter's own, not this one's */
            expect(p, ')');
            d = build_decl(FUNCTION, NULL, FALSE, d, params, NULL);
        } else {
            return d;
        }
    }
}

/* TRUE when token can open the declarator of a context of kind after a
   pointer, where an abstract one may end. */
static BOOLEAN opens_declarator(int token, int kind)
{
    if (token == '*' || token == '&' || token == '(')
        return TRUE;
    if (token == IDENTIFIER)
        return kind != ABSTRACT_DECLARATOR;
    return token == '[' && kind != NAMED_DECLARATOR;
}

/* direct-declarator:
       identifier
       ( declarator )
       direct-declarator [ constant-expression? ]
       direct-declarator ( parameter-type-list? )
   direct-abstract-declarator:
       ( abstract-declarator )
       direct-abstract-declarator? [ constant-expression? ]
       direct-abstract-declarator? ( parameter-type-list? )
   In an abstract declarator a parenthesis opens a parameter list when it
   is empty or a declaration's specifiers follow, else a nested
   declarator. */
static DECL parse_direct_declarator(PARSER *p, int kind, BOOLEAN *named)
{
    DECL d;
    int token = peek(p);
    if (token == IDENTIFIER && kind != ABSTRACT_DECLARATOR) {
        DIAG_PLACE at = p->place;
        ST_ID id = parse_identifier(p);
        note_declarator_place(id, at.line, at.column);
        d = build_decl(ID, NULL, FALSE, NULL, NULL, id);
        *named = TRUE;
    } else if (token == '(') {
        take(p);
        BOOLEAN attributed = peek(p) == KW_ATTRIBUTE;
        if (attributed) {
            /* attributes of a nested declarator, as int (ATTR *)(void):
               what they say of a function is left out */
            ATTRIBUTES ignored;
            parse_attributes(p, &ignored);
        }
        int next = peek(p);
        if (kind != NAMED_DECLARATOR && (next == ')' || starts_declaration(next))
            && !(attributed && opens_declarator(next, kind))) {
            PARAM_LIST params = next == ')' ? NULL : parse_parameter_type_list(p);
            expect(p, ')');
            d = build_decl(FUNCTION, NULL, FALSE, abstract_leaf(), params, NULL);
        } else {
            d = parse_declarator(p, kind, named);
            expect(p, ')');
        }
    } else if (token == '[' && kind != NAMED_DECLARATOR) {
        take(p);
        skip_array_qualifiers(p, TRUE);
        EXPR dim = parse_array_dimension(p, p->in_parameter);
        expect(p, ']');
        d = build_decl(ARRAY, dim, FALSE, abstract_leaf(), NULL, NULL);
    } else {
        syntax_error(p, "identifier or '('");
    }
    return parse_declarator_suffixes(p, d);
}

/* declarator:
       pointer declarator
       direct-declarator
   abstract-declarator:
       pointer
       pointer abstract-declarator
       direct-abstract-declarator
   kind says which the context allows; named tells which was read.  Trees
   grow outward from the name: a pointer is built over what follows it. */
static DECL parse_declarator(PARSER *p, int kind, BOOLEAN *named)
{
    NESTING nest(p);
    *named = FALSE;
    int token = peek(p);
    if (token != '*' && token != '&')
        return parse_direct_declarator(p, kind, named);
    TYPE_QUALIFIER qual;
    BOOLEAN is_ref = parse_pointer(p, &qual);
    DECL inner;
    if (kind == NAMED_DECLARATOR || opens_declarator(peek(p), kind))
        inner = parse_declarator(p, kind, named);
    else
        inner = abstract_leaf();
    DECL d = build_decl(POINTER, NULL, is_ref, inner, NULL, NULL);
    set_pointer_qualifier(d, qual);
    return d;
}

/* type-name:
       specifier-qualifier-list abstract-declarator?
   the specifiers read already. */
static TYPE parse_type_name_after(PARSER *p, const SPECIFIERS &read, TYPE_QUALIFIER *qual,
                                  EXPR *sizes)
{
    SPEC_LIST specs = spec_list_of(read);
    if (!opens_declarator(peek(p), ABSTRACT_DECLARATOR))
        return make_type_name(bucket_of(specs), NULL, qual, sizes);
    BOOLEAN named;
    DECL d = parse_declarator(p, ABSTRACT_DECLARATOR, &named);
    return make_type_name(bucket_of(specs), d, qual, sizes);
}

/* type-name: specifier-qualifier-list abstract-declarator?
   With sizes, the type name is an operand's (of a cast, sizeof or
   _Alignof): the sizes of its variable-length arrays are computed by the
   expression *sizes, where the operator is evaluated. */
static TYPE parse_type_name(PARSER *p, EXPR *sizes)
{
    return parse_type_name_after(p, parse_specifier_qualifier_list(p), NULL, sizes);
}

/* The type of a compound literal; null after a message for one of
   variably modified type. */
static TYPE literal_type(TYPE type)
{
    if (type == NULL || !ty_is_variably_modified(type))
        return type;
    if (ty_query_vla_slot(type) != 0)
        error("compound literal has variable size");
    else
        error("compound literals of variably modified type are not supported");
    return NULL;
}

/* designation: designator-list =
   designator-list: designator+
   Read where its item fills nothing. */
static BOOLEAN at_colon_designator(PARSER *p);

static void skip_designation(PARSER *p)
{
    if (at_colon_designator(p)) {
        take(p);
        take(p);
        return;
    }
    if (peek(p) != '[' && peek(p) != '.')
        return;
    do {
        if (peek(p) == '[') {
            take(p);
            parse_constant_expression(p);
            expect(p, ']');
        } else {
            take(p, TRUE);
            parse_identifier(p);
        }
    } while (peek(p) == '[' || peek(p) == '.');
    expect(p, '=');
}

/* An initializer that fills nothing: read, its values discarded. */
static void parse_discarded_initializer(PARSER *p, BOOLEAN waits)
{
    NESTING nest(p);
    if (peek(p) != '{') {
        parse_assignment(p, waits);
        return;
    }
    take(p);
    while (peek(p) != '}') {
        skip_designation(p);
        parse_discarded_initializer(p, waits);
        if (peek(p) != ',')
            break;
        take(p);
    }
    expect(p, '}');
}

static void parse_initializer(PARSER *p, TYPE target);

/* postfix-expression: ( type-name ) { initializer-list ,? }
   The type name is read.  The literal's initializer is read with a state
   of its own, inside the one of the initializer around it (if any); its
   items run when the literal does. */
static EXPR parse_compound_literal(PARSER *p, TYPE type, BOOLEAN waits)
{
    if (type == NULL) {
        parse_discarded_initializer(p, waits);
        return parse_postfix(p, waits, make_error_expr(make_int_const_expr(0)));
    }
    INIT_STATE enclosing = std::move(p->init);
    BOOLEAN enclosing_waits = p->init_waits;
    p->init = INIT_STATE();
    p->init_waits = in_function();
    TYPE target = open_compound_literal(&p->init, &enclosing, type);
    EXPR e;
    if (target == NULL) {
        parse_discarded_initializer(p, waits);
        e = make_error_expr(make_int_const_expr(0));
    } else {
        parse_initializer(p, target);
        e = close_compound_literal(&p->init, type);
    }
    p->init = std::move(enclosing);
    p->init_waits = enclosing_waits;
    return parse_postfix(p, waits, e);
}

static BOOLEAN parse_item(PARSER *p, TYPE target);

/* TRUE when the next token opens a designator. */
static BOOLEAN at_designator(PARSER *p)
{
    return peek(p) == '[' || peek(p) == '.';
}

/* TRUE when the next tokens are a name and a colon: GNU's old form of a
   member designator, member: value.  The colon is kept for take. */
static BOOLEAN at_colon_designator(PARSER *p)
{
    if (peek(p) != IDENTIFIER || !features.colon_designators)
        return FALSE;
    if (p->after == NO_TOKEN) {
        /* the name's text lives in the scanner's buffer, which the next
           token reuses */
        p->value.y_string = st_get_id_str(st_enter_id(p->value.y_string));
        p->after = read_token(FALSE, &p->after_name_id);
        p->after_value = yylval;
        p->after_place = DIAG_PLACE{tok_line, tok_col};
        p->after_spelling.assign(yytext, strnlen(yytext, 64));
    }
    return p->after == ':';
}

/* A designator of an item of a brace list, of either form. */
static BOOLEAN at_item_designator(PARSER *p)
{
    return at_designator(p) || at_colon_designator(p);
}

/* An item for the next place of list; one past its places is read and
   fills nothing (the list reports it at its end).  TRUE as for
   parse_item. */
static BOOLEAN parse_next_item(PARSER *p, INIT_LIST *list)
{
    TYPE target = next_list_item(&p->init, list);
    if (list->next >= list->dim) {
        parse_discarded_initializer(p, p->init_waits);
        return FALSE;
    }
    return parse_item(p, target);
}

/* The places of list, an aggregate whose braces were left out, after
   the item for its place before next: the items fill them in order up
   to its last place, up to the closing brace of the list around them,
   or up to a designator, which names a place of that list.  A comma
   before the brace or the designator is taken here: TRUE when the items
   stopped at a designator. */
static BOOLEAN parse_elided_rest(PARSER *p, INIT_LIST *list)
{
    while (list->next < list->dim && peek(p) == ',') {
        take(p);
        if (peek(p) == '}')
            return FALSE;
        if (at_item_designator(p))
            return TRUE;
        BOOLEAN stopped = parse_next_item(p, list);
        end_list_item(list);
        if (stopped)
            return TRUE;
    }
    return FALSE;
}

/* An item's expression, read already, for a place of type target: the
   whole value of the place, or else the value of its first scalar, the
   braces around the place's items left out.  TRUE when the items of
   those places stopped at a designator. */
static BOOLEAN fill_item(PARSER *p, TYPE target, EXPR e)
{
    if (initializes_whole(target, e)) {
        init_scalar(&p->init, target, e);
        return FALSE;
    }
    INIT_LIST list;
    open_init_list(&p->init, &list, target, brace_dimension_of(target), FALSE);
    BOOLEAN stopped = fill_item(p, next_list_item(&p->init, &list), e);
    end_list_item(&list);
    if (!stopped)
        stopped = parse_elided_rest(p, &list);
    close_init_list(&p->init, &list);
    return stopped;
}

/* initializer (an item of a brace list, for a place of type target):
       assignment-expression
       { initializer-list ,? }
   TRUE when the places of an aggregate without braces stopped at a
   designator. */
static BOOLEAN parse_item(PARSER *p, TYPE target)
{
    if (peek(p) == '{') {
        parse_initializer(p, target);
        return FALSE;
    }
    return fill_item(p, target, parse_assignment(p, p->init_waits));
}

static BOOLEAN parse_member_designation(PARSER *p, INIT_LIST *list, ST_ID id,
                                        BOOLEAN colon = FALSE);
static BOOLEAN parse_designation_rest(PARSER *p, TYPE target, BOOLEAN colon = FALSE);

/* designation initializer, for a place of list:
       designator-list = initializer
   designator:
       [ constant-expression ]
       . identifier
   The first designator names a place of list; each further one a place
   of the one before, whose braces are left out, so that the items after
   this one fill the places after it.  After an erroneous designator the
   rest is read and fills nothing.  TRUE as for parse_elided_rest. */
static BOOLEAN parse_designated_item(PARSER *p, INIT_LIST *list)
{
    if (peek(p) == '[') {
        take(p);
        EXPR index = parse_constant_expression(p);
        TYPE target = designate_index(&p->init, list, index);
        expect(p, ']');
        return parse_designation_rest(p, target);
    }
    if (peek(p) == IDENTIFIER) {
        ST_ID id = parse_identifier(p);
        take(p);   /* the colon */
        return parse_member_designation(p, list, id, TRUE);
    }
    take(p, TRUE);
    return parse_member_designation(p, list, parse_identifier(p));
}

/* The place of list that member id designates: a member of an anonymous
   member is reached through that member's list, its braces left out. */
static BOOLEAN parse_member_designation(PARSER *p, INIT_LIST *list, ST_ID id, BOOLEAN colon)
{
    BOOLEAN anonymous;
    TYPE target = designate_member(&p->init, list, id, &anonymous);
    if (!anonymous)
        return parse_designation_rest(p, target, colon);
    INIT_LIST inner;
    open_init_list(&p->init, &inner, target, brace_dimension_of(target), FALSE);
    BOOLEAN stopped = parse_member_designation(p, &inner, id, colon);
    end_list_item(&inner);
    if (!stopped)
        stopped = parse_elided_rest(p, &inner);
    close_init_list(&p->init, &inner);
    return stopped;
}

/* The further designators and the initializer after a designator that
   named a place of type target; after the old form's colon, only the
   initializer. */
static BOOLEAN parse_designation_rest(PARSER *p, TYPE target, BOOLEAN colon)
{
    if (ty_query(target) == TYERROR) {
        if (!colon)
            skip_designation(p);
        if (peek(p) == '=' && !colon)
            take(p);
        parse_discarded_initializer(p, FALSE);
        return FALSE;
    }
    BOOLEAN stopped;
    if (colon) {
        stopped = parse_item(p, target);
    } else if (at_designator(p)) {
        INIT_LIST inner;
        unsigned int dim = is_aggregate(target) ? brace_dimension_of(target) : 1;
        open_init_list(&p->init, &inner, target, dim, FALSE);
        stopped = parse_designated_item(p, &inner);
        end_list_item(&inner);
        if (!stopped)
            stopped = parse_elided_rest(p, &inner);
        close_init_list(&p->init, &inner);
    } else {
        expect(p, '=');
        stopped = parse_item(p, target);
    }
    return stopped;
}

/* The rest of a brace list after the one item that fills its whole
   target: ,? and the closing brace; further items are discarded after
   message. */
static void parse_excess_items(PARSER *p, const char *message)
{
    if (peek(p) == ',')
        take(p);
    if (peek(p) != '}') {
        error("%s", message);
        for (;;) {
            skip_designation(p);
            parse_discarded_initializer(p, FALSE);
            if (peek(p) != ',')
                break;
            take(p);
            if (peek(p) == '}')
                break;
        }
    }
    expect(p, '}');
}

/* { initializer-list ,? } for an aggregate target, after its brace: a
   character array takes a string as its one item.  Each item, designated
   or not, fills the next place of the list. */
static void parse_brace_list(PARSER *p, TYPE target)
{
    INIT_LIST list;
    open_init_list(&p->init, &list, target, brace_dimension_of(target), TRUE);
    BOOLEAN more = TRUE;
    /* an empty list (GNU C, C23) sets every place to zero */
    BOOLEAN first = peek(p) != '}' || !features.empty_initializer_lists;
    if (ty_query(target) == TYARRAY && peek(p) == STRING_LITERAL) {
        EXPR e = parse_assignment(p, p->init_waits);
        if (initializes_whole(target, e)) {
            init_scalar(&p->init, target, e);
            parse_excess_items(p, features.gnu_diagnostics
                                      ? "excess elements in 'char' array initializer"
                                      : "excess elements in char array initializer");
            return;
        }
        BOOLEAN stopped = fill_item(p, next_list_item(&p->init, &list), e);
        end_list_item(&list);
        more = stopped || peek(p) == ',';
        if (!stopped && more)
            take(p);
        first = FALSE;
    }
    while (more && (first || peek(p) != '}')) {
        first = FALSE;
        BOOLEAN stopped = at_item_designator(p) ? parse_designated_item(p, &list)
                                                : parse_next_item(p, &list);
        end_list_item(&list);
        more = stopped || peek(p) == ',';
        if (!stopped && more)
            take(p);
    }
    expect(p, '}');
    close_init_list(&p->init, &list);
}

/* initializer:
       assignment-expression
       { initializer-list ,? }
   initializer-list:
       designation? initializer
       initializer-list , designation? initializer
   target is the type the initializer fills.  A scalar takes its value
   in braces too (a designator there names no place of it). */
static void parse_initializer(PARSER *p, TYPE target)
{
    NESTING nest(p);
    if (peek(p) != '{') {
        init_expression(&p->init, target, parse_assignment(p, p->init_waits));
        return;
    }
    take(p);
    if (is_aggregate(target) || ty_query(target) == TYERROR) {
        parse_brace_list(p, target);
        return;
    }
    if (peek(p) == '}' && features.empty_initializer_lists) {
        error("empty scalar initializer");
    } else if (at_designator(p)) {
        INIT_LIST list;
        open_init_list(&p->init, &list, target, 1, FALSE);
        parse_designated_item(p, &list);
    } else {
        parse_initializer(p, target);
    }
    parse_excess_items(p, "excess elements in scalar initializer");
}

/* init-declarator:
       declarator
       declarator = initializer
   d is the declarator, read already; the token after it decides.  The
   declaration is made before the initializer is read. */
static DLIST parse_init_declarator(PARSER *p, BUCKET_PTR bucket, DECL d,
                                   const ATTRIBUTES &spec_attrs)
{
    ATTRIBUTES attrs = spec_attrs;
    parse_attributes(p, &attrs);
    if (p->names_read)
        warning("parameter names (without types) in function declaration");
    p->names_read = FALSE;
    DLIST decl = insert_decl(bucket, d);
    apply_declarator_attributes(bucket, decl, attrs);
    if (peek(p) == '{' && p->in_body && decl != NULL && decl->type != NULL
        && ty_query(decl->type) == TYFUNC) {
        /* GNU's nested function: refused, its body skipped */
        error("nested functions are not supported");
        int depth = 0;
        do {
            int token = peek(p);
            if (token == 0)
                syntax_error(p, "'}'");
            depth += token == '{' ? 1 : token == '}' ? -1 : 0;
            take(p);
        } while (depth > 0);
        p->nested_function = TRUE;
    }
    if (peek(p) != '=')
        return declare(bucket, decl);
    take(p);
    DLIST dl = declare_with_initializer(&p->init, bucket, decl);
    parse_initializer(p, init_target_type(dl));
    return end_initialized_declaration(&p->init, dl);
}

/* The rest of a declaration after its first declarator d:
       init-declarator-list:
           init-declarator
           init-declarator-list , init-declarator
       ;
   After a comma a typedef name is a declarator's name. */
static DLIST parse_init_declarators(PARSER *p, BUCKET_PTR bucket, DECL d,
                                    const ATTRIBUTES &spec_attrs)
{
    DLIST list = dl_append(NULL, parse_init_declarator(p, bucket, d, spec_attrs));
    while (peek(p) == ',') {
        take(p, TRUE);
        BOOLEAN named;
        ATTRIBUTES attrs = spec_attrs;
        parse_attributes(p, &attrs);
        d = parse_declarator(p, NAMED_DECLARATOR, &named);
        list = dl_append(list, parse_init_declarator(p, bucket, d, attrs));
    }
    if (p->nested_function) {
        p->nested_function = FALSE;
        return list;
    }
    expect(p, ';', FALSE, "declaration");
    return list;
}

/* static_assert-declaration:
       _Static_assert ( constant-expression , string-literal+ ) ;
       _Static_assert ( constant-expression ) ;
   The message is shown as written, adjacent literals joined. */
static void parse_static_assert(PARSER *p)
{
    take(p);
    expect(p, '(');
    EXPR e = parse_constant_expression(p);
    const char *message = NULL;
    if (peek(p) == ',') {
        take(p);
        if (peek(p) != STRING_LITERAL)
            syntax_error(p, "string literal");
        message = parse_string_literals(p)->u.stringconst.val;
    }
    expect(p, ')');
    if (e->tag == INTCONST && e->u.intconst.val == 0 && message == NULL)
        error("static assertion failed");
    else if (e->tag == INTCONST && e->u.intconst.val == 0)
        error("static assertion failed: \"%s\"", message);
    else if (e->tag != INTCONST && e->tag != ERROR)
        error("%s", features.gnu_diagnostics
                        ? "expression in static assertion is not constant"
                        : "expression in static assertion is not an integer constant expression");
    expect(p, ';', FALSE, "static assertion");
}

/* declaration:
       declaration-specifiers ;
       declaration-specifiers init-declarator-list ;
       static_assert-declaration */
/* A declaration whose specifiers name no type (only inline, _Noreturn or
   attributes) declares an int, as C89 had it, with gcc's warning. */
static void warn_implicit_int(DECL d)
{
    ST_ID id = declarator_name(d);
    if (id != NULL)
        warning_place(declarator_place(id), "implicit-int",
                      "type defaults to 'int' in declaration of '%s'", st_get_id_str(id));
}

static DLIST parse_declaration(PARSER *p)
{
    if (peek(p) == KW_STATIC_ASSERT) {
        parse_static_assert(p);
        return NULL;
    }
    SPECIFIERS specs = parse_specifiers(p, TRUE);
    ATTRIBUTES spec_attrs = p->spec_attrs;
    if (specs.empty() && peek(p) == ';') {
        take(p);   /* an attribute declaration: __attribute__((fallthrough)); */
        return NULL;
    }
    BOOLEAN implicit = specs.empty();
    if (implicit)
        specs.push_back({ INT_SPEC, NULL });
    BUCKET_PTR bucket = bucket_of_specifiers(specs);
    if (peek(p) == ';') {
        take(p);
        return declare_no_declarators(bucket);
    }
    BOOLEAN named;
    DECL d = parse_declarator(p, NAMED_DECLARATOR, &named);
    if (implicit)
        warn_implicit_int(d);
    return parse_init_declarators(p, bucket, d, spec_attrs);
}

/* ---- Statements ---- */

/* After a syntax error, skips to the end of the statement or declaration
   it stopped: past the next ';' or the block that a '{' opens, or up to a
   '}' that closes the block around it.  FALSE at the end of the input. */
static BOOLEAN skip_construct(PARSER *p, long open = 0)
{
    /* the braces that the construct opened and left open (an initializer's
       list) are closed first */
    while (open > 0) {
        int token = peek(p);
        if (token == 0)
            return FALSE;
        take(p);
        open += token == '{' ? 1 : token == '}' ? -1 : 0;
    }
    int depth = 0;
    for (;;) {
        int token = peek(p);
        if (token == 0)
            return FALSE;
        if (token == '}' && depth == 0)
            return TRUE;
        take(p);
        if (token == '{')
            depth++;
        else if (token == '}' && --depth == 0)
            return TRUE;
        else if (token == ';' && depth == 0)
            return TRUE;
    }
}

/* Runs PARSE; in the full language a syntax error in it is reported and
   the parse goes on after the construct, so that one run reports every
   independent error. */
template <typename F> static void recovering(PARSER *p, F parse)
{
    if (!features.gnu_diagnostics) {
        parse();
        return;
    }
    int depth = p->depth;
    size_t params_read = p->params_read.size();
    BOOLEAN in_parameter = p->in_parameter;
    BOOLEAN outer_length = p->outer_length;
    long braces = p->braces;
    CONTROL control = global_control_stack;
    int block = st_get_cur_block();
    try {
        parse();
    } catch (const SYNTAX_STOP &) {
        syntax_failed = TRUE;
        p->depth = depth;
        p->params_read.resize(params_read);
        p->in_parameter = in_parameter;
        p->outer_length = outer_length;
        p->outer_length_dropped = FALSE;
        /* the loops, switches and blocks that the construct opened end
           with it: nothing of it is compiled, as the file has an error */
        while (global_control_stack != control && global_control_stack != NULL
               && global_control_stack->tag != CT_FCN)
            pop_control();
        while (st_get_cur_block() > block) {
            frame_close_scope();
            b_debug_block_close();
            st_exit_block();
        }
        abandon_initialization(&p->init);
        p->init_waits = FALSE;
        p->names_read = FALSE;
        if (!skip_construct(p, p->braces - braces))
            throw;
    }
}

static void parse_statement(PARSER *p);

/* ---- The flow of control ----
   Followed only as far as the end of a function returning a value may
   be reached: a statement after which nothing runs leaves p->live FALSE,
   a label makes it TRUE again.  Where the parser cannot tell, the point
   stays reachable only as far as gcc sees it so. */

/* A loop or switch (LOOP false) is open while one lives: its record is
   on p->flows. */
struct FLOW_SCOPE {
    PARSER *p;
    FLOW_SCOPE(PARSER *parser, BOOLEAN loop, size_t code_start = SIZE_MAX) : p(parser)
    {
        p->flows.push_back(FLOW_CONTEXT{ loop, FALSE, FALSE, FALSE, code_start });
    }
    ~FLOW_SCOPE() { p->flows.pop_back(); }
    FLOW_CONTEXT &context() { return p->flows.back(); }
};

/* The innermost loop (LOOP), or the innermost loop or switch; null for
   none. */
static FLOW_CONTEXT *flow_target(PARSER *p, BOOLEAN loop)
{
    for (size_t k = p->flows.size(); k-- > 0;)
        if (p->flows[k].loop || !loop)
            return &p->flows[k];
    return NULL;
}

/* A label (named, or a case or default label: IS_CASE) is read: the
   code of the dead statement around it, up to here, is taken out; the
   rest may run.  A case of a switch inside that statement is reached
   only from there.  Inside a loop opened in that statement the code
   before the label runs again (its test, the start of its body): what
   goes ends where the outermost such loop begins. */
static void label_met(PARSER *p, BOOLEAN is_case)
{
    p->labels++;
    if (p->dead_mark == SIZE_MAX)
        return;
    size_t end = SIZE_MAX;
    for (size_t k = p->flows.size(); k-- > p->dead_flows;) {
        if (is_case && !p->flows[k].loop)
            return;
        if (p->flows[k].loop)
            end = p->flows[k].code_start;
    }
    b_drop_code(p->dead_mark, end);
    p->dead_mark = SIZE_MAX;
}

/* TRUE when TEST is missing (a for's) or an integer constant other than
   0: the loop it controls goes round until a jump leaves it. */
static BOOLEAN constant_test(EXPR test, BOOLEAN *nonzero);

static BOOLEAN always_true(EXPR test)
{
    BOOLEAN nonzero;
    return test == NULL || (constant_test(test, &nonzero) && nonzero);
}

static BOOLEAN always_false(EXPR test)
{
    BOOLEAN nonzero;
    return test != NULL && constant_test(test, &nonzero) && !nonzero;
}

/* TRUE when TEST is an integer constant, or a conditional (&&, ||)
   whose constant test picks a branch that is one, or such a test
   negated or compared with 0; *NONZERO then tells whether it holds. */
static BOOLEAN constant_test(EXPR test, BOOLEAN *nonzero)
{
    BOOLEAN negated = FALSE;
    for (;;) {
        if (test->tag == INTCONST) {
            *nonzero = (test->u.intconst.val != 0) != negated;
            return TRUE;
        }
        if (test->tag == CONDOP && test->u.condop.cond->tag == INTCONST) {
            test = test->u.condop.cond->u.intconst.val != 0 ? test->u.condop.left
                                                            : test->u.condop.right;
        } else if (test->tag == UNOP && test->u.unop.op == NOT_EOP) {
            negated = !negated;
            test = test->u.unop.left;
        } else if (test->tag == BINOP && test->u.binop.op == UNEQUAL_EOP
                   && test->u.binop.right->tag == INTCONST
                   && test->u.binop.right->u.intconst.val == 0) {
            test = test->u.binop.left;
        } else {
            return FALSE;
        }
    }
}

/* TRUE when E, a statement's expression, ends in a call of a function
   that never returns (both branches of a conditional, or the one that a
   constant test takes). */
static BOOLEAN never_returns(PARSER *p, EXPR e)
{
    for (;;) {
        if (e != NULL && e == p->unreachable)
            return TRUE;
        if (e == NULL || !((e->tag == UNOP && e->u.unop.op == CONVERT_EOP)
                           || (e->tag == BINOP && e->u.binop.op == COMMA_EOP)))
            break;
        e = e->tag == UNOP ? e->u.unop.left : e->u.binop.right;
    }
    if (e != NULL && e->tag == CONDOP) {
        EXPR test = e->u.condop.cond;
        if (test->tag == INTCONST)
            return never_returns(p, test->u.intconst.val != 0 ? e->u.condop.left
                                                               : e->u.condop.right);
        return never_returns(p, e->u.condop.left) && never_returns(p, e->u.condop.right);
    }
    if (e == NULL || e->tag != FCALL)
        return FALSE;
    EXPR f = e->u.fcall.fcn;
    while (f != NULL && f->tag == UNOP
           && (f->u.unop.op == CONVERT_EOP || f->u.unop.op == ADDRESS_EOP))
        f = f->u.unop.left;
    if (f == NULL || f->tag != VAR)
        return FALSE;
    return is_noreturn_function(f->u.var.id);
}

/* TRUE when evaluating E may change something or stop: a call, an
   assignment, an increment, an access through a pointer to volatile, an
   erroneous operand. */
static BOOLEAN has_effect(EXPR e)
{
    if (e == NULL)
        return FALSE;
    switch (e->tag) {
    case VAR: case INTCONST: case REALCONST: case STRINGCONST:
        return FALSE;
    case BINOP:
        switch (e->u.binop.op) {
        case ASSIGN_EOP: case TARGET_EOP: case EARLY_EOP: case RAISED_EOP: case CLEAR_EOP:
            return TRUE;
        default:
            return has_effect(e->u.binop.left) || has_effect(e->u.binop.right);
        }
    case UNOP:
        switch (e->u.unop.op) {
        case POSTINC_EOP: case POSTDEC_EOP: case PREINC_EOP: case PREDEC_EOP:
            return TRUE;
        case INDIRECTION_EOP:
            if (ty_query(e->u.unop.left->type) == TYPTR
                && (ty_query_pointer_target(e->u.unop.left->type) & VOLATILE_QUAL))
                return TRUE;
            return has_effect(e->u.unop.left);
        default:
            return has_effect(e->u.unop.left);
        }
    case CONDOP:
        return has_effect(e->u.condop.cond) || has_effect(e->u.condop.left)
               || has_effect(e->u.condop.right);
    default:
        return TRUE;
    }
}

/* TRUE for the operators whose value is all they compute. */
static BOOLEAN is_pure_operator(EXPR_OP op)
{
    switch (op) {
    case MULT_EOP: case DIV_EOP: case MOD_EOP: case PLUS_EOP: case MINUS_EOP:
    case LESS_EOP: case GREATER_EOP: case LESSEQ_EOP: case GREATEREQ_EOP:
    case EQUAL_EOP: case UNEQUAL_EOP: case LSHIFT_EOP: case RSHIFT_EOP:
    case BITAND_EOP: case BITXOR_EOP: case BITOR_EOP:
        return TRUE;
    default:
        return FALSE;
    }
}

/* gcc's -Wunused-value for a statement E whose value is that of an
   arithmetic operation or a comparison, at its operator; an operation
   whose operands change something computes a value for nothing.  (A
   volatile variable's read is not told from another's.) */
static void warn_unused_value(PARSER *p, EXPR e)
{
    if (features.unused_value_warnings && e != NULL && e->tag == BINOP && e == p->operation
        && is_pure_operator(e->u.binop.op))
        warning_place(p->operation_place, "unused-value", has_effect(e)
                      ? "value computed is not used" : "statement with no effect");
}

/* An expression statement: nothing after a call that never returns
   runs. */
static void expression_statement(PARSER *p, EXPR e)
{
    BOOLEAN stops = never_returns(p, e);
    p->unreachable = NULL;
    warn_unused_value(p, e);
    p->operation = NULL;
    encode_expr_statement(e);
    if (stops)
        p->live = FALSE;
}

/* A declaration opens the next block item: not a label spelled as a
   typedef name. */
static BOOLEAN starts_block_declaration(PARSER *p)
{
    return starts_declaration(peek(p)) && !at_type_name_label(p);
}

static BOOLEAN at_local_label_declaration(PARSER *p);
static void parse_local_label_declaration(PARSER *p);

/* compound-statement:
       { }
       { declaration-list }
       { declaration-list statement-list }
       { statement-list }
   block-item:
       declaration
       statement
   Each local is installed as it is declared, at the head or among the
   statements. */
static void parse_compound(PARSER *p)
{
    expect(p, '{');
    while (peek(p) != '}') {
        if (peek(p) == KW_EXTENSION) {
            take(p);
            continue;
        }
        if (features.gnu_diagnostics && (peek(p) == 0 || peek(p) == ELSE)) {
            /* a '}' left out: the block ends here, before an else that
               belongs to the if around it */
            error_place(p->place, "expected '}' %s", peek(p) == 0 ? "at end of input"
                                                                  : "before 'else'");
            if (peek(p) == 0)
                throw SYNTAX_STOP();
            return;
        }
        if (at_local_label_declaration(p)) {
            parse_local_label_declaration(p);
        } else if (starts_block_declaration(p) || unknown_type_name(p, FALSE)) {
            b_debug_line(p->place.line, p->place.column);  /* its initial values */
            recovering(p, [p] { parse_declaration(p); });
        } else {
            parse_statement(p);
        }
    }
    p->closing = p->place;
    take(p);
}

/* A statement that a constant test never runs is compiled as any other
   (its declarations and messages count), and its code is then taken out
   again, as gcc leaves it out even unoptimized: it may call a function
   that is defined nowhere.  A label in it may be reached by a jump: the
   code from its first label on stays (label_met). */
static void parse_statement_run(PARSER *p, BOOLEAN runs)
{
    if (runs || !features.dead_code_dropped || p->dead_mark != SIZE_MAX) {
        /* (inside a dead statement, before its first label, the code goes
           with the enclosing one's) */
        parse_statement(p);
        return;
    }
    p->dead_mark = b_code_mark();
    p->dead_flows = p->flows.size();
    try {
        parse_statement(p);
    } catch (...) {
        p->dead_mark = SIZE_MAX;
        throw;
    }
    if (p->dead_mark != SIZE_MAX)
        b_drop_code(p->dead_mark, SIZE_MAX);
    p->dead_mark = SIZE_MAX;
}

/* selection-statement:
       if ( expression ) statement
       if ( expression ) statement else statement */
static void parse_if(PARSER *p)
{
    take(p);
    expect(p, '(');
    EXPR test = parse_expression(p, FALSE);
    expect(p, ')');
    BOOLEAN in = p->live, never = always_false(test), always = always_true(test);
    char *label = start_if_statement(test);
    p->live = in && !never;
    parse_statement_run(p, !never);
    BOOLEAN then_end = p->live;
    p->live = in && !always;
    if (peek(p) == ELSE) {
        take(p);
        label = start_else_part(label);
        parse_statement_run(p, !always);
    }
    p->live = p->live || then_end;
    end_if_statement(label);
}

/* selection-statement: switch ( expression ) statement */
static void parse_switch(PARSER *p)
{
    take(p);
    expect(p, '(');
    EXPR value = parse_expression(p, FALSE);
    expect(p, ')');
    char *label = start_switch(value);
    BOOLEAN in = p->live;
    FLOW_SCOPE scope(p, FALSE);
    p->live = FALSE;  /* until the first label */
    parse_statement(p);
    p->live = p->live || scope.context().broken || (in && !scope.context().defaulted);
    end_switch(label);
}

/* iteration-statement: while ( expression ) statement */
static void parse_while(PARSER *p)
{
    take(p);
    expect(p, '(');
    EXPR test = parse_expression(p, TRUE);
    expect(p, ')');
    BOOLEAN in = p->live, never = always_false(test), always = always_true(test);
    size_t start = b_code_mark();
    start_while_loop(test);
    FLOW_SCOPE scope(p, TRUE, start);
    p->live = in && !never;
    parse_statement_run(p, !never);
    p->live = scope.context().broken
              || (!always && (in || p->live || scope.context().continued));
    end_while_loop();
}

/* iteration-statement: do statement while ( expression ) ; */
static void parse_do(PARSER *p)
{
    take(p);
    size_t start = b_code_mark();
    char *top = start_do_loop();
    FLOW_SCOPE scope(p, TRUE, start);
    parse_statement(p);
    BOOLEAN body_end = p->live || scope.context().continued;
    b_debug_line(p->place.line, p->place.column);  /* the test's code */
    expect(p, WHILE);
    expect(p, '(');
    EXPR test = parse_expression(p, TRUE);
    expect(p, ')');
    expect(p, ';', FALSE, "do/while statement");
    p->live = scope.context().broken || (body_end && !always_true(test));
    end_do_loop(test, top);
}

/* iteration-statement:
       for ( declaration expression? ; expression? ) statement
       for ( expression? ; expression? ; expression? ) statement
   The second and third clauses run every time round.  A declaration as
   the first clause is made in a block of its own, which ends with the
   loop; its initial values are stored once, before the loop. */
static void parse_for(PARSER *p)
{
    take(p);
    expect(p, '(');
    EXPR init = NULL, test, step;
    BOOLEAN declares = starts_declaration(peek(p));
    if (declares) {
        st_enter_block();
        b_debug_block_open();
    }
    DIAG_PLACE step_place = p->place;
    try {
        if (declares) {
            parse_declaration(p);
        } else {
            init = parse_expression_opt(p, FALSE);
            expect(p, ';');
        }
        test = parse_expression_opt(p, TRUE);
        expect(p, ';');
        step_place = p->place;
        step = parse_expression_opt(p, TRUE);
        expect(p, ')');
    } catch (const SYNTAX_STOP &) {
        /* a syntax error in the clauses ends the declaration's scope too */
        if (declares) {
            frame_close_scope();
            b_debug_block_close();
            st_exit_block();
        }
        throw;
    }
    BOOLEAN in = p->live, never = always_false(test), always = always_true(test);
    size_t start = b_code_mark();
    char *label = start_for_loop(init, test);
    long labels = p->labels;
    {
        FLOW_SCOPE scope(p, TRUE, start);
        p->live = in && !never;
        parse_statement_run(p, !never);
        p->live = scope.context().broken
                  || (!always && (in || p->live || scope.context().continued));
    }
    b_debug_line(step_place.line, step_place.column);  /* the step's and test's code */
    /* the step of a loop that never runs is no code either, unless a
       label in the body lets a jump in */
    BOOLEAN dead_step = never && features.dead_code_dropped && p->labels == labels;
    end_for_loop(dead_step ? NULL : step, label);
    if (declares) {
        frame_close_scope();
        b_debug_block_close();
        st_exit_block();
    }
}

/* jump-statement:
       goto identifier ;
       continue ;
       break ;
       return expression? ; */
static void parse_jump(PARSER *p)
{
    int token = peek(p);
    DIAG_PLACE keyword = p->place;
    /* labels are a name space of their own: a typedef's name is one too */
    take(p, token == GOTO);
    if (token == GOTO && peek(p) == '*') {
        error_place(keyword, "computed goto is not supported");
        take(p);
        parse_expression(p, FALSE);
        expect(p, ';', FALSE, "goto statement");
        return;
    }
    if (token == GOTO) {
        ST_ID id = parse_identifier(p);
        expect(p, ';', FALSE, "goto statement");
        goto_statement(id);
        p->live = FALSE;
        return;
    }
    peek(p);
    DIAG_PLACE value_place = p->place;
    EXPR value = token == RETURN ? parse_expression_opt(p, FALSE) : NULL;
    expect(p, ';', FALSE, token == RETURN ? "return statement"
                              : token == BREAK ? "break statement" : "continue statement");
    FLOW_CONTEXT *target = token == RETURN ? NULL : flow_target(p, token == CONTINUE);
    if (target != NULL && p->live)
        (token == CONTINUE ? target->continued : target->broken) = TRUE;
    p->live = FALSE;
    if (token == CONTINUE)
        continue_statement();
    else if (token == BREAK)
        break_statement();
    else {
        /* a message about the value is at it, one about its absence at
           the keyword */
        diag_focus = value != NULL ? value_place : keyword;
        return_statement(value);
        diag_focus = DIAG_PLACE{0, 0};
    }
}

/* labeled-statement:
       case constant-expression : statement
       case constant-expression ... constant-expression : statement  (GNU)
       default : statement */
static void parse_case(PARSER *p)
{
    DIAG_PLACE keyword = p->place, focus = diag_focus;
    label_met(p, TRUE);
    if (peek(p) == DEFAULT) {
        take(p);
        expect(p, ':');
        diag_focus = keyword;  /* a label's messages are at its keyword */
        place_default_label();
        diag_focus = focus;
        if (FLOW_CONTEXT *target = flow_target(p, FALSE))
            if (!target->loop)
                target->defaulted = TRUE;
    } else {
        take(p);
        EXPR value = parse_constant_expression(p);
        EXPR high = NULL;
        if (peek(p) == ELLIPSIS) {
            take(p);
            high = parse_constant_expression(p);
        }
        expect(p, ':');
        diag_focus = keyword;
        place_case_label(value, high);
        diag_focus = focus;
    }
    p->live = TRUE;
    parse_statement(p);
}

/* labeled-statement: identifier : statement
   expression-statement: expression? ;
   A name opens either; the token after it decides.  The label is placed
   before the token after the colon is read. */
static void parse_name_statement(PARSER *p)
{
    if (strncmp(p->value.y_string, "__builtin_", 10) == 0
        && is_undeclared_name(st_enter_id(p->value.y_string))) {
        EXPR e = parse_expression(p, FALSE);
        expect(p, ';');
        expression_statement(p, e);
        return;
    }
    p->first_place = p->place;
    ST_ID id = parse_identifier(p);
    int line = diag_last_token.line;
    if (peek(p) == ':') {
        take(p);
        label_met(p, FALSE);
        p->label = id;
        p->live = TRUE;
        parse_statement(p);
        return;
    }
    EXPR first = make_var_expr(id);
    BOOLEAN undeclared_call = features.implicit_declarations_refused && peek(p) == '('
                              && is_undeclared_name(id);
    if (undeclared_call && !features.implicit_declarations) {
        refuse_undeclared(first, TRUE, line);
    } else {
        if (undeclared_call)
            declare_implicitly(id, line);
        lookup_var(first);
    }
    EXPR e = parse_expression(p, FALSE, first);
    expect(p, ';');
    expression_statement(p, e);
}

/* labeled-statement: TYPE_NAME : statement
   A label may be spelled as a visible typedef name: labels are a name
   space of their own. */
static void parse_type_name_label(PARSER *p)
{
    ST_ID id = p->type_name_id;
    take(p);
    take(p);
    label_met(p, FALSE);
    p->label = id;
    p->live = TRUE;
    parse_statement(p);
}

/* statement:
       labeled-statement
       compound-statement
       expression-statement
       selection-statement
       iteration-statement
       jump-statement */
/* GNU's local label declaration, __label__ identifier-list ; at the head
   of a block: the labels are the function's, as any other (a second
   block declaring one of them again gives a duplicate label). */
static BOOLEAN at_local_label_declaration(PARSER *p)
{
    return features.local_label_declarations && peek(p) == IDENTIFIER
        && strcmp(p->value.y_string, "__label__") == 0
        && is_undeclared_name(st_enter_id(p->value.y_string));
}

static void parse_local_label_declaration(PARSER *p)
{
    take(p, TRUE);
    for (;;) {
        if (peek(p) != IDENTIFIER && peek(p) != TYPE_NAME)
            syntax_error(p, "identifier");
        take(p, TRUE);
        if (peek(p) != ',')
            break;
        take(p, TRUE);
    }
    expect(p, ';');
}

/* asm-statement (GNU):
       asm qualifiers? ( string-literal+ operands? ) ;
   with volatile, inline and goto as qualifiers and the operand, clobber
   and label lists after colons.  An empty template (a compiler barrier)
   runs no instruction: its inputs are evaluated, then each output tied
   to an input ("0") takes that input's value, and the others ("+r", or
   "=r" without a tie) keep theirs, their designators evaluated.  Any
   other template is refused. */
struct ASM_OPERAND {
    std::string constraint;
    EXPR e;
};

static std::vector<ASM_OPERAND> parse_asm_operands(PARSER *p)
{
    std::vector<ASM_OPERAND> operands;
    if (peek(p) != ':')
        return operands;
    take(p);
    while (peek(p) == '[' || peek(p) == STRING_LITERAL) {
        if (peek(p) == '[') {
            take(p);
            parse_identifier(p);
            expect(p, ']');
        }
        std::string constraint = parse_string_literals(p)->u.stringconst.val;
        expect(p, '(');
        EXPR e = parse_expression(p, TRUE);
        expect(p, ')');
        operands.push_back({ constraint, e });
        if (peek(p) != ',')
            break;
        take(p);
    }
    return operands;
}

static void parse_asm_statement(PARSER *p)
{
    take(p);
    DIAG_PLACE at = diag_last_token;
    while (peek(p) == VOLATILE || peek(p) == KW_INLINE || peek(p) == GOTO)
        take(p);
    if (peek(p) != '(')
        syntax_error(p, "'('");
    take(p);
    if (peek(p) != STRING_LITERAL)
        syntax_error(p, "string literal");
    std::string text = parse_string_literals(p)->u.stringconst.val;
    std::vector<ASM_OPERAND> outputs = parse_asm_operands(p);
    std::vector<ASM_OPERAND> inputs = parse_asm_operands(p);
    /* clobbers and goto labels */
    int depth = 1;
    while (depth > 0) {
        int token = peek(p);
        if (token == 0)
            syntax_error(p, "')'");
        depth += token == '(' ? 1 : token == ')' ? -1 : 0;
        take(p);
    }
    expect(p, ';');
    if (text.find_first_not_of(" \t\n") != std::string::npos) {
        error_place(at, "inline assembly is not supported");
        encode_expr_statement(NULL);
        return;
    }
    std::vector<EXPR> tied(outputs.size(), NULL);
    TYPE void_type = ty_build_basic(TYVOID);
    for (const ASM_OPERAND &in : inputs) {
        size_t n = in.constraint.size() == 1 && isdigit((unsigned char) in.constraint[0])
                       ? (size_t) (in.constraint[0] - '0') : outputs.size();
        if (n < outputs.size() && tied[n] == NULL)
            tied[n] = in.e;
        else
            encode_expr_statement(make_cast_expr(void_type, in.e));
    }
    for (size_t i = 0; i < outputs.size(); i++)
        encode_expr_statement(tied[i] != NULL
                                  ? make_assignment(outputs[i].e, tied[i], ASSIGN_EOP)
                                  : make_cast_expr(void_type, outputs[i].e));
    if (outputs.empty() && inputs.empty())
        encode_expr_statement(NULL);
}

static void parse_statement_proper(PARSER *p);

static void parse_statement(PARSER *p)
{
    recovering(p, [p] { parse_statement_proper(p); });
}

static void parse_statement_proper(PARSER *p)
{
    NESTING nest(p);
    if (peek(p) != '{')
        b_debug_line(p->place.line, p->place.column);
    switch (peek(p)) {
    case '{':
        st_enter_block();
        b_debug_block_open();
        parse_compound(p);
        frame_close_scope();
        b_debug_block_close();
        st_exit_block();
        return;
    case IF: parse_if(p); return;
    case SWITCH: parse_switch(p); return;
    case WHILE: parse_while(p); return;
    case DO: parse_do(p); return;
    case FOR: parse_for(p); return;
    case GOTO: case CONTINUE: case BREAK: case RETURN: parse_jump(p); return;
    case CASE: case DEFAULT: parse_case(p); return;
    case IDENTIFIER: parse_name_statement(p); return;
    case KW_ASM: parse_asm_statement(p); return;
    case KW_ATTRIBUTE: {
        /* a statement's attributes (fallthrough) change nothing */
        ATTRIBUTES ignored;
        parse_attributes(p, &ignored);
        if (peek(p) != ';') {
            parse_statement(p);
            return;
        }
        take(p);
        encode_expr_statement(NULL);
        return;
    }
    case TYPE_NAME:
        if (at_type_name_label(p)) {
            parse_type_name_label(p);
            return;
        }
        [[fallthrough]];
    default: {
        if (features.gnu_diagnostics && peek(p) != ';' && !starts_expression(peek(p)))
            syntax_error(p, "expression");
        EXPR e = parse_expression_opt(p, FALSE);
        expect(p, ';');
        expression_statement(p, e);
        return;
    }
    }
}

/* ---- External definitions ---- */

/* The body of the definition opened: its end may be reached. */
static void parse_body(PARSER *p)
{
    p->in_body = TRUE;
    p->live = TRUE;
    p->flows.clear();
    p->dead_mark = SIZE_MAX;
    parse_compound(p);
    p->in_body = FALSE;
    if (p->live)
        note_end_reached(p->closing);
    close_fcn();
}

/* function-definition: declaration-specifiers? declarator compound-statement
   bucket is null for a definition without specifiers, which returns int. */
static void parse_function_body(PARSER *p, BUCKET_PTR bucket, DECL d,
                                BOOLEAN is_inline = FALSE)
{
    open_function_definition(bucket, d, is_inline);
    parse_body(p);
}

/* function-definition (old style):
       declaration-specifiers? declarator declaration-list? compound-statement
   declaration-list:
       declaration
       declaration-list declaration
   The declarator's identifier list names the parameters; the declarations
   give some of them types, and the others are int. */
static void parse_old_style_definition(PARSER *p, BUCKET_PTR bucket, DECL d)
{
    OLD_STYLE_PARAMS params;
    params.names = std::move(p->names);
    p->names_read = FALSE;
    while (peek(p) != '{') {
        SPECIFIERS specs = parse_specifiers(p, TRUE);
        if (specs.empty())
            syntax_error(p, "declaration specifiers");
        BUCKET_PTR param_bucket = bucket_of_specifiers(specs);
        for (;;) {
            BOOLEAN named;
            DECL pd = parse_declarator(p, NAMED_DECLARATOR, &named);
            declare_old_style_param(&params, param_bucket, insert_decl(param_bucket, pd));
            if (peek(p) != ',')
                break;
            take(p, TRUE);
        }
        expect(p, ';', FALSE, "declaration");
    }
    open_old_style_definition(bucket, d, &params);
    parse_body(p);
}

/* A definition's declarator d has been read: an identifier list makes it
   an old-style one. */
static void parse_definition(PARSER *p, BUCKET_PTR bucket, DECL d, BOOLEAN is_inline)
{
    if (p->names_read)
        parse_old_style_definition(p, bucket, d);
    else
        parse_function_body(p, bucket, d, is_inline);
}

/* The functions that a file-scope declaration list declares, over a
   bucket whose specifiers say inline or not. */
static void note_function_declarations(DLIST list, BUCKET_PTR bucket, BOOLEAN is_inline)
{
    for (DLIST dl = list; dl != NULL; dl = dl->next)
        if (ty_query(dl->type) == TYFUNC)
            note_function_declaration(dl->id, is_inline, get_class(bucket));
}

/* external-declaration:
       function-definition
       declaration
       ';'                                   (GNU)
   A definition without specifiers opens with its declarator; after the
   first declarator of a declaration a brace opens a definition. */
static void parse_external_declaration(PARSER *p)
{
    BOOLEAN named;
    p->names_read = FALSE;
    if (peek(p) == KW_STATIC_ASSERT) {
        parse_static_assert(p);
        return;
    }
    while (peek(p) == KW_EXTENSION)
        take(p);
    if (peek(p) == ';') {
        /* a stray semicolon, as after a function's body: GNU C accepts it */
        take(p);
        return;
    }
    if (!starts_declaration(peek(p)) && !unknown_type_name(p, TRUE)) {
        int token = peek(p);
        if (token != IDENTIFIER && token != '*' && token != '&' && token != '(')
            syntax_error(p, "identifier or '('");
        DECL d = parse_declarator(p, NAMED_DECLARATOR, &named);
        parse_definition(p, NULL, d, FALSE);
        return;
    }
    SPECIFIERS specs = parse_specifiers(p, TRUE);
    ATTRIBUTES spec_attrs = p->spec_attrs;
    BOOLEAN is_inline = p->inline_read;
    if (specs.empty() && peek(p) == ';') {
        take(p);
        return;
    }
    BOOLEAN implicit = specs.empty();
    if (implicit)
        specs.push_back({ INT_SPEC, NULL });
    BUCKET_PTR bucket = bucket_of_specifiers(specs);
    if (peek(p) == ';') {
        take(p);
        declare_no_declarators(bucket);
        return;
    }
    DECL d = parse_declarator(p, NAMED_DECLARATOR, &named);
    if (implicit)
        warn_implicit_int(d);
    if (peek(p) == '{' || (p->names_read && starts_declaration(peek(p)))) {
        if (declarator_name(d) != NULL && (spec_attrs.names_symbol() || spec_attrs.noreturn))
            note_symbol_attributes(declarator_name(d), spec_attrs, TRUE);
        parse_definition(p, bucket, d, is_inline);
    } else {
        note_function_declarations(parse_init_declarators(p, bucket, d, spec_attrs), bucket,
                                   is_inline);
    }
}

/* translation-unit:
       external-declaration
       translation-unit external-declaration */
static int parse_unit(PARSER *p)
{
    int status = 0;
    try {
        do {
            try {
                parse_external_declaration(p);
            } catch (const SYNTAX_STOP &) {
                /* a function's body stopped only at the end of the input */
                if (!features.gnu_diagnostics || p->in_body)
                    throw;
                status = 1;
                p->depth = 0;
                abandon_initialization(&p->init);
                p->init_waits = FALSE;
                if (!skip_construct(p))
                    throw;
                if (peek(p) == '}')
                    take(p);
            }
        } while (peek(p) != 0);
    } catch (const SYNTAX_STOP &) {
        return 1;
    }
    return syntax_failed ? 1 : status;
}

/* The stack of the thread that parses: deep enough for MAX_NESTING
   constructs, each a few calls of the parser, and for the trees they
   build, which the code generator walks recursively. */
const size_t PARSER_STACK_SIZE = (size_t) 1 << 30;

struct PARSE_RUN {
    PARSER parser;
    int status;
};

static void *run_parser(void *arg)
{
    PARSE_RUN *run = (PARSE_RUN *) arg;
    run->status = parse_unit(&run->parser);
    return NULL;
}

int parse_translation_unit(void)
{
    PARSE_RUN run;
    run.parser.token = NO_TOKEN;
    run.parser.read_as_name = FALSE;
    run.parser.token_as_name = FALSE;
    run.parser.type_name_id = NULL;
    run.parser.after = NO_TOKEN;
    run.parser.after_name_id = NULL;
    run.parser.label = NULL;
    run.parser.labels = 0;
    run.parser.dead_mark = SIZE_MAX;
    run.parser.dead_flows = 0;
    run.parser.depth = 0;
    run.parser.init.sink = INIT_DATA;
    run.parser.init.cursor = 0;
    run.parser.init.is_const = FALSE;
    run.parser.init.open_array_items = 0;
    run.parser.init.open = FALSE;
    run.parser.init_waits = FALSE;
    run.parser.in_parameter = FALSE;
    run.parser.in_member = FALSE;
    run.parser.names_read = FALSE;
    run.parser.inline_read = FALSE;
    run.parser.in_parameter = FALSE;
    run.parser.outer_length = FALSE;
    run.parser.outer_length_dropped = FALSE;
    run.parser.place = DIAG_PLACE{1, 1};
    run.parser.after_place = DIAG_PLACE{1, 1};
    run.parser.last_end = DIAG_PLACE{1, 1};
    run.parser.in_body = FALSE;
    run.parser.nested_function = FALSE;
    run.parser.live = FALSE;
    run.parser.unreachable = NULL;
    run.parser.operation = NULL;
    run.parser.operation_place = DIAG_PLACE{0, 0};
    run.parser.closing = DIAG_PLACE{1, 1};
    run.parser.taken = 0;
    run.parser.braces = 0;
    run.parser.taken_at_insertion = -1;
    run.status = 1;
    pthread_attr_t attr;
    pthread_t thread;
    if (pthread_attr_init(&attr) != 0
        || pthread_attr_setstacksize(&attr, PARSER_STACK_SIZE) != 0
        || pthread_create(&thread, &attr, run_parser, &run) != 0)
        fatal("cannot start the parser");
    pthread_join(thread, NULL);
    pthread_attr_destroy(&attr);
    warn_ends_reached();
    return run.status;
}
