%{
/* The grammar of the accepted C subset.  The parser drives the whole
   compilation: each action runs when its production is reduced, so the
   assembly is written in reduction order.  Rule order fixes the
   production numbers, and the tables rely on bison's default reductions:
   a state with a single reduction performs it without a look-ahead. */
#include <cstdio>

#include "message.h"
#include "symtab.h"

/* The parser's stacks start at 200 entries and grow to at most 10000.
   Compiled as C++, the parser only moves its stacks to bigger storage
   when the value union is declared trivially copyable. */
#define YYINITDEPTH 200
#define YYMAXDEPTH 10000
#define YYSTYPE_IS_TRIVIAL 1

extern int column;

int yylex(void);
int yyerror(const char *s);
%}

%code requires {
#include "defs.h"
#include "types.h"
#include "bucket.h"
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
    TYPE y_type;
    BUCKET_PTR y_bucket;
    DECL y_decl;
    DLIST y_dlist;
    EXPR y_expr;
    EXPR_OP y_op;
    PARAM_LIST y_plist;
    ARGLIST y_arglist;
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
%token TYPE_NAME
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
%type <y_op> unary_operator
%type <y_bucket> declaration_specifiers repeat_specifiers
%type <y_typespec> type_specifier
%type <y_dlist> declaration declaration_list init_declarator_list
%type <y_dlist> init_declarator declare_initialized
%type <y_type> initialized_type brace_element_type repeat_element_type
%type <y_uint> brace_dimension initializer_list
%type <y_decl> declarator direct_declarator
%type <y_bool> pointer
%type <y_plist> parameter_type_list parameter_list parameter_declaration
%type <y_string> if_test else_jump switch_start do_top for_start
%type <y_stid> identifier

/* The dangling else: shifting attaches it to the nearest if. */
%expect 1

%start translation_unit

%%

/* A production without action passes its first symbol's value up: the
   parser copies $1 into $$ before any action runs.  The empty actions
   { } keep exactly that behaviour; they mark the productions whose
   value is not of the left side's type (or that are empty), which
   bison's type check would otherwise report. */

/* ---- Expressions ---- */

primary_expression
    : identifier                        { }
    | INT_CONSTANT                      { }
    | DOUBLE_CONSTANT                   { }
    | STRING_LITERAL                    { }
    | '(' expression ')'                { }
    ;

postfix_expression
    : primary_expression
    | postfix_expression '[' expression ']'
    | postfix_expression '(' argument_expression_list_opt ')'
    | postfix_expression '.' identifier
    | postfix_expression ARROW identifier
    | postfix_expression INCREMENT
    | postfix_expression DECREMENT
    ;

argument_expression_list_opt
    : %empty                            { }
    | argument_expression_list
    ;

argument_expression_list
    : assignment_expression             { }
    | argument_expression_list ',' assignment_expression
    ;

unary_expression
    : postfix_expression
    | INCREMENT unary_expression        { }
    | DECREMENT unary_expression        { }
    | unary_operator cast_expression    { }
    | SIZEOF unary_expression           { }
    | SIZEOF '(' type_name ')'          { }
    ;

unary_operator
    : '&'                               { }
    | '*'                               { }
    | '+'                               { }
    | '-'                               { }
    | '~'                               { }
    | '!'                               { }
    ;

cast_expression
    : unary_expression
    | '(' type_name ')' cast_expression { }
    ;

multiplicative_expression
    : cast_expression
    | multiplicative_expression '*' cast_expression
    | multiplicative_expression '/' cast_expression
    | multiplicative_expression '%' cast_expression
    ;

additive_expression
    : multiplicative_expression
    | additive_expression '+' multiplicative_expression
    | additive_expression '-' multiplicative_expression
    ;

shift_expression
    : additive_expression
    | shift_expression SHIFT_LEFT additive_expression
    | shift_expression SHIFT_RIGHT additive_expression
    ;

relational_expression
    : shift_expression
    | relational_expression '<' shift_expression
    | relational_expression '>' shift_expression
    | relational_expression LESS_EQUAL shift_expression
    | relational_expression GREATER_EQUAL shift_expression
    ;

equality_expression
    : relational_expression
    | equality_expression EQUAL_EQUAL relational_expression
    | equality_expression NOT_EQUAL relational_expression
    ;

and_expression
    : equality_expression
    | and_expression '&' equality_expression
    ;

exclusive_or_expression
    : and_expression
    | exclusive_or_expression '^' and_expression
    ;

inclusive_or_expression
    : exclusive_or_expression
    | inclusive_or_expression '|' exclusive_or_expression
    ;

logical_and_expression
    : inclusive_or_expression
    | logical_and_expression AND_AND inclusive_or_expression
    ;

logical_or_expression
    : logical_and_expression
    | logical_or_expression OR_OR logical_and_expression
    ;

conditional_expression
    : logical_or_expression
    | logical_or_expression '?' expression ':' conditional_expression
    ;

assignment_expression
    : conditional_expression
    | unary_expression assignment_operator assignment_expression
    ;

assignment_operator
    : '='
    | STAR_ASSIGN
    | SLASH_ASSIGN
    | PERCENT_ASSIGN
    | PLUS_ASSIGN
    | MINUS_ASSIGN
    | SHIFT_LEFT_ASSIGN
    | SHIFT_RIGHT_ASSIGN
    | AMP_ASSIGN
    | CARET_ASSIGN
    | BAR_ASSIGN
    ;

expression
    : assignment_expression
    | expression ',' assignment_expression
    ;

constant_expression
    : conditional_expression
    ;

expression_opt
    : %empty                            { }
    | expression
    ;

/* ---- Declarations ---- */

declaration
    : declaration_specifiers ';'        { }
    | declaration_specifiers init_declarator_list ';' { }
    ;

declaration_specifiers
    : storage_class_specifier           { }
    | storage_class_specifier declaration_specifiers { }
    | type_specifier                    { }
    | type_specifier declaration_specifiers { }
    | type_qualifier                    { }
    | type_qualifier declaration_specifiers { }
    ;

init_declarator_list
    : init_declarator
    ;

repeat_specifiers
    : %empty                            { }
    ;

init_declarator_list
    : init_declarator_list ',' repeat_specifiers init_declarator
    ;

init_declarator
    : declarator                        { }
    ;

declare_initialized
    : %empty                            { }
    ;

initialized_type
    : %empty                            { }
    ;

init_declarator
    : declarator '=' declare_initialized initialized_type initializer { }
    ;

/* ---- Specifiers ---- */

storage_class_specifier
    : TYPEDEF
    | EXTERN
    | STATIC
    | AUTO
    | REGISTER
    ;

type_specifier
    : VOID                              { }
    | CHAR                              { }
    | SHORT                             { }
    | INT                               { }
    | LONG                              { }
    | FLOAT                             { }
    | DOUBLE                            { }
    | SIGNED                            { }
    | UNSIGNED                          { }
    | struct_or_union_specifier         { }
    | enum_specifier                    { }
    | TYPE_NAME                         { }
    ;

struct_or_union_specifier
    : struct_or_union '{' struct_declaration_list '}'
    | struct_or_union identifier '{' struct_declaration_list '}'
    | struct_or_union identifier
    ;

struct_or_union
    : STRUCT
    | UNION
    ;

struct_declaration_list
    : struct_declaration
    | struct_declaration_list struct_declaration
    ;

struct_declaration
    : specifier_qualifier_list struct_declarator_list ';'
    ;

specifier_qualifier_list
    : type_specifier specifier_qualifier_list_opt
    | type_qualifier specifier_qualifier_list_opt
    ;

specifier_qualifier_list_opt
    : %empty
    | specifier_qualifier_list
    ;

struct_declarator_list
    : struct_declarator
    | struct_declarator_list ',' struct_declarator
    ;

struct_declarator
    : declarator
    | ':' constant_expression
    | declarator ':' constant_expression
    ;

enum_specifier
    : ENUM '{' enumerator_list '}'
    | ENUM identifier '{' enumerator_list '}'
    | ENUM identifier
    ;

/* ---- Declarators, parameters and type names ---- */

enumerator_list
    : enumerator
    | enumerator_list ',' enumerator
    ;

enumerator
    : identifier
    | identifier '=' constant_expression
    ;

type_qualifier
    : CONST
    | VOLATILE
    ;

declarator
    : direct_declarator
    | pointer declarator                { }
    ;

direct_declarator
    : identifier                        { }
    | '(' declarator ')'                { }
    | direct_declarator '[' ']'
    | direct_declarator '[' constant_expression ']'
    | direct_declarator '(' parameter_type_list ')'
    | direct_declarator '(' ')'
    ;

pointer
    : '*' specifier_qualifier_list_opt  { }
    | '&'                               { }
    ;

parameter_type_list
    : parameter_list
    | parameter_list ',' ELLIPSIS
    ;

parameter_list
    : parameter_declaration
    | parameter_list ',' parameter_declaration
    ;

parameter_declaration
    : declaration_specifiers declarator { }
    | declaration_specifiers            { }
    | declaration_specifiers abstract_declarator { }
    ;

type_name
    : specifier_qualifier_list
    | specifier_qualifier_list abstract_declarator
    ;

abstract_declarator
    : pointer
    | direct_abstract_declarator
    | pointer abstract_declarator
    ;

direct_abstract_declarator
    : '(' abstract_declarator ')'
    | '[' ']'
    | '[' constant_expression ']'
    | direct_abstract_declarator '[' ']'
    | direct_abstract_declarator '[' constant_expression ']'
    | '(' ')'
    | '(' parameter_type_list ')'
    | direct_abstract_declarator '(' ')'
    | direct_abstract_declarator '(' parameter_type_list ')'
    ;

/* ---- Initializers ---- */

initializer
    : assignment_expression
    ;

brace_dimension
    : %empty                            { }
    ;

brace_element_type
    : %empty                            { }
    ;

initializer
    : '{' brace_dimension brace_element_type initializer_list comma_opt '}'
    ;

comma_opt
    : %empty
    | ','
    ;

initializer_list
    : initializer                       { }
    ;

repeat_element_type
    : %empty                            { }
    ;

initializer_list
    : initializer_list ',' repeat_element_type initializer
    ;

/* ---- Statements ---- */

statement
    : labeled_statement
    ;

enter_block
    : %empty
    ;

statement
    : enter_block compound_statement
    | expression_statement
    | selection_statement
    | iteration_statement
    | jump_statement
    ;

labeled_statement
    : identifier ':' statement
    ;

case_label
    : %empty
    ;

labeled_statement
    : CASE constant_expression ':' case_label statement
    ;

default_label
    : %empty
    ;

labeled_statement
    : DEFAULT ':' default_label statement
    ;

compound_statement
    : '{' '}'
    | '{' statement_list '}'
    ;

install_locals
    : %empty
    ;

compound_statement
    : '{' declaration_list install_locals '}'
    ;

install_locals_before_statements
    : %empty
    ;

compound_statement
    : '{' declaration_list install_locals_before_statements statement_list '}'
    ;

declaration_list
    : declaration
    | declaration_list declaration
    ;

statement_list
    : statement
    | statement_list statement
    ;

expression_statement
    : expression_opt ';'
    ;

selection_statement
    : IF '(' expression ')' if_test statement
    ;

else_jump
    : %empty                            { }
    ;

selection_statement
    : IF '(' expression ')' if_test statement ELSE else_jump statement
    ;

switch_start
    : %empty                            { }
    ;

selection_statement
    : SWITCH '(' expression ')' switch_start statement
    ;

/* Shared by the if and the if-else production. */
if_test
    : %empty                            { }
    ;

while_test
    : %empty
    ;

iteration_statement
    : WHILE '(' expression ')' while_test statement
    ;

do_top
    : %empty                            { }
    ;

iteration_statement
    : DO do_top statement WHILE '(' expression ')' ';'
    ;

for_start
    : %empty                            { }
    ;

iteration_statement
    : FOR '(' expression_opt ';' expression_opt ';' expression_opt ')' for_start statement
    ;

jump_statement
    : GOTO identifier ';'
    | CONTINUE ';'
    | BREAK ';'
    | RETURN expression_opt ';'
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

open_int_function
    : %empty
    ;

function_definition
    : declarator open_int_function compound_statement
    ;

open_function
    : %empty
    ;

function_definition
    : declaration_specifiers declarator open_function compound_statement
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
