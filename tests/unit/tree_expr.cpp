// Expression trees: shapes built by the constructors, implicit conversions,
// operator type rules, constant folding and their diagnostics.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "language.h"
#include "message.h"
#include "symtab.h"
#include "tree.h"
#include "types.h"

namespace {

// ---- a printer of trees and types of the test's own ----

std::string type_str(TYPE t)
{
    // Out-parameters the ty_query calls need. Their values are not printed, so type_str shows
    // pointer, array and function layers but no dimensions, qualifiers or parameters: an array of
    // ten ints is array(int).
    TYPE_QUALIFIER q;
    DIMFLAG df;
    unsigned int dim;
    PARAMSTYLE ps;
    PARAM_LIST params;
    switch (ty_query(t)) {
    case TYSIGNEDINT: return "int";
    case TYDOUBLE: return "double";
    case TYFLOAT: return "float";
    case TYSIGNEDCHAR: return "char";
    case TYUNSIGNEDINT: return "uint";
    case TYSIGNEDLONGINT: return "long";
    case TYERROR: return "error";
    case TYVOID: return "void";
    case TYPTR: return "ptr(" + type_str(ty_query_pointer(t, &q)) + ")";
    case TYARRAY: return "array(" + type_str(ty_query_array(t, &df, &dim)) + ")";
    case TYFUNC: return "func(" + type_str(ty_query_func(t, &ps, &params)) + ")";
    default: return "?";
    }
}

const char *op_str(EXPR_OP op)
{
    // Indexed by the operator's enum value, so the names must stand in the enum's order. An
    // operator added to EXPR_OP needs its name at the same place here, or the ones after it print
    // under wrong names and the expected trees that use them fail.
    static const char *names[] = {
        "CONVERT", "DEREF", "ASSIGN", "POSTINC", "POSTDEC", "PREINC",
        "PREDEC", "INDIRECTION", "ADDRESS", "INDEX", "UPLUS", "UMINUS",
        "MULT", "DIV", "MOD", "PLUS", "MINUS", "LESS", "GREATER", "LESSEQ",
        "GREATEREQ", "EQUAL", "UNEQUAL", "AND", "OR", "COMMA",
        "COMPL", "NOT", "LSHIFT", "RSHIFT", "BITAND", "BITXOR", "BITOR", "TARGET",
        "MEMBER", "EARLY", "RAISED"};
    return names[op];
}

// VAR and constants print as themselves, operators as OP(operands), a
// conversion with its target type, a call as CALL(fcn; args...).
std::string tree_str(EXPR e)
{
    char buf[64];
    switch (e->tag) {
    case VAR: return st_get_id_str(e->u.var.id);
    case INTCONST: return std::to_string(e->u.intconst.val);
    case REALCONST:
        // %g keeps at most six significant digits, so 0.1 prints the same as float and as double;
        // the type column of a case tells them apart. Negative zero prints as -0, which lets a
        // case check the sign.
        snprintf(buf, sizeof buf, "%g", (double) e->u.realconst.val);
        return buf;
    case STRINGCONST: return std::string("\"") + e->u.stringconst.val + "\"";
    case ERROR: return "ERROR";
    case UNOP:
        // The target of a conversion is the type of the node itself, so it is taken from e->type.
        // Without it, conversions to int and to double would look the same.
        if (e->u.unop.op == CONVERT_EOP)
            return "CONVERT<" + type_str(e->type) + ">(" +
                   tree_str(e->u.unop.left) + ")";
        // RAISED has no operand and prints as a bare word, as in PLUS(DEREF(TARGET(x)), RAISED).
        // The recursion must not follow its NULL left.
        if (e->u.unop.left == NULL)
            return op_str(e->u.unop.op);
        return std::string(op_str(e->u.unop.op)) + "(" +
               tree_str(e->u.unop.left) + ")";
    case BINOP:
        return std::string(op_str(e->u.binop.op)) + "(" +
               tree_str(e->u.binop.left) + ", " + tree_str(e->u.binop.right) + ")";
    case CONDOP:
        return "COND(" + tree_str(e->u.condop.cond) + ", " + tree_str(e->u.condop.left) +
               ", " + tree_str(e->u.condop.right) + ")";
    case FCALL: {
        std::string s = "CALL(" + tree_str(e->u.fcall.fcn);
        // args points at the last argument and its next at the first, so stepping before printing
        // gives source order: for f(1, 2.5, x) the handle is x and the walk prints 1, 2.5, x. The
        // loop test comes last because with one argument the first node is already the last.
        ARGLIST last = e->u.fcall.args;
        if (last != NULL) {
            s += ";";
            ARGLIST a = last;
            do {
                a = a->next;
                s += " " + tree_str(a->arg);
            } while (a != last);
        }
        return s + ")";
    }
    }
    return "?";
}

// ---- fixture: global variables in the symbol table, captured diagnostics ----

void install_global(const char *name, TYPE type)
{
    // Fills the record by hand and installs it directly, so no storage is emitted, as
    // make_global_declaration would do. The fields that a variable lookup passes on, such as type,
    // sc, binding and is_ref, all have to be set here.
    ST_DR dr = stdr_alloc();
    dr->tag = GDECL;
    dr->u.decl.type = type;
    dr->u.decl.sc = NO_SC;
    dr->u.decl.binding = 0;
    dr->u.decl.regno = 0;
    dr->u.decl.is_ref = FALSE;
    dr->u.decl.v.global_func_name = NULL;
    dr->u.decl.err = FALSE;
    st_install(st_enter_id(name), dr);
}

void init_globals()
{
    // SetUp calls this before each test, but the globals stay in the symbol table for the whole
    // process, so the work is done once. A second run would declare the same names again.
    static bool done = false;
    if (done)
        return;
    done = true;
    ty_types_init();
    st_init_symtab();
    TYPE int_t = ty_build_basic(TYSIGNEDINT);
    TYPE char_t = ty_build_basic(TYSIGNEDCHAR);
    // The prototype has no parameters, and yet the cases pass arguments to f without a message: a
    // call applies the default promotions to its arguments and reports no mismatch with the
    // parameter list.
    TYPE fn_t = ty_build_func(int_t, PROTOTYPE, NULL);
    // The expected trees depend on these types, so changing one means revisiting the cases that
    // use the name. g and nosuch must stay out of the list, because cases expect them to be
    // undefined.
    install_global("x", int_t);
    install_global("i", int_t);
    install_global("y", int_t);
    install_global("d", ty_build_basic(TYDOUBLE));
    install_global("fl", ty_build_basic(TYFLOAT));
    install_global("c", char_t);
    install_global("u", ty_build_basic(TYUNSIGNEDINT));
    install_global("l", ty_build_basic(TYSIGNEDLONGINT));
    install_global("a", ty_build_array(int_t, DIM_PRESENT, 10));
    install_global("p", ty_build_ptr(int_t, NO_QUAL));
    install_global("q", ty_build_ptr(int_t, NO_QUAL));
    install_global("cp", ty_build_ptr(char_t, NO_QUAL));
    install_global("vp", ty_build_ptr(ty_build_basic(TYVOID), NO_QUAL));
    install_global("f", fn_t);
    install_global("fp", ty_build_ptr(fn_t, NO_QUAL));
}

class TreeExpr : public ::testing::Test {
protected:
    void SetUp() override
    {
        init_globals();
        // Each test gets a stream of its own and so starts with no messages. buf_ and len_ are
        // valid only after a flush or a close, which is why diags() flushes before it reads them.
        errfp = open_memstream(&buf_, &len_);
    }
    void TearDown() override
    {
        // The order matters: closing writes to buf_ for the last time and may move it, so it is
        // freed only afterwards. errfp then goes back to stderr so that nothing writes to the
        // closed stream.
        fclose(errfp);
        free(buf_);
        errfp = stderr;
    }
    // Diagnostics so far, with the line prefix removed.
    std::string diags()
    {
        // The text is cumulative: reading removes nothing, so a caller that wants only new
        // messages has to cut off the old ones by length, as check_cases does.
        fflush(errfp);
        // Built from sc_line() so that the expected texts need no line number. A message that
        // carries another line keeps its prefix and fails the comparison.
        std::string out(buf_, len_), prefix = "line " + std::to_string(sc_line()) + ": ";
        std::string res;
        size_t pos = 0;
        // Handles one line per round. If the last line has no newline, find returns npos, substr
        // takes the rest and pos jumps to the end; the result gets a newline in either case.
        while (pos < out.size()) {
            size_t nl = out.find('\n', pos);
            std::string line = out.substr(pos, nl - pos);
            if (line.compare(0, prefix.size(), prefix) == 0)
                line = line.substr(prefix.size());
            res += line + "\n";
            pos = nl == std::string::npos ? out.size() : nl + 1;
        }
        return res;
    }

