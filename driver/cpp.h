/* c32's own C preprocessor, run inside the driver in place of the C
   compiler's (--cpp=builtin).  It takes the very command line that the
   driver would give the C compiler's preprocessor (tc_command's
   TC_PREPROCESS: -D, -U, -I, -iquote, -isystem, -idirafter, -include,
   -std, -undef, -nostdinc, -w, -Werror, -pthread, -x c and the file) and
   writes what that preprocessor writes: the text with line markers
   (# N "file" flags), and its messages as FILE:LINE:COLUMN: KIND: TEXT. */
#ifndef DRIVER_CPP_H
#define DRIVER_CPP_H

#include <string>
#include <vector>

/* Whether the built-in preprocessor knows every option of ARGV (the
   C compiler's command, its program name first); when not, WHY names the
   option that it does not know, and the C compiler's preprocessor is to
   run instead. */
bool cpp_supports(const std::vector<std::string> &argv, std::string &why);

/* Preprocesses as ARGV asks, the input read from IN_FD when the file is
   "-" (else from the file named).  Appends the text to OUT and the
   messages to MESSAGES; returns the exit status the C compiler's
   preprocessor would have (0, or 1 after an error). */
int cpp_run(const std::vector<std::string> &argv, int in_fd, std::string &out,
            std::string &messages);

/* The same from text: preprocesses SOURCE as the file NAME, with the
   options ARGS (no program name, no input file).  For the tests. */
int cpp_run_text(const std::vector<std::string> &args, const std::string &name,
                 const std::string &source, std::string &out, std::string &messages);

#endif
