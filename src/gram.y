%{
/* The grammar of the accepted C subset.  The parser drives the whole
   compilation: each action runs when its production is reduced, so the
   assembly is written in reduction order.  Rule order fixes the
   production numbers, and the tables rely on bison's default reductions:
   a state with a single reduction performs it without a look-ahead. */
#include <climits>
#include <cstdio>
#include <string>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "backend-x86.h"
#include "bucket.h"
#include "control.h"
#include "encode.h"
#include "fdecl.h"
#include "message.h"
#include "symtab.h"
#include "tree.h"
#include "types.h"

/* The parser's stacks start at 200 entries and grow to at most 10000.
   Compiled as C++, the parser only moves its stacks to bigger storage
   when the value union is declared trivially copyable. */
#define YYINITDEPTH 200
#define YYMAXDEPTH 10000
#define YYSTYPE_IS_TRIVIAL 1

extern int column;
extern TYPETAG int_const_type;
extern TYPETAG double_const_type;

int yylex(void);
int yyerror(const char *s);

static void unsupported(const char *what);
/* The parser's state type is declared after this prologue. */
template <typename STATE>
static EXPR comma(const STATE *bottom, const STATE *below, EXPR left,
                  EXPR right);
static void declare_global(BUCKET_PTR bucket, DLIST dl, BOOLEAN init_flag);
static PARAM_LIST make_param(DLIST dl);
static DLIST declare(BUCKET_PTR bucket, DLIST dl);
static void declare_local(DLIST dl);
static PARAM_LIST unnamed_param(BUCKET_PTR bucket, DECL decl);
static DLIST declare_with_initializer(BUCKET_PTR bucket, DLIST dl);
static DLIST end_initialized_declaration(DLIST dl);
static TYPE enum_type(ST_ID tag, BOOLEAN defines);
static void forget_block_names(void);
static PARAM_LIST plist_append(PARAM_LIST list, PARAM_LIST param);
static void init_scalar(TYPE target, EXPR expr);
static unsigned int brace_dimension_of(TYPE target);
static TYPE brace_element_of(TYPE target, unsigned int dim);
static void end_brace_list(TYPE target, unsigned int dim, TYPE element,
                           unsigned int n);
static TYPE next_item_type(TYPE target, TYPE element, unsigned int n);
static TYPE record_type(TYPETAG tag, ST_ID id, MEMBER_LIST members,
                        BOOLEAN defines);
static MEMBER_LIST make_members(BUCKET_PTR bucket, std::vector<DECL> *decls);
static MEMBER_LIST append_members(MEMBER_LIST list, MEMBER_LIST more);
%}

%code requires {
#include <vector>

#include "defs.h"
#include "types.h"
#include "bucket.h"
#include "tree.h"

/* The specifiers of a type name, in order, collected before any is
   checked: a pointer's qualifier list is read by the same productions and
   is never checked. */
typedef struct spec_cell {
    TYPE_SPECIFIER spec;
    TYPE type;
    struct spec_cell *next;
} SPEC_CELL, *SPEC_LIST;
}

%union {
    int y_int;
    unsigned int y_uint;
    double y_double;
    char *y_string;
    BOOLEAN y_bool;
    ST_ID y_stid;
    TYPE_SPECIFIER y_typespec;
    struct { TYPE_SPECIFIER spec; TYPE type; } y_spec;
    struct { ST_ID id; EXPR value; } y_enumerator;
    SPEC_LIST y_speclist;
    MEMBER_LIST y_members;
    std::vector<DECL> *y_decls;
    TYPE y_type;
    BUCKET_PTR y_bucket;
    DECL y_decl;
    DLIST y_dlist;
    EXPR y_expr;
    EXPR_OP y_op;
    PARAM_LIST y_plist;
    ARGLIST y_arglist;
}

%code {
/* The parser reads its tokens through next_token, which sees the state
   and value stacks: it places a statement label once its colon has been
   read, and tells a typedef name from an identifier. */
template <typename STATE>
static int next_token(const STATE *bottom, const STATE *top,
                      const YYSTYPE *values);
#define yylex() next_token(yyss, yyssp, yyvsp)

static SPEC_LIST add_spec(TYPE_SPECIFIER spec, TYPE type, SPEC_LIST rest);
static BUCKET_PTR bucket_of(SPEC_LIST list);
static DECL abstract_leaf(void);
template <typename STATE>
static BOOLEAN quiet_abstract(const STATE *bottom, const STATE *top);
}

/* Declared in this order so that the codes run from 258 to 317. */
%token <y_string> IDENTIFIER STRING_LITERAL
%token <y_int> INT_CONSTANT
%token <y_double> DOUBLE_CONSTANT
%token SIZEOF
%token ARROW INCREMENT DECREMENT SHIFT_LEFT SHIFT_RIGHT LESS_EQUAL
%token GREATER_EQUAL EQUAL_EQUAL NOT_EQUAL AND_AND OR_OR
%token STAR_ASSIGN SLASH_ASSIGN PERCENT_ASSIGN PLUS_ASSIGN MINUS_ASSIGN
%token SHIFT_LEFT_ASSIGN SHIFT_RIGHT_ASSIGN AMP_ASSIGN CARET_ASSIGN BAR_ASSIGN
%token <y_type> TYPE_NAME
%token TYPEDEF EXTERN STATIC AUTO REGISTER
%token CHAR SHORT INT LONG SIGNED UNSIGNED FLOAT DOUBLE CONST VOLATILE VOID
%token STRUCT UNION ENUM
%token ELLIPSIS
%token CASE DEFAULT IF ELSE SWITCH WHILE DO FOR GOTO CONTINUE BREAK RETURN
%token BAD

%type <y_expr> primary_expression postfix_expression unary_expression
%type <y_expr> cast_expression multiplicative_expression additive_expression
%type <y_expr> shift_expression relational_expression equality_expression
%type <y_expr> and_expression exclusive_or_expression inclusive_or_expression
%type <y_expr> logical_and_expression logical_or_expression
%type <y_expr> conditional_expression assignment_expression expression
%type <y_expr> constant_expression expression_opt
%type <y_arglist> argument_expression_list_opt argument_expression_list
%type <y_op> unary_operator assignment_operator
%type <y_bucket> declaration_specifiers repeat_specifiers
%type <y_spec> type_specifier
%type <y_speclist> specifier_qualifier_list specifier_qualifier_list_opt
%type <y_type> type_name enum_specifier struct_or_union_specifier
%type <y_int> struct_or_union
%type <y_members> struct_declaration_list struct_declaration
%type <y_decls> struct_declarator_list
%type <y_decl> struct_declarator
%type <y_decl> abstract_declarator direct_abstract_declarator
%type <y_enumerator> enumerator
%type <y_int> enumerator_list
%type <y_dlist> declaration declaration_list init_declarator_list
%type <y_dlist> init_declarator declare_initialized
%type <y_type> initialized_type brace_element_type repeat_element_type
%type <y_uint> brace_dimension initializer_list
%type <y_decl> declarator direct_declarator
%type <y_bool> pointer
%type <y_plist> parameter_type_list parameter_list parameter_declaration
%type <y_string> if_test else_jump switch_start do_top for_start
%type <y_stid> identifier
%type <y_typespec> storage_class_specifier type_qualifier

/* The dangling else: shifting attaches it to the nearest if. */
%expect 1

%start translation_unit

%%
/* Productions without an action pass their first symbol's value up (bison
   copies $1 into $$ before an action runs).  Where the two languages
   differ, the actions' functions ask full_language(). */

/* ---- Expressions ---- */

