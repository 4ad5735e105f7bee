#include "preprocess.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "diagnostics.h"

/* A reading of the preprocessor's output in progress. */
struct SPLIT {
    PP_SOURCE out;
    size_t file;        /* the file whose text comes next */
    long line;          /* and its line */
    int depth;          /* how deep in #include: 0 in the .c file */
    long include_line;  /* the .c file's line that the text at depth > 0 stands on */
};

/* The index of the file NAME in MAP, added if new. */
static size_t file_index(PP_MAP &map, const std::string &name)
{
    for (size_t k = 0; k < map.files.size(); k++)
        if (map.files[k] == name)
            return k;
    map.files.push_back(name);
    return map.files.size() - 1;
}

/* Reads the quoted name at S[K] with its escapes (\\, \", \ooo); moves K
   past it.  FALSE when S holds no whole quoted name there. */
static bool read_name(const std::string &s, size_t &k, std::string &name)
{
    if (k >= s.size() || s[k] != '"')
        return false;
    for (k++; k < s.size() && s[k] != '"'; k++) {
        if (s[k] != '\\' || k + 1 >= s.size()) {
            name += s[k];
        } else if (s[k + 1] >= '0' && s[k + 1] <= '7') {
            int value = 0;
            for (int n = 0; n < 3 && k + 1 < s.size() && s[k + 1] >= '0' && s[k + 1] <= '7'; n++)
                value = value * 8 + (s[++k] - '0');
            name += (char)value;
        } else {
            name += s[++k];
        }
    }
    return k++ < s.size();
}

/* A line marker: "# N", "# N "file"" or "#line N "file"", with flags
   after the name (1: a file begins, 2: back in the file that included). */
struct MARKER {
    long line;
    std::string name;  /* "" when the marker names no file */
    bool enters;
    bool leaves;
};

static bool skip_spaces(const std::string &s, size_t &k)
{
    size_t start = k;
    while (k < s.size() && s[k] == ' ')
        k++;
    return k > start;
}

static bool read_marker(const std::string &s, MARKER &m)
{
    size_t k = 1;
    if (s.empty() || s[0] != '#')
        return false;
    if (s.compare(1, 4, "line") == 0)
        k = 5;
    if (!skip_spaces(s, k) || k >= s.size() || s[k] < '0' || s[k] > '9')
        return false;
    m = MARKER{0, "", false, false};
    for (; k < s.size() && s[k] >= '0' && s[k] <= '9'; k++)
        if (m.line < 1000000000000L)  /* more digits than any file has lines */
            m.line = m.line * 10 + (s[k] - '0');
    if (skip_spaces(s, k) && !read_name(s, k, m.name))
        return false;
    while (skip_spaces(s, k) && k < s.size()) {
        m.enters = m.enters || s[k] == '1';
        m.leaves = m.leaves || s[k] == '2';
        while (k < s.size() && s[k] != ' ')
            k++;
    }
    return k == s.size();
}

/* Follows a marker: the file and line of the text after it, and the
   #include depth. */
static void take_marker(SPLIT &sp, const MARKER &m)
{
    if (m.enters) {
        if (sp.depth == 0)
            sp.include_line = sp.line;
        sp.depth++;
    } else if (m.leaves && sp.depth > 0) {
        sp.depth--;
    }
    if (!m.name.empty())
        sp.file = file_index(sp.out.map, m.name);
    sp.line = m.line;
}

/* The place of the compiler's line LINE, in RUN or past its end. */
static PP_PLACE place_in_run(const PP_RUN &run, long line)
{
    PP_PLACE p = run.place;
    long past = line - run.first;
    p.line += past;
    if (p.in_main)
        p.main_line += past;
    return p;
}

static bool same_place(const PP_PLACE &a, const PP_PLACE &b)
{
    return a.file == b.file && a.line == b.line && a.main_line == b.main_line &&
           a.in_main == b.in_main;
}

