#include "toolchain.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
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
    /* TC_PROGRAM_NAME */ "$cc -m32 -print-prog-name=$in",
    /* TC_LINK_PLAN */ "$cc -m32 -no-pie -### -o $out $in",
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
   starts here:" in MESSAGES (its -v), less its own (those under OWN, the
   directory where it keeps its include/). */
static std::vector<std::string> searched_dirs(const std::string &messages, const std::string &own)
{
    std::vector<std::string> dirs;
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
    return dirs;
}

/* ------------------------------------------------------------------------
   The linker command, learnt from the C compiler's -### for a link of
   marker files: each word of it in place, the markers replaced by the
   files and directories of the link at hand. */

const char *const TC_OUTPUT = "c32-output.@";
static const char *const dir_marker = "-L/c32-directory.@";
static const char *const input_marker = "c32-input.@.o";

/* The words of one command line as -### shows it: plain, or in double
   quotes with \ before ", \ and $. */
static std::vector<std::string> shown_words(const std::string &line)
{
    std::vector<std::string> words;
    size_t k = 0;
    while (k < line.size()) {
        if (line[k] == ' ') {
            k++;
            continue;
        }
        std::string word;
        if (line[k] == '"') {
            for (k++; k < line.size() && line[k] != '"'; k++) {
                if (line[k] == '\\' && k + 1 < line.size())
                    k++;
                word += line[k];
            }
            k++;
        } else
            while (k < line.size() && line[k] != ' ')
                word += line[k++];
        words.push_back(word);
    }
    return words;
}

/* The absolute path of the program NAME as the C compiler's collect2
   finds it: NAME itself when the C compiler names a path, else the first
   in $PATH; "" when there is none. */