primary_expression
    : identifier                        { $$ = make_var_expr($1); lookup_var($$); }
    | INT_CONSTANT                      { $$ = make_typed_int_const($1, int_const_type); }
    | DOUBLE_CONSTANT                   { $$ = make_float_const_expr($1);
                                          if (double_const_type == TYFLOAT)
                                              $$->type = ty_build_basic(TYFLOAT); }
    | STRING_LITERAL                    { $$ = make_string_const_expr($1); }
    | '(' expression ')'                { $$ = $2; }
    ;

postfix_expression
    : primary_expression
    | postfix_expression '[' expression ']'
                                        { $$ = make_bin_expr($1, $3, INDEX_EOP); }
    | postfix_expression '(' argument_expression_list_opt ')'
                                        { $$ = make_fcall_expr($1, $3); }
    | postfix_expression '.' identifier { $$ = make_member_expr($1, $3, FALSE); }
    | postfix_expression ARROW identifier
                                        { $$ = make_member_expr($1, $3, TRUE); }
    | postfix_expression INCREMENT      { $$ = make_un_expr($1, POSTINC_EOP); }
    | postfix_expression DECREMENT      { $$ = make_un_expr($1, POSTDEC_EOP); }
    ;

argument_expression_list_opt
    : %empty                            { $$ = NULL; }
    | argument_expression_list
    ;

argument_expression_list
    : assignment_expression             { $$ = insert_actual_arg($1, NULL); }
    | argument_expression_list ',' assignment_expression
                                        { $$ = insert_actual_arg($3, $1); }
    ;

unary_expression
    : postfix_expression
    | INCREMENT unary_expression        { $$ = make_un_expr($2, PREINC_EOP); }
    | DECREMENT unary_expression        { $$ = make_un_expr($2, PREDEC_EOP); }
    | unary_operator cast_expression    { $$ = make_un_expr($2, $1); }
    | SIZEOF unary_expression           { $$ = make_sizeof_expr($2); }
    | SIZEOF '(' type_name ')'          { $$ = make_sizeof_type($3); }
    ;

unary_operator
    : '&'                               { $$ = ADDRESS_EOP; }
    | '*'                               { $$ = INDIRECTION_EOP; }
    | '+'                               { $$ = UPLUS_EOP; }
    | '-'                               { $$ = UMINUS_EOP; }
    | '~'                               { $$ = COMPL_EOP; }
    | '!'                               { $$ = NOT_EOP; }
    ;

cast_expression
    : unary_expression
    | '(' type_name ')' cast_expression { $$ = make_cast_expr($2, $4); }
    ;

multiplicative_expression
    : cast_expression
    | multiplicative_expression '*' cast_expression
                                        { $$ = make_bin_expr($1, $3, MULT_EOP); }
    | multiplicative_expression '/' cast_expression
                                        { $$ = make_bin_expr($1, $3, DIV_EOP); }
    | multiplicative_expression '%' cast_expression
                                        { $$ = make_bin_expr($1, $3, MOD_EOP); }
    ;

additive_expression
    : multiplicative_expression
    | additive_expression '+' multiplicative_expression
                                        { $$ = make_bin_expr($1, $3, PLUS_EOP); }
    | additive_expression '-' multiplicative_expression
                                        { $$ = make_bin_expr($1, $3, MINUS_EOP); }
    ;

shift_expression
    : additive_expression
    | shift_expression SHIFT_LEFT additive_expression
                                        { $$ = make_bin_expr($1, $3, LSHIFT_EOP); }
    | shift_expression SHIFT_RIGHT additive_expression
                                        { $$ = make_bin_expr($1, $3, RSHIFT_EOP); }
    ;

relational_expression
    : shift_expression
    | relational_expression '<' shift_expression
                                        { $$ = make_bin_expr($1, $3, LESS_EOP); }
    | relational_expression '>' shift_expression
                                        { $$ = make_bin_expr($1, $3, GREATER_EOP); }
    | relational_expression LESS_EQUAL shift_expression
                                        { $$ = make_bin_expr($1, $3, LESSEQ_EOP); }
    | relational_expression GREATER_EQUAL shift_expression
                                        { $$ = make_bin_expr($1, $3, GREATEREQ_EOP); }
    ;

equality_expression
    : relational_expression
    | equality_expression EQUAL_EQUAL relational_expression
                                        { $$ = make_bin_expr($1, $3, EQUAL_EOP); }
    | equality_expression NOT_EQUAL relational_expression
                                        { $$ = make_bin_expr($1, $3, UNEQUAL_EOP); }
    ;

and_expression
    : equality_expression
    | and_expression '&' equality_expression
                                        { $$ = make_bin_expr($1, $3, BITAND_EOP); }
    ;

exclusive_or_expression
    : and_expression
    | exclusive_or_expression '^' and_expression
                                        { $$ = make_bin_expr($1, $3, BITXOR_EOP); }
    ;

inclusive_or_expression
    : exclusive_or_expression
    | inclusive_or_expression '|' exclusive_or_expression
                                        { $$ = make_bin_expr($1, $3, BITOR_EOP); }
    ;

logical_and_expression
    : inclusive_or_expression
    | logical_and_expression AND_AND inclusive_or_expression
                                        { $$ = make_bin_expr($1, $3, AND_EOP); }
    ;

logical_or_expression
    : logical_and_expression
    | logical_or_expression OR_OR logical_and_expression
                                        { $$ = make_bin_expr($1, $3, OR_EOP); }
    ;

conditional_expression
    : logical_or_expression
    | logical_or_expression '?' expression ':' conditional_expression
                                        { $$ = make_cond_expr($1, $3, $5); }
    ;

assignment_expression
    : conditional_expression
    | unary_expression assignment_operator assignment_expression
        { $$ = $2 == ASSIGN_EOP ? make_bin_expr($1, $3, ASSIGN_EOP)
                                : make_compound_assign($1, $3, $2); }
    ;

/* ASSIGN_EOP for `=', otherwise the binary operator of a compound
   assignment. */
assignment_operator
    : '='                               { $$ = ASSIGN_EOP; }
    | STAR_ASSIGN                       { $$ = MULT_EOP; }
    | SLASH_ASSIGN                      { $$ = DIV_EOP; }
    | PERCENT_ASSIGN                    { $$ = MOD_EOP; }
    | PLUS_ASSIGN                       { $$ = PLUS_EOP; }
    | MINUS_ASSIGN                      { $$ = MINUS_EOP; }
    | SHIFT_LEFT_ASSIGN                 { $$ = LSHIFT_EOP; }
    | SHIFT_RIGHT_ASSIGN                { $$ = RSHIFT_EOP; }
    | AMP_ASSIGN                        { $$ = BITAND_EOP; }
    | CARET_ASSIGN                      { $$ = BITXOR_EOP; }
    | BAR_ASSIGN                        { $$ = BITOR_EOP; }
    ;

/* The comma's action sees the parser's state stack below the production
   (yyssp - 3), which tells where the comma stands. */
expression
    : assignment_expression
    | expression ',' assignment_expression
                                        { $$ = comma(yyss, yyssp - 3, $1, $3); }
    ;

constant_expression
    : conditional_expression
    ;

expression_opt
    : %empty                            { $$ = NULL; }
    | expression
    ;

/* ---- Declarations ---- */

declaration
    : declaration_specifiers ';'
        { if (!declares_tag($1)) error("no declarator in declaration");
          $$ = NULL; }
    | declaration_specifiers init_declarator_list ';'
                                        { $$ = $2; }
    ;

/* Right recursion: the last specifier makes the bucket, the others are
   added from right to left. */
