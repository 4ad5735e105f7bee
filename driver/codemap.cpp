#include "codemap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

std::vector<std::string> cm_source_lines(const std::string &source)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < source.size()) {
        size_t nl = source.find('\n', start);
        size_t end = nl == std::string::npos ? source.size() : nl;
        lines.push_back(source.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

/* The source line N when S is a line comment, " #" and N right-aligned;
   else 0. */
static long comment_line(const std::string &s)
{
    if (s.size() < 3 || s.compare(0, 2, " #") != 0)
        return 0;
    size_t k = s.find_first_not_of(' ', 2);
    if (k == std::string::npos || s.find_first_not_of("0123456789", k) != std::string::npos)
        return 0;
    return atol(s.c_str() + k);
}

static CM_KIND kind_of(const std::string &s)
{
    if (s.compare(0, 5, "\t\t\t\t#") != 0)
        return CM_CODE;
    return s.compare(5, 3, " b_") == 0 ? CM_OPERATION : CM_CONTINUED;
}

/* What a lexical pass over the source knows about one line. */
struct LINE_FACTS {
    bool directive;  /* a preprocessor line, or its continuation */
    char last;       /* its last character outside comments and blanks, or 0 */
};

/* Reads one line S on from the state of the line before it: inside a
   block comment or not, inside a directive that goes on or not. */
static LINE_FACTS line_facts(const std::string &s, bool &in_comment, bool &in_directive)
{
    LINE_FACTS f = {in_directive, 0};
    for (size_t k = 0; k < s.size(); k++) {
        char c = s[k];
        if (in_comment) {
            if (c == '*' && k + 1 < s.size() && s[k + 1] == '/')
                in_comment = false, k++;
        } else if (c == '/' && k + 1 < s.size() && s[k + 1] == '*') {
            in_comment = true, k++;
        } else if (c == '/' && k + 1 < s.size() && s[k + 1] == '/') {
            break;
        } else if (c == '"' || c == '\'') {
            for (k++; k < s.size() && s[k] != c; k++)
                k += s[k] == '\\';
            f.last = c;
        } else if (c == '#' && f.last == 0) {
            f.directive = true;
            f.last = c;
        } else if (c != ' ' && c != '\t' && c != '\r' && c != '\f' && c != '\v') {
            f.last = c;
        }
    }
    in_directive = f.directive && !s.empty() && s.back() == '\\';
    return f;
}

/* How a source line stands to the line after it. */
enum LEAD { ENDS = 0, CONTINUES = 1, NEUTRAL = 2 /* blank, or comments only */ };

/* Which lines end in the middle of a statement or declaration: a line
   that holds code but no preprocessor text and ends in none of ; { } :
   The result is indexed by line number. */
static std::vector<LEAD> leads(const std::vector<std::string> &source)
{
    std::vector<LEAD> lead(source.size() + 1, ENDS);
    bool in_comment = false, in_directive = false;
    for (size_t n = 0; n < source.size(); n++) {
        LINE_FACTS f = line_facts(source[n], in_comment, in_directive);
        if (f.directive)
            lead[n + 1] = ENDS;
        else if (f.last == 0)
            lead[n + 1] = NEUTRAL;
        else if (f.last != ';' && f.last != '{' && f.last != '}' && f.last != ':')
            lead[n + 1] = CONTINUES;
    }
    return lead;
}

/* Takes one assembly line S, made while source line LINE was read. */
static void take_line(CM_MAP &map, const std::string &s, long line)
{
    map.lines.push_back(CM_LINE{s, kind_of(s)});
    size_t at = map.lines.size() - 1;
    if (map.blocks.empty() || map.blocks.back().last_line != line)
        map.blocks.push_back(CM_BLOCK{line, line, at, at + 1});
    else
        map.blocks.back().end = at + 1;
}

/* Cuts the assembly into blocks by its line comments.  The comments of
   the driver only ever go forward; one that does not leaves the code
   where it was. */
static void cut_assembly(CM_MAP &map, const std::string &assembly)
{
    long line = 1;
    for (const std::string &s : cm_source_lines(assembly)) {
        long n = comment_line(s);
        if (n > 0)
            line = std::max(line, std::min(n, map.source_lines));
        else
            take_line(map, s, line);
    }
}

/* Extends each block back over the lines before it that lead into it,
   and the blank and comment lines among them. */
static void join_continuations(CM_MAP &map, const std::vector<std::string> &source)
{
    std::vector<LEAD> lead = leads(source);
    long previous = 0;
    for (CM_BLOCK &b : map.blocks) {
        for (long n = b.first_line - 1; n > previous && lead[n] != ENDS; n--)
            if (lead[n] == CONTINUES)
                b.first_line = n;
        previous = b.last_line;
    }
    map.block_of.assign(map.source_lines + 1, -1);
    for (size_t k = 0; k < map.blocks.size(); k++)
        for (long n = map.blocks[k].first_line; n <= map.blocks[k].last_line; n++)
            map.block_of[n] = (long)k;
}

/* The functions, from the comments of their prologues. */
static void find_functions(CM_MAP &map)
{
    static const char *const prologues[] = {"\t\t\t\t# b_func_prologue (",
                                            "\t\t\t\t# b_static_func_prologue ("};
    for (size_t k = 0; k < map.blocks.size(); k++)
        for (size_t at = map.blocks[k].first; at < map.blocks[k].end; at++) {
            const std::string &s = map.lines[at].text;
            size_t p = 0;
            while (p < 2 && s.compare(0, strlen(prologues[p]), prologues[p]) != 0)
                p++;
            if (p == 2)
                continue;
            std::string name = s.substr(strlen(prologues[p]));
            name = name.substr(0, name.find(')'));
            map.functions.push_back(CM_FUNCTION{name, k, map.blocks[k].first_line});
        }
}

CM_MAP cm_build(const std::string &assembly, const std::string &source)
{
    std::vector<std::string> lines = cm_source_lines(source);
    CM_MAP map;
    map.source_lines = std::max<long>((long)lines.size(), 1);
    lines.resize(map.source_lines);
    cut_assembly(map, assembly);
    join_continuations(map, lines);
    find_functions(map);
    return map;
}

const CM_BLOCK *cm_block(const CM_MAP &map, long line)
{
    if (line < 1 || line >= (long)map.block_of.size() || map.block_of[line] < 0)
        return nullptr;
    return &map.blocks[map.block_of[line]];
}
