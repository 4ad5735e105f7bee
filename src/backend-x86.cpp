/* The x86 back end: assembly output, global data, the evaluation stack,
   arithmetic, conversions, frames and calls. */
#include "backend-x86.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <link.h>
#include <unistd.h>

#include "freelist.h"
#include "message.h"
#include "peephole.h"

/* ---- output, labels and comment texts ---- */

/* The assembly goes out through one buffer of the back end's own.  Once
   b_start_output has run (the compiler's main), the buffer is written to
   file descriptor 1 when it is full, at b_finish_output and at exit; until
   then (the modules used as a library, by the unit tests) each emit hands
   its text to stdio's standard output at once. */
enum { OUT_BUFFER_SIZE = 1 << 18 };
static B_CAPABILITIES capabilities = { false, false, false, false, 128, false, false };

void b_set_capabilities(const B_CAPABILITIES &caps)
{
    capabilities = caps;
}

static char out_buffer[OUT_BUFFER_SIZE];
static size_t out_length = 0;
static bool out_buffered = false;
/* Bytes that out_format has given to the buffer, flushed or not. */
static size_t out_total = 0;

/* A failed write of the assembly stops the compiler: the output would
   be incomplete although the parse succeeds.  The buffer is emptied first,
   so that the flush at exit does not write it again. */
static void output_failed(int err)
{
    out_length = 0;
    fatal("cannot write the assembly output: %s", strerror(err));
}