declaration_specifiers
    : storage_class_specifier           { $$ = update_bucket(NULL, $1, NULL); }
    | storage_class_specifier declaration_specifiers
                                        { $$ = update_bucket($2, $1, NULL); }
    | type_specifier                    { $$ = update_bucket(NULL, $1.spec, $1.type); }
    | type_specifier declaration_specifiers
                                        { $$ = update_bucket($2, $1.spec, $1.type); }
    | type_qualifier                    { $$ = update_bucket(NULL, $1, NULL); }
    | type_qualifier declaration_specifiers
                                        { $$ = update_bucket($2, $1, NULL); }
    ;

init_declarator_list
    : init_declarator                   { $$ = dl_append(NULL, $1); }
    ;

/* The bucket of the declaration, copied forward for the next declarator. */
repeat_specifiers
    : %empty                            { $$ = $<y_bucket>-2; }
    ;

init_declarator_list
    : init_declarator_list ',' repeat_specifiers init_declarator
                                        { $$ = dl_append($1, $4); }
    ;

/* The bucket stands immediately left of the declarator.  At file scope
   the global is emitted and installed at once; in a block the list goes
   up to the compound statement. */
init_declarator
    : declarator                        { $$ = declare($<y_bucket>0, insert_decl($<y_bucket>0, $1)); }
    ;

declare_initialized
    : %empty
        { $$ = declare_with_initializer($<y_bucket>-2,
                                        insert_decl($<y_bucket>-2, $<y_decl>-1)); }
    ;

initialized_type
    : %empty
        { $$ = $<y_dlist>0 ? $<y_dlist>0->type : ty_build_basic(TYERROR); }
    ;

init_declarator
    : declarator '=' declare_initialized initialized_type initializer
                                        { $$ = end_initialized_declaration($3); }
    ;

/* ---- Specifiers ---- */

storage_class_specifier
    : TYPEDEF                           { $$ = TYPEDEF_SPEC; }
    | EXTERN                            { $$ = EXTERN_SPEC; }
    | STATIC                            { $$ = STATIC_SPEC; }
    | AUTO                              { $$ = AUTO_SPEC; }
    | REGISTER                          { $$ = REGISTER_SPEC; }
    ;

/* A specifier and, for an enumeration or a typedef name, its type. */
type_specifier
    : VOID                              { $$.spec = VOID_SPEC; $$.type = NULL; }
    | CHAR                              { $$.spec = CHAR_SPEC; $$.type = NULL; }
    | SHORT                             { $$.spec = SHORT_SPEC; $$.type = NULL; }
    | INT                               { $$.spec = INT_SPEC; $$.type = NULL; }
    | LONG                              { $$.spec = LONG_SPEC; $$.type = NULL; }
    | FLOAT                             { $$.spec = FLOAT_SPEC; $$.type = NULL; }
    | DOUBLE                            { $$.spec = DOUBLE_SPEC; $$.type = NULL; }
    | SIGNED                            { $$.spec = SIGNED_SPEC; $$.type = NULL; }
    | UNSIGNED                          { $$.spec = UNSIGNED_SPEC; $$.type = NULL; }
    | struct_or_union_specifier
        { $$.spec = ty_query($1) == TYUNION ? UNION_SPEC : STRUCT_SPEC; $$.type = $1; }
    | enum_specifier                    { $$.spec = ENUM_SPEC; $$.type = $1; }
    | TYPE_NAME                         { $$.spec = TYPENAME_SPEC; $$.type = $1; }
    ;

/* A reference to a tag not seen before declares it incomplete, so that
   a structure can point to its own kind; its list completes it. */
struct_or_union_specifier
    : struct_or_union '{' struct_declaration_list '}'
                                        { $$ = record_type((TYPETAG) $1, NULL, $3, TRUE); }
    | struct_or_union identifier '{' struct_declaration_list '}'
                                        { $$ = record_type((TYPETAG) $1, $2, $4, TRUE); }
    | struct_or_union identifier        { $$ = record_type((TYPETAG) $1, $2, NULL, FALSE); }
    ;

struct_or_union
    : STRUCT                            { $$ = TYSTRUCT; }
    | UNION                             { $$ = TYUNION; }
    ;

struct_declaration_list
    : struct_declaration
    | struct_declaration_list struct_declaration
                                        { $$ = append_members($1, $2); }
    ;

struct_declaration
    : specifier_qualifier_list struct_declarator_list ';'
                                        { $$ = make_members(bucket_of($1), $2); }
    ;

specifier_qualifier_list
    : type_specifier specifier_qualifier_list_opt
                                        { $$ = add_spec($1.spec, $1.type, $2); }
    | type_qualifier specifier_qualifier_list_opt
                                        { $$ = add_spec($1, NULL, $2); }
    ;

specifier_qualifier_list_opt
    : %empty                            { $$ = NULL; }
    | specifier_qualifier_list
    ;

struct_declarator_list
    : struct_declarator                 { $$ = new std::vector<DECL>(1, $1); }
    | struct_declarator_list ',' struct_declarator
                                        { $$ = $1; $$->push_back($3); }
    ;

struct_declarator
    : declarator
    | ':' constant_expression           { error("bit-fields are not supported"); $$ = NULL; }
    | declarator ':' constant_expression
                                        { error("bit-fields are not supported"); $$ = NULL; }
    ;

/* The enumerators are installed as they are read: a tagged enumeration
   has its tag installed once its list is complete. */
enum_specifier
    : ENUM '{' enumerator_list '}'      { $$ = enum_type(NULL, TRUE); }
    | ENUM identifier '{' enumerator_list '}'
                                        { $$ = enum_type($2, TRUE); }
    | ENUM identifier                   { $$ = enum_type($2, FALSE); }
    ;

/* ---- Declarators, parameters and type names ---- */

/* The value is the one the next enumerator takes. */
enumerator_list
    : enumerator                        { $$ = make_enum_const($1.id, $1.value, 0); }
    | enumerator_list ',' enumerator    { $$ = make_enum_const($3.id, $3.value, $1); }
    ;

enumerator
    : identifier                        { $$.id = $1; $$.value = NULL; }
    | identifier '=' constant_expression
                                        { $$.id = $1; $$.value = $3; }
    ;

type_qualifier
    : CONST                             { $$ = CONST_SPEC; }
    | VOLATILE                          { $$ = VOLATILE_SPEC; }
    ;

/* Declarator trees grow outward from the identifier. */
declarator
    : direct_declarator
    | pointer declarator                { $$ = build_decl(POINTER, NULL, $1, $2, NULL, NULL); }
    ;

direct_declarator
    : identifier                        { $$ = build_decl(ID, NULL, FALSE, NULL, NULL, $1); }
    | '(' declarator ')'                { $$ = $2; }
    | direct_declarator '[' ']'         { $$ = build_decl(ARRAY, NULL, FALSE, $1, NULL, NULL); }
    | direct_declarator '[' constant_expression ']'
                                        { $$ = build_decl(ARRAY, $3, FALSE, $1, NULL, NULL); }
    | direct_declarator '(' parameter_type_list ')'
                                        { $$ = build_decl(FUNCTION, NULL, FALSE, $1, $3, NULL); }
    | direct_declarator '(' ')'         { $$ = build_decl(FUNCTION, NULL, FALSE, $1, NULL, NULL); }
    ;

/* TRUE for a reference mark; qualifiers after a '*' are ignored. */
pointer
    : '*' specifier_qualifier_list_opt  { $$ = FALSE; }
    | '&'                               { $$ = TRUE; }
    ;

parameter_type_list
    : parameter_list
    | parameter_list ',' ELLIPSIS       { $$ = mark_variadic($1); }
    ;

