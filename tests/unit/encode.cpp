// The code generator: the back-end operations issued for expression trees
// and statements (seen through the comment line that each operation
// writes), and the storage and initial values of globals (whole text).
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "backend-x86.h"
#include "control.h"
#include "encode.h"
#include "message.h"
#include "support.h"
#include "symtab.h"
#include "tree.h"
#include "types.h"

namespace {

using unit_support::CapturingTest;
using unit_support::trace;

TYPE ty(TYPETAG tag) { return ty_build_basic(tag); }
TYPE ptr(TYPE t) { return ty_build_ptr(t, NO_QUAL); }
TYPE arr(TYPE t, int dim) { return ty_build_array(t, DIM_PRESENT, dim); }
// The parameter list stays null even where a call passes arguments; the encoder goes by the
// argument list in the call node.
TYPE fn(TYPE result) { return ty_build_func(result, PROTOTYPE, nullptr); }

EXPR node(EXPR_TAG tag, TYPE type)
{
    EXPR e = e_alloc();
    e->tag = tag;
    e->type = type;
    return e;
}

// With is_ref set, the slot holds the address of the object and not the object itself, which costs
// one more fetch when the variable is used. The type is that of the object in both cases.
EXPR var(const char *name, TYPE type, STORAGE_CLASS sc, int binding,
         BOOLEAN is_ref = FALSE)
{
    EXPR e = node(VAR, type);
    e->u.var.id = st_enter_id(name);
    e->u.var.sc = sc;
    e->u.var.binding = binding;
    e->u.var.is_ref = is_ref;
    e->u.var.label = nullptr;
    e->u.var.align = 0;
    return e;
}
// NO_SC marks a variable reached by its name, so the binding of 0 has no effect on the trace,
// which shows b_push_ext_addr with the name.
EXPR global(const char *name, TYPE type) { return var(name, type, NO_SC, 0); }
EXPR local(int offset, TYPE type) { return var("loc", type, AUTO_SC, offset); }

EXPR un(EXPR_OP op, TYPE type, EXPR operand)
{
    EXPR e = node(UNOP, type);
    e->u.unop.op = op;
    e->u.unop.left = operand;
    return e;
}
// A variable node carries the type of the object although encoding it pushes an address, so the
// fetch takes the same type and no pointer type is involved.
EXPR deref(EXPR designator) { return un(DEREF_EOP, designator->type, designator); }

EXPR bin(EXPR_OP op, TYPE type, EXPR left, EXPR right)
{
    EXPR e = node(BINOP, type);
    e->u.binop.op = op;
    e->u.binop.left = left;
    e->u.binop.right = right;
    return e;
}

EXPR ic(int val) { return make_int_const_expr(val); }

// A call whose arguments form the circular list that the tree builds.
EXPR call(EXPR fcn, TYPE result, std::initializer_list<EXPR> args)
{
    // The call node holds the last argument, whose next link leads back to the first: for {a, b,
    // c} the handle is c and c->next is a. An empty list leaves the handle null.
    ARGLIST last = nullptr;
    for (EXPR a : args) {
        ARGLIST n = a_alloc();
        n->arg = a;
        if (!last) {
            // A single argument is both first and last, so it points to itself.
            n->next = n;
        } else {
            // The new node takes over the link to the first argument before the old last node is
            // pointed at it; the other way round that link would be lost.
            n->next = last->next;
            last->next = n;
        }
        last = n;
    }
    EXPR e = node(FCALL, result);
    e->u.fcall.fcn = fcn;
    e->u.fcall.args = last;
    return e;
}

// The trace without generated label lines and with generated label names
// reduced to ".LC", since their numbers depend on what ran before.
std::string without_labels(const std::string &text)
{
    std::istringstream in(text);
    std::string line, out;
    while (std::getline(in, line)) {
        // Drops definitions such as ".LC12:" altogether, so where labels are placed is not
        // compared by tests that use this function.
        if (line.rfind(".LC", 0) == 0)
            continue;
        // Names inside an operation are kept in short form: "b_push_ext_addr (.LC12)" becomes
        // "b_push_ext_addr (.LC)", which still shows that a generated label was used.
        out += std::regex_replace(line, std::regex("\\.LC[0-9]+"), ".LC") + "\n";
    }
    return out;
}

class Encode : public CapturingTest {
protected:
    // Death tests read the diagnostics themselves; only the assembly that
    // the dying child writes is kept out of the test log.
    void before_deaths()
    {
        // The running capture has to end first, as googletest refuses a second one. The flags set
        // below record that standard output alone is now being captured; standard error stays free
        // for EXPECT_EXIT, which matches its pattern against it.
        stop_capture();
        testing::internal::CaptureStdout();
        capturing = true;
        with_stderr = false;
    }
};

// ---- expressions ----

struct ExprCase {
    const char *name;
    // A function and not a finished tree, so the nodes are made while the test runs and not during
    // static initialization. Encoding also alters a call's argument list, so a fresh tree is
    // wanted each time.
    EXPR (*build)();
    const char *trace;
};

const ExprCase expr_cases[] = {
    {"call by name: arguments left to right, sizes summed first",
     [] {
         // The 12 bytes are 4 for the int and 8 for the double, known before the first argument is
         // evaluated. The constant 2.0 is stored under a label of its own, which is why a label
         // line appears amid the operations.
         return call(global("f", fn(ty(TYSIGNEDINT))), ty(TYSIGNEDINT),
                     {deref(local(-4, ty(TYSIGNEDINT))),
                      make_float_const_expr(2.0)});
     },
     "b_alloc_arglist (12 bytes)\n"
     "b_push_loc_addr (offset = -4)\n"
     "b_deref (signed int)\n"
     "b_load_arg (signed int)\n"
     "b_push_const_double (2.0000000000000000e+00)\n"
     ".LC0:\n"
     "b_load_arg (double)\n"
     "b_funcall_by_name (f, signed int)\n"},
    {"call without arguments",
     [] { return call(global("g", fn(ty(TYVOID))), ty(TYVOID), {}); },
     "b_alloc_arglist (0 bytes)\n"
     "b_funcall_by_name (g, void)\n"},
    {"call through a pointer: arguments, then the pointer's value",
     [] {
         // The callee is not a plain function name here, so its value is fetched after the
         // arguments are loaded and b_funcall_by_ptr takes it from the stack.
         TYPE fp = ptr(fn(ty(TYDOUBLE)));
         return call(deref(local(-8, fp)), ty(TYDOUBLE), {ic(1)});
     },
     "b_alloc_arglist (4 bytes)\n"
     "b_push_const_int (1)\n"
     "b_load_arg (signed int)\n"
     "b_push_loc_addr (offset = -8)\n"
     "b_deref (pointer)\n"
     "b_funcall_by_ptr (double)\n"},
    {"subscript assignment a[i] = x",
     [] {
         // a[i] is built as *(a + i). The conversion of the array to a pointer writes nothing, the
         // addition scales i by 4, and the indirection writes no fetch, because the assignment
         // needs the address on its left side.
         TYPE i = ty(TYSIGNEDINT);
         EXPR a = un(CONVERT_EOP, ptr(i), global("a", arr(i, 10)));
         EXPR elem = un(INDIRECTION_EOP, i,
                        bin(PLUS_EOP, ptr(i), a, deref(local(-4, i))));
         return bin(ASSIGN_EOP, i, elem, deref(local(-8, i)));
     },
     "b_push_ext_addr (a)\n"
     "b_push_loc_addr (offset = -4)\n"
     "b_deref (signed int)\n"
     "b_ptr_arith_op ( + , signed int, size = 4)\n"
     "b_push_loc_addr (offset = -8)\n"
     "b_deref (signed int)\n"
     "b_assign (signed int)\n"},
    {"pointer difference steps by the pointed-to size",
     [] {
         // The operation names the right operand's type, here a pointer, and the size of 8 comes
         // from the double pointed to, although the result is an int.
         TYPE p = ptr(ty(TYDOUBLE));
         return bin(MINUS_EOP, ty(TYSIGNEDINT), deref(local(-4, p)),
                    deref(local(-8, p)));
     },
     "b_push_loc_addr (offset = -4)\n"
     "b_deref (pointer)\n"
     "b_push_loc_addr (offset = -8)\n"
     "b_deref (pointer)\n"
     "b_ptr_arith_op ( - , pointer, size = 8)\n"},
    {"arithmetic and comparison go by the left type",
     [] {
         // The comparison yields an int but its operation is chosen as double, the type of its
         // operands; going by the result type would compare the wrong kind of values.
         TYPE d = ty(TYDOUBLE);
         EXPR sum = bin(MOD_EOP, ty(TYSIGNEDINT), ic(7), ic(2));
         EXPR cmp = bin(GREATEREQ_EOP, ty(TYSIGNEDINT),
                        un(CONVERT_EOP, d, sum), make_float_const_expr(1.5));
         return un(UMINUS_EOP, ty(TYSIGNEDINT), cmp);
     },
     "b_push_const_int (7)\n"
     "b_push_const_int (2)\n"
     "b_arith_rel_op ( % , signed int)\n"
     "b_convert (signed int -> double)\n"
     "b_push_const_double (1.5000000000000000e+00)\n"
     ".LC1:\n"
     "b_arith_rel_op ( >= , double)\n"
     "b_negate (signed int)\n"},
    {"increments: pointers step by their object, others by 1",
     [] {
         // The operands are bare variables with no fetch, since b_inc_dec needs the address to
         // store the new value. All four arguments take 4 bytes, pointers included, which makes
         // the 16 bytes of the list.
         TYPE cp = ptr(ty(TYSIGNEDCHAR));
         TYPE ip = ptr(ty(TYSIGNEDINT));
         TYPE i = ty(TYSIGNEDINT);
         EXPR a = un(POSTINC_EOP, cp, local(-4, cp));
         EXPR b = un(PREDEC_EOP, ip, local(-8, ip));
         EXPR c = un(PREINC_EOP, i, local(-12, i));
         EXPR d = un(POSTDEC_EOP, i, local(-16, i));
         return call(global("f", fn(i)), i, {a, b, c, d});
     },
     "b_alloc_arglist (16 bytes)\n"
     "b_push_loc_addr (offset = -4)\n"
     "b_inc_dec (pointer, POS-INC)\n"
     "b_load_arg (pointer)\n"
     "b_push_loc_addr (offset = -8)\n"
     "b_inc_dec (pointer, PRE-DEC)\n"
     "b_load_arg (pointer)\n"
     "b_push_loc_addr (offset = -12)\n"
     "b_inc_dec (signed int, PRE-INC)\n"
     "b_load_arg (signed int)\n"
     "b_push_loc_addr (offset = -16)\n"
     "b_inc_dec (signed int, POST-DEC)\n"
     "b_load_arg (signed int)\n"
     "b_funcall_by_name (f, signed int)\n"},
    {"a reference parameter is followed to its object",
     [] {
         // The slot at offset 8 holds an address, so the extra pointer fetch turns the slot's
         // address into the object's. Without it the assignment would overwrite the reference.
         TYPE i = ty(TYSIGNEDINT);
         return bin(ASSIGN_EOP, i, var("r", i, AUTO_SC, 8, TRUE), ic(3));
     },
     "b_push_loc_addr (offset = 8)\n"
     "b_deref (pointer)\n"
     "b_push_const_int (3)\n"
     "b_assign (signed int)\n"},
    {"address, unary plus, array and function conversions emit nothing",
     [] {
         // A variable, a string and a function already leave an address on the stack when encoded,
         // so taking the address or converting to a pointer has nothing to add. Each argument
         // counts 4 bytes.
         TYPE i = ty(TYSIGNEDINT);
         EXPR addr = un(ADDRESS_EOP, ptr(i), global("x", i));
         EXPR plus = un(UPLUS_EOP, i, ic(4));
         EXPR s = un(CONVERT_EOP, ptr(ty(TYSIGNEDCHAR)),
                     make_string_const_expr((char *) "hi"));
         EXPR f = un(CONVERT_EOP, ptr(fn(i)), global("main", fn(i)));
         return call(global("h", fn(i)), i, {addr, plus, s, f});
     },
     "b_alloc_arglist (16 bytes)\n"
     "b_push_ext_addr (x)\n"
     "b_load_arg (pointer)\n"
     "b_push_const_int (4)\n"
     "b_load_arg (signed int)\n"
     "b_push_const_string (\"hi\")\n"
     "b_push_ext_addr (.LC)\n"
     "b_load_arg (pointer)\n"
     "b_push_ext_addr (main)\n"
     "b_load_arg (pointer)\n"
     "b_funcall_by_name (h, signed int)\n"},
};

// googletest finds this function by argument-dependent lookup, so it must stay in the namespace of
// ExprCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const ExprCase &c, std::ostream *os) { *os << c.name; }

// Adds the case parameter to the capturing fixture, so each tree runs as a test of its own with a
// fresh capture.
class EncodeExpr : public Encode,
                   public ::testing::WithParamInterface<ExprCase> {};

TEST_P(EncodeExpr, IssuesOperationsInPostOrder)
{
    b_func_prologue("t");   // constants need the text section
    // Restarting the capture throws the prologue's text away while its effect, the switch to the
    // text section, remains.
    stop_capture();
    start_capture();
    encode_expr(GetParam().build());
    std::string out = stop_capture();
    // Label numbers depend on the order of the cases; compare them apart.
    EXPECT_EQ(without_labels(GetParam().trace), without_labels(trace(out)))
        << GetParam().name;
    EXPECT_EQ("", err);
}

INSTANTIATE_TEST_SUITE_P(Trees, EncodeExpr, ::testing::ValuesIn(expr_cases));

TEST_F(Encode, CallTurnsArgumentListIntoNullTerminatedList)
{
    EXPR a = ic(1), b = ic(2), c = ic(3);
    EXPR e = call(global("f", fn(ty(TYSIGNEDINT))), ty(TYSIGNEDINT), {a, b, c});
    // Points to the last argument, c, while the list is still circular. Encoding cuts the circle
    // behind it, so the handle no longer leads to the first argument afterwards, and code that
    // walks the list has to do so before the call is encoded.
    ARGLIST handle = e->u.fcall.args;
    encode_expr(e);
    stop_capture();
    EXPECT_EQ(nullptr, handle->next);
    EXPECT_EQ(c, handle->arg);
}

TEST_F(Encode, ExpressionStatementDiscardsValueUnlessVoid)
{
    TYPE i = ty(TYSIGNEDINT);
    // The value of x is left on the stack and must be popped, or each such statement would leave
    // the stack deeper. A void call leaves nothing to pop, and a null or erroneous expression
    // writes no code.
    encode_expr_statement(global("x", i));
    encode_expr_statement(call(global("v", fn(ty(TYVOID))), ty(TYVOID), {}));
    encode_expr_statement(nullptr);
    encode_expr_statement(node(ERROR, i));
    EXPECT_EQ("b_push_ext_addr (x)\n"
              "b_pop ()\n"
              "b_alloc_arglist (0 bytes)\n"
              "b_funcall_by_name (v, void)\n",
              trace(stop_capture()));
}

// Pairs a call that must end the program with the text expected on standard error.
struct DeathCase {
    const char *name;
    // Kept as a function so that the fatal call is made inside EXPECT_EXIT, in the child process,
    // and not while the table is set up.
    void (*run)();
    const char *message;
};

const DeathCase expr_deaths[] = {
    {"error node", [] { encode_expr(node(ERROR, ty(TYSIGNEDINT))); },
     "BUG: line 1: encode_expr: unknown expression tag"},
    {"register storage class",
     [] { encode_expr(var("s", ty(TYSIGNEDINT), REGISTER_SC, 0)); },
     "encode_var_expr: illegal storage class for variable"},
    {"short argument",
     [] {
         // Arguments must already be promoted when they reach the encoder: a short should have
         // become an int and a float a double. The encoder adds no conversion itself and stops
         // instead.
         TYPE s = ty(TYSIGNEDSHORTINT);
         encode_expr(call(global("f", fn(s)), s, {deref(global("s", s))}));
     },
     "encode_fcall_expr: unpromoted argument type"},
    {"float argument",
     [] {
         TYPE f = ty(TYFLOAT);
         encode_expr(call(global("f", fn(f)), f, {deref(global("x", f))}));
     },
     "push_args: unconverted float argument"},
    {"logical and", [] { encode_expr(bin(AND_EOP, ty(TYSIGNEDINT), ic(1), ic(2))); },
     "encode_bin_expr: illegal binary operator"},
    {"index left in the tree",
     [] { encode_expr(un(INDEX_EOP, ty(TYSIGNEDINT), ic(1))); },
     "encode_un_expr: illegal unary operator"},
};

TEST_F(Encode, ImpossibleTreesStopWithInternalError)
{
    // Called once before the loop; a single capture serves all the cases.
    before_deaths();
    for (const DeathCase &c : expr_deaths)
        EXPECT_EXIT(c.run(), ::testing::ExitedWithCode(1), c.message) << c.name;
}

// ---- statements ----

TEST_F(Encode, SwitchDispatchComparesInGivenOrderThenDefault)
{
    // The dispatch functions demand an open switch in the frame, so one is opened by hand and
    // closed again after both rounds.
    frame_open_switch();
    encode_dispatch_start();
    encode_case_test(3, (char *) "L3");
    encode_case_test(2, (char *) "L2");
    encode_dispatch_end((char *) "LD");
    encode_dispatch_start();
    encode_case_test(1, (char *) "L1");
    // Without a default the value is still popped, but no jump follows, so control simply runs on
    // behind the dispatch code.
    encode_dispatch_end(nullptr);
    frame_close_construct();
    EXPECT_EQ("b_dispatch (  == ,signed int, 3, L3, pop on jump )\n"
              "b_jump ( destination = L3 )\n"
              "b_dispatch (  == ,signed int, 2, L2, pop on jump )\n"
              "b_jump ( destination = L2 )\n"
              "b_pop ()\n"
              "b_jump ( destination = LD )\n"
              "b_dispatch (  == ,signed int, 1, L1, pop on jump )\n"
              "b_jump ( destination = L1 )\n"
              "b_pop ()\n",
              without_labels(trace(stop_capture())));
}

TEST_F(Encode, ReturnConvertsToResultType)
{
    encode_return(ic(1), ty(TYDOUBLE));
    // A return without a value is encoded as a void return whatever the function's type is, and
    // gives no message at this level.
    encode_return(nullptr, ty(TYDOUBLE));
    EXPECT_EQ("b_push_const_int (1)\n"
              "b_convert (signed int -> double)\n"
              "b_encode_return (double)\n"
              "b_encode_return (void)\n",
              trace(stop_capture()));
    EXPECT_EQ("", err);
}

TEST_F(Encode, ReturnOfValueInVoidFunctionWarnsAndPassesItUnchanged)
{
    encode_return(global("x", ty(TYSIGNEDINT)), ty(TYVOID));
    // The value keeps its own type, signed int, in the return operation, as there is no result
    // type to convert it to.
    EXPECT_EQ("b_push_ext_addr (x)\n"
              "b_encode_return (signed int)\n",
              trace(stop_capture()));
    EXPECT_EQ("line 1: WARNING -- value returned in function returning void\n",
              err);
}

TEST_F(Encode, CondJumpTestsByTypeAndSkipsErrors)
{
    // The constant's value is never set and no push appears in the trace: encode_cond_jump looks
    // at the node for its type and expects the tested value to be on the stack already. TRUE gives
    // NON-ZERO and FALSE gives ZERO.
    encode_cond_jump(node(INTCONST, ty(TYDOUBLE)), TRUE, (char *) "L1");
    // Nothing is written for an erroneous test, so L2 does not occur in the trace.
    encode_cond_jump(node(ERROR, ty(TYSIGNEDINT)), FALSE, (char *) "L2");
    encode_cond_jump(node(VAR, ptr(ty(TYSIGNEDINT))), FALSE, (char *) "L3");
    EXPECT_EQ("b_cond_jump (double, NON-ZERO,\n"
              "             L1)\n"
              "b_cond_jump (pointer, ZERO,\n"
              "             L3)\n",
              trace(stop_capture()));
}

TEST_F(Encode, DispatchOutsideASwitchStops)
{
    before_deaths();
    // An unmatched call is a mistake in the compiler and not in the program being compiled, so it
    // stops the run instead of giving a message and going on.
    EXPECT_EXIT(encode_dispatch_start(), ::testing::ExitedWithCode(1),
                "encode_dispatch_start: no open switch");
    EXPECT_EXIT(frame_close_construct(), ::testing::ExitedWithCode(1),
                "frame_close_construct: no open construct");
}

// ---- global data ----

std::string global_text(const char *id, int align, unsigned size)
{
    // The text ends with the variable's label, so the caller appends what follows it: a .zero line
    // for an uninitialized variable, nothing for one whose values are written separately.
    std::ostringstream s;
    s << "\t\t\t\t# b_global_decl (" << id << ", alignment = " << align
      << ", size = " << size << ")\n"
      << ".globl " << id << "\n\t.data\n\t.align\t" << align << "\n\t.type\t"
      << id << ", @object\n\t.size\t" << id << ", " << size << "\n"
      << id << ":\n";
    return s.str();
}

struct GlobalCase {
    const char *id;
    TYPE (*type)();
    // For an array this is the alignment of the innermost element, not of the whole: the ten chars
    // of "s" need 1.
    int align;
    unsigned size;
};

// Sizes multiply through the dimensions: "m" is 2 rows of 3 doubles, 2 * 3 * 8 = 48, and "b" is 2
// * 3 * 4 = 24.
const GlobalCase global_cases[] = {
    {"a", [] { return ty(TYSIGNEDINT); }, 4, 4},
    {"m", [] { return arr(arr(ty(TYDOUBLE), 3), 2); }, 8, 48},
    {"p", [] { return ptr(ty(TYSIGNEDCHAR)); }, 4, 4},
    {"s", [] { return arr(ty(TYSIGNEDCHAR), 10); }, 1, 10},
    {"b", [] { return arr(arr(ty(TYSIGNEDINT), 3), 2); }, 4, 24},
    {"l", [] { return ty(TYLONGDOUBLE); }, 8, 8},
    {"fp", [] { return ptr(fn(ty(TYSIGNEDINT))); }, 4, 4},
};

TEST_F(Encode, GlobalDeclarationIsAlignedToElementAndZeroFilled)
{
    std::string want;
    for (const GlobalCase &c : global_cases) {
        b_func_prologue("t");   // back in the text section: ".data" again
        want += "\t\t\t\t# b_func_prologue (t)\n\t.text\n.global t\n"
                "\t.type\tt, @function\nt:\n\tpushl\t%ebp\n\tmovl\t%esp, %ebp\n";
        encode_global_decl((char *) c.id, c.type(), FALSE);
        // The fill covers the whole object, so its count repeats the size from the declaration: 48
        // for "m".
        want += global_text(c.id, c.align, c.size) + "\t.zero\t" +
                std::to_string(c.size) + "\n";
    }
    EXPECT_EQ(want, stop_capture());
    EXPECT_EQ("", err);
}

TEST_F(Encode, GlobalWithInitializerIsNotFilledAndFunctionHasNoStorage)
{
    b_func_prologue("t");
    stop_capture();
    start_capture();
    // TRUE says that an initializer follows, so no .zero line may be written; the values come
    // after the label and a fill would push them out of place.
    encode_global_decl((char *) "x", ty(TYSIGNEDINT), TRUE);
    encode_global_decl((char *) "y", ty(TYDOUBLE), TRUE);
    encode_global_decl((char *) "f", fn(ty(TYSIGNEDINT)), FALSE);
    std::string y = global_text("y", 8, 8);
    // The directive is a tab, ".data" and a newline, seven characters. It is written only when the
    // section changes, and "x" has already changed it. The function "f" adds no text at all.
    y.erase(y.find("\t.data\n"), 7);   // already in the data section
    EXPECT_EQ(global_text("x", 4, 4) + y, stop_capture());
}

TEST_F(Encode, GlobalsThatCannotBeLaidOutStop)
{
    before_deaths();
    EXPECT_EXIT(encode_global_decl((char *) "v", ty(TYVOID), FALSE),
                ::testing::ExitedWithCode(1),
                "encode_global_decl: void data type");
    // Twenty-one nested dimensions are one too many. The twenty built further down are still
    // accepted, so the two together fix the limit from both sides.
    TYPE deep = ty(TYSIGNEDINT);
    for (int i = 0; i < 21; i++)
        deep = arr(deep, 1);
    EXPECT_EXIT(encode_global_decl((char *) "d", deep, FALSE),
                ::testing::ExitedWithCode(1), "BUG: line 1: encode_global_decl: ");
    TYPE twenty = ty(TYSIGNEDCHAR);
    for (int i = 0; i < 20; i++)
        twenty = arr(twenty, 1);
    // Ends the capture left open for the death tests and begins a new one, so that the search
    // below sees the text of "t20" alone.
    stop_capture();
    start_capture();
    encode_global_decl((char *) "t20", twenty, TRUE);
    EXPECT_NE(std::string::npos,
              stop_capture().find("# b_global_decl (t20, alignment = 1, size = 1)"));
}

// One row describes one initializer: the target type, the value, and the code, message and result
// it must give.
struct InitCase {
    TYPETAG tag;
    bool is_double;
    // Integer rows are kept as a double as well and cast back to int for the call; the small
    // values in the table survive that exactly.
    double val;
    const char *out;
    const char *err;
    // TRUE means that the initializer was refused, and in those rows no data is written. A mere
    // warning still gives FALSE.
    int result;
};

const char *const int_to_float = "line 1: WARNING -- converting integer to floating point in initializer\n";

// Floating values appear as the integers with the same bits, low word first. The double 1 is
// 0x3FF00000 in its high word, so it gives 0 and then 1072693248; the float 1 is 0x3F800000, or
// 1065353216. Integers are written unreduced, so 300 for a char stays 300. TYERROR is refused
// without a message, and tag 40 is treated like other illegal types.
const InitCase init_cases[] = {
    {TYSIGNEDINT, false, 3, "\t.long\t3\n", "", FALSE},
    {TYUNSIGNEDCHAR, false, 255, "\t.byte\t255\n", "", FALSE},
    {TYSIGNEDCHAR, false, 300, "\t.byte\t300\n", "", FALSE},
    {TYSIGNEDSHORTINT, false, -2, "\t.value\t-2\n", "", FALSE},
    {TYUNSIGNEDINT, false, -1, "\t.long\t-1\n", "", FALSE},
    {TYSIGNEDLONGINT, false, -1, "\t.long\t-1\n", "", FALSE},
    {TYDOUBLE, false, 1, "\t.long\t0\n\t.long\t1072693248\n", int_to_float, FALSE},
    {TYFLOAT, false, 1, "\t.long\t1065353216\n", int_to_float, FALSE},
    {TYLONGDOUBLE, false, 0, "\t.long\t0\n\t.long\t0\n", int_to_float, FALSE},
    {TYPTR, false, 0, "\t.long\t0\n", "", FALSE},
    {TYPTR, false, 5, "", "line 1: ERROR -- type mismatch or nonzero pointer initializer\n", TRUE},
    {TYERROR, false, 1, "", "", TRUE},
    {TYVOID, false, 1, "", "line 1: ERROR -- initializing illegal type\n", TRUE},
    {TYENUM, false, 1, "\t.long\t1\n", "", FALSE},
    {TYARRAY, false, 1, "", "line 1: ERROR -- initializing illegal type\n", TRUE},
    {(TYPETAG) 40, false, 1, "", "line 1: ERROR -- initializing illegal type\n", TRUE},
    {TYDOUBLE, true, 2.5, "\t.long\t0\n\t.long\t1074003968\n", "", FALSE},
    {TYFLOAT, true, -1.0, "\t.long\t-1082130432\n", "", FALSE},
    {TYSIGNEDINT, true, 2.5, "", "line 1: ERROR -- type mismatch in initializer\n", TRUE},
    {TYUNSIGNEDCHAR, true, 1.0, "", "line 1: ERROR -- type mismatch in initializer\n", TRUE},
    {TYPTR, true, 0.0, "", "line 1: ERROR -- type mismatch in initializer\n", TRUE},
    {TYERROR, true, 1.0, "", "", TRUE},
    {TYSTRUCT, true, 1.0, "", "line 1: ERROR -- initializing illegal type\n", TRUE},
};

TEST_F(Encode, SimpleInitializersConvertOrRefuse)
{
    // Ends the fixture's capture, since each row below starts one of its own to get separate
    // output and messages.
    stop_capture();
    for (const InitCase &c : init_cases) {
        SCOPED_TRACE(testing::Message() << "tag " << c.tag << " value " << c.val
                                        << (c.is_double ? " (floating)" : ""));
        start_capture();
        // The two entry points differ in more than the argument type: an integer for a floating
        // target is converted with a warning, while a floating value for an integer target is
        // refused.
        int result = c.is_double ? encode_simple_init_double(c.tag, c.val)
                                 : encode_simple_init_int(c.tag, (int) c.val);
        EXPECT_EQ(c.out, stop_capture());
        EXPECT_EQ(c.err, err);
        EXPECT_EQ(c.result, result);
    }
}

TEST_F(Encode, SizeOfObjectTypes)
{
    // The array of arrays gives 3 * 4 * 4 = 48 bytes. A long double takes 8 like a double, an enum
    // takes 4, and void counts as 1.
    struct { TYPE type; unsigned size; } cases[] = {
        {arr(arr(ty(TYSIGNEDINT), 4), 3), 48},
        {ptr(ty(TYDOUBLE)), 4},
        {ty(TYVOID), 1},
        {ty(TYSIGNEDCHAR), 1},
        {ty(TYUNSIGNEDSHORTINT), 2},
        {ty(TYSIGNEDLONGINT), 4},
        {ty(TYFLOAT), 4},
        {ty(TYLONGDOUBLE), 8},
        {arr(ty(TYDOUBLE), 5), 40},
        {ty_build_enum(st_enter_id("color")), 4},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.size, ty_sizeof(c.type)) << "tag " << ty_query(c.type);
    // An array without a dimension is a user error: the message is given, the size is 0 and the
    // program goes on. Function and error types below stop it.
    EXPECT_EQ(0u, ty_sizeof(ty_build_array(ty(TYSIGNEDCHAR), NO_DIM, 0)));
    // This also stops the first capture, which is what puts the message checked on the next line
    // into err.
    before_deaths();
    EXPECT_EQ("line 1: ERROR -- no defined size for incomplete array type\n", err);
    EXPECT_EXIT(ty_sizeof(fn(ty(TYSIGNEDINT))), ::testing::ExitedWithCode(1),
                "ty_size_of: unsupported typetag");
    EXPECT_EXIT(ty_sizeof(ty(TYERROR)), ::testing::ExitedWithCode(1),
                "ty_size_of: unsupported typetag");
}

TEST_F(Encode, FrameForwarders)
{
    encode_fcn_entry((char *) "fwd");
    EXPECT_STREQ("fwd", global_static_fname);
    // The first parameter lies at 8, above the saved %ebp and the return address.
    EXPECT_EQ(8, store_formal_param(ty(TYSIGNEDINT), FALSE));
    // The result is a place among the locals and not the one where the double was passed. It still
    // uses up 8 bytes of the argument area, 12 to 19, which is why the next parameter is found at
    // 20.
    EXPECT_EQ(-8, store_formal_param(ty(TYDOUBLE), FALSE));
    EXPECT_EQ(20, store_formal_param(ty(TYDOUBLE), TRUE));   // as a pointer
    // The double already holds 8 bytes, 12 more make 20, and this is rounded up to 24.
    EXPECT_EQ(-24, alloc_local_vars(12));
    encode_fcn_exit();
    EXPECT_EQ("b_func_prologue (fwd)\n"
              "fwd:\n"
              "b_store_formal_param (signed int)\n"
              "b_store_formal_param (double)\n"
              "b_store_formal_param (pointer)\n"
              "b_alloc_local_vars ( size = 12 )\n"
              "b_func_epilogue (fwd)\n",
              trace(stop_capture()));
}

// How each block of locals is reserved, as the frame decides it: the
// instructions that the reservations write, one per nonempty block.
std::string reservations(const std::string &asm_text)
{
    // Keeps the subl and leal instructions and the b_keep_top_below comment, in the order they
    // were written. Leading tabs, blanks and "#" are stripped so that instructions and comment
    // lines compare alike.
    std::istringstream in(asm_text);
    std::string line, out;
    while (std::getline(in, line))
        if (line.rfind("\tsubl", 0) == 0 || line.rfind("\tleal", 0) == 0
            || line.find("b_keep_top_below") != std::string::npos)
            out += line.substr(line.find_first_not_of("\t #")) + "\n";
    return out;
}

TEST_F(Encode, FrameReservesWithSublOnlyWhereCodeRunsOnce)
{
    {
        encode_fcn_entry((char *) "f");
        alloc_local_vars(4);          // runs once: relative
        frame_open_if();
        alloc_local_vars(4);          // at most once: relative, but it may
        frame_close_if();             // be skipped, which unsettles the
        alloc_local_vars(4);          // frame: the rest is set from %ebp
        encode_fcn_exit();
        encode_fcn_entry((char *) "g");
        frame_open_loop();
        alloc_local_vars(4);          // in a loop: set from %ebp
        frame_close_construct();
        alloc_local_vars(4);          // and so is the rest
        encode_fcn_exit();
        encode_fcn_entry((char *) "h");
        alloc_local_vars(4);          // a new function starts settled
        encode_fcn_exit();
    }
    std::string out = stop_capture();
    // Blocks of 4 bytes take 8 each, so the offsets run 8, 16, 24. A relative subl is right only
    // if the stack pointer is known to be at the previous offset; after a skipped or repeated
    // block it may not be, and leal sets it from %ebp whatever came before.
    EXPECT_EQ("subl\t$8, %esp\n"
              "subl\t$8, %esp\n"
              "leal\t-24(%ebp), %esp\n"
              "leal\t-8(%ebp), %esp\n"
              "leal\t-16(%ebp), %esp\n"
              "subl\t$8, %esp\n",
              reservations(out));
}

TEST_F(Encode, LocalsOfASwitchHeadAreReservedAgainByItsDispatch)
{
    {
        encode_fcn_entry((char *) "f");
        frame_open_switch();
        alloc_local_vars(4);          // before the first label
        frame_open_loop();
        // The loop is the innermost construct here, yet the label counts for the switch around it.
        // From this point the switch's head is over, and later locals are no longer part of what
        // the dispatch must reserve again.
        frame_switch_labelled();      // a case inside a loop of the switch
        frame_close_construct();
        alloc_local_vars(4);          // after it: not skipped by the jump
        // The jump to the dispatch code passes over the head, so its reservation has not been
        // carried out on that path. The dispatch makes up for it while keeping the switch value,
        // which is on top of the stack, below the head's locals.
        encode_dispatch_start();
        frame_close_construct();
        frame_open_switch();
        frame_switch_labelled();
        alloc_local_vars(4);
        encode_dispatch_start();      // nothing was skipped
        frame_close_construct();
        encode_fcn_exit();
    }
    std::string out = stop_capture();
    // The head's local ends at -8, and the switch value moves below it, giving the second leal to
    // -16. The local in the second switch comes after a label, so it is reserved once at -24 and
    // its dispatch writes nothing.
    EXPECT_EQ("subl\t$8, %esp\n"
              "leal\t-16(%ebp), %esp\n"
              "b_keep_top_below (offset = -8)\n"
              "leal\t-16(%ebp), %esp\n"   // below the head's locals
              "leal\t-24(%ebp), %esp\n",
              reservations(out));
}

}  // namespace