    char *buf_ = nullptr;
    size_t len_ = 0;
};

// Builders that read like the source text.
EXPR v(const char *name)
{
    // make_var_expr alone gives the node a default type; lookup_var then fills it from the symbol
    // table. For an undeclared name the lookup reports the error, and constructors given the node
    // return ERROR or leave it out without a second message.
    EXPR e = make_var_expr(st_enter_id(name));
    lookup_var(e);
    return e;
}
EXPR ic(int n) { return make_int_const_expr(n); }
EXPR rc(double d) { return make_float_const_expr(d); }
// The constructor takes char *, hence the cast. The text is the source spelling of the literal
// with its escapes still undecoded: one sizeof case passes a backslash followed by 012.
EXPR sc(const char *s) { return make_string_const_expr(const_cast<char *>(s)); }
EXPR bin(EXPR l, EXPR_OP op, EXPR r) { return make_bin_expr(l, r, op); }
EXPR un(EXPR_OP op, EXPR e) { return make_un_expr(e, op); }
EXPR call(EXPR f, std::vector<EXPR> args)
{
    // insert_actual_arg returns the new handle, so the result has to be stored each time. With no
    // arguments the list stays NULL, which is how f() is passed.
    ARGLIST list = NULL;
    for (EXPR a : args)
        list = insert_actual_arg(a, list);
    return make_fcall_expr(f, list);
}

// build is a function so that the expression is made inside check_cases, after the earlier
// messages have been measured. diags holds whole lines, each ending in a newline. An empty diags
// demands silence, while an empty type only skips the check.
struct Case {
    const char *source;
    std::function<EXPR()> build;
    const char *tree;
    const char *type;   // empty: not checked
    const char *diags;  // expected diagnostic lines
};

void check_cases(const std::vector<Case> &cases, std::function<std::string()> diags)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        // diags() returns all messages of the test so far, so the length before the build marks
        // where this case's own messages start. Messages of earlier cases are thus not counted
        // against later ones.
        std::string before = diags();
        EXPR e = c.build();
        EXPECT_EQ(tree_str(e), c.tree);
        // ERROR nodes must carry a type as well. The check is fatal because type_str reads the
        // type next.
        ASSERT_NE(e->type, nullptr);
        if (*c.type) {
            EXPECT_EQ(type_str(e->type), c.type);
        }
        EXPECT_EQ(diags().substr(before.size()), c.diags);
        if (e->tag == ERROR) {  // statement code fetches error nodes too
            EXPECT_EQ(rvalue(e), e);
        }
    }
}

// ---- trees ----