parameter_list
    : parameter_declaration
    | parameter_list ',' parameter_declaration
                                        { $$ = plist_append($1, $3); }
    ;

parameter_declaration
    : declaration_specifiers declarator { $$ = make_param(insert_decl($1, $2)); }
    | declaration_specifiers            { $$ = unnamed_param($1, NULL); }
    | declaration_specifiers abstract_declarator
                                        { $$ = unnamed_param($1, $2); }
    ;

type_name
    : specifier_qualifier_list          { $$ = make_type_name(bucket_of($1), NULL); }
    | specifier_qualifier_list abstract_declarator
                                        { $$ = make_type_name(bucket_of($1), $2); }
    ;

/* Abstract declarators are declarator trees whose ID leaf has no name
   (abstract_leaf).
   The specified language refuses unnamed parameters without looking at
   their declarators, so there none is built (nor reported). */
abstract_declarator
    : pointer                           { $$ = quiet_abstract(yyss, yyssp) ? NULL : build_decl(POINTER, NULL, $1, abstract_leaf(), NULL, NULL); }
    | direct_abstract_declarator
    | pointer abstract_declarator       { $$ = quiet_abstract(yyss, yyssp) ? NULL : build_decl(POINTER, NULL, $1, $2, NULL, NULL); }
    ;

direct_abstract_declarator
    : '(' abstract_declarator ')'       { $$ = $2; }
    | '[' ']'                           { $$ = quiet_abstract(yyss, yyssp) ? NULL : build_decl(ARRAY, NULL, FALSE, abstract_leaf(), NULL, NULL); }
    | '[' constant_expression ']'       { $$ = quiet_abstract(yyss, yyssp) ? NULL : build_decl(ARRAY, $2, FALSE, abstract_leaf(), NULL, NULL); }
    | direct_abstract_declarator '[' ']'
                                        { $$ = quiet_abstract(yyss, yyssp) ? NULL : build_decl(ARRAY, NULL, FALSE, $1, NULL, NULL); }
    | direct_abstract_declarator '[' constant_expression ']'
                                        { $$ = quiet_abstract(yyss, yyssp) ? NULL : build_decl(ARRAY, $3, FALSE, $1, NULL, NULL); }
    | '(' ')'                           { $$ = quiet_abstract(yyss, yyssp) ? NULL : build_decl(FUNCTION, NULL, FALSE, abstract_leaf(), NULL, NULL); }
    | '(' parameter_type_list ')'       { $$ = quiet_abstract(yyss, yyssp) ? NULL : build_decl(FUNCTION, NULL, FALSE, abstract_leaf(), $2, NULL); }
    | direct_abstract_declarator '(' ')'
                                        { $$ = quiet_abstract(yyss, yyssp) ? NULL : build_decl(FUNCTION, NULL, FALSE, $1, NULL, NULL); }
    | direct_abstract_declarator '(' parameter_type_list ')'
                                        { $$ = quiet_abstract(yyss, yyssp) ? NULL : build_decl(FUNCTION, NULL, FALSE, $1, $3, NULL); }
    ;

/* ---- Initializers ---- */

/* The target type stands immediately left of an initializer: each scalar
   constant is written out as data the moment it is reduced. */
initializer
    : assignment_expression             { init_scalar($<y_type>0, $1); }
    ;

brace_dimension
    : %empty                            { $$ = brace_dimension_of($<y_type>-1); }
    ;

brace_element_type
    : %empty                            { $$ = brace_element_of($<y_type>-2, $<y_uint>0); }
    ;

initializer
    : '{' brace_dimension brace_element_type initializer_list comma_opt '}'
                                        { end_brace_list($<y_type>0, $2, $3, $4); }
    ;

comma_opt
    : %empty
    | ','
    ;

initializer_list
    : initializer                       { $$ = 1; }
    ;

repeat_element_type
    : %empty                            { $$ = next_item_type($<y_type>-5, $<y_type>-2, $<y_uint>-1); }
    ;

initializer_list
    : initializer_list ',' repeat_element_type initializer
                                        { $$ = $1 + 1; }
    ;

/* ---- Statements ---- */

statement
    : labeled_statement
    ;

enter_block
    : %empty                            { st_enter_block(); }
    ;

statement
    : enter_block compound_statement    { st_exit_block(); }
    | expression_statement
    | selection_statement
    | iteration_statement
    | jump_statement
    ;

/* The label was placed by next_token, before the statement. */
labeled_statement
    : identifier ':' statement
    ;

case_label
    : %empty
        { char *l = new_symbol(); add_case_to_switch($<y_expr>-1, l); encode_label(l); }
    ;

labeled_statement
    : CASE constant_expression ':' case_label statement
    ;

default_label
    : %empty
        { char *l = new_symbol(); add_default_to_switch(l); encode_label(l); }
    ;

labeled_statement
    : DEFAULT ':' default_label statement
    ;

compound_statement
    : '{' '}'
    | '{' statement_list '}'
    ;

install_locals
    : %empty                            { forget_block_names(); install_alloc_local_decls($<y_dlist>0); }
    ;

compound_statement
    : '{' declaration_list install_locals '}'
    ;

install_locals_before_statements
    : %empty                            { forget_block_names(); install_alloc_local_decls($<y_dlist>0); }
    ;

compound_statement
    : '{' declaration_list install_locals_before_statements statement_list '}'
    ;

declaration_list
    : declaration
    | declaration_list declaration      { $$ = dl_append($1, $2); }
    ;

statement_list
    : statement
    | statement_list statement
    ;

expression_statement
    : expression_opt ';'                { encode_expr_statement($1); }
    ;

selection_statement
    : IF '(' expression ')' if_test statement
                                        { end_if_statement($5); }
    ;

else_jump
    : %empty
        { $$ = start_else_part($<y_string>-2); }
    ;

selection_statement
    : IF '(' expression ')' if_test statement ELSE else_jump statement
                                        { end_if_statement($8); }
    ;

switch_start
    : %empty                            { $$ = start_switch($<y_expr>-1); }
    ;

selection_statement
    : SWITCH '(' expression ')' switch_start statement
                                        { end_switch($5); }
    ;

/* Shared by the if and the if-else production. */
if_test
    : %empty
                                        { $$ = start_if_statement($<y_expr>-1); }
    ;

while_test
    : %empty
                                        { start_while_loop($<y_expr>-1); }
    ;

iteration_statement
    : WHILE '(' expression ')' while_test statement
                                        { end_while_loop(); }
    ;

do_top
    : %empty
                                        { $$ = start_do_loop(); }
    ;

iteration_statement
    : DO do_top statement WHILE '(' expression ')' ';'
                                        { end_do_loop($6, $2); }
    ;

for_start
    : %empty                            { $$ = start_for_loop($<y_expr>-5, $<y_expr>-3); }
    ;

iteration_statement
    : FOR '(' expression_opt ';' expression_opt ';' expression_opt ')' for_start statement
                                        { end_for_loop($7, $9); }
    ;

jump_statement
    : GOTO identifier ';'               { goto_statement($2); }
    | CONTINUE ';'                      { continue_statement(); }
    | BREAK ';'                         { break_statement(); }
    | RETURN expression_opt ';'         { return_statement($2); }
    ;

/* ---- External definitions and identifiers ---- */

translation_unit
    : external_declaration
    | translation_unit external_declaration
    ;

external_declaration
    : function_definition
    | declaration
    ;

/* A definition without specifiers returns int. */
open_int_function
    : %empty
        { open_fcn(insert_decl(update_bucket(NULL, INT_SPEC, NULL), $<y_decl>0), $<y_decl>0); }
    ;

