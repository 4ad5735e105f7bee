%{
/* placeholder grammar, replaced by the real one */
int yylex(void);
int yyerror(const char *s);
%}
%token IDENTIFIER
%%
translation_unit: IDENTIFIER ;
%%
int yyerror(const char *) { return 0; }