static std::string program_path(const std::string &name)
{
    if (name.find('/') != std::string::npos)
        return name[0] == '/' && access(name.c_str(), X_OK) == 0 ? name : "";
    const char *path = getenv("PATH");
    std::string dirs = path != nullptr ? path : "";
    size_t start = 0;
    while (start < dirs.size()) {
        size_t colon = dirs.find(':', start);
        if (colon == std::string::npos)
            colon = dirs.size();
        std::string dir = dirs.substr(start, colon - start);
        start = colon + 1;
        std::string candidate = dir + "/" + name;
        if (!dir.empty() && dir[0] == '/' && fl_is_file(candidate) &&
            access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return "";
}

/* Takes the collect2 command out of the -### MESSAGES into FACTS; leaves
   them without one unless every marker is found once in it.  The linker
   plugin (for link-time optimization, which c32's objects never need) is
   left out, and so is -fuse-ld, which c32 chooses itself. */
static void learn_link(const std::string &messages, TC_FACTS &facts)
{
    std::vector<std::string> words;
    size_t start = 0;
    while (start < messages.size()) {
        size_t end = messages.find('\n', start);
        if (end == std::string::npos)
            end = messages.size();
        std::vector<std::string> line = shown_words(messages.substr(start, end - start));
        start = end + 1;
        if (!line.empty() && (line[0] == "collect2" ||
                              (line[0].size() > 9 &&
                               line[0].compare(line[0].size() - 9, 9, "/collect2") == 0)))
            words = line;
    }
    std::vector<std::string> head, dirs, tail;
    std::vector<std::string> *part = &head;
    int outputs = 0, markers = 0, inputs = 0;
    for (size_t k = 1; k < words.size(); k++) {
        const std::string &w = words[k];
        if (w == "-plugin") {
            k++;
            continue;
        }
        if (w.compare(0, 12, "-plugin-opt=") == 0 || w.compare(0, 9, "-fuse-ld=") == 0)
            continue;
        if (w == dir_marker) {
            markers++;
            part = &dirs;
        } else if (w == input_marker) {
            inputs++;
            part = &tail;
        } else {
            outputs += w == TC_OUTPUT;
            part->push_back(w);
        }
    }
    for (const std::string &w : dirs)
        if (w.compare(0, 2, "-L") != 0)
            return;
    if (outputs != 1 || markers != 1 || inputs != 1)
        return;
    facts.link_head = head;
    facts.link_dirs = dirs;
    facts.link_tail = tail;
}

std::vector<std::string> tc_direct_link(const TOOLS &tools, const std::string &out,
                                        const std::vector<std::string> &inputs,
                                        const std::vector<std::string> &flags, bool gold)
{
    const TC_FACTS &f = tools.facts;
    const std::string &linker = gold ? f.gold : f.ld;
    if (linker.empty() || f.link_head.empty() || access(linker.c_str(), X_OK) != 0)
        return {};   /* the C compiler links (a linker gone since the cache was written) */
    std::vector<std::string> argv = {linker};
    for (const std::string &w : f.link_head)
        argv.push_back(w == TC_OUTPUT ? out : w);
    for (const std::string &in : inputs)
        if (in.compare(0, 2, "-L") == 0)
            argv.push_back(in);
    argv.insert(argv.end(), f.link_dirs.begin(), f.link_dirs.end());
    argv.insert(argv.end(), flags.begin(), flags.end());
    for (const std::string &in : inputs)
        if (in.compare(0, 2, "-L") != 0)
            argv.push_back(in);
    if (!tools.support.empty())
        argv.push_back(tools.support);
    argv.insert(argv.end(), f.link_tail.begin(), f.link_tail.end());
    return argv;
}

/* ------------------------------------------------------------------------
   Asking the C compiler: every question at once, each a start of it. */

static void discover(const TOOLS &tools, TC_FACTS &facts)
{
    PR_OUTPUT answers[5] = {
        pr_start_output(tc_command(TC_FIND_FILE, tools, "", {start_files[0]})),
        pr_start_output(tc_command(TC_FIND_FILE, tools, "", {start_files[1]})),
        pr_start_output(tc_command(TC_FIND_FILE, tools, "", {"include"})),
        pr_start_output(tc_command(TC_PROGRAM_NAME, tools, "", {"ld"})),
        pr_start_output(tc_command(TC_PROGRAM_NAME, tools, "", {"ld.gold"})),
    };
    /* a C compiler that cannot be started is said to be missing once */
    facts.started = answers[0].pid >= 0 && answers[1].pid >= 0;
    std::string messages, plan;
    int listed = -1, planned = -1;
    if (facts.started) {
        listed = pr_run(tc_command(TC_SEARCH_DIRS, tools, "", {}), messages);
        planned = pr_run(tc_command(TC_LINK_PLAN, tools, TC_OUTPUT, {dir_marker, input_marker}),
                         plan);
    }
    std::string found[5];
    for (size_t k = 0; k < 5; k++)
        found[k] = pr_finish_output(answers[k]);
    facts.start_answers[0] = found[0];
    facts.start_answers[1] = found[1];
    facts.listed = listed == 0;
    if (facts.listed)
        facts.system_include = searched_dirs(messages, fl_dir_name(found[2]));
    if (planned == 0 && !found[3].empty()) {
        learn_link(plan, facts);
        facts.ld = program_path(found[3]);
        facts.gold = found[4].empty() ? "" : program_path(found[4]);
    }
}

/* ------------------------------------------------------------------------
   The cache file: one line "c32 toolchain cache 1", the key's lines, then
   one line for each fact ("include DIR", "start PATH", "ld PATH", ...),
   and last "end N" with N the checksum of everything before it.  A file
   that does not read back whole, with its key and checksum, is ignored. */

static const char *const cache_magic = "c32 toolchain cache 1";

/* FNV-1a over TEXT. */
static unsigned long long checksum(const std::string &text)
{
    unsigned long long h = 14695981039346656037ull;
    for (unsigned char c : text)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

/* "SIZE MTIME.NS INODE DEVICE" of PATH, or "" when it cannot be seen. */
static std::string file_stamp(const std::string &path)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        return "";
    return std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec) + " " + std::to_string(st.st_ino) + " " +
           std::to_string(st.st_dev);
}

/* What the facts depend on: the C compiler's file, c32's own, and the
   environment variables that the C compiler or the search for the linker
   read.  "" when the C compiler is not found. */
static std::string cache_key(const TOOLS &tools)
{
    std::string cc = tools.cc.find('/') != std::string::npos ? tools.cc : program_path(tools.cc);
    char resolved[PATH_MAX];
    if (cc.empty() || realpath(cc.c_str(), resolved) == nullptr)
        return "";
    std::string cc_stamp = file_stamp(resolved), self_stamp = file_stamp("/proc/self/exe");
    if (cc_stamp.empty() || self_stamp.empty())
        return "";
    /* the path as run too: gcc finds its own files from it */
    std::string key = "cc " + cc + "\ncc " + std::string(resolved) + " " + cc_stamp + "\nc32 " +
                      self_stamp + "\n";
    for (const char *name : {"PATH", "LIBRARY_PATH", "CPATH", "C_INCLUDE_PATH", "GCC_EXEC_PREFIX",
                             "COMPILER_PATH", "GCC_ROOT", "LD_RUN_PATH"}) {
        const char *value = getenv(name);
        key += std::string("env ") + name + (value != nullptr ? "=" + std::string(value) : "") +
               "\n";
    }
    return key.find('\0') == std::string::npos ? key : "";
}

/* The cache file for KEY: in $XDG_CACHE_HOME/c32 or ~/.cache/c32, one for
   each key; DIRS gets the directories to make for it. */
static std::string cache_path(const std::string &key, std::vector<std::string> &dirs)
{
    const char *xdg = getenv("XDG_CACHE_HOME");
    const char *home = getenv("HOME");
    std::string base;
    if (xdg != nullptr && xdg[0] == '/')
        base = xdg;
    else if (home != nullptr && home[0] == '/')
        base = std::string(home) + "/.cache";
    else
        return "";
    dirs = {base, base + "/c32"};
    char name[32];
    snprintf(name, sizeof name, "/toolchain-%016llx", checksum(key));
    return base + "/c32" + name;
}

static std::string cache_text(const std::string &key, const TC_FACTS &f)
{
    std::string text = std::string(cache_magic) + "\n" + key;
    auto put = [&text](const char *tag, const std::string &value) {
        text += std::string(tag) + " " + value + "\n";
    };
    for (const std::string &dir : f.system_include)
        put("include", dir);
    put("start", f.start_answers[0]);
    put("start", f.start_answers[1]);
    put("ld", f.ld);
    put("gold", f.gold);
    for (const std::string &w : f.link_head)
        put("head", w);
    for (const std::string &w : f.link_dirs)
        put("dir", w);
    for (const std::string &w : f.link_tail)
        put("tail", w);
    return text + "end " + std::to_string(checksum(text)) + "\n";
}

/* Reads the facts back from TEXT written for KEY; FALSE unless it is whole. */
static bool read_cache(const std::string &text, const std::string &key, TC_FACTS &f)
{
    std::string head = std::string(cache_magic) + "\n" + key;
    size_t end = text.rfind("end ", text.size() < 2 ? 0 : text.size() - 2);
    if (text.compare(0, head.size(), head) != 0 || end == std::string::npos ||
        end < head.size() || text[end - 1] != '\n' || text.back() != '\n' ||
        text.compare(end + 4, std::string::npos,
                     std::to_string(checksum(text.substr(0, end))) + "\n") != 0)
        return false;
    size_t starts = 0;
    for (size_t at = head.size(); at < end;) {
        size_t nl = text.find('\n', at);
        size_t space = text.find(' ', at);
        if (space == std::string::npos || space > nl)
            return false;
        std::string tag = text.substr(at, space - at), value = text.substr(space + 1, nl - space - 1);
        at = nl + 1;
        if (tag == "include")
            f.system_include.push_back(value);
        else if (tag == "start" && starts < 2)
            f.start_answers[starts++] = value;
        else if (tag == "ld")
            f.ld = value;
        else if (tag == "gold")
            f.gold = value;
        else if (tag == "head")
            f.link_head.push_back(value);
        else if (tag == "dir")
            f.link_dirs.push_back(value);
        else if (tag == "tail")
            f.link_tail.push_back(value);
        else
            return false;
    }
    f.started = true;
    f.listed = true;
    return starts == 2 && !f.system_include.empty();
}

/* The library marker in one of DIRS. */
static bool has_library_headers(const std::vector<std::string> &dirs);

/* Whether FACTS are worth keeping: everything found, nothing that a line
   of the file could not hold. */
static bool complete(const TC_FACTS &f)
{
    std::string all;
    for (const std::string &s : f.system_include)
        all += s;
    for (const auto *part : {&f.link_head, &f.link_dirs, &f.link_tail})
        for (const std::string &s : *part)
            all += s;
    all += f.start_answers[0] + f.start_answers[1] + f.ld + f.gold;
    return f.started && f.listed && has_library_headers(f.system_include) &&
           fl_is_file(f.start_answers[0]) && fl_is_file(f.start_answers[1]) &&
           all.find('\n') == std::string::npos && all.find('\0') == std::string::npos;
}

/* Writes TEXT into PATH by way of a new file renamed over it, so that a
   reader sees the old file or the new one whole; failures leave no file. */
static void write_cache(const std::string &path, const std::vector<std::string> &dirs,
                        const std::string &text)
{
    for (const std::string &dir : dirs)
        mkdir(dir.c_str(), 0700);
    std::string temp = path + ".XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return;
    bool ok = fl_write_all(fd, text.data(), text.size());
    ok = close(fd) == 0 && ok;
    if (!ok || rename(name.data(), path.c_str()) != 0)
        unlink(name.data());
}

void tc_learn(TOOLS &tools)
{
    const char *off = getenv("C32_NO_CACHE");
    bool use_cache = off == nullptr || off[0] == '\0' || std::string(off) == "0";
    std::string key = use_cache ? cache_key(tools) : "";
    std::vector<std::string> dirs;
    std::string path = key.empty() ? "" : cache_path(key, dirs);
    if (!path.empty()) {
        int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        std::string text;
        char chunk[16384];
        ssize_t n = 0;
        while (fd >= 0 && text.size() < (1 << 20) && (n = read(fd, chunk, sizeof chunk)) > 0)
            text.append(chunk, n);
        if (fd >= 0)
            close(fd);
        TC_FACTS cached;
        if (fd >= 0 && n == 0 && read_cache(text, key, cached)) {
            tools.facts = cached;
            return;
        }
    }
    discover(tools, tools.facts);
    if (!path.empty() && complete(tools.facts))
        write_cache(path, dirs, cache_text(key, tools.facts));
}

/* The file that only the 32-bit C library's development files hold. */
static const char *const library_marker = "gnu/stubs-32.h";

static bool has_library_headers(const std::vector<std::string> &dirs)
{
    for (const std::string &dir : dirs)
        if (fl_is_file(dir + "/" + library_marker))
            return true;
    return false;
}

bool tc_find_system_headers(TOOLS &tools)
{
    if (!tools.facts.listed)
        return true;   /* the preprocessor will say what is wrong */
    tools.system_include = tools.facts.system_include;
    if (has_library_headers(tools.system_include))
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

bool tc_start_check(const TOOLS &tools)
{
    return tools.facts.started || no_compiler(tools);
}

/* A library that the C compiler finds prints as a path; one it cannot find
   prints as the bare name, and a C compiler that fails prints nothing. */
bool tc_finish_check(const TOOLS &tools)
{
    bool ran = true, found = true;
    for (const std::string &path : tools.facts.start_answers) {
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