function_definition
    : declarator open_int_function compound_statement
                                        { close_fcn(); }
    ;

open_function
    : %empty
        { open_fcn(insert_decl($<y_bucket>-1, $<y_decl>0), $<y_decl>0,
                   get_class($<y_bucket>-1)); }
    ;

function_definition
    : declaration_specifiers declarator open_function compound_statement
                                        { close_fcn(); }
    ;

/* The identifier's text lives in the scanner's buffer only until the next
   token is read.  The state after IDENTIFIER has this reduction as its only
   action, so it runs before the parser asks for a look-ahead. */
identifier
    : IDENTIFIER                        { $$ = st_enter_id($1); }
    ;

%%

/* Reports a syntax error or stack exhaustion with the scanner's column. */
int yyerror(const char *s)
{
    error("%s (column %d)", s, column);
    return 0;
}

/* A construct that is parsed but not translated. */
static void unsupported(const char *what)
{
    error("%s is not supported", what);
}

/* The left operand of a comma is compiled and discarded at once.  Outside
   a function there is no code to put it in (it would land among the data
   of a global's initializer): a comma there is not a constant. */
static void encode_comma_left(EXPR left)
{
    if (!in_function())
        unsupported("comma operator outside a function");
    else
        encode_expr_statement(left);
}

/* Symbols that can stand on the state stack below a comma while the
   expression around it is still being read: operators waiting for their
   right operand, open brackets, argument lists, a cast's type. */
static BOOLEAN inside_expression(int sym)
{
    switch (sym) {
    case YYSYMBOL_postfix_expression: case YYSYMBOL_argument_expression_list:
    case YYSYMBOL_unary_expression: case YYSYMBOL_unary_operator:
    case YYSYMBOL_multiplicative_expression:
    case YYSYMBOL_additive_expression: case YYSYMBOL_shift_expression:
    case YYSYMBOL_relational_expression: case YYSYMBOL_equality_expression:
    case YYSYMBOL_and_expression: case YYSYMBOL_exclusive_or_expression:
    case YYSYMBOL_inclusive_or_expression:
    case YYSYMBOL_logical_and_expression: case YYSYMBOL_logical_or_expression:
    case YYSYMBOL_assignment_operator: case YYSYMBOL_expression:
    case YYSYMBOL_type_name:
    case YYSYMBOL_INCREMENT: case YYSYMBOL_DECREMENT: case YYSYMBOL_SIZEOF:
    case YYSYMBOL_SHIFT_LEFT: case YYSYMBOL_SHIFT_RIGHT:
    case YYSYMBOL_LESS_EQUAL: case YYSYMBOL_GREATER_EQUAL:
    case YYSYMBOL_EQUAL_EQUAL: case YYSYMBOL_NOT_EQUAL:
    case YYSYMBOL_AND_AND: case YYSYMBOL_OR_OR:
        return TRUE;
    default:
        break;
    }
    static const char operators[] = "([,*/%+-<>&^|?:";
    for (const char *op = operators; *op; op++)
        if (sym == YYTRANSLATE((unsigned char) *op))
            return TRUE;
    return FALSE;
}

/* TRUE when the comma just reduced must not run its left operand at
   once: it lies inside the right operand of another comma, whose left
   operand has not run yet, in a branch of a conditional operator, which
   may not run at all, or in a clause that runs every time round a loop
   (a while or do condition, the second or third clause of a for), while
   eager code would land outside the loop and run once, or in the operand
   of sizeof, which never runs.  The state
   stack is read downwards from below the production to the first symbol
   that lies outside the expression. */
template <typename STATE>
static BOOLEAN comma_waits(const STATE *bottom, const STATE *below)
{
    for (const STATE *p = below; p > bottom; p--) {
        int sym = YY_ACCESSING_SYMBOL(*p);
        int under = YY_ACCESSING_SYMBOL(p[-1]);
        if (sym == YYTRANSLATE(',') && under == YYSYMBOL_expression)
            return TRUE;
        if (sym == YYTRANSLATE('?')
            || (sym == YYTRANSLATE(':') && under == YYSYMBOL_expression))
            return TRUE;
        if (sym == YYSYMBOL_SIZEOF)
            return TRUE;
        /* the right operand of && and || may not run */
        if (full_language() && (sym == YYSYMBOL_AND_AND || sym == YYSYMBOL_OR_OR))
            return TRUE;
        if (sym == YYTRANSLATE(';'))
            return under == YYSYMBOL_expression_opt;
        if (sym == YYTRANSLATE('(') && under == YYSYMBOL_WHILE)
            return TRUE;
        if (sym == YYTRANSLATE('(') && (under == YYSYMBOL_IF
                                        || under == YYSYMBOL_SWITCH
                                        || under == YYSYMBOL_FOR))
            return FALSE;
        if (sym == YYTRANSLATE(')') && under != YYSYMBOL_type_name)
            return FALSE;
        if (!inside_expression(sym) && sym != YYTRANSLATE(')'))
            return FALSE;
    }
    return FALSE;
}

/* The place of the missing name at the bottom of an abstract declarator. */
static DECL abstract_leaf(void)
{
    return build_decl(ID, NULL, FALSE, NULL, NULL, NULL);
}

/* TRUE in the specified language for an abstract declarator inside a
   parameter declaration: below it on the state stack the declaration's
   specifiers come before any type name's. */
template <typename STATE>
static BOOLEAN quiet_abstract(const STATE *bottom, const STATE *top)
{
    if (full_language())
        return FALSE;
    for (const STATE *p = top; p > bottom; p--) {
        int sym = YY_ACCESSING_SYMBOL(*p);
        if (sym == YYSYMBOL_declaration_specifiers)
            return TRUE;
        if (sym == YYSYMBOL_specifier_qualifier_list)
            return FALSE;
    }
    return FALSE;
}

/* A comma expression.  Where running the left operand at once keeps C's
   order it is compiled now and the comma's value is its right operand;
   elsewhere the comma becomes a node that runs both operands in order
   where the whole expression is encoded.  A constant left operand has no
   effect, so a comma of two constants stays a constant. */
template <typename STATE>
static EXPR comma(const STATE *bottom, const STATE *below, EXPR left,
                  EXPR right)
{
    if (!in_function() || !comma_waits(bottom, below)) {
        encode_comma_left(left);
        return right;
    }
    if ((left->tag == INTCONST || left->tag == REALCONST)
        && (right->tag == INTCONST || right->tag == REALCONST))
        return right;
    return make_comma_expr(left, right);
}

/* A file-scope declarator: its storage is emitted and it is installed.  An
   extern declaration without initializer only declares the name, so that
   the object can be defined later or in another translation unit. */
static void declare_global(BUCKET_PTR bucket, DLIST dl, BOOLEAN init_flag)
{
    if (get_class(bucket) == EXTERN_SC && !init_flag) {
        make_extern_declaration(dl->id, dl->type);
        return;
    }
    if (!init_flag && is_open_array(dl->type)) {
        error("array size missing in `%s'", st_get_id_str(dl->id));
        return;
    }
    make_global_declaration(dl->id, dl->type, init_flag, get_class(bucket));
}

/* The names of the locals declared at the head of the current block and
   not installed yet: the installation waits for the whole list, but such
   a name already hides a typedef name of an outer block. */
static std::vector<ST_ID> block_names;

static void forget_block_names(void)
{
    block_names.clear();
}

/* In the full language each local is reserved and installed as soon as
   it is declared.  A function declared in a block is declared extern. */
