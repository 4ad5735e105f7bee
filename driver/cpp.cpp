/* The built-in C preprocessor: translation phases 1 to 4 of C11 with the
   GNU forms that the C library's headers and real programs use.  Macros
   expand by the standard's rescanning rules, with a hide set on each token
   (the names of the macros whose expansion it came from); the output is
   what the C compiler's preprocessor writes, line markers and all, so
   that the rest of the driver cannot tell the two apart. */

#include "cpp.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <iterator>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The last four kinds carry no source text. lex gives T_EOL only when it reads a directive and
// T_EOF only outside one. expand_list puts T_END under the tokens it expands, so that reading
// stops there instead of running on into the file. subst makes placemarkers, and expand drops them
// before its result goes onto the pending tokens.
enum TK : uint8_t {
    T_IDENT,
    T_NUMBER,
    T_CHAR,
    T_STRING,
    T_PUNCT,
    T_OTHER,
    T_EOL,          /* the end of a directive's line */
    T_EOF,          /* the end of a file */
    T_END,          /* the end of a list of tokens being expanded */
    T_PLACEMARKER   /* an empty argument beside ## */
};

// The position fields hold presumed values, after #line, and expand overwrites them in the tokens
// of an expansion with those of the macro's name. That is why __LINE__ inside a macro gives the
// line of the call, and why messages about expanded tokens point there.
struct Tok {
    TK kind = T_EOF;
    bool space = false;  /* white space before it */
    bool bol = false;    /* the first token of a line of a file */
    bool line_start = false;  /* that, or the first of such a macro call's expansion */
    bool builtin = false;     /* spelled by the preprocessor itself (<built-in>, __LINE__) */
    uint8_t sys = 0;          /* spelled in a system header: as Source.sys */
    bool edge = false;        /* the first or last token of a macro's expansion */
    bool made = false;        /* spelled by # in the expansion being made */
    int16_t arg = -1;    /* in a macro's body: the parameter it names */
    int file = 0;        /* the (presumed) file name, an index in names */
    int line = 0;        /* the presumed line: for an expansion, the macro's */
    int col = 0;         /* the column, a tab reaching the next multiple of 8 */
    int bcol = 0;        /* the column, counted in bytes (the output's indentation) */
    // An index into hsets, so copying a token copies one number and not the set.
    int hs = 0;          /* the hide set */
    std::string text;

    // Only punctuators and stray characters can match, so a string or character constant is not
    // mistaken for an operator whatever it contains. The first character is compared before the
    // whole text because the test runs on nearly each token read.
    bool is(const char *s) const
    {
        return (kind == T_PUNCT || kind == T_OTHER) && text[0] == s[0] && text == s;
    }
};

// The order matters: expand takes the values from B_HAS_INCLUDE on as operators with a
// parenthesized operand that work only in #if, and those before it as macros that yield a token by
// themselves. A new value has to go on the right side of that border.
enum BUILTIN {
    B_NONE,
    B_FILE,
    B_LINE,
    B_COUNTER,
    B_INCLUDE_LEVEL,
    B_BASE_FILE,
    B_FILE_NAME,
    B_DATE,
    B_TIME,
    B_TIMESTAMP,
    B_HAS_INCLUDE,
    B_HAS_INCLUDE_NEXT,
    B_HAS_ATTRIBUTE,
    B_HAS_C_ATTRIBUTE,
    B_HAS_CPP_ATTRIBUTE,
    B_HAS_BUILTIN
};

// A variadic macro has its variable parameter last in params: under the name __VA_ARGS__ when it
// was written as a bare "...", under its own name when written "args...". collect_args and subst
// both rely on that place and do not look at the name.
struct Macro {
    int id = 0;  /* the name's number, for the hide sets */
    bool func = false;
    bool variadic = false;
    BUILTIN builtin = B_NONE;
    std::vector<std::string> params;
    // Parameters are already resolved: do_define sets arg in each token that names one, so subst
    // compares no names. The first token has no space, since the white space after the macro's
    // name is not part of the body.
    std::vector<Tok> body;
    int file = 0, line = 0, col = 0;  /* where it was defined */
};

/* A file being read.  Trigraphs and line splices are taken out of the
   text before it is read; the splices' places are kept to count lines. */
struct Source {
    std::string buf;
    // Offsets in buf, ascending, where a backslash and newline were taken out. The text "ab\",
    // newline, "cd" becomes "abcd" with the splice 2. Two splices may share an offset, when a line
    // held nothing but its backslash.
    std::vector<size_t> splices;
    size_t next_splice = 0;
    size_t pos = 0;
    int phys_line = 1;
    size_t line_start = 0;
    size_t col_pos = 0;  /* a place on the current line and its column, */
    int col = 1;         /* so that columns are counted only once */
    int line_delta = 0;  /* #line: the presumed line less the physical one */
    int name = 0;
    std::string dir;     /* for #include "...": its directory, with a slash, or "" */
    // #include_next goes on from the directory after this one. It is -1 for a file found by an
    // absolute path or beside its includer, and then #include_next searches from the first
    // directory.
    int found = -1;      /* the search directory it was found in, or -1 */
    int sys = 0;         /* 0; 1 a system header ("3"); 2 one of a system directory ("3 4") */
    bool builtin = false;  /* the predefined macros' */
    bool at_bol = true;
    // How many conditionals were open when the file was entered. Those below belong to the files
    // that include it: #else and #endif here must not touch them, and end_of_file reports the ones
    // above as unterminated.
    size_t cond_base = 0;
    std::string key;     /* its path, for the include guards */
    /* The multiple-include guard: 0 nothing seen yet, 1 within #ifndef
       GUARD, 2 after its #endif, -1 not guarded. */
    int mi_state = 0;
    std::string mi_guard;
    // The index in conds of the guard's own conditional, so that an #else or #endif of one nested
    // in it leaves mi_state alone.
    size_t mi_cond = 0;

    int line() const { return phys_line + line_delta; }
};

// One open conditional. The position is that of its directive, kept for the message about a
// missing #endif. The name points to a string literal and is not owned.
struct Cond {
    bool taken;    /* a group of it has been taken */
    bool in_else;
    int file, line, col;
    const char *name;
};

struct Dir {
    std::string path;
    int sys;
};

// Thrown by fatal_at when its message has been written, and caught in run, which then returns 1.
// Nothing between the two catches it, so state changed on the way, such as pending or in_if, is
// not put back.
struct Fatal {};

/* How deep macro arguments and #if expressions may nest: deeper ones get
   an error, not an overflow of the stack. */
const int MAX_NESTING = 1000;

/* How long the punctuator at S (AVAIL bytes) is, or 0: the longest of
   C's, digraphs included. */
size_t punct_length(const char *s, size_t avail)
{
    // Characters past the end read as 0, which matches no punctuator, so the tests below need no
    // further checks of the length.
    char c = s[0], d = avail > 1 ? s[1] : 0, e = avail > 2 ? s[2] : 0;
    switch (c) {
    case '[': case ']': case '(': case ')': case '{': case '}': case '~': case '?': case ';':
    case ',':
        return 1;
    case '.':
        // Two dots are no punctuator: ".." gives 1, and so two tokens of one dot each.
        return d == '.' && e == '.' ? 3 : 1;
    case '-':
        return d == '>' || d == '-' || d == '=' ? 2 : 1;
    case '+':
        return d == '+' || d == '=' ? 2 : 1;
    case '&':
        return d == '&' || d == '=' ? 2 : 1;
    case '|':
        return d == '|' || d == '=' ? 2 : 1;
    case '*': case '/': case '!': case '=': case '^':
        return d == '=' ? 2 : 1;
    case '<':
        if (d == '<')
            return e == '=' ? 3 : 2;
        return d == '=' || d == ':' || d == '%' ? 2 : 1;
    case '>':
        if (d == '>')
            return e == '=' ? 3 : 2;
        return d == '=' ? 2 : 1;
    case '#':
        return d == '#' ? 2 : 1;
    case ':':
        return d == '>' ? 2 : 1;
    case '%':
        // "%:" is the digraph of # and "%:%:" that of ##. "%:%" without the second colon is "%:"
        // and then "%", hence the look at the fourth character.
        if (d == ':')
            return e == '%' && avail > 3 && s[3] == ':' ? 4 : 2;
        return d == '=' || d == '>' ? 2 : 1;
    default:
        return 0;
    }
}

bool ident_start(unsigned char c)
{
    // A dollar sign counts as a letter, as in GNU C, and so does each byte from 0x80 up, which
    // keeps a name written in UTF-8 together as one identifier.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$' || c >= 0x80;
}

