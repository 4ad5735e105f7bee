// Function definitions: installation over earlier declarations with its
// messages, the parameters seen by the body, and the code bracketing it.
#include <gtest/gtest.h>

#include <string>

#include "backend-x86.h"
#include "control.h"
#include "encode.h"
#include "fdecl.h"
#include "message.h"
#include "support.h"
#include "symtab.h"
#include "tree.h"
#include "types.h"

namespace {

using unit_support::CapturingTest;
using unit_support::trace;

TYPE ty(TYPETAG tag) { return ty_build_basic(tag); }

struct Param {
    const char *name;
    TYPETAG tag;
    bool is_ref;
};

// Appends in the order of ps; an empty ps gives null, which fn takes as no parameters.
PARAM_LIST params(std::initializer_list<Param> ps)
{
    PARAM_LIST first = nullptr, last = nullptr;
    for (const Param &p : ps) {
        PARAM_LIST n = plist_alloc();
        n->id = st_enter_id(p.name);
        n->type = ty(p.tag);
        n->sc = NO_SC;
        n->qu = NO_QUAL;
        n->err = FALSE;
        n->is_ref = p.is_ref;
        n->next = nullptr;
        if (last)
            last->next = n;
        else
            first = n;
        last = n;
        // The head's prev follows the newest node, so the tail can be reached from the head; with
        // one parameter it points to itself.
        first->prev = last;
    }
    return first;
}

TYPE fn(TYPETAG result, PARAM_LIST pl = nullptr)
{
    return ty_build_func(ty(result), PROTOTYPE, pl);
}

DLIST header(const char *name, TYPE type)
{
    DLIST dl = dl_alloc();
    dl->id = st_enter_id(name);
    dl->type = type;
    dl->is_ref = FALSE;
    dl->offset = 0;
    dl->next = nullptr;
    return dl;
}

// The declarator of name(pl) that the header was made from.
DECL fn_declarator(const char *name, PARAM_LIST pl)
{
    // The chain runs from the outside in: the FUNCTION node is returned and the name is its
    // subdecl.
    DECL id = d_alloc();
    id->tag = ID;
    id->u.id.papers = st_enter_id(name);
    DECL f = d_alloc();
    f->tag = FUNCTION;
    f->u.function.params = pl;
    f->u.function.subdecl = id;
    return f;
}

// st_lookup reports the block through its second argument, so b takes the number when the caller
// does not ask for it.
ST_DR lookup(const char *name, int *block = nullptr)
{
    int b;
    return st_lookup(st_enter_id(name), block ? block : &b);
}

// output() ends the capture, so a test with more cases to run calls SetUp() again after it.
class Fdecl : public CapturingTest {
protected:
    // Stops capturing; returns the trace of standard output, keeps stderr.
    std::string output() { return trace(stop_capture()); }
};

TEST_F(Fdecl, DefinitionInstallsFunctionAndParametersForItsBody)
{
    PARAM_LIST pl = params({{"a", TYSIGNEDINT, false},
                            {"b", TYDOUBLE, false},
                            {"r", TYSIGNEDINT, true}});
    open_fcn(header("f", fn(TYSIGNEDINT, pl)));
    EXPECT_STREQ("f", global_static_fname);
    EXPECT_EQ(1, st_get_cur_block());
    ASSERT_NE(nullptr, global_control_stack);
    EXPECT_EQ(CT_FCN, global_control_stack->tag);
    EXPECT_EQ(ty(TYSIGNEDINT), global_control_stack->u.fn.type);
    // Copied now because close_fcn empties the control stack, and the label's name is needed for
    // the expected trace below.
    std::string ret = global_control_stack->u.fn.ret;

    // Bindings are offsets from the frame pointer. The saved frame pointer and return address take
    // 0 to 7, so a is at 8 to 11, the double's argument fills 12 to 19, and r follows at 20. The
    // binding of b is not its argument's place but -8, on the side of the locals.
    struct { const char *name; int binding; BOOLEAN is_ref; } want[] = {
        {"a", 8, FALSE}, {"b", -8, FALSE}, {"r", 20, TRUE}};
    for (const auto &w : want) {
        int block;
        ST_DR dr = lookup(w.name, &block);
        ASSERT_NE(nullptr, dr) << w.name;
        EXPECT_EQ(PDECL, dr->tag) << w.name;
        EXPECT_EQ(1, block) << w.name;
        EXPECT_EQ(AUTO_SC, dr->u.decl.sc) << w.name;
        EXPECT_EQ(w.binding, dr->u.decl.binding) << w.name;
        EXPECT_EQ(w.is_ref, dr->u.decl.is_ref) << w.name;
    }
    // The reference arrives as a pointer, as the trace below shows, yet its entry keeps the type
    // int and carries the reference in is_ref.
    EXPECT_EQ(ty(TYSIGNEDINT), lookup("r")->u.decl.type);   // not a pointer

    close_fcn();
    EXPECT_EQ(nullptr, global_control_stack);
    EXPECT_EQ(0, st_get_cur_block());
    EXPECT_EQ(nullptr, lookup("a"));
    ST_DR f = lookup("f");
    ASSERT_NE(nullptr, f);
    EXPECT_EQ(FDECL, f->tag);
    EXPECT_EQ(NO_SC, f->u.decl.sc);
    // Building the type again must give the same record, since the comparison is of pointers.
    EXPECT_EQ(fn(TYSIGNEDINT, pl), f->u.decl.type);
    // The prologue comes before the function's own label, the parameters are stored in list order,
    // and the return label stands directly before the epilogue so that a return can jump there.
    EXPECT_EQ("b_func_prologue (f)\n"
              "f:\n"
              "b_store_formal_param (signed int)\n"
              "b_store_formal_param (double)\n"
              "b_store_formal_param (pointer)\n" +
                  ret + ":\n" +
                  "b_func_epilogue (f)\n",
              output());
    EXPECT_EQ("", err);
}

// Earlier declaration of the name (installed as the parser would), the
// type of the definition, and the message the definition gets.
struct Redefinition {
    const char *name;
    STDR_TAG earlier_tag;
    // A function rather than a TYPE, so that the type is built while the test runs and not during
    // the table's static initialization.
    TYPE (*earlier_type)();
    const char *err;
};

// Every definition is of type int(), so `ret` differs in its result alone, `twice` is already
// defined and `var` is no function. The names differ to keep one case's definition from being the
// next one's earlier declaration.
const Redefinition redefinitions[] = {
    {"proto", GDECL, [] { return fn(TYSIGNEDINT); }, ""},
    {"ret", GDECL, [] { return fn(TYDOUBLE); },
     "line 1: ERROR -- incompatible return type in function declaration\n"},
    {"twice", FDECL, [] { return fn(TYSIGNEDINT); },
     "line 1: ERROR -- duplicate or incompatible function declaration `twice'\n"},
    {"var", GDECL, [] { return ty(TYSIGNEDINT); },
     "line 1: ERROR -- duplicate or incompatible function declaration `var'\n"},
};

TEST_F(Fdecl, DefinitionReplacesEarlierDeclaration)
{
    for (const Redefinition &r : redefinitions) {
        SCOPED_TRACE(r.name);
        ST_ID id = st_enter_id(r.name);
        ASSERT_TRUE(install_decl(id, r.earlier_type(), r.earlier_tag, NO_SC, 0,
                                 FALSE, 0));
        // Ends the capture that covered the installation, so that err below holds the definition's
        // messages alone.
        output();
        SetUp();
        open_fcn(header(r.name, fn(TYSIGNEDINT)));
        close_fcn();
        output();
        EXPECT_EQ(r.err, err);
        ST_DR dr = lookup(r.name);
        // Holds for the cases with an error too: the definition takes over the entry even when it
        // is reported.
        EXPECT_EQ(FDECL, dr->tag);
        EXPECT_EQ(fn(TYSIGNEDINT), dr->u.decl.type);
        SetUp();
    }
}

TEST_F(Fdecl, HeaderWithoutFunctionStillOpensBodyWithoutPrologue)
{
    // Both headers must leave a state that close_fcn can undo: block 1 open and a control record
    // of type void with a return label.
    struct { const char *name; DLIST header; const char *err; } cases[] = {
        {"null header", nullptr, ""},
        {"int x { }", header("x", ty(TYSIGNEDINT)),
         "line 1: ERROR -- id in function declaration not of function type\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        open_fcn(c.header);
        EXPECT_EQ(1, st_get_cur_block());
        ASSERT_NE(nullptr, global_control_stack);
        EXPECT_EQ(ty(TYVOID), global_control_stack->u.fn.type);
        EXPECT_STREQ("", global_static_fname);
        std::string ret = global_control_stack->u.fn.ret;
        close_fcn();
        EXPECT_EQ(0, st_get_cur_block());
        EXPECT_EQ(ret + ":\nb_func_epilogue ()\n", output());
        EXPECT_EQ(c.err, err);
        // The rejected header must not leave its name in the symbol table.
        EXPECT_EQ(nullptr, lookup("x"));
        SetUp();
    }
}

// A prototype's parameter names stay in the shared function type; the
// body sees the names of the definition when its declarator is given.
TEST_F(Fdecl, BodySeesParameterNamesOfDefinition)
{
    // The types int(int a) and int(int b) are one record, built first with the name a. Without a
    // declarator the body can take its names only from there, so it sees a; with one it sees b.
    struct { const char *fname; bool with_declarator; const char *visible;
             const char *hidden; } cases[] = {
        {"k1", true, "b", "a"},
        {"k2", false, "a", "b"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fname);
        TYPE proto = fn(TYSIGNEDINT, params({{"a", TYSIGNEDINT, false}}));
        install_decl(st_enter_id(c.fname), proto, GDECL, NO_SC, 0, FALSE, 0);
        PARAM_LIST def = params({{"b", TYSIGNEDINT, false}});
        TYPE def_type = fn(TYSIGNEDINT, def);
        ASSERT_EQ(proto, def_type);   // one shared record
        open_fcn(header(c.fname, def_type),
                 c.with_declarator ? fn_declarator(c.fname, def) : nullptr);
        ST_DR seen = lookup(c.visible);
        ASSERT_NE(nullptr, seen);
        EXPECT_EQ(PDECL, seen->tag);
        EXPECT_EQ(8, seen->u.decl.binding);
        EXPECT_EQ(nullptr, lookup(c.hidden));
        close_fcn();
    }
    output();
    EXPECT_EQ("", err);
}

TEST_F(Fdecl, InconsistentStateStops)
{
    // googletest allows one capture of standard output at a time, so the fixture's has to end
    // before the next begins.
    output();
    testing::internal::CaptureStdout();   // keep the dying children's code
    // Each statement runs in a child process that exits, so the blocks and control records it
    // leaves behind do not reach the next one.
    EXPECT_EXIT(
        {
            st_enter_block();
            install_decl(st_enter_id("inner"), ty(TYSIGNEDINT), LDECL, AUTO_SC,
                         -4, FALSE, 0);
            open_fcn(header("inner", fn(TYSIGNEDINT)));
        },
        ::testing::ExitedWithCode(1),
        "BUG: line 1: open_fcn: cannot declare function inside local block #1");
    // The loop's record lies on top where close_fcn expects the function's.
    EXPECT_EXIT(
        {
            open_fcn(header("loopy", fn(TYSIGNEDINT)));
            push_control(CT_LOOP);
            close_fcn();
        },
        ::testing::ExitedWithCode(1),
        "close_fcn: check_control: global control stack is incorrect");
    // Here the top record has the expected tag, so the first check passes; the error is the record
    // still left under it.
    EXPECT_EXIT(
        {
            open_fcn(header("o1", fn(TYSIGNEDINT)));
            push_control(CT_FCN);
            close_fcn();
        },
        ::testing::ExitedWithCode(1), "close_fcn: nonempty control stack");
    EXPECT_EXIT(
        {
            st_enter_block();
            install_store_params(params({{"p", TYSIGNEDINT, false},
                                         {"p", TYSIGNEDINT, false}}));
        },
        ::testing::ExitedWithCode(1),
        "install_params: duplicate parameter declaration");
    testing::internal::GetCapturedStdout();
}

}  // namespace
