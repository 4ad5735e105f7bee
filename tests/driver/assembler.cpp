// The built-in assembler through its interface: what it refuses, with the
// line named, and text that arrives in pieces of any size.  Its objects
// are compared with the GNU assembler's by tests/asm/check_objects.py.
#include <gtest/gtest.h>

#include <string>

#include "assembler.h"

namespace {

// Assembles TEXT taken in pieces of CHUNK bytes; the object or the message.
bool assemble(const std::string &text, std::string &out, size_t chunk = 0,
              bool compiled = false, const char *name = "t.s")
{
    // The handle lasts from here to as_end; the calls between feed it, finish it and write the
    // object out.
    ASSEMBLY *as = as_begin(name, compiled);
    // Zero means the whole text at once: a step one past its size makes the loop below run once,
    // or not at all for an empty text.
    if (chunk == 0)
        chunk = text.size() + 1;
    // The last piece is cut to what is left: 10 bytes in chunks of 4 go in as 4, 4 and 2.
    for (size_t at = 0; at < text.size(); at += chunk)
        as_take(as, text.data() + at, std::min(chunk, text.size() - at));
    // The && keeps as_write from running when as_finish has refused the text. The callback
    // appends, so the image comes out whole however many calls deliver it.
    std::string image, message;
    bool ok = as_finish(as, message) && as_write(as, [&](const char *p, size_t n) {
        image.append(p, n);
        return true;
    });
    // Reached on success and failure alike; image and message are strings of this function, so
    // they outlive the handle.
    as_end(as);
    out = ok ? image : message;
    return ok;
}

}  // namespace

TEST(Assembler, RefusesWhatItDoesNotKnowNamingTheLine)
{
    struct {
        const char *text;
        const char *message;
    } cases[] = {
        {"\t.text\n\tfrobl\t%eax\n", "t.s:2: unknown instruction 'frobl'"},
        {"\tmovl\t%al, %eax\n", "t.s:1: operand type mismatch for 'movl'"},
        {"\tmovl\t$1, $2\n", "t.s:1: operand type mismatch for 'movl'"},
        {"\tjne\t*%eax\n", "t.s:1: operand type mismatch for 'jne'"},
        {"\tmovb\t$300, %al\n", "t.s:1: immediate value out of range"},
        {"\tmovw\t$sym, %ax\n", "t.s:1: a symbol in an immediate of less than 4 bytes"},
        {"\tmovl\t(%eax,%esp), %eax\n", "t.s:1: %esp cannot be an index register"},
        {"\tmovl\t(%eax,%ecx,3), %eax\n", "t.s:1: scale factor must be 1, 2, 4 or 8"},
        {"\tmovl\t%xax, %eax\n", "t.s:1: bad register name '%xax'"},
        {"\tmovl\t%eax, %edx extra\n", "t.s:1: expected ','"},
        {"\tmovl(%eax), %edx\n", "t.s:1: invalid character '(' after 'movl'"},
        {"\t.text 1\n", "t.s:1: subsections are not supported"},
        {"\tjmp\t1f\n1:\n", "t.s:1: bad number or local label '1f'"},
        {"x:\n\tnop\nx:\n", "t.s:3: symbol 'x' is already defined"},
        {"\t.loc\t1 2\n", "t.s:1: unassigned file number 1"},
        {"\t.file\t0 \"a.c\"\n", "t.s:1: bad file number 0"},
        {"\t.file\t1 \"a.c\"\n\t.loc\t1 2 3 is_stmt 0\n", "t.s:2: .loc's options are not supported"},
        {"\t.data\n\t.uleb128\tx\n", "t.s:2: expected a constant"},
        {"\tnop\n\t.align\t4\n", "t.s:2: alignment within code is not supported"},
        {"\t.data\n\t.align\t3\n", "t.s:2: alignment is not a power of 2"},
        {"\t.bss\n\t.long\t1\n", "t.s:2: data in the section '.bss', which holds none"},
        {"\t.data\n\t.byte\t256\n", "t.s:2: value 256 does not fit in 1 bytes"},
        {"\t.data\n\t.byte\tsym\n", "t.s:2: a relocation of less than 4 bytes is not supported"},
        {"\t.data\n\t.string\t\"open\n", "t.s:2: unterminated string"},
        {"\t.section\t.x,\"q\"\n", "t.s:1: unsupported section flag 'q'"},
        {"\t.text\n\tjmp\t.L1\n\t.data\n\t.long\t.L1\n", "t.s:2: undefined local label '.L1'"},
        {"\t.data\n\t.long\ty - x\nx:\n", "t.s:2: 'y' is not defined here"},
        {"\t.size\tf, g-.\n\t.data\ng:\n", "t.s:1: the expression is not a constant"},
    };
    for (const auto &c : cases) {
        std::string out;
        EXPECT_FALSE(assemble(c.text, out)) << c.text;
        // The whole message is compared, so rewording one in the assembler means changing its row
        // here.
        EXPECT_EQ(out, c.message) << c.text;
    }
}

TEST(Assembler, CompiledTextIsNamedByItsCFile)
{
    std::string out;
    EXPECT_FALSE(assemble(" #    1\n\tbogus\n", out, 0, true, "prog.c"));
    EXPECT_EQ(out, "prog.c: assembly line 2: unknown instruction 'bogus'");
}

// The driver passes the compiler's output on as it arrives: a line may be
// cut anywhere, even in a string or just before its newline.
TEST(Assembler, TextInPiecesMakesTheSameObject)
{
    // The comment holds a ; and a quote, the string a ;, a # and an escaped quote, so a cut can
    // fall where the meaning of the next byte depends on those before it.
    const std::string text =
        "\t.text\n.globl f\n\t.type\tf, @function\nf:\n\tpushl\t%ebp\n"
        "\tmovl\t$.LC0, (%esp) # comment ; \"\n\tjmp\t.L2\n\tcall\tputs\n.L2:\n"
        "\tleave; ret\n\t.size\tf, .-f\n\t.section\t.rodata\n.LC0:\n"
        "\t.string\t\"a;b#c\\\"\"\n\t.data\n\t.long\tf+4";  // no final newline
    std::string whole;
    ASSERT_TRUE(assemble(text, whole)) << whole;
    // Chunks of 1 cut between every two bytes; the larger sizes shift the cuts to other places.
    for (size_t chunk = 1; chunk <= 9; chunk++) {
        std::string pieces;
        ASSERT_TRUE(assemble(text, pieces, chunk)) << pieces;
        EXPECT_EQ(pieces, whole) << "in pieces of " << chunk;
    }
}