bool ident_char(unsigned char c)
{
    return ident_start(c) || (c >= '0' && c <= '9');
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

/* The GNU attributes and what __has_attribute says of them. */
const struct {
    // Spelled without the double underscores, because if_operator strips those from the operand
    // before it compares.
    const char *name;
    // The answer for the plain spelling. With the gnu:: prefix if_operator answers 1 instead, so
    // "deprecated" gives 201904 and "gnu::deprecated" gives 1.
    int value;
} attributes[] = {
    {"aligned", 1}, {"alloc_align", 1}, {"alloc_size", 1}, {"always_inline", 1},
    {"artificial", 1}, {"assume_aligned", 1}, {"cleanup", 1}, {"cold", 1}, {"const", 1},
    {"constructor", 1}, {"copy", 1}, {"deprecated", 201904}, {"designated_init", 1},
    {"destructor", 1}, {"error", 1}, {"externally_visible", 1}, {"fallthrough", 201904},
    {"flatten", 1}, {"format", 1}, {"format_arg", 1}, {"gnu_inline", 1}, {"hot", 1},
    {"ifunc", 1}, {"interrupt", 1}, {"leaf", 1}, {"malloc", 1}, {"may_alias", 1}, {"mode", 1},
    {"no_icf", 1}, {"no_instrument_function", 1}, {"no_profile_instrument_function", 1},
    {"no_reorder", 1}, {"no_sanitize", 1}, {"no_sanitize_address", 1},
    {"no_sanitize_thread", 1}, {"no_sanitize_undefined", 1}, {"no_split_stack", 1},
    {"no_stack_limit", 1}, {"noclone", 1}, {"nocommon", 1}, {"noinit", 1}, {"noinline", 1},
    {"noipa", 1}, {"nonnull", 1}, {"nonstring", 1}, {"noplt", 1}, {"noreturn", 1},
    {"nothrow", 1}, {"optimize", 1}, {"packed", 1}, {"patchable_function_entry", 1},
    {"pure", 1}, {"returns_nonnull", 1}, {"returns_twice", 1}, {"scalar_storage_order", 1},
    {"section", 1}, {"sentinel", 1}, {"simd", 1}, {"stack_protect", 1}, {"target", 1},
    {"target_clones", 1}, {"tls_model", 1}, {"transparent_union", 1}, {"unavailable", 1},
    {"unused", 1}, {"used", 1}, {"vector_size", 1}, {"visibility", 1},
    {"warn_if_not_aligned", 1}, {"warn_unused_result", 1}, {"warning", 1}, {"weak", 1},
    {"weakref", 1}, {"access", 1}, {"zero_call_used_regs", 1}, {"indirect_return", 1},
    {"cdecl", 1}, {"stdcall", 1}, {"fastcall", 1}, {"thiscall", 1}, {"regparm", 1},
    {"sseregparm", 1}, {"force_align_arg_pointer", 1}, {"ms_abi", 1}, {"sysv_abi", 1},
    {"ms_struct", 1}, {"gcc_struct", 1}, {"naked", 1}, {"nocf_check", 1}, {"fentry_name", 1},
    {"fentry_section", 1}, {"retain", 1}, {"symver", 1}, {"tainted_args", 1}, {"common", 1},
    {"alias", 1}, {"uninitialized", 1}, {"no_stack_protector", 1}, {"objc_nullability", 1},
    {"nodiscard", 202003}, {"maybe_unused", 201904},
};

/* The standard attributes, for __has_c_attribute. */
const struct {
    const char *name;
    int value;
} c_attributes[] = {
    {"deprecated", 201904}, {"fallthrough", 201904}, {"maybe_unused", 201904},
    {"nodiscard", 202003},
};

/* The preprocessing of one translation unit. */
class Preprocessor {
public:
    // Neither string is owned, and both must be set before run. Parsing the options does not need
    // them, which is why cpp_supports leaves them null.
    std::string *out = nullptr;
    std::string *messages = nullptr;

    /* The options. */
    std::vector<std::pair<char, std::string>> defines;  /* 'D' or 'U', in order */
    std::vector<std::string> includes;                   /* -include */
    // The kinds of directory in the order they are searched. setup_dirs joins them into the one
    // list search, and leaves out those that do not exist or come twice.
    std::vector<std::string> quote_dirs, bracket_dirs, system_dirs, after_dirs;
    std::string std_name = "gnu17";
    bool pthread = false;
    bool no_warnings = false;
    bool warnings_are_errors = false;

    // Returns 0, or 1 after an error. One object serves for one call: macros, conditionals, the
    // search list and the counter are not cleared at the start.
    int run(const std::string &name, const std::string &text);

private:
    /* State. */
    std::vector<std::unique_ptr<Source>> stack;
    // Indexed by Tok.file and Source.name. Index 0 is the empty name, which a token made without a
    // position has.
    std::vector<std::string> names;
    std::unordered_map<std::string, int> name_index;
    std::unordered_map<std::string, Macro> macros;
    // A name keeps its number after #undef and on a new definition. Hide sets hold these numbers,
    // so giving one to another name would block the wrong macro.
    std::unordered_map<std::string, int> macro_ids;
    // The back is the next token, so a list is pushed from its last token to its first. Both
    // expansions and tokens read too far go here.
    std::vector<Tok> pending;  /* tokens to read before the file's: a stack */
    std::vector<Cond> conds;
    std::vector<Dir> search;
    // Where the search for <name> begins. The entries before it come from -iquote and serve only
    // the "name" form and #include_next.
    size_t bracket_start = 0;
    // Set only while eval_if expands its line. It makes expand treat "defined" and the __has_
    // names as operators; elsewhere they pass through as plain identifiers, unless a macro was
    // defined by that name.
    bool in_if = false;
    int expand_depth = 0;
    bool cpp_comments = true;
    bool strict = false;  /* -std=cNN, not gnuNN */
    bool trigraphs = false;
    long version = 201710;
    int counter = 0;
    int errors = 0;
    int base_name = 0;
    size_t base_depth = 0;  /* sources below this depth are the command line's */
    // From a file's path to the name of its guard macro. While that macro is defined, enter_file
    // passes over the file without opening it.
    std::unordered_map<std::string, std::string> guards;
    // Keyed by device and inode and not by path, so a file reached through a link or another
    // spelling of its path counts as the same one.
    std::set<std::pair<dev_t, ino_t>> once;
    // The text as it was read from disk, with trigraphs and splices still in it: make_source works
    // on a copy of it at each inclusion.
    std::unordered_map<std::string, std::shared_ptr<std::string>> file_cache;
    std::unordered_map<std::string, int> exists_cache;
    std::map<std::string, std::vector<std::unique_ptr<Macro>>> pushed;
    std::unordered_set<std::string> poisoned;
    std::string last_chain;
    std::string date, time_text;

    /* Hide sets, interned: 0 is the empty set. */
    std::vector<std::vector<int>> hsets{{}};
    std::map<std::vector<int>, int> hs_index;
    // Results by pair of operands, packed in one 64-bit key. hs_add shares the union cache with
    // hs_union and keeps its keys apart from those by the way it codes the macro's number.
    std::unordered_map<uint64_t, int> hs_union_cache, hs_inter_cache;

    /* The output. */
    bool writing = false;
    int out_name = -1;
    // The line that a reader of the output would now count, given the last marker and the newlines
    // since. All writing has to keep it right, or move_to would put later tokens on wrong lines.
    int out_line = 0;
    bool out_bol = true;
    bool force_marker = false;
    TK prev_kind = T_EOF;    /* the last token written */
    bool prev_sys = false;   /* and whether it was spelled in a system header */
    bool prev_edge = false;  /* and whether it ended a macro's expansion */
    int head_file = -1, head_line = -1, head_bcol = 0;  /* an empty line head (expand) */
    bool after_empty = false, after_empty_space = false;  /* an empty expansion before */
    bool skip_indent = false;  /* after _Pragma's line: the next token is not indented */
    std::string prev_text;

    Source &src() { return *stack.back(); }

    /* --- messages --- */
    std::string chain();
    void message(const char *kind, int file, int line, int col, const std::string &text);
    void error_at(const Tok &t, const std::string &text) { message("error", t.file, t.line, t.col, text); }
    void warning_at(const Tok &t, const std::string &text) { message("warning", t.file, t.line, t.col, text); }
    void fatal_at(const Tok &t, const std::string &text)
    {
        message("fatal error", t.file, t.line, t.col, text);
        *messages += "compilation terminated.\n";
        // Callers rely on not coming back from here: do_include goes on to use the path that
        // find_include set only because a failed search ends in this throw.
        throw Fatal();
    }
    int column(Source &s, size_t pos) const;

    /* --- names, hide sets --- */
    int intern_name(const std::string &name);
    int hs_intern(std::vector<int> v);
    int hs_add(int h, int id);
    int hs_union(int a, int b);
    int hs_inter(int a, int b);
    bool hs_has(int h, int id) const;
    int macro_id(const std::string &name);

    /* --- lexing --- */
    std::unique_ptr<Source> make_source(std::string text, int name);
    void sync_splices(Source &s);
    void newline(Source &s);
    void skip_block_comment(Source &s, const Tok &where);
    Tok lex(Source &s, bool in_directive);
    void lex_body(Source &s, Tok &t);
    std::vector<Tok> rest_of_line();
    void skip_line(Source &s);
    bool lex_header_name(std::string &name);

    /* --- macros --- */
    Tok next_raw();
    Tok next_expanded();
    bool expand(Tok &t);
    bool collect_args(const Macro &m, const Tok &name, std::vector<std::vector<Tok>> &args,
                      Tok &rparen, bool &va_absent);
    std::vector<Tok> subst(const Macro &m, const std::vector<Tok> &body,
                           const std::vector<std::vector<Tok>> &args, bool va_absent,
                           std::vector<std::vector<Tok>> &expanded, std::vector<bool> &done);
    std::vector<Tok> expand_list(const std::vector<Tok> &toks);
    Tok stringize(const std::vector<Tok> &arg, const Tok &where);
    void paste(std::vector<Tok> &out, const Tok &rhs);
    Tok builtin(const Macro &m, const Tok &t);
    Tok if_operator(const Macro &m, const Tok &t);
    bool defined(const std::string &name) const;

    /* --- directives --- */
    void directive(const Tok &hash);
    void do_define(const Tok &where);
    void do_undef(const Tok &where);
    void do_include(const Tok &where, bool next);
    void do_if(const Tok &where, const std::string &kind);
    void do_else(const Tok &where, const std::string &kind);
    void do_endif(const Tok &where);
    void do_line(const Tok &where, std::vector<Tok> toks, bool gnu_marker);
    void do_pragma(const Tok &where, const std::vector<Tok> &toks, bool from_operator);
    void pragma_operator(const Tok &t);
    void message_directive(const Tok &where, const char *kind, bool is_error);
    void skip_groups(Cond &c);
    bool eval_if(const std::vector<Tok> &line, const Tok &where);
    bool find_include(const std::string &name, bool angled, bool next, std::string &path,
                      int &found, int &sys);
    bool file_exists(const std::string &path);
    void enter_file(const std::string &path, int found, int sys, const Tok &where);
    void leave_file();
    void end_of_file(Source &s);
    void mi_invalidate()
    {
        // In state 1 the guard's conditional is open and its contents may be anything. In the
        // other states something was found outside the guard, and then the file has to be read
        // again at each inclusion.
        if (!stack.empty() && src().mi_state != 1)
            src().mi_state = -1;
    }

    /* --- output --- */
    void marker(int line, int name, const char *flag, int sys);
    bool move_to(int line, int name, int sys);
    void indent(const Tok &t);
    void emit(const Tok &t);
    void emit_line(const Tok &where, const std::string &text);

    /* --- setup --- */
    void setup_dirs();
    void process(size_t depth);
    void predefine(const std::string &text, const std::string &name);
};

/* ------------------------------------------------------------------------
   Messages */

/* The column of POS on the current line of S, a tab reaching the next
   multiple of 8 as the C compiler counts them. */
int Preprocessor::column(Source &s, size_t pos) const
{
    // The last place asked for is remembered, so a long line is not counted again for each token.
    // The memory is useless when it lies on an earlier line or past POS, and counting then
    // restarts at the line's start.
    if (s.col_pos < s.line_start || s.col_pos > pos) {
        s.col_pos = s.line_start;
        s.col = 1;
    }
    int col = s.col;
    // Columns start at 1. A tab leads to column 9 from column 1 and from column 8 alike: (1 - 1) /
    // 8 and (8 - 1) / 8 are both 0, and (0 + 1) * 8 + 1 is 9.
    for (size_t k = s.col_pos; k < pos && k < s.buf.size(); k++)
        col = s.buf[k] == '\t' ? ((col - 1) / 8 + 1) * 8 + 1 : col + 1;
    s.col_pos = pos;
    s.col = col;
    return col;
}

/* "In file included from ..." for the files being read, as the C
   compiler's preprocessor says it. */
std::string Preprocessor::chain()
{
    std::string text;
    // Names the includers from the nearest outwards: with main.c, a.h and b.h on the stack it
    // gives a.h and then main.c. The stack must not be empty, since its size less one would wrap
    // around; message checks that.
    for (size_t k = stack.size() - 1; k > base_depth; k--) {
        const Source &s = *stack[k - 1];
        text += text.empty() ? "In file included from " : ",\n                 from ";
        // The whole #include line was read before the file was entered, so the includer already
        // stands one line past its directive.
        text += names[s.name] + ":" + std::to_string(s.line() - 1);
    }
    return text.empty() ? text : text + ":\n";
}

void Preprocessor::message(const char *kind, int file, int line, int col, const std::string &text)
{
    bool warning = strcmp(kind, "warning") == 0;
    if (warning && no_warnings)
        return;
    // Notes do not count, and warnings count only under -Werror. The counter decides the result of
    // run.
    if (strcmp(kind, "note") != 0 && (!warning || warnings_are_errors))
        errors++;
    if (warning && warnings_are_errors)
        kind = "error";
    std::string c = stack.empty() ? "" : chain();
    // The include chain is written only when it differs from the one of the message before, so
    // several messages about one header carry it once.
    if (c != last_chain)
        *messages += c;
    last_chain = c;
    std::string where = names[file];
    // A line of 0 leaves out line and column, a column of 0 only the column. The messages about
    // redefined macros pass 0 for the column on purpose.
    if (line > 0)
        where += ":" + std::to_string(line) + (col > 0 ? ":" + std::to_string(col) : "");
    *messages += where + ": " + kind + ": " + text + "\n";
}

/* ------------------------------------------------------------------------
   Names and hide sets */

int Preprocessor::intern_name(const std::string &name)
{
    // Equal names get equal numbers, so the rest of the code compares file names as integers.
    auto it = name_index.find(name);
    if (it != name_index.end())
        return it->second;
    names.push_back(name);
    name_index[name] = (int)names.size() - 1;
    return (int)names.size() - 1;
}

int Preprocessor::hs_intern(std::vector<int> v)
{
    // V must be sorted and free of duplicates. Equal sets then get the same number, which is what
    // makes the caches by number useful.
    auto it = hs_index.find(v);
    if (it != hs_index.end())
        return it->second;
    hsets.push_back(v);
    int id = (int)hsets.size() - 1;
    hs_index.emplace(std::move(v), id);
    return id;
}

int Preprocessor::hs_add(int h, int id)
{
    // The low half is the macro's number mapped to the top of the range: number 3 becomes
    // 0xfffffffc. Set numbers count up from 0, so these keys do not meet those of hs_union in the
    // same cache.
    uint64_t key = (uint64_t)(uint32_t)h << 32 | (uint32_t)(-id - 1);
    auto it = hs_union_cache.find(key);
    if (it != hs_union_cache.end())
        return it->second;
    std::vector<int> v = hsets[h];
    // Inserting at the lower bound keeps the set sorted, and a number already there is not added
    // again.
    auto pos = std::lower_bound(v.begin(), v.end(), id);
    if (pos == v.end() || *pos != id)
        v.insert(pos, id);
    int r = hs_intern(std::move(v));
    hs_union_cache[key] = r;
    return r;
}

int Preprocessor::hs_union(int a, int b)
{
    // The cheap cases come first, for most tokens have an empty set or the same one. The cache is
    // by ordered pair, so (a, b) and (b, a) are worked out separately and still end in the same
    // number.
    if (a == b || b == 0)
        return a;
    if (a == 0)
        return b;
    uint64_t key = (uint64_t)(uint32_t)a << 32 | (uint32_t)b;
    auto it = hs_union_cache.find(key);
    if (it != hs_union_cache.end())
        return it->second;
    std::vector<int> v;
    std::set_union(hsets[a].begin(), hsets[a].end(), hsets[b].begin(), hsets[b].end(),
                   std::back_inserter(v));
    int r = hs_intern(std::move(v));
    hs_union_cache[key] = r;
    return r;
}

int Preprocessor::hs_inter(int a, int b)
{
    if (a == b)
        return a;
    if (a == 0 || b == 0)
        return 0;
    uint64_t key = (uint64_t)(uint32_t)a << 32 | (uint32_t)b;
    auto it = hs_inter_cache.find(key);
    if (it != hs_inter_cache.end())
        return it->second;
    std::vector<int> v;
    std::set_intersection(hsets[a].begin(), hsets[a].end(), hsets[b].begin(), hsets[b].end(),
                          std::back_inserter(v));
    int r = hs_intern(std::move(v));
    hs_inter_cache[key] = r;
    return r;
}

bool Preprocessor::hs_has(int h, int id) const
{
    const std::vector<int> &v = hsets[h];
    return std::binary_search(v.begin(), v.end(), id);
}

int Preprocessor::macro_id(const std::string &name)
{
    auto it = macro_ids.find(name);
    if (it != macro_ids.end())
        return it->second;
    // Numbers start at 1 and only grow, since nothing is erased from macro_ids.
    int id = (int)macro_ids.size() + 1;
    macro_ids[name] = id;
    return id;
}

/* ------------------------------------------------------------------------
   Lexing */

std::unique_ptr<Source> Preprocessor::make_source(std::string text, int name)
{
    // Trigraphs go first and splices second, as the standard orders its phases: the trigraph for a
    // backslash at the end of a line has to join that line to the next.
    auto s = std::make_unique<Source>();
    s->name = name;
    if (trigraphs && text.find("??") != std::string::npos) {
        static const char from[] = "=/'()!<>-", to[] = "#\\^[]|{}~";
        std::string t;
        for (size_t k = 0; k < text.size(); k++) {
            const char *p = k + 2 < text.size() && text[k] == '?' && text[k + 1] == '?'
                                ? strchr(from, text[k + 2])
                                : nullptr;
            // strchr also finds the terminating zero when it is asked for a zero byte, so a zero
            // byte in the text would pass for a trigraph without the second test.
            if (p != nullptr && *p != '\0') {
                t += to[p - from];
                k += 2;
            } else {
                t += text[k];
            }
        }
        text.swap(t);
    }
    if (text.find('\\') == std::string::npos) {
        s->buf = std::move(text);
    } else {
        s->buf.reserve(text.size());
        size_t k = 0;
        for (;;) {
            size_t b = text.find('\\', k);
            if (b == std::string::npos) {
                s->buf.append(text, k, std::string::npos);
                break;
            }
            s->buf.append(text, k, b - k);
            size_t j = b + 1;
            // White space between the backslash and the newline is allowed, as GNU C does, so such
            // a line is joined too.
            while (j < text.size() && (text[j] == ' ' || text[j] == '\t' || text[j] == '\r'))
                j++;
            if (j < text.size() && text[j] == '\n') {
                // The place is an offset in the cleaned text. sync_splices compares it with pos,
                // which is an offset in the same text.
                s->splices.push_back(s->buf.size());
                k = j + 1;
            } else {
                // Not a splice: the backslash stays, and reading resumes right after it, so that
                // the white space looked at above is copied as well.
                s->buf += '\\';
                k = b + 1;
            }
        }
    }
    return s;
}

void Preprocessor::sync_splices(Source &s)
{
    // Counts the lines of the splices that pos has reached and makes the last of them the start of
    // the line, so that columns count from there. It must run before a line or column is taken
    // from S, or tokens after a splice would be placed on the line above.
    while (s.next_splice < s.splices.size() && s.splices[s.next_splice] <= s.pos) {
        s.line_start = s.splices[s.next_splice];
        s.next_splice++;
        s.phys_line++;
    }
}

void Preprocessor::newline(Source &s)
{
    // pos must be at a newline. Splices before it are counted first: left for later, they would
    // set line_start back to a place on the line that ends here.
    sync_splices(s);
    s.pos++;
    s.phys_line++;
    s.line_start = s.pos;
}

void Preprocessor::skip_block_comment(Source &s, const Tok &where)
{
    s.pos += 2;
    for (;;) {
        if (s.pos >= s.buf.size()) {
            error_at(where, "unterminated comment");
            return;
        }
        if (s.buf[s.pos] == '*' && s.pos + 1 < s.buf.size() && s.buf[s.pos + 1] == '/') {
            s.pos += 2;
            return;
        }
        // Newlines within the comment have to go through newline, or the lines after it would be
        // miscounted.
        if (s.buf[s.pos] == '\n')
            newline(s);
        else
            s.pos++;
    }
}

Tok Preprocessor::lex(Source &s, bool in_directive)
{
    // A directive ends at its newline, which is consumed and returned as T_EOL; outside directives
    // newlines are only white space that marks the next token. A block comment is skipped whole in
    // both cases, so a directive may go on after a comment that spans lines.
    Tok t;
    const std::string &b = s.buf;
    bool space = false;
    for (;;) {
        if (s.pos >= b.size()) {
            sync_splices(s);
            // A directive on a last line without a newline still gets its T_EOL. The next call
            // outside a directive then gives T_EOF.
            t.kind = in_directive ? T_EOL : T_EOF;
            t.file = s.name;
            t.line = s.line();
            t.col = column(s, s.pos);
            return t;
        }
        char c = b[s.pos];
        if (c == ' ' || c == '\t' || c == '\f' || c == '\v' || c == '\r') {
            s.pos++;
            space = true;
        } else if (c == '\n') {
            if (in_directive) {
                t.kind = T_EOL;
                t.file = s.name;
                // Taken before newline moves on, so the end of the line bears the directive's own
                // line number.
                t.line = s.line();
                newline(s);
                s.at_bol = true;
                return t;
            }
            newline(s);
            s.at_bol = true;
            // Indentation is remembered only from the last newline on, so white space at the end
            // of one line does not become space before the first token of the next.
            space = false;
        } else if (c == '/' && s.pos + 1 < b.size() && b[s.pos + 1] == '*') {
            Tok where;
            sync_splices(s);
            where.file = s.name;
            where.line = s.line();
            where.col = column(s, s.pos);
            skip_block_comment(s, where);
            space = true;
        } else if (c == '/' && cpp_comments && s.pos + 1 < b.size() && b[s.pos + 1] == '/') {
            // Stops in front of the newline, which the loop then treats as usual. A comment that
            // ends in a backslash goes on over the next line by itself, because the splice is no
            // longer in the text.
            while (s.pos < b.size() && b[s.pos] != '\n')
                s.pos++;
            space = true;
        } else {
            break;
        }
    }
    sync_splices(s);
    t.space = space;
    t.bol = s.at_bol;
    t.line_start = t.bol;
    t.sys = (uint8_t)s.sys;
    t.builtin = s.builtin;
    // Only the first token after a newline has bol, and only such a token can begin a directive.
    s.at_bol = false;
    t.file = s.name;
    t.line = s.line();
    t.col = column(s, s.pos);
    // Counted in bytes, with a tab as one: emit uses it to indent the output, while col, with tabs
    // expanded, goes into messages.
    t.bcol = (int)(s.pos - s.line_start) + 1;
    lex_body(s, t);
    return t;
}

/* The token at S.pos, which is not white space. */
void Preprocessor::lex_body(Source &s, Tok &t)
{
    // Fills in the kind and text of T and moves pos past the token, without looking for white
    // space or comments. paste relies on both: it calls this on joined text to see whether one
    // token takes up all of it.
    const std::string &b = s.buf;
    size_t start = s.pos;
    size_t n = b.size();
    char c = b[start];
    size_t k = start;
    /* An encoding prefix makes a string or character constant. */
    size_t prefix = 0;
    if (c == 'L' || c == 'U')
        prefix = 1;
    else if (c == 'u')
        prefix = k + 2 < n && b[k + 1] == '8' && (b[k + 2] == '"' || b[k + 2] == '\'') ? 2 : 1;
    if (c == '"' || c == '\'' || (prefix > 0 && k + prefix < n &&
                                  (b[k + prefix] == '"' || b[k + prefix] == '\''))) {
        if (c != '"' && c != '\'')
            k += prefix;
        char q = b[k];
        k++;
        while (k < n && b[k] != q && b[k] != '\n') {
            // The character after a backslash is passed with it, so an escaped quote does not end
            // the constant. A newline is not passed, since a constant cannot go beyond its line.
            if (b[k] == '\\' && k + 1 < n && b[k + 1] != '\n')
                k++;
            k++;
        }
        if (k < n && b[k] == q) {
            t.kind = q == '"' ? T_STRING : T_CHAR;
            t.text.assign(b, start, k + 1 - start);
            s.pos = k + 1;
            return;
        }
        // The rest of the line becomes one stray token, and this is only a warning: an apostrophe
        // in the words of an #error line has to get through.
        warning_at(t, std::string("missing terminating ") + q + " character");
        t.kind = T_OTHER;
        t.text.assign(b, start, k - start);
        s.pos = k;
        return;
    }
    if (ident_start((unsigned char)c)) {
        while (k < n && ident_char((unsigned char)b[k]))
            k++;
        t.kind = T_IDENT;
        t.text.assign(b, start, k - start);
        s.pos = k;
        return;
    }
    // Numbers are read by the preprocessor's loose rule, which takes in letters, dots, and a sign
    // after e or p. "1e+5" is one token, and so is "0xe+1", as the standard has it; whether the
    // number means anything is tested later.
    if (is_digit(c) || (c == '.' && k + 1 < n && is_digit(b[k + 1]))) {
        k++;
        while (k < n) {
            char d = b[k];
            if ((d == '+' || d == '-') &&
                (b[k - 1] == 'e' || b[k - 1] == 'E' || b[k - 1] == 'p' || b[k - 1] == 'P'))
                k++;
            else if (ident_char((unsigned char)d) || d == '.')
                k++;
            else
                break;
        }
        t.kind = T_NUMBER;
        t.text.assign(b, start, k - start);
        s.pos = k;
        return;
    }
    size_t len = punct_length(b.data() + k, n - k);
    // A byte that fits nothing else becomes a token of one character, so pos advances in each call
    // and lex cannot stand still.
    t.kind = len > 0 ? T_PUNCT : T_OTHER;
    if (len == 0)
        len = 1;
    t.text.assign(b, start, len);
    s.pos = k + len;
}

std::vector<Tok> Preprocessor::rest_of_line()
{
    // Takes in the line's end as well, so afterwards the source stands at the start of the next
    // line and its line number is one higher. do_line, chain and emit_line count on this.
    std::vector<Tok> toks;
    for (;;) {
        Tok t = lex(src(), true);
        if (t.kind == T_EOL)
            return toks;
        toks.push_back(std::move(t));
    }
}

/* Skips what remains of the line, in a group being skipped: comments
   are skipped whole, quotes end at the end of the line at the latest. */
void Preprocessor::skip_line(Source &s)
{
    // To be called only while the line's end has not been read. After a T_EOL it would swallow the
    // whole next line, which is why callers test for T_EOL first.
    const std::string &b = s.buf;
    while (s.pos < b.size()) {
        char c = b[s.pos];
        if (c == '\n') {
            newline(s);
            s.at_bol = true;
            return;
        }
        if (c == '/' && s.pos + 1 < b.size() && b[s.pos + 1] == '*') {
            Tok where;
            where.file = s.name;
            where.line = s.line();
            skip_block_comment(s, where);
        } else if (c == '/' && cpp_comments && s.pos + 1 < b.size() && b[s.pos + 1] == '/') {
            while (s.pos < b.size() && b[s.pos] != '\n')
                s.pos++;
        } else if (c == '"' || c == '\'') {
            s.pos++;
            while (s.pos < b.size() && b[s.pos] != c && b[s.pos] != '\n') {
                if (b[s.pos] == '\\' && s.pos + 1 < b.size() && b[s.pos + 1] != '\n')
                    s.pos++;
                s.pos++;
            }
            if (s.pos < b.size() && b[s.pos] == c)
                s.pos++;
        } else {
            s.pos++;
        }
    }
}

/* The <name> of an #include, read as the characters it is made of. */
bool Preprocessor::lex_header_name(std::string &name)
{
    // Works on characters because a header name is not made of tokens: in <a//b.h> the slashes
    // would start a comment. When it returns FALSE nothing was consumed, and the caller can read
    // the line as tokens.
    Source &s = src();
    size_t k = s.pos;
    while (k < s.buf.size() && (s.buf[k] == ' ' || s.buf[k] == '\t'))
        k++;
    if (k >= s.buf.size() || s.buf[k] != '<')
        return false;
    size_t end = k + 1;
    while (end < s.buf.size() && s.buf[end] != '>' && s.buf[end] != '\n')
        end++;
    if (end >= s.buf.size() || s.buf[end] != '>')
        return false;
    name.assign(s.buf, k + 1, end - k - 1);
    s.pos = end + 1;
    return true;
}

/* ------------------------------------------------------------------------
   Macro expansion */

Tok Preprocessor::next_raw()
{
    // Pending tokens come before the file's. While expand_list is at work its T_END lies under its
    // tokens, so the file is not reached by mistake.
    if (!pending.empty()) {
        Tok t = std::move(pending.back());
        pending.pop_back();
        return t;
    }
    // Read as text and not as a directive, so newlines are crossed and a macro's arguments may
    // spread over several lines.
    return lex(src(), false);
}

bool Preprocessor::defined(const std::string &name) const
{
    return macros.find(name) != macros.end();
}

Tok Preprocessor::next_expanded()
{
    // An expansion goes onto the pending tokens and the loop reads it again, together with
    // whatever follows. So with f a function-like macro and "#define g f", the text g(1) first
    // gives f, which then finds its parenthesis in the file.
    for (;;) {
        Tok t = next_raw();
        if (t.kind != T_IDENT || !expand(t))
            return t;
    }
}

/* Expands the identifier T if it names a macro; the expansion goes back
   onto the pending tokens (a built-in's result into T).  FALSE when T is
   to be taken as it is. */
bool Preprocessor::expand(Tok &t)
{
    if (in_if && t.text == "defined") {
        // The operand is read raw, since expanding it would lose the name that is asked about.
        Tok n = next_raw();
        bool paren = n.is("(");
        if (paren)
            n = next_raw();
        if (n.kind != T_IDENT) {
            error_at(n, "operator \"defined\" requires an identifier");
            // What was read is put back, for it may be the T_END that expand_list is waiting for.
            pending.push_back(n);
            return false;
        }
        t.kind = T_NUMBER;
        t.text = defined(n.text) ? "1" : "0";
        if (paren) {
            Tok c = next_raw();
            if (!c.is(")")) {
                error_at(c, "missing ')' after \"defined\"");
                pending.push_back(c);
            }
        }
        return false;
    }
    // Only reported: the name is then expanded as usual. The test for an empty set spares the
    // lookup when nothing is poisoned.
    if (!poisoned.empty() && poisoned.count(t.text))
        error_at(t, "attempt to use poisoned \"" + t.text + "\"");
    auto it = macros.find(t.text);
    if (it == macros.end())
        return false;
    const Macro &m = it->second;
    // This ends recursion. With "#define x x + 1", the x in the result carries the number of x in
    // its hide set, so it is taken as it is when it is read again.
    if (hs_has(t.hs, m.id))
        return false;
    if (m.builtin != B_NONE) {
        if (m.builtin >= B_HAS_INCLUDE) {
            // The operator takes its operand from the pending tokens and T becomes a number, which
            // must not be expanded, hence the FALSE.
            if (in_if)
                t = if_operator(m, t);
            return false;
        }
        t = builtin(m, t);
        return false;
    }
    std::vector<Tok> result;
    int hs;
    if (!m.func) {
        // An object-like macro adds its own number to the set of its name: set {3} and macro 7
        // give {3, 7} for the tokens of the body.
        hs = hs_add(t.hs, m.id);
        std::vector<std::vector<Tok>> none, expanded;
        std::vector<bool> done;
        result = subst(m, m.body, none, false, expanded, done);
    } else {
        Tok n = next_raw();
        if (!n.is("(")) {
            // Without a parenthesis the name is ordinary text. The token read ahead goes back with
            // its flags, so a # that begins the next line still starts a directive, and the end of
            // an included file still ends that file.
            pending.push_back(std::move(n));
            return false;
        }
        std::vector<std::vector<Tok>> args;
        Tok rparen;
        bool va_absent = false;
        if (!collect_args(m, t, args, rparen, va_absent))
            return false;
        // Only macros that both the name and the closing parenthesis came from stay hidden. A name
        // with {3, 5} and a parenthesis with {5} give macro 7 the set {5, 7}. When the parenthesis
        // is from the file itself, the intersection is empty and only 7 is left.
        hs = hs_add(hs_inter(t.hs, rparen.hs), m.id);
        std::vector<std::vector<Tok>> expanded(args.size());
        std::vector<bool> done(args.size());
        result = subst(m, m.body, args, va_absent, expanded, done);
    }
    bool first = true;
    for (size_t k = result.size(); k-- > 0;) {
        Tok &r = result[k];
        if (r.kind == T_PLACEMARKER)
            continue;
        // Tokens that came from an argument keep what was hidden in them and gain the new set, so
        // the union is taken and not just HS.
        r.hs = hs_union(r.hs, hs);
        r.file = t.file;
        r.line = t.line;
        r.col = t.col;
        r.bcol = t.bcol;
        if (r.made) {
            /* A string made by # counts as spelled where the macro was
               called. */
            r.sys = t.sys;
            r.made = false;
        }
        // A # that comes out of a macro is not a directive, and clearing this is what stops
        // process from taking it for one.
        r.bol = false;
        r.line_start = false;
        // The parameter numbers belong to the macro just expanded. Kept, they could be taken for
        // parameters of another macro when these tokens are used in one.
        r.arg = -1;
    }
    // Gives the first real token of the result the place of the macro's name: its white space and
    // its position at the start of a line. FIRST is still true after the loop if the expansion was
    // empty, which the code below uses.
    bool leading_empty = false;
    for (Tok &r : result)
        if (r.kind == T_PLACEMARKER) {
            leading_empty = leading_empty || first;
        } else if (first) {
            /* The macro's white space, or after an empty argument the
               token's own as well. */
            r.space = t.space || (leading_empty && r.space);
            r.line_start = t.line_start;
            r.edge = true;
            first = false;
        }
    // The last real token is marked too, since what follows the call may have to be kept apart
    // from it.
    for (size_t k = result.size(); k-- > 0;)
        if (result[k].kind != T_PLACEMARKER) {
            result[k].edge = true;
            break;
        }
    if (first && t.line_start && writing) {
        /* An empty expansion at the start of a line: the line's first
           token written keeps the column of the macro's name. */
        head_file = t.file;
        head_line = t.line;
        head_bcol = t.bcol;
    }
    // Pushed from the last to the first, so that the first is read next. Placemarkers end here:
    // they matter only to ## within subst.
    for (size_t k = result.size(); k-- > 0;)
        if (result[k].kind != T_PLACEMARKER)
            pending.push_back(std::move(result[k]));
    if (first && writing) {
        /* An empty expansion: the next token is written as if beside one,
           with the macro name's white space. */
        after_empty = true;
        after_empty_space = after_empty_space || t.space;
    }
    return true;
}

bool Preprocessor::collect_args(const Macro &m, const Tok &name,
                                std::vector<std::vector<Tok>> &args, Tok &rparen,
                                bool &va_absent)
{
    // The opening parenthesis has been read already. Arguments are collected unexpanded, because #
    // and ## need them as written and subst expands them only where they are used plainly.
    int depth = 0;
    size_t nparams = m.params.size();
    args.emplace_back();
    for (;;) {
        Tok t = next_raw();
        if (t.kind == T_EOF || t.kind == T_END || t.kind == T_EOL) {
            error_at(name, "unterminated argument list invoking macro \"" + name.text + "\"");
            // The end is put back for whoever waits for it: process for the end of a file,
            // expand_list for its marker. A call begun in an argument thus cannot reach past that
            // argument.
            pending.push_back(std::move(t));
            return false;
        }
        // A directive between the arguments is carried out on the spot, as GNU C does, so an
        // #ifdef can choose among them. Its tokens do not become part of the argument.
        if (t.bol && (t.is("#") || t.is("%:"))) {
            directive(t);
            continue;
        }
        // A newline inside a call is white space like any other, and # has to show it as a space.
        if (t.bol)
            t.space = true;
        t.bol = false;
        if (t.is("(")) {
            depth++;
        } else if (t.is(")")) {
            if (depth == 0) {
                rparen = t;
                break;
            }
            // This parenthesis closes a nested one, so it belongs to the argument and falls
            // through to be stored.
            depth--;
        } else if (t.is(",") && depth == 0 && !(m.variadic && args.size() == nparams)) {
            // Commas split only outside nested parentheses, and no more once a variadic macro
            // fills its last parameter. With two parameters, f(a, b, c) yields "a" and "b, c".
            args.emplace_back();
            continue;
        }
        args.back().push_back(std::move(t));
    }
    // Collecting starts with one empty argument, so f() looks like a call with one. For a macro
    // without parameters that means none; for one with a parameter it is an empty argument.
    if (nparams == 0 && args.size() == 1 && args[0].empty())
        args.clear();
    // The variable arguments may be left out with their comma: f(a) for f(x, ...) gets an empty
    // list added. VA_ABSENT tells subst that this is not f(a,), where they are given but empty.
    if (m.variadic && nparams >= 1 && args.size() == nparams - 1) {
        args.emplace_back();
        va_absent = true;
    }
    if (args.size() < nparams) {
        error_at(name, "macro \"" + name.text + "\" requires " + std::to_string(nparams) +
                           " arguments, but only " + std::to_string(args.size()) + " given");
        return false;
    }
    if (args.size() > nparams) {
        error_at(name, "macro \"" + name.text + "\" passed " + std::to_string(args.size()) +
                           " arguments, but takes just " + std::to_string(nparams));
        return false;
    }
    return true;
}

std::vector<Tok> Preprocessor::expand_list(const std::vector<Tok> &toks)
{
    /* Each argument being expanded holds frames of its own. */
    struct DEPTH {
        // Counted in an object, so the depth goes down again on a return and on the throw of Fatal
        // alike.
        int &n;
        explicit DEPTH(int &k) : n(k) { n++; }
        ~DEPTH() { n--; }
    } depth(expand_depth);
    if (expand_depth > MAX_NESTING)
        fatal_at(toks.empty() ? Tok() : toks[0],
                 "macro arguments nested more than " + std::to_string(MAX_NESTING) + " deep");
    Tok end;
    if (!toks.empty()) {
        // The end marker is placed just past the last token, so a message about something missing
        // at the end points there.
        end = toks.back();
        end.col += (int)end.text.size();
        end.text.clear();
        end.space = false;
    } else if (!stack.empty()) {
        end.file = src().name;
        // A directive's line has been read whole by now, so the source already stands on the line
        // after it.
        end.line = src().line() - 1;
    }
    end.kind = T_END;
    // Pushed before the tokens, so it lies beneath them and above what was pending before. Calls
    // may nest: each stops at its own marker and leaves the rest of the stack as it found it.
    pending.push_back(end);
    for (size_t k = toks.size(); k-- > 0;)
        pending.push_back(toks[k]);
    std::vector<Tok> result;
    for (;;) {
        Tok t = next_expanded();
        if (t.kind == T_END)
            return result;
        if (t.kind == T_EOF || t.kind == T_EOL) {
            /* Cannot happen: the end marker comes first. */
            continue;
        }
        result.push_back(std::move(t));
    }
}

Tok Preprocessor::stringize(const std::vector<Tok> &arg, const Tok &where)
{
    // WHERE gives the string its position, and the made flag lets expand treat it as spelled where
    // the macro was called.
    Tok r = where;
    r.kind = T_STRING;
    r.arg = -1;
    r.made = true;
    r.text = "\"";
    for (size_t k = 0; k < arg.size(); k++) {
        const Tok &t = arg[k];
        if (t.kind == T_PLACEMARKER)
            continue;
        // White space of whatever length counts as one space, and that before the first token is
        // dropped.
        if (k > 0 && t.space)
            r.text += ' ';
        if (t.kind == T_STRING || t.kind == T_CHAR) {
            // Quotes and backslashes are escaped only inside constants, so the argument "a\n"
            // becomes "\"a\\n\"" and reads back as it was written.
            for (char c : t.text) {
                if (c == '"' || c == '\\')
                    r.text += '\\';
                r.text += c;
            }
        } else {
            r.text += t.text;
        }
    }
    // An odd run of backslashes at the end would escape the closing quote. For the argument "\"
    // the run is 1 and the backslash is dropped, leaving an empty string; for two it is even and
    // they stay. The opening quote is not counted, by the bound on the size.
    size_t backslashes = 0;
    while (backslashes + 1 < r.text.size() && r.text[r.text.size() - 1 - backslashes] == '\\')
        backslashes++;
    if (backslashes % 2 == 1) {
        warning_at(where, "invalid string literal, ignoring final '\\'");
        r.text.pop_back();
    }
    r.text += '"';
    return r;
}

/* Pastes RHS onto the last token of OUT (##). */
void Preprocessor::paste(std::vector<Tok> &out, const Tok &rhs)
{
    // OUT must not be empty. An empty operand leaves the left one as it is, which is the rule for
    // placemarkers.
    if (rhs.kind == T_PLACEMARKER)
        return;
    Tok &lhs = out.back();
    if (lhs.kind == T_PLACEMARKER) {
        // The left operand is the empty one: the right takes its place but keeps the white space
        // that stood before the pair.
        bool space = lhs.space;
        lhs = rhs;
        lhs.space = space;
        return;
    }
    std::string text = lhs.text + rhs.text;
    auto s = std::make_unique<Source>();
    // The joined text is read again by the lexer, and it is one token only if that takes all of
    // it. "+" and "+" read as "++" up to offset 2, which fits; "+" and "-" stop at offset 1, which
    // is an error, and both tokens are kept.
    s->buf = text;
    s->name = lhs.file;
    Tok t;
    t.file = lhs.file;
    t.line = lhs.line;
    lex_body(*s, t);
    if (s->pos == text.size()) {
        lhs.kind = t.kind;
        lhs.text = std::move(text);
        // The result is a new token, even if it happens to be spelled like a parameter.
        lhs.arg = -1;
        return;
    }
    error_at(lhs, "pasting \"" + lhs.text + "\" and \"" + rhs.text +
                      "\" does not give a valid preprocessing token");
    out.push_back(rhs);
}

static bool is_paste(const Tok &t)
{
    // Asked only of tokens in a macro's body: a ## that arrives in an argument is ordinary text
    // and must not paste.
    return t.kind == T_PUNCT && (t.text == "##" || t.text == "%:%:") && t.arg == -1;
}

static bool is_hash(const Tok &t)
{
    return t.kind == T_PUNCT && (t.text == "#" || t.text == "%:");
}

std::vector<Tok> Preprocessor::subst(const Macro &m, const std::vector<Tok> &body,
                                     const std::vector<std::vector<Tok>> &args, bool va_absent,
                                     std::vector<std::vector<Tok>> &expanded,
                                     std::vector<bool> &done)
{
    std::vector<Tok> out;
    size_t n = body.size();
    // The index of the variable parameter. It is used only when the macro is variadic; without
    // parameters the subtraction wraps around and gives no index at all.
    size_t va = m.params.size() - 1;
    auto expanded_arg = [&](size_t a) -> const std::vector<Tok> & {
        // An argument is expanded at most once, and only if it is used outside # and ##. Besides
        // saving work, this makes __COUNTER__ in an argument count once, however often the
        // parameter occurs.
        if (!done[a]) {
            expanded[a] = expand_list(args[a]);
            done[a] = true;
        }
        return expanded[a];
    };
    for (size_t i = 0; i < n; i++) {
        const Tok &t = body[i];
        // An operand of ## goes in unexpanded, so a parameter has to know whether a ## follows it.
        bool paste_next = i + 1 < n && is_paste(body[i + 1]);
        if (m.func && is_hash(t) && t.arg == -1 && i + 1 < n && body[i + 1].arg >= 0) {
            // The string is made from the argument as written: with "#define s(x) #x", s(N) gives
            // "N" even if N is a macro.
            Tok s = stringize(args[body[i + 1].arg], t);
            s.space = t.space;
            out.push_back(s);
            i++;
            continue;
        }
        if (is_paste(t) && i + 1 < n && !out.empty()) {
            const Tok &r = body[++i];
            if (r.arg >= 0) {
                const std::vector<Tok> &a = args[r.arg];
                // The tokens after the comma are added and not pasted. For "#define e(f, ...) p(f
                // , ## __VA_ARGS__)", e(a) gives p(a) and e(a, 1) gives p(a, 1), while e(a,) keeps
                // its comma because the variable arguments were given, though empty.
                if (m.variadic && (size_t)r.arg == va && out.back().is(",")) {
                    /* GNU: , ## __VA_ARGS__ drops the comma when the variable
                       arguments are left out (or, outside the strict modes,
                       are the only arguments and empty). */
                    if (va_absent || (a.empty() && va == 0 && !strict))
                        out.pop_back();
                    else
                        for (size_t k = 0; k < a.size(); k++) {
                            out.push_back(a[k]);
                            if (k == 0)
                                out.back().space = r.space;
                        }
                    continue;
                }
                if (a.empty()) {
                    continue;
                }
                paste(out, a[0]);
                // Only the first token of the argument takes part in the paste: a ## x with "b c"
                // for x gives "ab c".
                out.insert(out.end(), a.begin() + 1, a.end());
            } else if (m.func && is_hash(r) && i + 1 < n && body[i + 1].arg >= 0) {
                // A # on the right side of ## makes its string first, which is how L ## #x becomes
                // a wide string constant.
                paste(out, stringize(args[body[i + 1].arg], r));
                i++;
            } else {
                paste(out, r);
            }
            continue;
        }
        if (m.variadic && t.kind == T_IDENT && t.text == "__VA_OPT__" && i + 1 < n &&
            body[i + 1].is("(")) {
            size_t j = i + 2;
            int depth = 0;
            for (; j < n; j++) {
                // Finds the parenthesis that closes __VA_OPT__. The depth is tested before it goes
                // down, so the first one met at depth 0 ends the search.
                if (body[j].is("("))
                    depth++;
                else if (body[j].is(")") && depth-- == 0)
                    break;
            }
            std::vector<Tok> inner(body.begin() + (long)i + 2, body.begin() + (long)std::min(j, n));
            // What counts is whether anything is left of the variable arguments after expansion,
            // so a macro that expands to nothing counts as no argument.
            bool has = !expanded_arg(va).empty();
            if (has) {
                // The inner tokens go through the same substitution. Sharing EXPANDED and DONE
                // keeps each argument expanded only once over both levels.
                std::vector<Tok> part = subst(m, inner, args, va_absent, expanded, done);
                if (!part.empty())
                    part[0].space = t.space;
                out.insert(out.end(), part.begin(), part.end());
            } else {
                // Something has to stand for the empty result, so that a ## beside it finds an
                // operand.
                Tok p = t;
                p.kind = T_PLACEMARKER;
                out.push_back(p);
            }
            // J is at the closing parenthesis, and the loop's own step moves past it.
            i = j;
            continue;
        }
        if (t.arg >= 0) {
            const std::vector<Tok> &a = paste_next ? args[t.arg] : expanded_arg(t.arg);
            if (a.empty()) {
                // The placemarker holds the empty argument's place: for the next ## it is the left
                // operand, and in expand it shows that something empty came before the first real
                // token.
                Tok p = t;
                p.kind = T_PLACEMARKER;
                out.push_back(p);
                continue;
            }
            /* An argument is set off from the tokens around it where they
               would read as others. */
            size_t first = out.size();
            out.insert(out.end(), a.begin(), a.end());
            // The white space is that of the parameter in the body, not what stood before the
            // argument in the call.
            out[first].space = t.space;
            out[first].edge = true;
            out.back().edge = true;
            continue;
        }
        out.push_back(t);
    }
    return out;
}

static std::string quote(const std::string &s)
{
    // Gives the contents of a file name as a C string constant, with the quotes and backslashes in
    // it escaped.
    std::string r = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\')
            r += '\\';
        r += c;
    }
    return r + "\"";
}