TEST_F(TreeExpr, TreesOfWellTypedExpressions)
{
    // Reading a variable or an indirection as a value puts DEREF around it, while the left side of
    // an assignment and the operands of ++ and & stay bare: x = i + 1 gives ASSIGN(x,
    // PLUS(DEREF(i), 1)). Arrays and functions used as values are not loaded but get a CONVERT to
    // a pointer, as in a[i], which is *(a + i) spelled out. An integer plus a pointer is swapped,
    // so 1 + p and p + 1 give the same tree.
    std::vector<Case> cases = {
        {"x = i + 1", [] { return bin(v("x"), ASSIGN_EOP, bin(v("i"), PLUS_EOP, ic(1))); },
         "ASSIGN(x, PLUS(DEREF(i), 1))", "int", ""},
        {"d = i", [] { return bin(v("d"), ASSIGN_EOP, v("i")); },
         "ASSIGN(d, CONVERT<double>(DEREF(i)))", "double", ""},
        {"a[i]", [] { return bin(v("a"), INDEX_EOP, v("i")); },
         "INDIRECTION(PLUS(CONVERT<ptr(int)>(a), DEREF(i)))", "int", ""},
        {"p = 0", [] { return bin(v("p"), ASSIGN_EOP, ic(0)); },
         "ASSIGN(p, CONVERT<ptr(int)>(0))", "ptr(int)", ""},
        {"x++", [] { return un(POSTINC_EOP, v("x")); }, "POSTINC(x)", "int", ""},
        {"f(x)", [] { return call(v("f"), {v("x")}); }, "CALL(f; DEREF(x))", "int", ""},
        {"f()", [] { return call(v("f"), {}); }, "CALL(f)", "int", ""},
        {"f(1, 2.5, x) in source order", [] { return call(v("f"), {ic(1), rc(2.5), v("x")}); },
         "CALL(f; 1 2.5 DEREF(x))", "int", ""},
        {"f(fl, c, a, f) promotes its arguments",
         [] { return call(v("f"), {v("fl"), v("c"), v("a"), v("f")}); },
         "CALL(f; CONVERT<double>(DEREF(fl)) CONVERT<int>(DEREF(c)) "
         "CONVERT<ptr(int)>(a) CONVERT<ptr(func(int))>(f))", "int", ""},
        {"fp(1)", [] { return call(v("fp"), {ic(1)}); }, "CALL(DEREF(fp); 1)", "int", ""},
        {"x = 1", [] { return bin(v("x"), ASSIGN_EOP, ic(1)); }, "ASSIGN(x, 1)", "int", ""},
        {"d = 1", [] { return bin(v("d"), ASSIGN_EOP, ic(1)); },
         "ASSIGN(d, CONVERT<double>(1))", "double", ""},
        {"x = 2.5", [] { return bin(v("x"), ASSIGN_EOP, rc(2.5)); },
         "ASSIGN(x, CONVERT<int>(2.5))", "int", ""},
        {"x = u", [] { return bin(v("x"), ASSIGN_EOP, v("u")); },
         "ASSIGN(x, CONVERT<int>(DEREF(u)))", "int", ""},
        {"cp = \"ab\"", [] { return bin(v("cp"), ASSIGN_EOP, sc("ab")); },
         "ASSIGN(cp, CONVERT<ptr(char)>(\"ab\"))", "ptr(char)", ""},
        {"x = y = 3", [] { return bin(v("x"), ASSIGN_EOP, bin(v("y"), ASSIGN_EOP, ic(3))); },
         "ASSIGN(x, ASSIGN(y, 3))", "int", ""},
        {"*p = 1", [] { return bin(un(INDIRECTION_EOP, v("p")), ASSIGN_EOP, ic(1)); },
         "ASSIGN(INDIRECTION(DEREF(p)), 1)", "int", ""},
        {"x = *p", [] { return bin(v("x"), ASSIGN_EOP, un(INDIRECTION_EOP, v("p"))); },
         "ASSIGN(x, DEREF(INDIRECTION(DEREF(p))))", "int", ""},
        {"c + 1", [] { return bin(v("c"), PLUS_EOP, ic(1)); },
         "PLUS(CONVERT<int>(DEREF(c)), 1)", "int", ""},
        {"fl + 1", [] { return bin(v("fl"), PLUS_EOP, ic(1)); },
         "PLUS(CONVERT<double>(DEREF(fl)), CONVERT<double>(1))", "double", ""},
        {"x < d", [] { return bin(v("x"), LESS_EOP, v("d")); },
         "LESS(CONVERT<double>(DEREF(x)), DEREF(d))", "int", ""},
        {"x % 3", [] { return bin(v("x"), MOD_EOP, ic(3)); }, "MOD(DEREF(x), 3)", "int", ""},
        {"p + 1", [] { return bin(v("p"), PLUS_EOP, ic(1)); },
         "PLUS(DEREF(p), 1)", "ptr(int)", ""},
        {"1 + p", [] { return bin(ic(1), PLUS_EOP, v("p")); },
         "PLUS(DEREF(p), 1)", "ptr(int)", ""},
        {"p - q", [] { return bin(v("p"), MINUS_EOP, v("q")); },
         "MINUS(DEREF(p), DEREF(q))", "int", ""},
        {"p - 1", [] { return bin(v("p"), MINUS_EOP, ic(1)); },
         "MINUS(DEREF(p), 1)", "ptr(int)", ""},
        {"p < q", [] { return bin(v("p"), LESS_EOP, v("q")); },
         "LESS(DEREF(p), DEREF(q))", "int", ""},
        {"p == 0", [] { return bin(v("p"), EQUAL_EOP, ic(0)); },
         "EQUAL(DEREF(p), CONVERT<ptr(int)>(0))", "int", ""},
        {"0 != p", [] { return bin(ic(0), UNEQUAL_EOP, v("p")); },
         "UNEQUAL(CONVERT<ptr(int)>(0), DEREF(p))", "int", ""},
        {"p == a", [] { return bin(v("p"), EQUAL_EOP, v("a")); },
         "EQUAL(DEREF(p), CONVERT<ptr(int)>(a))", "int", ""},
        {"+p", [] { return un(UPLUS_EOP, v("p")); }, "UPLUS(DEREF(p))", "ptr(int)", ""},
        {"-c", [] { return un(UMINUS_EOP, v("c")); },
         "UMINUS(CONVERT<int>(DEREF(c)))", "int", ""},
        {"--*p", [] { return un(PREDEC_EOP, un(INDIRECTION_EOP, v("p"))); },
         "PREDEC(INDIRECTION(DEREF(p)))", "int", ""},
        {"&x", [] { return un(ADDRESS_EOP, v("x")); }, "ADDRESS(x)", "ptr(int)", ""},
        {"&f", [] { return un(ADDRESS_EOP, v("f")); }, "ADDRESS(f)", "ptr(func(int))", ""},
        {"&a", [] { return un(ADDRESS_EOP, v("a")); }, "ADDRESS(a)", "ptr(array(int))",
         "WARNING -- `&' before array ignored\n"},
        {"&*p", [] { return un(ADDRESS_EOP, un(INDIRECTION_EOP, v("p"))); },
         "ADDRESS(INDIRECTION(DEREF(p)))", "ptr(int)", ""},
    };
    check_cases(cases, [this] { return diags(); });
}

TEST_F(TreeExpr, TypeErrorsGiveOneMessageAndAnErrorNode)
{
    // -u and p + u name a type because there the ERROR node still carries the operand's type,
    // uint. i[x] gives the indirection message: a subscript is an indirection on a sum, and i + x
    // is a valid int. The last three cases show how errors spread. An ERROR operand makes the
    // result ERROR with no further message, but a bad argument is only left out of the call, which
    // keeps its type int.
    std::vector<Case> cases = {
        {"g(1), g undeclared", [] { return call(v("g"), {ic(1)}); }, "ERROR", "",
         "ERROR -- `g' is undefined\n"},
        {"x(1)", [] { return call(v("x"), {ic(1)}); }, "ERROR", "",
         "ERROR -- expression not of function type\n"},
        {"p = 1", [] { return bin(v("p"), ASSIGN_EOP, ic(1)); }, "ERROR", "",
         "ERROR -- type mismatch in pointer conversion\n"},
        {"p = cp", [] { return bin(v("p"), ASSIGN_EOP, v("cp")); }, "ERROR", "",
         "ERROR -- type mismatch in pointer conversion\n"},
        {"x = p", [] { return bin(v("x"), ASSIGN_EOP, v("p")); }, "ERROR", "",
         "ERROR -- type mismatch in assignment\n"},
        {"x = a", [] { return bin(v("x"), ASSIGN_EOP, v("a")); }, "ERROR", "",
         "ERROR -- type mismatch in assignment\n"},
        {"3 = x", [] { return bin(ic(3), ASSIGN_EOP, v("x")); }, "ERROR", "",
         "ERROR -- left side of assignment is not an l-value\n"},
        {"a = p", [] { return bin(v("a"), ASSIGN_EOP, v("p")); }, "ERROR", "",
         "ERROR -- left side of assignment is not an l-value\n"},
        {"f = 1", [] { return bin(v("f"), ASSIGN_EOP, ic(1)); }, "ERROR", "",
         "ERROR -- left side of assignment is not an l-value\n"},
        {"p + q", [] { return bin(v("p"), PLUS_EOP, v("q")); }, "ERROR", "",
         "ERROR -- noninteger added to pointer\n"},
        {"p + d", [] { return bin(v("p"), PLUS_EOP, v("d")); }, "ERROR", "",
         "ERROR -- noninteger added to pointer\n"},
        {"fp + 1", [] { return bin(v("fp"), PLUS_EOP, ic(1)); }, "ERROR", "",
         "ERROR -- arithmetic on function pointers not allowed\n"},
        {"fp - 1", [] { return bin(v("fp"), MINUS_EOP, ic(1)); }, "ERROR", "",
         "ERROR -- arithmetic on function pointers not allowed\n"},
        {"1 - p", [] { return bin(ic(1), MINUS_EOP, v("p")); }, "ERROR", "",
         "ERROR -- pointer subtracted from nonpointer\n"},
        {"p - cp", [] { return bin(v("p"), MINUS_EOP, v("cp")); }, "ERROR", "",
         "ERROR -- type mismatch in pointer subtraction\n"},
        {"p * 2", [] { return bin(v("p"), MULT_EOP, ic(2)); }, "ERROR", "",
         "ERROR -- illegal pointer operation\n"},
        {"2 % p", [] { return bin(ic(2), MOD_EOP, v("p")); }, "ERROR", "",
         "ERROR -- illegal pointer operation\n"},
        {"d % 2", [] { return bin(v("d"), MOD_EOP, ic(2)); }, "ERROR", "",
         "ERROR -- mod operator requires integer operand\n"},
        {"p < 0", [] { return bin(v("p"), LESS_EOP, ic(0)); }, "ERROR", "",
         "ERROR -- type mismatch in pointer operation\n"},
        {"p >= cp", [] { return bin(v("p"), GREATEREQ_EOP, v("cp")); }, "ERROR", "",
         "ERROR -- type mismatch in pointer operation\n"},
        {"p == cp", [] { return bin(v("p"), EQUAL_EOP, v("cp")); }, "ERROR", "",
         "ERROR -- type mismatch in pointer conversion\n"},
        {"x != p", [] { return bin(v("x"), UNEQUAL_EOP, v("p")); }, "ERROR", "",
         "ERROR -- type mismatch in pointer conversion\n"},
        {"\"ab\" + 1", [] { return bin(sc("ab"), PLUS_EOP, ic(1)); }, "ERROR", "",
         "ERROR -- illegal binary operation on string constants\n"},
        {"1 + \"ab\"", [] { return bin(ic(1), PLUS_EOP, sc("ab")); }, "ERROR", "",
         "ERROR -- illegal binary operation on string constants\n"},
        {"-\"ab\"", [] { return un(UMINUS_EOP, sc("ab")); }, "ERROR", "",
         "ERROR -- illegal unary operation on string constants\n"},
        {"-p", [] { return un(UMINUS_EOP, v("p")); }, "ERROR", "",
         "ERROR -- illegal pointer operation\n"},
        {"*x", [] { return un(INDIRECTION_EOP, v("x")); }, "ERROR", "",
         "ERROR -- indirection on nonpointer type\n"},
        {"i[x]", [] { return bin(v("i"), INDEX_EOP, v("x")); }, "ERROR", "",
         "ERROR -- indirection on nonpointer type\n"},
        {"a++", [] { return un(POSTINC_EOP, v("a")); }, "ERROR", "",
         "ERROR -- cannot increment or decrement nonscalar type\n"},
        {"(x + 1)--", [] { return un(POSTDEC_EOP, bin(v("x"), PLUS_EOP, ic(1))); }, "ERROR", "",
         "ERROR -- operator requires function designator or l-value\n"},
        {"&(x + 1)", [] { return un(ADDRESS_EOP, bin(v("x"), PLUS_EOP, ic(1))); }, "ERROR", "",
         "ERROR -- address operator requires function designator or l-value\n"},
        {"-u", [] { return un(UMINUS_EOP, v("u")); }, "ERROR", "uint",
         "ERROR -- illegal type of operand of unary conversion\n"},
        {"p + u", [] { return bin(v("p"), PLUS_EOP, v("u")); }, "ERROR", "uint",
         "ERROR -- illegal type of operand of unary conversion\n"},
        // one source error, one message, however deep it sits
        {"(g + 1) * 2", [] { return bin(bin(v("g"), PLUS_EOP, ic(1)), MULT_EOP, ic(2)); },
         "ERROR", "", "ERROR -- `g' is undefined\n"},
        {"x = -p", [] { return bin(v("x"), ASSIGN_EOP, un(UMINUS_EOP, v("p"))); }, "ERROR", "",
         "ERROR -- illegal pointer operation\n"},
        {"f(g, 1) drops the bad argument", [] { return call(v("f"), {v("g"), ic(1)}); },
         "CALL(f; 1)", "int", "ERROR -- `g' is undefined\n"},
    };
    check_cases(cases, [this] { return diags(); });
}