static void declare_local(DLIST dl)
{
    TYPETAG t = ty_query(dl->type);
    const char *name = st_get_id_str(dl->id);
    if (t == TYFUNC)
        install_decl(dl->id, dl->type, GDECL, EXTERN_SC, 0, FALSE, 0);
    else if (dl->is_ref)
        error("reference `%s' is not a parameter", name);
    else if (t == TYVOID)
        error("`%s' has void type", name);
    else if (is_open_array(dl->type))
        error("array size missing in `%s'", name);
    else
        make_local(dl->id, dl->type);
}

/* TRUE in the full language when the declared object itself is const:
   for a pointer the specifiers' const is the pointed-to object's. */
static BOOLEAN declares_const(BUCKET_PTR bucket, DLIST dl)
{
    TYPETAG t = ty_query(dl->type);
    return full_language() && (get_qual(bucket) & CONST_QUAL) && t != TYPTR
        && t != TYFUNC;
}

/* A declarator without initializer.  At file scope the global is emitted
   and installed at once; a typedef name, a static local and an extern
   declaration in a block too; an ordinary local goes up in the list of
   the block.  Null when nothing is left for the list. */
static DLIST declare(BUCKET_PTR bucket, DLIST dl)
{
    if (dl == NULL)
        return NULL;
    STORAGE_CLASS sc = get_class(bucket);
    if (sc == TYPEDEF_SC) {
        make_typedef(dl->id, dl->type);
        return NULL;
    }
    if (st_get_cur_block() == 0) {
        declare_global(bucket, dl, FALSE);
        if (declares_const(bucket, dl))
            mark_const_object(dl->id);
        return dl;
    }
    if (sc == STATIC_SC) {
        make_static_local(dl->id, dl->type);
        return NULL;
    }
    if (full_language()) {
        declare_local(dl);
        if (declares_const(bucket, dl))
            mark_const_object(dl->id);
        return NULL;
    }
    block_names.push_back(dl->id);
    return dl;
}

/* Where the initial values being read go: data (a global or a static
   local), or, for an automatic local of the full language, a list of
   stores made once the local is reserved, at the byte offset cursor. */
typedef enum { INIT_DATA = 0, INIT_STATIC_LOCAL = 1, INIT_LOCAL = 2 } INIT_SINK;

typedef struct {
    unsigned int offset;
    TYPE type;
    EXPR value;
} LOCAL_STORE;

static struct {
    INIT_SINK sink;
    unsigned int cursor;
    std::vector<LOCAL_STORE> stores;
    BOOLEAN is_const;
} init_state;

/* A declarator with an initializer: at file scope, and in the full
   language in a block.  A global's label is emitted here; the data comes
   from the initializer. */
static DLIST declare_with_initializer(BUCKET_PTR bucket, DLIST dl)
{
    init_state.sink = INIT_DATA;
    init_state.is_const = dl != NULL && declares_const(bucket, dl);
    if (dl == NULL)
        return NULL;
    if (get_class(bucket) == TYPEDEF_SC) {
        error("typedef `%s' is initialized", st_get_id_str(dl->id));
        return NULL;
    }
    if (st_get_cur_block() != 0 && !full_language())
        bug("local declarations currently unimplemented");
    if (st_get_cur_block() == 0) {
        declare_global(bucket, dl, TRUE);
    } else if (get_class(bucket) == STATIC_SC) {
        make_static_local(dl->id, dl->type, TRUE);
        init_state.sink = INIT_STATIC_LOCAL;
    } else {
        init_state.sink = INIT_LOCAL;
        init_state.cursor = 0;
        init_state.stores.clear();
    }
    return dl;
}

/* The number of items of the last brace list that filled an array
   without its outermost dimension. */
static unsigned int open_array_items;

/* bytes of zeros among the initial values. */
static void init_skip(unsigned int bytes)
{
    if (init_state.sink == INIT_LOCAL)
        init_state.cursor += bytes;
    else
        b_skip(bytes);
}

/* An automatic local with its initial values: reserved and installed,
   cleared when it is an aggregate, then each value stored in order. */
static void initialize_local(DLIST dl)
{
    TYPE type = dl->type;
    if (is_open_array(type))
        type = completed_array(type, open_array_items);
    TYPETAG t = ty_query(type);
    if (t == TYFUNC || t == TYVOID || dl->is_ref) {
        error("`%s' cannot be initialized", st_get_id_str(dl->id));
        return;
    }
    int offset = make_local(dl->id, type);
    if (t == TYARRAY || is_record(type)) {
        encode_expr(make_frame_designator(offset, type));
        encode_clear(ty_sizeof(type));
    }
    for (const LOCAL_STORE &s : init_state.stores) {
        EXPR target = make_frame_designator(offset + (int) s.offset, s.type);
        encode_expr_statement(make_bin_expr(target, s.value, ASSIGN_EOP));
    }
}

/* The installed record of a static local whose open dimension its
   initial values gave. */
static void complete_static_local(DLIST dl)
{
    int block;
    ST_DR dr = st_lookup(dl->id, &block);
    if (dr != NULL && dr->tag == LDECL && dr->u.decl.sc == STATIC_SC)
        dr->u.decl.type = completed_array(dl->type, open_array_items);
}

/* After the initial values: an array sized by them is completed.  A
   local is installed already, so nothing is left for the block's list. */
static DLIST end_initialized_declaration(DLIST dl)
{
    INIT_SINK sink = init_state.sink;
    init_state.sink = INIT_DATA;
    if (sink == INIT_STATIC_LOCAL)
        encode_static_local_end();
    if (dl == NULL)
        return NULL;
    if (sink == INIT_LOCAL)
        initialize_local(dl);
    if (init_state.is_const)
        mark_const_object(dl->id);
    else if (sink == INIT_STATIC_LOCAL && is_open_array(dl->type))
        complete_static_local(dl);
    else if (sink == INIT_DATA && is_open_array(dl->type))
        complete_global_array(dl->id, open_array_items);
    return sink == INIT_DATA ? dl : NULL;
}

/* The specifiers of a type name or a pointer's qualifier list, first to
   last. */
static SPEC_LIST add_spec(TYPE_SPECIFIER spec, TYPE type, SPEC_LIST rest)
{
    SPEC_LIST cell = (SPEC_LIST) malloc(sizeof(SPEC_CELL));
    if (cell == NULL)
        bug("Ran out of mem in add_spec");
    cell->spec = spec;
    cell->type = type;
    cell->next = rest;
    return cell;
}

/* The bucket of a type name's specifiers, each checked as a declaration's
   would be. */
static BUCKET_PTR bucket_of(SPEC_LIST list)
{
    if (list == NULL)
        return NULL;
    BUCKET_PTR bucket = bucket_of(list->next);
    return update_bucket(bucket, list->spec, list->type);
}

/* A tag of the current block for type; FALSE if it has one already. */
static BOOLEAN install_tag(ST_ID id, TYPE type)
{
    ST_DR dr = stdr_alloc();
    dr->tag = TAG;
    dr->u.stag.type = type;
    return st_tag_install(id, dr);
}

/* The enumerations whose list has been read. */
static std::vector<TYPE> defined_enums;

static BOOLEAN is_defined_enum(TYPE type)
{
    for (TYPE t : defined_enums)
        if (t == type)
            return TRUE;
    return FALSE;
}

/* The type of an enumeration: a new one for a list, tagged or not, and
   the tag's for a reference (a tag not seen before is declared, and its
   list may follow later in the same block). */
