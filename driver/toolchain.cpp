#include "toolchain.h"

#include <climits>
#include <cstdlib>

#include <unistd.h>

#include "diagnostics.h"
#include "files.h"
#include "predefined.h"
#include "process.h"

/* Every command the driver runs, one word per space: $cc, $compiler,
   $mode (compiler-ext's --dump, left out when empty), $level (its -O0,
   the same, and its --comments when asked for),
   $support and $out are replaced by their values, a word holding $in
   stands for one word per input with $in replaced by it, $flags for the
   user's options, $include for "-isystem DIR" with c32's headers, or
   nothing when they were not found, and $language for what the language
   predefines.  The preprocessor predefines none of the C compiler's own
   macros (-undef), only the standard ones and c32's.  The specified
   language searches only c32's headers for it (include/strict) and the
   user's directories (-nostdinc), and predefines __c32__; the full
   language searches c32's own few headers, then the C library's, the
   directories that the C compiler searches after its own, and defines
   c32's macros for i386 Linux (predefined.cpp).
   The user's -isystem directories come before c32's headers, as they
   come before the system's for the C compiler. */
static const char *const commands[] = {
    /* TC_COMPILE */   "$compiler $mode $level $flags",
    /* TC_ASSEMBLE */  "$cc -m32 -c -Wa,--noexecstack $flags -o $out -x assembler $in",
    /* TC_LINK */      "$cc -m32 -no-pie $flags -o $out $in $support",
    /* TC_VERSION */   "$cc --version",
    /* TC_FIND_FILE */ "$cc -m32 -print-file-name=$in",
    /* TC_PREPROCESS */ "$cc -E -nostdinc -undef $language $flags $include -x c $in",
    /* TC_ASSEMBLE_STDIN */ "$cc -m32 -c -Wa,--noexecstack $flags -o $out -x assembler -",
    /* TC_ASSEMBLE_CPP */ "$cc -m32 -c -Wa,--noexecstack $flags -o $out -x assembler-with-cpp $in",
    /* TC_SEARCH_DIRS */ "$cc -m32 -E -v -x c /dev/null -o /dev/null",
};

/* What the C compiler must find to link a 32-bit program. */
static const char *const start_files[] = {"crt1.o", "libc.so"};

/* Appends the expansion of one template WORD to ARGV. */
static void expand_word(std::vector<std::string> &argv, const std::string &word, const TOOLS &tools,
                        const std::string &out, const std::vector<std::string> &inputs,
                        const std::vector<std::string> &flags)
{
    size_t in = word.find("$in");
    if (word == "$include") {
        if (!tools.include.empty())
            argv.insert(argv.end(), {"-isystem", tools.include + (tools.full_language ? ""
                                                                                   : "/strict")});
        for (const std::string &dir : tools.system_include)
            argv.insert(argv.end(), {"-isystem", dir});
    } else if (word == "$language") {
        if (!tools.full_language)
            argv.push_back("-D__c32__=1");
        else {
            argv.push_back("-D__c32_full__=1");
            for (size_t k = 0; k < predefined_count; k++)
                if (!predefined_macros[k].gnu_only || tools.gnu_names)
                    argv.push_back(std::string("-D") + predefined_macros[k].name + "="
                                   + predefined_value(predefined_macros[k],
                                                      tools.level != "-O0"));
        }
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
        if (tools.comments && tools.full_language)
            argv.push_back("--comments");
    }
    else if (word == "$support") {
        if (!tools.support.empty())
            argv.push_back(tools.support);
    }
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
        if (tools.include.empty() && fl_is_file(path + "/strict/stdio.h"))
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

/* The directories that the C compiler lists under "#include <...> search
   starts here:" with -v, less its own (those under the directory where
   it keeps its include/).  FALSE when it could not list them. */
static bool searched_dirs(const TOOLS &tools, std::vector<std::string> &dirs)
{
    /* the two questions run at once: each is a start of the C compiler */
    PR_OUTPUT own_include = pr_start_output(tc_command(TC_FIND_FILE, tools, "", {"include"}));
    std::string messages;
    int status = pr_run(tc_command(TC_SEARCH_DIRS, tools, "", {}), messages);
    std::string own = fl_dir_name(pr_finish_output(own_include));
    if (status != 0)
        return false;
    bool in_list = false;
    size_t start = 0;
    while (start < messages.size()) {
        size_t end = messages.find('\n', start);
        if (end == std::string::npos)
            end = messages.size();
        std::string line = messages.substr(start, end - start);
        start = end + 1;
        if (line.find("#include <...> search starts here:") == 0)
            in_list = true;
        else if (line.find("End of search list.") == 0)
            in_list = false;
        else if (in_list && line.size() > 1 && line[0] == ' ') {
            std::string dir = line.substr(1);
            if (own.size() <= 1 || dir.compare(0, own.size() + 1, own + "/") != 0)
                dirs.push_back(dir);
        }
    }
    return true;
}

/* The file that only the 32-bit C library's development files hold. */
static const char *const library_marker = "gnu/stubs-32.h";

bool tc_find_system_headers(TOOLS &tools)
{
    if (!searched_dirs(tools, tools.system_include))
        return true;   /* the preprocessor will say what is wrong */
    for (const std::string &dir : tools.system_include)
        if (fl_is_file(dir + "/" + library_marker))
            return true;
    std::string looked;
    for (const std::string &dir : tools.system_include)
        looked += (looked.empty() ? "" : ", ") + dir;
    dg_say("the 32-bit C library's headers are missing: no %s in the directories that "
           "'%s -m32' searches (%s); install gcc-multilib", library_marker, tools.cc.c_str(),
           looked.empty() ? "none found" : looked.c_str());
    return false;
}

/* Says that the C compiler is missing. */
static bool no_compiler(const TOOLS &tools)
{
    dg_say("cannot run '%s': the C compiler that assembles and links is missing "
           "(install gcc and gcc-multilib, or set C32_CC)", tools.cc.c_str());
    return false;
}

/* Checked while the files compile, so that a missing toolchain gives one
   clear message rather than a linker failure at the end, without making
   the build wait for the answers. */
bool tc_start_check(const TOOLS &tools, TC_CHECK &check)
{
    bool started = true;
    for (size_t k = 0; k < 2; k++) {
        check.answers[k] = pr_start_output(tc_command(TC_FIND_FILE, tools, "", {start_files[k]}));
        started = started && check.answers[k].pid >= 0;
    }
    if (!started) {
        for (PR_OUTPUT &answer : check.answers)
            pr_finish_output(answer);
        return no_compiler(tools);
    }
    return true;
}

/* A library that the C compiler finds prints as a path; one it cannot find
   prints as the bare name, and a C compiler that fails prints nothing. */
bool tc_finish_check(const TOOLS &tools, TC_CHECK &check)
{
    bool ran = true, found = true;
    for (PR_OUTPUT &answer : check.answers) {
        std::string path = pr_finish_output(answer);
        ran = ran && !path.empty();
        found = found && path.find('/') != std::string::npos && fl_is_file(path);
    }
    if (!ran)
        return no_compiler(tools);
    if (!found)
        dg_say("'%s -m32' cannot link 32-bit programs: the 32-bit C library is missing "
               "(install gcc-multilib)", tools.cc.c_str());
    return found;
}
