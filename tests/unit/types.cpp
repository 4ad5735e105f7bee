// Type module: sharing of derived types, the storage-list limits, queries
// and their wrong-kind errors, C and Pascal equality, and both printers.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "message.h"
#include "support.h"
#include "symtab.h"
#include "types.h"

// The module's structural equality of Pascal forms (not in the header).
BOOLEAN test_equality(TYPE type1, TYPE type2, int ptr_cnt);

namespace {

using unit_support::diagnostics_of;

using testing::ExitedWithCode;
using testing::MatchesRegex;
using testing::Eq;

// Fixture for the whole suite. The type module's storage lists and the symbol table live as long
// as the process, so records built by one test are still there for the next. Tests that depend on
// being the first to build something therefore start from a fresh struct instead of a plain basic
// type.
class Types : public testing::Test {
protected:
    // Runs before each test, but only its last assignment takes effect every time; the two
    // initialisers run once per process. A death test child that re-executes the binary goes
    // through here with empty tables.
    void SetUp() override
    {
        // Static because googletest creates a new fixture object for each test, so an ordinary
        // member would forget that the tables are already set up.
        static bool initialised = false;
        if (!initialised) {
            ty_types_init();
            st_init_symtab();
            initialised = true;
        }
        // Set again for every test, because EXPECT_EXIT compares what the child wrote to stderr
        // and the module's messages have to arrive there.
        errfp = stderr;
    }
};

// Basic types are shared, so two calls with the same tag give the same pointer. The tables below
// rely on this when they compare a query's result with basic(...) or sint() by address.
TYPE basic(TYPETAG tag) { return ty_build_basic(tag); }
TYPE sint() { return basic(TYSIGNEDINT); }
// Entering the same spelling again gives the same ST_ID, which lets tests compare names as
// pointers, as in EXPECT_EQ(name, id("node")).
ST_ID id(const char *s) { return st_enter_id(s); }

// A parameter list from (name, type, is_ref) entries, linked the way the
// front end links it (first node's prev is the last node).
PARAM_LIST params(std::vector<std::pair<const char *, TYPE>> entries,
                  BOOLEAN is_ref = FALSE)
{
    // Stays NULL when there are no entries, so an empty vector gives the same argument as passing
    // no list at all.
    PARAM_LIST first = NULL;
    for (auto &e : entries) {
        // The braces zero the node, so next is NULL and the newest node always ends the list.
        // Nodes come from new because a function type stores the list pointer itself and the list
        // has to outlive this helper.
        PARAM_LIST p = new PARAM{};
        p->id = e.first ? id(e.first) : NULL;
        p->type = e.second;
        p->sc = NO_SC;
        p->qu = NO_QUAL;
        p->is_ref = is_ref;
        if (first == NULL) {
            first = p;
        } else {
            // At this point first->prev still names the old tail, so appending needs no walk. With
            // a and b already linked, first->prev is b, and c becomes b->next.
            first->prev->next = p;
        }
        // Has to follow the append: done earlier, first->prev->next = p would link p to itself. It
        // also runs for the first node, so a one-entry list has first->prev == first. Only the
        // head's prev is set; later nodes keep NULL.
        first->prev = p;
    }
    return first;
}

// Builds a structure's member list in the order given, with the same shape as params:
// NULL-terminated through next, and the head's prev naming the tail. Unlike params, every entry
// needs a name, since id is called without a null test.
MEMBER_LIST members(std::vector<std::pair<const char *, TYPE>> entries)
{
    MEMBER_LIST first = NULL, last = NULL;
    for (auto &e : entries) {
        MEMBER_LIST m = new MEMBER{};
        m->id = id(e.first);
        m->type = e.second;
        m->sc = NO_SC;
        (first ? last->next : first) = m;
        last = m;
        // Updated on each pass, so after the loop the head points at the final member; for a
        // single member it points at itself.
        first->prev = m;
    }
    return first;
}

// Structures are never shared, so each call returns a type no earlier test can have used. A
// pointer, array or function built on it is certain to be a new record, which makes it a way to
// get a unique lookup key.
TYPE fresh_struct() { return ty_build_struct(NULL, NULL); }

// ---------------------------------------------------------------------
// Sharing and identity

TEST_F(Types, DerivedTypesAreSharedByTheirParts)
{
    TYPE dbl = basic(TYDOUBLE);
    struct Case {
        const char *what;
        // Builders instead of finished types, so both halves of a row are constructed when the row
        // is checked. The second build then has to find, or must not find, the record left by the
        // first.
        std::function<TYPE()> a, b;
        // Whether both builds return the same address. The false rows matter as much as the true
        // ones: tagged structs, unions and enums, and sets, give a new record on each call, while
        // parameter names, a dimension under NO_DIM and an OLDSTYLE parameter list play no part in
        // the lookup.
        bool same;
    } cases[] = {
        {"basic int twice", [] { return sint(); }, [] { return sint(); }, true},
        {"ptr int twice", [] { return ty_build_ptr(sint(), NO_QUAL); },
         [] { return ty_build_ptr(sint(), NO_QUAL); }, true},
        {"ptr int, const ptr int", [] { return ty_build_ptr(sint(), NO_QUAL); },
         [] { return ty_build_ptr(sint(), CONST_QUAL); }, false},
        {"ptr ptr int twice",
         [] { return ty_build_ptr(ty_build_ptr(sint(), NO_QUAL), NO_QUAL); },
         [] { return ty_build_ptr(ty_build_ptr(sint(), NO_QUAL), NO_QUAL); },
         true},
        {"array 10 twice", [] { return ty_build_array(sint(), DIM_PRESENT, 10); },
         [] { return ty_build_array(sint(), DIM_PRESENT, 10); }, true},
        {"array 10, array 20",
         [] { return ty_build_array(sint(), DIM_PRESENT, 10); },
         [] { return ty_build_array(sint(), DIM_PRESENT, 20); }, false},
        {"array 10, no dim",
         [] { return ty_build_array(sint(), DIM_PRESENT, 10); },
         [] { return ty_build_array(sint(), NO_DIM, 10); }, false},
        {"no dim 5, no dim 7", [] { return ty_build_array(sint(), NO_DIM, 5); },
         [] { return ty_build_array(sint(), NO_DIM, 7); }, true},
        {"proto, other names",
         [=] { return ty_build_func(sint(), PROTOTYPE,
                                    params({{"a", sint()}, {"b", dbl}})); },
         [=] { return ty_build_func(sint(), PROTOTYPE,
                                    params({{"c", sint()}, {"d", dbl}})); },
         true},
        {"proto, extra param",
         [=] { return ty_build_func(sint(), PROTOTYPE, params({{"a", sint()}})); },
         [=] { return ty_build_func(sint(), PROTOTYPE,
                                    params({{"a", sint()}, {"b", dbl}})); },
         false},
        {"proto, other param type",
         [=] { return ty_build_func(sint(), PROTOTYPE, params({{"a", sint()}})); },
         [=] { return ty_build_func(sint(), PROTOTYPE, params({{"a", dbl}})); },
         false},
        {"proto, other return",
         [=] { return ty_build_func(sint(), PROTOTYPE, params({{"a", sint()}})); },
         [=] { return ty_build_func(dbl, PROTOTYPE, params({{"a", sint()}})); },
         false},
        {"proto, ellipsis",
         [=] { return ty_build_func(sint(), PROTOTYPE, params({{"a", sint()}})); },
         [=] { return ty_build_func(sint(), DOT_DOT_DOT, params({{"a", sint()}})); },
         false},
        {"proto null list twice",
         [] { return ty_build_func(sint(), PROTOTYPE, NULL); },
         [] { return ty_build_func(sint(), PROTOTYPE, NULL); }, true},
        {"oldstyle, different lists",
         [] { return ty_build_func(sint(), OLDSTYLE, NULL); },
         [=] { return ty_build_func(sint(), OLDSTYLE, params({{"a", dbl}})); },
         true},
        {"oldstyle, prototype", [] { return ty_build_func(sint(), OLDSTYLE, NULL); },
         [] { return ty_build_func(sint(), PROTOTYPE, NULL); }, false},
        {"bitfield 3 twice", [] { return ty_build_bitfield(sint(), 3); },
         [] { return ty_build_bitfield(sint(), 3); }, true},
        {"bitfield 3, 4", [] { return ty_build_bitfield(sint(), 3); },
         [] { return ty_build_bitfield(sint(), 4); }, false},
        {"struct same tag", [] { return ty_build_struct(id("s"), NULL); },
         [] { return ty_build_struct(id("s"), NULL); }, false},
        {"union same tag", [] { return ty_build_union(id("u"), NULL); },
         [] { return ty_build_union(id("u"), NULL); }, false},
        {"enum same tag", [] { return ty_build_enum(id("e")); },
         [] { return ty_build_enum(id("e")); }, false},
        {"set twice", [] { return ty_build_set(sint()); },
         [] { return ty_build_set(sint()); }, false},
    };
    // Compares addresses, not ty_test_equality, since two distinct records may still count as
    // equal types (see CEquality).
    for (auto &c : cases)
        EXPECT_EQ(c.a() == c.b(), c.same) << c.what;
}

// When a lookup ignores part of its arguments, the ignored part comes from whichever call created
// the record. This test pins that down for dimensions, parameter names and old-style lists.
TEST_F(Types, SharedRecordKeepsWhatItWasFirstBuiltWith)
{
    DIMFLAG flag;
    unsigned int dim;
    // A new element type guarantees that the build with 5 creates the record. With int elements,
    // an earlier test's NO_DIM array could be found instead and its dimension reported.
    TYPE elem = fresh_struct();
    TYPE arr = ty_build_array(elem, NO_DIM, 5);
    EXPECT_EQ(ty_build_array(elem, NO_DIM, 7), arr);
    ty_query_array(arr, &flag, &dim);
    EXPECT_EQ(flag, NO_DIM);
    // The 5 is kept although the flag says there is no dimension, and the later build with 7 did
    // not overwrite it. Callers have to look at the flag before using the number.
    EXPECT_EQ(dim, 5u);

    PARAMSTYLE style;
    PARAM_LIST stored;
    // Plays the same part as elem above: no function returning this struct exists yet, so the
    // lists passed below are the ones stored.
    TYPE ret = fresh_struct();
    PARAM_LIST first = params({{"a", sint()}});
    TYPE f = ty_build_func(ret, PROTOTYPE, first);
    EXPECT_EQ(ty_build_func(ret, PROTOTYPE, params({{"z", sint()}})), f);
    EXPECT_EQ(ty_query_func(f, &style, &stored), ret);
    // The stored list is the caller's own list, not a copy, so changing or freeing it afterwards
    // would change the shared type for everyone who holds it.
    EXPECT_EQ(stored, first);
    EXPECT_STREQ(st_get_id_str(stored->id), "a");

    PARAM_LIST old_first = params({{"p", sint()}});
    TYPE old = ty_build_func(ret, OLDSTYLE, old_first);
    // NULL finds the record that was built with a list, because old-style functions are matched on
    // return type and style alone. The query below still hands back old_first.
    EXPECT_EQ(ty_build_func(ret, OLDSTYLE, NULL), old);
    ty_query_func(old, &style, &stored);
    EXPECT_EQ(style, OLDSTYLE);
    EXPECT_EQ(stored, old_first);
}

// Each list takes 500 records; the 501st distinct one is fatal, while an
// existing one is still found when the list is full.  The death statements
// run in a fresh process so the lists start empty.
TEST_F(Types, StorageListsHoldFiveHundredRecords)
{
    // The death test style is a global googletest flag, so it is saved here and put back at the
    // end to keep it from leaking into later tests.
    std::string saved_style = GTEST_FLAG_GET(death_test_style);
    // In this style the child starts the binary again and runs this test up to the death statement
    // in question. Code ahead of EXPECT_EXIT therefore runs in the child too and must not add
    // records to the lists being measured.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    static std::vector<TYPE> objects;
    // Returns the i-th distinct struct, growing the pool on demand. The same i gives the same
    // struct within a process, so build(0) can be repeated with an identical key.
    auto object = [](int i) {
        while ((int)objects.size() <= i)
            objects.push_back(fresh_struct());
        return objects[i];
    };
    struct Case {
        // The list's name exactly as the message prints it. The trailing blank in "bit " is part
        // of the text and leads to two blanks before the quoted function name.
        const char *list;
        // Maps each i to a different key. Pointers and old-style functions vary the type they are
        // built on, while arrays and bit fields keep int and vary the dimension or the width.
        std::function<TYPE(int)> build;
    } cases[] = {
        {"ptr", [&](int i) { return ty_build_ptr(object(i), NO_QUAL); }},
        {"arr", [](int i) { return ty_build_array(sint(), DIM_PRESENT, i); }},
        {"func", [&](int i) { return ty_build_func(object(i), OLDSTYLE, NULL); }},
        {"bit ", [](int i) { return ty_build_bitfield(sint(), (unsigned)i); }},
    };
    for (auto &c : cases) {
        // The first line is printed by the child itself and the rest by the failing build.
        // Matching the whole text proves both that the 500 builds succeeded and that the repeated
        // one was found without needing a slot.
        std::string expected = std::string("all 500 built; existing shared\n")
                               + "[fatal error] line 1: overflow in storage list "
                               + c.list + " \"add_storage_list\"\n\n";
        // build(0) plus builds 1 to 499 make 500 records, build(0) again adds none, and build(500)
        // is the 501st. If that one were accepted, the child would print "no overflow" and exit
        // with 0, failing both the status and the text.
        EXPECT_EXIT(
            {
                TYPE first = c.build(0);
                for (int i = 1; i < 500; i++)
                    c.build(i);
                fprintf(stderr, "all 500 built; ");
                if (c.build(0) == first)
                    fprintf(stderr, "existing shared\n");
                c.build(500);
                fprintf(stderr, "no overflow\n");
                exit(0);
            },
            ExitedWithCode(1), Eq(expected))
            << c.list;
    }
    // Reached even when a row fails, because EXPECT_EXIT records a failure without leaving the
    // function.
    GTEST_FLAG_SET(death_test_style, saved_style);
}

// A Pascal pointer can be created from a name before its target exists and completed later.
// Resolving changes the existing record, so every type already holding the pointer sees the
// target.
TEST_F(Types, ResolvingPointersInPlace)
{
    TYPE p = ty_build_unresolved_ptr(id("node"));
    TYPE target = fresh_struct();
    ST_ID name;
    // A NULL result together with a name marks a pointer that is still unresolved; after
    // resolution the two swap, giving a target and a NULL name.
    EXPECT_EQ(ty_query_ptr_pascal(p, &name), nullptr);
    EXPECT_EQ(name, id("node"));

    EXPECT_EQ(diagnostics_of([&] { EXPECT_TRUE(ty_resolve_ptr(p, target)); }), "");
    EXPECT_EQ(ty_query_ptr_pascal(p, &name), target);
    EXPECT_EQ(name, nullptr);

    // Refused calls print a warning-like text and return FALSE without stopping the compiler. The
    // order matters for the last row: p is refused there only because it was resolved above. The C
    // pointer row shows that ty_resolve_ptr accepts only Pascal pointers.
    struct Case {
        TYPE ptr, object;
        const char *text;
    } refusals[] = {
        {NULL, target, "null argument(s) to \"ty_resolve_ptr\"\n"},
        {p, NULL, "null argument(s) to \"ty_resolve_ptr\"\n"},
        {sint(), target, "Nonpointer type in \"ty_resolve_ptr\"\n"},
        {ty_build_ptr(sint(), NO_QUAL), target,
         "Nonpointer type in \"ty_resolve_ptr\"\n"},
        {p, sint(), "Object type already resolved in \"ty_resolve_ptr\"\n"},
    };
    for (auto &c : refusals) {
        // Taken afresh for each row, so the check below shows that a refusal prints its text
        // without being counted as a compile error.
        int errors = compiler_errors;
        EXPECT_EQ(diagnostics_of([&] { EXPECT_FALSE(ty_resolve_ptr(c.ptr, c.object)); }),
                  c.text);
        EXPECT_EQ(compiler_errors, errors);
    }
    // p took part in two refusals, one with a NULL object and one with int, and must still lead to
    // its first target.
    EXPECT_EQ(ty_query_ptr_pascal(p, &name), target);
}

// The new list takes the place of the old one instead of being appended, and the same record is
// returned with its tag intact. Types that already refer to the struct therefore see the new
// members.
TEST_F(Types, AssignMembersReplacesTheList)
{
    TYPE s = ty_build_struct(id("s"), members({{"x", sint()}}));
    MEMBER_LIST later = members({{"y", sint()}});
    EXPECT_EQ(ty_assign_members(s, later), s);
    EXPECT_EQ(ty_retrieve_members(s), later);
    EXPECT_EQ(ty_retrieve_tagname(s), id("s"));
}

// ---------------------------------------------------------------------
// Queries

TEST_F(Types, QueriesReturnTheParts)
{
    TYPE_QUALIFIER qual;
    // Queries return the type underneath and deliver the remaining parts through out parameters,
    // so the caller needs a variable for each part even when it wants only the type.
    EXPECT_EQ(ty_query_pointer(ty_build_ptr(sint(), CONST_QUAL), &qual), sint());
    EXPECT_EQ(qual, CONST_QUAL);

    unsigned int length;
    EXPECT_EQ(ty_query_bitfield(ty_build_bitfield(sint(), 7), &length), sint());
    EXPECT_EQ(length, 7u);

    long low, high;
    // Both bounds are inclusive and signed; the negative low bound checks that the sign survives
    // storage.
    TYPE sub = ty_build_subrange(sint(), -3, 9);
    EXPECT_EQ(ty_query_subrange(sub, &low, &high), sint());
    EXPECT_EQ(low, -3);
    EXPECT_EQ(high, 9);

    PARAM_LIST pl = params({{"a", sint()}});
    BOOLEAN check;
    PARAM_LIST got;
    // The final TRUE is the flag for checking arguments. It comes back through the query and
    // decides whether Pascal equality looks at the parameters at all.
    TYPE pf = ty_build_func_pascal(basic(TYVOID), pl, TRUE);
    EXPECT_EQ(ty_query_func_pascal(pf, &got, &check), basic(TYVOID));
    EXPECT_EQ(got, pl);
    EXPECT_TRUE(check);

    // A single index node holding its type and two NULL links. The array type keeps this very
    // node, as the pointer comparison below shows.
    INDEX_LIST il = new TLIST{sub, NULL, NULL};
    INDEX_LIST gotil;
    EXPECT_EQ(ty_query_array_pascal(ty_build_array_pascal(sint(), il), &gotil),
              sint());
    EXPECT_EQ(gotil, il);

    EXPECT_EQ(ty_query_set(ty_build_set(sub)), sub);
    EXPECT_EQ(ty_query_enum(ty_build_enum_pascal(4)), 4u);
    EXPECT_EQ(ty_retrieve_tagname(ty_build_enum(id("color"))), id("color"));
    EXPECT_EQ(ty_query(ty_build_basic(TYERROR)), TYERROR);
}

// Exactly one layer is removed: a pointer or array gives its element, a function its return type,
// a subrange its base. NULL means there is nothing to strip, which covers basic types and structs,
// and also an unresolved pointer. A bit field gives NULL too, although ty_query_bitfield does
// report its base type.
TEST_F(Types, StripModifier)
{
    TYPE sub = ty_build_subrange(sint(), 0, 1);
    struct Case {
        const char *what;
        TYPE type, expected;
    } cases[] = {
        {"basic", sint(), NULL},
        {"bitfield", ty_build_bitfield(sint(), 2), NULL},
        {"struct", fresh_struct(), NULL},
        {"C pointer", ty_build_ptr(basic(TYDOUBLE), NO_QUAL), basic(TYDOUBLE)},
        {"C array", ty_build_array(basic(TYFLOAT), NO_DIM, 0), basic(TYFLOAT)},
        {"C function", ty_build_func(basic(TYVOID), OLDSTYLE, NULL),
         basic(TYVOID)},
        {"set", ty_build_set(sub), sub},
        {"subrange", sub, sint()},
        {"Pascal pointer", ty_build_ptr_pascal(sub), sub},
        {"unresolved pointer", ty_build_unresolved_ptr(id("t")), NULL},
        {"Pascal array", ty_build_array_pascal(sub, NULL), sub},
        {"Pascal function", ty_build_func_pascal(sub, NULL, FALSE), sub},
    };
    for (auto &c : cases)
        EXPECT_EQ(ty_strip_modifier(c.type), c.expected) << c.what;
}

// Internal errors and fatal errors: exit status 1 and the whole message.
TEST_F(Types, WrongKindAndRefusalsStopTheCompiler)
{
    // Targets for the out parameters of the calls below. Their contents are never read, because
    // each call ends the child process before returning.
    TYPE_QUALIFIER q;
    DIMFLAG df;
    unsigned int u;
    PARAMSTYLE ps;
    PARAM_LIST pl;
    BOOLEAN b;
    INDEX_LIST il;
    ST_ID sid;
    long lo, hi;
    // C forms used as wrong arguments. arr, ptr, func and cenum share their general kind with a
    // Pascal form, so passing them to the Pascal queries shows that the kind alone is not enough
    // to be accepted.
    TYPE arr = ty_build_array(sint(), DIM_PRESENT, 3);
    TYPE ptr = ty_build_ptr(sint(), NO_QUAL);
    TYPE func = ty_build_func(sint(), OLDSTYLE, NULL);
    TYPE cenum = ty_build_enum(id("e"));
    struct Case {
        std::function<void()> call;
        // The full message, compared character for character. Several Pascal queries report the C
        // function's name, for example ty_query_func_pascal prints "ty_query_func", and
        // ty_query_enum alone writes "Illegal" with a capital, so these spellings have to be kept.
        std::string text;
    } cases[] = {
        {[&] { ty_query_pointer(arr, &q); },
         "BUG: line 1: illegal type in \"ty_query_pointer\"\n"},
        {[&] { ty_query_pointer(ty_build_ptr_pascal(sint()), &q); },
         "BUG: line 1: illegal type in \"ty_query_pointer\"\n"},
        {[&] { ty_query_array(ptr, &df, &u); },
         "BUG: line 1: illegal type in \"ty_query_array\"\n"},
        {[&] { ty_query_func(sint(), &ps, &pl); },
         "BUG: line 1: not passed a function in \"ty_query_func\"\n"},
        {[&] { ty_query_bitfield(sint(), &u); },
         "BUG: line 1: illegal type in \"ty_query_bitfield\"\n"},
        {[&] { ty_retrieve_members(cenum); },
         "BUG: line 1: illegal type in \"ty_retrieve_members\"\n"},
        {[&] { ty_retrieve_tagname(sint()); },
         "BUG: line 1: illegal type in \"ty_retrieve_tagname\"\n"},
        {[&] { ty_retrieve_tagname(ty_build_enum_pascal(2)); },
         "BUG: line 1: illegal type in \"ty_retrieve_tagname\"\n"},
        {[&] { ty_query_func_pascal(func, &pl, &b); },
         "BUG: line 1: not passed a function in \"ty_query_func\"\n"},
        {[&] { ty_query_array_pascal(arr, &il); },
         "BUG: line 1: illegal type in \"ty_query_array\"\n"},
        {[&] { ty_query_set(sint()); },
         "BUG: line 1: illegal type in \"ty_query_set\"\n"},
        {[&] { ty_query_ptr_pascal(ptr, &sid); },
         "BUG: line 1: illegal type in \"ty_query_ptr\"\n"},
        {[&] { ty_query_subrange(sint(), &lo, &hi); },
         "BUG: line 1: illegal type in \"ty_query_subrange\"\n"},
        {[&] { ty_query_enum(cenum); },
         "BUG: line 1: Illegal type in \"ty_query_enum\"\n"},
        {[&] { ty_build_basic(TYSTRUCT); },
         "BUG: line 1: illegal tag in \"ty_build_basic\" \n\n"},
        {[&] { ty_build_basic((TYPETAG)99); },
         "BUG: line 1: illegal tag in \"ty_build_basic\" \n\n"},
        {[&] { ty_assign_members(cenum, NULL); },
         "BUG: line 1: illegal tag in \"ty_assign_members\" \n"},
        {[&] { ty_build_ptr_pascal(NULL); },
         "[fatal error] line 1: NULL object passed to \"ty_build_ptr\"\n"},
        {[&] { ty_build_unresolved_ptr(NULL); },
         "[fatal error] line 1: NULL id passed to \"ty_build_unresolved_ptr\"\n"},
        {[&] { ty_test_equality(sint(), NULL); },
         "BUG: line 1: Null argument(s) to \"ty_test_equality\"\n"},
        {[&] { test_equality(NULL, sint(), 1); },
         "BUG: line 1: Null argument(s) to \"ty_test_equality\"\n"},
        {[&] { test_equality(sint(), basic(TYERROR), 1); },
         "[fatal error] line 1: TYERROR encountered in \"ty_test_equality\"\n"},
        {[&] { test_equality(ty_build_bitfield(sint(), 1), sint(), 1); },
         "[fatal error] line 1: Bit fields are not supported in Standard "
         "Pascal.\n"},
    };
    // Each call runs in a child process, so its exit leaves the loop going. The exit status is 1
    // for both "BUG" and "[fatal error]" messages; only the text tells them apart.
    for (auto &c : cases)
        EXPECT_EXIT(c.call(), ExitedWithCode(1), Eq(std::string(c.text))) << c.text;

    // The line and file of the check are part of the text.
    EXPECT_EXIT(ty_query(NULL), ExitedWithCode(1),
                MatchesRegex("\\[fatal error\\] line 1: NULL type in ty_query "
                             "\\([0-9]+ types\\.cpp\\)\\.\n"));
}

// ---------------------------------------------------------------------
// Equality

TEST_F(Types, CEquality)
{
    TYPE dbl = basic(TYDOUBLE);
    TYPE arr10 = ty_build_array(sint(), DIM_PRESENT, 10);
    TYPE arr20 = ty_build_array(sint(), DIM_PRESENT, 20);
    // An array without a dimension equals an array of any dimension with equal elements. Equality
    // is therefore not transitive: arr10 equals arrnd and arrnd equals arr20, yet arr10 and arr20
    // differ. Types must not be grouped by comparing each with just one representative.
    TYPE arrnd = ty_build_array(sint(), NO_DIM, 0);
    // p10 and pnd are different records whose targets are equal but not identical, so a comparison
    // of addresses would fail. They force the equality test to descend through pointers and,
    // further down, through return types.
    TYPE p10 = ty_build_ptr(arr10, NO_QUAL);
    TYPE pnd = ty_build_ptr(arrnd, NO_QUAL);
    // Same tag, separate records: structs are equal only to themselves, whatever their tags say.
    TYPE s1 = ty_build_struct(id("s"), NULL);
    TYPE s2 = ty_build_struct(id("s"), NULL);
    // Takes the parameters as a braced list so that a row can state both prototypes in place. Each
    // call builds its own list, so equal parameters are never equal merely because the list is the
    // same one.
    auto proto = [](TYPE ret, std::vector<std::pair<const char *, TYPE>> ps) {
        return ty_build_func(ret, PROTOTYPE, params(ps));
    };
    struct Case {
        const char *what;
        // The last row puts two Pascal pointers to int here and expects FALSE: the C test does not
        // look inside Pascal forms, which are compared by test_equality in the next test.
        TYPE a, b;
        BOOLEAN equal;
    } cases[] = {
        {"same pointer built twice", ty_build_ptr(sint(), NO_QUAL),
         ty_build_ptr(sint(), NO_QUAL), TRUE},
        {"pointer qualifiers differ", ty_build_ptr(sint(), NO_QUAL),
         ty_build_ptr(sint(), CONST_QUAL), FALSE},
        {"pointers to equal arrays", p10, pnd, TRUE},
        {"pointers to equal arrays, qualifiers differ", p10,
         ty_build_ptr(arrnd, VOLATILE_QUAL), FALSE},
        {"array 10, no dimension", arr10, arrnd, TRUE},
        {"no dimension, array 20", arrnd, arr20, TRUE},
        {"array 10, array 20", arr10, arr20, FALSE},
        {"arrays of different elements", arr10,
         ty_build_array(dbl, DIM_PRESENT, 10), FALSE},
        {"prototypes, equal parameters", proto(sint(), {{"a", sint()}, {"b", arr10}}),
         proto(sint(), {{"a", sint()}, {"b", arrnd}}), TRUE},
        {"prototypes, one list longer", proto(sint(), {{"a", sint()}, {"b", arr10}}),
         proto(sint(), {{"a", sint()}, {"b", arrnd}, {"c", dbl}}), FALSE},
        {"prototypes, parameter types differ", proto(sint(), {{"a", arr10}}),
         proto(sint(), {{"a", arr20}}), FALSE},
        {"prototypes, equal returns, null lists",
         ty_build_func(p10, PROTOTYPE, NULL), ty_build_func(pnd, PROTOTYPE, NULL),
         TRUE},
        {"prototypes, returns differ", proto(sint(), {{"a", sint()}}),
         proto(dbl, {{"a", sint()}}), FALSE},
        {"oldstyle, equal returns", ty_build_func(p10, OLDSTYLE, NULL),
         ty_build_func(pnd, OLDSTYLE, NULL), TRUE},
        {"oldstyle, prototype", ty_build_func(sint(), OLDSTYLE, NULL),
         ty_build_func(sint(), PROTOTYPE, NULL), FALSE},
        {"ellipsis, prototype", proto(sint(), {{"a", sint()}}),
         ty_build_func(sint(), DOT_DOT_DOT, params({{"a", sint()}})), FALSE},
        {"structs with the same tag", s1, s2, FALSE},
        {"struct with itself", s1, s1, TRUE},
        {"enums with the same tag", ty_build_enum(id("e")), ty_build_enum(id("e")),
         FALSE},
        {"int, unsigned int", sint(), basic(TYUNSIGNEDINT), FALSE},
        {"error, int", basic(TYERROR), sint(), FALSE},
        {"error, error", basic(TYERROR), basic(TYERROR), TRUE},
        {"pascal pointers to int", ty_build_ptr_pascal(sint()),
         ty_build_ptr_pascal(sint()), FALSE},
    };
    for (auto &c : cases) {
        EXPECT_EQ(ty_test_equality(c.a, c.b), c.equal) << c.what;
        // Run in both orders because the rules have lopsided cases, such as a missing dimension on
        // one side or one parameter list ending before the other, and the answer must not depend
        // on which side comes first.
        EXPECT_EQ(ty_test_equality(c.b, c.a), c.equal) << c.what << " (swapped)";
    }
}

// Types may reach themselves through pointers, so Pascal equality carries a budget of pointer
// levels it may follow. Identical records are equal whatever the budget; different pointers with
// none left count as unequal.
TEST_F(Types, PascalEqualityFollowsPointersWithinTheBudget)
{
    TYPE sub = ty_build_subrange(sint(), 1, 10);
    // Pascal pointers are not shared, so pa and pb are separate records with the same target. They
    // can be equal only if the comparison follows them.
    TYPE pa = ty_build_ptr_pascal(sint());
    TYPE pb = ty_build_ptr_pascal(sint());
    // One level above pa and pb. With a budget of 2, following ppa and ppb leaves 1, following pa
    // and pb leaves 0, and int equals int. With a budget of 1, nothing is left for pa and pb, and
    // the answer is FALSE.
    TYPE ppa = ty_build_ptr_pascal(pa);
    TYPE ppb = ty_build_ptr_pascal(pb);
    TYPE selfa = ty_build_unresolved_ptr(id("selfa"));
    TYPE selfb = ty_build_unresolved_ptr(id("selfb"));
    // Each pointer becomes its own target, so following the pair arrives at the same pair again.
    // Only the budget ends this: after 5 steps the result is FALSE, although the two have the same
    // shape.
    ty_resolve_ptr(selfa, selfa);
    ty_resolve_ptr(selfb, selfb);
    // val and ref differ only in how x is passed, so they isolate the by-reference check. When
    // either function has argument checking off, even that difference is ignored.
    PARAM_LIST val = params({{"x", sint()}});
    PARAM_LIST ref = params({{"x", sint()}}, TRUE);
    // ptrs and ptrs2 hold parameters of types pa and pb. Those compare equal with a budget of 1,
    // yet the functions differ even with 3, because parameter types are compared with a budget of
    // 0 instead of the caller's.
    PARAM_LIST ptrs = params({{"x", pa}});
    PARAM_LIST ptrs2 = params({{"x", pb}});
    struct Case {
        const char *what;
        TYPE a, b;
        // Pointer levels that may be followed for this row. It is given explicitly because the
        // result for different pointer records depends on it.
        int ptr_cnt;
        BOOLEAN equal;
    } cases[] = {
        {"basic", sint(), sint(), 0, TRUE},
        {"different basics", sint(), basic(TYDOUBLE), 0, FALSE},
        {"pointers followed", pa, pb, 1, TRUE},
        {"pointers, no budget", pa, pb, 0, FALSE},
        {"pointer with itself, no budget", pa, pa, 0, TRUE},
        {"two levels, budget 1", ppa, ppb, 1, FALSE},
        {"two levels, budget 2", ppa, ppb, 2, TRUE},
        {"self-reaching pointers end", selfa, selfb, 5, FALSE},
        {"unresolved, same name", ty_build_unresolved_ptr(id("n")),
         ty_build_unresolved_ptr(id("n")), 0, TRUE},
        {"unresolved, other name", ty_build_unresolved_ptr(id("n")),
         ty_build_unresolved_ptr(id("m")), 0, FALSE},
        {"unresolved, resolved", ty_build_unresolved_ptr(id("n")), pa, 3, FALSE},
        {"sets of equal pointers", ty_build_set(pa), ty_build_set(pb), 1, TRUE},
        {"subranges, same bounds", sub, ty_build_subrange(sint(), 1, 10), 0, TRUE},
        {"subranges, other bounds", sub, ty_build_subrange(sint(), 1, 11), 0, FALSE},
        {"subranges, other base", sub,
         ty_build_subrange(basic(TYUNSIGNEDCHAR), 1, 10), 0, FALSE},
        {"arrays by identity only", ty_build_array_pascal(sint(), NULL),
         ty_build_array_pascal(sint(), NULL), 0, FALSE},
        {"enums by identity only", ty_build_enum_pascal(3), ty_build_enum_pascal(3),
         0, FALSE},
        {"functions, same params", ty_build_func_pascal(sint(), val, TRUE),
         ty_build_func_pascal(sint(), params({{"y", sint()}}), TRUE), 0, TRUE},
        {"functions, results differ", ty_build_func_pascal(sint(), val, TRUE),
         ty_build_func_pascal(basic(TYVOID), val, TRUE), 0, FALSE},
        {"functions, by-ref differs", ty_build_func_pascal(sint(), val, TRUE),
         ty_build_func_pascal(sint(), ref, TRUE), 0, FALSE},
        {"functions, unchecked args", ty_build_func_pascal(sint(), val, TRUE),
         ty_build_func_pascal(sint(), ref, FALSE), 0, TRUE},
        {"functions, one list longer", ty_build_func_pascal(sint(), val, TRUE),
         ty_build_func_pascal(sint(), params({{"x", sint()}, {"y", sint()}}), TRUE),
         0, FALSE},
        {"parameters compare with no budget",
         ty_build_func_pascal(sint(), ptrs, TRUE),
         ty_build_func_pascal(sint(), ptrs2, TRUE), 3, FALSE},
    };
    // Calls the internal function directly, since the rows need to choose the budget themselves.
    for (auto &c : cases)
        EXPECT_EQ(test_equality(c.a, c.b, c.ptr_cnt), c.equal) << c.what;
}

// ---------------------------------------------------------------------
// Printing

TEST_F(Types, CFormPrintsWholeTypes)
{
    TYPE ptr = ty_build_ptr(sint(), NO_QUAL);
    // Used in two places to show where members are expanded. As a member of another struct it
    // prints just "structure t", while as an array element it prints its member list as well,
    // which keeps nested structures from being unfolded without end.
    TYPE inner = ty_build_struct(id("t"), members({{"z", sint()}}));
    struct Case {
        const char *what;
        TYPE type;
        // The exact output, with every tab and newline. NULL prints "<null>" instead of failing,
        // an array without a dimension leaves the number out, and an absent parameter or member
        // list is stated in words.
        const char *text;
    } cases[] = {
        {"null", NULL, "<null>"},
        {"error", basic(TYERROR), "error"},
        {"pointer", ptr, "<no qual> pointer to signed int"},
        {"pointer to pointer", ty_build_ptr(ptr, NO_QUAL),
         "<no qual> pointer to <no qual> pointer to signed int"},
        {"const pointer", ty_build_ptr(basic(TYUNSIGNEDCHAR), CONST_VOL_QUAL),
         "const volatile pointer to unsigned char"},
        {"array", ty_build_array(sint(), DIM_PRESENT, 10), "array of 10 signed int"},
        {"string", ty_build_array(basic(TYSIGNEDCHAR), NO_DIM, 0),
         "array of signed char"},
        {"oldstyle", ty_build_func(sint(), OLDSTYLE, NULL),
         "function returning signed int"},
        {"bitfield", ty_build_bitfield(basic(TYUNSIGNEDINT), 3),
         "unsigned int bitfield : 3"},
        {"prototype", ty_build_func(sint(), PROTOTYPE, params({{"a", sint()}})),
         "function prototype (\n\tparam: id a; type signed int\n\t\t)"
         "\t\treturning signed int"},
        {"prototype, null list", ty_build_func(sint(), PROTOTYPE, NULL),
         "function prototype\n\t<parameter list is null>\n\t\treturning signed int"},
        {"ellipsis", ty_build_func(basic(TYDOUBLE), DOT_DOT_DOT,
                                   params({{"a", sint()}, {"b", ptr}})),
         "function prototype (elipsis) (\n\tparam: id a; type signed int"
         "\n\tparam: id b; type <no qual> pointer to signed int\n\t\t)"
         "\t\treturning double"},
        {"reference parameter",
         ty_build_func(basic(TYVOID), PROTOTYPE, params({{"r", sint()}}, TRUE)),
         "function prototype (\n\tparam: id r; type reference to signed int"
         "\n\t\t)\t\treturning void"},
        {"structure with members",
         ty_build_struct(id("s"), members({{"x", sint()}, {"in", inner}})),
         "structure s\n\n\tmember: id x; type signed int"
         "\n\tmember: id in; type structure t\n\n"},
        {"union, null members", ty_build_union(id("u"), NULL),
         "union u\n\n\tmember list is <null>\n"},
        {"untagged structure", ty_build_struct(NULL, NULL),
         "structure <no tag>\n\n\tmember list is <null>\n"},
        {"enumeration", ty_build_enum(id("color")), "enumeration color"},
        {"untagged enumeration", ty_build_enum(NULL), "enumeration <no tag>"},
        {"array of structures", ty_build_array(inner, DIM_PRESENT, 2),
         "array of 2 structure t\n\n\tmember: id z; type signed int\n"},
    };
    // The printer returns nothing and writes through the message routines, so the text has to be
    // captured before it can be compared.
    for (auto &c : cases)
        EXPECT_EQ(diagnostics_of([&] { ty_print_type(c.type); }), c.text) << c.what;
}

// The full language's messages spell types as gcc does: declarators
// around the specifiers, a space before a '*', none before a parameter
// list or a dimension.
TEST_F(Types, SpellingAsGccWritesIt)
{
    TYPE ptr = ty_build_ptr(sint(), NO_QUAL);
    TYPE chars = basic(TYSIGNEDCHAR);
    // Used bare, behind a pointer and inside an array of pointers, to show when parentheses are
    // needed: "int(int)", "int (*)(int)" and "int (*[2])(int)".
    TYPE func = ty_build_func(sint(), PROTOTYPE, params({{"a", sint()}}));
    struct Case {
        // Qualifier placement depends on the builder. The qualifier given to ty_build_ptr belongs
        // to the pointer itself, so CONST_QUAL gives "int * const"; the last argument of
        // ty_build_ptr_to belongs to the target and gives "const char *".
        TYPE type;
        const char *text;
    } cases[] = {
        {sint(), "int"},
        {basic(TYUNSIGNEDLONGLONGINT), "long long unsigned int"},
        {basic(TYUNSIGNEDLONGINT), "long unsigned int"},
        {ptr, "int *"},
        {ty_build_ptr_to(chars, NO_QUAL, CONST_QUAL), "const char *"},
        {ty_build_ptr(sint(), CONST_QUAL), "int * const"},
        {ty_build_ptr(ptr, CONST_QUAL), "int ** const"},
        {ty_build_ptr(ptr, NO_QUAL), "int **"},
        {ty_build_array(chars, DIM_PRESENT, 10), "char[10]"},
        {ty_build_array(sint(), NO_DIM, 0), "int[]"},
        {ty_build_ptr(ty_build_array(sint(), DIM_PRESENT, 3), NO_QUAL), "int (*)[3]"},
        {func, "int(int)"},
        {ty_build_ptr(func, NO_QUAL), "int (*)(int)"},
        {ty_build_func(basic(TYDOUBLE), DOT_DOT_DOT, params({{"a", sint()}, {"b", ptr}})),
         "double(int, int *, ...)"},
        {ty_build_func(sint(), OLDSTYLE, NULL), "int()"},
        {ty_build_array(ty_build_ptr(func, NO_QUAL), DIM_PRESENT, 2), "int (*[2])(int)"},
        {ty_build_struct(id("s"), NULL), "struct s"},
        {ty_build_union(NULL, NULL), "union <anonymous>"},
        {ty_build_enum(id("color")), "enum color"},
    };
    // ty_spelling returns the text instead of printing it, so no capture is needed here, unlike
    // for the two printers.
    for (auto &c : cases)
        EXPECT_EQ(ty_spelling(c.type), c.text);
}

// Printing "<no qual> pointer to signed int" takes three separate messages, and each one raises
// the counter. Code that uses compiler_messages to see whether something was reported has to allow
// for that.
TEST_F(Types, EveryPieceCountsAsAMessage)
{
    TYPE ptr = ty_build_ptr(sint(), NO_QUAL);
    // The counter keeps growing over the whole process, so only the difference means anything.
    int before = compiler_messages;
    diagnostics_of([&] { ty_print_type(ptr); });
    EXPECT_EQ(compiler_messages - before, 3);
}

// The Pascal printer has to end on types that contain themselves, and writes "..." where it gives
// up. It also leaves out struct, union and enumeration names, and calls a function returning void
// a procedure with no "returning" part.
TEST_F(Types, PascalFormPrintsAndStopsOnCycles)
{
    TYPE sub = ty_build_subrange(sint(), 1, 10);
    // A cycle can be built only in two steps: the pointer must exist before it can be named as a
    // target, so it starts unresolved and is completed afterwards.
    TYPE self = ty_build_unresolved_ptr(id("self"));
    ty_resolve_ptr(self, self);
    // p1 leads to p2 and p2 back to p1. Unlike the pointer to itself, which stops after one
    // "pointer to", this cycle prints three of them before the dots.
    TYPE p1 = ty_build_unresolved_ptr(id("p2"));
    TYPE p2 = ty_build_ptr_pascal(p1);
    ty_resolve_ptr(p1, p2);
    // Here the way back runs through a set, so stopping on cycles cannot rely on meeting pointers
    // one directly after another.
    TYPE viaset = ty_build_unresolved_ptr(id("s"));
    ty_resolve_ptr(viaset, ty_build_set(viaset));
    INDEX_LIST il = new TLIST{sub, NULL, NULL};
    // Gives the one-node list the same shape that params builds, where the head's prev is the last
    // node, here the node itself.
    il->prev = il;
    struct Case {
        const char *what;
        TYPE type;
        const char *text;
    } cases[] = {
        {"null", NULL, "<null>"},
        {"basic", basic(TYLONGDOUBLE), "long double"},
        {"pointer to itself", self, "pointer to ..."},
        {"two-pointer cycle", p1, "pointer to pointer to pointer to ..."},
        {"cycle through a set", viaset, "pointer to set of pointer to ..."},
        {"unresolved", ty_build_unresolved_ptr(id("node")),
         "unresolved pointer to \"node\""},
        {"resolved", ty_build_ptr_pascal(basic(TYDOUBLE)), "pointer to double"},
        {"procedure",
         ty_build_func_pascal(basic(TYVOID), params({{"a", sint()}}), TRUE),
         "procedure <check args = YES> (\n\tparam: id a; type signed int\n\t\t)"},
        {"function", ty_build_func_pascal(sint(), NULL, FALSE),
         "function <check args = NO>\n\t<parameter list is null>\n"
         " returning signed int"},
        {"subrange", sub, "subrange 1 .. 10 of signed int"},
        {"array", ty_build_array_pascal(basic(TYSIGNEDCHAR), il),
         "array [\n\t\t\tindex: type subrange 1 .. 10 of signed int\n"
         "\t\t] of signed char"},
        {"array without indices", ty_build_array_pascal(sint(), NULL),
         "array [<no indices>\t\t] of signed int"},
        {"set", ty_build_set(basic(TYUNSIGNEDCHAR)), "set of unsigned char"},
        {"record", ty_build_struct(id("r"), members({{"f", sint()}})),
         "struct \n\n\tmember: id f; type signed int\n"},
        {"variant record", ty_build_union(id("v"), NULL),
         "union \n\n\tmember list is <null>\n"},
        {"enumeration", ty_build_enum_pascal(3), "enumeration "},
    };
    // A printer that failed to stop on one of the cyclic rows would hang or overflow here instead
    // of producing a mismatch.
    for (auto &c : cases)
        EXPECT_EQ(diagnostics_of([&] { ty_print_type_pascal(c.type); }), c.text)
            << c.what;
}

TEST_F(Types, EnumerationPrinters)
{
    // Prints every value from one enumerator to another and puts a bar after each, so a single
    // string checks all names and their order. It depends on the enumerators being consecutive: a
    // gap would pass an undefined value to the printer, which stops the process.
    auto all = [](int from, int to, const std::function<void(int)> &print) {
        return diagnostics_of([&] {
            for (int v = from; v <= to; v++) {
                print(v);
                msgn("|");
            }
        });
    };
    // TYVOID to TYERROR gives 22 names. The long long tag used in the spelling test lies outside
    // this range, as no such name appears in the output.
    EXPECT_EQ(all(TYVOID, TYERROR, [](int v) { ty_print_typetag((TYPETAG)v); }),
              "void|float|double|long double|signed long int|signed short int|"
              "signed int|unsigned long int|unsigned short int|unsigned int|"
              "unsigned char|signed char|structure|union|enumeration|array|set|"
              "function returning|pointer to|bitfield|subrange|error|");
    EXPECT_EQ(all(NO_QUAL, CONST_VOL_QUAL,
                  [](int v) { ty_print_qualifier((TYPE_QUALIFIER)v); }),
              "<no qual>|const|volatile|const volatile|");
    // Specifiers are checked in two runs, this one for the qualifiers and the next for the rest.
    // MONO_SPEC and POLY_SPEC belong to neither, because the printer refuses them.
    EXPECT_EQ(all(VOLATILE_SPEC, CONST_SPEC,
                  [](int v) { ty_print_specifier((TYPE_SPECIFIER)v); }),
              "volatile|const|");
    EXPECT_EQ(all(SIGNED_SPEC, REGISTER_SPEC,
                  [](int v) { ty_print_specifier((TYPE_SPECIFIER)v); }),
              "signed|unsigned|short|long|int|float|double|char|void|struct|"
              "union|enum|typename|static|extern|auto|typedef|register|");
    EXPECT_EQ(all(STATIC_SC, NO_SC, [](int v) { ty_print_class((STORAGE_CLASS)v); }),
              "static|extern|auto|typedef|register|<no storage class>|");
    EXPECT_EQ(all(NO_DIM, DIM_PRESENT, [](int v) { ty_print_dimflag((DIMFLAG)v); }),
              "no dimension|dimension present|");
    EXPECT_EQ(all(PROTOTYPE, DOT_DOT_DOT,
                  [](int v) { ty_print_paramstyle((PARAMSTYLE)v); }),
              "prototype|oldstyle|elipsis prototype|");
}

// Each printer handles only its own language's forms, and the enumeration printers only defined
// values; anything else ends the compiler with status 1.
TEST_F(Types, PrintersRefuseWhatTheyCannotShow)
{
    struct Case {
        std::function<void()> call;
        // The number in parentheses is the tag's position counted from 0 in the list printed by
        // EnumerationPrinters: set is 16, pointer 18, bitfield 19, subrange 20. Inserting a tag
        // before them shifts these texts. Pointers report 18 from both printers, since C and
        // Pascal pointers share a tag and are told apart by other data in the record.
        const char *text;
    } cases[] = {
        {[] { ty_print_type(ty_build_set(sint())); },
         "BUG: line 1: illegal typetag (16) in \"ty_print_type\"\n"},
        {[] { ty_print_type(ty_build_subrange(sint(), 0, 1)); },
         "BUG: line 1: illegal typetag (20) in \"ty_print_type\"\n"},
        {[] { ty_print_type(ty_build_ptr_pascal(sint())); },
         "BUG: line 1: illegal typetag (18) in \"ty_print_type\"\n"},
        {[] { ty_print_type_pascal(ty_build_bitfield(sint(), 1)); },
         "BUG: line 1: illegal typetag (19) in \"ty_print_type_pascal\"\n"},
        {[] { ty_print_type_pascal(ty_build_ptr(sint(), NO_QUAL)); },
         "BUG: line 1: illegal typetag (18) in \"ty_print_type_pascal\"\n"},
        {[] { ty_print_typetag((TYPETAG)99); },
         "BUG: line 1: illegal tag in \"ty_print_typetag\"\n"},
        {[] { ty_print_qualifier((TYPE_QUALIFIER)4); },
         "BUG: line 1: illegal tag in \"ty_print_qualifier\"\n"},
        {[] { ty_print_specifier(MONO_SPEC); },
         "BUG: line 1: illegal specifier in \"ty_print_specifier\"\n"},
        {[] { ty_print_specifier(POLY_SPEC); },
         "BUG: line 1: illegal specifier in \"ty_print_specifier\"\n"},
        {[] { ty_print_specifier((TYPE_SPECIFIER)22); },
         "BUG: line 1: illegal specifier in \"ty_print_specifier\"\n"},
        {[] { ty_print_class((STORAGE_CLASS)6); },
         "BUG: line 1: illegal storage class in \"ty_print_class\"\n"},
        {[] { ty_print_dimflag((DIMFLAG)2); },
         "BUG: line 1: illegal flag in \"ty_print_dimflag\"\n"},
        {[] { ty_print_paramstyle((PARAMSTYLE)3); },
         "BUG: line 1: illegal tag in \"ty_print_paramstyle\"\n"},
    };
    // The comparison covers everything the child wrote, so it also shows that a refused type
    // prints nothing before the error, not even a leading "pointer to". Wrapping the text in
    // std::string makes Eq compare characters, not addresses.
    for (auto &c : cases)
        EXPECT_EXIT(c.call(), ExitedWithCode(1), Eq(std::string(c.text))) << c.text;
}

}  // namespace
