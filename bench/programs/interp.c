/*
 * Runs the fixed program in code, where pc steps over opcodes and their inline operands and sp is
 * the next free stack slot, until HALT prints vars[1].
 */
#include <stdio.h>
/* a switch-driven interpreter of a small stack machine: a counted loop
   summing i * 3 + 1 */
enum { PUSH, LOAD, STORE, ADD, MUL, DEC, JNZ, HALT };
static const int code[] = {
    PUSH, 0, STORE, 1,              /* sum = 0 */
    PUSH, 10000000, STORE, 0,       /* i = 10000000 */
    LOAD, 0, PUSH, 3, MUL, PUSH, 1, ADD, LOAD, 1, ADD, STORE, 1,  /* sum += i * 3 + 1 */
    LOAD, 0, DEC, STORE, 0, LOAD, 0, JNZ, 8,
    HALT,
};
int main(void)
{
    unsigned stack[16], vars[2];
    int sp = 0, pc = 0;
    for (;;) {
        switch (code[pc++]) {
        case PUSH: stack[sp++] = code[pc++]; break;
        case LOAD: stack[sp++] = vars[code[pc++]]; break;
        case STORE: vars[code[pc++]] = stack[--sp]; break;
        case ADD: sp--; stack[sp - 1] += stack[sp]; break;
        case MUL: sp--; stack[sp - 1] *= stack[sp]; break;
        case DEC: stack[sp - 1]--; break;
        /* The operand is an absolute index into code: 8 is the first LOAD after the two
           initialisations. When the popped value is zero, pc must still step over the operand. */
        case JNZ: if (stack[--sp]) pc = code[pc]; else pc++; break;
        case HALT: printf("%u\n", vars[1]); return 0;
        }
    }
}
