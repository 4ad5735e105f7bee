%{
/* The grammar of the accepted C subset, which compiler and compiler-dump
   parse with (compiler-ext has a parser of its own, parse.cpp, that calls
   the same operations).  The parser drives the whole compilation: each
   action runs when its production is reduced, so the assembly is written
   in reduction order.  Rule order fixes the
   production numbers, and the tables rely on bison's default reductions:
   a state with a single reduction performs it without a look-ahead. */
#include <cstdio>
#include <vector>

#include "bucket.h"
#include "control.h"
#include "decl.h"
#include "encode.h"
#include "fdecl.h"
#include "init.h"
#include "language.h"
#include "message.h"
#include "stmt.h"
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

int yylex(void);
int yyerror(const char *s);

/* The parser's state type is declared after this prologue. */
template <typename STATE>
static EXPR comma(const STATE *bottom, const STATE *below, EXPR left,
                  EXPR right);

/* The state of the initializer being read: one declarator's at a time. */
static INIT_STATE init_state;
%}

%code requires {
#include <vector>

#include "defs.h"
#include "types.h"
#include "bucket.h"
#include "decl.h"
#include "tree.h"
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
   differ, the actions' functions ask the language record (language.h). */

/* ---- Expressions ---- */

primary_expression
    : identifier                        { $$ = make_var_expr($1); lookup_var($$); }
    | INT_CONSTANT                      { $$ = make_typed_int_const($1, int_const_type); }
    | DOUBLE_CONSTANT                   { $$ = make_scanned_double($1); }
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
                                        { $$ = make_assignment($1, $3, $2); }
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
                                        { $$ = declare_no_declarators($1); }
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
        { $$ = declare_with_initializer(&init_state, $<y_bucket>-2,
                                        insert_decl($<y_bucket>-2, $<y_decl>-1)); }
    ;

initialized_type
    : %empty
                                        { $$ = init_target_type($<y_dlist>0); }
    ;

init_declarator
    : declarator '=' declare_initialized initialized_type initializer
                                        { $$ = end_initialized_declaration(&init_state, $3); }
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
                                        { $$.spec = record_specifier($1); $$.type = $1; }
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
    : assignment_expression             { init_scalar(&init_state, $<y_type>0, $1); }
    ;

brace_dimension
    : %empty                            { $$ = brace_dimension_of($<y_type>-1); }
    ;

brace_element_type
    : %empty                            { $$ = brace_element_of($<y_type>-2, $<y_uint>0); }
    ;

initializer
    : '{' brace_dimension brace_element_type initializer_list comma_opt '}'
                                        { end_brace_list(&init_state, $<y_type>0, $2, $3, $4); }
    ;

comma_opt
    : %empty
    | ','
    ;

initializer_list
    : initializer                       { $$ = 1; }
    ;

repeat_element_type
    : %empty                            { $$ = next_item_type(&init_state, $<y_type>-5, $<y_type>-2, $<y_uint>-1); }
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
                                        { place_case_label($<y_expr>-1); }
    ;

labeled_statement
    : CASE constant_expression ':' case_label statement
    ;

default_label
    : %empty
                                        { place_default_label(); }
    ;

labeled_statement
    : DEFAULT ':' default_label statement
    ;

compound_statement
    : '{' '}'
    | '{' statement_list '}'
    ;

install_locals
    : %empty                            { install_block_locals($<y_dlist>0); }
    ;

compound_statement
    : '{' declaration_list install_locals '}'
    ;

install_locals_before_statements
    : %empty                            { install_block_locals($<y_dlist>0); }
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
                                        { open_function_definition(NULL, $<y_decl>0); }
    ;

function_definition
    : declarator open_int_function compound_statement
                                        { close_fcn(); }
    ;

open_function
    : %empty
        { open_function_definition($<y_bucket>-1, $<y_decl>0); }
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
        if (features.short_circuit && (sym == YYSYMBOL_AND_AND || sym == YYSYMBOL_OR_OR))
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

/* TRUE in the specified language for an abstract declarator inside a
   parameter declaration: below it on the state stack the declaration's
   specifiers come before any type name's. */
template <typename STATE>
static BOOLEAN quiet_abstract(const STATE *bottom, const STATE *top)
{
    if (features.unnamed_parameters)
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

/* A comma expression: where it stands decides whether its left operand
   runs at once. */
template <typename STATE>
static EXPR comma(const STATE *bottom, const STATE *below, EXPR left,
                  EXPR right)
{
    return comma_expression(left, right,
                            in_function() && comma_waits(bottom, below));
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