static TYPE enum_type(ST_ID tag, BOOLEAN defines)
{
    int block;
    if (tag != NULL && defines) {
        ST_DR dr = st_tag_lookup(tag, &block);
        if (dr != NULL && block == st_get_cur_block()
            && ty_query(dr->u.stag.type) == TYENUM
            && !is_defined_enum(dr->u.stag.type)) {
            defined_enums.push_back(dr->u.stag.type);
            return dr->u.stag.type;
        }
    }
    if (tag != NULL && !defines) {
        ST_DR dr = st_tag_lookup(tag, &block);
        if (dr != NULL && ty_query(dr->u.stag.type) == TYENUM)
            return dr->u.stag.type;
        if (dr != NULL) {
            error("`%s' is not an enumeration tag", st_get_id_str(tag));
            return ty_build_basic(TYSIGNEDINT);
        }
    }
    TYPE type = ty_build_enum(tag);
    if (defines)
        defined_enums.push_back(type);
    if (tag != NULL && !install_tag(tag, type))
        error("duplicate enumeration tag `%s'", st_get_id_str(tag));
    return type;
}

/* The names in each member list being built, by the list's first node
   (which stays first), so that a duplicate is found in constant time. */
static std::unordered_map<MEMBER_LIST, std::unordered_set<ST_ID>> member_names;

/* A structure or union type.  A list defines one: it completes the
   incomplete type of a tag declared earlier in the same block, or makes
   a new one (and installs its tag).  A reference takes the visible tag's
   type, or declares the tag with an incomplete type. */
static TYPE record_type(TYPETAG tag, ST_ID id, MEMBER_LIST members,
                        BOOLEAN defines)
{
    const char *kind = tag == TYSTRUCT ? "structure" : "union";
    int block;
    ST_DR dr = id ? st_tag_lookup(id, &block) : NULL;
    if (dr != NULL && ty_query(dr->u.stag.type) != tag
        && (!defines || block == st_get_cur_block())) {
        error("`%s' is not a %s tag", st_get_id_str(id), kind);
        return ty_build_basic(TYSIGNEDINT);
    }
    if (dr != NULL && !defines)
        return dr->u.stag.type;
    if (defines) {
        member_names.erase(members);
        members = fit_members(members, tag == TYUNION);
    }
    if (dr != NULL && block == st_get_cur_block()) {
        if (ty_retrieve_members(dr->u.stag.type) != NULL) {
            error("duplicate %s tag `%s'", kind, st_get_id_str(id));
            return dr->u.stag.type;
        }
        return ty_assign_members(dr->u.stag.type, members);
    }
    TYPE type = tag == TYSTRUCT ? ty_build_struct(id, members)
                                : ty_build_union(id, members);
    if (id != NULL && !install_tag(id, type))
        bug("record_type: tag already installed");
    return type;
}

/* Appends the members in more to list, in constant time through the
   first node's prev; a name already in list is reported and dropped. */
static MEMBER_LIST append_members(MEMBER_LIST list, MEMBER_LIST more)
{
    std::unordered_set<ST_ID> names;
    member_names.erase(more);
    auto known = member_names.find(list);
    if (list != NULL && known != member_names.end()) {
        names = std::move(known->second);
        member_names.erase(known);
    }
    while (more != NULL) {
        MEMBER_LIST m = more;
        more = more->next;
        if (!names.insert(m->id).second) {
            error("duplicate member `%s'", st_get_id_str(m->id));
            continue;
        }
        m->next = NULL;
        if (list == NULL) {
            list = m;
        } else {
            list->prev->next = m;
        }
        list->prev = m;
    }
    if (list != NULL)
        member_names[list] = std::move(names);
    return list;
}

/* The members of one declaration in a structure or union: objects of a
   complete type. */
static MEMBER_LIST make_members(BUCKET_PTR bucket, std::vector<DECL> *decls)
{
    MEMBER_LIST list = NULL;
    for (DECL d : *decls) {
        DLIST dl = d && bucket ? insert_decl(bucket, d) : NULL;
        if (dl == NULL)
            continue;
        TYPETAG t = ty_query(dl->type);
        const char *name = st_get_id_str(dl->id);
        if (dl->is_ref) {
            error("member `%s' is a reference", name);
            continue;
        }
        if (t == TYFUNC || t == TYVOID) {
            error("member `%s' has %s type", name, t == TYFUNC ? "function" : "void");
            continue;
        }
        if (is_record(dl->type) && ty_retrieve_members(dl->type) == NULL) {
            error("member `%s' has an incomplete type", name);
            continue;
        }
        if (is_open_array(dl->type)) {
            error("array size missing in `%s'", name);
            continue;
        }
        MEMBER_LIST m = (MEMBER_LIST) calloc(1, sizeof(MEMBER));
        if (m == NULL)
            bug("Ran out of mem in make_members");
        m->id = dl->id;
        m->type = dl->type;
        m->sc = NO_SC;
        m->qu = NO_QUAL;
        m->prev = m;
        list = append_members(list, m);
    }
    delete decls;
    return list;
}

/* The type that a typedef name visible here stands for, or null: a name
   declared in the current block's list hides it already. */
static TYPE typedef_type(const char *name)
{
    ST_ID id = st_lookup_id(name);
    if (id == NULL)
        return NULL;
    for (ST_ID pending : block_names)
        if (pending == id)
            return NULL;
    int block;
    ST_DR dr = st_lookup(id, &block);
    return dr != NULL && dr->tag == TYPENAME ? dr->u.type_name.type : NULL;
}

/* TRUE where an identifier can only be a declarator's name: after a type
   specifier among the specifiers read so far (qualifiers and storage
   classes may follow it), after a '*' (and its qualifiers), and after the
   comma of a list of declarators. */
template <typename STATE>
static BOOLEAN declarator_expected(const STATE *bottom, const STATE *top)
{
    const STATE *p = top;
    while (p > bottom && (YY_ACCESSING_SYMBOL(*p) == YYSYMBOL_type_qualifier
                          || YY_ACCESSING_SYMBOL(*p) == YYSYMBOL_storage_class_specifier))
        p--;
    int sym = YY_ACCESSING_SYMBOL(*p);
    return sym == YYSYMBOL_type_specifier || sym == YYTRANSLATE('*')
        || sym == YYSYMBOL_repeat_specifiers;
}

template <typename STATE>
static int next_token(const STATE *bottom, const STATE *top,
                      const YYSTYPE *values)
{
    if (top > bottom && YY_ACCESSING_SYMBOL(*top) == YYTRANSLATE(':')
        && YY_ACCESSING_SYMBOL(top[-1]) == YYSYMBOL_identifier)
        define_label(values[-1].y_stid);
    int token = (yylex)();
    if (token == IDENTIFIER) {
        TYPE type = typedef_type(yylval.y_string);
        if (type != NULL && !declarator_expected(bottom, top)) {
            yylval.y_type = type;
            return TYPE_NAME;
        }
    }
    return token;
}

/* One parameter node from a one-node declaration list (null stays null). */
static PARAM_LIST make_param(DLIST dl)
{
    if (dl == NULL)
        return NULL;
    if (is_record(dl->type)) {
        error("passing a structure by value is not supported");
        return NULL;
    }
    PARAM_LIST p = plist_alloc();
    p->id = dl->id;
    p->type = dl->type;
    /* a function parameter is a pointer to the function (full language) */
    if (ty_query(dl->type) == TYFUNC && full_language())
        p->type = ty_build_ptr(dl->type, NO_QUAL);
    /* an array parameter is a pointer to its first element */
    if (ty_query(dl->type) == TYARRAY) {
        DIMFLAG dimflag;
        unsigned int dim;
        p->type = ty_build_ptr(ty_query_array(dl->type, &dimflag, &dim), NO_QUAL);
    }
    p->sc = NO_SC;
    p->qu = NO_QUAL;
    p->err = FALSE;
    p->is_ref = dl->is_ref;
    p->next = NULL;
    p->prev = p;
    return p;
}

