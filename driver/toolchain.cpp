#include "toolchain.h"

#include <climits>
#include <cstdlib>

#include <unistd.h>

#include "diagnostics.h"
#include "files.h"
#include "process.h"

/* Every command the driver runs, one word per space: $cc, $compiler,
   $mode (compiler-ext's --dump, left out when empty), $level (its -O0,
   the same),
   $support and $out are replaced by their values, a word holding $in
   stands for one word per input with $in replaced by it, $flags for the
   user's options, and $include for "-isystem DIR" with c32's headers, or
   nothing when they were not found.  The preprocessor searches only c32's
   headers and the user's directories (-nostdinc), and predefines none of
   the C compiler's own macros (-undef), only the standard ones,
   __c32__, and for the full language $language's __c32_full__ (the
   headers declare the C library's void * and unsigned size_t there). */
static const char *const commands[] = {
    /* TC_COMPILE */   "$compiler $mode $level",
    /* TC_ASSEMBLE */  "$cc -m32 -c -Wa,--noexecstack -o $out $in",
    /* TC_LINK */      "$cc -m32 -no-pie -o $out $in $support",
    /* TC_VERSION */   "$cc --version",
    /* TC_FIND_FILE */ "$cc -m32 -print-file-name=$in",
    /* TC_PREPROCESS */ "$cc -E -nostdinc -undef -D__c32__=1 $language $include $flags -x c $in",
    /* TC_ASSEMBLE_STDIN */ "$cc -m32 -c -Wa,--noexecstack -o $out -x assembler -",
};

/* What the C compiler must find to link a 32-bit program. */
static const char *const start_files[] = {"crt1.o", "libc.so"};

/* Appends the expansion of one template WORD to ARGV. */
static void expand_word(std::vector<std::string> &argv, const std::string &word, const TOOLS &tools,
                        const std::string &out, const std::vector<std::string> &inputs,
                        const std::vector<std::string> &flags)
{
    size_t in = word.find("$in");
    if (word == "$include" && !tools.include.empty())
        argv.insert(argv.end(), {"-isystem", tools.include});
    else if (word == "$include")
        return;
    else if (word == "$language") {
        if (tools.full_language)
            argv.push_back("-D__c32_full__=1");
    }
    else if (word == "$flags")
        argv.insert(argv.end(), flags.begin(), flags.end());
    else if (word == "$cc")
        argv.push_back(tools.cc);
    else if (word == "$compiler")
        argv.push_back(tools.compiler);
    else if (word == "$mode") {
        if (!tools.mode.empty())
            argv.push_back(tools.mode);
    }
    else if (word == "$level") {
        if (!tools.level.empty())
            argv.push_back(tools.level);
    }
    else if (word == "$support")
        argv.push_back(tools.support);
    else if (word == "$out")
        argv.push_back(out);
    else if (in == std::string::npos)
        argv.push_back(word);
    else
        for (const std::string &input : inputs)
            argv.push_back(word.substr(0, in) + input + word.substr(in + 3));
}

std::vector<std::string> tc_command(TC_COMMAND which, const TOOLS &tools, const std::string &out,
                                    const std::vector<std::string> &inputs,
                                    const std::vector<std::string> &flags)
{
    std::vector<std::string> argv;
    std::string text = commands[which];
    size_t start = 0, space;
    do {
        space = text.find(' ', start);
        expand_word(argv, text.substr(start, space - start), tools, out, inputs, flags);
        start = space + 1;
    } while (space != std::string::npos);
    return argv;
}

/* The directory that holds the running executable, symbolic links resolved. */
static std::string self_dir()
{
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return ".";
    buf[n] = '\0';
    return fl_dir_name(buf);
}

/* The first of the two places of the print-helper library that holds it. */
static bool find_support(TOOLS &tools, const std::string &dir)
{
    const std::string candidates[] = {dir + "/libtestsupport.a", dir + "/../lib/libtestsupport.a"};
    for (const std::string &path : candidates)
        if (tools.support.empty() && fl_is_file(path))
            tools.support = path;
    if (tools.support.empty())
        dg_say("cannot find libtestsupport.a: looked for %s and %s", candidates[0].c_str(),
               candidates[1].c_str());
    return !tools.support.empty();
}

/* c32's headers: include/ in the build tree, PREFIX/include/c32 when
   installed (not PREFIX/include itself, where the system's C compiler
   would find them in place of the C library's). */
static void find_headers(TOOLS &tools, const std::string &dir)
{
    const std::string candidates[] = {dir + "/include", dir + "/../include/c32"};
    for (const std::string &path : candidates)
        if (tools.include.empty() && fl_is_file(path + "/stdio.h"))
            tools.include = path;
    tools.include_candidates = candidates[0] + " and " + candidates[1];
}

/* The build tree holds everything beside the driver; an install puts
   PREFIX/bin/c32 beside the compiler and finds PREFIX/lib's library. */
bool tc_find_tools(TOOLS &tools, bool dump, bool strict, bool need_compiler,
                   bool need_support)
{
    std::string dir = self_dir();
    bool ok = true;
    const char *cc = getenv("C32_CC");
    tools.cc = cc != nullptr && *cc != '\0' ? cc : "gcc";
    tools.full_language = !strict;
    if (need_compiler) {
        const char *name = !strict ? "compiler-ext" : dump ? "compiler-dump" : "compiler";
        tools.mode = !strict && dump ? "--dump" : "";
        tools.compiler = dir + "/" + name;
        if (access(tools.compiler.c_str(), X_OK) != 0) {
            dg_say("cannot find %s: looked for %s", name, tools.compiler.c_str());
            ok = false;
        }
    }
    if (need_support && !find_support(tools, dir))
        ok = false;
    find_headers(tools, dir);
    return ok;
}

/* A library that the C compiler finds prints as a path; one it cannot find
   prints as the bare name. */
static bool cc_finds(const TOOLS &tools, const char *file)
{
    std::string path = pr_output(tc_command(TC_FIND_FILE, tools, "", {file}));
    return path.find('/') != std::string::npos && fl_is_file(path);
}

/* Checked before any work is done, so that a missing toolchain gives one
   clear message rather than a linker failure at the end. */
bool tc_check_toolchain(const TOOLS &tools)
{
    if (pr_output(tc_command(TC_VERSION, tools, "", {})).empty()) {
        dg_say("cannot run '%s': the C compiler that assembles and links is missing "
               "(install gcc and gcc-multilib, or set C32_CC)", tools.cc.c_str());
        return false;
    }
    for (const char *file : start_files)
        if (!cc_finds(tools, file)) {
            dg_say("'%s -m32' cannot link 32-bit programs: the 32-bit C library is missing "
                   "(install gcc-multilib)", tools.cc.c_str());
            return false;
        }
    return true;
}
