// Data records: the record printer, the truth-value printer and the
// whole-table dump with the records of a small program.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "message.h"
#include "support.h"
#include "symtab.h"
#include "types.h"

namespace {

using unit_support::diagnostics_of;
using unit_support::exactly;

// Fills the u.decl member that the GDECL, PDECL, LDECL and FDECL records of these tests share, so
// one helper serves all four tags. Each call allocates a new record, which the callers pass to
// stdr_dump or install in the symbol table.
ST_DR decl(STDR_TAG tag, TYPE type, STORAGE_CLASS sc, BOOLEAN is_ref,
           BOOLEAN err)
{
    ST_DR dr = stdr_alloc();
    dr->tag = tag;
    dr->u.decl.type = type;
    dr->u.decl.sc = sc;
    dr->u.decl.binding = 0;
    dr->u.decl.is_ref = is_ref;
    dr->u.decl.err = err;
    return dr;
}

TYPE signed_int() { return ty_build_basic(TYSIGNEDINT); }

// A prototype function returning signed int with one parameter a.
TYPE func_of_a()
{
    PARAM_LIST p = plist_alloc();
    p->id = st_enter_id("a");
    p->type = signed_int();
    p->sc = NO_SC;
    p->qu = NO_QUAL;
    p->err = FALSE;
    p->is_ref = FALSE;
    p->next = nullptr;
    // In this one-element list next is null but prev points back at the node itself, so prev is
    // not an end marker.
    p->prev = p;
    return ty_build_func(signed_int(), PROTOTYPE, p);
}

class Records : public ::testing::Test {
protected:
    // Runs once per test suite, before the first SetUp, because the tests build their types with
    // ty_build_basic and the other builders.
    static void SetUpTestSuite() { ty_types_init(); }
    void SetUp() override
    {
        errfp = stderr;
        // Each test starts from a newly initialised table; TableDumpOfASmallProgram relies on this
        // when it expects its first dump to be empty.
        st_init_symtab();
        // st_dump reaches the records through this hook, which is why the table texts below
        // contain the same record layout that RecordDump checks directly.
        st_establish_data_dump_func(stdr_dump);
        st_establish_tdata_dump_func(stdr_dump);
    }
};

using RecordsDeath = Records;

TEST_F(Records, PrintBoolean)
{
    // Any nonzero value must print as TRUE, so 2 and -1 are tried as well as 1.
    const struct { BOOLEAN b; const char *text; } cases[] = {
        {0, "FALSE"}, {1, "TRUE"}, {2, "TRUE"}, {-1, "TRUE"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(diagnostics_of([&] { print_boolean(c.b); }), c.text) << c.b;
}

TEST_F(Records, RecordDump)
{
    ST_DR econst = stdr_alloc();
    econst->tag = ECONST;
    econst->u.econst.type = signed_int();
    econst->u.econst.val = -3;
    ST_DR tag = stdr_alloc();
    tag->tag = TAG;
    tag->u.stag.type = ty_build_basic(TYDOUBLE);
    ST_DR type_name = stdr_alloc();
    type_name->tag = TYPENAME;
    type_name->u.type_name.type = ty_build_basic(TYUNSIGNEDCHAR);

    // The PDECL row passes 2 as is_ref and still expects TRUE, as in PrintBoolean. The FDECL row
    // shows the parameter line printed in the middle of the type, between the parentheses. A null
    // record gives a single line without a leading tab.
    const struct { ST_DR dr; const char *text; } cases[] = {
        {nullptr, "<null>\n"},
        {decl(GDECL, signed_int(), NO_SC, FALSE, FALSE),
         "\tGDECL\n"
         "\t\ttype = signed int\n"
         "\t\tstorage class = <no storage class>\n"
         "\t\treference parameter = FALSE\n"
         "\t\terror = FALSE\n"},
        {decl(PDECL, ty_build_ptr(signed_int(), NO_QUAL), AUTO_SC, 2, FALSE),
         "\tPDECL\n"
         "\t\ttype = <no qual> pointer to signed int\n"
         "\t\tstorage class = auto\n"
         "\t\treference parameter = TRUE\n"
         "\t\terror = FALSE\n"},
        {decl(LDECL, ty_build_basic(TYDOUBLE), AUTO_SC, FALSE, TRUE),
         "\tLDECL\n"
         "\t\ttype = double\n"
         "\t\tstorage class = auto\n"
         "\t\treference parameter = FALSE\n"
         "\t\terror = TRUE\n"},
        {decl(FDECL, func_of_a(), NO_SC, FALSE, FALSE),
         "\tFDECL\n"
         "\t\ttype = function prototype (\n"
         "\tparam: id a; type signed int\n"
         "\t\t)\t\treturning signed int\n"
         "\t\tstorage class = <no storage class>\n"
         "\t\treference parameter = FALSE\n"
         "\t\terror = FALSE\n"},
        {econst, "\tECONST\n\t\ttype = signed int\n\t\tvalue = -3\n"},
        {tag, "\tTAG\n\t\ttype = double\n"},
        {type_name, "\tTYPENAME\n\t\ttype = unsigned char\n"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(diagnostics_of([&] { stdr_dump(c.dr); }), c.text) << c.text;
}

TEST_F(RecordsDeath, IllegalTag)
{
    ST_DR dr = stdr_alloc();
    dr->tag = (STDR_TAG)7;
    // The dump ends the process, so EXPECT_EXIT runs it in a child and checks both exit status 1
    // and the text on stderr.
    EXPECT_EXIT(stdr_dump(dr), ::testing::ExitedWithCode(1),
                exactly("BUG: line 1: illegal tag in \"stdr_dump\"\n"));
}

TEST_F(Records, TableDumpOfASmallProgram)
{
    EXPECT_EQ(diagnostics_of(st_dump), "");

    // The state after "int x; main() { int i; }": main's body block was
    // left, so i keeps only its identifier line.
    ST_ID main_id = st_enter_id("main");
    // main is entered before x, yet x is installed first. The expected dumps list i, x, main, the
    // reverse of the st_enter_id calls and not the order of installation.
    ST_ID x = st_enter_id("x");
    EXPECT_TRUE(st_install(x, decl(GDECL, signed_int(), NO_SC, FALSE, FALSE)));
    // A null parameter list gets its own line in the dump, unlike the list from func_of_a.
    TYPE func = ty_build_func(signed_int(), PROTOTYPE, nullptr);
    EXPECT_TRUE(st_install(main_id, decl(FDECL, func, NO_SC, FALSE, FALSE)));

    const std::string x_text =
        "\n\n        Dump: Id  = x\n"
        "\n        Dump: VAR Stack. \n"
        "            Dump: block num =0\n"
        "\tGDECL\n"
        "\t\ttype = signed int\n"
        "\t\tstorage class = <no storage class>\n"
        "\t\treference parameter = FALSE\n"
        "\t\terror = FALSE\n";
    const std::string main_text =
        "\n\n        Dump: Id  = main\n"
        "\n        Dump: VAR Stack. \n"
        "            Dump: block num =0\n"
        "\tFDECL\n"
        "\t\ttype = function prototype\n"
        "\t<parameter list is null>\n"
        "\t\treturning signed int\n"
        "\t\tstorage class = <no storage class>\n"
        "\t\treference parameter = FALSE\n"
        "\t\terror = FALSE\n";
    EXPECT_EQ(diagnostics_of(st_dump), x_text + main_text);

    // x and main were installed before this call and so show block num =0; i goes into the inner
    // block, and only its record disappears on exit.
    st_enter_block();
    EXPECT_TRUE(st_install(st_enter_id("i"),
                           decl(LDECL, signed_int(), AUTO_SC, FALSE, FALSE)));
    st_exit_block();
    // Reusing both texts unchanged checks that leaving the inner block did not disturb the outer
    // declarations.
    EXPECT_EQ(diagnostics_of(st_dump),
              "\n\n        Dump: Id  = i\n" + x_text + main_text);
}

}  // namespace