// ---- constant folding ----

TEST_F(TreeExpr, ConstantsFoldAsTheyAreBuilt)
{
    // Division truncates towards zero: -7 / 2 is -3 with remainder -1, since -3 * 2 - 1 is -7.
    // Results wrap at 32 bits, so INT_MAX + 1 is -2147483648. INT_MIN / -1 cannot be left to the
    // host's int division, because 2147483648 does not fit and the x86 divide instruction traps on
    // it. NaN compares false except with !=, so NaN <= 1 must not be folded as the opposite of NaN
    // > 1.
    std::vector<Case> cases = {
        {"-5", [] { return un(UMINUS_EOP, ic(5)); }, "-5", "int", ""},
        {"+5", [] { return un(UPLUS_EOP, ic(5)); }, "5", "int", ""},
        {"-2.5", [] { return un(UMINUS_EOP, rc(2.5)); }, "-2.5", "double", ""},
        {"-0.0", [] { return un(UMINUS_EOP, rc(0.0)); }, "-0", "double", ""},
        {"2 * 3 + 1", [] { return bin(bin(ic(2), MULT_EOP, ic(3)), PLUS_EOP, ic(1)); },
         "7", "int", ""},
        {"7 / 2", [] { return bin(ic(7), DIV_EOP, ic(2)); }, "3", "int", ""},
        {"-7 / 2", [] { return bin(un(UMINUS_EOP, ic(7)), DIV_EOP, ic(2)); }, "-3", "int", ""},
        {"-7 % 2", [] { return bin(un(UMINUS_EOP, ic(7)), MOD_EOP, ic(2)); }, "-1", "int", ""},
        {"7 / 2.0", [] { return bin(ic(7), DIV_EOP, rc(2.0)); }, "3.5", "double", ""},
        {"1 - 0.5", [] { return bin(ic(1), MINUS_EOP, rc(0.5)); }, "0.5", "double", ""},
        {"1 < 2.5", [] { return bin(ic(1), LESS_EOP, rc(2.5)); }, "1", "int", ""},
        {"2 < 3", [] { return bin(ic(2), LESS_EOP, ic(3)); }, "1", "int", ""},
        {"3 >= 4", [] { return bin(ic(3), GREATEREQ_EOP, ic(4)); }, "0", "int", ""},
        {"2.0 == 2", [] { return bin(rc(2.0), EQUAL_EOP, ic(2)); }, "1", "int", ""},
        {"3 != 3", [] { return bin(ic(3), UNEQUAL_EOP, ic(3)); }, "0", "int", ""},
        {"-1 < 0 is signed", [] { return bin(un(UMINUS_EOP, ic(1)), LESS_EOP, ic(0)); },
         "1", "int", ""},
        {"INT_MAX + 1", [] { return bin(ic(INT_MAX), PLUS_EOP, ic(1)); },
         "-2147483648", "int", ""},
        {"INT_MIN * -1", [] { return bin(ic(INT_MIN), MULT_EOP, ic(-1)); },
         "-2147483648", "int", ""},
        {"-INT_MIN", [] { return un(UMINUS_EOP, ic(INT_MIN)); }, "-2147483648", "int", ""},
        {"INT_MIN / -1", [] { return bin(ic(INT_MIN), DIV_EOP, ic(-1)); },
         "-2147483648", "int", ""},
        {"INT_MIN % -1", [] { return bin(ic(INT_MIN), MOD_EOP, ic(-1)); }, "0", "int", ""},
        {"NaN == NaN", [] { return bin(rc(NAN), EQUAL_EOP, rc(NAN)); }, "0", "int", ""},
        {"NaN != NaN", [] { return bin(rc(NAN), UNEQUAL_EOP, rc(NAN)); }, "1", "int", ""},
        {"NaN <= 1", [] { return bin(rc(NAN), LESSEQ_EOP, ic(1)); }, "0", "int", ""},
        {"1 / NaN divides", [] { return bin(ic(1), DIV_EOP, rc(NAN)); }, "nan", "double", ""},
    };
    check_cases(cases, [this] { return diags(); });
}

