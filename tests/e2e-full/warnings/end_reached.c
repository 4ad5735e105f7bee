/* Where the end of a function returning a value may be reached, as gcc
   -Wall sees it: only the functions named warn_ warn. */
extern void exit(int) __attribute__((__noreturn__));
extern void abort(void) __attribute__((__noreturn__));
extern void __assert_fail(const char *, const char *, unsigned int, const char *)
    __attribute__((__noreturn__));
/* _Noreturn makes the same promise as the attribute, which is what lets dies end without a return. */
_Noreturn void die(void);
struct S { int a; };

int warn_if(int x) { if (x) return 1; }
int warn_while(int x) { while (x) return 2; }
int warn_empty(int x) { x++; }
int warn_break(int x) { for (;;) { if (x) break; } }
int warn_do_break(int x) { do { if (x) break; } while (1); }
/* An x other than 1 or 2 matches no case and passes the whole switch. */
int warn_no_default(int x) { switch (x) { case 1: return 1; case 2: return 2; } }
int warn_default_breaks(int x) { switch (x) { case 1: break; default: return 2; } }
/* In a do loop continue goes to the test, so a zero x leaves the loop. */
int warn_do_test(int x) { do { continue; } while (x); }
/* With x == 1 control enters behind the default's return and runs out of the switch. */
int warn_fall_out(int x) { switch (x) { default: return 2; case 1: ; } }
/* The goto leaves both the switch and the endless loop; a break would leave the switch alone. */
int warn_inner_break(int x) { for (;;) { switch (x) { case 1: goto out; } } out: ; }
int warn_label(int x) { again: if (x) goto again; }
int warn_while_0(int x) { while (0) return 1; }
int warn_maybe_exit(int x) { if (x) exit(1); }
struct S warn_record(int x) { }

int else_return(int x) { if (x) return 1; else return 2; }
/* Without a test the loop ends only by a jump, and the only one here is the return. */
int forever_return(int x) { for (;;) { if (x) return 1; } }
int while_1(int x) { while (1) { x++; } }
int do_forever(int x) { do { x++; } while (1); }
int all_arms(int x) { switch (x) { case 1: return 1; default: return 2; } }
int exits(int x) { exit(1); }
int aborts(void) { abort(); }
int dies(void) { die(); }
int after_goto(int x) { goto out; out: return 1; }
int dead_code(int x) { return 1; x++; }
int constant_if(int x) { if (1) return 1; }
/* The break ends the switch, not the for, so the loop goes on. */
int inner_switch_break(int x) { for (;;) { switch (x) { case 1: break; } } }
int inner_loop_break(int x) { for (;;) { while (x) break; } }
/* The shape of a failed assert after expansion: the constant 0 selects the arm that does not
   return. */
int failed_assertion(int x) { ((0) ? (void) (0) : __assert_fail("0", "f.c", 3, __func__)); }
int unreachable(int x) { __builtin_unreachable(); }
int else_abort(int x) { if (x) return 1; else abort(); }
int block(int x) { { return 1; } }
int do_return(int x) { do { return 1; } while (x); }
int cast_exit(int x) { (void) exit(2); }
int both_arms(int x) { x ? exit(1) : abort(); }
int for_1(int x) { for (; 1;) ; }
/* The endless loop keeps case 1 from falling into default. */
int loop_in_case(int x) { switch (x) { case 1: for (;;) ; default: return 1; } }
/* Since C99, reaching the end of main returns 0. */
int main(void) { }
void nothing(void) { }