Tok Preprocessor::builtin(const Macro &m, const Tok &t)
{
    // Starting from the name's token keeps its position, white space and hide set. The builtin
    // flag tells emit not to write a system header marker for a token that no header spells.
    Tok r = t;
    r.kind = T_NUMBER;
    r.builtin = true;
    switch (m.builtin) {
    case B_FILE:
        r.kind = T_STRING;
        r.text = quote(names[t.file]);
        break;
    case B_BASE_FILE:
        r.kind = T_STRING;
        r.text = quote(names[base_name]);
        break;
    case B_FILE_NAME: {
        const std::string &f = names[t.file];
        size_t slash = f.rfind('/');
        r.kind = T_STRING;
        r.text = quote(slash == std::string::npos ? f : f.substr(slash + 1));
        break;
    }
    case B_LINE:
        // Inside a macro's expansion this is the line of the outermost call, since expand has
        // given that line to the tokens.
        r.text = std::to_string(t.line);
        break;
    case B_COUNTER:
        r.text = std::to_string(counter++);
        break;
    case B_INCLUDE_LEVEL:
        // 0 in the main file. While -include files are read, base_depth is 1 for the command
        // line's entry beneath them, so they count as level 0 too.
        r.text = std::to_string(stack.size() - 1 - base_depth);
        break;
    case B_DATE:
        r.kind = T_STRING;
        r.text = date;
        break;
    case B_TIME:
        r.kind = T_STRING;
        r.text = time_text;
        break;
    case B_TIMESTAMP: {
        struct stat st;
        r.kind = T_STRING;
        // Stays as it is when the file has no path to ask about, as with standard input, whose key
        // is empty.
        r.text = "\"??? ??? ?? ??:??:?? ????\"";
        if (stat(src().key.c_str(), &st) == 0) {
            char buf[64];
            struct tm tm;
            localtime_r(&st.st_mtime, &tm);
            strftime(buf, sizeof buf, "\"%a %b %e %H:%M:%S %Y\"", &tm);
            r.text = buf;
        }
        break;
    }
    default:
        break;
    }
    return r;
}

