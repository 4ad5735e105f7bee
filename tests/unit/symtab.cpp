// Symbol table: interning, hashing, scopes in both name spaces, the block
// limit, the string pool, replacement and the block and table dumps.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "message.h"
#include "support.h"
#include "symtab.h"

namespace {

using unit_support::diagnostics_of;
using unit_support::exactly;

// Distinct data records; the table never looks inside them.
ST_DR rec(int n)
{
    // The records are static, so their addresses are stable and tests can compare them as
    // identities. n must be from 0 to 15.
    static ST_DR_REC recs[16];
    return &recs[n];
}

// Every test starts from empty hash chains at file scope.
class Symtab : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Death tests match what the child writes to stderr, so the messages have to go there.
        errfp = stderr;
        st_init_symtab();
        // BlockDump leaves its tag dump callback in place; clearing both here keeps it out of the
        // dumps that later tests compare.
        st_establish_data_dump_func(nullptr);
        st_establish_tdata_dump_func(nullptr);
        // A fatal failure in SetUp makes Google Test skip the test body, so no test runs from the
        // wrong block.
        ASSERT_EQ(st_get_cur_block(), 0);
    }
    void TearDown() override
    {
        // Some tests end with blocks still open, TenNestedBlocksAreAllowed with all ten, so they
        // are closed here.
        while (st_get_cur_block() > 0)
            st_exit_block();
    }
};

using SymtabDeath = Symtab;

