// Declarator trees, declaration lists, installation, local layout and
// initializer trees, driven through the tree module's interface.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "backend-x86.h"
#include "bucket.h"
#include "message.h"
#include "symtab.h"
#include "tree.h"
#include "types.h"

namespace {

// Diagnostics written while a test runs, read back as one string.
class Diagnostics {
public:
    // Redirects the tree module's messages to a temporary file. errfp is the only handle to that
    // file, so one capture may be live at a time: end it with take() or by leaving the scope
    // before starting another.
    Diagnostics() { errfp = tmpfile(); }
    ~Diagnostics() { release(); }
    // Ends the capture as well as reading it. The file is closed and errfp is stderr again
    // afterwards, so later messages of the same test are not captured. Call it once per object.
    std::string take()
    {
        std::string text;
        fflush(errfp);
        rewind(errfp);
        int c;
        while ((c = fgetc(errfp)) != EOF)
            text += (char)c;
        release();
        return text;
    }

private:
    void release()
    {
        // errfp equal to stderr means that nothing is open. The test lets the destructor run after
        // take() and keeps stderr from being closed.
        if (errfp != stderr) {
            fclose(errfp);
            errfp = stderr;
        }
    }
};

ST_ID sym(const char *name) { return st_enter_id(name); }

BUCKET_PTR base(TYPE_SPECIFIER spec) { return update_bucket(NULL, spec, NULL); }

// Declarators are built from the name outwards. `int *f()` is ptr(fn(id("f"))): the suffix binds
// before the star, so fn is wrapped first. The outermost node ends up next to the base type, which
// gives func()(ptr(int)).
DECL id(const char *name) { return build_decl(ID, NULL, FALSE, NULL, NULL, sym(name)); }
DECL ptr(DECL child) { return build_decl(POINTER, NULL, FALSE, child, NULL, NULL); }
// A reference shares the POINTER tag and differs only in the TRUE flag. It adds no layer to the
// type: `int *&r` has the shape ptr(int), with is_ref set on the declaration.
DECL ref(DECL child) { return build_decl(POINTER, NULL, TRUE, child, NULL, NULL); }
DECL fn(DECL child, PARAM_LIST pl = NULL)
{
    return build_decl(FUNCTION, NULL, FALSE, child, pl, NULL);
}
// Hands dim over: build_decl takes its value and releases the node, so callers may afterwards
// compare its address but not read it.
DECL arr_of(DECL child, EXPR dim) { return build_decl(ARRAY, dim, FALSE, child, NULL, NULL); }
DECL arr(DECL child, int dim) { return arr_of(child, make_int_const_expr(dim)); }

// A parameter list of the given names and types, linked as the parser
// links it: next to the end, the first node's prev at the last.
PARAM_LIST params(std::vector<std::pair<const char *, TYPETAG>> items)
{
    PARAM_LIST first = NULL;
    for (auto &item : items) {
        PARAM_LIST p = plist_alloc();
        p->id = sym(item.first);
        p->type = ty_build_basic(item.second);
        p->sc = NO_SC;
        p->qu = NO_QUAL;
        p->err = FALSE;
        p->is_ref = FALSE;
        p->next = NULL;
        // A single node's prev points at itself. For {a, b}, first->prev is a, so a->next becomes
        // b, and then a->prev moves to b. Only the first node's prev is assigned here; it is the
        // way to the tail.
        if (first == NULL) {
            first = p;
        } else {
            first->prev->next = p;
        }
        first->prev = p;
    }
    return first;
}

std::string names(PARAM_LIST pl)
{
    std::string text;
    for (; pl != NULL; pl = pl->next)
        text += std::string(text.empty() ? "" : ",") + st_get_id_str(pl->id);
    return text;
}

// A compact picture of a type, e.g. "func(a:int)(ptr(int))".
std::string shape(TYPE t)
{
    DIMFLAG dimflag;
    unsigned int dim;
    TYPE_QUALIFIER qual;
    PARAMSTYLE style;
    PARAM_LIST pl;
    switch (ty_query(t)) {
    case TYSIGNEDINT: return "int";
    case TYSIGNEDCHAR: return "char";
    case TYDOUBLE: return "double";
    case TYPTR: {
        // The recursion runs from the outermost layer to the base type, so `int (*p)[5]` reads
        // ptr(array[5](int)). Qualifiers are left out of the picture.
        TYPE object = ty_query_pointer(t, &qual);
        return "ptr(" + shape(object) + ")";
    }
    case TYARRAY: {
        TYPE object = ty_query_array(t, &dimflag, &dim);
        return "array[" + (dimflag == NO_DIM ? "" : std::to_string(dim)) + "](" + shape(object) + ")";
    }
    case TYFUNC: {
        TYPE result = ty_query_func(t, &style, &pl);
        // Keeps the two styles apart when there are no parameters. The "func()" in the cases thus
        // also checks that a NULL parameter list builds a PROTOTYPE.
        std::string text = style == PROTOTYPE ? "func(" : "oldfunc(";
        for (PARAM_LIST p = pl; p != NULL; p = p->next)
            text += std::string(p == pl ? "" : ",") + st_get_id_str(p->id) + ":" + shape(p->type);
        return text + ")(" + shape(result) + ")";
    }
    default: return "tag" + std::to_string(ty_query(t));
    }
}

class TreeDecl : public ::testing::Test {
protected:
    // Runs once for the suite, because its tests share these tables. errfp is set first so that a
    // message from the other calls has a stream to go to.
    static void SetUpTestSuite()
    {
        errfp = stderr;
        ty_types_init();
        st_init_symtab();
        init_bucket_module();
    }
    // Each test declares in a block of its own.
    void SetUp() override { st_enter_block(); }
    void TearDown() override { st_exit_block(); }
};

// declarator is a function and not a finished tree, because build_decl itself can report errors.
// The tree has to be built inside the loop, while that case's Diagnostics is capturing.
struct TypeCase {
    const char *source;
    std::function<DECL()> declarator;
    TYPE_SPECIFIER spec;
    const char *name;
    const char *type;
    BOOLEAN is_ref;
};

TEST_F(TreeDecl, DeclaratorsGiveTheirTypes)
{
    // Subscripts nest in source order: for `int a[3][4]` the inner node holds 3 and the outer 4.
    // Unwound from the outside, int becomes array[4](int) and then array[3](array[4](int)). `*&r`
    // and `&*r` give the same result, since a reference only sets the flag, at whichever level it
    // stands.
    const TypeCase cases[] = {
        {"int x", [] { return id("x"); }, INT_SPEC, "x", "int", FALSE},
        {"int *p", [] { return ptr(id("p")); }, INT_SPEC, "p", "ptr(int)", FALSE},
        {"int *f()", [] { return ptr(fn(id("f"))); }, INT_SPEC, "f", "func()(ptr(int))", FALSE},
        {"int (*f)()", [] { return fn(ptr(id("f"))); }, INT_SPEC, "f", "ptr(func()(int))", FALSE},
        {"int a[3][4]", [] { return arr(arr(id("a"), 3), 4); }, INT_SPEC, "a",
         "array[3](array[4](int))", FALSE},
        {"int (*p)[5]", [] { return arr(ptr(id("p")), 5); }, INT_SPEC, "p", "ptr(array[5](int))", FALSE},
        {"char *a[3]", [] { return ptr(arr(id("a"), 3)); }, CHAR_SPEC, "a", "array[3](ptr(char))", FALSE},
        {"int a[2*3]", [] { return arr_of(id("a"), make_bin_expr(make_int_const_expr(2),
                                                              make_int_const_expr(3), MULT_EOP)); },
         INT_SPEC, "a", "array[6](int)", FALSE},
        {"double f(int a, double b)",
         [] { return fn(id("f"), params({{"a", TYSIGNEDINT}, {"b", TYDOUBLE}})); }, DOUBLE_SPEC, "f",
         "func(a:int,b:double)(double)", FALSE},
        {"int &r", [] { return ref(id("r")); }, INT_SPEC, "r", "int", TRUE},
        {"int *&r", [] { return ptr(ref(id("r"))); }, INT_SPEC, "r", "ptr(int)", TRUE},
        {"int &*r", [] { return ref(ptr(id("r"))); }, INT_SPEC, "r", "ptr(int)", TRUE},
        {"int a[][2]", [] { return arr(build_decl(ARRAY, NULL, FALSE, id("a"), NULL, NULL), 2); },
         INT_SPEC, "a", "array[](array[2](int))", FALSE},
    };
    for (const TypeCase &c : cases) {
        Diagnostics diag;
        DLIST dl = insert_decl(base(c.spec), c.declarator());
        EXPECT_EQ(diag.take(), "") << c.source;
        // Fatal, because the checks below read through dl.
        ASSERT_NE(dl, nullptr) << c.source;
        EXPECT_EQ(dl->id, sym(c.name)) << c.source;
        EXPECT_EQ(shape(dl->type), c.type) << c.source;
        EXPECT_EQ(dl->is_ref, c.is_ref) << c.source;
        EXPECT_EQ(dl->next, nullptr) << c.source;
    }
}

struct ErrorCase {
    const char *source;
    std::function<DECL()> declarator;
    const char *messages;
};

TEST_F(TreeDecl, ImpossibleDeclaratorsAreReportedOnceAndDropped)
{
    const ErrorCase cases[] = {
        {"f()()", [] { return fn(fn(id("f"))); },
         "line 1: ERROR -- cannot have function returning function\n"},
        {"f()[3]", [] { return arr(fn(id("f")), 3); },
         "line 1: ERROR -- cannot have function returning array\n"},
        {"a[3]()", [] { return fn(arr(id("a"), 3)); }, "line 1: ERROR -- cannot have array of functions\n"},
        {"a[0]", [] { return arr(id("a"), 0); }, "line 1: ERROR -- illegal array dimension\n"},
        {"a[-2]", [] { return arr_of(id("a"), make_un_expr(make_int_const_expr(2), UMINUS_EOP)); },
         "line 1: ERROR -- illegal array dimension\n"},
        {"a[2.5]", [] { return arr_of(id("a"), make_float_const_expr(2.5)); },
         "line 1: ERROR -- illegal array dimension\n"},
        {"a[n]", [] { return arr_of(id("a"), make_var_expr(sym("n"))); },
         "line 1: ERROR -- illegal array dimension\n"},
        // The error node swallows every enclosing declarator silently.
        {"*(f()())[2]", [] { return ptr(arr(fn(fn(id("f"))), 2)); },
         "line 1: ERROR -- cannot have function returning function\n"},
        {"f(int x, int x)", [] { return fn(id("f"), params({{"x", TYSIGNEDINT}, {"x", TYSIGNEDINT}})); },
         "line 1: ERROR -- duplicate parameter declaration for `x'\n"},
        {"f(int x, int y, int x, int x)",
         [] {
             // Three parameters named x give two messages: the first stays as the declaration and
             // each later one is reported.
             return fn(id("f"), params({{"x", TYSIGNEDINT}, {"y", TYSIGNEDINT}, {"x", TYSIGNEDINT},
                                        {"x", TYSIGNEDINT}}));
         },
         "line 1: ERROR -- duplicate parameter declaration for `x'\n"
         "line 1: ERROR -- duplicate parameter declaration for `x'\n"},
    };
    for (const ErrorCase &c : cases) {
        // The capture starts before the tree is built, because build_decl reports the error and
        // returns a D_ERROR node. insert_decl then turns that node into NULL; a second report from
        // it would show up as extra text in the comparison.
        Diagnostics diag;
        DECL d = c.declarator();
        EXPECT_EQ(d->tag, D_ERROR) << c.source;
        EXPECT_EQ(insert_decl(base(INT_SPEC), d), nullptr) << c.source;
        EXPECT_EQ(diag.take(), c.messages) << c.source;
    }
}

TEST_F(TreeDecl, ErroneousChildIsReturnedAndItsDimensionReleased)
{
    Diagnostics diag;
    DECL bad = fn(fn(id("g")));
    EXPR dim = make_int_const_expr(4);
    // The same node comes back, not a new one around it. The dimension must be released on this
    // path too, although no array node is built.
    EXPECT_EQ(arr_of(bad, dim), bad);
    // The free list hands out the node released last, so getting dim back proves that it was
    // freed. No other expression may be allocated or freed between the two calls.
    EXPECT_EQ(e_alloc(), dim);
    diag.take();
}

TEST_F(TreeDecl, DimensionIsReleasedAfterUse)
{
    EXPR dim = make_int_const_expr(4);
    DECL d = arr_of(id("a"), dim);
    EXPECT_EQ(d->u.array.dim, 4);
    EXPECT_EQ(e_alloc(), dim);
}

TEST_F(TreeDecl, DuplicateParametersAreUnlinkedKeepingTheFirst)
{
    // The repeats at positions 3, 4 and 6 go, which leaves x, y, z. The messages are grouped by
    // the name kept, x twice and then y, and not in list order x, y, x: each kept parameter is
    // compared with all that follow it before the next one is taken.
    PARAM_LIST pl = params({{"x", TYSIGNEDINT}, {"y", TYSIGNEDINT}, {"x", TYSIGNEDINT},
                            {"y", TYSIGNEDINT}, {"z", TYSIGNEDINT}, {"x", TYSIGNEDINT}});
    Diagnostics diag;
    EXPECT_TRUE(duplicate_param(pl));
    EXPECT_EQ(diag.take(),
              "line 1: ERROR -- duplicate parameter declaration for `x'\n"
              "line 1: ERROR -- duplicate parameter declaration for `x'\n"
              "line 1: ERROR -- duplicate parameter declaration for `y'\n");
    EXPECT_EQ(names(pl), "x,y,z");
    // The old tail was one of the removed nodes, so the first node's prev has to move back to z. A
    // stale prev would make a later append write into an unlinked node.
    EXPECT_EQ(pl->prev, pl->next->next);

    PARAM_LIST distinct = params({{"a", TYSIGNEDINT}, {"b", TYSIGNEDINT}});
    EXPECT_FALSE(duplicate_param(distinct));
    EXPECT_FALSE(duplicate_param(NULL));
}

TEST_F(TreeDecl, ErroneousBucketDropsTheDeclarationSilently)
{
    BUCKET_PTR b = base(INT_SPEC);
    // The declarator is valid, so this flag alone makes insert_decl return NULL.
    b->error_decl = TRUE;
    Diagnostics diag;
    EXPECT_EQ(insert_decl(b, id("x")), nullptr);
    EXPECT_EQ(diag.take(), "");
}

TEST_F(TreeDecl, InternalErrorsStopTheRun)
{
    // EXPECT_EXIT runs each case in a child process, so the exits and half-built trees do not
    // reach the parent. It matches the text against the child's stderr, so errfp must be stderr
    // here and no Diagnostics object may be alive.
    struct {
        const char *what;
        std::function<void()> run;
        const char *text;
    } cases[] = {
        {"second reference mark", [] { insert_decl(base(INT_SPEC), ref(ptr(ref(id("r"))))); },
         "BUG: line 1: duplicate reference"},
        {"null declarator", [] { insert_decl(base(INT_SPEC), NULL); }, "BUG: line 1: insert_decl: null declarator"},
        {"bad tag in tree",
         [] {
             // build_decl refuses this tag, so the node is filled by hand to reach insert_decl's
             // own check.
             DECL d = d_alloc();
             d->tag = DECLARATOR;
             insert_decl(base(INT_SPEC), d);
         },
         "BUG: line 1: insert_decl: bad tag field in declarator"},
        {"bad tag to build", [] { build_decl(DECLARATOR, NULL, FALSE, id("a"), NULL, NULL); },
         "BUG: line 1: build_decl: illegal declarator type"},
        {"error tag to build", [] { build_decl(D_ERROR, NULL, FALSE, id("a"), NULL, NULL); },
         "BUG: line 1: build_decl: illegal declarator type"},
        {"install mode", [] { install_decl(sym("m"), ty_build_basic(TYSIGNEDINT), GDECL, NO_SC, 0, FALSE, 2); },
         "BUG: line 1: install_decl: unknown installation mode: 2"},
        {"null initializer value", [] { make_init_const(NULL); },
         "BUG: line 1: make_init_const: null value for initializer element"},
        {"null initializer item", [] { insert_init_block(NULL, NULL); },
         "BUG: line 1: insert_init_block: null item in initializer"},
    };
    for (auto &c : cases)
        EXPECT_EXIT(c.run(), ::testing::ExitedWithCode(1), c.text) << c.what;
}

DLIST one(const char *name)
{
    return insert_decl(base(INT_SPEC), id(name));
}

TEST_F(TreeDecl, AppendJoinsListsOfAnyLength)
{
    DLIST l = one("l");
    EXPECT_EQ(dl_append(NULL, l), l);
    EXPECT_EQ(dl_append(NULL, NULL), nullptr);

    DLIST a = one("a");
    EXPECT_EQ(dl_append(a, NULL), a);
    EXPECT_EQ(a->next, nullptr);

    DLIST first = dl_append(dl_append(NULL, one("p")), one("q"));
    DLIST second = dl_append(one("r"), one("s"));
    DLIST all = dl_append(first, second);
    std::string order;
    for (DLIST d = all; d != NULL; d = d->next)
        order += st_get_id_str(d->id);
    EXPECT_EQ(all, first);
    EXPECT_EQ(order, "pqrs");
}

TEST_F(TreeDecl, InstallCreatesAndReplacesRecords)
{
    // The last argument of install_decl selects the mode: 0 creates a record and refuses a name
    // already declared, 1 replaces a record and refuses a name that has none. Both refusals report
    // a message and return FALSE.
    TYPE int_type = ty_build_basic(TYSIGNEDINT);
    TYPE dbl_type = ty_build_basic(TYDOUBLE);
    int block;
    Diagnostics diag;

    EXPECT_TRUE(install_decl(sym("v"), int_type, PDECL, AUTO_SC, 12, TRUE, 0));
    ST_DR dr = st_lookup(sym("v"), &block);
    ASSERT_NE(dr, nullptr);
    EXPECT_EQ(dr->tag, PDECL);
    EXPECT_EQ(dr->u.decl.type, int_type);
    EXPECT_EQ(dr->u.decl.sc, AUTO_SC);
    EXPECT_EQ(dr->u.decl.binding, 12);
    EXPECT_EQ(dr->u.decl.is_ref, TRUE);
    EXPECT_EQ(dr->u.decl.err, FALSE);

    EXPECT_FALSE(install_decl(sym("v"), dbl_type, GDECL, NO_SC, 0, FALSE, 0));
    EXPECT_EQ(st_lookup(sym("v"), &block), dr);

    EXPECT_TRUE(install_decl(sym("v"), dbl_type, FDECL, NO_SC, 0, FALSE, 1));
    ST_DR replaced = st_lookup(sym("v"), &block);
    EXPECT_EQ(replaced->tag, FDECL);
    EXPECT_EQ(replaced->u.decl.type, dbl_type);

    EXPECT_FALSE(install_decl(sym("never_declared"), int_type, FDECL, NO_SC, 0, FALSE, 1));
    EXPECT_EQ(diag.take(),
              "line 1: ERROR -- duplicate declaration for v\n"
              "line 1: ERROR -- no previous declaration for never_declared\n");
}

int count(const std::string &text, const std::string &piece)
{
    int n = 0;
    // Steps one character past each hit, so overlapping matches count too: "aa" occurs twice in
    // "aaa".
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        n++;
    return n;
}

TEST_F(TreeDecl, GlobalDeclarationEmitsThenInstalls)
{
    TYPE int_type = ty_build_basic(TYSIGNEDINT);
    Diagnostics diag;
    ::testing::internal::CaptureStdout();
    // The second dupx shows that output comes before the duplicate check: its directive is still
    // emitted, and only then does the install fail. The failure gives two messages, one from
    // install_decl and one for the definition. gf, of function type, is installed but emits
    // nothing.
    make_global_declaration(sym("dupx"), int_type, FALSE);
    make_global_declaration(sym("dupx"), int_type, FALSE);
    make_global_declaration(sym("gf"), ty_build_func(int_type, PROTOTYPE, NULL), FALSE);
    std::string out = ::testing::internal::GetCapturedStdout();

    EXPECT_EQ(count(out, "# b_global_decl (dupx,"), 2) << out;
    EXPECT_EQ(count(out, "gf"), 0) << out;
    EXPECT_EQ(diag.take(),
              "line 1: ERROR -- duplicate declaration for dupx\n"
              "line 1: ERROR -- duplicate definition of `dupx'\n");
    int block;
    ST_DR dr = st_lookup(sym("dupx"), &block);
    ASSERT_NE(dr, nullptr);
    EXPECT_EQ(dr->tag, GDECL);
    EXPECT_EQ(dr->u.decl.sc, NO_SC);
    EXPECT_EQ(dr->u.decl.binding, 0);
    EXPECT_EQ(st_lookup(sym("gf"), &block)->tag, GDECL);
}

struct LayoutCase {
    std::vector<std::pair<const char *, TYPE_SPECIFIER>> locals;
    std::vector<int> offsets;
    const char *reservation;
    int reserved;
};

TEST_F(TreeDecl, LocalsAreAlignedInOneReservation)
{
    // Offsets round up to each type's alignment: lc ends at 1, li moves up to 4 and ends at 8, ld
    // takes 8 to 16. For la and lb the printed size is 2 but the local offset moves by 8, so the
    // rounding shows only in the offset. An empty list still emits one reservation, of 0 bytes.
    const LayoutCase cases[] = {
        {{{"lc", CHAR_SPEC}, {"li", INT_SPEC}, {"ld", DOUBLE_SPEC}}, {0, 4, 8}, "size = 16 )", 16},
        {{{"la", CHAR_SPEC}, {"lb", CHAR_SPEC}}, {0, 1}, "size = 2 )", 8},
        {{{"ma", DOUBLE_SPEC}, {"mb", CHAR_SPEC}, {"mc", DOUBLE_SPEC}}, {0, 8, 16}, "size = 24 )", 24},
        {{}, {}, "size = 0 )", 0},
    };
    for (const LayoutCase &c : cases) {
        st_enter_block();
        DLIST list = NULL;
        for (auto &local : c.locals)
            list = dl_append(list, insert_decl(base(local.second), id(local.first)));
        ::testing::internal::CaptureStdout();
        // The offset moves downwards, so before minus base_offset is the number of bytes taken.
        // Only the difference is checked, wherever the offset happens to start.
        int before = b_get_local_var_offset();
        install_alloc_local_decls(list);
        int base_offset = b_get_local_var_offset();
        std::string out = ::testing::internal::GetCapturedStdout();

        EXPECT_EQ(before - base_offset, c.reserved);
        EXPECT_EQ(count(out, "b_alloc_local_vars"), 1) << out;
        EXPECT_EQ(count(out, c.reservation), 1) << out;
        size_t i = 0;
        for (DLIST d = list; d != NULL; d = d->next, i++) {
            int block;
            ST_DR dr = st_lookup(d->id, &block);
            EXPECT_EQ(d->offset, c.offsets[i]);
            ASSERT_NE(dr, nullptr);
            EXPECT_EQ(dr->tag, LDECL);
            EXPECT_EQ(dr->u.decl.sc, AUTO_SC);
            // d->offset counts from the start of the reservation, the binding from the offset's
            // own origin: li at 4 is bound to base_offset + 4.
            EXPECT_EQ(dr->u.decl.binding, base_offset + c.offsets[i]);
        }
        // Catches a list shorter than the table, which the loop alone would accept.
        EXPECT_EQ(i, c.offsets.size());
        st_exit_block();
    }
}

INITIALIZER int_item(int v) { return make_init_const(make_int_const_expr(v)); }

TEST_F(TreeDecl, InitializerConstants)
{
    INITIALIZER i = int_item(7);
    EXPECT_EQ(i->tag, ICONST);
    EXPECT_EQ(i->u.iconst.type, INTVAL);
    EXPECT_EQ(i->u.iconst.val.intval, 7);

    INITIALIZER r = make_init_const(make_float_const_expr(2.5));
    EXPECT_EQ(r->tag, ICONST);
    EXPECT_EQ(r->u.iconst.type, REALVAL);
    EXPECT_EQ(r->u.iconst.val.realval, 2.5);

    Diagnostics diag;
    EXPECT_EQ(make_init_const(make_var_expr(sym("y")))->tag, I_ERROR);
    EXPECT_EQ(diag.take(), "line 1: ERROR -- illegal expression in initializer\n");
}

TEST_F(TreeDecl, QueueIsCircularUntilListified)
{
    INITIALIZER a = int_item(1), b = int_item(2), c = int_item(3);
    // The handle is the last cell and its next is the first, so one pointer reaches both ends and
    // appending needs no walk. A single cell points at itself; after b and c the ring runs a, b, c
    // and back to a, with q at c.
    INITIALIZER q = insert_init_block(a, NULL);
    INITIALIZER cell_a = q;
    EXPECT_EQ(q->tag, IBLOCK);
    EXPECT_EQ(q->u.block.item, a);
    EXPECT_EQ(q->u.block.next, q);
    q = insert_init_block(b, q);
    INITIALIZER cell_b = q;
    q = insert_init_block(c, q);
    INITIALIZER cell_c = q;
    EXPECT_EQ(cell_c->u.block.item, c);
    EXPECT_EQ(cell_c->u.block.next, cell_a);
    EXPECT_EQ(cell_a->u.block.next, cell_b);
    EXPECT_EQ(cell_b->u.block.next, cell_c);

    // Takes the last cell, returns the first and cuts the ring by clearing the last cell's next. q
    // is then merely the tail and no longer a handle to append through.
    EXPECT_EQ(i_listify(q), cell_a);
    EXPECT_EQ(cell_a->u.block.next, cell_b);
    EXPECT_EQ(cell_b->u.block.next, cell_c);
    EXPECT_EQ(cell_c->u.block.next, nullptr);
    EXPECT_EQ(cell_b->u.block.item, b);

    INITIALIZER single = insert_init_block(int_item(4), NULL);
    EXPECT_EQ(i_listify(single), single);
    EXPECT_EQ(single->u.block.next, nullptr);

    EXPECT_EQ(i_listify(a), a);
    EXPECT_EQ(i_listify(NULL), nullptr);
}

TEST_F(TreeDecl, NestedQueuesAreListifiedToo)
{
    // {1, {2, 3}}
    INITIALIZER inner = insert_init_block(int_item(3), insert_init_block(int_item(2), NULL));
    INITIALIZER inner_first = inner->u.block.next;
    INITIALIZER outer = insert_init_block(inner, insert_init_block(int_item(1), NULL));

    INITIALIZER first = i_listify(outer);
    INITIALIZER second = first->u.block.next;
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->u.block.next, nullptr);
    EXPECT_EQ(first->u.block.item->u.iconst.val.intval, 1);
    // This item held the inner ring's last cell, the handle. It must now hold the first one, or a
    // walk would start at 3 and miss 2.
    INITIALIZER nested = second->u.block.item;
    EXPECT_EQ(nested, inner_first);
    EXPECT_EQ(nested->u.block.item->u.iconst.val.intval, 2);
    EXPECT_EQ(nested->u.block.next, inner);
    EXPECT_EQ(inner->u.block.next, nullptr);
}

TEST_F(TreeDecl, ErrorItemReleasesTheWholeQueue)
{
    INITIALIZER one_item = int_item(1), two_item = int_item(2);
    INITIALIZER q = insert_init_block(two_item, insert_init_block(one_item, NULL));
    INITIALIZER first_cell = q->u.block.next;
    Diagnostics diag;
    INITIALIZER bad = make_init_const(make_var_expr(sym("w")));
    diag.take();

    EXPECT_EQ(insert_init_block(bad, q), bad);
    std::set<INITIALIZER> released = {one_item, two_item, q, first_cell};
    std::set<INITIALIZER> reused;
    // Two constants and two cells were released, so four allocations must return exactly those.
    // Sets are compared because the order of release is not part of the rule.
    for (int n = 0; n < 4; n++)
        reused.insert(i_alloc());
    EXPECT_EQ(reused, released);

    // Once the list is an error node, later items do not revive it.
    EXPECT_EQ(insert_init_block(int_item(5), bad), bad);
}

}  // namespace
