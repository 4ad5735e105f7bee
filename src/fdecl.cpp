#include "fdecl.h"

#include "message.h"

void open_fcn(DLIST, DECL) { bug("open_fcn: not yet built"); }
void install_store_params(PARAM_LIST) { bug("install_params: not yet built"); }
void close_fcn(void) { bug("close_fcn: not yet built"); }