TEST_F(TreeExpr, FoldingErrors)
{
    // -0.0 counts as a zero divisor because it compares equal to 0. A constant pair with one
    // floating operand follows the floating rules, so 1.0 / 0 gets the floating-point message and
    // 5 % 2.0 is refused. In x + 7 / 0 the division reports, and PLUS passes the ERROR on without
    // a message of its own. The && and || cases hold for the specified language; TreeExprFull
    // folds 1 && 0 to 0.
    std::vector<Case> cases = {
        {"7 / 0", [] { return bin(ic(7), DIV_EOP, ic(0)); }, "ERROR", "",
         "ERROR -- division by zero in integer constant folding\n"},
        {"7 % 0", [] { return bin(ic(7), MOD_EOP, ic(0)); }, "ERROR", "",
         "ERROR -- division by zero in integer constant folding\n"},
        {"1.0 / 0", [] { return bin(rc(1.0), DIV_EOP, ic(0)); }, "ERROR", "",
         "ERROR -- division by zero in floating point constant folding\n"},
        {"1 / -0.0", [] { return bin(ic(1), DIV_EOP, un(UMINUS_EOP, rc(0.0))); }, "ERROR", "",
         "ERROR -- division by zero in floating point constant folding\n"},
        {"5 % 2.0", [] { return bin(ic(5), MOD_EOP, rc(2.0)); }, "ERROR", "",
         "ERROR -- mod operation illegal on floating point constant operands\n"},
        {"1 && 0", [] { return bin(ic(1), AND_EOP, ic(0)); }, "ERROR", "",
         "ERROR -- illegal binary operation on constant operands\n"},
        {"1.0 || 0", [] { return bin(rc(1.0), OR_EOP, ic(0)); }, "ERROR", "",
         "ERROR -- illegal binary operation on constant operands\n"},
        {"1[2]", [] { return bin(ic(1), INDEX_EOP, ic(2)); }, "ERROR", "",
         "ERROR -- illegal binary operation on constant operands\n"},
        {"&5", [] { return un(ADDRESS_EOP, ic(5)); }, "ERROR", "",
         "ERROR -- illegal unary operation on constant operand\n"},
        {"5++", [] { return un(POSTINC_EOP, ic(5)); }, "ERROR", "",
         "ERROR -- illegal unary operation on constant operand\n"},
        {"*2.5", [] { return un(INDIRECTION_EOP, rc(2.5)); }, "ERROR", "",
         "ERROR -- illegal unary operation on constant operand\n"},
        {"x + 7 / 0", [] { return bin(v("x"), PLUS_EOP, bin(ic(7), DIV_EOP, ic(0))); },
         "ERROR", "", "ERROR -- division by zero in integer constant folding\n"},
    };
    check_cases(cases, [this] { return diags(); });
}

EXPR cond(EXPR c, EXPR l, EXPR r) { return make_cond_expr(c, l, r); }
// The left operand is passed as a designator and not as a value; make_compound_assign reads the
// old value itself, through TARGET.
EXPR compound(EXPR l, EXPR_OP op, EXPR r) { return make_compound_assign(l, r, op); }

// The operators beyond the arithmetic ones: integer-only operators after
// the promotions, `!' on every scalar, `?:' meeting its branches in one
// type, compound assignment through the TARGET leaf.
TEST_F(TreeExpr, BitwiseConditionalAndCompoundOperators)
{
    // In x += 2 the left side is printed twice: as the destination and inside TARGET, whose DEREF
    // gives the old value. The operation runs in the promoted type and is converted back for the
    // store: c *= d takes char to int to double, multiplies, and converts to char. p -= x follows
    // pointer arithmetic and needs no conversion. A constant condition alone does not fold a
    // conditional, so 1 ? x : 2 keeps its COND.
    std::vector<Case> cases = {
        {"~c", [] { return un(COMPL_EOP, v("c")); }, "COMPL(CONVERT<int>(DEREF(c)))", "int", ""},
        {"!d", [] { return un(NOT_EOP, v("d")); }, "NOT(DEREF(d))", "int", ""},
        {"!a", [] { return un(NOT_EOP, v("a")); }, "NOT(CONVERT<ptr(int)>(a))", "int", ""},
        {"c << x", [] { return bin(v("c"), LSHIFT_EOP, v("x")); },
         "LSHIFT(CONVERT<int>(DEREF(c)), DEREF(x))", "int", ""},
        {"x >> 1 & y | 2 ^ x",
         [] {
             // The nesting spells out C's precedence, shift before & before ^ before |: the source
             // means ((x >> 1) & y) | (2 ^ x). The builders take operands as given, so a case has
             // to group them itself.
             return bin(bin(bin(v("x"), RSHIFT_EOP, ic(1)), BITAND_EOP, v("y")), BITOR_EOP,
                        bin(ic(2), BITXOR_EOP, v("x")));
         },
         "BITOR(BITAND(RSHIFT(DEREF(x), 1), DEREF(y)), BITXOR(2, DEREF(x)))", "int", ""},
        {"x ? y : d", [] { return cond(v("x"), v("y"), v("d")); },
         "COND(DEREF(x), CONVERT<double>(DEREF(y)), DEREF(d))", "double", ""},
        {"d ? p : 0", [] { return cond(v("d"), v("p"), ic(0)); },
         "COND(DEREF(d), DEREF(p), CONVERT<ptr(int)>(0))", "ptr(int)", ""},
        {"x ? a : p", [] { return cond(v("x"), v("a"), v("p")); },
         "COND(DEREF(x), CONVERT<ptr(int)>(a), DEREF(p))", "ptr(int)", ""},
        {"p ? cp : \"no\"", [] { return cond(v("p"), v("cp"), sc("no")); },
         "COND(DEREF(p), DEREF(cp), CONVERT<ptr(char)>(\"no\"))", "ptr(char)", ""},
        {"x ? c : 1", [] { return cond(v("x"), v("c"), ic(1)); },
         "COND(DEREF(x), CONVERT<int>(DEREF(c)), 1)", "int", ""},
        {"1 ? x : 2 does not fold", [] { return cond(ic(1), v("x"), ic(2)); },
         "COND(1, DEREF(x), 2)", "int", ""},
        {"x += 2", [] { return compound(v("x"), PLUS_EOP, ic(2)); },
         "ASSIGN(x, PLUS(DEREF(TARGET(x)), 2))", "int", ""},
        {"c *= d", [] { return compound(v("c"), MULT_EOP, v("d")); },
         "ASSIGN(c, CONVERT<char>(MULT(CONVERT<double>(CONVERT<int>(DEREF(TARGET(c)))), DEREF(d))))",
         "char", ""},
        {"fl -= 1", [] { return compound(v("fl"), MINUS_EOP, ic(1)); },
         "ASSIGN(fl, CONVERT<float>(MINUS(CONVERT<double>(DEREF(TARGET(fl))), CONVERT<double>(1))))",
         "float", ""},
        {"p -= x", [] { return compound(v("p"), MINUS_EOP, v("x")); },
         "ASSIGN(p, MINUS(DEREF(TARGET(p)), DEREF(x)))", "ptr(int)", ""},
        {"a[x] |= 1", [] { return compound(bin(v("a"), INDEX_EOP, v("x")), BITOR_EOP, ic(1)); },
         "ASSIGN(INDIRECTION(PLUS(CONVERT<ptr(int)>(a), DEREF(x))), "
         "BITOR(DEREF(TARGET(INDIRECTION(PLUS(CONVERT<ptr(int)>(a), DEREF(x))))), 1))",
         "int", ""},
    };
    check_cases(cases, [this] { return diags(); });
}

