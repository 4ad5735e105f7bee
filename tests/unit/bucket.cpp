// Specifier bucket: accepted keyword lists and their base types, the
// refusals with their messages, storage class, qualifier and the pointer
// qualifier check.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bucket.h"
#include "language.h"
#include "message.h"
#include "support.h"
#include "types.h"

namespace {

using unit_support::diagnostics_of;
using unit_support::exactly;

const std::map<std::string, TYPE_SPECIFIER> keywords = {
    {"volatile", VOLATILE_SPEC}, {"const", CONST_SPEC},
    {"signed", SIGNED_SPEC},     {"unsigned", UNSIGNED_SPEC},
    {"short", SHORT_SPEC},       {"long", LONG_SPEC},
    {"int", INT_SPEC},           {"float", FLOAT_SPEC},
    {"double", DOUBLE_SPEC},     {"char", CHAR_SPEC},
    {"void", VOID_SPEC},         {"struct", STRUCT_SPEC},
    {"union", UNION_SPEC},       {"enum", ENUM_SPEC},
    {"typename", TYPENAME_SPEC}, {"static", STATIC_SPEC},
    {"extern", EXTERN_SPEC},     {"auto", AUTO_SPEC},
    {"typedef", TYPEDEF_SPEC},   {"register", REGISTER_SPEC},
};

// Turns a line of keywords into specifiers, in the order written. A word missing from the table
// makes at() throw, so a misspelt case fails its test instead of being passed over.
std::vector<TYPE_SPECIFIER> words(const std::string &text)
{
    std::vector<TYPE_SPECIFIER> specs;
    std::istringstream in(text);
    std::string w;
    while (in >> w)
        specs.push_back(keywords.at(w));
    return specs;
}

// Feeds the specifiers in the given call order; the diagnostics go to *out.
BUCKET_PTR feed(const std::vector<TYPE_SPECIFIER> &calls, std::string *out)
{
    // The first update_bucket call receives a null bucket and creates one, and each result must be
    // handed to the next call. An empty list therefore returns null.
    BUCKET_PTR b = nullptr;
    *out = diagnostics_of([&] {
        for (TYPE_SPECIFIER s : calls)
            b = update_bucket(b, s, nullptr);
    });
    return b;
}

// The parser hands a declaration's specifiers over from right to left.
BUCKET_PTR declare(const std::string &source, std::string *out)
{
    // For "long float" the calls are float, then long. This decides which word of a bad pair is
    // refused: the one further left, since it arrives when the other is already in the bucket.
    std::vector<TYPE_SPECIFIER> specs = words(source);
    return feed(std::vector<TYPE_SPECIFIER>(specs.rbegin(), specs.rend()), out);
}

class Bucket : public ::testing::Test {
protected:
    // Runs once per suite. BucketDeath is the same class under a second name, but its tests form a
    // suite of their own, so the modules are set up again for it.
    static void SetUpTestSuite()
    {
        ty_types_init();
        init_bucket_module();
    }
    // Diagnostics are written through errfp. Setting it before each test keeps one test from
    // inheriting another's stream, and lets the death tests find the message on stderr.
    void SetUp() override { errfp = stderr; }
};

using BucketDeath = Bucket;

TEST_F(Bucket, AcceptedKeywordListsGiveTheirBaseType)
{
    // The sources are in written order, and declare reverses them. "long void" is accepted because
    // void arrives first and the later long is not checked against it; "void long" in the next
    // test is refused, since there void comes second.
    const struct { const char *source; TYPETAG tag; } cases[] = {
        {"int", TYSIGNEDINT},
        {"signed", TYSIGNEDINT},
        {"int signed", TYSIGNEDINT},
        {"unsigned", TYUNSIGNEDINT},
        {"int unsigned", TYUNSIGNEDINT},
        {"short", TYSIGNEDSHORTINT},
        {"int short", TYSIGNEDSHORTINT},
        {"signed short", TYSIGNEDSHORTINT},
        {"signed short int", TYSIGNEDSHORTINT},
        {"unsigned short", TYUNSIGNEDSHORTINT},
        {"short int unsigned", TYUNSIGNEDSHORTINT},
        {"long", TYSIGNEDLONGINT},
        {"long int", TYSIGNEDLONGINT},
        {"signed long", TYSIGNEDLONGINT},
        {"int long signed", TYSIGNEDLONGINT},
        {"unsigned long", TYUNSIGNEDLONGINT},
        {"unsigned long int", TYUNSIGNEDLONGINT},
        {"char", TYSIGNEDCHAR},
        {"signed char", TYSIGNEDCHAR},
        {"char signed", TYSIGNEDCHAR},
        {"unsigned char", TYUNSIGNEDCHAR},
        {"float", TYFLOAT},
        {"double", TYDOUBLE},
        {"long double", TYLONGDOUBLE},
        {"double long", TYLONGDOUBLE},
        {"void", TYVOID},
        // The long-double rule takes double whenever long is present.
        {"double int long", TYLONGDOUBLE},
        // Size and sign rules do not look at void.
        {"long void", TYVOID},
        {"unsigned void", TYVOID},
        // Storage classes and qualifiers leave the default int.
        {"static const", TYSIGNEDINT},
        {"extern volatile char", TYSIGNEDCHAR},
    };
    // An accepted list must be silent, leave the error flag clear and yield the right type; the
    // source text in each check names the failing row.
    for (const auto &c : cases) {
        std::string out;
        BUCKET_PTR b = declare(c.source, &out);
        EXPECT_EQ(out, "") << c.source;
        EXPECT_FALSE(is_error_decl(b)) << c.source;
        EXPECT_EQ(ty_query(build_base(b)), c.tag) << c.source;
    }
    // Without any specifier the type defaults to int, just as it does for a bucket that holds only
    // a storage class or qualifier.
    EXPECT_EQ(ty_query(build_base(nullptr)), TYSIGNEDINT);
}

TEST_F(Bucket, RefusedSpecifiersAreReportedAndSkipped)
{
    // Each refused specifier leaves the accepted ones alone, so the base
    // type is that of the specifiers that were taken.
    const struct { const char *source; const char *message; TYPETAG tag; } cases[] = {
        {"long float", "illegal size specifier", TYFLOAT},
        {"float long", "illegal type specifier", TYSIGNEDLONGINT},
        {"long long", "illegal size specifier", TYSIGNEDLONGINT},
        {"long short", "illegal size specifier", TYSIGNEDSHORTINT},
        {"short double", "illegal size specifier", TYDOUBLE},
        {"int int", "illegal type specifier", TYSIGNEDINT},
        {"char int", "illegal type specifier", TYSIGNEDINT},
        {"int char", "illegal type specifier", TYSIGNEDCHAR},
        {"signed unsigned", "illegal sign specifier", TYUNSIGNEDINT},
        {"signed unsigned int", "illegal sign specifier", TYUNSIGNEDINT},
        {"unsigned double", "illegal sign specifier", TYDOUBLE},
        {"unsigned float", "illegal sign specifier", TYFLOAT},
        {"double unsigned", "illegal type specifier", TYUNSIGNEDINT},
        {"long int double", "illegal type specifier", TYLONGDOUBLE},
        {"void long", "illegal type specifier", TYSIGNEDLONGINT},
        {"void unsigned", "illegal type specifier", TYUNSIGNEDINT},
        {"typename int", "illegal type specifier in declaration", TYSIGNEDINT},
        {"unsigned long long", "illegal size specifier", TYUNSIGNEDLONGINT},
    };
    // The type shows which word survived: "float long" takes long first, refuses float and stays a
    // long, while "long float" takes float first and stays a float.
    for (const auto &c : cases) {
        std::string out;
        BUCKET_PTR b = declare(c.source, &out);
        // The whole output is compared, so a second message for the same declaration would fail
        // too.
        EXPECT_EQ(out, std::string("line 1: ERROR -- ") + c.message + "\n")
            << c.source;
        EXPECT_TRUE(is_error_decl(b)) << c.source;
        EXPECT_EQ(ty_query(build_base(b)), c.tag) << c.source;
    }
}

// The full language has long long: a second long joins a lone long,
// with int and a sign in any order; any other long is refused as before,
// each refused specifier with its message.
TEST_F(Bucket, FullLanguageTakesLongLong)
{
    // Works on a copy, so full_features itself keeps its setting for other users.
    LANGUAGE_FEATURES record = full_features;
    record.gnu_diagnostics = false;  // the messages in the form the cases spell
    set_language(record);
    const std::string size = "line 1: ERROR -- illegal size specifier\n";
    // The messages are listed in full, one line for each refused word. In "long long char" the
    // char is taken first and then refuses both longs, hence two messages; in "long long double"
    // the first long joins the double to make long double and only the other is refused.
    const struct { const char *source; std::string messages; TYPETAG tag; } cases[] = {
        {"long long", "", TYSIGNEDLONGLONGINT},
        {"long long int", "", TYSIGNEDLONGLONGINT},
        {"signed long int long", "", TYSIGNEDLONGLONGINT},
        {"unsigned long long", "", TYUNSIGNEDLONGLONGINT},
        {"long unsigned const long int", "", TYUNSIGNEDLONGLONGINT},
        {"long long long", size, TYSIGNEDLONGLONGINT},
        {"long long double", size, TYLONGDOUBLE},
        {"double long long", "line 1: ERROR -- illegal type specifier\n", TYSIGNEDLONGLONGINT},
        {"short long long", size, TYSIGNEDLONGLONGINT},
        {"long long char", size + size, TYSIGNEDCHAR},
    };
    for (const auto &c : cases) {
        std::string out;
        BUCKET_PTR b = declare(c.source, &out);
        EXPECT_EQ(out, c.messages) << c.source;
        EXPECT_EQ(is_error_decl(b), !c.messages.empty()) << c.source;
        EXPECT_EQ(ty_query(build_base(b)), c.tag) << c.source;
    }
    // The language setting is shared by the whole test program, and other tests rely on long long
    // being refused. The checks above are EXPECT, which do not return early, so a failing case
    // still reaches this line.
    set_language(specified_features);
}

TEST_F(Bucket, QualifiersAndStorageClasses)
{
    // Given in call order.
    const struct {
        // These lists go to feed directly, without the reversal done by declare. A null message
        // means that the row must be silent and leave the error flag clear.
        const char *calls;
        const char *message;
        TYPE_QUALIFIER qual;
        STORAGE_CLASS sc;
    } cases[] = {
        {"const", nullptr, CONST_QUAL, NO_SC},
        {"volatile", nullptr, VOLATILE_QUAL, NO_SC},
        {"const volatile", nullptr, CONST_VOL_QUAL, NO_SC},
        {"volatile const", nullptr, CONST_VOL_QUAL, NO_SC},
        {"const volatile const", nullptr, CONST_VOL_QUAL, NO_SC},
        {"const const", "illegal type qualifier", CONST_QUAL, NO_SC},
        {"volatile volatile", "illegal type qualifier", VOLATILE_QUAL, NO_SC},
        {"int", nullptr, NO_QUAL, NO_SC},
        {"static", nullptr, NO_QUAL, STATIC_SC},
        {"extern", nullptr, NO_QUAL, EXTERN_SC},
        {"auto", nullptr, NO_QUAL, AUTO_SC},
        {"register", nullptr, NO_QUAL, REGISTER_SC},
        {"typedef", nullptr, NO_QUAL, TYPEDEF_SC},
        {"static extern", "illegal storage class specifier", NO_QUAL, STATIC_SC},
        {"typedef typedef", "illegal storage class specifier", NO_QUAL, TYPEDEF_SC},
        {"int static const", nullptr, CONST_QUAL, STATIC_SC},
    };
    // A repeated qualifier is refused while it is the only one present, but "const volatile const"
    // is silent because the bucket already holds both. Of two storage classes the first call wins:
    // "static extern" stays static.
    for (const auto &c : cases) {
        std::string out;
        BUCKET_PTR b = feed(words(c.calls), &out);
        std::string expected =
            c.message ? std::string("line 1: ERROR -- ") + c.message + "\n" : "";
        EXPECT_EQ(out, expected) << c.calls;
        EXPECT_EQ(is_error_decl(b), c.message != nullptr) << c.calls;
        EXPECT_EQ(get_qual(b), c.qual) << c.calls;
        EXPECT_EQ(get_class(b), c.sc) << c.calls;
    }
    EXPECT_EQ(get_class(nullptr), NO_SC);
}

TEST_F(Bucket, ErrorStaysSetForTheRestOfTheDeclaration)
{
    std::string out;
    // The second int is refused, yet the specifiers after it are still taken: unsigned turns the
    // type into unsigned int. None of the later, valid words clears the error flag.
    BUCKET_PTR b = feed(words("int int unsigned static const"), &out);
    EXPECT_EQ(out, "line 1: ERROR -- illegal type specifier\n");
    EXPECT_TRUE(is_error_decl(b));
    EXPECT_EQ(ty_query(build_base(b)), TYUNSIGNEDINT);
}

TEST_F(Bucket, TaggedTypeIsTheFirstOneGiven)
{
    // Two different types, so that the checks below can tell which one the bucket kept.
    TYPE first = ty_build_basic(TYDOUBLE), second = ty_build_basic(TYFLOAT);
    // A bucket started by a qualifier has no type yet, so the struct specifier that follows can
    // still supply one.
    BUCKET_PTR b = update_bucket(nullptr, CONST_SPEC, nullptr);
    b = update_bucket(b, STRUCT_SPEC, first);
    // Refused, and its type is ignored since the bucket already has one.
    std::string out = diagnostics_of([&] { b = update_bucket(b, CONST_SPEC, second); });
    EXPECT_EQ(out, "line 1: ERROR -- illegal type qualifier\n");
    // Compares the handles themselves: the type comes back as the very one passed in, not rebuilt
    // from the specifier.
    EXPECT_EQ(build_base(b), first);
    EXPECT_EQ(get_qual(b), CONST_QUAL);

    for (TYPE_SPECIFIER s : {UNION_SPEC, ENUM_SPEC, TYPENAME_SPEC})
        EXPECT_EQ(build_base(update_bucket(nullptr, s, second)), second);
}

TEST_F(Bucket, PointerQualifierListRefusesTypeWords)
{
    // err is the error state passed to chk_pointer, and result is what it returns. An incoming
    // TRUE is kept even when the list itself is acceptable, and a type word turns FALSE into TRUE
    // with a message. A storage class such as static does not count as a type word.
    const struct { const char *calls; BOOLEAN err; BOOLEAN result; bool message; } cases[] = {
        {"const", FALSE, FALSE, false},
        {"const volatile", TRUE, TRUE, false},
        {"static", FALSE, FALSE, false},
        {"int", FALSE, TRUE, true},
        {"unsigned", FALSE, TRUE, true},
        {"long", FALSE, TRUE, true},
        {"const char", TRUE, TRUE, true},
    };
    for (const auto &c : cases) {
        std::string out;
        BUCKET_PTR b = feed(words(c.calls), &out);
        BOOLEAN result = FALSE;
        // out is reused here, so the comparison below sees only what chk_pointer writes, not what
        // came from filling the bucket.
        out = diagnostics_of([&] { result = chk_pointer(c.err, b); });
        EXPECT_EQ(result, c.result) << c.calls;
        EXPECT_EQ(out, c.message ? "line 1: ERROR -- illegal pointer combination\n" : "")
            << c.calls;
    }
    // With no bucket there is nothing to refuse, and the incoming error state is returned
    // unchanged.
    EXPECT_EQ(chk_pointer(FALSE, nullptr), FALSE);
    EXPECT_EQ(chk_pointer(TRUE, nullptr), TRUE);
}

TEST_F(Bucket, ShowsWhetherABucketExists)
{
    BUCKET_PTR b = update_bucket(nullptr, INT_SPEC, nullptr);
    EXPECT_STREQ(show_bucket(b), "<non-null bucket>");
    EXPECT_STREQ(show_bucket(nullptr), "<null bucket>");
    // print_bucket writes the same text that show_bucket returns, to the diagnostics and without a
    // newline.
    EXPECT_EQ(diagnostics_of([&] { print_bucket(b); }), "<non-null bucket>");
    EXPECT_EQ(diagnostics_of([] { print_bucket(nullptr); }), "<null bucket>");
}

TEST_F(BucketDeath, InternalErrors)
{
    // An internal error ends the process with status 1, unlike the refusals above, which report
    // and carry on; hence the child process.
    EXPECT_EXIT(is_error_decl(nullptr), ::testing::ExitedWithCode(1),
                exactly("BUG: line 1: Null bucket in is_error_decl\n"));
    // MONO_SPEC and POLY_SPEC are named specifiers, yet update_bucket rejects them just like the
    // plain numbers 22 and -1. The casts to int let both kinds share one list.
    for (int bad : {(int)MONO_SPEC, (int)POLY_SPEC, 22, -1})
        EXPECT_EXIT(update_bucket(nullptr, (TYPE_SPECIFIER)bad, nullptr),
                    ::testing::ExitedWithCode(1),
                    exactly("BUG: line 1: illegal specifier in update_bucket\n"))
            << bad;
}

}  // namespace