/* __has_include (and _next), __has_attribute, __has_c_attribute,
   __has_cpp_attribute and __has_builtin in #if. */
Tok Preprocessor::if_operator(const Macro &m, const Tok &t)
{
    // The answer starts as 0, and each error returns it so, which leaves the #if with a valid
    // number to go on with. Tokens read too far are put back, because the end marker may be among
    // them.
    Tok r = t;
    r.kind = T_NUMBER;
    r.text = "0";
    Tok open = next_raw();
    if (!open.is("(")) {
        error_at(t, "missing '(' after \"" + t.text + "\"");
        pending.push_back(open);
        return r;
    }
    if (m.builtin == B_HAS_INCLUDE || m.builtin == B_HAS_INCLUDE_NEXT) {
        Tok n = next_raw();
        std::string name;
        bool angled = false;
        if (n.kind == T_STRING && n.text[0] == '"') {
            name = n.text.substr(1, n.text.size() - 2);
        } else if (n.is("<")) {
            // The name was cut into tokens with the rest of the line, so it is put together again
            // from their spelling: <sys/types.h> arrives as "sys", "/", "types", "." and "h".
            // White space within it becomes one space.
            angled = true;
            for (;;) {
                Tok p = next_raw();
                if (p.kind == T_END || p.kind == T_EOL || p.kind == T_EOF) {
                    error_at(t, "missing terminating > character");
                    pending.push_back(p);
                    return r;
                }
                if (p.is(">"))
                    break;
                if (p.space && !name.empty())
                    name += ' ';
                name += p.text;
            }
        } else {
            error_at(n, "operator \"" + t.text + "\" requires a header-name");
            pending.push_back(n);
            return r;
        }
        std::string path;
        int found, sys;
        // In the main file there is no directory to go on from, so it searches as __has_include
        // does.
        bool next = m.builtin == B_HAS_INCLUDE_NEXT && stack.size() - 1 > base_depth;
        r.text = find_include(name, angled, next, path, found, sys) ? "1" : "0";
    } else {
        std::string name;
        int depth = 0;
        for (;;) {
            Tok p = next_raw();
            if (p.kind == T_END || p.kind == T_EOL || p.kind == T_EOF) {
                error_at(t, "missing ')' after \"" + t.text + "\" operand");
                pending.push_back(p);
                return r;
            }
            if (p.is("("))
                depth++;
            if (p.is(")") && depth-- == 0)
                break;
            // The tokens are joined without spaces, which puts "gnu", ":", ":", "cold" together as
            // "gnu::cold" for the comparisons below.
            name += p.text;
        }
        int value = 0;
        if (m.builtin == B_HAS_BUILTIN) {
            static const char *const cxx_only[] = {"__builtin_bit_cast",
                                                   "__builtin_is_constant_evaluated"};
            // Goes by the prefix and not by a list of functions, so a new one needs no change
            // here; only the names in cxx_only are taken out.
            bool known = name.compare(0, 10, "__builtin_") == 0 ||
                         name.compare(0, 7, "__sync_") == 0 || name.compare(0, 9, "__atomic_") == 0;
            for (const char *c : cxx_only)
                known = known && name != c;
            value = known ? 1 : 0;
        } else if (m.builtin == B_HAS_ATTRIBUTE || m.builtin == B_HAS_C_ATTRIBUTE) {
            bool gnu = name.compare(0, 5, "gnu::") == 0 || name.compare(0, 7, "__gnu__::") == 0;
            if (gnu)
                name = name.substr(name.find("::") + 2);
            // "__aligned__" asks for the same attribute as "aligned". The size must exceed 4, so
            // that something is left when both pairs of underscores are gone.
            if (name.size() > 4 && name.compare(0, 2, "__") == 0 &&
                name.compare(name.size() - 2, 2, "__") == 0)
                name = name.substr(2, name.size() - 4);
            // With the gnu:: prefix __has_c_attribute looks in the GNU table as well.
            // __has_cpp_attribute gets into none of these branches, and its answer stays 0.
            if (m.builtin == B_HAS_ATTRIBUTE || gnu) {
                for (const auto &a : attributes)
                    if (name == a.name)
                        value = gnu ? 1 : a.value;
            } else {
                for (const auto &a : c_attributes)
                    if (name == a.name)
                        value = a.value;
            }
        }
        r.text = std::to_string(value);
    }
    if (m.builtin == B_HAS_INCLUDE || m.builtin == B_HAS_INCLUDE_NEXT) {
        // The loop for the other operators has already taken the closing parenthesis; the header
        // forms stop at the name, so theirs is read here.
        Tok c = next_raw();
        if (!c.is(")")) {
            error_at(c, "missing ')' after \"" + t.text + "\" operand");
            pending.push_back(c);
        }
    }
    return r;
}

/* ------------------------------------------------------------------------
   #if expressions: intmax_t and uintmax_t arithmetic, as in C. */

struct Value {
    // The bits in two's complement, also for signed values. Arithmetic is done on them unsigned,
    // where overflow is defined in C++, and U decides only where signedness changes the result.
    uint64_t v;
    bool u;
};

class Expr {
public:
    // TOKS is kept by reference and not copied, so it has to outlive the parser and stay
    // unchanged. The error function is passed in because error_at is private to Preprocessor.
    Expr(Preprocessor &pp, std::vector<Tok> &toks, std::function<void(const Tok &, const std::string &)> err)
        : toks(toks), error(std::move(err))
    {
        (void)pp;
    }
    bool failed = false;
    Value parse()
    {
        // A recursive descent, one method for each level of precedence, from the comma down to
        // unary. Whoever calls this must look at FAILED first: after an error the value means
        // nothing.
        Value v = comma();
        if (!failed && k < toks.size())
            fail(toks[k], "missing binary operator before token \"" + toks[k].text + "\"");
        return v;
    }

private:
    std::vector<Tok> &toks;
    std::function<void(const Tok &, const std::string &)> error;
    size_t k = 0;
    // Above 0 while an operand is read whose value does not count, as the right side of "0 &&". It
    // is still parsed, so bad syntax is found, but a division by zero in it is no error. A
    // counter, because such operands nest.
    int skip = 0;
    int depth = 0;

    /* Counts the recursion of cond and unary; FALSE past the limit. */
    struct DEPTH {
        int &n;
        explicit DEPTH(int &k) : n(k) { n++; }
        ~DEPTH() { n--; }
    };
    bool too_deep()
    {
        // Parentheses come back through cond and unary, and repeated unary operators through
        // unary, so guarding these two bounds the recursion.
        if (depth <= MAX_NESTING)
            return false;
        fail(last(), "#if expression nested more than " + std::to_string(MAX_NESTING) + " deep");
        return true;
    }

    void fail(const Tok &t, const std::string &msg)
    {
        // Only the first error is reported, since the ones after it would mostly follow from it.
        // The loops test FAILED and end soon after.
        if (!failed)
            error(t, msg);
        failed = true;
    }
    bool at(const char *op) const { return k < toks.size() && toks[k].kind == T_PUNCT && toks[k].text == op; }
    // The token to blame when the tokens may have run out: the current one, or the last. With none
    // at all it is an empty one, so the reference is valid.
    const Tok &last() const { return toks.empty() ? empty : toks[std::min(k, toks.size() - 1)]; }
    Tok empty;

    static bool neg(const Value &v) { return !v.u && (int64_t)v.v < 0; }

