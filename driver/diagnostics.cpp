#include "diagnostics.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <unistd.h>


/* The files whose lines the carets show, each read once; and the start of
   each of the compiler's input lines. */
struct DG_SOURCES {
    std::map<std::string, std::vector<std::string>> files;
    std::vector<size_t> input_starts;
};

/* The shared body of dg_say and dg_usage_error. */
static void vsay(const char *format, va_list ap)
{
    fputs("c32: ", stderr);
    vfprintf(stderr, format, ap);
    fputc('\n', stderr);
}

void dg_say(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    vsay(format, ap);
    va_end(ap);
}

/* WORD quoted for the shell when it holds anything but plain characters. */
static std::string shell_word(const std::string &word)
{
    if (!word.empty() && word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                "0123456789-_./=+,:@%") == std::string::npos)
        return word;
    std::string quoted = "'";
    for (char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

void dg_show_command(const std::vector<std::string> &argv)
{
    std::string line;
    for (const std::string &word : argv)
        line += " " + shell_word(word);
    line += "\n";
    dg_show(line);
}

void dg_show(const std::string &text)
{
    fwrite(text.data(), 1, text.size(), stderr);
}

void dg_usage_error(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    vsay(format, ap);
    va_end(ap);
    fputs("Try 'c32 --help' for more information.\n", stderr);
    exit(2);
}

/* Length of "line N: " at the start of S, or 0. */
static size_t line_prefix(const char *s)
{
    if (strncmp(s, "line ", 5) != 0)
        return 0;
    size_t k = 5;
    if (s[k] == '-')
        k++;
    size_t digits = k;
    while (s[k] >= '0' && s[k] <= '9')
        k++;
    if (k == digits || s[k] != ':' || s[k + 1] != ' ')
        return 0;
    return k + 2;
}

/* The parts of a full-language message "<stdin>:LINE[:COLUMN]: KIND: ":
   LINE, COLUMN (0 if none) and where KIND and the text start. */
struct GNU_LINE {
    long line;
    long column;
    size_t kind;   /* offset of KIND */
    size_t text;   /* offset of the text after "KIND: " */
    LINE_KIND what;
};

static bool read_gnu(const char *s, GNU_LINE &g)
{
    if (strncmp(s, "<stdin>:", 8) != 0)
        return false;
    char *end;
    g.line = strtol(s + 8, &end, 10);
    if (end == s + 8 || *end != ':')
        return false;
    g.column = 0;
    if (end[1] >= '0' && end[1] <= '9') {
        g.column = strtol(end + 1, &end, 10);
        if (*end != ':')
            return false;
    }
    if (end[1] != ' ')
        return false;
    g.kind = (size_t)(end + 2 - s);
    static const struct {
        const char *word;
        LINE_KIND what;
    } kinds[] = {{"error: ", L_ERROR}, {"warning: ", L_WARNING}, {"note: ", L_MESSAGE},
                 {"fatal error: ", L_FATAL}};
    for (const auto &k : kinds)
        if (strncmp(s + g.kind, k.word, strlen(k.word)) == 0) {
            g.what = k.what;
            g.text = g.kind + strlen(k.word);
            return true;
        }
    return false;
}

/* A fatal error is recognised with or without its line: the compiler may
   stop before it has read a line. */
LINE_KIND dg_classify(const char *s)
{
    GNU_LINE g;
    if (read_gnu(s, g))
        return g.what;
    if (strncmp(s, "[fatal error] ", 14) == 0)
        return L_FATAL;
    if (strncmp(s, "BUG: ", 5) == 0 && line_prefix(s + 5) > 0)
        return L_BUG;
    size_t n = line_prefix(s);
    if (n == 0)
        return L_OTHER;
    if (strncmp(s + n, "ERROR -- ", 9) == 0)
        return L_ERROR;
    if (strncmp(s + n, "WARNING -- ", 11) == 0)
        return L_WARNING;
    return L_MESSAGE;
}

bool dg_fails(LINE_KIND kind)
{
    return kind == L_ERROR || kind == L_FATAL || kind == L_BUG;
}

DG_RELAY dg_relay(const std::string &file, bool dump, bool no_warnings, const PP_MAP *map)
{
    return DG_RELAY{file, dump, no_warnings, map, false, false, "", false, false,
                    nullptr, false, false, {}, {}, std::make_shared<DG_SOURCES>()};
}

/* Where "line N: " stands in the line S of kind KIND, or npos. */
static size_t line_offset(const char *s, LINE_KIND kind)
{
    switch (kind) {
    case L_MESSAGE:
    case L_WARNING:
    case L_ERROR:
        return 0;
    case L_BUG:
        return 5;
    case L_FATAL:
        return line_prefix(s + 14) > 0 ? 14 : std::string::npos;
    default:
        return std::string::npos;
    }
}

long dg_line(const char *s)
{
    GNU_LINE g;
    if (read_gnu(s, g))
        return g.line;
    size_t at = line_offset(s, dg_classify(s));
    return at == std::string::npos ? 0 : atol(s + at + 5);
}

/* The diagnostic S with the file and line its line number came from in
   front: "FILE: " and S with "line N: " made "line M: ". */
static std::string located(const DG_RELAY &relay, const std::string &s, LINE_KIND kind)
{
    size_t at = line_offset(s.c_str(), kind);
    if (relay.map == nullptr || at == std::string::npos)
        return relay.file + ": " + s + "\n";
    size_t end = at + line_prefix(s.c_str() + at);
    PP_PLACE place = pp_place(*relay.map, atol(s.c_str() + at + 5));
    const std::string &file = place.file == 0 ? relay.file : relay.map->files[place.file];
    return file + ": " + s.substr(0, at) + "line " + std::to_string(place.line) + ": " +
           s.substr(end) + "\n";
}

/* The tokens of a line as (start, length): names and numbers, quoted
   literals, and punctuators of up to three characters; comments and
   blanks between them are skipped. */
static std::vector<std::pair<size_t, size_t>> tokens_of(const std::string &s)
{
    static const char *const long_ops[] = {"<<=", ">>=", "...", "->", "++", "--", "<<", ">>",
                                           "<=", ">=", "==", "!=", "&&", "||", "*=", "/=",
                                           "%=", "+=", "-=", "&=", "^=", "|=", "##"};
    std::vector<std::pair<size_t, size_t>> out;
    size_t k = 0;
    while (k < s.size()) {
        unsigned char c = (unsigned char)s[k];
        if (isspace(c)) {
            k++;
            continue;
        }
        if (s.compare(k, 2, "//") == 0)
            break;
        if (s.compare(k, 2, "/*") == 0) {
            size_t e = s.find("*/", k + 2);
            k = e == std::string::npos ? s.size() : e + 2;
            continue;
        }
        size_t start = k;
        if (isalnum(c) || c == '_' || (c == '.' && k + 1 < s.size() && isdigit((unsigned char)s[k + 1]))) {
            bool number = isdigit(c) || c == '.';
            while (k < s.size() && (isalnum((unsigned char)s[k]) || s[k] == '_' ||
                                    (number && (s[k] == '.' || ((s[k] == '+' || s[k] == '-') &&
                                                                strchr("eEpP", s[k - 1]))))))
                k++;
            if (k < s.size() && (s[k] == '"' || s[k] == '\'') && k - start <= 2)
                continue;  /* a prefix: L"..." goes on as one token below */
        } else if (c == '"' || c == '\'') {
            for (k++; k < s.size() && s[k] != (char)c; k++)
                if (s[k] == '\\')
                    k++;
            k = k < s.size() ? k + 1 : s.size();
        } else {
            k++;
            for (const char *op : long_ops)
                if (s.compare(start, strlen(op), op) == 0) {
                    k = start + strlen(op);
                    break;
                }
        }
        if (!out.empty() && out.back().first + out.back().second == start && start > 0 &&
            (s[start] == '"' || s[start] == '\'') && isalnum((unsigned char)s[start - 1]))
            out.back().second = k - out.back().first;
        else
            out.push_back({start, k - start});
    }
    return out;
}

static std::string token_text(const std::string &s, std::pair<size_t, size_t> t)
{
    return s.substr(t.first, t.second);
}

long dg_original_column(const std::string &pp, const std::string &original, long column)
{
    auto pt = tokens_of(pp), ot = tokens_of(original);
    size_t at = column > 0 ? (size_t)column - 1 : 0;
    /* the input's token that holds the byte, or the last one before it */
    size_t target = pt.size();
    for (size_t i = 0; i < pt.size() && pt[i].first <= at; i++)
        target = i;
    if (target == pt.size() || ot.empty())
        return column;
    long mapped = -1;
    /* a piece of the line after a line marker (a macro of a system header
       was expanded before it) that ends as the line ends: the piece's
       tokens are the original's last ones */
    if (token_text(pp, pt[0]) != token_text(original, ot[0]) && pt.size() <= ot.size()) {
        size_t shift = ot.size() - pt.size();
        bool tail = true;
        for (size_t k = target; k < pt.size() && tail; k++)
            tail = token_text(pp, pt[k]) == token_text(original, ot[k + shift]);
        if (tail)
            mapped = (long)ot[target + shift].first;
    }
    size_t i = 0, j = 0;
    while (mapped < 0 && i <= target && j < ot.size()) {
        if (token_text(pp, pt[i]) == token_text(original, ot[j])) {
            if (i == target)
                mapped = (long)ot[j].first;
            i++;
            j++;
            continue;
        }
        /* ot[j] is a macro's name (and its arguments): its expansion runs
           up to the input's token that matches the original's after it */
        size_t call_end = j + 1;
        if (call_end < ot.size() && token_text(original, ot[call_end]) == "(") {
            int depth = 0;
            for (; call_end < ot.size(); call_end++) {
                std::string t = token_text(original, ot[call_end]);
                depth += t == "(" ? 1 : t == ")" ? -1 : 0;
                if (depth == 0)
                    break;
            }
            call_end++;
        }
        size_t resume = pt.size();
        if (call_end < ot.size())
            for (size_t k = i + 1; k < pt.size(); k++)
                if (token_text(pp, pt[k]) == token_text(original, ot[call_end])) {
                    resume = k;
                    break;
                }
        if (target < resume) {
            mapped = (long)ot[j].first;
            break;
        }
        i = resume;
        j = call_end;
    }
    if (mapped < 0)
        return column;
    long offset = (long)at - (long)pt[target].first;
    if (offset > (long)pt[target].second)
        offset = (long)pt[target].second;
    if (token_text(pp, pt[target]) != token_text(original, ot[0]) && offset > 0 &&
        original.compare((size_t)mapped, pt[target].second, pp, pt[target].first,
                         pt[target].second) != 0)
        offset = 0;
    return mapped + offset + 1;
}

/* Line LINE (from 1) of the compiler's input, or "". */
static std::string input_line(const DG_RELAY &relay, long line)
{
    std::vector<size_t> &starts = relay.sources->input_starts;
    const std::string &text = *relay.input;
    if (starts.empty()) {
        starts.push_back(0);
        for (size_t k = 0; k < text.size(); k++)
            if (text[k] == '\n')
                starts.push_back(k + 1);
    }
    if (line < 1 || (size_t)line > starts.size())
        return "";
    size_t start = starts[line - 1], nl = text.find('\n', start);
    return text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
}

/* Line LINE of the file NAME as the user wrote it, or FALSE. */
static bool user_line(const DG_RELAY &relay, const std::string &name, long line, std::string &out)
{
    auto found = relay.sources->files.find(name);
    if (found == relay.sources->files.end()) {
        std::vector<std::string> lines;
        std::string text;
        std::ifstream in(name, std::ios::binary);  /* quietly: "<stdin>" is none */
        if (!name.empty() && in) {
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            size_t start = 0;
            while (start <= text.size()) {
                size_t nl = text.find('\n', start);
                if (nl == std::string::npos)
                    nl = text.size();
                lines.push_back(text.substr(start, nl - start));
                start = nl + 1;
            }
        }
        found = relay.sources->files.emplace(name, std::move(lines)).first;
    }
    if (line < 1 || (size_t)line > found->second.size())
        return false;
    out = found->second[line - 1];
    if (!out.empty() && out.back() == '\r')
        out.pop_back();
    return true;
}

/* gcc's colours: the place bold, then the kind, then the caret green. */
static std::string paint(const DG_RELAY &relay, const char *code, const std::string &s)
{
    if (!relay.color || s.empty())
        return s;
    return std::string("\33[") + code + "m\33[K" + s + "\33[m\33[K";
}

static const char *kind_color(LINE_KIND what)
{
    return what == L_WARNING ? "01;35" : what == L_MESSAGE ? "01;36" : "01;31";
}

/* The source line ORIGINAL (line NUMBER of its file) and a caret under the
   token at COLUMN, as gcc shows them under a message. */
static std::string caret_lines(const DG_RELAY &relay, const std::string &original, long number,
                               long column)
{
    size_t at = (size_t)column - 1;
    size_t length = 1;
    for (auto t : tokens_of(original))
        if (t.first == at)
            length = t.second;
    std::string pad;
    for (size_t k = 0; k < at && k < original.size(); k++)
        pad += original[k] == '\t' ? '\t' : ' ';
    if (at > original.size())
        pad += std::string(at - original.size(), ' ');
    char prefix[32];
    snprintf(prefix, sizeof prefix, "%5ld | ", number);
    return prefix + original + "\n" + "      | " + pad +
           paint(relay, "01;32", "^" + std::string(length - 1, '~')) + "\n";
}

/* The full-language message S: at the file, line and column the user
   wrote, then the line and a caret under the token. */
static std::string located_gnu(DG_RELAY &relay, const std::string &s, const GNU_LINE &g)
{
    PP_PLACE place = relay.map == nullptr ? PP_PLACE{0, g.line, g.line, true}
                                          : pp_place(*relay.map, g.line);
    bool mapped = relay.map != nullptr && !relay.map->files.empty();
    const std::string &file = !mapped || place.file == 0 ? relay.file : relay.map->files[place.file];
    std::string source = !mapped ? std::string() : relay.map->files[place.file];
    std::string original;
    bool have_line = user_line(relay, source, place.line, original);
    long column = g.column;
    if (column > 0 && have_line && relay.input != nullptr)
        column = dg_original_column(input_line(relay, g.line), original, g.column);
    std::string where = file + ":" + std::to_string(place.line) + ":";
    if (column > 0)
        where += std::to_string(column) + ":";
    std::string kind = s.substr(g.kind, g.text - g.kind - 1);
    std::string text = s.substr(g.text);
    LINE_KIND what = g.what;
    if (what == L_WARNING && relay.warnings_are_errors) {
        kind = "error:";
        what = L_ERROR;
        size_t tag = text.rfind(" [-W");
        if (tag != std::string::npos)
            text.replace(tag + 4, 0, "error=");
    }
    std::string out = paint(relay, "01", where) + " " + paint(relay, kind_color(what), kind) +
                      " " + text + "\n";
    if (!relay.show_caret || !have_line || column <= 0)
        return out;
    return out + caret_lines(relay, original, place.line, column);
}

std::string dg_preprocessor_messages(const std::string &text, bool show_caret, bool color)
{
    if (!show_caret)
        return text;
    DG_RELAY relay = dg_relay("", false);
    relay.color = color;
    std::string out;
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos)
            nl = text.size();
        std::string line = text.substr(start, nl - start);
        start = nl + 1;
        out += line + "\n";
        /* FILE:LINE:COLUMN: KIND: TEXT, the file's name without ':' */
        size_t a = line.find(':');
        if (a == std::string::npos || a == 0)
            continue;
        char *end;
        long number = strtol(line.c_str() + a + 1, &end, 10);
        if (end == line.c_str() + a + 1 || *end != ':' || number <= 0)
            continue;
        long column = strtol(end + 1, &end, 10);
        if (column <= 0 || strncmp(end, ": ", 2) != 0)
            continue;
        std::string original;
        if (user_line(relay, line.substr(0, a), number, original))
            out += caret_lines(relay, original, number, column);
    }
    return out;
}

