#include "diagnostics.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

/* A fatal error is recognised with or without its line: the compiler may
   stop before it has read a line. */
LINE_KIND dg_classify(const char *s)
{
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
    return DG_RELAY{file, dump, no_warnings, map, false, false, "", false, false};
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

/* A line is shown up to its first NUL byte, if it holds one: it is text
   for the terminal. */
std::string dg_pass_line(DG_RELAY &relay, const std::string &whole)
{
    const char *line = whole.c_str();
    LINE_KIND kind = dg_classify(line);
    if (dg_fails(kind))
        relay.failed = true;
    if (kind == L_WARNING && relay.no_warnings)
        return "";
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