TEST_F(Symtab, HashesToTheExpectedChains)
{
    // A single character hashes to its own code and the empty string to 0. "lp" shares chain 120
    // with "x", a collision the dump test below depends on.
    const struct { const char *id; int chain; } cases[] = {
        {"x", 120}, {"a", 97}, {"main", 987}, {"lp", 120}, {"", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(st_hash(c.id), c.chain) << c.id;
}

TEST_F(Symtab, InterningGivesOneHandlePerString)
{
    char buf[] = "counter";
    ST_ID id = st_enter_id(buf);
    // Overwriting the caller's buffer shows that the table kept its own copy of the name.
    strcpy(buf, "changed");
    EXPECT_STREQ(st_get_id_str(id), "counter");
    EXPECT_EQ(st_enter_id("counter"), id);
    EXPECT_EQ(st_lookup_id("counter"), id);
    EXPECT_NE(st_enter_id("counters"), id);

    // Asked twice because a lookup must not enter the name: if the first call did, the second
    // would find it.
    EXPECT_EQ(st_lookup_id("never_entered"), nullptr);
    EXPECT_EQ(st_lookup_id("never_entered"), nullptr);
    EXPECT_EQ(st_get_id_str(nullptr), nullptr);
}

TEST_F(Symtab, InnerDeclarationShadowsUntilItsBlockIsLeft)
{
    ST_ID x = st_enter_id("x");
    // No block has this number, so the later check proves that st_lookup stored one.
    int block = -1;
    EXPECT_TRUE(st_install(x, rec(0)));
    // A second declaration in the same block is refused and leaves the first record in place, as
    // the next lookup shows.
    EXPECT_FALSE(st_install(x, rec(1)));
    EXPECT_EQ(st_lookup(x, &block), rec(0));
    EXPECT_EQ(block, 0);

    st_enter_block();
    EXPECT_EQ(st_lookup(x, &block), rec(0));   // outer still visible
    EXPECT_TRUE(st_install(x, rec(2)));
    EXPECT_EQ(st_lookup(x, &block), rec(2));
    EXPECT_EQ(block, 1);
    EXPECT_FALSE(st_install(x, rec(3)));
    st_exit_block();

    EXPECT_EQ(st_lookup(x, &block), rec(0));
    EXPECT_EQ(block, 0);
}

TEST_F(Symtab, OrdinaryAndTagNameSpacesAreIndependent)
{
    ST_ID s = st_enter_id("s");
    int block = -1;
    EXPECT_TRUE(st_install(s, rec(0)));
    EXPECT_TRUE(st_tag_install(s, rec(1)));
    EXPECT_FALSE(st_tag_install(s, rec(2)));
    EXPECT_EQ(st_lookup(s, &block), rec(0));
    EXPECT_EQ(st_tag_lookup(s, &block), rec(1));

    // An inner tag hides only the outer tag, and leaving pops it.
    st_enter_block();
    EXPECT_TRUE(st_tag_install(s, rec(3)));
    EXPECT_EQ(st_tag_lookup(s, &block), rec(3));
    EXPECT_EQ(block, 1);
    // The block reported is that of the record found, not the current one: the tag came from block
    // 1, the ordinary name still comes from block 0.
    EXPECT_EQ(st_lookup(s, &block), rec(0));
    EXPECT_EQ(block, 0);
    st_exit_block();
    EXPECT_EQ(st_tag_lookup(s, &block), rec(1));
    EXPECT_EQ(block, 0);

    // A tag alone leaves the ordinary space empty, and the reverse.
    ST_ID t = st_enter_id("t");
    EXPECT_TRUE(st_tag_install(t, rec(4)));
    // A failed lookup must leave the caller's variable alone, so a value that no block can have is
    // put in first.
    block = 42;
    EXPECT_EQ(st_lookup(t, &block), nullptr);
    EXPECT_EQ(block, 42);
}

TEST_F(Symtab, LookupAfterTheOnlyDeclarationWasPopped)
{
    ST_ID y = st_enter_id("y");
    // y is declared in block 2 only. Leaving that block pops both its records but not the
    // identifier, whose string stays readable, and the later install lands in block 1.
    st_enter_block();
    st_enter_block();
    EXPECT_TRUE(st_install(y, rec(0)));
    EXPECT_TRUE(st_tag_install(y, rec(1)));
    st_exit_block();
    int block = 42;
    EXPECT_EQ(st_lookup(y, &block), nullptr);
    EXPECT_EQ(st_tag_lookup(y, &block), nullptr);
    EXPECT_EQ(block, 42);
    EXPECT_STREQ(st_get_id_str(y), "y");
    EXPECT_EQ(st_lookup(nullptr, &block), nullptr);

    // The same identifier may be declared again in a later block.
    EXPECT_TRUE(st_install(y, rec(2)));
    EXPECT_EQ(st_lookup(y, &block), rec(2));
    EXPECT_EQ(block, 1);
}

TEST_F(Symtab, SiblingBlocksShareANumber)
{
    st_enter_block();
    st_enter_block();
    // The number is the nesting depth, not a serial number, so the second inner block is 2 again.
    // Records of a block must therefore be gone when it closes, or its sibling would seem to own
    // them.
    EXPECT_EQ(st_get_cur_block(), 2);
    st_exit_block();
    st_enter_block();
    EXPECT_EQ(st_get_cur_block(), 2);
    st_exit_block();
    st_exit_block();
    EXPECT_EQ(st_get_cur_block(), 0);
}

TEST_F(Symtab, ReplaceActsOnTheInnermostVisibleRecord)
{
    ST_ID v = st_enter_id("v");
    // Replacing needs an existing record: with none declared, or with a null identifier, the call
    // returns false and installs nothing.
    EXPECT_FALSE(st_replace(v, rec(0)));
    EXPECT_FALSE(st_tag_replace(v, rec(0)));
    EXPECT_FALSE(st_replace(nullptr, rec(0)));

    EXPECT_TRUE(st_install(v, rec(1)));
    EXPECT_TRUE(st_tag_install(v, rec(2)));
    st_enter_block();
    // Replacement reaches outwards and keeps the record's block: run in block 1, it changes the
    // declaration of block 0, and the lookup below still reports 0.
    EXPECT_TRUE(st_replace(v, rec(3)));       // the outer record
    EXPECT_TRUE(st_tag_replace(v, rec(4)));
    int block = -1;
    EXPECT_EQ(st_lookup(v, &block), rec(3));
    EXPECT_EQ(block, 0);
    EXPECT_TRUE(st_install(v, rec(5)));
    EXPECT_TRUE(st_replace(v, rec(6)));       // now the inner one
    st_exit_block();
    // Leaving the block drops rec(6), and the outer rec(3) proves that the second replacement
    // touched the inner declaration alone.
    EXPECT_EQ(st_lookup(v, &block), rec(3));
    EXPECT_EQ(st_tag_lookup(v, &block), rec(4));
}

// The callbacks receive nothing but the record, so what they see has to be collected in variables
// at namespace scope.
std::vector<ST_DR> freed, freed_tags;
void note_free(ST_DR dr) { freed.push_back(dr); }
void note_free_tag(ST_DR dr) { freed_tags.push_back(dr); }

TEST_F(Symtab, LeavingABlockHandsItsRecordsToTheFreeCallbacks)
{
    freed.clear();
    freed_tags.clear();
    st_establish_data_free_func(note_free);
    st_establish_tdata_free_func(note_free_tag);
    ST_ID f = st_enter_id("f"), g = st_enter_id("g");
    EXPECT_TRUE(st_install(f, rec(0)));
    st_enter_block();
    EXPECT_TRUE(st_install(f, rec(1)));
    EXPECT_TRUE(st_tag_install(f, rec(2)));
    EXPECT_TRUE(st_install(g, rec(3)));
    st_exit_block();
    // SetUp doesn't reset the free callbacks, so they are removed here, before a later test's
    // block exits could call them.
    st_establish_data_free_func(nullptr);
    st_establish_tdata_free_func(nullptr);

    EXPECT_EQ(freed, (std::vector<ST_DR>{rec(3), rec(1)}));   // newest first
    EXPECT_EQ(freed_tags, (std::vector<ST_DR>{rec(2)}));
    int block = -1;
    // The declaration in block 0 was neither freed nor lost.
    EXPECT_EQ(st_lookup(f, &block), rec(0));
}

TEST_F(Symtab, ShadowingWarnsOnlyWhenAskedTo)
{
    ST_ID w = st_enter_id("w");
    EXPECT_TRUE(st_install(w, rec(0)));
    st_enter_block();
    EXPECT_EQ(diagnostics_of([&] { st_install(w, rec(1)); }), "");
    st_exit_block();

    // This switch stays on across tests, hence the matching call with 0 below.
    st_warn_shadow(1);
    st_enter_block();
    std::string out = diagnostics_of([&] { st_install(w, rec(1)); });
    // The tag w has just an ordinary w before it. That is another name space, so no warning is
    // due.
    std::string tag_out = diagnostics_of([&] { st_tag_install(w, rec(2)); });
    st_exit_block();
    st_warn_shadow(0);
    EXPECT_EQ(out, "line 1: WARNING -- symbol \"w\" shadows previous declaration\n");
    EXPECT_EQ(tag_out, "");
}

TEST_F(Symtab, TenNestedBlocksAreAllowed)
{
    for (int i = 1; i <= 10; i++) {
        st_enter_block();
        // Ten blocks fit above file scope, numbered 1 to 10.
        EXPECT_EQ(st_get_cur_block(), i);
    }
}

TEST_F(SymtabDeath, EleventhNestedBlockIsFatal)
{
    for (int i = 0; i < 10; i++)
        st_enter_block();
    // The statement runs in a child process, so the parent stays at depth 10 and TearDown can
    // unwind it.
    EXPECT_EXIT(st_enter_block(), ::testing::ExitedWithCode(1),
                exactly("[fatal error] line 1: MAX Stack DEPTH reached in "
                        "\"st_enter_block\".\n\n"));
}

TEST_F(SymtabDeath, InternalErrors)
{
    // Both calls are misuse by the caller and so are reported as "BUG", unlike the depth limit,
    // which is a "[fatal error]"; the exit status is 1 either way.
    EXPECT_EXIT(st_exit_block(), ::testing::ExitedWithCode(1),
                exactly("BUG: line 1: Cannot exit from block 0 in "
                        "\"st_exit_block\".\n\n"));
    EXPECT_EXIT(st_install(nullptr, rec(0)), ::testing::ExitedWithCode(1),
                exactly("BUG: line 1: null id passed to \"st_install\"\n"));
}

TEST_F(Symtab, StringPoolChunkBoundaries)
{
    // Each string takes one byte more for its terminator. So 199 characters fill a 200-byte chunk,
    // 197 need 198 and fit exactly behind the 2 bytes of "a", and 250 exceed any chunk.
    const std::string s199(199, 'p'), s197(197, 'q'), s250(250, 'r');

    // 199 characters need all 200 bytes of a chunk, so they open one and
    // fill it; the next string must start elsewhere.
    char *full = st_save_string(s199.c_str());
    char *a = st_save_string("a");
    EXPECT_NE(a, full + 200);
    // "a" and 197 characters fill the next chunk exactly.
    char *fill = st_save_string(s197.c_str());
    EXPECT_EQ(fill, a + 2);
    char *b = st_save_string("b");
    // fill + 198 is just past the end of the full chunk, so "b" has to open a new one.
    EXPECT_NE(b, fill + 198);

    // A string longer than a chunk is kept whole on its own, and the
    // current chunk goes on serving short strings.
    char *big = st_save_string(s250.c_str());
    char *c = st_save_string("c");
    EXPECT_EQ(c, b + 2);

    // The contents are compared after all the saves, so that a string overwritten by a later one
    // would show.
    EXPECT_EQ(std::string(full), s199);
    EXPECT_EQ(std::string(fill), s197);
    EXPECT_EQ(std::string(big), s250);
    EXPECT_STREQ(a, "a");
    EXPECT_STREQ(b, "b");
    EXPECT_STREQ(c, "c");

    // Long identifiers are interned whole too.
    std::string long_id(300, 'i');
    ST_ID id = st_enter_id(long_id.c_str());
    EXPECT_EQ(std::string(st_get_id_str(id)), long_id);
    EXPECT_EQ(st_lookup_id(long_id.c_str()), id);
}

TEST_F(Symtab, ManyIdentifiersOutgrowTheStaticPools)
{
    // More identifiers and live declarations than one block of 200 records.
    std::vector<ST_ID> ids;
    // 450 identifiers need a third block of 200. The handles are kept from the start, so the
    // checks below fail if growing the pool moves or loses an entry.
    for (int i = 0; i < 450; i++)
        ids.push_back(st_enter_id(("pool_" + std::to_string(i)).c_str()));
    st_enter_block();
    for (ST_ID id : ids)
        EXPECT_TRUE(st_install(id, rec(0)));
    for (size_t i = 0; i < ids.size(); i++) {
        EXPECT_EQ(st_enter_id(("pool_" + std::to_string(i)).c_str()), ids[i]);
        int block = -1;
        EXPECT_EQ(st_lookup(ids[i], &block), rec(0));
        EXPECT_EQ(block, 1);
    }
    st_exit_block();
}

TEST_F(Symtab, DumpListsChainsInOrderNewestFirstWithinAChain)
{
    // With no identifiers the dump prints nothing at all, not even a heading.
    EXPECT_EQ(diagnostics_of(st_dump), "");

    ST_ID x = st_enter_id("x");
    st_enter_id("lp");                     // same chain as x, entered later
    ST_ID a = st_enter_id("a");
    st_enter_id("unused");
    EXPECT_TRUE(st_install(x, rec(0)));
    st_enter_block();
    EXPECT_TRUE(st_install(x, rec(1)));
    EXPECT_TRUE(st_tag_install(a, rec(2)));
    std::string out = diagnostics_of(st_dump);
    st_exit_block();

    int unused_chain = st_hash("unused");
    // The expected text puts "unused" last, which holds only if its chain comes after 120, the
    // chain of "lp" and "x".
    ASSERT_TRUE(unused_chain > 120);
    // Chains come out in rising order, 97 before 120, and "lp" precedes "x" as the newer entry.
    // The stack of x starts with the innermost block, and an identifier without declarations gets
    // its heading alone.
    EXPECT_EQ(out,
              "\n\n        Dump: Id  = a\n"
              "        Dump: TAG Stack. \n"
              "            Dump: block num =1\n"
              " Dump: No user defined data dump functions.\n"
              "\n\n        Dump: Id  = lp\n"
              "\n\n        Dump: Id  = x\n"
              "\n        Dump: VAR Stack. \n"
              "            Dump: block num =1\n"
              " Dump: No user defined data dump functions.\n"
              "            Dump: block num =0\n"
              " Dump: No user defined data dump functions.\n"
              "\n\n        Dump: Id  = unused\n");
}

// n identifiers of the form x<number> that hash to the chain of "x" (120).
std::vector<std::string> same_chain_names(size_t n)
{
    std::vector<std::string> names;
    // Tries x0, x1, x2 and so on, and stops on the number of names found, not on i. The rising
    // number keeps the names distinct.
    for (int i = 0; names.size() < n; i++) {
        std::string name = "x" + std::to_string(i);
        if (st_hash(name.c_str()) == st_hash("x"))
            names.push_back(name);
    }
    return names;
}

TEST_F(Symtab, IdentifiersSharingAChainAreFoundByTheirStrings)
{
    // Of the 41 names, the last is held back as absent; the two added below bring the remaining 40
    // to 42. The count has to stay even, because a later loop handles names in pairs.
    std::vector<std::string> names = same_chain_names(41);
    const std::string absent = names.back();   // same chain, never entered
    names.pop_back();
    names.push_back(names.back() + "_");       // a longer one, another chain
    names.push_back("x");                      // a prefix of all the others
    std::vector<ST_ID> ids;
    char buf[64];
    for (const std::string &name : names) {
        // One buffer serves for all the names and finally holds "gone", so an entry that pointed
        // into it would lose its string.
        snprintf(buf, sizeof buf, "%s", name.c_str());
        ids.push_back(st_enter_id(buf));
    }
    snprintf(buf, sizeof buf, "gone");
    for (size_t i = 0; i < names.size(); i++) {
        EXPECT_EQ(st_lookup_id(names[i].c_str()), ids[i]) << names[i];
        EXPECT_EQ(st_enter_id(names[i].c_str()), ids[i]) << names[i];
        EXPECT_EQ(std::string(st_get_id_str(ids[i])), names[i]);
    }
    EXPECT_EQ(st_lookup_id(absent.c_str()), nullptr);
    EXPECT_EQ(st_lookup_id("gone"), nullptr);   // the buffer was copied

    // Declarations reached through the string: inner ordinary names and
    // tags hide the outer ones of the same name space only, and leaving
    // the block shows the outer ones again.
    for (size_t i = 0; i < ids.size(); i++)
        EXPECT_TRUE(st_install(ids[i], rec(0)));
    st_enter_block();
    // Even positions get an inner ordinary name and odd ones an inner tag. For 42 names i ends at
    // 40, so i + 1 stays in range.
    for (size_t i = 0; i < ids.size(); i += 2) {
        EXPECT_TRUE(st_install(st_enter_id(names[i].c_str()), rec(1)));
        EXPECT_TRUE(st_tag_install(st_enter_id(names[i + 1].c_str()), rec(2)));
    }
    for (size_t i = 0; i < ids.size(); i++) {
        int block = -1, tag_block = -1;
        ST_ID id = st_lookup_id(names[i].c_str());
        // Names at even positions now show rec(1) from block 1 and have no tag; those at odd
        // positions keep rec(0) from block 0 and have the tag rec(2).
        EXPECT_EQ(st_lookup(id, &block), rec(i % 2 == 0 ? 1 : 0)) << names[i];
        EXPECT_EQ(block, i % 2 == 0 ? 1 : 0) << names[i];
        EXPECT_EQ(st_tag_lookup(id, &tag_block), i % 2 == 1 ? rec(2) : nullptr);
    }
    st_exit_block();
    for (size_t i = 0; i < ids.size(); i++) {
        int block = -1;
        ST_ID id = st_enter_id(names[i].c_str());
        EXPECT_EQ(st_lookup(id, &block), rec(0)) << names[i];
        EXPECT_EQ(block, 0);
        // No tag was declared outside the block, so none is left after it.
        EXPECT_EQ(st_tag_lookup(id, &block), nullptr) << names[i];
    }
}

TEST_F(Symtab, DumpListsAChainNewestFirstHoweverLong)
{
    std::vector<std::string> names = same_chain_names(40);
    const std::string other = names[7] + "_";  // another chain
    // Placed in the middle of the entry order, the foreign name checks that it doesn't disturb the
    // long chain.
    names.insert(names.begin() + 20, other);
    for (const std::string &name : names)
        st_enter_id(name.c_str());
    for (const std::string &name : names)
        st_enter_id(name.c_str());          // entering again moves nothing

    // All but the one of another chain are in chain 120, newest first.
    std::string expected;
    // The expected text lists this name apart from chain 120, so the test makes sense only if it
    // hashes elsewhere.
    ASSERT_NE(st_hash(other.c_str()), 120);
    // Testing before decrementing lets the unsigned index reach 0 without wrapping round.
    for (size_t i = names.size(); i-- > 0;)
        if (names[i] != other)
            expected += "\n\n        Dump: Id  = " + names[i] + "\n";
    if (st_hash(other.c_str()) < 120)
        expected = "\n\n        Dump: Id  = " + other + "\n" + expected;
    else
        expected += "\n\n        Dump: Id  = " + other + "\n";
    EXPECT_EQ(diagnostics_of(st_dump), expected);
}

TEST_F(Symtab, InitialisingForgetsEveryIdentifier)
{
    ST_ID old = st_enter_id("kept");
    EXPECT_TRUE(st_install(old, rec(0)));
    st_init_symtab();
    EXPECT_EQ(st_lookup_id("kept"), nullptr);
    EXPECT_EQ(diagnostics_of(st_dump), "");
    ST_ID fresh = st_enter_id("kept");
    // The old string must remain readable, so the new entry may not take over its storage.
    EXPECT_NE(fresh, old);
    EXPECT_EQ(st_lookup_id("kept"), fresh);
    EXPECT_STREQ(st_get_id_str(old), "kept");   // old handles stay valid
    EXPECT_EQ(diagnostics_of(st_dump), "\n\n        Dump: Id  = kept\n");
}

std::vector<ST_DR> dumped;
void note_dump(ST_DR dr)
{
    dumped.push_back(dr);
    // The marker shows where in the dump the callback runs; msg ends the line itself, as BlockDump
    // expects.
    msg("<record>");
}

int low32(const void *p)
{
    // The block dump prints a handle as a signed 32-bit number, so a 64-bit address loses its
    // upper half: 0x7fff80000000 leaves 0x80000000, printed as -2147483648.
    return (int)(int32_t)(uint32_t)(uintptr_t)p;
}

TEST_F(Symtab, BlockDump)
{
    // Block 3 isn't open but lies within the limit of ten, so the dump complains and still goes on
    // to call the scope empty. For -1 and 11, outside 0 to 10, it stops after the complaint.
    const struct { int num; const char *text; } bad[] = {
        {3, "\n\tDUMP OF BLOCK NUMBER = 3\n"
            "bad block number: current block is 0\n"
            "\tDUMP : Block Scope Empty \n"},
        {-1, "\n\tDUMP OF BLOCK NUMBER = -1\n"
             "bad block number: current block is 0\n"},
        {11, "\n\tDUMP OF BLOCK NUMBER = 11\n"
             "bad block number: current block is 0\n"},
        {0, "\n\tDUMP OF BLOCK NUMBER = 0\n"
            "\tDUMP : Block Scope Empty \n"},
    };
    for (const auto &c : bad)
        EXPECT_EQ(diagnostics_of([&] { st_dump_block(c.num); }), c.text) << c.num;

    st_enter_block();
    ST_ID p = st_enter_id("p");
    EXPECT_TRUE(st_tag_install(p, rec(0)));
    // Built at run time because the handle's address differs between runs. It ends before the
    // record's data, so that both checks below can share it.
    std::string expected = "\n\tDUMP OF BLOCK NUMBER = 1\n"
                           "\n    Dump: block num =1\n"
                           "    Dump: home_bucket = " +
                           std::to_string(low32(p)) +
                           "\n"
                           "    Dump: next record in stack = 0\n"
                           "    Dump: next record in block =0\n"
                           "    Dump: Id = p\n";
    EXPECT_EQ(diagnostics_of([] { st_dump_block(1); }),
              expected + "      Dump: No user defined data dump functions\n");

    dumped.clear();
    // With a callback set, its output replaces the line about missing dump functions. p is a tag,
    // so the tag callback is the one that counts.
    st_establish_tdata_dump_func(note_dump);
    EXPECT_EQ(diagnostics_of([] { st_dump_block(1); }), expected + "<record>\n");
    EXPECT_EQ(dumped, (std::vector<ST_DR>{rec(0)}));
}

TEST_F(Symtab, IdentifierDump)
{
    ST_ID q = st_enter_id("q");
    // The identifier needs no declaration to be printed, and a null handle prints as a marker.
    EXPECT_EQ(diagnostics_of([&] { st_dump_st_id(q); }), "\"q\" \n");
    EXPECT_EQ(diagnostics_of([] { st_dump_st_id(nullptr); }), "<null>\n");
}

}  // namespace