/* TRUE for a warning whose " [-WNAME]" -Wno-NAME turned off. */
static bool turned_off(const DG_RELAY &relay, const std::string &s)
{
    for (const std::string &name : relay.warnings_off)
        if (s.size() > name.size() + 5 && s.compare(s.size() - name.size() - 4, std::string::npos,
                                                    "[-W" + name + "]") == 0)
            return true;
    return false;
}

/* The warnings that gcc gives only under -Wall or their own -WNAME: the
   name and the text before " [-WNAME]". */
static const struct {
    const char *name;
    const char *text;
} asked_warnings[] = {
    {"return-type", "control reaches end of non-void function"},
    {"unused-value", "statement with no effect"},
    {"unused-value", "value computed is not used"},
};

/* TRUE for a warning that only -Wall or its -WNAME shows, and neither was
   given. */
static bool not_asked(const DG_RELAY &relay, const std::string &s)
{
    for (const auto &w : asked_warnings) {
        std::string tail = std::string(w.text) + " [-W" + w.name + "]";
        if (s.size() < tail.size() || s.compare(s.size() - tail.size(), std::string::npos, tail) != 0)
            continue;
        for (const std::string &name : relay.warnings_on)
            if (name == "all" || name == w.name)
                return false;
        return true;
    }
    return false;
}