TEST_F(TreeExpr, NewOperatorsFoldAndReportWrongOperands)
{
    // Shift counts use their low five bits: 33 & 31 is 1, so 1 << 33 is 2, and -1 & 31 is 31, so 1
    // << -1 is -2147483648. Right shifts copy the sign: -9 >> 1 is -5, where -9 / 2 gives -4. NaN
    // is unequal to zero and counts as true, so !NaN is 0. 1 ? 2 : 3.5 prints as 2 but has type
    // double, as both branches decide the type. x += p fails in the assignment, since the sum is a
    // valid pointer.
    std::vector<Case> cases = {
        {"~0", [] { return un(COMPL_EOP, ic(0)); }, "-1", "int", ""},
        {"!0.0", [] { return un(NOT_EOP, rc(0.0)); }, "1", "int", ""},
        {"!NaN", [] { return un(NOT_EOP, rc(NAN)); }, "0", "int", ""},
        {"!-3", [] { return un(NOT_EOP, ic(-3)); }, "0", "int", ""},
        {"1 << 31", [] { return bin(ic(1), LSHIFT_EOP, ic(31)); }, "-2147483648", "int", ""},
        {"1 << 33 masks the count", [] { return bin(ic(1), LSHIFT_EOP, ic(33)); }, "2", "int", ""},
        {"1 << -1", [] { return bin(ic(1), LSHIFT_EOP, ic(-1)); }, "-2147483648", "int", ""},
        {"-9 >> 1 is arithmetic", [] { return bin(ic(-9), RSHIFT_EOP, ic(1)); }, "-5", "int", ""},
        {"INT_MIN >> 31", [] { return bin(ic(INT_MIN), RSHIFT_EOP, ic(31)); }, "-1", "int", ""},
        {"0xff & 0x0f", [] { return bin(ic(0xff), BITAND_EOP, ic(0x0f)); }, "15", "int", ""},
        {"5 ^ 3 | 8", [] { return bin(bin(ic(5), BITXOR_EOP, ic(3)), BITOR_EOP, ic(8)); },
         "14", "int", ""},
        {"1 ? 2 : 3", [] { return cond(ic(1), ic(2), ic(3)); }, "2", "int", ""},
        {"0.0 ? 2 : 3.5", [] { return cond(rc(0.0), ic(2), rc(3.5)); }, "3.5", "double", ""},
        {"1 ? 2 : 3.5", [] { return cond(ic(1), ic(2), rc(3.5)); }, "2", "double", ""},
        {"~d", [] { return un(COMPL_EOP, v("d")); }, "ERROR", "",
         "ERROR -- complement operator requires integer operand\n"},
        {"~2.5", [] { return un(COMPL_EOP, rc(2.5)); }, "ERROR", "",
         "ERROR -- complement operator requires integer operand\n"},
        {"d << 1", [] { return bin(v("d"), LSHIFT_EOP, ic(1)); }, "ERROR", "",
         "ERROR -- shift operator requires integer operands\n"},
        {"1.0 >> 1", [] { return bin(rc(1.0), RSHIFT_EOP, ic(1)); }, "ERROR", "",
         "ERROR -- shift operator requires integer operands\n"},
        {"p << 1", [] { return bin(v("p"), LSHIFT_EOP, ic(1)); }, "ERROR", "",
         "ERROR -- illegal pointer operation\n"},
        {"x & d", [] { return bin(v("x"), BITAND_EOP, v("d")); }, "ERROR", "",
         "ERROR -- bitwise operator requires integer operands\n"},
        {"x | 1.5", [] { return bin(v("x"), BITOR_EOP, rc(1.5)); }, "ERROR", "",
         "ERROR -- bitwise operator requires integer operands\n"},
        {"x ? p : d", [] { return cond(v("x"), v("p"), v("d")); }, "ERROR", "",
         "ERROR -- type mismatch in conditional expression\n"},
        {"x ? p : cp", [] { return cond(v("x"), v("p"), v("cp")); }, "ERROR", "",
         "ERROR -- type mismatch in conditional expression\n"},
        {"x ? p : 1", [] { return cond(v("x"), v("p"), ic(1)); }, "ERROR", "",
         "ERROR -- type mismatch in conditional expression\n"},
        {"x %= d", [] { return compound(v("x"), MOD_EOP, v("d")); }, "ERROR", "",
         "ERROR -- mod operator requires integer operand\n"},
        {"d <<= 1", [] { return compound(v("d"), LSHIFT_EOP, ic(1)); }, "ERROR", "",
         "ERROR -- shift operator requires integer operands\n"},
        {"x += p", [] { return compound(v("x"), PLUS_EOP, v("p")); }, "ERROR", "",
         "ERROR -- type mismatch in assignment\n"},
        {"p *= 2", [] { return compound(v("p"), MULT_EOP, ic(2)); }, "ERROR", "",
         "ERROR -- illegal pointer operation\n"},
        {"a += 1", [] { return compound(v("a"), PLUS_EOP, ic(1)); }, "ERROR", "",
         "ERROR -- left side of assignment is not an l-value\n"},
        {"3 += 1", [] { return compound(ic(3), PLUS_EOP, ic(1)); }, "ERROR", "",
         "ERROR -- left side of assignment is not an l-value\n"},
    };
    check_cases(cases, [this] { return diags(); });
}

TYPE basic(TYPETAG t) { return ty_build_basic(t); }
EXPR cast(TYPE t, EXPR e) { return make_cast_expr(t, e); }

