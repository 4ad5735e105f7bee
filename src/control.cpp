#include "control.h"

#include "message.h"

CONTROL global_control_stack = nullptr;

void push_control(CONTROL_TAG) { bug("push_control: not yet built"); }
void pop_control(void) { bug("pop_control: not yet built"); }
void check_control(CONTROL_TAG, const char *) { bug("check_control: not yet built"); }
char *start_switch(EXPR) { bug("start_switch: not yet built"); }
void end_switch(char *) { bug("end_switch: not yet built"); }
void add_case_to_switch(EXPR, char *) { bug("add_case_to_switch: not yet built"); }
void add_default_to_switch(char *) { bug("add_default_to_switch: not yet built"); }
char *start_for_loop(EXPR, EXPR) { bug("start_for_loop: not yet built"); }
void end_for_loop(EXPR, char *) { bug("end_for_loop: not yet built"); }