/* A line is shown up to its first NUL byte, if it holds one: it is text
   for the terminal. */
std::string dg_pass_line(DG_RELAY &relay, const std::string &whole)
{
    const char *line = whole.c_str();
    LINE_KIND kind = dg_classify(line);
    if (dg_fails(kind))
        relay.failed = true;
    GNU_LINE note;
    if (kind == L_MESSAGE && relay.dropping && read_gnu(line, note))
        return "";
    relay.dropping = false;
    if (kind == L_WARNING &&
        (relay.no_warnings || turned_off(relay, whole) || not_asked(relay, whole))) {
        relay.dropping = true;
        return "";
    }
    if (kind == L_WARNING && relay.warnings_are_errors) {
        relay.failed = true;
        relay.warned = true;
    }
    std::string text;
    if (kind == L_OTHER && relay.dump) {
        if (!relay.dump_header_shown)
            text = relay.file + ": symbol table:\n";
        relay.dump_header_shown = true;
        return text + line + "\n";
    }
    if (whole.empty())
        return "\n";
    GNU_LINE g;
    if (read_gnu(line, g))
        return located_gnu(relay, line, g);
    return located(relay, line, kind);
}

/* PENDING holds no newline between calls, so only the N new bytes are
   searched: a long line that comes in many reads is scanned once. */
std::string dg_each_line(std::string &pending, const char *buf, size_t n,
                         const std::function<std::string(const std::string &)> &line)
{
    size_t scanned = pending.size();
    pending.append(buf, n);
    std::string text;
    size_t start = 0, nl;
    while ((nl = pending.find('\n', scanned)) != std::string::npos) {
        text += line(pending.substr(start, nl - start));
        start = scanned = nl + 1;
    }
    pending.erase(0, start);
    return text;
}

std::string dg_take(DG_RELAY &relay, const char *buf, size_t n)
{
    return dg_each_line(relay.pending, buf, n,
                        [&relay](const std::string &l) { return dg_pass_line(relay, l); });
}

std::string dg_finish(DG_RELAY &relay)
{
    if (relay.pending.empty())
        return "";
    std::string text = dg_pass_line(relay, relay.pending);
    relay.pending.clear();
    return text;
}
