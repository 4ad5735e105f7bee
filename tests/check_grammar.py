#!/usr/bin/env python3
"""Checks the parser tables that bison builds from src/gram.y.

The generated code depends on the exact LALR(1) tables: the production
numbers, the token codes, the number of states and the single dangling-else
conflict.  This runs bison -v on the grammar and compares its report with
the fixed numbering below (bison's report counts from 0, the parser's own
tables from 1, with the accepting production as number 1).
Usage: check_grammar.py [path/to/gram.y]
"""
import pathlib
import re
import subprocess
import sys
import tempfile

TOKENS = """
IDENTIFIER STRING_LITERAL INT_CONSTANT DOUBLE_CONSTANT SIZEOF
ARROW INCREMENT DECREMENT SHIFT_LEFT SHIFT_RIGHT LESS_EQUAL GREATER_EQUAL
EQUAL_EQUAL NOT_EQUAL AND_AND OR_OR
STAR_ASSIGN SLASH_ASSIGN PERCENT_ASSIGN PLUS_ASSIGN MINUS_ASSIGN
SHIFT_LEFT_ASSIGN SHIFT_RIGHT_ASSIGN AMP_ASSIGN CARET_ASSIGN BAR_ASSIGN
TYPE_NAME TYPEDEF EXTERN STATIC AUTO REGISTER
CHAR SHORT INT LONG SIGNED UNSIGNED FLOAT DOUBLE CONST VOLATILE VOID
STRUCT UNION ENUM ELLIPSIS
CASE DEFAULT IF ELSE SWITCH WHILE DO FOR GOTO CONTINUE BREAK RETURN BAD
""".split()

