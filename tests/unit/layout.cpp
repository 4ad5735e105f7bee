// Structure and union layouts against the figures gcc -m32 gives for the
// same declarations: sizes, alignments and member offsets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "encode.h"
#include "symtab.h"
#include "types.h"

namespace {

typedef std::vector<std::pair<const char *, TYPE>> Members;

TYPE basic(TYPETAG t) { return ty_build_basic(t); }
TYPE array(TYPE t, int n) { return ty_build_array(t, DIM_PRESENT, n); }

TYPE record(TYPETAG tag, const Members &members)
{
    MEMBER_LIST first = nullptr, last = nullptr;
    for (const auto &m : members) {
        // calloc leaves next null, so the last node ends the list without further work.
        MEMBER_LIST node = (MEMBER_LIST) calloc(1, sizeof(MEMBER));
        node->id = st_enter_id(m.first);
        node->type = m.second;
        node->sc = NO_SC;
        if (last)
            last->next = node;
        else
            first = node;
        last = node;
    }
    // Any tag other than TYSTRUCT gives a union; both are built without a tag name.
    return tag == TYSTRUCT ? ty_build_struct(nullptr, first) : ty_build_union(nullptr, first);
}

int offset_of(TYPE t, const char *member)
{
    // Real offsets are never negative, so -1 can stand for a member that is not found.
    int offset = -1;
    TYPE type = nullptr;
    record_layout(t, st_enter_id(member), &offset, &type);
    return offset;
}

class Layout : public ::testing::Test {
protected:
    // Runs once before the suite's tests, since types and identifiers can be built only after both
    // tables exist.
    static void SetUpTestSuite()
    {
        ty_types_init();
        st_init_symtab();
    }
};

TEST_F(Layout, MatchesTheI386Figures)
{
    TYPE c = basic(TYSIGNEDCHAR), i = basic(TYSIGNEDINT), d = basic(TYDOUBLE);
    TYPE s = basic(TYSIGNEDSHORTINT), p = ty_build_ptr(c, NO_QUAL);
    TYPE C = record(TYSTRUCT, {{"a", c}, {"b", c}, {"c", c}});
    TYPE U = record(TYUNION, {{"cs", array(c, 5)}, {"i", i}});
    // The i386 rules align a double in a structure to 4, not 8: after a char it starts at 4 and
    // the size is 4 + 8 = 12. Sizes round up to the alignment, so the union of char[5] and int
    // takes 8, not 5. C has alignment 1, so it can start at offset 1 and three of them take 9
    // bytes.
    struct Case {
        const char *decl;
        TYPE type;
        unsigned int size, align;
        // Only the members worth checking are listed; the array case has none.
        std::vector<std::pair<const char *, int>> offsets;
    } cases[] = {
        {"struct { char c; double d; }", record(TYSTRUCT, {{"c", c}, {"d", d}}), 12, 4, {{"d", 4}}},
        {"struct { char c; int i; char e; }", record(TYSTRUCT, {{"c", c}, {"i", i}, {"e", c}}),
         12, 4, {{"i", 4}, {"e", 8}}},
        {"struct { char a, b, c; }", C, 3, 1, {{"c", 2}}},
        {"struct { short s; char c; }", record(TYSTRUCT, {{"s", s}, {"c", c}}), 4, 2, {{"c", 2}}},
        {"struct { char c; struct C in; double d[2]; }",
         record(TYSTRUCT, {{"c", c}, {"in", C}, {"d", array(d, 2)}}), 20, 4, {{"in", 1}, {"d", 4}}},
        {"union { char c[5]; int i; }", U, 8, 4, {{"cs", 0}, {"i", 0}}},
        {"struct { char c; union U u; }", record(TYSTRUCT, {{"c", c}, {"u", U}}), 12, 4, {{"u", 4}}},
        {"struct { char c; char *p; short s; }", record(TYSTRUCT, {{"c", c}, {"p", p}, {"s", s}}),
         12, 4, {{"p", 4}, {"s", 8}}},
        {"struct C odd[3]", array(C, 3), 9, 1, {}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.decl);
        EXPECT_EQ(ty_sizeof(k.type), k.size);
        EXPECT_EQ(ty_alignof(k.type), k.align);
        for (const auto &o : k.offsets)
            EXPECT_EQ(offset_of(k.type, o.first), o.second) << o.first;
    }
    EXPECT_EQ(offset_of(C, "missing"), -1);
}

}  // namespace