// Casts give values (never designators) and fold on constants; sizeof
// gives int constants from types, leaving its operand unevaluated.
TEST_F(TreeExpr, CastsAndSizeof)
{
    // 300 is 256 + 44, so the char cast keeps 44, and adding 1 promotes it to the int 45. 1e10
    // does not fit an int and folds to -2147483648, the result of the x86 conversion instructions.
    // sizeof a is 40, ten ints of 4, so the operand is measured before it turns into a pointer. In
    // the string, \012 is one character and \x41b another, as a hex escape takes every hex digit
    // that follows; with a and the closing null that makes 4.
    std::vector<Case> cases = {
        {"(char) 300", [] { return cast(basic(TYSIGNEDCHAR), ic(300)); }, "44", "char", ""},
        {"(char) 300 + 1 folds", [] { return bin(cast(basic(TYSIGNEDCHAR), ic(300)), PLUS_EOP, ic(1)); },
         "45", "int", ""},
        {"(int) -2.75", [] { return cast(basic(TYSIGNEDINT), rc(-2.75)); }, "-2", "int", ""},
        {"(int) 1e10", [] { return cast(basic(TYSIGNEDINT), rc(1e10)); }, "-2147483648", "int", ""},
        {"(double) 3", [] { return cast(basic(TYDOUBLE), ic(3)); }, "3", "double", ""},
        {"(float) 0.1", [] { return cast(basic(TYFLOAT), rc(0.1)); }, "0.1", "float", ""},
        {"(int) x is a value", [] { return cast(basic(TYSIGNEDINT), v("x")); }, "DEREF(x)", "int", ""},
        {"(char) x", [] { return cast(basic(TYSIGNEDCHAR), v("x")); },
         "CONVERT<char>(DEREF(x))", "char", ""},
        {"(int) p", [] { return cast(basic(TYSIGNEDINT), v("p")); }, "CONVERT<int>(DEREF(p))", "int", ""},
        {"(char *) a", [] { return cast(ty_build_ptr(basic(TYSIGNEDCHAR), NO_QUAL), v("a")); },
         "CONVERT<ptr(char)>(CONVERT<ptr(int)>(a))", "ptr(char)", ""},
        {"(int *) 0 stays a pointer", [] { return cast(ty_build_ptr(basic(TYSIGNEDINT), NO_QUAL), ic(0)); },
         "CONVERT<ptr(int)>(0)", "ptr(int)", ""},
        {"(void) x", [] { return cast(basic(TYVOID), v("x")); }, "CONVERT<void>(DEREF(x))", "void", ""},
        {"(double) p", [] { return cast(basic(TYDOUBLE), v("p")); }, "ERROR", "",
         "ERROR -- illegal cast between pointer and floating type\n"},
        {"(int [3]) x", [] { return cast(ty_build_array(basic(TYSIGNEDINT), DIM_PRESENT, 3), v("x")); },
         "ERROR", "", "ERROR -- cast to array or function type\n"},
        {"sizeof a", [] { return make_sizeof_expr(v("a")); }, "40", "int", ""},
        {"sizeof a[x]", [] { return make_sizeof_expr(bin(v("a"), INDEX_EOP, v("x"))); }, "4", "int", ""},
        {"sizeof c", [] { return make_sizeof_expr(v("c")); }, "1", "int", ""},
        {"sizeof (c + 1)", [] { return make_sizeof_expr(bin(v("c"), PLUS_EOP, ic(1))); }, "4", "int", ""},
        {"sizeof (char) x", [] { return make_sizeof_expr(cast(basic(TYSIGNEDCHAR), v("x"))); },
         "1", "int", ""},
        {"sizeof (char) 1", [] { return make_sizeof_expr(cast(basic(TYSIGNEDCHAR), ic(1))); },
         "1", "int", ""},
        {"sizeof f(1)", [] { return make_sizeof_expr(call(v("f"), {ic(1)})); }, "4", "int", ""},
        {"sizeof \"a\\\\012\\\\x41b\"", [] { return make_sizeof_expr(sc("a\\012\\x41b")); },
         "4", "int", ""},
        {"sizeof d", [] { return make_sizeof_expr(v("d")); }, "8", "int", ""},
        {"sizeof f", [] { return make_sizeof_expr(v("f")); }, "ERROR", "",
         "ERROR -- sizeof applied to a function type\n"},
    };
    check_cases(cases, [this] { return diags(); });
}

// ---- records, free lists, argument lists ----

TEST_F(TreeExpr, LeavesAndFreeLists)
{
    // A string constant has the type char array without a dimension, so its length is not found in
    // the type. dim starts at 99 so that the check for 0 shows that ty_query_array wrote it.
    EXPR s = sc("ab");
    DIMFLAG df;
    unsigned int dim = 99;
    EXPECT_EQ(ty_query(ty_query_array(s->type, &df, &dim)), TYSIGNEDCHAR);
    EXPECT_EQ(df, NO_DIM);
    EXPECT_EQ(dim, 0u);

    // No lookup follows, so the checks below see what make_var_expr sets by itself: an old-style
    // function returning int, with no storage class, even though x is declared as an int.
    EXPR var = make_var_expr(st_enter_id("x"));
    PARAMSTYLE ps;
    // A non-null start value that is never read through. It makes the nullptr check below prove
    // that the query stored a result.
    PARAM_LIST params = (PARAM_LIST)&ps;
    ASSERT_EQ(ty_query(var->type), TYFUNC);
    EXPECT_EQ(ty_query(ty_query_func(var->type, &ps, &params)), TYSIGNEDINT);
    EXPECT_EQ(ps, OLDSTYLE);
    EXPECT_EQ(params, nullptr);
    EXPECT_EQ(var->u.var.sc, NO_SC);

    // folding keeps the left node and releases the right one for reuse
    EXPR l = ic(2), r = ic(3);
    // The folded 5 is written into l itself, so after a fold the left operand no longer holds its
    // old value and the right one is gone.
    EXPECT_EQ(bin(l, PLUS_EOP, r), l);
    // The record freed last is handed out first, so the next allocation must be r. No expression
    // may be allocated or freed in between.
    EXPECT_EQ(e_alloc(), r);
    e_free(NULL);

    ARGLIST a = a_alloc();
    a_free(a);
    // Freeing NULL must leave the free list as it was: a is still the next record handed out.
    a_free(NULL);
    EXPECT_EQ(a_alloc(), a);
}

TEST_F(TreeExpr, ArgumentListIsCircularWithTheLastAsHandle)
{
    // The handle is the newest node and its next is the oldest, so appending needs no walk. After
    // three inserts the ring runs from three to one, two and back to three.
    EXPR one = ic(1), two = ic(2), three = ic(3);
    ARGLIST h = insert_actual_arg(one, NULL);
    EXPECT_EQ(h->next, h);
    h = insert_actual_arg(two, h);
    h = insert_actual_arg(three, h);
    EXPECT_EQ(h->arg, three);
    EXPECT_EQ(h->next->arg, one);
    EXPECT_EQ(h->next->next->arg, two);
    EXPECT_EQ(h->next->next->next, h);
    // An ERROR argument is left out and the handle comes back unchanged.
    EXPECT_EQ(insert_actual_arg(v("nosuch"), h), h);
}

TEST_F(TreeExpr, VariablesTakeTheirDeclaration)
{
    // Installed in an inner block over the global x. Its type, sc, binding and is_ref all differ
    // from the global's, so the checks cannot pass by finding the wrong x.
    ST_DR dr = stdr_alloc();
    dr->tag = LDECL;
    dr->u.decl.type = ty_build_basic(TYDOUBLE);
    dr->u.decl.sc = AUTO_SC;
    dr->u.decl.binding = -12;
    dr->u.decl.is_ref = TRUE;
    st_enter_block();
    st_install(st_enter_id("x"), dr);
    // Looked up while the inner block is open but checked after it is closed, so the node itself
    // has to hold what the declaration said.
    EXPR e = v("x");
    st_exit_block();
    EXPECT_EQ(e->tag, VAR);
    EXPECT_EQ(ty_query(e->type), TYDOUBLE);
    EXPECT_EQ(e->u.var.sc, AUTO_SC);
    EXPECT_EQ(e->u.var.binding, -12);
    EXPECT_EQ(e->u.var.is_ref, TRUE);
    EXPECT_EQ(ty_query(v("x")->type), TYSIGNEDINT);  // the global again
}

// ---- the full language's features ----

// The same inputs under the full language's record: each feature named
// there changes what the specified language refuses or folds.
class TreeExprFull : public TreeExpr {
protected:
    void SetUp() override
    {
        TreeExpr::SetUp();
        // Copies the whole record and then clears one flag; in the other order the copy would undo
        // the change. features is a global, so the setting holds for all code that runs until
        // TearDown.
        features = full_features;
        features.gnu_diagnostics = false;  // the messages in the form the cases spell
    }
    void TearDown() override
    {
        // Other tests in the process expect the specified language. With the full record left in
        // place, 1 && 0 would fold where FoldingErrors expects a message.
        features = specified_features;
        TreeExpr::TearDown();
    }
};