    Value comma()
    {
        Value v = cond();
        while (!failed && at(",")) {
            k++;
            v = cond();
        }
        return v;
    }
    Value cond()
    {
        DEPTH d(depth);
        if (too_deep())
            return Value{0, false};
        Value c = lor();
        if (failed || !at("?"))
            return c;
        k++;
        bool t = c.v != 0;
        // The condition picks the operand that counts, but both are parsed, because the tokens
        // have to be consumed either way.
        if (!t)
            skip++;
        Value a = comma();
        if (!t)
            skip--;
        if (!at(":")) {
            fail(last(), "'?' without following ':'");
            return a;
        }
        k++;
        if (t)
            skip++;
        Value b = cond();
        if (t)
            skip--;
        Value r = t ? a : b;
        // The type comes from both operands whichever is chosen: (1 ? -1 : 0u) is unsigned, so it
        // compares greater than 0.
        r.u = a.u || b.u;
        return r;
    }
    Value lor()
    {
        Value a = land();
        while (!failed && at("||")) {
            k++;
            bool t = a.v != 0;
            // When the left side is true the result is known, and the right side is read with skip
            // raised: "1 || 1/0" is valid.
            if (t)
                skip++;
            Value b = land();
            if (t)
                skip--;
            a = Value{(uint64_t)(t || b.v != 0), false};
        }
        return a;
    }
    Value land()
    {
        Value a = bor();
        while (!failed && at("&&")) {
            k++;
            bool f = a.v == 0;
            if (f)
                skip++;
            Value b = bor();
            if (f)
                skip--;
            a = Value{(uint64_t)(!f && b.v != 0), false};
        }
        return a;
    }
    Value bor()
    {
        Value a = bxor();
        while (!failed && at("|")) {
            k++;
            Value b = bxor();
            a = Value{a.v | b.v, a.u || b.u};
        }
        return a;
    }
    Value bxor()
    {
        Value a = band();
        while (!failed && at("^")) {
            k++;
            Value b = band();
            a = Value{a.v ^ b.v, a.u || b.u};
        }
        return a;
    }
    Value band()
    {
        Value a = equality();
        while (!failed && at("&")) {
            k++;
            Value b = equality();
            a = Value{a.v & b.v, a.u || b.u};
        }
        return a;
    }
    Value equality()
    {
        Value a = relational();
        while (!failed && (at("==") || at("!="))) {
            bool eq = at("==");
            k++;
            Value b = relational();
            // Comparing the bits is right for both kinds of operands: -1 equals
            // 0xffffffffffffffff, as it does after C's conversion to unsigned. The result is a
            // signed 0 or 1.
            a = Value{(uint64_t)((a.v == b.v) == eq), false};
        }
        return a;
    }
    Value relational()
    {
        Value a = shift();
        while (!failed && (at("<") || at(">") || at("<=") || at(">="))) {
            std::string op = toks[k].text;
            k++;
            Value b = shift();
            // One unsigned operand makes the comparison unsigned: -1 < 0u is false, because -1
            // turns into the largest value.
            bool u = a.u || b.u;
            bool lt = u ? a.v < b.v : (int64_t)a.v < (int64_t)b.v;
            bool gt = u ? a.v > b.v : (int64_t)a.v > (int64_t)b.v;
            bool r = op == "<" ? lt : op == ">" ? gt : op == "<=" ? !gt : !lt;
            a = Value{(uint64_t)r, false};
        }
        return a;
    }
    static Value shift_left(Value a, uint64_t n)
    {
        // C++ leaves a shift by 64 or more undefined, so it is given its mathematical result here.
        return Value{n >= 64 ? 0 : a.v << n, a.u};
    }
    static Value shift_right(Value a, uint64_t n)
    {
        if (a.u || !neg(a))
            return Value{n >= 64 ? 0 : a.v >> n, a.u};
        if (n >= 64)
            return Value{~(uint64_t)0, false};
        // Shifts in ones from the left without relying on the compiler's signed shift. For -8 >> 1
        // the complement is 7, shifted 3, and its complement is -4.
        return Value{~(~a.v >> n), false};
    }
    Value shift()
    {
        Value a = additive();
        while (!failed && (at("<<") || at(">>"))) {
            bool left = at("<<");
            k++;
            Value b = additive();
            // A negative count shifts the other way by its size: 1 << -1 is taken as 1 >> 1, which
            // is 0. The result keeps the type of the left operand alone.
            bool back = neg(b);
            uint64_t n = back ? -b.v : b.v;
            a = left != back ? shift_left(a, n) : shift_right(a, n);
        }
        return a;
    }
    Value additive()
    {
        Value a = multiplicative();
        while (!failed && (at("+") || at("-"))) {
            bool plus = at("+");
            k++;
            Value b = multiplicative();
            a = Value{plus ? a.v + b.v : a.v - b.v, a.u || b.u};
        }
        return a;
    }
    Value multiplicative()
    {
        Value a = unary();
        while (!failed && (at("*") || at("/") || at("%"))) {
            std::string op = toks[k].text;
            const Tok &where = toks[k];
            k++;
            Value b = unary();
            bool u = a.u || b.u;
            if (op == "*") {
                a = Value{a.v * b.v, u};
                continue;
            }
            if (b.v == 0) {
                // An operand that does not count may divide by zero, as in "defined N && 10 / N"
                // with N not defined. The result 0 is then only a filler.
                if (!skip)
                    fail(where, "division by zero in #if");
                a = Value{0, u};
                continue;
            }
            if (u) {
                a = Value{op == "/" ? a.v / b.v : a.v % b.v, true};
            } else if (a.v == (uint64_t)1 << 63 && b.v == ~(uint64_t)0) {
                // The smallest value divided by -1 does not fit in 64 bits and would be undefined
                // in C++, often a trap. The quotient wraps back to the smallest value, and the
                // remainder is 0.
                a = Value{op == "/" ? a.v : 0, false};
            } else {
                int64_t x = (int64_t)a.v, y = (int64_t)b.v;
                a = Value{(uint64_t)(op == "/" ? x / y : x % y), false};
            }
        }
        return a;
    }
    Value unary()
    {
        DEPTH d(depth);
        if (too_deep())
            return Value{0, false};
        if (k >= toks.size()) {
            fail(last(), toks.empty() ? "#if with no expression"
                                      : "operator '" + last().text + "' has no right operand");
            return Value{0, false};
        }
        const Tok &t = toks[k];
        if (t.kind == T_PUNCT) {
            if (t.text == "+" || t.text == "-" || t.text == "~" || t.text == "!") {
                k++;
                // Recursing into unary makes these operators bind tighter than the binary ones and
                // lets them stack, as in "!!x" or "- -1".
                Value v = unary();
                if (t.text == "-")
                    v.v = -v.v;
                else if (t.text == "~")
                    v.v = ~v.v;
                else if (t.text == "!")
                    v = Value{(uint64_t)(v.v == 0), false};
                return v;
            }
            if (t.text == "(") {
                k++;
                Value v = comma();
                if (failed)
                    return v;
                if (!at(")")) {
                    fail(k < toks.size() ? toks[k] : t, "missing ')' in expression");
                    return v;
                }
                k++;
                return v;
            }
        }
        // Counted before the token is examined, so in the error below k is 1 exactly when the
        // first token of the expression is at fault.
        k++;
        if (t.kind == T_NUMBER)
            return number(t);
        if (t.kind == T_CHAR)
            return character(t);
        // Identifiers left after expansion are 0, keywords too. The defined operator is no longer
        // here: expand has turned it into a number.
        if (t.kind == T_IDENT)
            return Value{0, false};
        if (t.kind == T_PUNCT && (t.text == ")" || t.text == "," || t.text == ":" ||
                                  t.text == "?" || t.text == "*" || t.text == "/" ||
                                  t.text == "%" || t.text == "<<" || t.text == ">>" ||
                                  t.text == "<" || t.text == ">" || t.text == "<=" ||
                                  t.text == ">=" || t.text == "==" || t.text == "!=" ||
                                  t.text == "&" || t.text == "^" || t.text == "|" ||
                                  t.text == "&&" || t.text == "||"))
            fail(t, k == 1 ? "#if with no expression" : "operator '" + t.text + "' has no left operand");
        else
            fail(t, "token \"" + t.text + "\" is not valid in preprocessor expressions");
        return Value{0, false};
    }
    Value number(const Tok &t)
    {
        const std::string &s = t.text;
        size_t k2 = 0;
        int base = 10;
        if (s.size() > 1 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
            base = 16;
            k2 = 2;
        } else if (s.size() > 1 && s[0] == '0' && (s[1] == 'b' || s[1] == 'B')) {
            base = 2;
            k2 = 2;
        } else if (s[0] == '0') {
            // A plain "0" comes this way as well: its one digit is read in base 8 and gives 0.
            base = 8;
        }
        uint64_t v = 0;
        bool overflow = false;
        size_t digits = k2;
        for (; k2 < s.size(); k2++) {
            char c = s[k2];
            int d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (base == 16 && c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (base == 16 && c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else
                break;
            if (d >= base) {
                if (base == 8 && (c == '8' || c == '9')) {
                    // A digit of 8 or 9 is no error yet if the constant turns out to be floating,
                    // as in "09.5", which gets its own message further down.
                    bool fl = s.find_first_of(".eE", k2) != std::string::npos;
                    if (!fl) {
                        fail(t, std::string("invalid digit \"") + c + "\" in octal constant");
                        return Value{0, false};
                    }
                }
                break;
            }
            if (v > (~(uint64_t)0 - d) / base)
                overflow = true;
            v = v * base + d;
        }
        std::string suffix = s.substr(k2);
        bool is_float = (k2 < s.size() && s[k2] == '.') ||
                        (base != 16 && (suffix.find_first_of("eE") == 0)) ||
                        (base == 16 && suffix.find_first_of("pP.") == 0);
        if (is_float || (base == 8 && suffix.find_first_of(".eE") == 0)) {
            fail(t, "floating constant in preprocessor expression");
            return Value{0, false};
        }
        // No digit came after "0x" or "0b". Base 8 is left out, since its leading 0 is itself a
        // digit.
        if (k2 == digits && base != 8) {
            fail(t, "invalid suffix \"" + suffix + "\" on integer constant");
            return Value{0, false};
        }
        bool u = false;
        std::string lower;
        // Setting bit 0x20 turns capital letters into small ones.
        for (char c : suffix)
            lower += (char)(c | 0x20);
        static const char *const ok[] = {"", "u", "l", "ul", "lu", "ll", "ull", "llu"};
        bool valid = false;
        for (const char *o : ok)
            valid = valid || lower == o;
        // The two letters of "ll" have to be of the same case: "1LL" and "1ll" pass, "1lL" does
        // not.
        if (valid && lower.find("ll") != std::string::npos &&
            suffix.find("lL") == std::string::npos && suffix.find("Ll") == std::string::npos)
            valid = true;
        else if (lower.find("ll") != std::string::npos)
            valid = false;
        if (!valid) {
            fail(t, "invalid suffix \"" + suffix + "\" on integer constant");
            return Value{0, false};
        }
        u = lower.find('u') != std::string::npos;
        (void)overflow;
        // A value beyond the largest signed one is taken as unsigned though it has no u:
        // 9223372036854775808 keeps its value and does not turn negative.
        if (!u && v > (uint64_t)INT64_MAX)
            u = true;
        return Value{v, u};
    }
    Value character(const Tok &t)
    {
        // T is a character constant from lex_body, so it has a closing quote, and the loops may
        // stop one short of the text's end.
        const std::string &s = t.text;
        size_t k2 = 0;
        int width = 8;
        bool is_unsigned = false;
        if (s[0] == 'L') {
            width = 32;
            k2 = 1;
        } else if (s[0] == 'u' && s[1] == '8') {
            k2 = 2;
            // A u8 constant keeps the width of 8 but does not get the sign extension that a plain
            // one gets below.
            is_unsigned = true;
        } else if (s[0] == 'u') {
            width = 16;
            k2 = 1;
            is_unsigned = true;
        } else if (s[0] == 'U') {
            width = 32;
            k2 = 1;
            is_unsigned = true;
        }
        k2++;  /* the quote */
        uint64_t result = 0;
        int count = 0;
        uint64_t mask = width == 64 ? ~(uint64_t)0 : (((uint64_t)1 << width) - 1);
        while (k2 < s.size() - 1) {
            uint64_t c = (unsigned char)s[k2++];
            if (c == '\\' && k2 < s.size() - 1) {
                char e = s[k2++];
                switch (e) {
                case 'n': c = '\n'; break;
                case 't': c = '\t'; break;
                case 'r': c = '\r'; break;
                case 'a': c = 7; break;
                case 'b': c = 8; break;
                case 'f': c = 12; break;
                case 'v': c = 11; break;
                case 'e': case 'E': c = 27; break;
                case 'x':
                    c = 0;
                    // A hexadecimal escape takes as many digits as there are; the mask after the
                    // switch then cuts the value to the width of a character.
                    while (k2 < s.size() - 1 && isxdigit((unsigned char)s[k2])) {
                        char h = s[k2++];
                        c = c * 16 + (uint64_t)(h <= '9' ? h - '0' : (h | 0x20) - 'a' + 10);
                    }
                    break;
                default:
                    if (e >= '0' && e <= '7') {
                        c = (uint64_t)(e - '0');
                        // At most two more digits after the first: "\1234" is the character 0123
                        // and then "4".
                        for (int d = 0; d < 2 && k2 < s.size() - 1 && s[k2] >= '0' && s[k2] <= '7'; d++)
                            c = c * 8 + (uint64_t)(s[k2++] - '0');
                    } else {
                        c = (unsigned char)e;
                    }
                }
            }
            c &= mask;
            // Several plain characters are packed into one number, each pushing the others up by 8
            // bits: 'ab' is 97 * 256 + 98 = 24930. With 32-bit characters the last one is the
            // value.
            result = width >= 32 ? c : (result << width) | c;
            count++;
        }
        if (width == 8 && !is_unsigned) {
            if (count <= 1) {
                // A single plain character is signed here, so '\377' is -1 and not 255.
                int64_t v = (int64_t)(int8_t)(uint8_t)result;
                return Value{(uint64_t)v, false};
            }
            // With several characters the low 32 bits count, read as an int, so of more than four
            // only the last four are left.
            int64_t v = (int64_t)(int32_t)(uint32_t)result;
            return Value{(uint64_t)v, false};
        }
        if (width == 32 && !is_unsigned)
            return Value{(uint64_t)(int64_t)(int32_t)(uint32_t)result, false};
        // Only a U constant is unsigned in the arithmetic: narrower types become int before they
        // are used. The mask leaves the last character if there are several.
        return Value{result & mask, width == 32};
    }
};

bool Preprocessor::eval_if(const std::vector<Tok> &line, const Tok &where)
{
    // Raised for the expansion only, so that "defined" and the __has_ operators are worked out
    // there and the parser finds plain numbers. An error below gives FALSE, and the group is
    // skipped.
    in_if = true;
    std::vector<Tok> toks = expand_list(line);
    in_if = false;
    if (toks.empty()) {
        error_at(where, "#" + where.text + " with no expression");
        return false;
    }
    for (const Tok &t : toks)
        if (t.kind == T_STRING) {
            error_at(t, "token \"" + t.text + "\" is not valid in preprocessor expressions");
            return false;
        }
    static const char *const operators[] = {"(", ")", "+", "-", "~", "!", "*", "/", "%",
                                            "<<", ">>", "<", ">", "<=", ">=", "==", "!=",
                                            "&", "^", "|", "&&", "||", "?", ":", ","};
    for (const Tok &t : toks) {
        // Names, numbers and character constants go on to the parser; punctuators and stray
        // characters must be in the list. "=" is thus reported by this message before the parser
        // meets it.
        bool ok = t.kind != T_PUNCT && t.kind != T_OTHER;
        for (const char *op : operators)
            ok = ok || t.text == op;
        if (!ok) {
            error_at(t, "token \"" + t.text + "\" is not valid in preprocessor expressions");
            return false;
        }
    }
    Expr e(*this, toks, [this](const Tok &t, const std::string &m) { error_at(t, m); });
    Value v = e.parse();
    return !e.failed && v.v != 0;
}

/* ------------------------------------------------------------------------
   Directives */

void Preprocessor::directive(const Tok &hash)
{
    // The # has been read. Whatever the branch, the line must be consumed up to and including its
    // end, by rest_of_line, skip_line or a T_EOL from lex, because the next token is read as the
    // start of a line.
    Tok name = lex(src(), true);
    if (name.kind == T_EOL)
        return;  /* the null directive */
    // "# 33 "file.h" 3" is a line marker left by an earlier preprocessing. It is taken like #line,
    // with flags, so that text already preprocessed keeps its places.
    if (name.kind == T_NUMBER) {
        std::vector<Tok> toks = rest_of_line();
        toks.insert(toks.begin(), name);
        mi_invalidate();
        do_line(name, toks, true);
        return;
    }
    const std::string &d = name.text;
    bool cond = d == "if" || d == "ifdef" || d == "ifndef" || d == "elif" || d == "else" ||
                d == "endif" || d == "elifdef" || d == "elifndef";
    // Conditionals settle the state of the include guard themselves. Any other directive outside
    // the guard means that the file does more than the guard protects.
    if (!cond)
        mi_invalidate();
    if (name.kind != T_IDENT) {
        error_at(name, "invalid preprocessing directive");
        skip_line(src());
        return;
    }
    if (d == "define")
        do_define(name);
    else if (d == "undef")
        do_undef(name);
    else if (d == "include")
        do_include(name, false);
    else if (d == "include_next")
        do_include(name, true);
    else if (d == "import") {
        warning_at(name, "#import is a deprecated GCC extension");
        do_include(name, false);
    } else if (d == "if" || d == "ifdef" || d == "ifndef")
        do_if(name, d);
    else if (d == "elif" || d == "else" || d == "elifdef" || d == "elifndef")
        do_else(name, d);
    else if (d == "endif")
        do_endif(name);
    else if (d == "line")
        do_line(name, rest_of_line(), false);
    else if (d == "error")
        message_directive(name, "error", true);
    else if (d == "warning")
        message_directive(name, "warning", false);
    else if (d == "pragma")
        do_pragma(name, rest_of_line(), false);
    else if (d == "ident" || d == "sccs") {
        std::vector<Tok> toks = rest_of_line();
        if (toks.size() != 1 || toks[0].kind != T_STRING) {
            error_at(name, "invalid #" + d + " directive");
            return;
        }
        emit_line(hash, "#ident " + toks[0].text);
    } else if (d == "assert" || d == "unassert") {
        error_at(name, "#" + d + " is not supported");
        skip_line(src());
    } else {
        error_at(name, "invalid preprocessing directive #" + d);
        skip_line(src());
    }
    (void)hash;
}

static bool same_body(const Macro &a, const Macro &b)
{
    // Two definitions agree if the tokens are spelled alike and have white space in the same
    // places, whatever its amount: "1 + 2" and "1  +  2" are the same, "1+2" is another. Space
    // before the first token does not count.
    if (a.func != b.func || a.variadic != b.variadic || a.params != b.params ||
        a.body.size() != b.body.size() || a.builtin != b.builtin)
        return false;
    for (size_t k = 0; k < a.body.size(); k++)
        if (a.body[k].text != b.body[k].text || (k > 0 && a.body[k].space != b.body[k].space))
            return false;
    return true;
}

void Preprocessor::do_define(const Tok &where)
{
    Tok name = lex(src(), true);
    if (name.kind == T_EOL) {
        error_at(where, "no macro name given in #define directive");
        return;
    }
    if (name.kind != T_IDENT) {
        error_at(name, "macro names must be identifiers");
        skip_line(src());
        return;
    }
    // A macro of this name would be hidden from #if by the operator, and the standard forbids it.
    if (name.text == "defined") {
        error_at(name, "\"defined\" cannot be used as a macro name");
        skip_line(src());
        return;
    }
    Macro m;
    m.file = name.file;
    m.line = name.line;
    m.col = name.col;
    Tok t = lex(src(), true);
    // The parenthesis must touch the name: "#define f(x) x" takes an argument, while "#define f
    // (x)" is a plain macro whose body begins with a parenthesis.
    if (t.is("(") && !t.space) {
        m.func = true;
        t = lex(src(), true);
        if (!t.is(")")) {
            for (;;) {
                if (t.is("...")) {
                    m.variadic = true;
                    m.params.push_back("__VA_ARGS__");
                    t = lex(src(), true);
                    if (!t.is(")")) {
                        error_at(t, "missing ')' in macro parameter list");
                        if (t.kind != T_EOL)
                            skip_line(src());
                        return;
                    }
                    break;
                }
                if (t.kind != T_IDENT) {
                    error_at(t, t.kind == T_EOL ? "missing ')' in macro parameter list"
                                                : "expected parameter name, found \"" + t.text + "\"");
                    if (t.kind != T_EOL)
                        skip_line(src());
                    return;
                }
                for (const std::string &p : m.params)
                    if (p == t.text) {
                        error_at(t, "duplicate macro parameter \"" + t.text + "\"");
                        skip_line(src());
                        return;
                    }
                m.params.push_back(t.text);
                t = lex(src(), true);
                if (t.is("...")) {
                    // The GNU form "args...": the parameter just added collects the variable
                    // arguments under its own name, so no __VA_ARGS__ is added.
                    m.variadic = true;
                    t = lex(src(), true);
                    if (!t.is(")")) {
                        error_at(t, "missing ')' in macro parameter list");
                        if (t.kind != T_EOL)
                            skip_line(src());
                        return;
                    }
                    break;
                }
                if (t.is(")"))
                    break;
                if (!t.is(",")) {
                    error_at(t, t.kind == T_EOL ? "missing ')' in macro parameter list"
                                                : "expected ',' or ')', found \"" + t.text + "\"");
                    if (t.kind != T_EOL)
                        skip_line(src());
                    return;
                }
                t = lex(src(), true);
            }
        }
        t = lex(src(), true);
    } else if (t.kind != T_EOL && !t.space) {
        warning_at(name, "missing whitespace after the macro name");
    }
    while (t.kind != T_EOL) {
        t.bol = false;
        if (t.kind == T_IDENT) {
            // Each parameter is looked up once, here, and its index stored. The list is empty for
            // an object-like macro, whose tokens all keep -1.
            for (size_t k = 0; k < m.params.size(); k++)
                if (m.params[k] == t.text)
                    t.arg = (int16_t)k;
            if (t.arg < 0 && t.text == "__VA_ARGS__" && !m.variadic)
                warning_at(t, "__VA_ARGS__ can only appear in the expansion of a C99 variadic macro");
        }
        m.body.push_back(std::move(t));
        t = lex(src(), true);
    }
    if (!m.body.empty())
        m.body[0].space = false;
    // Checked before the macro is stored, so a faulty definition leaves an earlier one of that
    // name in force. subst can then count on a parameter after # and operands on both sides of ##.
    for (size_t k = 0; k < m.body.size(); k++) {
        const Tok &b = m.body[k];
        if (is_paste(b) && (k == 0 || k + 1 == m.body.size())) {
            error_at(b, "'##' cannot appear at either end of a macro expansion");
            return;
        }
        if (m.func && is_hash(b) && b.arg < 0 &&
            (k + 1 == m.body.size() || m.body[k + 1].arg < 0)) {
            error_at(b, "'#' is not followed by a macro parameter");
            return;
        }
    }
    // The same name gets the same number as before, so tokens that hide it go on hiding the new
    // definition.
    m.id = macro_id(name.text);
    auto it = macros.find(name.text);
    if (it != macros.end()) {
        const Macro &old = it->second;
        if (old.builtin != B_NONE) {
            message("warning", name.file, name.line, 0, "\"" + name.text + "\" redefined");
        } else if (!same_body(old, m)) {
            message("warning", name.file, name.line, 0, "\"" + name.text + "\" redefined");
            // A note is not silenced by -w in message, so it has to be left out here together with
            // the warning it belongs to.
            if (!no_warnings)
                message("note", old.file, old.line, 0,
                        "this is the location of the previous definition");
        }
        it->second = std::move(m);
    } else {
        macros.emplace(name.text, std::move(m));
    }
}

void Preprocessor::do_undef(const Tok &where)
{
    // Undefining a name that is not a macro is no error. The name's number in macro_ids stays, for
    // tokens may still carry it.
    Tok name = lex(src(), true);
    if (name.kind != T_IDENT) {
        error_at(name.kind == T_EOL ? where : name, name.kind == T_EOL
                                                        ? "no macro name given in #undef directive"
                                                        : "macro names must be identifiers");
        if (name.kind != T_EOL)
            skip_line(src());
        return;
    }
    Tok extra = lex(src(), true);
    if (extra.kind != T_EOL) {
        warning_at(extra, "extra tokens at end of #undef directive");
        skip_line(src());
    }
    auto it = macros.find(name.text);
    if (it == macros.end())
        return;
    if (it->second.builtin != B_NONE)
        warning_at(name, "undefining \"" + name.text + "\"");
    macros.erase(it);
}

bool Preprocessor::file_exists(const std::string &path)
{
    // Answers are kept for the whole run, failures too, since each header is looked for in many
    // directories that lack it. A directory of that name does not count.
    auto it = exists_cache.find(path);
    if (it != exists_cache.end())
        return it->second != 0;
    struct stat st;
    bool ok = stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
    exists_cache[path] = ok;
    return ok;
}

bool Preprocessor::find_include(const std::string &name, bool angled, bool next,
                                std::string &path, int &found, int &sys)
{
    // PATH, FOUND and SYS are to be used only when this returns TRUE: a failed search leaves the
    // last path tried.
    const Source &s = src();
    if (!name.empty() && name[0] == '/') {
        path = name;
        found = -1;
        sys = s.sys;
        return file_exists(path);
    }
    size_t start = angled ? bracket_start : 0;
    if (next) {
        // Goes on behind the directory where the current file was found, so a header can wrap
        // another of the same name without finding itself.
        start = s.found < 0 ? 0 : (size_t)s.found + 1;
    } else if (!angled) {
        // The includer's own directory comes first for the "name" form. A header found there
        // inherits the includer's SYS, so that a system header's private files count as system
        // headers too.
        path = s.dir + name;
        if (file_exists(path)) {
            found = -1;
            sys = s.sys;
            return true;
        }
    }
    for (size_t k = start; k < search.size(); k++) {
        path = search[k].path + "/" + name;
        if (file_exists(path)) {
            found = (int)k;
            sys = search[k].sys;
            return true;
        }
    }
    return false;
}

void Preprocessor::do_include(const Tok &where, bool next)
{
    std::string name;
    bool angled = false;
    // The place for the message about a missing file is the operand's, past the white space. It is
    // taken now, before reading moves the source to the next line.
    Tok at = where;
    {
        Source &s = src();
        size_t k = s.pos;
        while (k < s.buf.size() && (s.buf[k] == ' ' || s.buf[k] == '\t'))
            k++;
        at.col = column(s, k);
    }
    if (lex_header_name(name)) {
        angled = true;
        Tok extra = lex(src(), true);
        if (extra.kind != T_EOL) {
            warning_at(extra, "extra tokens at end of #" + where.text + " directive");
            skip_line(src());
        }
    } else {
        std::vector<Tok> toks = rest_of_line();
        if (toks.empty()) {
            error_at(where, "#" + where.text + " expects \"FILENAME\" or <FILENAME>");
            return;
        }
        // A plain string names the file directly. Anything else is expanded first, which allows
        // "#include HEADER" with either form in the macro.
        bool plain = toks[0].kind == T_STRING && toks[0].text[0] == '"';
        if (!plain)
            toks = expand_list(toks);
        if (!toks.empty() && toks[0].kind == T_STRING && toks[0].text[0] == '"') {
            name = toks[0].text.substr(1, toks[0].text.size() - 2);
            if (toks.size() > 1)
                warning_at(toks[1], "extra tokens at end of #" + where.text + " directive");
        } else if (!toks.empty() && toks[0].is("<")) {
            size_t k = 1;
            for (; k < toks.size() && !toks[k].is(">"); k++) {
                if (toks[k].space && k > 1)
                    name += ' ';
                name += toks[k].text;
            }
            if (k == toks.size()) {
                error_at(where, "missing terminating > character");
                return;
            }
            angled = true;
        } else {
            error_at(where, "#" + where.text + " expects \"FILENAME\" or <FILENAME>");
            return;
        }
    }
    if (name.empty()) {
        error_at(where, std::string("empty filename in #") + where.text);
        return;
    }
    if (next && stack.size() - 1 <= base_depth) {
        warning_at(where, "#include_next in primary source file");
        next = false;
    }
    std::string path;
    int found, sys;
    if (!find_include(name, angled, next, path, found, sys))
        fatal_at(at, name + ": No such file or directory");
    // Ends a file that includes itself without a guard.
    if (stack.size() >= 200 + base_depth)
        fatal_at(where, "#include nested depth 200 exceeds maximum of 200 (use -fmax-include-depth=DEPTH to increase the maximum)");
    // By now the whole line has been read, so the includer resumes on the next one when this file
    // is left.
    enter_file(path, found, sys, where);
}

void Preprocessor::enter_file(const std::string &path, int found, int sys, const Tok &where)
{
    // The cheapest way out, before any system call. The macro must still be defined: after an
    // #undef of the guard the file is read again.
    auto g = guards.find(path);
    if (g != guards.end() && defined(g->second))
        return;
    std::shared_ptr<std::string> &text = file_cache[path];
    if (!text) {
        int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            fatal_at(where, path + ": " + strerror(errno));
        struct stat st;
        std::string content;
        if (fstat(fd, &st) == 0 && once.count({st.st_dev, st.st_ino})) {
            close(fd);
            return;
        }
        char buf[65536];
        ssize_t n;
        while ((n = read(fd, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
            if (n > 0)
                content.append(buf, (size_t)n);
        close(fd);
        text = std::make_shared<std::string>(std::move(content));
    } else if (!once.empty()) {
        struct stat st;
        if (stat(path.c_str(), &st) == 0 && once.count({st.st_dev, st.st_ino}))
            return;
    }
    std::unique_ptr<Source> s = make_source(*text, intern_name(path));
    size_t slash = path.rfind('/');
    s->dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    s->found = found;
    s->sys = sys;
    s->key = path;
    // Marks off the conditionals of the includers from those that this file will open.
    s->cond_base = conds.size();
    stack.push_back(std::move(s));
    // The flag 1 tells the compiler that a file begins here; leave_file writes the matching 2.
    if (writing)
        marker(1, src().name, " 1", sys);
}

void Preprocessor::end_of_file(Source &s)
{
    // Each conditional still open is reported at its own directive and removed, so that the
    // includer's #endif finds the right one on top.
    while (conds.size() > s.cond_base) {
        const Cond &c = conds.back();
        message("error", c.file, c.line, 0, std::string("unterminated #") + c.name);
        conds.pop_back();
    }
    // State 2 has lasted only if nothing followed the guard's #endif. Only then is it certain that
    // reading the file again would produce nothing while the guard is defined.
    if (s.mi_state == 2 && !s.key.empty())
        guards[s.key] = s.mi_guard;
}

void Preprocessor::leave_file()
{
    // The conditionals must be checked before the pop, while messages still name this file and its
    // includers.
    end_of_file(src());
    stack.pop_back();
    if (writing && !stack.empty())
        marker(src().line(), src().name, " 2", src().sys);
}

void Preprocessor::do_if(const Tok &where, const std::string &kind)
{
    Source &s = src();
    bool value;
    // A guard has to be the first thing in the file and not inside another conditional of the same
    // file.
    bool top = s.mi_state == 0 && conds.size() == s.cond_base;
    if (kind == "if") {
        std::vector<Tok> toks = rest_of_line();
        /* #if !defined GUARD counts as #ifndef GUARD for the guard. */
        std::string guard;
        // Only the bare forms "!defined X" and "!defined(X)" qualify. With anything more in the
        // condition, a defined X would not by itself mean that the file is empty.
        if (top && toks.size() >= 3 && toks[0].is("!") && toks[1].text == "defined") {
            if (toks.size() == 3 && toks[2].kind == T_IDENT)
                guard = toks[2].text;
            else if (toks.size() == 5 && toks[2].is("(") && toks[3].kind == T_IDENT && toks[4].is(")"))
                guard = toks[3].text;
        }
        value = eval_if(toks, where);
        if (top && !guard.empty()) {
            s.mi_state = 1;
            s.mi_guard = guard;
            // The index that the conditional will have, as it is pushed below.
            s.mi_cond = conds.size();
        } else {
            mi_invalidate();
        }
    } else {
        Tok name = lex(s, true);
        if (name.kind != T_IDENT) {
            error_at(name.kind == T_EOL ? where : name,
                     name.kind == T_EOL ? "no macro name given in #" + kind + " directive"
                                        : "macro names must be identifiers");
            if (name.kind != T_EOL)
                skip_line(s);
            value = false;
            mi_invalidate();
        } else {
            Tok extra = lex(s, true);
            if (extra.kind != T_EOL) {
                warning_at(extra, "extra tokens at end of #" + kind + " directive");
                skip_line(s);
            }
            value = defined(name.text) == (kind == "ifdef");
            if (top && kind == "ifndef") {
                s.mi_state = 1;
                s.mi_guard = name.text;
                s.mi_cond = conds.size();
            } else {
                mi_invalidate();
            }
        }
    }
    // Pushed even after an error, with the group not taken, so that the matching #endif has
    // something to close. It has to be there before skip_groups, which works on the last entry.
    conds.push_back(Cond{value, false, where.file, where.line, where.col,
                         kind == "if" ? "if" : kind == "ifdef" ? "ifdef" : "ifndef"});
    if (!value)
        skip_groups(conds.back());
}

/* Skips groups of the conditional C until one is taken or the #endif. */
void Preprocessor::skip_groups(Cond &c)
{
    // The source must be at the start of a line. Conditionals inside the skipped text are only
    // counted in DEPTH and not pushed, so the index stays valid until the #endif removes the
    // entry.
    size_t index = conds.size() - 1;
    Source &s = src();
    int depth = 0;
    for (;;) {
        /* At the start of a line: white space and comments, then perhaps #. */
        const std::string &b = s.buf;
        for (;;) {
            while (s.pos < b.size() && (b[s.pos] == ' ' || b[s.pos] == '\t' || b[s.pos] == '\f' ||
                                        b[s.pos] == '\v' || b[s.pos] == '\r'))
                s.pos++;
            if (s.pos + 1 < b.size() && b[s.pos] == '/' && b[s.pos + 1] == '*') {
                Tok where;
                where.file = s.name;
                where.line = s.line();
                // A comment may stand before the #, and it may span lines, so it is passed before
                // looking.
                skip_block_comment(s, where);
                continue;
            }
            break;
        }
        if (s.pos >= b.size())
            return;  /* end_of_file reports the #if */
        bool hash = b[s.pos] == '#' || (b[s.pos] == '%' && s.pos + 1 < b.size() && b[s.pos + 1] == ':');
        if (!hash) {
            skip_line(s);
            continue;
        }
        s.pos += b[s.pos] == '#' ? 1 : 2;
        Tok name = lex(s, true);
        if (name.kind == T_EOL)
            continue;
        const std::string &d = name.text;
        if (name.kind != T_IDENT) {
            skip_line(s);
            continue;
        }
        // The condition is not looked at: nothing inside a skipped group is evaluated, and only
        // the nesting matters.
        if (d == "if" || d == "ifdef" || d == "ifndef") {
            depth++;
            skip_line(s);
            continue;
        }
        if (depth > 0) {
            if (d == "endif")
                depth--;
            skip_line(s);
            continue;
        }
        Cond &cc = conds[index];
        if (d == "endif") {
            Tok extra = lex(s, true);
            if (extra.kind != T_EOL) {
                warning_at(extra, "extra tokens at end of #endif directive");
                skip_line(s);
            }
            // This was the guard's own #endif. From here on the file must hold nothing more for
            // the guard to count.
            if (s.mi_state == 1 && s.mi_cond == index)
                s.mi_state = 2;
            conds.pop_back();
            return;
        }
        if (d == "else") {
            if (cc.in_else)
                error_at(name, "#else after #else");
            Tok extra = lex(s, true);
            if (extra.kind != T_EOL) {
                warning_at(extra, "extra tokens at end of #else directive");
                skip_line(s);
            }
            cc.in_else = true;
            // A guard with an #else yields text when its macro is defined, so the file cannot be
            // passed over.
            if (s.mi_state == 1 && s.mi_cond == index)
                s.mi_state = -1;
            if (!cc.taken) {
                cc.taken = true;
                return;
            }
            continue;
        }
        if (d == "elif" || d == "elifdef" || d == "elifndef") {
            if (cc.in_else)
                error_at(name, "#" + d + " after #else");
            if (s.mi_state == 1 && s.mi_cond == index)
                s.mi_state = -1;
            // Once a group has been taken, the conditions of later #elif lines are not evaluated,
            // so even a malformed one causes no error.
            if (cc.taken) {
                skip_line(s);
                continue;
            }
            bool value;
            if (d == "elif") {
                value = eval_if(rest_of_line(), name);
            } else {
                Tok id = lex(s, true);
                if (id.kind != T_IDENT) {
                    error_at(name, "no macro name given in #" + d + " directive");
                    value = false;
                } else {
                    value = defined(id.text) == (d == "elifdef");
                }
                if (id.kind != T_EOL)
                    skip_line(s);
            }
            if (value) {
                cc.taken = true;
                return;
            }
            continue;
        }
        skip_line(s);
    }
    (void)c;
}

void Preprocessor::do_else(const Tok &where, const std::string &kind)
{
    // A conditional opened by an includer is none of this file's business, hence the comparison
    // with cond_base and not with 0.
    if (conds.size() <= src().cond_base) {
        error_at(where, "#" + kind + " without #if");
        skip_line(src());
        return;
    }
    Cond &c = conds.back();
    if (c.in_else)
        error_at(where, "#" + kind + " after #else");
    Source &s = src();
    if (s.mi_state == 1 && s.mi_cond == conds.size() - 1)
        s.mi_state = -1;
    if (kind == "else") {
        Tok extra = lex(s, true);
        if (extra.kind != T_EOL) {
            warning_at(extra, "extra tokens at end of #else directive");
            skip_line(s);
        }
        c.in_else = true;
    } else {
        // Reached from text that was being read, so an earlier group was taken and the condition
        // does not matter.
        skip_line(s);
    }
    /* The group before was taken: the rest is skipped. */
    c.taken = true;
    skip_groups(c);
}

void Preprocessor::do_endif(const Tok &where)
{
    Source &s = src();
    if (conds.size() <= s.cond_base) {
        error_at(where, "#endif without #if");
        skip_line(s);
        return;
    }
    Tok extra = lex(s, true);
    if (extra.kind != T_EOL) {
        warning_at(extra, "extra tokens at end of #endif directive");
        skip_line(s);
    }
    // Only the #endif of the guard itself completes it; those of conditionals nested in it change
    // nothing.
    if (s.mi_state == 1 && s.mi_cond == conds.size() - 1)
        s.mi_state = 2;
    conds.pop_back();
}

static bool all_digits(const std::string &s)
{
    if (s.empty())
        return false;
    for (char c : s)
        if (!is_digit(c))
            return false;
    return true;
}

/* The text of the string constant T, escapes taken out. */
static std::string unquote(const std::string &t)
{
    size_t q = t.find('"');
    std::string r;
    for (size_t k = q + 1; k + 1 < t.size(); k++) {
        if (t[k] == '\\' && k + 2 < t.size())
            k++;
        r += t[k];
    }
    return r;
}

void Preprocessor::do_line(const Tok &where, std::vector<Tok> toks, bool gnu_marker)
{
    // #line may be written with macros, so its tokens are expanded; a marker's are taken as they
    // are.
    if (!gnu_marker)
        toks = expand_list(toks);
    if (toks.empty() || toks[0].kind != T_NUMBER || !all_digits(toks[0].text)) {
        error_at(toks.empty() ? where : toks[0],
                 toks.empty() ? "unexpected end of file after #line"
                              : "\"" + toks[0].text + "\" after #line is not a positive integer");
        return;
    }
    long n = strtol(toks[0].text.c_str(), nullptr, 10);
    // A number too long for strtol comes back as the largest long, which is out of range as well
    // where long has 64 bits.
    if (n > 2147483647L) {
        error_at(toks[0], "line number out of range");
        return;
    }
    Source &s = src();
    if (toks.size() > 1) {
        if (toks[1].kind != T_STRING || toks[1].text[0] != '"') {
            error_at(toks[1], "invalid filename \"" + toks[1].text + "\"");
            return;
        }
        // Changes what messages, markers and __FILE__ say. The directory and the key stay those of
        // the real file, so "name" includes and guards go on working.
        s.name = intern_name(unquote(toks[1].text));
        for (size_t k = 2; gnu_marker && k < toks.size(); k++)
            if (toks[k].text == "3")
                s.sys = 1;
    }
    // The line with the directive has been read, so phys_line is already that of the line that
    // should be number N.
    s.line_delta = (int)n - s.phys_line;
}

void Preprocessor::message_directive(const Tok &where, const char *kind, bool is_error)
{
    std::vector<Tok> toks = rest_of_line();
    std::string text = std::string("#") + kind;
    for (size_t k = 0; k < toks.size(); k++) {
        // White space of any amount becomes one space, and the first token has one after the
        // directive's name. Macros in the message are not expanded.
        text += k == 0 || toks[k].space ? " " : "";
        text += toks[k].text;
    }
    if (is_error)
        error_at(where, text);
    else
        warning_at(where, text);
}

void Preprocessor::do_pragma(const Tok &where, const std::vector<Tok> &toks, bool from_operator)
{
    Source &s = src();
    auto word = [&](size_t k, const char *w) { return k < toks.size() && toks[k].kind == T_IDENT && toks[k].text == w; };
    if (word(0, "once")) {
        if (stack.size() - 1 <= base_depth)
            warning_at(toks[0], "#pragma once in main file");
        struct stat st;
        // Only records the file; enter_file is what turns it away the next time. The path is asked
        // for again here, since a Source does not keep its device and inode.
        if (!s.key.empty() && stat(s.key.c_str(), &st) == 0)
            once.insert({st.st_dev, st.st_ino});
        return;
    }
    if (word(0, "GCC") && word(1, "system_header")) {
        if (stack.size() - 1 <= base_depth) {
            warning_at(toks[1], "#pragma system_header ignored outside include file");
            return;
        }
        // Holds for the rest of the file. The marker passes the change on to the compiler, which
        // keeps back warnings in system headers.
        s.sys = 1;
        if (writing)
            marker(s.line(), s.name, "", 1);
        return;
    }
    if (word(0, "GCC") && word(1, "poison")) {
        for (size_t k = 2; k < toks.size(); k++)
            if (toks[k].kind == T_IDENT)
                poisoned.insert(toks[k].text);
        return;
    }
    if (word(0, "GCC") && (word(1, "warning") || word(1, "error"))) {
        bool err = word(1, "error");
        if (toks.size() < 3 || toks[2].kind != T_STRING) {
            error_at(toks[1], std::string("invalid \"#pragma GCC ") + toks[1].text + "\" directive");
            return;
        }
        message(err ? "error" : "warning", toks[2].file, toks[2].line, toks[2].col, unquote(toks[2].text));
        return;
    }
    if ((word(0, "push_macro") || word(0, "pop_macro")) && toks.size() == 4 && toks[1].is("(") &&
        toks[2].kind == T_STRING && toks[3].is(")")) {
        std::string name = unquote(toks[2].text);
        std::vector<std::unique_ptr<Macro>> &saved = pushed[name];
        auto it = macros.find(name);
        if (word(0, "push_macro")) {
            // The whole macro is copied, so that later changes to the name do not touch the saved
            // one.
            saved.push_back(it == macros.end() ? nullptr : std::make_unique<Macro>(it->second));
        } else if (!saved.empty()) {
            // Puts back what was saved, which may be that there was no macro. Popping a name that
            // was not pushed does nothing.
            if (saved.back())
                macros[name] = *saved.back();
            else if (it != macros.end())
                macros.erase(it);
            saved.pop_back();
        }
        return;
    }
    std::string text = "#pragma";
    for (size_t k = 0; k < toks.size(); k++) {
        text += k == 0 || toks[k].space ? " " : "";
        text += toks[k].text;
    }
    if (from_operator) {
        if (!writing)
            return;
        marker(where.line, where.file, "", s.sys);
        *out += text + "\n";
        marker(where.line, where.file, "", s.sys);
        skip_indent = true;
        return;
    }
    emit_line(where, text);
}

/* _Pragma ("...") in the text. */
void Preprocessor::pragma_operator(const Tok &t)
{
    Tok open = next_expanded();
    // Each token is read only if the one before was right. After a mistake the wrong token is
    // carried down to CLOSE, and nothing behind it is lost.
    Tok str = open.is("(") ? next_expanded() : open;
    Tok close = str.kind == T_STRING ? next_expanded() : str;
    if (!open.is("(") || str.kind != T_STRING || !close.is(")")) {
        error_at(t, "_Pragma takes a parenthesized string literal");
        // The end of a file has to be seen by process, or the file would not be left properly.
        if (close.kind == T_EOF || close.kind == T_END)
            pending.push_back(close);
        return;
    }
    std::string text = unquote(str.text);
    std::unique_ptr<Source> s = make_source(text, t.file);
    std::vector<Tok> toks;
    for (;;) {
        Tok k = lex(*s, true);
        if (k.kind == T_EOL)
            break;
        // The tokens were cut from a string, so they are given the place of the _Pragma, which is
        // where messages should point.
        k.file = t.file;
        k.line = t.line;
        k.col = t.col;
        toks.push_back(k);
    }
    mi_invalidate();
    do_pragma(t, toks, true);
}

/* ------------------------------------------------------------------------
   Output */

static std::string marker_name(const std::string &s)
{
    std::string r;
    for (unsigned char c : s) {
        if (c == '\\' || c == '"') {
            r += '\\';
            r += (char)c;
        } else if (c < 0x20 || c == 0x7f) {
            // A raw control character, above all a newline, would break the marker's line, so it
            // is written as three octal digits: a newline becomes \012.
            char buf[8];
            snprintf(buf, sizeof buf, "\\%03o", c);
            r += buf;
        } else {
            r += (char)c;
        }
    }
    return r;
}

void Preprocessor::marker(int line, int name, const char *flag, int sys)
{
    // A marker is only one at the start of a line, so a line begun is ended first.
    if (!out_bol)
        *out += '\n';
    *out += "# " + std::to_string(line) + " \"" + marker_name(names[name]) + "\"" + flag +
            (sys == 2 ? " 3 4" : sys == 1 ? " 3" : "") + "\n";
    out_name = name;
    out_line = line;
    out_bol = true;
    force_marker = false;
}

/* Moves the output to LINE of the file NAME, as the C compiler's
   preprocessor does: the line begun is ended, then up to 7 newlines, or a
   marker (with the system header flags SYS); TRUE for a marker. */
bool Preprocessor::move_to(int line, int name, int sys)
{
    if (!out_bol) {
        *out += '\n';
        // Ending the line already moves the output down by one, and this is counted before the
        // distance is measured.
        out_line++;
        out_bol = true;
    }
    if (!force_marker && name == out_name && line >= out_line && line < out_line + 8) {
        while (out_line < line) {
            *out += '\n';
            out_line++;
        }
        return false;
    }
    marker(line, name, "", sys);
    return true;
}

/* The indentation that puts a token at the start of a line in its column
   (the space before it, if any, makes up the last one). */
void Preprocessor::indent(const Tok &t)
{
    // A token in column 5 gets 3 spaces here, and emit adds the fourth for its white space.
    // Columns 1 and 2 need none from here.
    if (t.bcol > 2)
        out->append((size_t)t.bcol - 2, ' ');
    out_bol = false;
}

/* Whether the text of A (its kind and text) then B, with nothing
   between, could read as other tokens: the C compiler's preprocessor's
   rules, which it applies beside a macro's expansion. */
static bool needs_space(TK a_kind, const std::string &a, const Tok &b)
{
    bool b_op = b.kind == T_PUNCT;
    // The first character of B if it is a punctuator, else 0, which equals none of the characters
    // tested. The digraph of # counts as #.
    char c = b_op ? b.text[0] : 0;
    if (b_op && b.text == "%:")
        c = '#';
    if (a_kind == T_IDENT)
        return b.kind == T_IDENT || b.kind == T_NUMBER || b.kind == T_CHAR || b.kind == T_STRING;
    if (a_kind == T_NUMBER)
        return b.kind == T_NUMBER || b.kind == T_IDENT || b.kind == T_CHAR || c == '.' ||
               c == '+' || c == '-';
    if (a_kind == T_OTHER)
        return a == "\\" && b.kind == T_IDENT;
    if (a_kind != T_PUNCT)
        return false;
    static const char *const with_equals[] = {"=", "!", ">", "<", "+", "-", "*", "/", "%",
                                              "&", "|", "^", ">>", "<<"};
    // With these an = would join into one operator: "<" and "=" from two macros must not come out
    // as "<=".
    if (c == '=')
        for (const char *op : with_equals)
            if (a == op)
                return true;
    if (a == ">")
        return c == '>';
    if (a == "<")
        return c == '<' || c == '%' || c == ':';
    if (a == "+")
        return c == '+';
    // For "-x" with x defined as -1 the output has to be "- -1", since "--1" would be read as a
    // decrement.
    if (a == "-")
        return c == '-' || c == '>';
    if (a == "/")
        return c == '/' || c == '*';
    if (a == "%")
        return c == ':' || c == '%';
    if (a == "&")
        return c == '&';
    if (a == "|")
        return c == '|';
    if (a == ":")
        return c == ':' || c == '>';
    if (a == "->")
        return c == '*';
    if (a == ".")
        return c == '.' || c == '%' || b.kind == T_NUMBER;
    if (a == "#" || a == "%:")
        return c == '#' || c == '%';
    return false;
}

/* Writes T where the C compiler's preprocessor would: on its line (a new
   line keeps its column), a space where white space or a macro's
   expansion separated it from the token before, and a marker of its own
   where it is spelled in a system header and the token before was not, or
   the other way round (not for what the preprocessor spells itself). */
void Preprocessor::emit(const Tok &t)
{
    // Done before the test for writing, for the guard depends on what the file contains and not on
    // whether output is on.
    if (!stack.empty() && src().mi_state != 1)
        src().mi_state = -1;
    if (!writing)
        return;
    /* Next to an expansion, or after white space, a token goes to its own
       line; one that follows without either stays where it is. */
    bool beside = t.edge || prev_edge || after_empty;
    bool space = t.space || after_empty_space;
    // An empty expansion affects only the one token after it.
    after_empty = after_empty_space = false;
    bool fresh = force_marker || out_bol || t.file != out_name ||
                 (t.line != out_line && (t.line_start || beside || space));
    bool marked = false;
    if (fresh && skip_indent && out_bol && t.file == out_name && t.line == out_line) {
        // The marker after a _Pragma's line has already put the output on this token's line, so
        // nothing moves and nothing is indented.
        out_bol = false;
    } else if (fresh) {
        marked = move_to(t.line, t.file, t.sys) && !t.line_start;
        // The macro that began this line expanded to nothing, so this token takes over the column
        // of its name.
        if (t.file == head_file && t.line == head_line) {
            Tok head = t;
            head.bcol = head_bcol;
            indent(head);
        } else {
            indent(t);
        }
    }
    head_line = -1;
    skip_indent = false;
    bool forced = fresh && !t.line_start && beside && !out_bol;
    if (space || forced ||
        (beside && (fresh ? t.is("#") || t.is("%:") : needs_space(prev_kind, prev_text, t))))
        *out += ' ';
    bool sys = t.sys != 0;
    // Passing between system and user text in mid-line needs a marker, because the compiler treats
    // them differently. For a token on the line being written, move_to ends that line, so the
    // output is one line too far and a marker comes out; the indentation then restores the column.
    if (!marked && sys != prev_sys && !t.builtin) {
        move_to(t.line, t.file, t.sys);
        indent(t);
        prev_sys = sys;
    }
    *out += t.text;
    out_bol = false;
    prev_kind = t.kind;
    prev_text = t.text;
    prev_edge = t.edge && !t.line_start ? true : t.edge;
}

/* A line of its own in the output: #pragma, #ident. */
void Preprocessor::emit_line(const Tok &where, const std::string &text)
{
    (void)where;
    if (!writing)
        return;
    // The directive has been read to its end, so its own line is the one before the source's.
    move_to(src().line() - 1, src().name, src().sys);
    *out += text + "\n";
    out_line++;
    out_bol = true;
}

/* ------------------------------------------------------------------------
   Setting up and running */

void Preprocessor::setup_dirs()
{
    struct Entry {
        std::string path;
        int sys;
        bool quote;
        dev_t dev;
        ino_t ino;
    };
    std::vector<Entry> quote, bracket, system;
    auto add = [](std::vector<Entry> &list, std::string dir, int sys, bool q) {
        // A path of "/" alone is kept. Directories that do not exist are dropped without a
        // message, so a search does not try them.
        while (dir.size() > 1 && dir.back() == '/')
            dir.pop_back();
        struct stat st;
        if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            return;
        list.push_back(Entry{dir, sys, q, st.st_dev, st.st_ino});
    };
    for (const std::string &d : quote_dirs)
        add(quote, d, 0, true);
    for (const std::string &d : bracket_dirs)
        add(bracket, d, 0, false);
    for (const std::string &d : system_dirs)
        add(system, d, 2, false);
    for (const std::string &d : after_dirs)
        add(system, d, 2, false);
    // Directories are compared by device and inode, so two spellings of one path count as one.
    auto same = [](const Entry &a, const Entry &b) { return a.dev == b.dev && a.ino == b.ino; };
    std::vector<Entry> sys2, br2, q2;
    // The system directories are settled first, because a -I directory that is also one of them is
    // left out of the -I list: it keeps its later place and its system flags, as in GCC.
    for (const Entry &e : system) {
        bool dup = false;
        for (const Entry &f : sys2)
            dup = dup || same(e, f);
        if (!dup)
            sys2.push_back(e);
    }
    for (const Entry &e : bracket) {
        bool dup = false;
        for (const Entry &f : sys2)
            dup = dup || same(e, f);
        for (const Entry &f : br2)
            dup = dup || same(e, f);
        if (!dup)
            br2.push_back(e);
    }
    // Compared only among themselves: a directory given with -iquote may come again further on,
    // since the <name> form does not search this part.
    for (const Entry &e : quote) {
        bool dup = false;
        for (const Entry &f : q2)
            dup = dup || same(e, f);
        if (!dup)
            q2.push_back(e);
    }
    for (const Entry &e : q2)
        search.push_back(Dir{e.path, e.sys});
    bracket_start = search.size();
    for (const Entry &e : br2)
        search.push_back(Dir{e.path, e.sys});
    for (const Entry &e : sys2)
        search.push_back(Dir{e.path, e.sys});
}

/* Reads directives from TEXT, writing nothing: the predefined macros and
   the command line's. */
void Preprocessor::predefine(const std::string &text, const std::string &name)
{
    bool was = writing;
    writing = false;
    stack.push_back(make_source(text, intern_name(name)));
    // Tokens of these definitions are marked as the preprocessor's own, so their expansions do not
    // cause system header markers.
    src().builtin = name == "<built-in>";
    // process returns at the end of this source without removing it, so the pop below belongs to
    // it.
    process(stack.size());
    stack.pop_back();
    writing = was;
}

/* Reads the source on top of the stack and those it includes, until the
   end of the one at DEPTH. */
void Preprocessor::process(size_t depth)
{
    // The main loop: tokens come in with macros expanded, directives and _Pragma are carried out,
    // and the rest is written. A file above DEPTH is left when it ends, and reading goes on in its
    // includer.
    for (;;) {
        Tok t = next_expanded();
        if (t.kind == T_EOF) {
            if (stack.size() > depth) {
                leave_file();
                continue;
            }
            end_of_file(src());
            return;
        }
        if (t.kind == T_END || t.kind == T_EOL || t.kind == T_PLACEMARKER)
            continue;
        // Only a token straight from a file can still have bol, so a # that a macro produced goes
        // into the output as text.
        if (t.bol && (t.is("#") || t.is("%:"))) {
            directive(t);
            continue;
        }
        if (t.kind == T_IDENT && t.text.size() == 7 && t.text == "_Pragma") {
            pragma_operator(t);
            continue;
        }
        emit(t);
    }
}

int Preprocessor::run(const std::string &name, const std::string &text)
{
    // Names such as c99 and iso9899:1990 are strict, those beginning with gnu are not. Being
    // strict turns trigraphs on and changes how ", ## __VA_ARGS__" treats an empty argument.
    strict = std_name.compare(0, 3, "gnu") != 0;
    static const struct {
        const char *prefix;
        long version;
    } versions[] = {
        {"c89", 0},      {"c90", 0},      {"gnu89", 0},    {"gnu90", 0},
        {"iso9899:1990", 0}, {"iso9899:199409", 199409}, {"c99", 199901}, {"c9x", 199901},
        {"gnu99", 199901}, {"gnu9x", 199901}, {"iso9899:1999", 199901}, {"iso9899:199x", 199901},
        {"c11", 201112}, {"c1x", 201112}, {"gnu11", 201112}, {"gnu1x", 201112},
        {"iso9899:2011", 201112}, {"c17", 201710}, {"c18", 201710}, {"gnu17", 201710},
        {"gnu18", 201710}, {"iso9899:2017", 201710}, {"iso9899:2018", 201710},
        {"c2x", 202000}, {"gnu2x", 202000},
    };
    // A name not in the table leaves the version at its initial 201710 and gives no message.
    for (const auto &v : versions)
        if (std_name == v.prefix)
            version = v.version;
    cpp_comments = !(strict && version < 199901);
    trigraphs = strict;

    time_t now = ::time(nullptr);
    // The customary variable for reproducible builds: the time comes from it and is shown in UTC,
    // so __DATE__ and __TIME__ do not depend on when or where the program runs.
    const char *epoch = getenv("SOURCE_DATE_EPOCH");
    if (epoch != nullptr && *epoch != '\0')
        now = (time_t)strtoll(epoch, nullptr, 10);
    struct tm tm;
    if (epoch != nullptr && *epoch != '\0')
        gmtime_r(&now, &tm);
    else
        localtime_r(&now, &tm);
    char buf[64];
    // The quotes are part of the format, so the result is a finished string constant.
    strftime(buf, sizeof buf, "\"%b %e %Y\"", &tm);
    date = buf;
    strftime(buf, sizeof buf, "\"%H:%M:%S\"", &tm);
    time_text = buf;

    static const struct {
        const char *name;
        BUILTIN kind;
    } builtins[] = {
        {"__FILE__", B_FILE}, {"__LINE__", B_LINE}, {"__COUNTER__", B_COUNTER},
        {"__INCLUDE_LEVEL__", B_INCLUDE_LEVEL}, {"__BASE_FILE__", B_BASE_FILE},
        {"__FILE_NAME__", B_FILE_NAME}, {"__DATE__", B_DATE}, {"__TIME__", B_TIME},
        {"__TIMESTAMP__", B_TIMESTAMP}, {"__has_include", B_HAS_INCLUDE},
        {"__has_include_next", B_HAS_INCLUDE_NEXT}, {"__has_attribute", B_HAS_ATTRIBUTE},
        {"__has_c_attribute", B_HAS_C_ATTRIBUTE}, {"__has_cpp_attribute", B_HAS_CPP_ATTRIBUTE},
        {"__has_builtin", B_HAS_BUILTIN},
    };
    // They are entered as macros like any other, so #ifdef and defined find them, and #define and
    // #undef can replace them with a warning.
    for (const auto &b : builtins) {
        Macro m;
        m.id = macro_id(b.name);
        m.builtin = b.kind;
        macros[b.name] = m;
    }

    setup_dirs();
    // Must come first: index 0 is what a token without a position has, and it has to stand for an
    // empty name.
    intern_name("");
    base_name = intern_name(name);
    int builtin_name = intern_name("<built-in>");
    int command_line = intern_name("<command-line>");
    (void)builtin_name;

    try {
        // Predefined macros are made by reading ordinary directives, so they get the same
        // treatment as the ones in a file. C90 has no __STDC_VERSION__, which is what version 0
        // means.
        std::string pre = "#define __STDC__ 1\n";
        if (version > 0)
            pre += "#define __STDC_VERSION__ " + std::to_string(version) + "L\n";
        pre += "#define __STDC_HOSTED__ 1\n";
        if (version >= 201112)
            pre += "#define __STDC_UTF_16__ 1\n#define __STDC_UTF_32__ 1\n";
        if (pthread)
            pre += "#define _REENTRANT 1\n";
        predefine(pre, "<built-in>");
        std::string cl;
        for (const auto &d : defines) {
            if (d.first == 'U') {
                cl += "#undef " + d.second + "\n";
                continue;
            }
            // "-DX" means 1, "-DX=2" means 2 and "-DX=" an empty body. The part before the = is
            // copied whole, so "-Df(x)=x" defines a function-like macro.
            size_t eq = d.second.find('=');
            std::string value = eq == std::string::npos ? "1" : d.second.substr(eq + 1);
            // The value ends at its first newline, since more would be read as further lines of
            // directives.
            size_t nl = value.find('\n');
            if (nl != std::string::npos)
                value.resize(nl);
            cl += "#define " + d.second.substr(0, eq) + " " + value + "\n";
        }
        predefine(cl, "<command-line>");

        writing = true;
        *out += "# 0 \"" + marker_name(name) + "\"\n# 0 \"<built-in>\"\n# 0 \"<command-line>\"\n";
        out_name = command_line;
        out_line = 0;
        if (!includes.empty()) {
            std::unique_ptr<Source> cmd = make_source("", command_line);
            cmd->line_delta = -1;
            cmd->dir = "./";
            stack.push_back(std::move(cmd));
            // The command line's source is not a real includer: messages do not name it, and the
            // include level does not count it.
            base_depth = 1;
            for (const std::string &inc : includes) {
                std::string path;
                int found = -1, sys = 0;
                bool ok = false;
                if (!inc.empty() && inc[0] == '/') {
                    path = inc;
                    ok = file_exists(path);
                } else {
                    path = "./" + inc;
                    // The current directory comes first and then the same directories as for the
                    // "name" form.
                    ok = file_exists(path) || find_include(inc, false, false, path, found, sys);
                }
                if (!ok) {
                    *messages += "cc1: fatal error: " + inc + ": No such file or directory\n";
                    *messages += "compilation terminated.\n";
                    return 1;
                }
                Tok where;
                where.file = command_line;
                enter_file(path, found, sys, where);
                if (stack.size() > 1)
                    process(2);
                if (stack.size() > 1)
                    leave_file();
            }
            stack.pop_back();
            base_depth = 0;
        }
        std::unique_ptr<Source> main = make_source(text, base_name);
        size_t slash = name.rfind('/');
        main->dir = slash == std::string::npos ? "" : name.substr(0, slash + 1);
        // Standard input has no path that could be looked up again, so it gets no key.
        main->key = name == "<stdin>" ? "" : name;
        // The main file is read once, so there is no use in looking for a guard in it.
        main->mi_state = -1;
        stack.push_back(std::move(main));
        marker(1, base_name, "", 0);
        process(1);
        if (!out_bol)
            *out += '\n';
    } catch (const Fatal &) {
        // The messages have been written by fatal_at. The output is left as far as it had got.
        return 1;
    }
    return errors > 0 ? 1 : 0;
}

/* The options that the built-in preprocessor takes; FALSE and WHY for one
   it does not know. */
bool parse_args(Preprocessor &pp, const std::vector<std::string> &args, std::string *input,
                std::string &why)
{
    for (size_t k = 0; k < args.size(); k++) {
        const std::string &a = args[k];
        // For options whose value is the next argument: it moves k past it, and returns FALSE if
        // there is none.
        auto value = [&](std::string &v) {
            if (k + 1 >= args.size())
                return false;
            v = args[++k];
            return true;
        };
        std::string v;
        if (a == "-E" || a == "-nostdinc" || a == "-undef" || a == "-pedantic" ||
            a == "-Wpedantic")
            continue;
        if (a == "-x") {
            // V stays empty if the argument is missing, and the reason given is then just the
            // option.
            if (!value(v) || v != "c") {
                why = "-x " + v;
                return false;
            }
        } else if (a == "-w") {
            pp.no_warnings = true;
        } else if (a == "-Werror") {
            pp.warnings_are_errors = true;
        } else if (a == "-pthread") {
            pp.pthread = true;
        } else if (a.compare(0, 2, "-D") == 0 || a.compare(0, 2, "-U") == 0) {
            std::string name = a.substr(2);
            // Both "-DX" and "-D X" are accepted. Definitions and removals go into one list,
            // because their order decides what is left in the end.
            if (name.empty() && !value(name)) {
                why = a;
                return false;
            }
            pp.defines.push_back({a[1], name});
        } else if (a.compare(0, 2, "-I") == 0) {
            std::string dir = a.substr(2);
            if (dir.empty() && !value(dir)) {
                why = a;
                return false;
            }
            pp.bracket_dirs.push_back(dir);
        } else if (a == "-iquote" || a == "-isystem" || a == "-idirafter" || a == "-include") {
            if (!value(v)) {
                why = a;
                return false;
            }
            (a == "-iquote"     ? pp.quote_dirs
             : a == "-isystem"  ? pp.system_dirs
             : a == "-idirafter" ? pp.after_dirs
                                : pp.includes)
                .push_back(v);
        } else if (a.compare(0, 5, "-std=") == 0) {
            pp.std_name = a.substr(5);
        } else if (a == "-ansi") {
            pp.std_name = "c90";
        } else if (a.size() > 1 && a[0] == '-') {
            why = a;
            // An unknown option is refused and not ignored, since it might change the output.
            return false;
        } else if (input != nullptr && input->empty()) {
            *input = a;
        } else {
            // With a null INPUT, as cpp_run_text passes it, there is no place for a file, so even
            // the first one ends up here.
            why = "a second input file " + a;
            return false;
        }
    }
    return true;
}

}  // namespace

bool cpp_supports(const std::vector<std::string> &argv, std::string &why)
{
    // A trial run of the options only: nothing is opened or preprocessed, and the object is thrown
    // away. The first element of ARGV is the program's name and is left out.
    Preprocessor pp;
    std::string input;
    std::vector<std::string> args(argv.begin() + (argv.empty() ? 0 : 1), argv.end());
    return parse_args(pp, args, &input, why);
}

int cpp_run(const std::vector<std::string> &argv, int in_fd, std::string &out,
            std::string &messages)
{
    Preprocessor pp;
    std::string input, why;
    std::vector<std::string> args(argv.begin() + (argv.empty() ? 0 : 1), argv.end());
    if (!parse_args(pp, args, &input, why)) {
        messages += "c32: the built-in preprocessor does not take " + why + "\n";
        return 1;
    }
    std::string text;
    std::string name = input;
    int fd = in_fd;
    // Standard input is read from IN_FD, which belongs to the caller and is not closed here; a
    // file opened here is.
    if (input == "-") {
        name = "<stdin>";
    } else {
        fd = open(input.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            messages += "cc1: fatal error: " + input + ": " + strerror(errno) + "\ncompilation terminated.\n";
            return 1;
        }
    }
    char buf[65536];
    ssize_t n;
    // read may return fewer bytes than asked for, so it goes on until 0 means the end, and tries
    // again when a signal interrupted it.
    while ((n = read(fd, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0)
            text.append(buf, (size_t)n);
    if (fd != in_fd)
        close(fd);
    pp.out = &out;
    pp.messages = &messages;
    return pp.run(name, text);
}

int cpp_run_text(const std::vector<std::string> &args, const std::string &name,
                 const std::string &source, std::string &out, std::string &messages)
{
    // Unlike the two functions above, ARGS holds options only, without a program name before them.
    // NAME serves for messages, __FILE__ and the directory of "name" includes; the text itself
    // comes from SOURCE.
    Preprocessor pp;
    std::string why;
    if (!parse_args(pp, args, nullptr, why)) {
        messages += "c32: the built-in preprocessor does not take " + why + "\n";
        return 1;
    }
    pp.out = &out;
    pp.messages = &messages;
    return pp.run(name, source);
}