# Number, left side and right side of every production after the first.
PRODUCTIONS = """
2 primary_expression : identifier
3 primary_expression : INT_CONSTANT
4 primary_expression : DOUBLE_CONSTANT
5 primary_expression : STRING_LITERAL
6 primary_expression : '(' expression ')'
7 postfix_expression : primary_expression
8 postfix_expression : postfix_expression '[' expression ']'
9 postfix_expression : postfix_expression '(' argument_expression_list_opt ')'
10 postfix_expression : postfix_expression '.' identifier
11 postfix_expression : postfix_expression ARROW identifier
12 postfix_expression : postfix_expression INCREMENT
13 postfix_expression : postfix_expression DECREMENT
14 argument_expression_list_opt : %empty
15 argument_expression_list_opt : argument_expression_list
16 argument_expression_list : assignment_expression
17 argument_expression_list : argument_expression_list ',' assignment_expression
18 unary_expression : postfix_expression
19 unary_expression : INCREMENT unary_expression
20 unary_expression : DECREMENT unary_expression
21 unary_expression : unary_operator cast_expression
22 unary_expression : SIZEOF unary_expression
23 unary_expression : SIZEOF '(' type_name ')'
24 unary_operator : '&'
25 unary_operator : '*'
26 unary_operator : '+'
27 unary_operator : '-'
28 unary_operator : '~'
29 unary_operator : '!'
30 cast_expression : unary_expression
31 cast_expression : '(' type_name ')' cast_expression
32 multiplicative_expression : cast_expression
33 multiplicative_expression : multiplicative_expression '*' cast_expression
34 multiplicative_expression : multiplicative_expression '/' cast_expression
35 multiplicative_expression : multiplicative_expression '%' cast_expression
36 additive_expression : multiplicative_expression
37 additive_expression : additive_expression '+' multiplicative_expression
38 additive_expression : additive_expression '-' multiplicative_expression
39 shift_expression : additive_expression
40 shift_expression : shift_expression SHIFT_LEFT additive_expression
41 shift_expression : shift_expression SHIFT_RIGHT additive_expression
42 relational_expression : shift_expression
43 relational_expression : relational_expression '<' shift_expression
44 relational_expression : relational_expression '>' shift_expression
45 relational_expression : relational_expression LESS_EQUAL shift_expression
46 relational_expression : relational_expression GREATER_EQUAL shift_expression
47 equality_expression : relational_expression
48 equality_expression : equality_expression EQUAL_EQUAL relational_expression
49 equality_expression : equality_expression NOT_EQUAL relational_expression
50 and_expression : equality_expression
51 and_expression : and_expression '&' equality_expression
52 exclusive_or_expression : and_expression
53 exclusive_or_expression : exclusive_or_expression '^' and_expression
54 inclusive_or_expression : exclusive_or_expression
55 inclusive_or_expression : inclusive_or_expression '|' exclusive_or_expression
56 logical_and_expression : inclusive_or_expression
57 logical_and_expression : logical_and_expression AND_AND inclusive_or_expression
58 logical_or_expression : logical_and_expression
59 logical_or_expression : logical_or_expression OR_OR logical_and_expression
60 conditional_expression : logical_or_expression
61 conditional_expression : logical_or_expression '?' expression ':' conditional_expression
62 assignment_expression : conditional_expression
63 assignment_expression : unary_expression assignment_operator assignment_expression
64 assignment_operator : '='
65 assignment_operator : STAR_ASSIGN
66 assignment_operator : SLASH_ASSIGN
67 assignment_operator : PERCENT_ASSIGN
68 assignment_operator : PLUS_ASSIGN
69 assignment_operator : MINUS_ASSIGN
70 assignment_operator : SHIFT_LEFT_ASSIGN
71 assignment_operator : SHIFT_RIGHT_ASSIGN
72 assignment_operator : AMP_ASSIGN
73 assignment_operator : CARET_ASSIGN
74 assignment_operator : BAR_ASSIGN
75 expression : assignment_expression
76 expression : expression ',' assignment_expression
77 constant_expression : conditional_expression
78 expression_opt : %empty
79 expression_opt : expression
80 declaration : declaration_specifiers ';'
81 declaration : declaration_specifiers init_declarator_list ';'
82 declaration_specifiers : storage_class_specifier
83 declaration_specifiers : storage_class_specifier declaration_specifiers
84 declaration_specifiers : type_specifier
85 declaration_specifiers : type_specifier declaration_specifiers
86 declaration_specifiers : type_qualifier
87 declaration_specifiers : type_qualifier declaration_specifiers
88 init_declarator_list : init_declarator
89 repeat_specifiers : %empty
90 init_declarator_list : init_declarator_list ',' repeat_specifiers init_declarator
91 init_declarator : declarator
92 declare_initialized : %empty
93 initialized_type : %empty
94 init_declarator : declarator '=' declare_initialized initialized_type initializer
95 storage_class_specifier : TYPEDEF
96 storage_class_specifier : EXTERN
97 storage_class_specifier : STATIC
98 storage_class_specifier : AUTO
99 storage_class_specifier : REGISTER
100 type_specifier : VOID
101 type_specifier : CHAR
102 type_specifier : SHORT
103 type_specifier : INT
104 type_specifier : LONG
105 type_specifier : FLOAT
106 type_specifier : DOUBLE
107 type_specifier : SIGNED
108 type_specifier : UNSIGNED
109 type_specifier : struct_or_union_specifier
110 type_specifier : enum_specifier
111 type_specifier : TYPE_NAME
112 struct_or_union_specifier : struct_or_union '{' struct_declaration_list '}'
113 struct_or_union_specifier : struct_or_union identifier '{' struct_declaration_list '}'
114 struct_or_union_specifier : struct_or_union identifier
115 struct_or_union : STRUCT
116 struct_or_union : UNION
117 struct_declaration_list : struct_declaration
118 struct_declaration_list : struct_declaration_list struct_declaration
119 struct_declaration : specifier_qualifier_list struct_declarator_list ';'
120 specifier_qualifier_list : type_specifier specifier_qualifier_list_opt
121 specifier_qualifier_list : type_qualifier specifier_qualifier_list_opt
122 specifier_qualifier_list_opt : %empty
123 specifier_qualifier_list_opt : specifier_qualifier_list
124 struct_declarator_list : struct_declarator
125 struct_declarator_list : struct_declarator_list ',' struct_declarator
126 struct_declarator : declarator
127 struct_declarator : ':' constant_expression
128 struct_declarator : declarator ':' constant_expression
129 enum_specifier : ENUM '{' enumerator_list '}'
130 enum_specifier : ENUM identifier '{' enumerator_list '}'
131 enum_specifier : ENUM identifier
132 enumerator_list : enumerator
133 enumerator_list : enumerator_list ',' enumerator
134 enumerator : identifier
135 enumerator : identifier '=' constant_expression
136 type_qualifier : CONST
137 type_qualifier : VOLATILE
138 declarator : direct_declarator
139 declarator : pointer declarator
140 direct_declarator : identifier
141 direct_declarator : '(' declarator ')'
142 direct_declarator : direct_declarator '[' ']'
143 direct_declarator : direct_declarator '[' constant_expression ']'
144 direct_declarator : direct_declarator '(' parameter_type_list ')'
145 direct_declarator : direct_declarator '(' ')'
146 pointer : '*' specifier_qualifier_list_opt
147 pointer : '&'
148 parameter_type_list : parameter_list
149 parameter_type_list : parameter_list ',' ELLIPSIS
150 parameter_list : parameter_declaration
151 parameter_list : parameter_list ',' parameter_declaration
152 parameter_declaration : declaration_specifiers declarator
153 parameter_declaration : declaration_specifiers
154 parameter_declaration : declaration_specifiers abstract_declarator
155 type_name : specifier_qualifier_list
156 type_name : specifier_qualifier_list abstract_declarator
157 abstract_declarator : pointer
158 abstract_declarator : direct_abstract_declarator
159 abstract_declarator : pointer abstract_declarator
160 direct_abstract_declarator : '(' abstract_declarator ')'
161 direct_abstract_declarator : '[' ']'
162 direct_abstract_declarator : '[' constant_expression ']'
163 direct_abstract_declarator : direct_abstract_declarator '[' ']'
164 direct_abstract_declarator : direct_abstract_declarator '[' constant_expression ']'
165 direct_abstract_declarator : '(' ')'
166 direct_abstract_declarator : '(' parameter_type_list ')'
167 direct_abstract_declarator : direct_abstract_declarator '(' ')'
168 direct_abstract_declarator : direct_abstract_declarator '(' parameter_type_list ')'
169 initializer : assignment_expression
170 brace_dimension : %empty
171 brace_element_type : %empty
172 initializer : '{' brace_dimension brace_element_type initializer_list comma_opt '}'
173 comma_opt : %empty
174 comma_opt : ','
175 initializer_list : initializer
176 repeat_element_type : %empty
177 initializer_list : initializer_list ',' repeat_element_type initializer
178 statement : labeled_statement
179 enter_block : %empty
180 statement : enter_block compound_statement
181 statement : expression_statement
182 statement : selection_statement
183 statement : iteration_statement
184 statement : jump_statement
185 labeled_statement : identifier ':' statement
186 case_label : %empty
187 labeled_statement : CASE constant_expression ':' case_label statement
188 default_label : %empty
189 labeled_statement : DEFAULT ':' default_label statement
190 compound_statement : '{' '}'
191 compound_statement : '{' statement_list '}'
192 install_locals : %empty
193 compound_statement : '{' declaration_list install_locals '}'
194 install_locals_before_statements : %empty
195 compound_statement : '{' declaration_list install_locals_before_statements statement_list '}'
196 declaration_list : declaration
197 declaration_list : declaration_list declaration
198 statement_list : statement
199 statement_list : statement_list statement
200 expression_statement : expression_opt ';'
201 selection_statement : IF '(' expression ')' if_test statement
202 else_jump : %empty
203 selection_statement : IF '(' expression ')' if_test statement ELSE else_jump statement
204 switch_start : %empty
205 selection_statement : SWITCH '(' expression ')' switch_start statement
206 if_test : %empty
207 while_test : %empty
208 iteration_statement : WHILE '(' expression ')' while_test statement
209 do_top : %empty
210 iteration_statement : DO do_top statement WHILE '(' expression ')' ';'
211 for_start : %empty
212 iteration_statement : FOR '(' expression_opt ';' expression_opt ';' expression_opt ')' for_start statement
213 jump_statement : GOTO identifier ';'
214 jump_statement : CONTINUE ';'
215 jump_statement : BREAK ';'
216 jump_statement : RETURN expression_opt ';'
217 translation_unit : external_declaration
218 translation_unit : translation_unit external_declaration
219 external_declaration : function_definition
220 external_declaration : declaration
221 open_int_function : %empty
222 function_definition : declarator open_int_function compound_statement
223 open_function : %empty
224 function_definition : declaration_specifiers declarator open_function compound_statement
225 identifier : IDENTIFIER
"""