/* A parameter without a name: refused in the specified language; in the
   full language a parameter of a declaration (a definition's need their
   names), and a lone void, the empty list of a prototype. */
static PARAM_LIST unnamed_param(BUCKET_PTR bucket, DECL decl)
{
    if (!full_language()) {
        error("no id in parameter list");
        return NULL;
    }
    if (is_error_decl(bucket))
        return NULL;
    if (decl == NULL && ty_query(build_base(bucket)) == TYVOID)
        return void_param_list();
    DLIST dl = decl ? insert_decl(bucket, decl) : NULL;
    if (decl != NULL && dl == NULL)
        return NULL;
    if (dl == NULL) {
        dl = dl_alloc();
        dl->type = build_base(bucket);
        dl->is_ref = FALSE;
        dl->offset = 0;
        dl->next = NULL;
    }
    dl->id = NULL;
    return make_param(dl);
}

/* Appends a parameter in constant time through the first node's prev; a
   missing parameter makes the whole list null, and so does a void beside
   other parameters. */
static PARAM_LIST plist_append(PARAM_LIST list, PARAM_LIST param)
{
    if (list == NULL || param == NULL)
        return NULL;
    if (is_void_param_list(list) || is_void_param_list(param)) {
        error("void must be the only parameter");
        return NULL;
    }
    list->prev->next = param;
    list->prev = param;
    return list;
}

/* Writes one scalar initial value for an object of the target type. */
/* TRUE for an array of characters. */
static BOOLEAN is_char_array(TYPE type)
{
    DIMFLAG dimflag;
    unsigned int dim;
    if (ty_query(type) != TYARRAY)
        return FALSE;
    TYPETAG e = ty_query(ty_query_array(type, &dimflag, &dim));
    return e == TYSIGNEDCHAR || e == TYUNSIGNEDCHAR;
}

/* A character array filled from a string literal (full language): its
   bytes and the terminating zero, as far as the dimension allows (the
   literal's length for an open one), then zeros. */
static void init_from_string(TYPE target, const char *literal)
{
    std::string bytes = string_literal_bytes(literal);
    DIMFLAG dimflag;
    unsigned int dim;
    TYPE element = ty_query_array(target, &dimflag, &dim);
    if (dimflag == NO_DIM) {
        dim = (unsigned int) bytes.size() + 1;
        open_array_items = dim;
    }
    if (bytes.size() > dim) {
        error("initializer string too long");
        return;
    }
    unsigned int n = 0;
    for (; n < dim && n <= bytes.size(); n++) {
        int c = n < bytes.size() ? (signed char) bytes[n] : 0;
        if (init_state.sink == INIT_LOCAL)
            init_state.stores.push_back({ init_state.cursor + n, element,
                                          make_int_const_expr(c) });
        else
            b_alloc_char(c);
    }
    if (init_state.sink == INIT_LOCAL)
        init_state.cursor += dim;
    else if (dim > n)
        b_skip(dim - n);
}

/* A pointer initialized with an address constant (full language). */
static void init_address(TYPE target, EXPR expr)
{
    EXPR value = make_assign_conversion(rvalue(expr), target);
    if (value->tag == ERROR)
        return;
    std::string text = address_constant(value);
    if (text.empty())
        error("initializer is not an address constant");
    else
        b_alloc_ptr(text.c_str());
}

static void init_scalar(TYPE target, EXPR expr)
{
    TYPETAG tag = ty_query(target);
    if (expr == NULL)
        bug("null expression for initializer constant");
    if (full_language() && expr->tag == STRINGCONST && is_char_array(target)) {
        init_from_string(target, expr->u.stringconst.val);
        return;
    }
    if (init_state.sink == INIT_LOCAL) {
        if (tag != TYERROR) {
            init_state.stores.push_back({ init_state.cursor, target, expr });
            init_state.cursor += ty_query(target) == TYFUNC ? 0 : ty_sizeof(target);
        }
        return;
    }
    if (expr->tag == INTCONST)
        encode_simple_init_int(tag, expr->u.intconst.val);
    else if (expr->tag == REALCONST)
        encode_simple_init_double(tag, expr->u.realconst.val);
    else if (full_language() && tag == TYPTR && expr->tag != ERROR)
        init_address(target, expr);
    else
        error("nonnumerical constant in initializer");
}

/* The number of items a brace list may hold, or 0 for a target that
   takes none: the dimension of an array (UINT_MAX for an array whose
   list gives its dimension), the members of a structure, the first
   member of a union. */
static unsigned int brace_dimension_of(TYPE target)
{
    DIMFLAG dimflag;
    unsigned int dim;
    TYPETAG tag = ty_query(target);
    if (is_record(target)) {
        unsigned int n = 0;
        for (MEMBER_LIST m = ty_retrieve_members(target); m; m = m->next)
            n++;
        if (n == 0)
            error("initializer for an incomplete structure or union");
        return tag == TYUNION && n > 0 ? 1 : n;
    }
    if (ty_query(target) != TYARRAY) {
        error("initializer list for non-array type");
        return 0;
    }
    ty_query_array(target, &dimflag, &dim);
    return dimflag == NO_DIM ? UINT_MAX : dim;
}

/* The target type of the first item of a brace list; for an array, of
   every item. */
static TYPE brace_element_of(TYPE target, unsigned int dim)
{
    DIMFLAG dimflag;
    unsigned int d;
    if (dim == 0)
        return ty_build_basic(TYERROR);
    if (is_record(target))
        return ty_retrieve_members(target)->type;
    return ty_query_array(target, &dimflag, &d);
}

/* The member of a structure that follows n members, or null. */
static MEMBER_LIST member_after(TYPE record, unsigned int n)
{
    unsigned int offset;
    return record_member(record, n, &offset);
}

static void skip_padding(unsigned int bytes)
{
    if (bytes > 0)
        init_skip(bytes);
}

static unsigned int member_offset(TYPE record, MEMBER_LIST m)
{
    int offset = 0;
    TYPE type = NULL;
    record_layout(record, m->id, &offset, &type);
    return (unsigned int) offset;
}

/* The end of member m of a structure: its offset and its size. */
static unsigned int member_end(TYPE record, MEMBER_LIST m)
{
    return member_offset(record, m) + ty_sizeof(m->type);
}

/* The target of the item after n items of a brace list: the element of
   an array; for a structure the next member, after the padding that
   comes before it; an error type past the end of the members. */
static TYPE next_item_type(TYPE target, TYPE element, unsigned int n)
{
    if (!is_record(target))
        return element;
    MEMBER_LIST m = member_after(target, n);
    if (ty_query(target) == TYUNION || m == NULL)
        return ty_build_basic(TYERROR);
    MEMBER_LIST prev = member_after(target, n - 1);
    skip_padding(member_offset(target, m) - member_end(target, prev));
    return m->type;
}

/* At the closing brace: too many items is an error, missing trailing
   elements are zero-filled. */
static void end_brace_list(TYPE target, unsigned int dim, TYPE element,
                           unsigned int n)
{
    if (dim == 0)
        return;
    if (dim == UINT_MAX) {
        open_array_items = n;
        return;
    }
    if (is_record(target)) {
        if (n > dim) {
            error("too many items in initializer");
            return;
        }
        skip_padding(ty_sizeof(target) - member_end(target, member_after(target, n - 1)));
        return;
    }
    if (n > dim)
        error("too many items in initializer");
    else if (n < dim)
        init_skip(ty_sizeof(element) * (dim - n));
}