/* Writes the buffer's contents; returns 0 or the errno of the failure. */
static int write_buffer(void)
{
    size_t done = 0;
    while (done < out_length) {
        ssize_t n = write(1, out_buffer + done, out_length - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        done += (size_t)n;
    }
    out_length = 0;
    return 0;
}

/* While a function is being optimized, its text is collected here from
   capture_start in the buffer on, and only written once rewritten. */
static bool optimizing = false;
static bool capturing = false;
/* The function being captured returns a value in %edx too, or may. */
static bool result_in_edx = false;
static size_t capture_start = 0;
static std::string captured;

static void flush_buffer(void)
{
    if (capturing) {
        captured.append(out_buffer + capture_start, out_length - capture_start);
        out_length = capture_start;
        capture_start = 0;
    }
    if (out_buffered) {
        int err = write_buffer();
        if (err != 0)
            output_failed(err);
    } else if (out_length > 0) {
        size_t n = fwrite(out_buffer, 1, out_length, stdout);
        int err = errno;
        if (n != out_length)
            output_failed(err);
        out_length = 0;
    }
}

/* A fatal error or internal error exits with the assembly written so far;
   its status is 1 already, so a failure here adds nothing. */
static void flush_at_exit(void)
{
    write_buffer();
}

static bool optimizer_comments = false;

void b_set_optimize(bool on, bool comments)
{
    optimizing = on;
    optimizer_comments = comments;
}

static inline void out_bytes(const char *text, size_t length);

/* Where the function's text names the lowest offset of its fixed
   locals, known only at its end: each a placeholder of FLOOR_TEXT's
   length at an offset in the captured text. */
static const char FLOOR_TEXT[] = "-2147483648";
static std::vector<size_t> floor_marks;
static int fixed_floor = 0;
/* The frame word holding the lowest live dynamic block's address; 0. */
static int dynamic_floor = 0;

/* The offset in the function's text at which the next byte goes. */
static size_t captured_position(void)
{
    return captured.size() + (out_length - capture_start);
}

static void patch_frame_floor(std::string &text)
{
    std::string floor = std::to_string(fixed_floor);
    for (auto mark = floor_marks.rbegin(); mark != floor_marks.rend(); ++mark)
        text.replace(*mark, sizeof FLOOR_TEXT - 1, floor);
    floor_marks.clear();
}

size_t b_code_mark(void)
{
    return capturing ? captured_position() : SIZE_MAX;
}

/* A line of the held text that switches to code (.text or a section of
   its own flagged "ax"), to data (.data, .rodata or another section), or
   neither. */
enum { SWITCHES_NOT, SWITCHES_TO_CODE, SWITCHES_TO_DATA };
static int section_switch(std::string_view line)
{
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return SWITCHES_NOT;
    line.remove_prefix(first);
    bool section = line.substr(0, 9) == ".section\t";
    if (line == ".text" || (section && line.size() > 4 && line.substr(line.size() - 4) == "\"ax\""))
        return SWITCHES_TO_CODE;
    if (line == ".data" || section)
        return SWITCHES_TO_DATA;
    return SWITCHES_NOT;
}

/* The lines from mark to end (the end of the text when SIZE_MAX) are code, except those in a data section between
   a switch to data and the switch back; the section switches, the data
   and the labels stay, the rest goes.  A label may be named elsewhere:
   by the debugger's records, a jump table, or a jump back from the code
   after a case label that ends the dropped part of a loop's body. */
void b_drop_code(size_t mark, size_t end)
{
    if (!capturing || mark == SIZE_MAX)
        return;
    captured.append(out_buffer + capture_start, out_length - capture_start);
    out_length = capture_start;
    if (end == SIZE_MAX)
        end = captured.size();
    if (mark > end || end > captured.size())
        bug("b_drop_code: a place past the function's text");
    std::string kept;
    std::vector<size_t> marks;
    auto floor_mark = floor_marks.begin();
    while (floor_mark != floor_marks.end() && *floor_mark < mark)
        ++floor_mark;
    bool in_data = false;
    for (size_t start = mark; start < end;) {
        size_t nl = captured.find('\n', start);
        size_t stop = nl == std::string::npos || nl >= end ? end : nl + 1;
        std::string_view line(captured.data() + start, stop - start);
        if (!line.empty() && line.back() == '\n')
            line.remove_suffix(1);
        int to = section_switch(line);
        if (to != SWITCHES_NOT)
            in_data = to == SWITCHES_TO_DATA;
        bool label = !line.empty() && line.back() == ':' && line[0] != ' ' && line[0] != '\t'
                     && line[0] != '#';
        bool keep = in_data || to != SWITCHES_NOT || label;
        for (; floor_mark != floor_marks.end() && *floor_mark < stop; ++floor_mark)
            if (keep)
                marks.push_back(mark + kept.size() + (*floor_mark - start));
        if (keep)
            kept.append(captured, start, stop - start);
        start = stop;
    }
    for (; floor_mark != floor_marks.end(); ++floor_mark)
        marks.push_back(*floor_mark - (end - mark) + kept.size());
    floor_marks.erase(std::lower_bound(floor_marks.begin(), floor_marks.end(), mark),
                      floor_marks.end());
    floor_marks.insert(floor_marks.end(), marks.begin(), marks.end());
    captured.replace(mark, end - mark, kept);
}

/* The start of a function's text; end_function writes it rewritten. */
static void begin_function(void)
{
    if (!optimizing && !capabilities.dynamic_storage)
        return;
    capturing = true;
    result_in_edx = false;
    capture_start = out_length;
    captured.clear();
}

static void end_function(void)
{
    if (!capturing)
        return;
    captured.append(out_buffer + capture_start, out_length - capture_start);
    out_length = capture_start;
    capturing = false;
    patch_frame_floor(captured);
    std::string text = optimizing ? peephole_function(captured, result_in_edx, optimizer_comments) : captured;
    out_bytes(text.data(), text.size());
    if (!out_buffered)
        flush_buffer();
}

void b_start_output(void)
{
    if (!out_buffered)
        atexit(flush_at_exit);
    out_buffered = true;
}

/* The part of out_bytes for a text that does not fit in the room left. */
static void out_bytes_flushing(const char *text, size_t length)
{
    while (length > 0) {
        if (out_length == OUT_BUFFER_SIZE)
            flush_buffer();
        size_t room = OUT_BUFFER_SIZE - out_length;
        size_t n = length < room ? length : room;
        memcpy(out_buffer + out_length, text, n);
        out_length += n;
        text += n;
        length -= n;
    }
}

static inline void out_bytes(const char *text, size_t length)
{
    if (__builtin_expect(length <= OUT_BUFFER_SIZE - out_length, 1)) {
        memcpy(out_buffer + out_length, text, length);
        out_length += length;
        return;
    }
    out_bytes_flushing(text, length);
}

static inline void out_char(char c)
{
    if (out_length == OUT_BUFFER_SIZE)
        flush_buffer();
    out_buffer[out_length++] = c;
}

/* The whole text of a format that has a conversion out_format does not
   write itself, by vsnprintf from the start; the first skip bytes are out
   already. */
static void out_vsnprintf(size_t skip, const char *format, va_list ap)
{
    char line[256];
    va_list again;
    va_copy(again, ap);
    int n = vsnprintf(line, sizeof line, format, ap);
    if (n < 0 || (size_t)n < skip)
        bug("emit: cannot format \"%s\"", format);
    if ((size_t)n < sizeof line) {
        out_bytes(line + skip, (size_t)n - skip);
    } else {
        char *big = static_cast<char *>(malloc((size_t)n + 1));
        if (big == NULL)
            fatal("emit: out of memory");
        vsnprintf(big, (size_t)n + 1, format, again);
        out_bytes(big + skip, (size_t)n - skip);
        free(big);
    }
    va_end(again);
}

/* The formats given to emit and emitn use %s, %d, %u, %ld, %5d and %%:
   those are written here straight into the buffer, with exactly printf's
   text, a byte at a time (the pieces are a few bytes long) through a
   local cursor checked against the buffer's end.  Any other conversion
   (%.16e for double constants) hands the whole format to vsnprintf,
   which repeats the text written so far. */
static void out_format(const char *format, va_list ap)
{
    va_list start;
    va_copy(start, ap);
    size_t first = out_total;
    char *const end = out_buffer + OUT_BUFFER_SIZE;
    char *o = out_buffer + out_length;
    char *mark = o;
    /* Makes room for n more bytes (n at most the buffer's size). */
    auto room = [&](size_t n) {
        if ((size_t)(end - o) < n) {
            out_total += (size_t)(o - mark);
            out_length = (size_t)(o - out_buffer);
            flush_buffer();
            o = mark = out_buffer + out_length;
        }
    };
    const char *p = format;
    for (char c; (c = *p) != '\0';) {
        if (c != '%' || p[1] == '%') {
            room(1);
            *o++ = c;
            p += c == '%' ? 2 : 1;
            continue;
        }
        const char *q = p + 1;
        int width = 0;
        while (*q >= '0' && *q <= '9' && width < 1000)
            width = width * 10 + (*q++ - '0');
        bool is_long = *q == 'l';
        if (is_long)
            q++;
        char kind = *q++;
        if (kind == 's' && !is_long) {
            const char *text = va_arg(ap, const char *);
            if (width > 0)
                for (size_t n = strlen(text); (size_t)width > n; width--) {
                    room(1);
                    *o++ = ' ';
                }
            for (; *text != '\0'; text++) {
                room(1);
                *o++ = *text;
            }
        } else if ((kind == 'd' || kind == 'u') && width < 1000) {
            unsigned long magnitude;
            bool negative = false;
            if (kind == 'u') {
                magnitude = is_long ? va_arg(ap, unsigned long)
                                    : va_arg(ap, unsigned int);
            } else {
                long value = is_long ? va_arg(ap, long) : va_arg(ap, int);
                negative = value < 0;
                magnitude = negative ? 0UL - (unsigned long)value
                                     : (unsigned long)value;
            }
            char digits[24];
            char *d = digits + sizeof digits;
            do {
                *--d = (char)('0' + magnitude % 10);
                magnitude /= 10;
            } while (magnitude != 0);
            if (negative)
                *--d = '-';
            room(1000 + sizeof digits);
            for (int n = (int)(digits + sizeof digits - d); width > n; width--)
                *o++ = ' ';
            for (; d < digits + sizeof digits; d++)
                *o++ = *d;
        } else {
            out_total += (size_t)(o - mark);
            out_length = (size_t)(o - out_buffer);
            out_vsnprintf(out_total - first, format, start);
            va_end(start);
            return;
        }
        p = q;
    }
    out_total += (size_t)(o - mark);
    out_length = (size_t)(o - out_buffer);
    va_end(start);
}

/* A format parsed once: its literal text with %% undone, and the places
   of its conversions in that text.  Formats are kept by their address; one
   outside read-only data is checked against a copy of its text, so that a
   format built at run time (the same address, another text) is parsed
   again. */
enum { MAX_CONVERSIONS = 8, FORMAT_CACHE_SIZE = 1024 };
struct conversion {
    unsigned int at;  /* offset in the literal text */
    int width;        /* field width, 0 for none */
    char kind;        /* 's', 'd', 'u', 'D' (%ld) or 'U' (%lu) */
};
struct compiled_format {
    const char *key;  /* the format's address, null for a free slot */
    bool constant;    /* in a segment never written: no check needed */
    char *copy;       /* the format's text */
    char *text;       /* the literal text */
    unsigned int length;
    int count;        /* conversions; -1 when out_format must write it */
    conversion conv[MAX_CONVERSIONS];
};
static compiled_format format_cache[FORMAT_CACHE_SIZE];

/* dl_iterate_phdr's callback: whether the address *data lies in a loaded
   segment of the object that is not writable. */
static int find_in_read_only_segment(struct dl_phdr_info *info, size_t, void *data)
{
    uintptr_t p = *static_cast<uintptr_t *>(data);
    for (int i = 0; i < info->dlpi_phnum; i++) {
        const ElfW(Phdr) &ph = info->dlpi_phdr[i];
        uintptr_t start = info->dlpi_addr + ph.p_vaddr;
        if (ph.p_type == PT_LOAD && !(ph.p_flags & PF_W) && p >= start &&
            p < start + ph.p_memsz)
            return 1;
    }
    return 0;
}

/* Whether the text lies in read-only data (the string constants that the
   callers give), where it cannot change under its address. */
static bool in_read_only_segment(const char *text)
{
    uintptr_t p = (uintptr_t)text;
    return dl_iterate_phdr(find_in_read_only_segment, &p) != 0;
}

/* Parses format into f; a format with another conversion, with more than
   MAX_CONVERSIONS or with a width of over 100 gets count -1. */
__attribute__((noinline, cold)) static void compile_format(compiled_format &f,
                                                           const char *format)
{
    free(f.copy);
    free(f.text);
    size_t n = strlen(format);
    f.key = format;
    f.copy = static_cast<char *>(malloc(n + 1));
    f.text = static_cast<char *>(malloc(n + 1));
    if (f.copy == NULL || f.text == NULL)
        fatal("emit: out of memory");
    memcpy(f.copy, format, n + 1);
    f.constant = in_read_only_segment(format);
    f.length = 0;
    f.count = 0;
    for (const char *p = format; *p != '\0';) {
        if (*p != '%' || p[1] == '%') {
            f.text[f.length++] = *p;
            p += *p == '%' ? 2 : 1;
            continue;
        }
        p++;
        int width = 0;
        while (*p >= '0' && *p <= '9' && width <= 100)
            width = width * 10 + (*p++ - '0');
        bool is_long = *p == 'l';
        if (is_long)
            p++;
        char kind = *p++;
        bool known = kind == 'd' || kind == 'u' || (kind == 's' && !is_long);
        if (!known || width > 100 || f.count == MAX_CONVERSIONS) {
            f.count = -1;
            return;
        }
        if (is_long)
            kind = kind == 'd' ? 'D' : 'U';
        f.conv[f.count++] = conversion{f.length, width, kind};
    }
}

static size_t format_hash(const char *format)
{
    return (size_t)(((uintptr_t)format * 0x9E3779B97F4A7C15ull) >> 54);
}

/* The slot of a format: its address hashed, then the first slot of the
   next three that holds it or is free; when none is, the first is taken
   over. */
__attribute__((noinline)) static const compiled_format &
compiled_elsewhere(const char *format)
{
    size_t h = format_hash(format);
    for (size_t i = h; i < h + 4; i++) {
        compiled_format &f = format_cache[i % FORMAT_CACHE_SIZE];
        if (f.key == format && (f.constant || strcmp(f.copy, format) == 0))
            return f;
        if (f.key == NULL) {
            compile_format(f, format);
            return f;
        }
    }
    compiled_format &f = format_cache[h % FORMAT_CACHE_SIZE];
    compile_format(f, format);
    return f;
}

static inline const compiled_format &compiled(const char *format)
{
    const compiled_format &f = format_cache[format_hash(format)];
    if (f.key == format && (f.constant || strcmp(f.copy, format) == 0))
        return f;
    return compiled_elsewhere(format);
}

/* Appends an integer's digits, right-aligned in width columns. */
static void out_integer(unsigned long magnitude, bool negative, int width)
{
    char digits[24];
    char *end = digits + sizeof digits;
    char *d = end;
    do {
        *--d = (char)('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative)
        *--d = '-';
    for (int n = (int)(end - d); width > n; width--)
        out_char(' ');
    out_bytes(d, (size_t)(end - d));
}

/* Writes format with its arguments: a parsed format piece by piece, any
   other through out_format. */
static void out_emit(const char *format, va_list ap)
{
    const compiled_format &f = compiled(format);
    if (f.count == 0) {
        out_bytes(f.text, f.length);
        return;
    }
    if (f.count < 0) {
        out_format(format, ap);
        return;
    }
    unsigned int at = 0;
    for (int i = 0; i < f.count; i++) {
        const conversion &c = f.conv[i];
        out_bytes(f.text + at, c.at - at);
        at = c.at;
        if (c.kind == 's') {
            const char *s = va_arg(ap, const char *);
            size_t n = strlen(s);
            for (int w = c.width; (size_t)w > n; w--)
                out_char(' ');
            out_bytes(s, n);
        } else if (c.kind == 'd' || c.kind == 'D') {
            long v = c.kind == 'd' ? va_arg(ap, int) : va_arg(ap, long);
            out_integer(v < 0 ? 0UL - (unsigned long)v : (unsigned long)v, v < 0,
                        c.width);
        } else {
            out_integer(c.kind == 'u' ? va_arg(ap, unsigned int)
                                      : va_arg(ap, unsigned long),
                        false, c.width);
        }
    }
    out_bytes(f.text + at, f.length - at);
}

/* Every line of assembly goes through emit: the formatted text and a
   newline, into the output buffer. */
void emit(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    out_emit(format, ap);
    va_end(ap);
    out_char('\n');
    if (!out_buffered)
        flush_buffer();
}

void emitn(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    out_emit(format, ap);
    va_end(ap);
    if (!out_buffered)
        flush_buffer();
}

/* The last buffered lines are written out before the compiler ends. */
void b_finish_output(void)
{
    flush_buffer();
    if (fflush(stdout) != 0)
        output_failed(errno);
}

void b_lineno_comment(int lineno)
{
    emit(" #%5d", lineno);
}

void b_label(const char *label)
{
    emit("%s:", label);
}

/* All generated labels of the run come from this one counter.  Their
   texts live in a pool until b_release_labels. */
struct label_text {
    char text[16];
};
static RecordPool<label_text> label_pool;

char *new_symbol(void)
{
    static unsigned int n = 0;
    char digits[12];
    char *d = digits + sizeof digits;
    unsigned int k = n++;
    do {
        *--d = (char)('0' + k % 10);
        k /= 10;
    } while (k != 0);
    char *copy = label_pool.take("new_symbol")->text;
    memcpy(copy, ".LC", 3);
    size_t len = (size_t)(digits + sizeof digits - d);
    memcpy(copy + 3, d, len);
    copy[3 + len] = '\0';
    return copy;
}

void b_release_labels(void)
{
    label_pool.release_all();
}

const char *b_arith_rel_op_string(B_ARITH_REL_OP arop)
{
    static const char *const text[] = {
        " + ", " - ", " * ", " / ", " % ",
        " < ", " <= ", " > ", " >= ", " == ", " != ",
        " << ", " >> ", " & ", " ^ ", " | "
    };
    unsigned int i = (unsigned int)arop;
    if (i >= sizeof text / sizeof text[0])
        return "NO SUCH OP";
    return text[i];
}

void my_print_typetag(TYPETAG tag)
{
    static const char *const name[] = {
        "void", "float", "double", "long double",
        "signed long int", "signed short int", "signed int",
        "unsigned long int", "unsigned short int", "unsigned int",
        "unsigned char", "signed char",
        "structure", "union", "enumeration", "array", NULL /* TYSET */,
        "function", "pointer", "bitfield", NULL /* TYSUBRANGE */,
        "error", "signed long long int", "unsigned long long int", "_Bool"
    };
    unsigned int i = (unsigned int)tag;
    if (i >= sizeof name / sizeof name[0] || name[i] == NULL)
        bug("illegal tag in \"my_print_typetag\"");
    emitn("%s", name[i]);
}

int next_multiple(int x, int m)
{
    int y = x + m - 1;
    return y - (y % m);
}

/* ---- global data ---- */

/* The section the output is in.  Only b_global_decl (data) and the
   function prologue (text) change it; read-only constants step into
   .rodata and back to .text within one call. */
static ASM_SECTION asm_section = SEC_NONE;

/* The sections that .text and .data stand for: a function or an object
   given a section of its own goes there, its code or data in it named
   by a .section directive. */
static std::string text_section, data_section, next_section;

static void enter_text(void)
{
    if (text_section.empty())
        emit("\t.text");
    else
        emit("\t.section\t%s,\"ax\"", text_section.c_str());
}

static void enter_data(void)
{
    if (data_section.empty())
        emit("\t.data");
    else
        emit("\t.section\t%s,\"aw\"", data_section.c_str());
}

void b_next_section(const char *name)
{
    next_section = name;
}

/* b_alloc_float rounds through this store to get the single's bits. */
static float global_float_val;

/* The data section, the alignment and the object's type, then its size
   (a negative one: written by b_close_array_decl) and its label. */
static void open_object(const char *id, int alignment, long size)
{
    if (asm_section != SEC_DATA || data_section != next_section) {
        data_section = next_section;
        enter_data();
        asm_section = SEC_DATA;
    }
    next_section.clear();
    emit("\t.align\t%d", alignment);
    emit("\t.type\t%s, @object", id);
    if (size >= 0)
        emit("\t.size\t%s, %ld", id, size);
    b_label(id);
}

void b_global_decl(const char *id, int alignment, unsigned int size)
{
    emit("\t\t\t\t# b_global_decl (%s, alignment = %d, size = %u)",
         id, alignment, size);
    emit(".globl %s", id);
    open_object(id, alignment, size);
}

void b_static_global_decl(const char *id, int alignment, unsigned int size)
{
    emit("\t\t\t\t# b_static_global_decl (%s, alignment = %d, size = %u)",
         id, alignment, size);
    open_object(id, alignment, size);
}

void b_open_array_decl(const char *id, int alignment, BOOLEAN exported)
{
    emit("\t\t\t\t# b_open_array_decl (%s, alignment = %d%s)", id, alignment,
         exported ? "" : ", static");
    if (exported)
        emit(".globl %s", id);
    open_object(id, alignment, -1);
}

void b_close_array_decl(const char *id)
{
    emit("\t\t\t\t# b_close_array_decl (%s)", id);
    emit("\t.size\t%s, .-%s", id, id);
}

void b_static_local_open(const char *label, int alignment)
{
    emit("\t\t\t\t# b_static_local_open (%s, alignment = %d)", label, alignment);
    if (asm_section != SEC_TEXT)
        bug("non-text assembler section in b_static_local_open");
    data_section.clear();
    emit("\t.data");
    emit("\t.align\t%d", alignment);
    b_label(label);
    asm_section = SEC_DATA;
}

void b_static_local_close(void)
{
    emit("\t\t\t\t# b_static_local_close ()");
    enter_text();
    asm_section = SEC_TEXT;
}

/* Zero-filled storage in the data section, then back to the code. */
void b_static_local(const char *label, int alignment, unsigned int size)
{
    emit("\t\t\t\t# b_static_local (%s, alignment = %d, size = %u)",
         label, alignment, size);
    if (asm_section != SEC_TEXT)
        bug("non-text assembler section in b_static_local");
    emit("\t.data");
    emit("\t.align\t%d", alignment);
    b_label(label);
    b_skip(size);
    enter_text();
}

/* The value is written as given, not reduced to a byte. */
void b_alloc_char(int init)
{
    emit("\t.byte\t%d", init);
}

void b_alloc_short(int init)
{
    emit("\t.value\t%d", init);
}

void b_alloc_int(int init)
{
    emit("\t.long\t%d", init);
}

void b_alloc_long(long int init)
{
    emit("\t.long\t%ld", init);
}

/* The low word first, as the value lies in memory on the target. */
void b_alloc_long_long(long long init)
{
    unsigned long long bits = (unsigned long long) init;
    emit("\t.long\t%d", (int) (unsigned int) (bits & 0xffffffffu));
    emit("\t.long\t%d", (int) (unsigned int) (bits >> 32));
}

void b_alloc_ptr(const char *init)
{
    emit("\t.long\t%s", init);
}

/* A string literal under a fresh label in read-only data; the caller goes
   back to its own section.  The literal's body is written as the scanner
   saved it (escapes the assembler reads as C's bytes); the assembler adds
   the terminating zero byte. */
static char *rodata_string(const char *string)
{
    emit("\t.section\t.rodata");
    char *label = new_symbol();
    b_label(label);
    emit(".string\t\"%s\"", string);
    return label;
}

/* A wide string literal in read-only data, word-aligned, with its
   terminating zero; its label. */
static char *rodata_wide_string(const unsigned int *codes, size_t n)
{
    emit("\t.section\t.rodata");
    emit("\t.align\t4");
    char *label = new_symbol();
    b_label(label);
    for (size_t i = 0; i < n; i++)
        emit("\t.long\t%u", codes[i]);
    emit("\t.long\t0");
    return label;
}

/* After a literal in read-only data, the output goes on in the section
   it was in: the data among which the literal's address stands, or the
   code where an erroneous or unevaluated initializer was read (the next
   object or function opens its own section after nothing). */
static void resume_section(void)
{
    if (asm_section == SEC_DATA)
        enter_data();
    else if (asm_section == SEC_TEXT)
        enter_text();
}

char *b_data_wide_string(const unsigned int *codes, size_t n)
{
    emit("\t\t\t\t# b_data_wide_string (%zu)", n);
    char *label = rodata_wide_string(codes, n);
    resume_section();
    return label;
}

char *b_data_string(const char *string)
{
    emit("\t\t\t\t# b_data_string (\"%s\")", string);
    char *label = rodata_string(string);
    resume_section();
    return label;
}

void b_alloc_float(double init)
{
    global_float_val = (float)init;
    int32_t bits;
    memcpy(&bits, &global_float_val, sizeof bits);
    emit("\t.long\t%d", (int)bits);
}

/* The double's low word first, as it lies in memory on the target. */
void b_alloc_double(double init)
{
    uint64_t bits;
    memcpy(&bits, &init, sizeof bits);
    emit("\t.long\t%d", (int)(int32_t)(uint32_t)(bits & 0xffffffffu));
    emit("\t.long\t%d", (int)(int32_t)(uint32_t)(bits >> 32));
}

void b_alloc_long_double(long double init)
{
    unsigned char bytes[12] = {0};
    memcpy(bytes, &init, 10);
    for (int w = 0; w < 3; w++) {
        uint32_t word;
        memcpy(&word, bytes + 4 * w, 4);
        emit("\t.long\t%d", (int)(int32_t) word);
    }
}

void b_skip(unsigned int amount)
{
    emit("\t.zero\t%u", amount);
}

/* ---- evaluation stack ---- */

/* Type groups of the stack operations, by the type module's facts. */
static bool is_word_type(TYPETAG t) { return ty_is_word_tag(t); }
static bool is_short_type(TYPETAG t) { return ty_is_integer_of_size(t, 2); }
static bool is_char_type(TYPETAG t) { return ty_is_integer_of_size(t, 1); }
/* A 64-bit integer fills its whole slot, the low word first. */
static bool is_long_long_type(TYPETAG t) { return ty_is_long_long_tag(t); }

/* Comment line whose only argument is a type tag: "# NAME (tag)". */
static void comment_with_type(const char *name, TYPETAG type)
{
    emitn("\t\t\t\t# %s (", name);
    my_print_typetag(type);
    emit(")");
}

/* Reserve one 8-byte slot. */
static void b_push(void)
{
    emit("\tsubl\t$%d, %%esp", 8);
}

void b_internal_pop(BOOLEAN display_flag)
{
    if (display_flag)
        emit("\t\t\t\t# b_pop ()");
    emit("\taddl\t$%d, %%esp", 8);
}

/* A long double value's two slots. */
static void push_extended(void)
{
    b_push();
    b_push();
}

static void pop_extended(void)
{
    b_internal_pop(FALSE);
    b_internal_pop(FALSE);
}

/* The long double on top of the stack onto the x87 stack, its slots
   popped. */
static void load_extended(void)
{
    emit("\tfldt\t(%%esp)");
    pop_extended();
}

/* The x87 top, popped, into a new long double value. */
static void store_extended(void)
{
    push_extended();
    emit("\tfstpt\t(%%esp)");
}

void b_jump(const char *label)
{
    emit("\t\t\t\t# b_jump ( destination = %s )", label);
    emit("\tjmp\t%s", label);
}

/* A double is compared with zero on the x87; a NaN counts as non-zero. */
static void cond_jump_double(B_COND cond, const char *label, bool extended)
{
    if (extended) {
        load_extended();
    } else {
        emit("\tfldl\t(%%esp)");
        b_internal_pop(FALSE);
    }
    emit("\tfldz");
    if (cond == B_ZERO)
        emit("\tfxch\t%%st(1)");
    emit("\tfucompp");
    emit("\tfnstsw\t%%ax");
    emit("\tsahf");
    if (cond != B_ZERO) {
        emit("\tsetne\t%%al");
        emit("\tsetp\t%%dl");
        emit("\torl\t%%edx, %%eax");
        emit("\txorl\t$1, %%eax");
        emit("\ttestb\t%%al, %%al");
        emit("\tje\t%s", label);
    } else {
        char *skip = new_symbol();
        emit("\tj%s\t%s", "p", skip);
        emit("\tje\t%s", label);
        b_label(skip);
    }
}

void b_cond_jump(TYPETAG type, B_COND cond, const char *label)
{
    emitn("\t\t\t\t# b_cond_jump (");
    my_print_typetag(type);
    emit(", %s,", cond != B_ZERO ? "NON-ZERO" : "ZERO");
    emit("\t\t\t\t#              %s)", label);
    if (is_word_type(type) || is_char_type(type)) {
        const char *load = is_word_type(type) ? "l"
                           : ty_is_unsigned_tag(type) ? "zbl" : "sbl";
        emit("\tmov%s\t(%%esp), %%eax", load);
        b_internal_pop(FALSE);
        emit("\ttestl\t%%eax, %%eax");
        emit("\tj%s\t%s", cond != B_ZERO ? "ne" : "e", label);
    } else if (is_long_long_type(type)) {
        emit("\tmovl\t(%%esp), %%eax");
        emit("\torl\t4(%%esp), %%eax");
        b_internal_pop(FALSE);
        emit("\ttestl\t%%eax, %%eax");
        emit("\tj%s\t%s", cond != B_ZERO ? "ne" : "e", label);
    } else if (type == TYDOUBLE || type == TYLONGDOUBLE) {
        cond_jump_double(cond, label, type == TYLONGDOUBLE);
    } else {
        bug("b_cond_jump: illegal typetag");
    }
}

/* The jump of b_dispatch skips the branch, so it tests the negated
   relation: suffixes by operator, signed then unsigned. */
static const char *dispatch_skip_suffix(B_ARITH_REL_OP op, bool is_signed)
{
    switch (op) {
    case B_LT: return is_signed ? "ge" : "ae";
    case B_LE: return is_signed ? "g" : "a";
    case B_GT: return is_signed ? "le" : "be";
    case B_GE: return is_signed ? "l" : "b";
    case B_EQ: return "ne";
    case B_NE: return "e";
    default:
        bug("b_dispatch: illegal comparison operator: %s",
            b_arith_rel_op_string(op));
    }
}

/* The skip of a 64-bit dispatch step, after a subtraction of the two
   values through both words: value - constant for equality, < and >=,
   constant - value for > and <=, so that each relation is a sign (signed)
   or a borrow (unsigned), or a zero for equality. */
static void dispatch_long_long(B_ARITH_REL_OP op, bool is_signed, long long cmp_value,
                               const char *skip)
{
    unsigned long long bits = (unsigned long long) cmp_value;
    int low = (int) (unsigned int) (bits & 0xffffffffu), high = (int) (unsigned int) (bits >> 32);
    const char *less = is_signed ? "l" : "b", *not_less = is_signed ? "ge" : "ae";
    if (op == B_GT || op == B_LE) {
        emit("\tmovl\t$%d, %%eax", low);
        emit("\tmovl\t$%d, %%edx", high);
        emit("\tsubl\t(%%esp), %%eax");
        emit("\tsbbl\t4(%%esp), %%edx");
        emit("\tj%s\t%s", op == B_GT ? not_less : less, skip);
        return;
    }
    emit("\tmovl\t(%%esp), %%eax");
    emit("\tmovl\t4(%%esp), %%edx");
    emit("\tsubl\t$%d, %%eax", low);
    emit("\tsbbl\t$%d, %%edx", high);
    if (op == B_EQ || op == B_NE)
        emit("\torl\t%%edx, %%eax");
    emit("\tj%s\t%s", dispatch_skip_suffix(op, is_signed), skip);
}

void b_dispatch(B_ARITH_REL_OP op, TYPETAG type, long long cmp_value,
                const char *label, BOOLEAN pop_on_jump)
{
    char *skip = new_symbol();
    emitn("\t\t\t\t# b_dispatch ( %s,", b_arith_rel_op_string(op));
    my_print_typetag(type);
    if (is_long_long_type(type))
        emit(", %lld, %s, %s )", cmp_value, label,
             pop_on_jump ? "pop on jump" : "no pop on jump");
    else
        emit(", %d, %s, %s )", (int) cmp_value, label,
             pop_on_jump ? "pop on jump" : "no pop on jump");
    if (is_long_long_type(type)) {
        dispatch_long_long(op, !ty_is_unsigned_tag(type), cmp_value, skip);
        if (pop_on_jump)
            b_internal_pop(FALSE);
        b_jump(label);
        b_label(skip);
        return;
    }
    bool is_signed;
    if (type == TYSIGNEDLONGINT || type == TYSIGNEDINT)
        is_signed = true;
    else if (type == TYUNSIGNEDLONGINT || type == TYUNSIGNEDINT)
        is_signed = false;
    else
        bug("unsupported type in b_dispatch");
    const char *suffix = dispatch_skip_suffix(op, is_signed);
    emit("\tmovl\t(%%esp), %%edx");
    emit("\tmovl\t$%d, %%eax", (int) cmp_value);
    emit("\tcmpl\t%%eax, %%edx");
    emit("\tj%s\t%s", suffix, skip);
    if (pop_on_jump)
        b_internal_pop(FALSE);
    b_jump(label);
    b_label(skip);
}

bool b_dispatch_tables(void)
{
    return optimizing;
}

void b_dispatch_table(long long low, const std::vector<const char *> &labels,
                      const char *otherwise)
{
    emit("\t\t\t\t# b_dispatch_table (%lld, %zu entries, %s)", low, labels.size(), otherwise);
    if (asm_section != SEC_TEXT || labels.empty())
        bug("b_dispatch_table: no table or not in the text section");
    char *table = new_symbol();
    emit("\tmovl\t(%%esp), %%eax");
    b_internal_pop(FALSE);
    if (low != 0)
        emit("\tsubl\t$%d, %%eax", (int) low);
    emit("\tcmpl\t$%zu, %%eax", labels.size() - 1);
    emit("\tja\t%s", otherwise);
    emit("\tjmp\t*%s(,%%eax,4)", table);
    emit("\t.section\t.rodata");
    emit("\t.align\t4");
    b_label(table);
    for (const char *l : labels)
        emit("\t.long\t%s", l);
    enter_text();
}

void b_duplicate(TYPETAG type)
{
    comment_with_type("b_duplicate", type);
    const char *store;
    if (type == TYFLOAT || is_word_type(type)) {
        emit("\tmovl\t(%%esp), %%eax");
        store = "\tmovl\t%eax, (%esp)";
    } else if (type == TYDOUBLE) {
        emit("\tfldl\t(%%esp)");
        store = "\tfstpl\t(%esp)";
    } else if (type == TYLONGDOUBLE) {
        emit("\tfldt\t(%%esp)");
        store_extended();
        return;
    } else if (is_long_long_type(type)) {
        emit("\tmovl\t(%%esp), %%eax");
        emit("\tmovl\t4(%%esp), %%edx");
        b_push();
        emit("\tmovl\t%%eax, (%%esp)");
        emit("\tmovl\t%%edx, 4(%%esp)");
        return;
    } else if (is_short_type(type)) {
        emit("\tmov%swl\t(%%esp), %%eax", "z");
        store = "\tmovw\t%ax, (%esp)";
    } else if (is_char_type(type)) {
        emit("\tmov%sbl\t(%%esp), %%eax", ty_is_unsigned_tag(type) ? "z" : "s");
        store = "\tmovb\t%al, (%esp)";
    } else {
        bug("unsupported type in b_duplicate");
    }
    b_push();
    emit("%s", store);
}

/* Every value has an 8-byte slot, so the three slots are moved whole:
   the lowest two up by one slot, the third into the top one. */
void b_raise_third(void)
{
    emit("\t\t\t\t# b_raise_third ()");
    emit("\tmovl\t16(%%esp), %%eax");
    emit("\tmovl\t20(%%esp), %%edx");
    for (int from = 12; from >= 0; from -= 4) {
        emit("\tmovl\t%d(%%esp), %%ecx", from);
        emit("\tmovl\t%%ecx, %d(%%esp)", from + 8);
    }
    emit("\tmovl\t%%eax, (%%esp)");
    emit("\tmovl\t%%edx, 4(%%esp)");
}

void b_raise_second(void)
{
    emit("\t\t\t\t# b_raise_second ()");
    emit("\tmovl\t8(%%esp), %%eax");
    emit("\tmovl\t12(%%esp), %%edx");
    emit("\tmovl\t(%%esp), %%ecx");
    emit("\tmovl\t%%ecx, 8(%%esp)");
    emit("\tmovl\t4(%%esp), %%ecx");
    emit("\tmovl\t%%ecx, 12(%%esp)");
    emit("\tmovl\t%%eax, (%%esp)");
    emit("\tmovl\t%%edx, 4(%%esp)");
}

/* The raised value is first copied into new slots on top; then it and
   the values over it move up by its size, from the highest word down,
   over its old place, and the new slots go. */
void b_raise_block(int raised, int over)
{
    emit("\t\t\t\t# b_raise_block (%d, %d)", raised, over);
    if (raised % 8 != 0 || over % 8 != 0 || raised <= 0 || over <= 0)
        bug("b_raise_block: sizes not whole slots");
    for (int k = 0; k < raised; k += 8)
        b_push();
    for (int w = 0; w < raised; w += 4) {
        emit("\tmovl\t%d(%%esp), %%eax", raised + over + w);
        emit("\tmovl\t%%eax, %d(%%esp)", w);
    }
    for (int w = raised + over - 4; w >= 0; w -= 4) {
        emit("\tmovl\t%d(%%esp), %%eax", w);
        emit("\tmovl\t%%eax, %d(%%esp)", w + raised);
    }
    for (int k = 0; k < raised; k += 8)
        b_internal_pop(FALSE);
}

void b_push_ext_addr(const char *id)
{
    emit("\t\t\t\t# b_push_ext_addr (%s)", id);
    b_push();
    emit("\tmovl\t$%s, (%%esp)", id);
}

void b_push_loc_addr(int offset)
{
    emit("\t\t\t\t# b_push_loc_addr (offset = %d)", offset);
    emit("\tleal\t%d(%%ebp), %%eax", offset);
    b_push();
    emit("\tmovl\t%%eax, (%%esp)");
}

void b_push_aligned_loc_addr(int offset, unsigned int align)
{
    emit("\t\t\t\t# b_push_aligned_loc_addr (offset = %d, align = %u)", offset, align);
    emit("\tleal\t%d(%%ebp), %%eax", offset + (int) align - 1);
    emit("\tandl\t$%d, %%eax", -(int) align);
    b_push();
    emit("\tmovl\t%%eax, (%%esp)");
}

void b_offset(int offset)
{
    emit("\t\t\t\t# b_offset (offset = %d)", offset);
    emit("\tmovl\t(%%esp), %%eax");
    emit("\taddl\t$%d, %%eax", offset);
    emit("\tmovl\t%%eax, (%%esp)");
}

void b_deref(TYPETAG type)
{
    comment_with_type("b_deref", type);
    emit("\tmovl\t(%%esp), %%eax");
    if (type == TYFLOAT || is_word_type(type)) {
        emit("\tmovl\t(%%eax), %%edx");
        emit("\tmovl\t%%edx, (%%esp)");
    } else if (type == TYDOUBLE) {
        emit("\tfldl\t(%%eax)");
        emit("\tfstpl\t(%%esp)");
    } else if (type == TYLONGDOUBLE) {
        /* the address's slot and one more */
        emit("\tfldt\t(%%eax)");
        b_push();
        emit("\tfstpt\t(%%esp)");
    } else if (is_long_long_type(type)) {
        emit("\tmovl\t(%%eax), %%edx");
        emit("\tmovl\t%%edx, (%%esp)");
        emit("\tmovl\t4(%%eax), %%edx");
        emit("\tmovl\t%%edx, 4(%%esp)");
    } else if (is_short_type(type)) {
        emit("\tmov%swl\t(%%eax), %%edx", "z");
        emit("\tmovw\t%%dx, (%%esp)");
    } else if (is_char_type(type)) {
        emit("\tmov%sbl\t(%%eax), %%edx", ty_is_unsigned_tag(type) ? "z" : "s");
        emit("\tmovb\t%%dl, (%%esp)");
    } else {
        bug("unsupported type in b_deref");
    }
}

void b_push_const_int(int value)
{
    emit("\t\t\t\t# b_push_const_int (%d)", value);
    emit("\tmovl\t$%d, %%eax", value);
    b_push();
    emit("\tmovl\t%%eax, (%%esp)");
}

void b_push_const_long_long(long long value)
{
    unsigned long long bits = (unsigned long long) value;
    emit("\t\t\t\t# b_push_const_long_long (%lld)", value);
    b_push();
    emit("\tmovl\t$%d, (%%esp)", (int) (unsigned int) (bits & 0xffffffffu));
    emit("\tmovl\t$%d, 4(%%esp)", (int) (unsigned int) (bits >> 32));
}

/* Each double constant gets its own read-only entry; equal ones are not
   shared. */
void b_push_const_double(double value)
{
    if (asm_section != SEC_TEXT)
        bug("non-text assembler section in b_push_const_double");
    emit("\t\t\t\t# b_push_const_double (%.16e)", value);
    emit("\t.section\t.rodata");
    emit("\t.align\t%d", 8);
    char *label = new_symbol();
    b_label(label);
    b_alloc_double(value);
    enter_text();
    emit("\tfldl\t%s", label);
    b_push();
    emit("\tfstpl\t(%%esp)");
}

void b_push_const_long_double(long double value)
{
    if (asm_section != SEC_TEXT)
        bug("non-text assembler section in b_push_const_long_double");
    emit("\t\t\t\t# b_push_const_long_double (%.20Le)", value);
    emit("\t.section\t.rodata");
    emit("\t.align\t%d", 4);
    char *label = new_symbol();
    b_label(label);
    b_alloc_long_double(value);
    enter_text();
    emit("\tfldt\t%s", label);
    store_extended();
}

void b_push_const_string(const char *string)
{
    emit("\t\t\t\t# b_push_const_string (\"%s\")", string);
    if (asm_section != SEC_TEXT)
        bug("non-text assembler section in b_push_const_string");
    char *label = rodata_string(string);
    enter_text();
    b_push_ext_addr(label);
}

void b_push_const_wide_string(const unsigned int *codes, size_t n)
{
    emit("\t\t\t\t# b_push_const_wide_string (%zu)", n);
    if (asm_section != SEC_TEXT)
        bug("non-text assembler section in b_push_const_wide_string");
    char *label = rodata_wide_string(codes, n);
    enter_text();
    b_push_ext_addr(label);
}

/* Both stores write the fetched value: to the object, and into the slot
   that held its address, which becomes the result.  For a double the
   first store keeps the value on the x87 stack and the second pops it. */
void b_assign(TYPETAG type)
{
    comment_with_type("b_assign", type);
    const char *fetch, *store;
    if (type == TYFLOAT || is_word_type(type)) {
        fetch = "\tmovl\t(%esp), %edx";
        store = "\tmovl\t%%edx, %s";
    } else if (is_short_type(type)) {
        fetch = "\tmovzwl\t(%esp), %edx";
        store = "\tmovw\t%%dx, %s";
    } else if (is_char_type(type)) {
        fetch = "\tmovzbl\t(%esp), %edx";
        store = "\tmovb\t%%dl, %s";
    } else if (type == TYDOUBLE) {
        emit("\tfldl\t(%%esp)");
        b_internal_pop(FALSE);
        emit("\tmovl\t(%%esp), %%eax");
        emit("\tfstl\t%s", "(%eax)");
        emit("\tfstpl\t%s", "(%esp)");
        return;
    } else if (type == TYLONGDOUBLE) {
        /* no 80-bit store keeps the value: a copy is stored */
        load_extended();
        emit("\tmovl\t(%%esp), %%eax");
        emit("\tfld\t%%st(0)");
        emit("\tfstpt\t(%%eax)");
        b_push();
        emit("\tfstpt\t(%%esp)");
        return;
    } else if (is_long_long_type(type)) {
        emit("\tmovl\t(%%esp), %%edx");
        emit("\tmovl\t4(%%esp), %%ecx");
        b_internal_pop(FALSE);
        emit("\tmovl\t(%%esp), %%eax");
        emit("\tmovl\t%%edx, (%%eax)");
        emit("\tmovl\t%%ecx, 4(%%eax)");
        emit("\tmovl\t%%edx, (%%esp)");
        emit("\tmovl\t%%ecx, 4(%%esp)");
        return;
    } else {
        bug("unsupported type in b_assign");
    }
    emit("%s", fetch);
    b_internal_pop(FALSE);
    emit("\tmovl\t(%%esp), %%eax");
    emit(store, "(%eax)");
    emit(store, "(%esp)");
}

/* The load and store instructions of a bit-field's unit of size bytes,
   which is fetched into %edx and stored from it through %eax. */
static const char *unit_load(unsigned int size)
{
    return size == 4 ? "movl" : size == 2 ? "movzwl" : "movzbl";
}

static const char *unit_store(unsigned int size)
{
    return size == 4 ? "movl\t%edx" : size == 2 ? "movw\t%dx" : "movb\t%dl";
}

static unsigned int field_mask(unsigned int width)
{
    return width >= 32 ? 0xffffffffu : (1u << width) - 1;
}

/* The field at shift in %edx, extended into %ecx. */
static void extract_field(unsigned int shift, unsigned int width, BOOLEAN is_signed)
{
    emit("\tmovl\t%%edx, %%ecx");
    if (is_signed) {
        if (32 - shift - width != 0)
            emit("\tshll\t$%u, %%ecx", 32 - shift - width);
        if (width != 32)
            emit("\tsarl\t$%u, %%ecx", 32 - width);
        return;
    }
    if (shift != 0)
        emit("\tshrl\t$%u, %%ecx", shift);
    if (width != 32)
        emit("\tandl\t$%u, %%ecx", field_mask(width));
}

/* Puts the low bits of %ecx into the field of the unit in %edx, stores
   the unit at (%eax), and leaves the field's new value in %ecx. */
static void insert_field(unsigned int size, unsigned int shift, unsigned int width,
                         BOOLEAN is_signed)
{
    unsigned int mask = field_mask(width) << shift;
    if (width != 32) {
        emit("\tandl\t$%u, %%edx", ~mask);
        if (shift != 0)
            emit("\tshll\t$%u, %%ecx", shift);
        emit("\tandl\t$%u, %%ecx", mask);
        emit("\torl\t%%ecx, %%edx");
    } else {
        emit("\tmovl\t%%ecx, %%edx");
    }
    emit("\t%s, (%%eax)", unit_store(size));
    extract_field(shift, width, is_signed);
}

/* A unit of size 5 (a bit-field of a packed record across five bytes)
   is the dword at (%eax) and the byte after it, the field at shift in
   them.  The dword's bits from shift up are fetched into %edx, with the
   byte's below them; the field is then at 0 in %edx. */
static unsigned int load_unit(unsigned int size, unsigned int shift)
{
    if (size != 5) {
        emit("	%s	(%%eax), %%edx", unit_load(size));
        return shift;
    }
    emit("	movl	(%%eax), %%edx");
    emit("	movzbl	4(%%eax), %%ecx");
    emit("	shrdl	$%u, %%ecx, %%edx", shift);
    return 0;
}

/* insert_field for a unit of size 5: rotated by shift, the value's bits
   lie where the field's do in the dword and in the byte after it, and
   each is changed by the bits in which it differs from them. */
static void insert_wide_field(unsigned int shift, unsigned int width, BOOLEAN is_signed)
{
    emit("	roll	$%u, %%ecx", shift);
    emit("	movl	(%%eax), %%edx");
    emit("	xorl	%%ecx, %%edx");
    emit("	andl	$%u, %%edx", 0xffffffffu << shift);
    emit("	xorl	%%edx, (%%eax)");
    emit("	movzbl	4(%%eax), %%edx");
    emit("	xorl	%%ecx, %%edx");
    emit("	andl	$%u, %%edx", field_mask(shift + width - 32));
    emit("	xorb	%%dl, 4(%%eax)");
    emit("	rorl	$%u, %%ecx", shift);
    emit("	movl	%%ecx, %%edx");
    extract_field(0, width, is_signed);
}

/* Comment line of the bit-field operations. */
static void comment_bitfield(const char *name, unsigned int size, unsigned int shift,
                             unsigned int width, BOOLEAN is_signed)
{
    emit("\t\t\t\t# %s (size = %u, shift = %u, width = %u, %s)", name, size,
         shift, width, is_signed ? "signed" : "unsigned");
}

void b_bitfield_load(unsigned int size, unsigned int shift, unsigned int width,
                     BOOLEAN is_signed)
{
    comment_bitfield("b_bitfield_load", size, shift, width, is_signed);
    emit("\tmovl\t(%%esp), %%eax");
    extract_field(load_unit(size, shift), width, is_signed);
    emit("\tmovl\t%%ecx, (%%esp)");
}

void b_bitfield_store(unsigned int size, unsigned int shift, unsigned int width,
                      BOOLEAN is_signed)
{
    comment_bitfield("b_bitfield_store", size, shift, width, is_signed);
    emit("\tmovl\t(%%esp), %%ecx");
    b_internal_pop(FALSE);
    emit("\tmovl\t(%%esp), %%eax");
    if (size == 5) {
        insert_wide_field(shift, width, is_signed);
    } else {
        emit("\t%s\t(%%eax), %%edx", unit_load(size));
        insert_field(size, shift, width, is_signed);
    }
    emit("\tmovl\t%%ecx, (%%esp)");
}

void b_bitfield_inc_dec(unsigned int size, unsigned int shift, unsigned int width,
                        BOOLEAN is_signed, B_INC_DEC_OP idop)
{
    comment_bitfield("b_bitfield_inc_dec", size, shift, width, is_signed);
    bool pre = idop == B_PRE_INC || idop == B_PRE_DEC;
    const char *op = idop == B_PRE_INC || idop == B_POST_INC ? "addl" : "subl";
    emit("\tmovl\t(%%esp), %%eax");
    extract_field(load_unit(size, shift), width, is_signed);
    if (!pre)
        emit("\tmovl\t%%ecx, (%%esp)");
    emit("\t%s\t$1, %%ecx", op);
    if (size == 5) {
        insert_wide_field(shift, width, is_signed);
    } else {
        emit("\t%s\t(%%eax), %%edx", unit_load(size));
        insert_field(size, shift, width, is_signed);
    }
    if (pre)
        emit("\tmovl\t%%ecx, (%%esp)");
}

/* Copies size bytes from the address in %edx to the one in %eax; %esi
   and %edi are the caller's, so they are saved around the copy. */
static void copy_bytes(unsigned int size)
{
    emit("\tpushl\t%%esi");
    emit("\tpushl\t%%edi");
    emit("\tmovl\t%%edx, %%esi");
    emit("\tmovl\t%%eax, %%edi");
    emit("\tmovl\t$%u, %%ecx", size);
    emit("\tcld");
    emit("\trep movsb");
    emit("\tpopl\t%%edi");
    emit("\tpopl\t%%esi");
}

/* The source's address is on top, the destination's under it, which
   stays as the value. */
void b_copy_block(unsigned int size)
{
    emit("\t\t\t\t# b_copy_block (size = %u)", size);
    emit("\tmovl\t(%%esp), %%edx");
    b_internal_pop(FALSE);
    emit("\tmovl\t(%%esp), %%eax");
    copy_bytes(size);
}

void b_clear_block(unsigned int size)
{
    emit("\t\t\t\t# b_clear_block (size = %u)", size);
    emit("\tmovl\t(%%esp), %%edx");
    b_internal_pop(FALSE);
    emit("\tpushl\t%%edi");
    emit("\tmovl\t%%edx, %%edi");
    emit("\tmovl\t$%u, %%ecx", size);
    emit("\txorl\t%%eax, %%eax");
    emit("\tcld");
    emit("\trep stosb");
    emit("\tpopl\t%%edi");
}

void b_trap(void)
{
    emit("\t\t\t\t# b_trap");
    b_internal_pop(FALSE);
    emit("\tud2");
}

/* ---- arithmetic, conversion, frames and calls ---- */

/* Comment line "# NAME (OP, tag" with the operator's own spaces; the
   caller completes it. */
static void comment_with_op(const char *name, B_ARITH_REL_OP arop,
                            TYPETAG type)
{
    emitn("\t\t\t\t# %s (%s, ", name, b_arith_rel_op_string(arop));
    my_print_typetag(type);
}

/* The integers held in a word; an enumeration's objects are ints. */
static bool is_signed_int_type(TYPETAG t)
{
    return (ty_is_integer_of_size(t, 4) && !ty_is_unsigned_tag(t)) || t == TYENUM;
}

static bool is_unsigned_int_type(TYPETAG t)
{
    return ty_is_integer_of_size(t, 4) && ty_is_unsigned_tag(t);
}

static bool is_int_type(TYPETAG t)
{
    return is_signed_int_type(t) || is_unsigned_int_type(t);
}

/* The x87 values the back end loads and stores: long double is not one. */
static bool is_floating_type(TYPETAG t)
{
    return ty_is_floating_tag(t) && t != TYLONGDOUBLE;
}

/* The x87 size letter of a single or a double in memory. */
static const char *fp_size(TYPETAG t)
{
    return t == TYFLOAT ? "s" : "l";
}

/* The x87 rounds to nearest, but C truncates a floating value stored as
   an integer: switch the rounding to toward-zero for that one store.  A
   temporary slot keeps the saved control word in bytes 6-7 and the
   modified one in bytes 4-5; the value's own slot is then at 8(%esp). */
static void set_fpu_control(void)
{
    b_push();
    emit("\tfnstcw\t6(%%esp)");
    emit("\tmovzwl\t6(%%esp), %%eax");
    emit("\tmovb\t$12, %%ah");
    emit("\tmovw\t%%ax, 4(%%esp)");
    emit("\tfldcw\t4(%%esp)");
}

static void restore_fpu_control(void)
{
    emit("\tfldcw\t6(%%esp)");
    b_internal_pop(FALSE);
}

/* A float constant in read-only data (the code goes on after it); its
   label. */
static char *rodata_float(float value)
{
    if (asm_section != SEC_TEXT)
        bug("non-text assembler section in b_convert");
    emit("\t.section\t.rodata");
    emit("\t.align\t4");
    char *label = new_symbol();
    b_label(label);
    b_alloc_float(value);
    enter_text();
    return label;
}

/* The x87 top, popped, as a long double in the value's slot and one
   more. */
static void widen_to_extended(void)
{
    b_push();
    emit("\tfstpt\t(%%esp)");
}

/* The slot's low word sign-extended into its high word. */
static void extend_sign(void)
{
    emit("\tmovl\t(%%esp), %%eax");
    emit("\tcltd");
    emit("\tmovl\t%%edx, 4(%%esp)");
}

/* From a signed integer (or a character already widened to one). */
static void convert_from_signed(TYPETAG to_type, bool from_char)
{
    if (is_long_long_type(to_type)) {
        extend_sign();
    } else if (is_floating_type(to_type)) {
        emit("\tfildl\t(%%esp)");
        emit("\tfstp%s\t(%%esp)", fp_size(to_type));
    } else if (to_type == TYLONGDOUBLE) {
        emit("\tfildl\t(%%esp)");
        widen_to_extended();
    } else if (is_int_type(to_type) || is_char_type(to_type) ||
               is_short_type(to_type) || (to_type == TYPTR && !from_char)) {
        /* the low bytes of the slot already hold the result */
    } else {
        bug("unsupported destination type in b_convert");
    }
}

/* An unsigned word is loaded as a 64-bit integer with a cleared high
   word, so that values of 2^31 and above stay positive. */
static void convert_from_unsigned(TYPETAG to_type)
{
    if (is_long_long_type(to_type)) {
        emit("\tmovl\t$0, 4(%%esp)");
    } else if (is_floating_type(to_type) || to_type == TYLONGDOUBLE) {
        emit("\tmovl\t$0, 4(%%esp)");
        emit("\tfildll\t(%%esp)");
        if (to_type == TYLONGDOUBLE)
            widen_to_extended();
        else
            emit("\tfstp%s\t(%%esp)", fp_size(to_type));
    } else if (is_char_type(to_type) || is_short_type(to_type) ||
               to_type == TYPTR || (is_int_type(to_type) && capabilities.unsigned_to_int)) {
        /* the low bytes of the slot already hold the result */
    } else {
        bug("unsupported destination type in b_convert");
    }
}

/* From a 64-bit integer: the x87 loads it exactly, and an unsigned one
   with the top bit set, loaded as negative, gets 2^64 added; the one
   rounding is the store's.  The integer types take the low bytes. */
static void convert_from_long_long(TYPETAG from_type, TYPETAG to_type)
{
    if (is_floating_type(to_type) || to_type == TYLONGDOUBLE) {
        emit("\tfildll\t(%%esp)");
        if (ty_is_unsigned_tag(from_type)) {
            char *done = new_symbol();
            emit("\tcmpl\t$0, 4(%%esp)");
            emit("\tjns\t%s", done);
            emit("\tfadds\t%s", rodata_float(18446744073709551616.0f));
            b_label(done);
        }
        if (to_type == TYLONGDOUBLE)
            widen_to_extended();
        else
            emit("\tfstp%s\t(%%esp)", fp_size(to_type));
    } else if (!is_int_type(to_type) && !is_char_type(to_type) && !is_short_type(to_type)
               && !is_long_long_type(to_type) && to_type != TYPTR) {
        bug("unsupported destination type in b_convert");
    }
}

/* To an unsigned long long, a value from 2^63 on is stored less 2^63,
   which the top bit then adds back. */
static void store_unsigned_long_long(void)
{
    char *big = new_symbol(), *done = new_symbol();
    char *two63 = rodata_float(9223372036854775808.0f);
    emit("\tflds\t%s", two63);
    emit("\tfucomp\t%%st(1)");
    emit("\tfnstsw\t%%ax");
    emit("\tsahf");
    emit("\tjbe\t%s", big);
    set_fpu_control();
    emit("\tfistpll\t%d(%%esp)", 8);
    restore_fpu_control();
    b_jump(done);
    b_label(big);
    emit("\tfsubs\t%s", two63);
    set_fpu_control();
    emit("\tfistpll\t%d(%%esp)", 8);
    restore_fpu_control();
    emit("\txorl\t$%d, 4(%%esp)", INT32_MIN);
    b_label(done);
}

/* To an unsigned destination the store is 64 bits wide into the whole
   slot, so values up to 2^32 - 1 do not overflow. */
static void convert_from_floating(TYPETAG from_type, TYPETAG to_type)
{
    if (from_type == TYLONGDOUBLE) {
        /* the value's upper slot is the result's */
        emit("\tfldt\t(%%esp)");
        b_internal_pop(FALSE);
    } else {
        emit("\tfld%s\t(%%esp)", fp_size(from_type));
    }
    if (to_type == TYLONGDOUBLE) {
        widen_to_extended();
    } else if (to_type == TYUNSIGNEDLONGLONGINT) {
        store_unsigned_long_long();
    } else if (to_type == TYSIGNEDLONGLONGINT) {
        set_fpu_control();
        emit("\tfistpll\t%d(%%esp)", 8);
        restore_fpu_control();
    } else if (is_floating_type(to_type)) {
        emit("\tfstp%s\t(%%esp)", fp_size(to_type));
    } else if (is_signed_int_type(to_type) || is_char_type(to_type)
               || is_short_type(to_type)) {
        set_fpu_control();
        emit("\tfistpl\t%d(%%esp)", 8);
        restore_fpu_control();
    } else if (is_unsigned_int_type(to_type)) {
        set_fpu_control();
        emit("\tfistpll\t%d(%%esp)", 8);
        restore_fpu_control();
    } else {
        bug("unsupported destination type in b_convert");
    }
}

void b_convert(TYPETAG from_type, TYPETAG to_type)
{
    emitn("\t\t\t\t# b_convert (");
    my_print_typetag(from_type);
    emitn(" -> ");
    my_print_typetag(to_type);
    emit(")");
    if (from_type == to_type)
        return;
    if (is_char_type(from_type)) {
        emit("\tmovzbl\t(%%esp), %%eax");
        emit("\tmov%sbl\t%%al, %%eax", from_type == TYSIGNEDCHAR ? "s" : "z");
        emit("\tmovl\t%%eax, (%%esp)");
        if (to_type == TYPTR)
            bug("unsupported conversion type in b_convert");
        convert_from_signed(to_type, true);
    } else if (is_short_type(from_type) && capabilities.short_values) {
        emit("\tmov%swl\t(%%esp), %%eax", from_type == TYUNSIGNEDSHORTINT ? "z" : "s");
        emit("\tmovl\t%%eax, (%%esp)");
        convert_from_signed(to_type, false);
    } else if (is_signed_int_type(from_type)) {
        convert_from_signed(to_type, false);
    } else if (is_unsigned_int_type(from_type)) {
        convert_from_unsigned(to_type);
    } else if (is_long_long_type(from_type)) {
        convert_from_long_long(from_type, to_type);
    } else if (is_floating_type(from_type) || from_type == TYLONGDOUBLE) {
        convert_from_floating(from_type, to_type);
    } else if (from_type == TYPTR && is_long_long_type(to_type)) {
        /* widened with its sign, as gcc widens a pointer */
        extend_sign();
    } else if (from_type == TYPTR && (is_word_type(to_type)
                                      || is_char_type(to_type)
                                      || is_short_type(to_type))) {
        /* a pointer keeps its bits */
    } else {
        bug("unsupported source type in b_convert");
    }
}

void b_negate(TYPETAG type)
{
    comment_with_type("b_negate", type);
    if (is_long_long_type(type)) {
        emit("\tnegl\t(%%esp)");
        emit("\tadcl\t$0, 4(%%esp)");
        emit("\tnegl\t4(%%esp)");
    } else if (is_int_type(type)) {
        emit("\tmovl\t(%%esp), %%eax");
        emit("\tnegl\t%%eax");
        emit("\tmovl\t%%eax, (%%esp)");
    } else if (type == TYDOUBLE) {
        emit("\tfldl\t(%%esp)");
        emit("\tfchs");
        emit("\tfstpl\t(%%esp)");
    } else if (type == TYLONGDOUBLE) {
        emit("\tfldt\t(%%esp)");
        emit("\tfchs");
        emit("\tfstpt\t(%%esp)");
    } else {
        bug("unsupported type in b_negate");
    }
}

void b_abs(TYPETAG type)
{
    comment_with_type("b_abs", type);
    if (type == TYDOUBLE) {
        emit("\tfldl\t(%%esp)");
        emit("\tfabs");
        emit("\tfstpl\t(%%esp)");
    } else if (type == TYLONGDOUBLE) {
        emit("\tfldt\t(%%esp)");
        emit("\tfabs");
        emit("\tfstpt\t(%%esp)");
    } else {
        bug("unsupported type in b_abs");
    }
}

void b_complement(TYPETAG type)
{
    comment_with_type("b_complement", type);
    if (!is_int_type(type) && !is_long_long_type(type))
        bug("unsupported type in b_complement");
    emit("\tnotl\t(%%esp)");
    if (is_long_long_type(type))
        emit("\tnotl\t4(%%esp)");
}

/* A NaN is not equal to zero, so its negation is 0. */
void b_logical_not(TYPETAG type)
{
    comment_with_type("b_logical_not", type);
    if (is_int_type(type) || type == TYPTR) {
        emit("\tcmpl\t$0, (%%esp)");
        emit("\tsete\t%%al");
    } else if (is_long_long_type(type)) {
        emit("\tmovl\t(%%esp), %%eax");
        emit("\torl\t4(%%esp), %%eax");
        emit("\tsete\t%%al");
    } else if (type == TYDOUBLE || type == TYLONGDOUBLE) {
        if (type == TYLONGDOUBLE) {
            emit("\tfldt\t(%%esp)");
            b_internal_pop(FALSE);
        } else {
            emit("\tfldl\t(%%esp)");
        }
        emit("\tfldz");
        emit("\tfucompp");
        emit("\tfnstsw\t%%ax");
        emit("\tsahf");
        emit("\tsete\t%%al");
        emit("\tsetnp\t%%dl");
        emit("\tandl\t%%edx, %%eax");
    } else {
        bug("unsupported type in b_logical_not");
    }
    emit("\tmovzbl\t%%al, %%eax");
    emit("\tmovl\t%%eax, (%%esp)");
}

/* Word and character objects step in %eax; the slot gets the new value
   before the object (pre-forms) or the old value first (post-forms).  A
   _Bool holds 0 or 1: ++ makes it 1 and -- flips it. */
static void inc_dec_integer(TYPETAG type, bool pre, const char *op,
                            unsigned int step)
{
    if (type == TYBOOL) {
        op = strcmp(op, "add") == 0 ? "or" : "xor";
        step = 1;
    }
    const char *load = is_word_type(type) ? "l"
                       : is_char_type(type) && ty_is_unsigned_tag(type) ? "zbl"
                       : is_char_type(type) ? "sbl"
                       : type == TYUNSIGNEDSHORTINT ? "zwl" : "swl";
    const char *store = is_word_type(type) ? "l\t%eax"
                        : is_char_type(type) ? "b\t%al" : "w\t%ax";
    emit("\tmov%s\t(%%edx), %%eax", load);
    if (pre) {
        emit("\t%sl\t$%u, %%eax", op, step);
        emit("\tmov%s, (%%esp)", store);
    } else {
        emit("\tmov%s, (%%esp)", store);
        emit("\t%sl\t$%u, %%eax", op, step);
    }
    emit("\tmov%s, (%%edx)", store);
}

/* A 64-bit object steps through its two words with the carry; the slot
   gets its value before or after. */
static void inc_dec_long_long(bool pre, bool inc)
{
    const char *op = inc ? "add" : "sub", *carry = inc ? "adc" : "sbb";
    if (pre) {
        emit("\t%sl\t$1, (%%edx)", op);
        emit("\t%sl\t$0, 4(%%edx)", carry);
    }
    emit("\tmovl\t(%%edx), %%eax");
    emit("\tmovl\t%%eax, (%%esp)");
    emit("\tmovl\t4(%%edx), %%eax");
    emit("\tmovl\t%%eax, 4(%%esp)");
    if (!pre) {
        emit("\t%sl\t$1, (%%edx)", op);
        emit("\t%sl\t$0, 4(%%edx)", carry);
    }
}

/* Floating objects step on the x87.  The assembler reads "fsubrp %st,
   %st(1)" as st(1) - st, which leaves old - 1 for a decrement. */
static void inc_dec_floating(TYPETAG type, bool pre, const char *op)
{
    const char *sz = fp_size(type);
    emit("\tfld%s\t(%%edx)", sz);
    if (pre) {
        emit("\tfld1");
        emit("\tf%sp\t%%st, %%st(1)", op);
        emit("\tfst%s\t(%%esp)", sz);
    } else {
        emit("\tfst%s\t(%%esp)", sz);
        emit("\tfld1");
        emit("\tf%sp\t%%st, %%st(1)", op);
    }
    emit("\tfstp%s\t(%%edx)", sz);
}

/* The same for a long double, whose store always pops: a copy is
   stored.  The address's slot and one more take the value. */
static void inc_dec_extended(bool pre, bool inc)
{
    const char *op = inc ? "add" : "subr";
    emit("\tfldt\t(%%edx)");
    if (pre) {
        emit("\tfld1");
        emit("\tf%sp\t%%st, %%st(1)", op);
        emit("\tfld\t%%st(0)");
        emit("\tfstpt\t(%%edx)");
        widen_to_extended();
    } else {
        emit("\tfld\t%%st(0)");
        widen_to_extended();
        emit("\tfld1");
        emit("\tf%sp\t%%st, %%st(1)", op);
        emit("\tfstpt\t(%%edx)");
    }
}

void b_inc_dec(TYPETAG type, B_INC_DEC_OP idop, unsigned int size)
{
    static const char *const idop_text[] = {
        "PRE-INC", "POS-INC", "PRE-DEC", "POST-DEC"
    };
    if ((unsigned int)idop > 3)
        bug("unrecognized idop in b_inc_dec");
    emitn("\t\t\t\t# b_inc_dec (");
    my_print_typetag(type);
    emit(", %s)", idop_text[idop]);
    if (asm_section != SEC_TEXT)
        bug("non-text assembler section in b_inc_dec");
    bool inc = idop == B_PRE_INC || idop == B_POST_INC;
    bool pre = idop == B_PRE_INC || idop == B_PRE_DEC;
    const char *op = inc ? "add" : is_floating_type(type) ? "subr" : "sub";
    emit("\tmovl\t(%%esp), %%edx");
    if (is_word_type(type) || is_char_type(type)
        || (is_short_type(type) && capabilities.short_values))
        inc_dec_integer(type, pre, op, type == TYPTR ? size : 1);
    else if (is_long_long_type(type))
        inc_dec_long_long(pre, inc);
    else if (is_floating_type(type))
        inc_dec_floating(type, pre, op);
    else if (type == TYLONGDOUBLE)
        inc_dec_extended(pre, inc);
    else
        bug("unsupported type in b_inc_dec");
}

/* Condition suffixes of the integer comparisons, B_LT to B_NE. */
static const char *const int_cond_signed[] = {
    "l", "le", "g", "ge", "e", "ne"
};
static const char *const int_cond_unsigned[] = {
    "b", "be", "a", "ae", "e", "ne"
};

static bool is_relational_op(B_ARITH_REL_OP arop)
{
    return arop >= B_LT && arop <= B_NE;
}

/* Right operand in %ecx, left in %eax; the result replaces the left. */
static void arith_rel_integer(B_ARITH_REL_OP arop, TYPETAG type)
{
    bool is_signed = is_signed_int_type(type);
    emit("\tmovl\t(%%esp), %%ecx");
    b_internal_pop(FALSE);
    emit("\tmovl\t(%%esp), %%eax");
    switch (arop) {
    case B_ADD:
    case B_SUB:
    case B_MULT:
        emit("\t%sl\t%%ecx, %%eax",
             arop == B_ADD ? "add" : arop == B_SUB ? "sub" : "imul");
        emit("\tmovl\t%%eax, (%%esp)");
        break;
    case B_DIV:
    case B_MOD:
        /* widen the dividend into %edx:%eax */
        if (is_signed) {
            emit("\tmovl\t%%eax, %%edx");
            emit("\tsarl\t$31, %%edx");
        } else {
            emit("\tmovl\t$0, %%edx");
        }
        emit("\t%sdivl\t%%ecx", is_signed ? "i" : "");
        emit("\tmovl\t%%e%sx, (%%esp)", arop == B_DIV ? "a" : "d");
        break;
    case B_LT:
    case B_LE:
    case B_GT:
    case B_GE:
    case B_EQ:
    case B_NE:
        emit("\tcmpl\t%%ecx, %%eax");
        emit("\tset%s\t%%al", (is_signed ? int_cond_signed
                               : int_cond_unsigned)[arop - B_LT]);
        emit("\tmovzbl\t%%al, %%eax");
        emit("\tmovl\t%%eax, (%%esp)");
        break;
    case B_LSHIFT:
    case B_RSHIFT:
        emit("\t%sl\t%%cl, %%eax", arop == B_LSHIFT ? "sal"
                                   : is_signed ? "sar" : "shr");
        emit("\tmovl\t%%eax, (%%esp)");
        break;
    case B_BITAND:
    case B_BITXOR:
    case B_BITOR:
        emit("\t%sl\t%%ecx, %%eax", arop == B_BITAND ? "and"
                                    : arop == B_BITXOR ? "xor" : "or");
        emit("\tmovl\t%%eax, (%%esp)");
        break;
    default:
        bug("unsupported op or op incompatible with type in b_arith_rel_op");
    }
}

/* The C runtime's 64-bit division helpers, which gcc -m32 calls too:
   quotient and remainder, signed then unsigned. */
static const char *long_long_divider(B_ARITH_REL_OP arop, bool is_signed)
{
    if (arop == B_DIV)
        return is_signed ? "__divdi3" : "__udivdi3";
    return is_signed ? "__moddi3" : "__umoddi3";
}

/* [l, r] -> [l / r] or [l % r] through the helper, whose two 64-bit
   arguments are copied to a 16-byte aligned area below the saved stack
   pointer, as b_alloc_arglist places a call's; the result comes back in
   %edx:%eax. */
static void divide_long_long(B_ARITH_REL_OP arop, bool is_signed)
{
    emit("\tmovl\t%%esp, %%eax");
    emit("\tsubl\t$4, %%esp");
    emit("\tandl\t$-16, %%esp");
    emit("\tmovl\t%%eax, (%%esp)");
    emit("\tsubl\t$16, %%esp");
    for (int word = 0; word < 4; word++) {
        /* the left operand's words, then the right's */
        emit("\tmovl\t%d(%%eax), %%ecx", word < 2 ? 8 + 4 * word : 4 * (word - 2));
        emit("\tmovl\t%%ecx, %d(%%esp)", 4 * word);
    }
    emit("\tcall\t%s", long_long_divider(arop, is_signed));
    emit("\taddl\t$16, %%esp");
    emit("\tmovl\t(%%esp), %%esp");
    b_internal_pop(FALSE);
    emit("\tmovl\t%%eax, (%%esp)");
    emit("\tmovl\t%%edx, 4(%%esp)");
}

/* A 64-bit shift of the left operand in %edx:%eax by the count in %cl
   (0 to 63): the double shift moves bits between the words by the count
   modulo 32, and a count from 32 on moves a whole word over. */
static void shift_long_long(B_ARITH_REL_OP arop, bool is_signed)
{
    char *done = new_symbol();
    if (arop == B_LSHIFT) {
        emit("\tshldl\t%%cl, %%eax, %%edx");
        emit("\tsall\t%%cl, %%eax");
    } else {
        emit("\tshrdl\t%%cl, %%edx, %%eax");
        emit("\t%sl\t%%cl, %%edx", is_signed ? "sar" : "shr");
    }
    emit("\ttestb\t$32, %%cl");
    emit("\tje\t%s", done);
    if (arop == B_LSHIFT) {
        emit("\tmovl\t%%eax, %%edx");
        emit("\txorl\t%%eax, %%eax");
    } else {
        emit("\tmovl\t%%edx, %%eax");
        if (is_signed)
            emit("\tsarl\t$31, %%edx");
        else
            emit("\txorl\t%%edx, %%edx");
    }
    b_label(done);
}

/* Comparisons of 64-bit values: l - r through both words leaves the
   sign (signed) or the borrow (unsigned) of l < r, so > and <= subtract
   the other way round; equality tests both words. */
static void compare_long_long(B_ARITH_REL_OP arop, bool is_signed)
{
    if (arop == B_EQ || arop == B_NE) {
        emit("\tmovl\t8(%%esp), %%eax");
        emit("\tmovl\t12(%%esp), %%edx");
        emit("\txorl\t(%%esp), %%eax");
        emit("\txorl\t4(%%esp), %%edx");
        emit("\torl\t%%edx, %%eax");
        emit("\tset%s\t%%al", arop == B_EQ ? "e" : "ne");
    } else {
        bool swapped = arop == B_GT || arop == B_LE;
        int minuend = swapped ? 0 : 8, subtrahend = swapped ? 8 : 0;
        emit("\tmovl\t%d(%%esp), %%eax", minuend);
        emit("\tmovl\t%d(%%esp), %%edx", minuend + 4);
        emit("\tcmpl\t%d(%%esp), %%eax", subtrahend);
        emit("\tsbbl\t%d(%%esp), %%edx", subtrahend + 4);
        bool less = arop == B_LT || arop == B_GT;
        emit("\tset%s\t%%al", less ? (is_signed ? "l" : "b") : (is_signed ? "ge" : "ae"));
    }
    b_internal_pop(FALSE);
    emit("\tmovzbl\t%%al, %%eax");
    emit("\tmovl\t%%eax, (%%esp)");
}

/* [l, r] -> [l arop r] for 64-bit integers; a shift's count is the low
   word of its slot, whatever its type. */
static void arith_rel_long_long(B_ARITH_REL_OP arop, TYPETAG type)
{
    bool is_signed = !ty_is_unsigned_tag(type);
    if (is_relational_op(arop)) {
        compare_long_long(arop, is_signed);
        return;
    }
    if (arop == B_DIV || arop == B_MOD) {
        divide_long_long(arop, is_signed);
        return;
    }
    emit("\tmovl\t8(%%esp), %%eax");
    emit("\tmovl\t12(%%esp), %%edx");
    switch (arop) {
    case B_ADD:
    case B_SUB:
    case B_BITAND:
    case B_BITXOR:
    case B_BITOR: {
        static const char *const low[] = { "add", "sub" }, *const high[] = { "adc", "sbb" };
        static const char *const bitwise[] = { "and", "xor", "or" };
        bool carries = arop == B_ADD || arop == B_SUB;
        const char *lo = carries ? low[arop - B_ADD] : bitwise[arop - B_BITAND];
        const char *hi = carries ? high[arop - B_ADD] : bitwise[arop - B_BITAND];
        emit("\t%sl\t(%%esp), %%eax", lo);
        emit("\t%sl\t4(%%esp), %%edx", hi);
        break;
    }
    case B_MULT:
        /* the low words' full product, plus the cross products' low
           words in the high word */
        emit("\tmovl\t%%eax, %%ecx");
        emit("\timull\t4(%%esp), %%ecx");
        emit("\timull\t(%%esp), %%edx");
        emit("\taddl\t%%edx, %%ecx");
        emit("\tmull\t(%%esp)");
        emit("\taddl\t%%ecx, %%edx");
        break;
    case B_LSHIFT:
    case B_RSHIFT:
        emit("\tmovl\t(%%esp), %%ecx");
        shift_long_long(arop, is_signed);
        break;
    default:
        bug("unsupported op or op incompatible with type in b_arith_rel_op");
    }
    b_internal_pop(FALSE);
    emit("\tmovl\t%%eax, (%%esp)");
    emit("\tmovl\t%%edx, 4(%%esp)");
}

/* The status-word tests that turn an x87 comparison into %al.  Below and
   below-or-equal compare r with l and test C3/C2/C0 directly; above and
   above-or-equal compare l with r through the flags; a NaN makes every
   relation false except inequality. */
static void double_condition(B_ARITH_REL_OP arop)
{
    switch (arop) {
    case B_LT:
        emit("\ttestb\t$%d, %%ah", 69);
        emit("\tsete\t%%al");
        break;
    case B_LE:
        emit("\ttestb\t$%d, %%ah", 5);
        emit("\tsete\t%%al");
        break;
    case B_GT:
        emit("\tsahf");
        emit("\tset%s\t%%al", "a");
        break;
    case B_GE:
        emit("\tsahf");
        emit("\tset%s\t%%al", "ae");
        break;
    case B_EQ:
        emit("\tsahf");
        emit("\tset%s\t%%al", "e");
        emit("\tset%sp\t%%dl", "n");
        emit("\t%sl\t%%edx, %%eax", "and");
        break;
    case B_NE:
        emit("\tsahf");
        emit("\tset%s\t%%al", "ne");
        emit("\tset%sp\t%%dl", "");
        emit("\t%sl\t%%edx, %%eax", "or");
        break;
    default:
        bug("unsupported op or op incompatible with type in b_arith_rel_op");
    }
}

/* Left operand in st(1), right in st; "fsubrp" and "fdivrp" as the
   assembler reads them leave left op right. */
static void arith_rel_double(B_ARITH_REL_OP arop, bool extended)
{
    if (extended) {
        emit("\tfldt\t%d(%%esp)", 16);
        load_extended();
    } else {
        emit("\tfldl\t%d(%%esp)", 8);
        emit("\tfldl\t(%%esp)");
        b_internal_pop(FALSE);
    }
    switch (arop) {
    case B_ADD:
    case B_SUB:
    case B_MULT:
    case B_DIV: {
        static const char *const mnemonic[] = { "add", "subr", "mul", "divr" };
        emit("\tf%sp\t%%st, %%st(1)", mnemonic[arop]);
        emit("\tfstp%s\t(%%esp)", extended ? "t" : "l");
        break;
    }
    default:
        if (!is_relational_op(arop))
            bug("unsupported op or op incompatible with type in b_arith_rel_op");
        /* an int result takes one slot */
        if (extended)
            b_internal_pop(FALSE);
        if (arop == B_GT || arop == B_GE)
            emit("\tfxch\t%%st(1)");
        emit("\tfucompp");
        emit("\tfnstsw\t%%ax");
        double_condition(arop);
        emit("\tmovzbl\t%%al, %%eax");
        emit("\tmovl\t%%eax, (%%esp)");
    }
}

void b_arith_rel_op(B_ARITH_REL_OP arop, TYPETAG type)
{
    comment_with_op("b_arith_rel_op", arop, type);
    emit(")");
    if (is_int_type(type) || type == TYPTR) {
        if (type == TYPTR && !is_relational_op(arop))
            bug("unsupported op or op incompatible with type in b_arith_rel_op");
        arith_rel_integer(arop, type);
    } else if (is_long_long_type(type)) {
        arith_rel_long_long(arop, type);
    } else if (type == TYDOUBLE || type == TYLONGDOUBLE) {
        arith_rel_double(arop, type == TYLONGDOUBLE);
    } else {
        bug("unsupported type in b_arith_rel_op");
    }
}

/* The byte difference in %eax is an exact multiple of size, so it is
   divided by shifting out the factors of two and multiplying by the
   inverse of the odd rest modulo 2^32: no division instruction. */
static void divide_by_size(unsigned int size)
{
    if (size == 0)
        bug("b_ptr_arith_op: size must be positive");
    int k = 0;
    unsigned int a = size;
    while ((a & 1u) == 0) {
        a >>= 1;
        k++;
    }
    if (k > 0)
        emit("\tsarl\t$%d, %%eax", k);
    if (a == 1)
        return;
    /* c = a^(2^i) and p = a^(2^i - 1), so p * a = 1 once c is 1 */
    uint32_t c = a, p = 1;
    int i = 0;
    while (i < 32 && c != 1) {
        c = c * c;
        p = p * p * a;
        i++;
    }
    if (i == 32 || (uint32_t)(p * a) != 1)
        bug("divide_by_size: modular arithmetic error!");
    emit("\timull\t$%d, %%eax, %%eax", (int)(int32_t)p);
}

void b_ptr_arith_op(B_ARITH_REL_OP arop, TYPETAG type, unsigned int size)
{
    comment_with_op("b_ptr_arith_op", arop, type);
    emit(", size = %u)", size);
    if (size == 0)
        bug("size == 0 in b_ptr_arith_op");
    emit("\tmovl\t(%%esp), %%edx");
    b_internal_pop(FALSE);
    emit("\tmovl\t(%%esp), %%eax");
    if (is_int_type(type)) {
        if (arop != B_ADD && arop != B_SUB)
            bug("unsupported pointer/integer operation in b_ptr_arith_op");
        emit("\timull\t$%u, %%edx, %%edx", size);
        if (arop == B_SUB)
            emit("\tnegl\t%%edx");
        emit("\taddl\t%%edx, %%eax");
    } else if (type == TYPTR) {
        if (arop != B_SUB)
            bug("unsupported pointer/pointer operation in b_ptr_arith_op");
        emit("\tsubl\t%%edx, %%eax");
        divide_by_size(size);
    } else {
        bug("illegal type of second operand in b_ptr_arith_op");
    }
    emit("\tmovl\t%%eax, (%%esp)");
}

/* Frame state of the function being generated.  Offsets are from %ebp:
   caller_offset is the next caller-supplied parameter word,
   double_base_offset the latest floating-parameter home, loc_var_offset
   the lowest byte reserved for homes and locals (1, no valid offset,
   between functions), return_value_offset the result slot (0 when none). */
static int caller_offset = 8;
static int double_base_offset = 0;
static int loc_var_offset = 1;
static int return_value_offset = 0;
static BOOLEAN in_main = FALSE;
/* The function returns a structure or union through a hidden pointer. */
static bool result_through_pointer = false;

/* The open argument lists, innermost at aaa_top: calls nested in the
   arguments of a call open further lists. */
static std::vector<int> actual_arg_word_count;
static std::vector<int> actual_arg_space;
static int aaa_top = -1;

/* Where the frame's own words end: below the frame pointer, the word that
   keeps the stack pointer across a call that returns twice, where there
   is one. */
static int frame_base(void)
{
    return capabilities.returns_twice_slot ? -8 : 0;
}

/* The functions that may return a second time (longjmp, a vforked child)
   after the stack below the caller's has been used again. */
bool b_returns_twice(const char *f_name)
{
    static const char *const names[] = {"setjmp", "_setjmp", "__sigsetjmp", "sigsetjmp",
                                        "savectx", "vfork", "getcontext"};
    for (const char *name : names)
        if (strcmp(f_name, name) == 0)
            return true;
    return false;
}

/* The prologue of a function, exported (by .global) or not. */
static void func_prologue(const char *f_name, bool exported)
{
    in_main = strcmp(f_name, "main") == 0;
    result_through_pointer = false;
    fixed_floor = frame_base();
    dynamic_floor = 0;
    floor_marks.clear();
    double_base_offset = frame_base();
    loc_var_offset = frame_base();
    caller_offset = 8;
    if (asm_section != SEC_TEXT || text_section != next_section) {
        text_section = next_section;
        enter_text();
        asm_section = SEC_TEXT;
    }
    next_section.clear();
    if (exported)
        emit(".global %s", f_name);
    emit("\t.type\t%s, @function", f_name);
    b_label(f_name);
    b_debug_function_entry(!text_section.empty());
    emit("\tpushl\t%%ebp");
    emit("\tmovl\t%%esp, %%ebp");
    /* the C library expects main's callees to find an aligned stack */
    if (in_main)
        emit("\tandl\t$-16, %%esp");
    if (frame_base() != 0)
        emit("\tsubl\t$%d, %%esp", -frame_base());
}

void b_func_prologue(const char *f_name)
{
    begin_function();
    emit("\t\t\t\t# b_func_prologue (%s)", f_name);
    func_prologue(f_name, true);
}

void b_static_func_prologue(const char *f_name)
{
    begin_function();
    emit("\t\t\t\t# b_static_func_prologue (%s)", f_name);
    func_prologue(f_name, false);
}

void b_weak_symbol(const char *name)
{
    emit(".weak %s", name);
}

void b_symbol_visibility(const char *name, const char *visibility)
{
    emit(".%s %s", visibility, name);
}

void b_alias_symbol(const char *alias, const char *target)
{
    emit(".globl %s", alias);
    emit(".set %s, %s", alias, target);
}

void b_init_array_entry(const char *f, BOOLEAN fini)
{
    emit("\t.section\t%s,\"aw\"", fini ? ".fini_array" : ".init_array");
    emit("\t.align\t4");
    emit("\t.long\t%s", f);
    asm_section = SEC_NONE;
}

void b_export_symbol(const char *name)
{
    emit("\t\t\t\t# b_export_symbol (%s)", name);
    emit(".global %s", name);
}

/* A function with a hidden result pointer pops it as it returns. */
static void b_void_return(void)
{
    emit("\tleave");
    if (result_through_pointer)
        emit("\tret\t$4");
    else
        emit("\tret");
}

void b_func_epilogue(const char *f_name)
{
    emit("\t\t\t\t# b_func_epilogue (%s)", f_name);
    return_value_offset = 0;
    b_void_return();
    emit("\t.size\t%s, .-%s", f_name, f_name);
    end_function();
    b_debug_function_end();
    loc_var_offset = 1;
    in_main = FALSE;
    result_through_pointer = false;
}

/* The offset of a parameter used in place in the caller's argument
   words: integer-like ones, and floating ones when the caller passes a
   float in one word (a double then takes two); -1 for any other. */
static int param_in_place(TYPETAG type)
{
    int size;
    if (is_word_type(type) || is_char_type(type)
        || (is_short_type(type) && capabilities.short_values))
        size = 4;
    else if (is_long_long_type(type))
        size = 8;
    else if (is_floating_type(type) && capabilities.float_arguments)
        size = type == TYFLOAT ? 4 : 8;
    else
        return -1;
    int offset = caller_offset;
    caller_offset += size;
    return offset;
}

static int copy_into_home(TYPETAG type);
static void reserve_frame(int space);

/* Otherwise the caller passes a floating argument as a double in two
   words: it is copied into a home pushed right below the frame pointer
   (narrowed there for a float), which is never popped. */
int b_store_formal_param(TYPETAG type)
{
    comment_with_type("b_store_formal_param", type);
    int offset = param_in_place(type);
    if (offset >= 0)
        return offset;
    if (!is_floating_type(type))
        bug("unknown type in b_store_formal_param");
    return copy_into_home(type);
}

/* A float whose caller promoted it (an old-style definition's) arrives
   as a double in two words whatever the calls pass for prototypes. */
int b_store_promoted_param(TYPETAG type)
{
    if (type != TYFLOAT)
        return b_store_formal_param(type);
    comment_with_type("b_store_promoted_param", type);
    return copy_into_home(type);
}

static int copy_into_home(TYPETAG type)
{
    emit("\tmovl\t%d(%%ebp), %%eax", caller_offset);
    caller_offset += 4;
    emit("\tmovl\t%d(%%ebp), %%edx", caller_offset);
    caller_offset += 4;
    /* main's prologue has moved %esp by its alignment: put it back at
       the frame pointer, so that the homes land at their offsets */
    if (in_main && double_base_offset == frame_base())
        emit("\tleal\t%d(%%ebp), %%esp", double_base_offset);
    reserve_frame(8);
    emit("\tmovl\t%%eax, (%%esp)");
    emit("\tmovl\t%%edx, 4(%%esp)");
    if (type == TYFLOAT)
        b_convert(TYDOUBLE, TYFLOAT);
    double_base_offset -= 8;
    loc_var_offset = double_base_offset;
    if (loc_var_offset < fixed_floor)
        fixed_floor = loc_var_offset;
    return double_base_offset;
}

int b_store_formal_block(unsigned int size)
{
    emit("\t\t\t\t# b_store_formal_block (size = %u)", size);
    int offset = caller_offset;
    caller_offset += next_multiple((int) size, 4);
    return offset;
}

int b_store_result_pointer(void)
{
    emit("\t\t\t\t# b_store_result_pointer ()");
    if (caller_offset != 8)
        bug("b_store_result_pointer: not the first parameter");
    result_through_pointer = true;
    caller_offset += 4;
    return 8;
}

int b_get_formal_param_offset(TYPETAG type)
{
    comment_with_type("b_get_formal_param_offset", type);
    int offset = param_in_place(type);
    if (offset >= 0)
        return offset;
    if (!is_floating_type(type))
        bug("unknown type in b_get_formal_param_offset");
    caller_offset += 8;
    double_base_offset -= 8;
    loc_var_offset = double_base_offset;
    if (loc_var_offset < fixed_floor)
        fixed_floor = loc_var_offset;
    return double_base_offset;
}

void b_init_formal_param_offset(void)
{
    emit("\t\t\t\t# b_init_formal_param_offset ()");
    double_base_offset = frame_base();
    loc_var_offset = frame_base();
    caller_offset = 8;
}

/* Lowers loc_var_offset by a block of size bytes rounded to whole slots
   (so the evaluation stack stays 8-byte aligned); returns the space, 0
   when nothing is reserved.  The stack pointer is moved by the caller. */
static int reserve_local_block(int size)
{
    emit("\t\t\t\t# b_alloc_local_vars ( size = %d )", size);
    if (size < 0)
        bug("negative size given to b_alloc_local_vars");
    int space = next_multiple(size, 8);
    loc_var_offset -= space;
    if (loc_var_offset < fixed_floor)
        fixed_floor = loc_var_offset;
    return space;
}


/* Between statements the stack pointer stands at the lowest dynamic
   block still live, else right below the locals. */
static void reset_stack_pointer(void)
{
    if (dynamic_floor != 0)
        emit("\tmovl\t%d(%%ebp), %%esp", dynamic_floor);
    else
        emit("\tleal\t%d(%%ebp), %%esp", loc_var_offset);
}

/* A dynamic block goes below the lowest fixed local of the whole
   function (the locals reserved later, while it is live, are above it)
   or below the lowest live dynamic block. */
void b_alloc_dynamic(int slot)
{
    emit("\t\t\t\t# b_alloc_dynamic (slot = %d)", slot);
    if (!capturing)
        bug("b_alloc_dynamic: the function's text is not kept");
    emit("\tmovl\t(%%esp), %%eax");
    if (dynamic_floor != 0) {
        emit("\tmovl\t%d(%%ebp), %%ecx", dynamic_floor);
    } else {
        emitn("\tleal\t");
        floor_marks.push_back(captured_position());
        emit("%s(%%ebp), %%ecx", FLOOR_TEXT);
    }
    emit("\tsubl\t%%eax, %%ecx");
    emit("\tandl\t$-16, %%ecx");
    emit("\tmovl\t%%ecx, %%esp");
    emit("\tmovl\t%%ecx, %d(%%ebp)", slot);
}

void b_set_dynamic_floor(int slot)
{
    emit("\t\t\t\t# b_set_dynamic_floor (slot = %d)", slot);
    dynamic_floor = slot;
}

/* Blocks of locals are stacked below the parameter homes. */
/* For the optimizer, frame memory is reserved by leal, which it never
   takes for an evaluation slot ("subl"). */
static void reserve_frame(int space)
{
    if (optimizing)
        emit("\tleal\t%d(%%esp), %%esp", -space);
    else
        emit("\tsubl\t$%d, %%esp", space);
}

int b_alloc_local_vars(int size)
{
    int space = reserve_local_block(size);
    if (space != 0)
        reserve_frame(space);
    return loc_var_offset;
}

/* While a dynamic block is live the stack pointer is below every fixed
   local already. */
int b_set_local_vars(int size)
{
    if (reserve_local_block(size) != 0 && dynamic_floor == 0)
        emit("\tleal\t%d(%%ebp), %%esp", loc_var_offset);
    return loc_var_offset;
}

/* Nothing is on the evaluation stack between statements, so the stack
   pointer belongs just below the lowest local reserved so far. */
void b_set_stack_pointer(void)
{
    emit("\t\t\t\t# b_set_stack_pointer (offset = %d)", loc_var_offset);
    reset_stack_pointer();
}

void b_keep_top_below(int offset)
{
    emit("\t\t\t\t# b_keep_top_below (offset = %d)", offset);
    emit("\tmovl\t(%%esp), %%eax");
    emit("\tmovl\t4(%%esp), %%edx");
    if (dynamic_floor != 0) {
        emit("\tmovl\t%d(%%ebp), %%esp", dynamic_floor);
        emit("\tsubl\t$8, %%esp");
    } else {
        emit("\tleal\t%d(%%ebp), %%esp", offset - 8);
    }
    emit("\tmovl\t%%eax, (%%esp)");
    emit("\tmovl\t%%edx, 4(%%esp)");
}

int b_get_local_var_offset(void)
{
    return loc_var_offset;
}

void b_dealloc_local_vars(int size)
{
    int space = size < 0 ? 0 : next_multiple(size, 8);
    emit("\t\t\t\t# b_dealloc_local_vars ( size = %d )", size);
    if (size < 0)
        bug("negative size given to b_dealloc_local_vars");
    loc_var_offset += space;
    emit("\taddl\t$%d, %%esp", space);
}

/* The value's slot is left alone: leave discards the whole frame. */
static void note_result_type(TYPETAG t);

void b_encode_return(TYPETAG return_type)
{
    note_result_type(return_type);
    comment_with_type("b_encode_return", return_type);
    if (return_type == TYVOID) {
        /* nothing to load */
    } else if (is_floating_type(return_type)) {
        emit("\tfld%s\t(%%esp)", fp_size(return_type));
    } else if (return_type == TYLONGDOUBLE) {
        emit("\tfldt\t(%%esp)");
    } else if (is_word_type(return_type)) {
        emit("\tmov%s\t(%%esp), %%eax", "l");
    } else if (is_long_long_type(return_type)) {
        emit("\tmovl\t(%%esp), %%eax");
        emit("\tmovl\t4(%%esp), %%edx");
    } else if (is_char_type(return_type) && ty_is_unsigned_tag(return_type)) {
        emit("\tmov%s\t(%%esp), %%eax", "zbl");
    } else if (return_type == TYSIGNEDCHAR) {
        emit("\tmov%s\t(%%esp), %%eax", "sbl");
    } else if (is_short_type(return_type) && capabilities.short_values) {
        emit("\tmov%s\t(%%esp), %%eax",
             return_type == TYUNSIGNEDSHORTINT ? "zwl" : "swl");
    } else if ((return_type == TYSTRUCT || return_type == TYUNION) && result_through_pointer) {
        emit("\tmovl\t(%%esp), %%eax");
    } else {
        bug("b_encode_return: illegal return type");
    }
    b_void_return();
}

void b_alloc_return_value(void)
{
    emit("\t\t\t\t# b_alloc_return_value ( )");
    return_value_offset = b_alloc_local_vars(8);
}

void b_set_return(TYPETAG return_type)
{
    comment_with_type("b_set_return", return_type);
    if (return_type == TYVOID)
        bug("b_set_return: void return type");
    if (return_value_offset >= 0)
        bug("b_set_return: no space allocated for return value");
    if (!is_floating_type(return_type) && !is_word_type(return_type) &&
        !is_char_type(return_type) && !is_long_long_type(return_type))
        bug("b_set_return: illegal return type");
    emit("\tmovl\t(%%esp), %%eax");
    emit("\tmovl\t%%eax, %d(%%ebp)", return_value_offset);
    if (return_type == TYDOUBLE || is_long_long_type(return_type)) {
        emit("\tmovl\t%d(%%esp), %%edx", 4);
        emit("\tmovl\t%%edx, %d(%%ebp)", return_value_offset + 4);
    }
    b_internal_pop(FALSE);
}

/* Every result but those of the types below may use %edx. */
static void note_result_type(TYPETAG t)
{
    if (!(t == TYVOID || is_word_type(t) || is_char_type(t) || is_short_type(t)
          || is_floating_type(t) || t == TYLONGDOUBLE || t == TYSTRUCT || t == TYUNION))
        result_in_edx = true;
}

void b_prepare_return(TYPETAG return_type)
{
    note_result_type(return_type);
    comment_with_type("b_prepare_return", return_type);
    if (return_type == TYVOID)
        return;
    if (return_value_offset >= 0)
        bug("b_prepare_return: no return value allocated");
    if (is_floating_type(return_type))
        emit("\tfld%s\t%d(%%ebp)", fp_size(return_type), return_value_offset);
    else if (is_word_type(return_type))
        emit("\tmov%s\t%d(%%ebp), %%eax", "l", return_value_offset);
    else if (is_long_long_type(return_type)) {
        emit("\tmovl\t%d(%%ebp), %%eax", return_value_offset);
        emit("\tmovl\t%d(%%ebp), %%edx", return_value_offset + 4);
    } else if (is_char_type(return_type) && ty_is_unsigned_tag(return_type))
        emit("\tmov%s\t%d(%%ebp), %%eax", "zbl", return_value_offset);
    else if (return_type == TYSIGNEDCHAR)
        emit("\tmov%s\t%d(%%ebp), %%eax", "sbl", return_value_offset);
    else
        bug("b_prepare_return: illegal return type");
}

/* The callee must find %esp 16-byte aligned whatever the depth of the
   evaluation stack: the old %esp is saved in an aligned word and the
   area, a multiple of 16 bytes, is reserved below it.  After the call
   one load of that word restores the exact old stack pointer. */
void b_alloc_arglist(int total_size)
{
    if (total_size < 0)
        bug("negative size for actual argument list in b_alloc_arglist");
    int space = next_multiple(total_size, 16);
    emit("\t\t\t\t# b_alloc_arglist (%d bytes)", total_size);
    if (aaa_top + 1 >= capabilities.max_arglists)
        bug("b_alloc_arglist: too many nested argument lists");
    aaa_top++;
    if ((size_t) aaa_top == actual_arg_space.size()) {
        actual_arg_word_count.push_back(0);
        actual_arg_space.push_back(0);
    }
    actual_arg_word_count[aaa_top] = 0;
    actual_arg_space[aaa_top] = space;
    emit("\tmovl\t%%esp, %%eax");
    emit("\tsubl\t$4, %%esp");
    emit("\tandl\t$-16, %%esp");
    emit("\tmovl\t%%eax, (%%esp)");
    emit("\tsubl\t$%d, %%esp", space);
}

/* The argument was evaluated in a slot just below the area, so once it
   is popped %esp is the area's start again.  A float argument, where it
   takes one word, is the single its slot holds. */
static void load_extended_arg(void);

void b_load_arg(TYPETAG type)
{
    comment_with_type("b_load_arg", type);
    int words;
    if (type == TYLONGDOUBLE) {
        load_extended_arg();
        return;
    }
    bool two_words = type == TYDOUBLE || is_long_long_type(type);
    if (two_words)
        words = 2;
    else if (is_word_type(type) || (type == TYFLOAT && capabilities.float_arguments))
        words = 1;
    else
        bug("unpromoted function argument in b_load_arg");
    if (aaa_top < 0)
        bug("b_load_arg: no argument list is open");
    int w = actual_arg_word_count[aaa_top];
    if (4 * (w + words) > actual_arg_space[aaa_top])
        bug("b_load_arg: argument list overflow");
    emit("\tmovl\t(%%esp), %%eax");
    if (two_words)
        emit("\tmovl\t4(%%esp), %%edx");
    b_internal_pop(FALSE);
    emit("\tmovl\t%%eax, %d(%%esp)", 4 * w);
    if (two_words)
        emit("\tmovl\t%%edx, %d(%%esp)", 4 * (w + 1));
    actual_arg_word_count[aaa_top] += words;
}

/* A long double argument takes three words, from its two slots. */
static void load_extended_arg(void)
{
    if (aaa_top < 0)
        bug("b_load_arg: no argument list is open");
    int w = actual_arg_word_count[aaa_top];
    if (4 * (w + 3) > actual_arg_space[aaa_top])
        bug("b_load_arg: argument list overflow");
    load_extended();
    emit("\tfstpt\t%d(%%esp)", 4 * w);
    actual_arg_word_count[aaa_top] += 3;
}

/* The bytes are copied with the string instructions, whose %esi and %edi
   the caller keeps: the destination is taken before they are saved. */
void b_load_arg_block(unsigned int size)
{
    emit("\t\t\t\t# b_load_arg_block (size = %u)", size);
    if (aaa_top < 0)
        bug("b_load_arg_block: no argument list is open");
    int w = actual_arg_word_count[aaa_top];
    int words = next_multiple((int) size, 4) / 4;
    if (words > actual_arg_space[aaa_top] / 4 - w)
        bug("b_load_arg_block: argument list overflow");
    emit("\tmovl\t(%%esp), %%edx");
    b_internal_pop(FALSE);
    emit("\tleal\t%d(%%esp), %%eax", 4 * w);
    copy_bytes(size);
    actual_arg_word_count[aaa_top] += words;
}

/* Close the innermost argument area, restore the stack pointer saved by
   b_alloc_arglist, and push the result from %eax or the x87 top. */
static void post_call_clean_up(TYPETAG return_type, BOOLEAN is_name)
{
    const char *how = is_name ? "name" : "ptr";
    if (aaa_top < 0)
        bug("b_funcall_by_%s: no argument list is open", how);
    int space = actual_arg_space[aaa_top];
    aaa_top--;
    bool record = (return_type == TYSTRUCT || return_type == TYUNION)
        && capabilities.record_results;
    /* the callee has popped the result pointer */
    emit("\taddl\t$%d, %%esp", record ? space - 4 : space);
    emit("\tmovl\t(%%esp), %%ecx");
    emit("\tmovl\t%%ecx, %%esp");
    if (return_type == TYVOID)
        return;
    if (return_type == TYLONGDOUBLE) {
        store_extended();
        return;
    }
    b_push();
    if (is_floating_type(return_type)) {
        emit("\tfstp%s\t(%%esp)", fp_size(return_type));
    } else if (is_word_type(return_type) || record) {
        emit("\tmovl\t%%eax, (%%esp)");
    } else if (is_long_long_type(return_type)) {
        emit("\tmovl\t%%eax, (%%esp)");
        emit("\tmovl\t%%edx, 4(%%esp)");
    } else if (is_char_type(return_type)) {
        emit("\tmov%sbl\t%%al, %%eax", ty_is_unsigned_tag(return_type) ? "z" : "s");
        emit("\tmovl\t%%eax, (%%esp)");
    } else if (is_short_type(return_type) && capabilities.short_values) {
        emit("\tmov%swl\t%%ax, %%eax", return_type == TYUNSIGNEDSHORTINT ? "z" : "s");
        emit("\tmovl\t%%eax, (%%esp)");
    } else {
        bug("unsupported type in b_funcall_by_%s", how);
    }
}

void b_funcall_by_name(const char *f_name, TYPETAG return_type)
{
    emitn("\t\t\t\t# b_funcall_by_name (%s, ", f_name);
    my_print_typetag(return_type);
    emit(")");
    if (capabilities.returns_twice_slot && b_returns_twice(f_name) && aaa_top >= 0) {
        /* the word that b_alloc_arglist saved may be used again before
           the second return: the frame keeps a copy */
        emit("\tmovl\t%d(%%esp), %%ecx", actual_arg_space[aaa_top]);
        emit("\tmovl\t%%ecx, -4(%%ebp)");
        emit("\tcall\t%s", f_name);
        emit("\tmovl\t-4(%%ebp), %%ecx");
        emit("\tmovl\t%%ecx, %d(%%esp)", actual_arg_space[aaa_top]);
    } else {
        emit("\tcall\t%s", f_name);
    }
    post_call_clean_up(return_type, TRUE);
}

void b_funcall_by_ptr(TYPETAG return_type)
{
    comment_with_type("b_funcall_by_ptr", return_type);
    emit("\tmovl\t(%%esp), %%eax");
    b_internal_pop(FALSE);
    emit("\tcall\t*%%eax");
    post_call_clean_up(return_type, FALSE);
}