TEST_F(TreeExprFull, FeaturesChangeWhatIsRefused)
{
    // 7 / 0 has no int result, so it stays a DIV with a warning, while 1.0 / 0 folds to inf. x ||
    // y becomes a conditional, which leaves y unevaluated when x is nonzero. x ? p : vp has type
    // void *, but a null pointer constant takes the other branch's type, hence int * for (void *)
    // 0. In x += f(), EARLY holds the call ahead of the assignment and RAISED stands for its
    // value; x -= 1 contains no call and keeps the plain form.
    std::vector<Case> cases = {
        // division_by_zero_runs
        {"7 / 0", [] { return bin(ic(7), DIV_EOP, ic(0)); }, "DIV(7, 0)", "",
         "WARNING -- division by zero\n"},
        {"1.0 / 0", [] { return bin(rc(1.0), DIV_EOP, ic(0)); }, "inf", "", ""},
        // short_circuit
        {"1 && 0", [] { return bin(ic(1), AND_EOP, ic(0)); }, "0", "", ""},
        {"x || y", [] { return bin(v("x"), OR_EOP, v("y")); },
         "COND(DEREF(x), 1, UNEQUAL(DEREF(y), 0))", "", ""},
        // string_operands
        {"!\"a\"", [] { return un(NOT_EOP, sc("a")); }, "NOT(CONVERT<ptr(char)>(\"a\"))", "", ""},
        // wide_integers
        {"u + 1", [] { return bin(v("u"), PLUS_EOP, ic(1)); }, "PLUS(DEREF(u), 1)", "uint", ""},
        {"l = 1", [] { return bin(v("l"), ASSIGN_EOP, ic(1)); }, "ASSIGN(l, CONVERT<long>(1))", "long", ""},
        // void_pointers
        {"p = vp", [] { return bin(v("p"), ASSIGN_EOP, v("vp")); },
         "ASSIGN(p, CONVERT<ptr(int)>(DEREF(vp)))", "ptr(int)", ""},
        {"vp = cp", [] { return bin(v("vp"), ASSIGN_EOP, v("cp")); },
         "ASSIGN(vp, CONVERT<ptr(void)>(DEREF(cp)))", "ptr(void)", ""},
        {"p == vp", [] { return bin(v("p"), EQUAL_EOP, v("vp")); },
         "EQUAL(DEREF(p), CONVERT<ptr(int)>(DEREF(vp)))", "int", ""},
        {"x ? p : vp", [] { return make_cond_expr(v("x"), v("p"), v("vp")); },
         "COND(DEREF(x), CONVERT<ptr(void)>(DEREF(p)), DEREF(vp))", "ptr(void)", ""},
        {"x ? (void *) 0 : p", [] {
             // The cast yields CONVERT<ptr(void)>(0) and not a bare 0, so the null pointer
             // constant has to be recognised through the conversion node.
             return make_cond_expr(v("x"), make_cast_expr(ty_build_ptr(ty_build_basic(TYVOID), NO_QUAL), ic(0)), v("p"));
         }, "COND(DEREF(x), CONVERT<ptr(int)>(CONVERT<ptr(void)>(0)), DEREF(p))", "ptr(int)", ""},
        // pointer_mismatch_warns
        {"p = cp", [] { return bin(v("p"), ASSIGN_EOP, v("cp")); },
         "ASSIGN(p, CONVERT<ptr(int)>(DEREF(cp)))", "ptr(int)",
         "WARNING -- assignment from incompatible pointer type\n"},
        {"p = c", [] { return bin(v("p"), ASSIGN_EOP, v("c")); },
         "ASSIGN(p, CONVERT<ptr(int)>(CONVERT<int>(DEREF(c))))", "ptr(int)",
         "WARNING -- assignment makes pointer from integer without a cast\n"},
        {"x = p", [] { return bin(v("x"), ASSIGN_EOP, v("p")); },
         "ASSIGN(x, CONVERT<int>(DEREF(p)))", "int",
         "WARNING -- assignment makes integer from pointer without a cast\n"},
        {"p = d", [] { return bin(v("p"), ASSIGN_EOP, v("d")); }, "ERROR", "",
         "ERROR -- type mismatch in pointer conversion\n"},
        {"p != cp", [] { return bin(v("p"), UNEQUAL_EOP, v("cp")); },
         "UNEQUAL(DEREF(p), CONVERT<ptr(int)>(DEREF(cp)))", "int",
         "WARNING -- comparison of distinct pointer types lacks a cast\n"},
        {"p == 3", [] { return bin(v("p"), EQUAL_EOP, ic(3)); },
         "EQUAL(DEREF(p), CONVERT<ptr(int)>(3))", "int",
         "WARNING -- comparison between pointer and integer\n"},
        // unsigned_sizeof
        {"sizeof (int)", [] { return make_sizeof_type(ty_build_basic(TYSIGNEDINT)); }, "4", "uint", ""},
        {"sizeof a / sizeof a[0] > -1", [] {
             // The quotient is 10 and unsigned, so -1 is converted to 4294967295 and the
             // comparison is false. With sizes of type int, 10 > -1 would be true.
             return bin(bin(make_sizeof_expr(v("a")), DIV_EOP,
                            make_sizeof_expr(bin(v("a"), INDEX_EOP, ic(0)))),
                        GREATER_EOP, ic(-1));
         }, "0", "", ""},
        // calls_before_compound_target
        {"x += f()", [] { return make_compound_assign(v("x"), call(v("f"), {}), PLUS_EOP); },
         "EARLY(CALL(f), ASSIGN(x, PLUS(DEREF(TARGET(x)), RAISED)))", "int", ""},
        {"x -= 1", [] { return make_compound_assign(v("x"), ic(1), MINUS_EOP); },
         "ASSIGN(x, MINUS(DEREF(TARGET(x)), 1))", "int", ""},
    };
    check_cases(cases, [this] { return diags(); });
}

// ---- internal errors stop the compiler ----

using TreeExprDeathTest = TreeExpr;

// GoogleTest runs suites whose names end in DeathTest before the others, and the alias puts this
// test in such a suite. u + 1 and l = 1 stop the run under the specified language; TreeExprFull
// accepts both as ordinary expressions.
TEST_F(TreeExprDeathTest, InternalErrorsNameTheFunction)
{
    struct {
        const char *source;
        std::function<void()> run;
        const char *text;
    } cases[] = {
        {"x && y", [] { bin(v("x"), AND_EOP, v("y")); }, "make_bin_expr: illegal binary operator"},
        {"x || 1", [] { bin(v("x"), OR_EOP, ic(1)); }, "make_bin_expr: illegal binary operator"},
        {"u + 1", [] { bin(v("u"), PLUS_EOP, ic(1)); },
         "make_binary_conversion: illegal operand for binary convert"},
        {"l = 1", [] { bin(v("l"), ASSIGN_EOP, ic(1)); }, "unexpected type on left of assignment"},
        {"lookup of a constant", [] { lookup_var(ic(1)); },
         "lookup_var: expression is not a variable"},
        {"unary INDEX", [] { un(INDEX_EOP, v("x")); }, "make_un_expr: illegal unary operator"},
        {"unary fold of a variable", [] { constant_fold(v("x"), NULL, UMINUS_EOP); },
         "constant_fold: nonconstant tag for expression"},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.source);
        // EXPECT_EXIT matches the child's stderr, but SetUp has pointed errfp at a memory stream,
        // so it is redirected inside the statement. That happens in the child process alone; the
        // parent's errfp still names the stream that TearDown closes. The pattern accepts any line
        // number.
        EXPECT_EXIT({ errfp = stderr; c.run(); }, ::testing::ExitedWithCode(1),
                    std::string("BUG: line [0-9]+: ") + c.text);
    }
}

}  // namespace