def bison_report(grammar):
    with tempfile.TemporaryDirectory() as tmp:
        out = pathlib.Path(tmp) / "gram.cpp"
        proc = subprocess.run(["bison", "-v", "-d", "-o", str(out), grammar],
                              capture_output=True, text=True)
        if proc.returncode != 0 or proc.stderr:
            sys.exit("bison failed or warned:\n" + proc.stderr)
        return (pathlib.Path(tmp) / "gram.output").read_text()


def productions(report):
    """Productions as 'N lhs : rhs' lines, numbered as the parser does."""
    section = report.split("\nGrammar\n", 1)[1].split("\nTerminals", 1)[0]
    found = []
    lhs = None
    for line in section.splitlines():
        m = re.match(r"^\s*(\d+) (\S+): (.*)$", line)
        if m:
            lhs = m.group(2)
        else:
            m = re.match(r"^\s*(\d+)\s+\| (.*)$", line)
            if not m:
                continue
        number, rhs = int(m.group(1)), m.groups()[-1].strip()
        if number == 0:
            continue
        rhs = "%empty" if rhs == "\u03b5" else rhs
        found.append("%d %s : %s" % (number + 1, lhs, rhs))
    return found


def main():
    grammar = sys.argv[1] if len(sys.argv) > 1 else str(
        pathlib.Path(__file__).resolve().parent.parent / "src" / "gram.y")
    report = bison_report(grammar)
    problems = []

    expected = PRODUCTIONS.strip().splitlines()
    actual = productions(report)
    for want, got in zip(expected, actual):
        if want != got:
            problems.append("production: expected '%s', found '%s'" % (want, got))
            break
    if len(expected) != len(actual):
        problems.append("%d productions, expected %d" % (len(actual) + 1,
                                                        len(expected) + 1))

    for code, name in enumerate(TOKENS, 258):
        if not re.search(r"^    %s (<\w+> )?\(%d\)" % (name, code), report, re.M):
            problems.append("token %s should have code %d" % (name, code))

    states = len(re.findall(r"^State \d+$", report, re.M))
    if states != 359:
        problems.append("%d states, expected 359" % states)
    conflicts = re.findall(r"^State \d+ conflicts: (.*)$", report, re.M)
    if conflicts != ["1 shift/reduce"]:
        problems.append("conflicts %s, expected one shift/reduce" % conflicts)

    for p in problems:
        print(p)
    print("grammar tables: %s" % ("FAIL" if problems else "ok"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
