// The optimizer's rules, each as an instruction sequence and what it must
// become, with the sequences where a rule must leave the code as it is.
// Every case ends by storing its results into globals (never removed) and
// by "movl $0, %eax; ret", so that only what the case computes is live.
#include <gtest/gtest.h>

#include <string>

#include "peephole.h"

namespace {

// One rewrite rule, or one near miss of a rule, as a before and after pair of assembly text. Many
// rules have both kinds, and the near miss differs in the one fact that makes the rewrite wrong.
// Adding a frame word and a register may swap its operands, so that row shrinks to one addl, while
// the same row with subl must stay, since a - b is not b - a. A rule that is changed needs both of
// its rows looked at, because the refusing one guards against wrong code and the other only
// against missed work.
struct RuleCase {
    // Only printed when the row fails, so it takes no part in the check. All rows share one test,
    // which makes this text the quickest way to tell which of them broke.
    const char *name;
    // 32-bit x86 in AT&T order, source first and destination last. Instructions start with a tab
    // and have a tab before their operands, labels start in column one, and the text must end in a
    // newline because more lines may be glued straight onto it. In 4(%eax,%ecx,4) the address is
    // %eax + 4 * %ecx + 4, so with %eax = $tab and %ecx = 3 it is tab + 12 + 4, which is the
    // tab+16 that its row expects. It must not be nullptr, as a std::string is built from it
    // unchecked.
    const char *input;
    // The text after all rules have run, not after the named one alone. A row whose name says that
    // something stays can thus still expect another edit: where a je reads the flags of the addl,
    // the subl and addl pair remains, yet the dead store between them goes. The rows that keep
    // their alignment at run time still shorten the reload through %ecx to a direct load of %esp.
    // Use nullptr only where no rule at all applies, and expect a change in one rule to touch rows
    // named after others.
    const char *expected;  /* nullptr: the input unchanged */
};

// Overwriting %eax just before the return makes whatever the case left there dead, while a bare
// ret would make it the return value and keep it alive. The row that increments a frame word
// depends on this: its load, addl and store may become addl $1, -8(%ebp) only because nobody reads
// %eax afterwards. It also gives rows that finish on a label, such as .L1, an instruction for that
// label to stand before. A case that wants a register kept alive must therefore store it to a
// global first.
const char *const END = "\tmovl\t$0, %eax\n\tret\n";

// Rows are independent, so their order is free. Those about calls begin at f: with the prologue,
// from which the depth of %esp follows. The caller's %esp is a multiple of 16 at its call, so the
// return address and pushl %ebp leave it 8 below one. In the row with 8 bytes of padding, two subl
// $8 make that 24 below, 8 more reach 32, and the argument area of 16 gives 48, hence one subl
// $40. Afterwards addl $24 returns to 24 below. Where the depth is unknown, the andl has to stay.
const RuleCase cases[] = {
    {"a push and pop through a slot becomes a move",
     "\tsubl\t$8, %esp\n\tmovl\t%eax, (%esp)\n\tmovl\t(%esp), %ecx\n\taddl\t$8, %esp\n"
     "\tmovl\t%ecx, g\n",
     "\tmovl\t%eax, g\n"},
    {"a constant pushed and popped becomes an immediate",
     "\tmovl\t$5, %eax\n\tsubl\t$8, %esp\n\tmovl\t%eax, (%esp)\n\tmovl\t(%esp), %ecx\n"
     "\taddl\t$8, %esp\n\taddl\t%ecx, %edx\n\tmovl\t%edx, g\n",
     "\taddl\t$5, %edx\n\tmovl\t%edx, g\n"},
    {"a load through a frame address becomes a frame operand",
     "\tleal\t-8(%ebp), %eax\n\tmovl\t(%eax), %edx\n\tmovl\t%edx, g\n",
     "\tmovl\t-8(%ebp), %edx\n\tmovl\t%edx, g\n"},
    {"a global's address folds into the operand, with a constant index",
     "\tmovl\t$tab, %eax\n\tmovl\t$3, %ecx\n\tmovl\t4(%eax,%ecx,4), %edx\n\tmovl\t%edx, g\n",
     "\tmovl\ttab+16, %edx\n\tmovl\t%edx, g\n"},
    {"compare, setCC, movzbl, test and je become one jump",
     "\tcmpl\t%ecx, %edx\n\tsetl\t%al\n\tmovzbl\t%al, %eax\n\ttestl\t%eax, %eax\n"
     "\tje\t.L1\n\tmovl\t$1, g\n.L1:\n",
     "\tcmpl\t%ecx, %edx\n\tjge\t.L1\n\tmovl\t$1, g\n.L1:\n"},
    {"no fused jump when the target reads the comparison's value",
     "\tcmpl\t%ecx, %edx\n\tsetl\t%al\n\tmovzbl\t%al, %eax\n\ttestl\t%eax, %eax\n"
     "\tje\t.L1\n\tmovl\t$1, g\n.L1:\n\tmovl\t%eax, h\n",
     nullptr},
    {"the flags that a popping addl sets are read: the pair stays",
     "\tsubl\t$8, %esp\n\tmovl\t$1, (%esp)\n\taddl\t$8, %esp\n\tje\t.L1\n\tmovl\t$1, g\n.L1:\n",
     "\tsubl\t$8, %esp\n\taddl\t$8, %esp\n\tje\t.L1\n\tmovl\t$1, g\n.L1:\n"},
    {"the two words of a slot are tracked apart",
     "\tsubl\t$8, %esp\n\tmovl\t%eax, (%esp)\n\tmovl\t%edx, 4(%esp)\n\tmovl\t$7, (%esp)\n"
     "\tmovl\t4(%esp), %ecx\n\tmovl\t(%esp), %eax\n\taddl\t$8, %esp\n"
     "\tmovl\t%ecx, g\n\tmovl\t%eax, h\n",
     "\tmovl\t%edx, g\n\tmovl\t$7, h\n"},
    {"a byte stored and loaded extended comes from the register",
     "\tsubl\t$8, %esp\n\tmovb\t%dl, (%esp)\n\tmovsbl\t(%esp), %eax\n\taddl\t$8, %esp\n"
     "\tmovl\t%eax, g\n",
     "\tmovsbl\t%dl, %eax\n\tmovl\t%eax, g\n"},
    {"a store through a register copied from %esp may change the slot",
     "\tsubl\t$8, %esp\n\tmovl\t%eax, (%esp)\n\tmovl\t%esp, %edx\n\tmovl\t$3, (%edx)\n"
     "\tmovl\t(%esp), %ecx\n\taddl\t$8, %esp\n\tmovl\t%ecx, g\n",
     nullptr},
    {"an x87 load reads the whole slot: its store stays",
     "\tsubl\t$8, %esp\n\tmovl\t%eax, (%esp)\n\tmovl\t%edx, 4(%esp)\n\tfldl\t(%esp)\n"
     "\taddl\t$8, %esp\n\tfstpl\tg\n",
     nullptr},
    {"a removed slot moves the offsets of the slots above it",
     "\tsubl\t$8, %esp\n\tmovl\t%eax, (%esp)\n\tsubl\t$8, %esp\n\tnotl\t8(%esp)\n"
     "\taddl\t$8, %esp\n\tmovl\t(%esp), %ecx\n\taddl\t$8, %esp\n\tmovl\t%ecx, g\n",
     "\tsubl\t$8, %esp\n\tmovl\t%eax, (%esp)\n\tnotl\t(%esp)\n"
     "\tmovl\t(%esp), %ecx\n\taddl\t$8, %esp\n\tmovl\t%ecx, g\n"},
    {"a call may change the slots: no forwarding across it",
     "\tsubl\t$8, %esp\n\tmovl\t%eax, (%esp)\n\tcall\tf\n\tmovl\t(%esp), %ecx\n"
     "\taddl\t$8, %esp\n\tmovl\t%ecx, g\n",
     nullptr},
    {"a value is not carried across a label",
     "\tmovl\t$5, %ecx\n.L1:\n\tmovl\t%ecx, g\n",
     nullptr},
    {"frame memory (leal) is not taken for a slot",
     "\tleal\t-8(%esp), %esp\n\tmovl\t%eax, -8(%ebp)\n\tleave\n\tret\n",
     nullptr},
    {"a dead slot store before leave goes, frame stores stay",
     "\tsubl\t$8, %esp\n\tmovl\t%edx, (%esp)\n\tmovl\t%edx, -4(%ebp)\n\tleave\n\tret\n",
     "\tmovl\t%edx, -4(%ebp)\n\tleave\n\tret\n"},
    {"an unknown instruction is a barrier",
     "\tsubl\t$8, %esp\n\tmovl\t%eax, (%esp)\n\tfrobl\t%eax\n\tmovl\t(%esp), %ecx\n"
     "\taddl\t$8, %esp\n\tmovl\t%ecx, g\n",
     nullptr},
    {"a byte extended twice is extended once, from memory",
     "\tmovsbl\t(%ecx), %ecx\n\tmovzbl\t%cl, %eax\n\tmovsbl\t%al, %eax\n\tmovl\t%eax, g\n",
     "\tmovsbl\t(%ecx), %eax\n\tmovl\t%eax, g\n"},
    {"no single extension when the first result is still read",
     "\tmovzbl\t(%edx), %ecx\n\tmovsbl\t%cl, %eax\n\tmovl\t%eax, g\n\tmovl\t%ecx, h\n",
     nullptr},
    {"a commutative operation takes the operand that a copy made room for",
     "\tmovl\t%eax, %ecx\n\tmovl\t-8(%ebp), %eax\n\taddl\t%ecx, %eax\n\tmovl\t%eax, g\n",
     "\taddl\t-8(%ebp), %eax\n\tmovl\t%eax, g\n"},
    {"subtraction does not commute",
     "\tmovl\t%eax, %ecx\n\tmovl\t-8(%ebp), %eax\n\tsubl\t%ecx, %eax\n\tmovl\t%eax, g\n",
     nullptr},
    {"a slot word read by integer instructions lives in a free register",
     "\tsubl\t$8, %esp\n\tmovl\t%eax, (%esp)\n\tmovl\t-8(%ebp), %eax\n\taddl\t$1, %eax\n"
     "\tmovl\t%eax, -8(%ebp)\n\tmovl\t(%esp), %eax\n\taddl\t$8, %esp\n\tmovsbl\t(%eax), %eax\n"
     "\tmovl\t%eax, g\n",
     "\taddl\t$1, -8(%ebp)\n\tmovsbl\t(%eax), %eax\n\tmovl\t%eax, g\n"},
    {"a slot word whose register changes lives in a free register",
     "\tsubl\t$8, %esp\n\tmovl\t%eax, (%esp)\n\tmovl\t-8(%ebp), %eax\n\tmovl\t(%esp), %ecx\n"
     "\taddl\t$8, %esp\n\taddl\t%ecx, %eax\n\tmovl\t%eax, g\n",
     "\taddl\t-8(%ebp), %eax\n\tmovl\t%eax, g\n"},
    {"no free register for the slot word: it stays",
     "\tsubl\t$8, %esp\n\tmovl\t%eax, (%esp)\n\tmovl\t-4(%ebp), %eax\n\tmovl\t-8(%ebp), %ecx\n"
     "\tmovl\t-12(%ebp), %edx\n\tmovl\t(%esp), %ebx\n\taddl\t$8, %esp\n\tmovl\t%eax, g\n"
     "\tmovl\t%ecx, g\n\tmovl\t%edx, g\n\tmovl\t%ebx, g\n",
     nullptr},
    {"a slot word read by an x87 load stays in memory",
     "\tsubl\t$8, %esp\n\tmovl\t%eax, (%esp)\n\tmovl\t-4(%ebp), %eax\n\tfildl\t(%esp)\n"
     "\taddl\t$8, %esp\n\tfstpl\tg\n\tmovl\t%eax, h\n",
     nullptr},
    {"a scaled index by a power of two is a shift, a global's address a displacement",
     "\tmovl\t-8(%ebp), %edx\n\tmovl\t$tab, %eax\n\timull\t$8, %edx, %edx\n"
     "\taddl\t%edx, %eax\n\tfldl\t(%eax)\n\tfstpl\tg\n",
     "\tmovl\t-8(%ebp), %edx\n\tsall\t$3, %edx\n\tfldl\ttab(%edx)\n\tfstpl\tg\n"},
    {"a global's address plus a frame word becomes a displacement",
     "\tmovl\t$tab, %eax\n\taddl\t-8(%ebp), %eax\n\tmovsbl\t(%eax), %eax\n\tmovl\t%eax, g\n",
     "\tmovl\t-8(%ebp), %eax\n\tmovsbl\ttab(%eax), %eax\n\tmovl\t%eax, g\n"},
    {"an increment of a frame word is done in place",
     "\tmovl\t-8(%ebp), %eax\n\taddl\t$1, %eax\n\tmovl\t%eax, -8(%ebp)\n",
     "\taddl\t$1, -8(%ebp)\n"},
    {"no update in place when the new value is read after",
     "\tmovl\t-8(%ebp), %eax\n\taddl\t$1, %eax\n\tmovl\t%eax, -8(%ebp)\n\tmovl\t%eax, g\n",
     nullptr},
    {"x87: intermediates stay on the stack in long double, a product as well as a sum",
     "f:\n\tsubl\t$8, %esp\n\tfldl\ta\n\tfstpl\t(%esp)\n\tsubl\t$8, %esp\n\tfldl\tb\n"
     "\tfstpl\t(%esp)\n\tsubl\t$8, %esp\n\tfldl\tc\n\tfstpl\t(%esp)\n"
     "\tfldl\t8(%esp)\n\tfldl\t(%esp)\n\taddl\t$8, %esp\n\tfmulp\t%st, %st(1)\n\tfstpl\t(%esp)\n"
     "\tfldl\t8(%esp)\n\tfldl\t(%esp)\n\taddl\t$8, %esp\n\tfaddp\t%st, %st(1)\n\tfstpl\t(%esp)\n"
     "\tfldl\t(%esp)\n\taddl\t$8, %esp\n\tfstpl\tg\n",
     "f:\n\tfldl\ta\n\tfldl\tb\n\tfldl\tc\n\tfmulp\t%st, %st(1)\n\tfaddp\t%st, %st(1)\n"
     "\tfstpl\tg\n"},
    {"x87: a sum read as a float is rounded once, to float",
     "f:\n\tfldl\ta\n\tfaddl\tb\n\tsubl\t$8, %esp\n\tfstpl\t(%esp)\n\tfldl\t(%esp)\n"
     "\taddl\t$8, %esp\n\tfstps\tg\n",
     "f:\n\tfldl\ta\n\tfaddl\tb\n\tfstps\tg\n"},
    {"x87: a returned product is not rounded through its slot",
     "f:\n\tpushl\t%ebp\n\tmovl\t%esp, %ebp\n\tsubl\t$8, %esp\n\tfldl\ta\n\tfmull\tb\n"
     "\tfstpl\t(%esp)\n\tfldl\t(%esp)\n\tleave\n\tret\n",
     "f:\n\tpushl\t%ebp\n\tmovl\t%esp, %ebp\n\tfldl\ta\n\tfmull\tb\n\tleave\n\tret\n"},
    {"x87: the result of a call is popped from the x87 stack, and the next sum kept there",
     "f:\n\tcall\th\n\tsubl\t$8, %esp\n\tfstpl\t(%esp)\n\tfldl\t(%esp)\n\tfaddl\ta\n"
     "\tfstpl\t(%esp)\n\tfldl\t(%esp)\n\taddl\t$8, %esp\n\tfstpl\tg\n",
     "f:\n\tcall\th\n\tfaddl\ta\n\tfstpl\tg\n"},
    {"x87: no value is kept across a call",
     "f:\n\tfldl\ta\n\tsubl\t$8, %esp\n\tfstpl\t(%esp)\n\tcall\th\n\tfldl\t(%esp)\n"
     "\taddl\t$8, %esp\n\tfstpl\tg\n",
     nullptr},
    {"a constant written with more digits than a short operand has still folds",
     "\tmovl\t$0000000000000000000000000000000000000000000000000000000000000000000005, %eax\n"
     "\tsubl\t$8, %esp\n\tmovl\t%eax, (%esp)\n\tmovl\t(%esp), %ecx\n"
     "\taddl\t$8, %esp\n\taddl\t%ecx, %edx\n\tmovl\t%edx, g\n",
     "\taddl\t$5, %edx\n\tmovl\t%edx, g\n"},
    {"an operand that is no register leaves the line as it is",
     "\tmovl\t$5, %eax\n\tmovl\t%eax, %eal\n\tmovl\t%eax, g\n",
     nullptr},
    {"a call aligns %esp by a constant where %esp modulo 16 is known (8 bytes here)",
     "f:\n\tpushl\t%ebp\n\tmovl\t%esp, %ebp\n\tsubl\t$8, %esp\n\tsubl\t$8, %esp\n"
     "\tmovl\t%esp, %eax\n\tsubl\t$4, %esp\n\tandl\t$-16, %esp\n\tmovl\t%eax, (%esp)\n\tsubl\t$16, %esp\n\tmovl\t$1, 0(%esp)\n\tcall\th\n\taddl\t$16, %esp\n\tmovl\t(%esp), %ecx\n\tmovl\t%ecx, %esp\n\tmovl\t%eax, g\n\tleave\n\tret\n",
     "f:\n\tpushl\t%ebp\n\tmovl\t%esp, %ebp\n\tsubl\t$40, %esp\n\tmovl\t$1, 0(%esp)\n\tcall\th\n"
     "\taddl\t$24, %esp\n\tmovl\t%eax, g\n\tleave\n\tret\n"},
    {"a call after %esp is loaded from the frame keeps its alignment at run time",
     "f:\n\tpushl\t%ebp\n\tmovl\t%esp, %ebp\n\tmovl\t-4(%ebp), %esp\n"
     "\tmovl\t%esp, %eax\n\tsubl\t$4, %esp\n\tandl\t$-16, %esp\n\tmovl\t%eax, (%esp)\n\tsubl\t$16, %esp\n\tmovl\t$1, 0(%esp)\n\tcall\th\n\taddl\t$16, %esp\n\tmovl\t(%esp), %ecx\n\tmovl\t%ecx, %esp\n\tmovl\t%eax, g\n\tleave\n\tret\n",
     "f:\n\tpushl\t%ebp\n\tmovl\t%esp, %ebp\n\tmovl\t-4(%ebp), %esp\n\tmovl\t%esp, %eax\n\tsubl\t$4, %esp\n"
     "\tandl\t$-16, %esp\n\tmovl\t%eax, (%esp)\n\tsubl\t$16, %esp\n\tmovl\t$1, 0(%esp)\n"
     "\tcall\th\n\taddl\t$16, %esp\n\tmovl\t(%esp), %esp\n\tmovl\t%eax, g\n\tleave\n\tret\n"},
    {"a call where two paths meet with different depths keeps its alignment at run time",
     "f:\n\tpushl\t%ebp\n\tmovl\t%esp, %ebp\n\tcmpl\t$0, 8(%ebp)\n\tje\t.L1\n\tsubl\t$8, %esp\n.L1:\n"
     "\tmovl\t%esp, %eax\n\tsubl\t$4, %esp\n\tandl\t$-16, %esp\n\tmovl\t%eax, (%esp)\n\tsubl\t$16, %esp\n\tmovl\t$1, 0(%esp)\n\tcall\th\n\taddl\t$16, %esp\n\tmovl\t(%esp), %ecx\n\tmovl\t%ecx, %esp\n\tmovl\t%eax, g\n\tleave\n\tret\n",
     "f:\n\tpushl\t%ebp\n\tmovl\t%esp, %ebp\n\tcmpl\t$0, 8(%ebp)\n\tje\t.L1\n\tsubl\t$8, %esp\n.L1:\n"
     "\tmovl\t%esp, %eax\n\tsubl\t$4, %esp\n\tandl\t$-16, %esp\n\tmovl\t%eax, (%esp)\n"
     "\tsubl\t$16, %esp\n\tmovl\t$1, 0(%esp)\n\tcall\th\n\taddl\t$16, %esp\n"
     "\tmovl\t(%esp), %esp\n\tmovl\t%eax, g\n\tleave\n\tret\n"},
    {"a call to a function that returns twice keeps its saved stack pointer",
     "f:\n\tpushl\t%ebp\n\tmovl\t%esp, %ebp\n\tmovl\t%esp, %eax\n\tsubl\t$4, %esp\n\tandl\t$-16, %esp\n\tmovl\t%eax, (%esp)\n"
     "\tsubl\t$16, %esp\n\tmovl\t16(%esp), %ecx\n\tmovl\t%ecx, -4(%ebp)\n\tcall\tsetjmp\n"
     "\tmovl\t-4(%ebp), %ecx\n\tmovl\t%ecx, 16(%esp)\n\taddl\t$16, %esp\n"
     "\tmovl\t(%esp), %ecx\n\tmovl\t%ecx, %esp\n\tmovl\t%eax, g\n\tleave\n\tret\n",
     "f:\n\tpushl\t%ebp\n\tmovl\t%esp, %ebp\n\tmovl\t%esp, %eax\n\tsubl\t$4, %esp\n"
     "\tandl\t$-16, %esp\n\tmovl\t%eax, (%esp)\n\tsubl\t$16, %esp\n\tmovl\t%eax, -4(%ebp)\n"
     "\tcall\tsetjmp\n\tmovl\t-4(%ebp), %ecx\n\tmovl\t%ecx, 16(%esp)\n\taddl\t$16, %esp\n"
     "\tmovl\t%ecx, %esp\n\tmovl\t%eax, g\n\tleave\n\tret\n"},
    {"a call after a label of a jump table is aligned by the table jump's depth",
     "f:\n\tpushl\t%ebp\n\tmovl\t%esp, %ebp\n\tsubl\t$8, %esp\n\tjmp\t*.LT(,%eax,4)\n"
     "\t.section\t.rodata\n.LT:\n\t.long\t.L1\n\t.text\n.L1:\n"
     "\tmovl\t%esp, %eax\n\tsubl\t$4, %esp\n\tandl\t$-16, %esp\n\tmovl\t%eax, (%esp)\n"
     "\tsubl\t$16, %esp\n\tmovl\t$1, 0(%esp)\n\tcall\th\n\taddl\t$16, %esp\n"
     "\tmovl\t(%esp), %ecx\n\tmovl\t%ecx, %esp\n\tmovl\t%eax, g\n\tleave\n\tret\n",
     "f:\n\tpushl\t%ebp\n\tmovl\t%esp, %ebp\n\tsubl\t$8, %esp\n\tjmp\t*.LT(,%eax,4)\n.L1:\n"
     "\tsubl\t$16, %esp\n\tmovl\t$1, 0(%esp)\n\tcall\th\n\taddl\t$16, %esp\n\tmovl\t%eax, g\n"
     "\tleave\n\tret\n\t.section\t.rodata\n.LT:\n\t.long\t.L1\n\t.text\n"},
    {"a call in a function with a jump to a register keeps its alignment at run time",
     "f:\n\tpushl\t%ebp\n\tmovl\t%esp, %ebp\n\tsubl\t$8, %esp\n\tjmp\t*%ecx\n.L1:\n"
     "\tmovl\t%esp, %eax\n\tsubl\t$4, %esp\n\tandl\t$-16, %esp\n\tmovl\t%eax, (%esp)\n"
     "\tsubl\t$16, %esp\n\tmovl\t$1, 0(%esp)\n\tcall\th\n\taddl\t$16, %esp\n"
     "\tmovl\t(%esp), %ecx\n\tmovl\t%ecx, %esp\n\tmovl\t%eax, g\n\tleave\n\tret\n",
     "f:\n\tpushl\t%ebp\n\tmovl\t%esp, %ebp\n\tsubl\t$8, %esp\n\tjmp\t*%ecx\n.L1:\n"
     "\tmovl\t%esp, %eax\n\tsubl\t$4, %esp\n\tandl\t$-16, %esp\n\tmovl\t%eax, (%esp)\n"
     "\tsubl\t$16, %esp\n\tmovl\t$1, 0(%esp)\n\tcall\th\n\taddl\t$16, %esp\n"
     "\tmovl\t(%esp), %esp\n\tmovl\t%eax, g\n\tleave\n\tret\n"},
    {"a constant added to a base register goes into the displacement",
     "\tmovl\tp, %eax\n\taddl\t$8, %eax\n\tmovl\t(%eax), %ecx\n\tmovl\t%ecx, g\n",
     "\tmovl\tp, %eax\n\tmovl\t8(%eax), %ecx\n\tmovl\t%ecx, g\n"},
    {"no displacement when the sum is read after",
     "\tmovl\tp, %eax\n\taddl\t$8, %eax\n\tmovl\t(%eax), %ecx\n\tmovl\t%ecx, g\n"
     "\tmovl\t%eax, h\n",
     nullptr},
    {"a conditional jump over a jump is the negated jump",
     "\tcmpl\t$0, g\n\tjge\t.L1\n\tjmp\t.L2\n.L1:\n\tmovl\t$1, h\n.L2:\n",
     "\tcmpl\t$0, g\n\tjl\t.L2\n.L1:\n\tmovl\t$1, h\n.L2:\n"},
    {"an operation on a copy moved back is done in place",
     "\timull\t%ecx, %edx\n\tmovl\t%edx, %eax\n\taddl\tq, %eax\n\tmovl\t%eax, %edx\n"
     "\tmovl\t%edx, g\n",
     "\timull\t%ecx, %edx\n\taddl\tq, %edx\n\tmovl\t%edx, g\n"},
    {"no operation in place when the copy is read after",
     "\timull\t%ecx, %edx\n\tmovl\t%edx, %eax\n\taddl\tq, %eax\n\tmovl\t%eax, %edx\n"
     "\tmovl\t%edx, g\n\tmovl\t%eax, h\n",
     nullptr},
    {"a frame address in a slot above an aligned call's arguments is known after it",
     "f:\n\tpushl\t%ebp\n\tmovl\t%esp, %ebp\n\tsubl\t$8, %esp\n"
     "\tleal\t-8(%ebp), %eax\n\tsubl\t$8, %esp\n\tmovl\t%eax, (%esp)\n"
     "\tmovl\t%esp, %eax\n\tsubl\t$4, %esp\n\tandl\t$-16, %esp\n\tmovl\t%eax, (%esp)\n\tsubl\t$16, %esp\n"
     "\tmovl\t$1, 0(%esp)\n\tcall\th\n\taddl\t$16, %esp\n"
     "\tmovl\t(%esp), %ecx\n\tmovl\t%ecx, %esp\n"
     "\tmovl\t(%esp), %ecx\n\tmovl\t%eax, (%ecx)\n\taddl\t$8, %esp\n\tleave\n\tret\n",
     "f:\n\tpushl\t%ebp\n\tmovl\t%esp, %ebp\n\tsubl\t$8, %esp\n"
     "\tleal\t-8(%ebp), %eax\n\tsubl\t$8, %esp\n\tmovl\t%eax, (%esp)\n\tsubl\t$24, %esp\n"
     "\tmovl\t$1, 0(%esp)\n\tcall\th\n\tmovl\t%eax, -8(%ebp)\n\taddl\t$32, %esp\n"
     "\tleave\n\tret\n"},
    {"an argument word is not known after the call (the callee may change it)",
     "f:\n\tpushl\t%ebp\n\tmovl\t%esp, %ebp\n\tsubl\t$8, %esp\n"
     "\tmovl\t%esp, %eax\n\tsubl\t$4, %esp\n\tandl\t$-16, %esp\n\tmovl\t%eax, (%esp)\n\tsubl\t$16, %esp\n"
     "\tleal\t-8(%ebp), %eax\n\tmovl\t%eax, 0(%esp)\n\tcall\th\n\tmovl\t0(%esp), %ecx\n"
     "\tmovl\t%ecx, g\n\taddl\t$16, %esp\n"
     "\tmovl\t(%esp), %ecx\n\tmovl\t%ecx, %esp\n"
     "\tleave\n\tret\n",
     "f:\n\tpushl\t%ebp\n\tmovl\t%esp, %ebp\n\tsubl\t$24, %esp\n\tleal\t-8(%ebp), %eax\n"
     "\tmovl\t%eax, 0(%esp)\n\tcall\th\n\tmovl\t0(%esp), %ecx\n\tmovl\t%ecx, g\n"
     "\taddl\t$16, %esp\n\tleave\n\tret\n"},
    {"a frame address plus a shifted register is one operand, the shift its scale",
     "\tmovl\tp, %edx\n\tleal\t-72(%ebp), %eax\n\tsall\t$2, %edx\n\taddl\t%edx, %eax\n"
     "\tmovl\t(%eax), %edx\n\tmovl\t%edx, g\n",
     "\tmovl\tp, %edx\n\tmovl\t-72(%ebp,%edx,4), %edx\n\tmovl\t%edx, g\n"},
    {"no address sum when the address's base changes before the add",
     "\tmovl\tp, %ecx\n\tleal\t4(%ecx), %eax\n\tmovl\tq, %ecx\n\taddl\t%edx, %eax\n"
     "\tmovl\t%eax, g\n\tmovl\t%ecx, h\n",
     nullptr},
    {"no scaled index when the shifted register is read after",
     "\tmovl\tp, %edx\n\tsall\t$2, %edx\n\tmovl\tcode(%edx), %eax\n\tmovl\t%eax, g\n"
     "\tmovl\t%edx, h\n",
     nullptr},
    {"a post-increment copies the old value once",
     "\tmovl\t-8(%ebp), %eax\n\tmovl\t%eax, %edx\n\taddl\t$1, %eax\n\tmovl\t%eax, -8(%ebp)\n"
     "\tmovl\t(%edx), %ecx\n\tmovl\t%ecx, g\n",
     "\tmovl\t-8(%ebp), %edx\n\tleal\t1(%edx), %eax\n\tmovl\t%eax, -8(%ebp)\n"
     "\tmovl\t(%edx), %ecx\n\tmovl\t%ecx, g\n"},
    {"a shifted register added to an address is its scaled index",
     "\tmovl\tp, %eax\n\tmovl\tq, %ecx\n\tsall\t$3, %ecx\n\taddl\t%ecx, %eax\n"
     "\tfldl\t(%eax)\n\tfstpl\tg\n",
     "\tmovl\tp, %eax\n\tmovl\tq, %ecx\n\tfldl\t(%eax,%ecx,8)\n\tfstpl\tg\n"},
    {"an address computed into a register that is copied goes to the copy",
     "\tmovl\tp, %edx\n\tleal\tc(%edx), %eax\n\tmovl\t%eax, %ecx\n\tmovl\tq, %eax\n"
     "\tmovl\t%eax, (%ecx)\n",
     "\tmovl\tp, %edx\n\tleal\tc(%edx), %ecx\n\tmovl\tq, %eax\n\tmovl\t%eax, (%ecx)\n"},
    {"a jump to a jump goes to its target",
     "\tcmpl\t$0, g\n\tje\t.L1\n\tmovl\t$1, h\n.L1:\n.L2:\n\tjmp\t.L3\n\tmovl\t$2, h\n.L3:\n",
     "\tcmpl\t$0, g\n\tje\t.L3\n\tmovl\t$1, h\n.L1:\n.L2:\n\tjmp\t.L3\n\tmovl\t$2, h\n.L3:\n"},
    {"slot releases join across instructions that do not use %esp",
     "\tsubl\t$16, %esp\n\tmovl\t%eax, (%esp)\n\tmovl\t%eax, 8(%esp)\n\tcall\th\n"
     "\taddl\t$8, %esp\n\taddl\t%eax, %edx\n\taddl\t$8, %esp\n\tmovl\t%edx, g\n",
     "\tsubl\t$16, %esp\n\tmovl\t%eax, (%esp)\n\tmovl\t%eax, 8(%esp)\n\tcall\th\n"
     "\taddl\t%eax, %edx\n\taddl\t$16, %esp\n\tmovl\t%edx, g\n"},
    {"no release moves past an instruction that addresses through %esp",
     "\tsubl\t$16, %esp\n\tmovl\t%eax, (%esp)\n\tmovl\t%eax, 8(%esp)\n\tcall\th\n"
     "\taddl\t$8, %esp\n\tmovl\t(%esp), %edx\n\taddl\t$8, %esp\n\tmovl\t%edx, g\n",
     nullptr},
    {"a loop tests at its end too, one jump a round",
     ".L1:\n\tcmpl\t$9, g\n\tjg\t.L2\n\taddl\t$1, g\n\tjmp\t.L1\n.L2:\n",
     ".L1:\n\tcmpl\t$9, g\n\tjg\t.L2\n.L1_r:\n\taddl\t$1, g\n\tcmpl\t$9, g\n\tjle\t.L1_r\n.L2:\n"},
    {"a loop whose test calls keeps its one test",
     ".L1:\n\tcall\th\n\ttestl\t%eax, %eax\n\tje\t.L2\n\taddl\t$1, g\n\tjmp\t.L1\n.L2:\n",
     nullptr},
    {"a copied register read only as an address is read itself",
     "\tmovl\tp, %eax\n\taddl\tq, %eax\n\tmovl\t%eax, %ecx\n\tmovl\t-72(%ebp,%ecx,4), %edx\n"
     "\tmovl\t%edx, g\n\tmovl\t%eax, h\n",
     "\tmovl\tp, %eax\n\taddl\tq, %eax\n\tmovl\t-72(%ebp,%eax,4), %edx\n\tmovl\t%edx, g\n"
     "\tmovl\t%eax, h\n"},
    {"no copied address when the copy is read after",
     "\tmovl\tp, %eax\n\taddl\tq, %eax\n\tmovl\t%eax, %ecx\n\tmovl\t-72(%ebp,%ecx,4), %edx\n"
     "\tmovl\t%edx, g\n\tmovl\t%eax, h\n\tmovl\t%ecx, k\n",
     nullptr},
    {"a register that no label of a jump table reads is dead at the jump",
     "\tmovl\tp, %eax\n\tmovl\t$1, %ecx\n\tjmp\t*.LT(,%eax,4)\n\t.section\t.rodata\n.LT:\n"
     "\t.long\t.L1\n\t.text\n.L1:\n\tmovl\t$0, %eax\n\tret\n",
     "\tmovl\tp, %eax\n\tjmp\t*.LT(,%eax,4)\n.L1:\n\tmovl\t$0, %eax\n\tret\n"
     "\t.section\t.rodata\n.LT:\n\t.long\t.L1\n\t.text\n"},
    {"comment lines go, line-number lines stay",
     "\t\t\t\t# b_push_const_int (1)\n #    7\n\tmovl\t$1, g\n",
     " #    7\n\tmovl\t$1, g\n"},
};

// Puts each row through peephole_function and compares the whole text, so a different register
// choice, label name or spelling of an offset counts as a failure even if the code would compute
// the same. The loop row fixes the new label as .L1_r, for instance, and the rows with 0(%esp)
// expect that zero to be kept as written. When a rule is changed on purpose, check by hand that
// the new text is still right before copying it into the table. For the x87 rows this includes
// rounding, since dropping an fstpl and fldl pair also drops the rounding to double.
TEST(Peephole, RuleTable)
{
    // A new row needs no other code, since the loop picks it up from the table. The price is that
    // googletest sees a single test here, so its filter cannot select one row.
    for (const RuleCase &c : cases) {
        // Looks for a return anywhere in the input, not just at its end, and decides for both
        // texts at once. The answer has to come from the input: in the jump table row that has its
        // own ret, the expected text goes on after the ret with the table's data, so a look at its
        // last line would wrongly ask for an ending. A row with an early ret gets no ending added
        // either, so it must be written out complete, in the input and in the expected text.
        bool ends = std::string(c.input).find("\tret\n") != std::string::npos;
        // The ending is added before the optimizer runs, so it is part of what the rules see and
        // not just padding for the comparison. A row with leave and ret goes in exactly as
        // written, and there %eax may still be live as the return value.
        std::string in = std::string(c.input) + (ends ? "" : END);
        // The nullptr test has to come first, because building a std::string from a null pointer
        // is undefined. An unchanged row is compared with the completed input, ending included,
        // whereas a row with its own expected text gets the same ending added here. This means the
        // ending itself must come through the optimizer untouched in every row that uses it.
        std::string want = c.expected == nullptr ? in
                           : std::string(c.expected) + (ends ? "" : END);
        // EXPECT_EQ records a failure and lets the loop go on, so one run reports all the rows
        // that a change to a rule has broken. An ASSERT_EQ would leave the test at the first of
        // them and hide the rest.
        EXPECT_EQ(peephole_function(in), want) << c.name;
    }
}

// Data placed between .section .rodata and the next .text is taken out of the instruction stream
// and put behind the function, which leaves the instructions in one unbroken run. The jump table
// rows rely on the same move, but here there is a .size line as well, and the data must land after
// it. That line computes the length of f as the current position minus f, so it has to be reached
// while the assembler is still in the section that holds f.
TEST(Peephole, DataInTheFunctionMovesAfterIt)
{
    // This text goes to the optimizer as it is, with no ending added, so it carries its own ret.
    // The fldl leaves its value on top of the x87 stack, where a floating-point result is
    // returned, so the load is live at the ret and has to survive.
    std::string in = "f:\n\t.section\t.rodata\n.LC1:\n\t.long\t1\n\t.text\n"
                     "\tfldl\t.LC1\n\tret\n\t.size\tf, .-f\n";
    // The block moves as a whole, with its label and both section lines. Keeping .LC1 on its data
    // lets the fldl find it by the same name, and the closing .text puts whatever is assembled
    // next back into the code section. If that last line were lost, a function following this one
    // would end up in .rodata.
    EXPECT_EQ(peephole_function(in), "f:\n\tfldl\t.LC1\n\tret\n\t.size\tf, .-f\n"
                                     "\t.section\t.rodata\n.LC1:\n\t.long\t1\n\t.text\n");
}

}  // namespace