/* Takes one line of text, without its newline. */
static void take_text(SPLIT &sp, const std::string &s)
{
    bool in_main = sp.depth == 0;
    PP_PLACE place = {sp.file, sp.line, in_main ? sp.line : sp.include_line, in_main};
    PP_MAP &map = sp.out.map;
    long at = ++map.lines;
    if (map.runs.empty() || !same_place(place_in_run(map.runs.back(), at), place))
        map.runs.push_back(PP_RUN{at, place});
    sp.out.text += s;
    sp.out.text += '\n';
    sp.line++;
}

PP_SOURCE pp_split(const std::string &text)
{
    SPLIT sp = {};
    sp.line = 1;
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        size_t end = nl == std::string::npos ? text.size() : nl;
        std::string s = text.substr(start, end - start);
        MARKER m;
        if (read_marker(s, m))
            take_marker(sp, m);
        else
            take_text(sp, s);
        start = end + 1;
    }
    if (sp.out.map.files.empty())
        sp.out.map.files.push_back("");
    return std::move(sp.out);
}

PP_PLACE pp_place(const PP_MAP &map, long line)
{
    if (map.runs.empty() || line < 1)
        return PP_PLACE{0, line, line, true};
    /* the last run that begins at or before LINE (the first begins at 1) */
    auto run = std::upper_bound(map.runs.begin(), map.runs.end(), line,
                                [](long l, const PP_RUN &r) { return l < r.first; }) - 1;
    return place_in_run(*run, line);
}

PP_ASM pp_asm(const PP_MAP *map)
{
    long input_lines = map == nullptr ? 0 : map->lines;
    return PP_ASM{map, 0, input_lines + PP_LEFT_OUT_ALLOWANCE, ""};
}

/* The compiler's line N when S is its line comment, " #%5d"; else 0. */
static long comment_line(const std::string &s)
{
    if (s.size() < 7 || s.compare(0, 2, " #") != 0)
        return 0;
    size_t k = 2;
    while (k < s.size() && s[k] == ' ')
        k++;
    if (k == s.size() || s.find_first_not_of("0123456789", k) != std::string::npos)
        return 0;
    return atol(s.c_str() + k);
}

/* The comments of the .c file's lines after the last one commented, up to
   and with LINE; only LINE's when the lines left out between are more than
   the allowance that remains. */
static std::string comments_up_to(PP_ASM &state, long line)
{
    long left_out = line - state.last_line - 1;
    if (left_out > state.allowance)
        state.last_line = line - 1;
    else if (left_out > 0)
        state.allowance -= left_out;
    std::string text;
    char buf[32];
    for (; state.last_line < line; state.last_line++) {
        snprintf(buf, sizeof buf, " #%5ld\n", state.last_line + 1);
        text += buf;
    }
    return text;
}

/* The text for one whole line S of the assembly, with its newline. */
static std::string asm_line(PP_ASM &state, const std::string &s)
{
    long n = state.map == nullptr ? 0 : comment_line(s);
    if (n == 0)
        return s + "\n";
    return comments_up_to(state, pp_place(*state.map, n).main_line);
}

/* Before the first line: the comments of the .c file's lines that the
   preprocessor left out in front of the compiler's line 1. */
static std::string start(PP_ASM &state)
{
    if (state.last_line != 0)
        return "";
    state.last_line = 1;
    return state.map == nullptr ? "" : comments_up_to(state, pp_place(*state.map, 1).main_line);
}

std::string pp_asm_take(PP_ASM &state, const char *buf, size_t n)
{
    std::string text = start(state);
    return text + dg_each_line(state.pending, buf, n,
                               [&state](const std::string &l) { return asm_line(state, l); });
}

std::string pp_asm_finish(PP_ASM &state)
{
    if (state.pending.empty())
        return "";
    std::string text = state.pending;
    state.pending.clear();
    return text;
}
