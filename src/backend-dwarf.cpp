/* The back end's debugging information (compiler-ext -g): the line table
   as .file and .loc directives, which the assembler turns into
   .debug_line, and DWARF 4 .debug_info and .debug_abbrev written as
   directives at the end of the unit.  Functions, their parameters and
   locals (at frame offsets from %ebp, the frame base), globals and static
   locals (at their labels), with their types, are described as gdb reads
   them.  Abbreviations are made as the entries need them. */
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "backend-x86.h"
#include "encode.h"
#include "message.h"
#include "symtab.h"

namespace {

// The numbers are those of the DWARF standard and go into the output as they are, so they cannot
// be renumbered.
enum {
    TAG_ARRAY = 0x01, TAG_ENUMERATION = 0x04, TAG_FORMAL_PARAMETER = 0x05, TAG_MEMBER = 0x0d,
    TAG_POINTER = 0x0f, TAG_COMPILE_UNIT = 0x11, TAG_STRUCTURE = 0x13, TAG_SUBROUTINE = 0x15,
    TAG_TYPEDEF = 0x16, TAG_UNION = 0x17, TAG_UNSPECIFIED_PARAMETERS = 0x18,
    TAG_SUBRANGE = 0x21, TAG_BASE = 0x24, TAG_CONST = 0x26, TAG_SUBPROGRAM = 0x2e,
    TAG_VARIABLE = 0x34, TAG_VOLATILE = 0x35, TAG_ENUMERATOR = 0x28, TAG_LEXICAL_BLOCK = 0x0b
};
enum {
    AT_LOCATION = 0x02, AT_NAME = 0x03, AT_BYTE_SIZE = 0x0b, AT_BIT_SIZE = 0x0d,
    AT_STMT_LIST = 0x10, AT_LOW_PC = 0x11, AT_HIGH_PC = 0x12, AT_LANGUAGE = 0x13,
    AT_COMP_DIR = 0x1b, AT_PRODUCER = 0x25, AT_PROTOTYPED = 0x27, AT_UPPER_BOUND = 0x2f,
    AT_COUNT = 0x37, AT_DATA_MEMBER_LOCATION = 0x38, AT_DECL_FILE = 0x3a, AT_DECL_LINE = 0x3b,
    AT_DECLARATION = 0x3c, AT_ENCODING = 0x3e, AT_EXTERNAL = 0x3f, AT_FRAME_BASE = 0x40,
    AT_TYPE = 0x49, AT_DATA_BIT_OFFSET = 0x6b, AT_CONST_VALUE = 0x1c, AT_RANGES = 0x55
};
enum {
    FORM_ADDR = 0x01, FORM_DATA4 = 0x06, FORM_STRING = 0x08, FORM_DATA1 = 0x0b,
    FORM_UDATA = 0x0f, FORM_REF4 = 0x13, FORM_SEC_OFFSET = 0x17, FORM_EXPRLOC = 0x18,
    FORM_FLAG_PRESENT = 0x19, FORM_SDATA = 0x0d
};
enum {
    ATE_BOOLEAN = 0x02, ATE_FLOAT = 0x04, ATE_SIGNED = 0x05, ATE_SIGNED_CHAR = 0x06,
    ATE_UNSIGNED = 0x08, ATE_UNSIGNED_CHAR = 0x08
};
const int LANG_C99 = 0x0c;
// OP_BREG5 addresses relative to register 5, which is %ebp in the i386 numbering; OP_FBREG
// addresses relative to the function's frame base.
const int OP_ADDR = 0x03, OP_DEREF = 0x06, OP_BREG5 = 0x75, OP_FBREG = 0x91;

/* Where the compiler's lines came from: from compiler line `from' on,
   file `file' (an index in files) at line `line'. */
struct RUN {
    long from;
    size_t file;
    long line;
};

/* One entry being written: its abbreviation's shape and its values. */
struct DIE {
    // The tag, + or - for children or none, then attribute:form pairs, all in decimal. A variable
    // with name, type and location is "52- 3:8 73:19 2:24". Entries of equal shape share one
    // abbreviation.
    std::string shape;
    // Assembler directives for the values, in the same order as the pairs in shape; a debugger
    // reads them by that order alone.
    std::string values;
};

// All that is gathered between b_debug_begin and b_debug_finish. The entries are kept as text,
// because the abbreviations and types are complete only at the end of the unit.
struct STATE {
    bool on = false;
    std::vector<std::string> files;
    std::vector<unsigned> file_numbers;  /* by index: its .file's, or 0 */
    unsigned files_named = 0;
    std::vector<RUN> runs;
    std::string info;               /* the unit's children but types */
    // Kept apart from info, so that a type first met inside a function does not become a child of
    // that function's entry.
    std::string types;              /* the type entries */
    std::map<std::string, int> abbrev_codes;
    std::string abbrevs;
    // Keyed by type and qualifiers: int and const int are two entries.
    std::map<std::pair<TYPE, int>, std::string> type_labels;
    std::map<TYPE, std::vector<std::pair<std::string, int>>> enumerators;
    std::vector<std::string> block_ends;  /* the open blocks' end labels */
    /* the code outside .text: each function's start and end labels */
    std::vector<std::pair<std::string, std::string>> other_ranges;
    // One counter for all stems, so no two labels made here are alike.
    int labels = 0;
    bool in_function = false;
    std::string function_end;       /* the label after its code */
    std::string function_name;
    long function_line = 0;         /* the compiler's line of its body */
    size_t function_file = 0;
};

STATE debug;

std::string fresh_label(const char *stem)
{
    return ".L" + std::string(stem) + std::to_string(debug.labels++);
}

// Writes s as an assembler string. Other bytes than printable ASCII become three octal digits, a
// newline \012; the fixed length keeps a digit that follows from being read as part of the escape.
std::string quoted(const std::string &s)
{
    std::string q = "\"";
    // Unsigned, so that bytes from 128 up compare as large values and get escaped, and print as at
    // most three octal digits.
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            q += '\\';
            q += (char) c;
        } else if (c < 32 || c >= 127) {
            char octal[8];
            snprintf(octal, sizeof octal, "\\%03o", c);
            q += octal;
        } else {
            q += (char) c;
        }
    }
    return q + "\"";
}

void uleb(std::string &out, unsigned long v)
{
    out += "\t.uleb128\t" + std::to_string(v) + "\n";
}

/* The bytes of a signed LEB128 number, as .byte operands. */
std::vector<int> sleb_bytes(long v)
{
    std::vector<int> bytes;
    for (;;) {
        int b = (int) (v & 0x7f);
        v >>= 7;
        // Finished when the bits left are all copies of the sign bit of this group, 0x40. -8 takes
        // one byte, 0x78; -100 takes 0x9c 0x7f, since bit 0x40 of its first group is clear and
        // would read as positive. The shift has to keep the sign.
        bool done = (v == 0 && (b & 0x40) == 0) || (v == -1 && (b & 0x40) != 0);
        bytes.push_back(done ? b : b | 0x80);
        if (done)
            return bytes;
    }
}

void die_begin(DIE &d, int tag, bool children)
{
    d.shape = std::to_string(tag) + (children ? "+" : "-");
    d.values.clear();
}

// Adds to the shape only; the caller has to append the matching value right after it, or the
// following values are read under the wrong attributes.
void attr(DIE &d, int at, int form)
{
    d.shape += " " + std::to_string(at) + ":" + std::to_string(form);
}

void attr_string(DIE &d, int at, const std::string &s)
{
    attr(d, at, FORM_STRING);
    d.values += "\t.string\t" + quoted(s) + "\n";
}

void attr_udata(DIE &d, int at, unsigned long v)
{
    attr(d, at, FORM_UDATA);
    uleb(d.values, v);
}

void attr_data1(DIE &d, int at, int v)
{
    attr(d, at, FORM_DATA1);
    d.values += "\t.byte\t" + std::to_string(v) + "\n";
}

void attr_data4(DIE &d, int at, const std::string &expression)
{
    attr(d, at, FORM_DATA4);
    d.values += "\t.long\t" + expression + "\n";
}

void attr_flag(DIE &d, int at)
{
    // The form itself says true, so no value is written.
    attr(d, at, FORM_FLAG_PRESENT);
}

void attr_ref(DIE &d, int at, const std::string &label)
{
    attr(d, at, FORM_REF4);
    // This form of reference counts from the first byte of the unit's header, where .Ldebug_info0
    // stands, so a label further on in the text may be named before it is written.
    d.values += "\t.long\t" + label + "-.Ldebug_info0\n";
}

void attr_type(DIE &d, const std::string &label)
{
    // An empty label stands for void, which DWARF expresses by leaving the type attribute out.
    if (!label.empty())
        attr_ref(d, AT_TYPE, label);
}

void attr_expr(DIE &d, int at, const std::vector<int> &bytes)
{
    attr(d, at, FORM_EXPRLOC);
    // The expression's length in bytes goes first, so each element of bytes has to be exactly one
    // byte of output.
    uleb(d.values, bytes.size());
    for (int b : bytes)
        d.values += "\t.byte\t" + std::to_string(b) + "\n";
}

/* The entry's text: its abbreviation code, made the first time its
   shape is seen, then its values. */
std::string die_text(const DIE &d)
{
    auto found = debug.abbrev_codes.find(d.shape);
    int code;
    if (found != debug.abbrev_codes.end()) {
        code = found->second;
    } else {
        // Codes start at 1, because code 0 marks the end of a list of children.
        code = (int) debug.abbrev_codes.size() + 1;
        debug.abbrev_codes[d.shape] = code;
        uleb(debug.abbrevs, (unsigned long) code);
        size_t at = d.shape.find_first_of("+-");
        uleb(debug.abbrevs, std::stoul(d.shape.substr(0, at)));
        debug.abbrevs += std::string("\t.byte\t") + (d.shape[at] == '+' ? "1" : "0") + "\n";
        // k stands at the blank before a pair: the attribute lies between it and the colon, the
        // form between the colon and the next blank or the end of the shape.
        for (size_t k = at + 1; k < d.shape.size();) {
            size_t colon = d.shape.find(':', k);
            size_t end = d.shape.find(' ', colon);
            if (end == std::string::npos)
                end = d.shape.size();
            uleb(debug.abbrevs, std::stoul(d.shape.substr(k + 1, colon - k - 1)));
            uleb(debug.abbrevs, std::stoul(d.shape.substr(colon + 1, end - colon - 1)));
            k = end;
        }
        // A pair of zeros ends the abbreviation's list of attributes.
        debug.abbrevs += "\t.byte\t0\n\t.byte\t0\n";
    }
    return "\t.uleb128\t" + std::to_string(code) + "\n" + d.values;
}

// Must follow the children of every entry whose shape has a +; without it, the entries after it
// would be read as further children.
const char *const END_OF_CHILDREN = "\t.byte\t0\n";

/* ---- types ---- */

std::string type_label(TYPE type, int qual);

/* The name, encoding and size of a basic type; FALSE for the others. */
bool basic_type(TYPETAG tag, const char **name, int *encoding)
{
    switch (tag) {
    case TYSIGNEDCHAR: *name = "char"; *encoding = ATE_SIGNED_CHAR; return true;
    case TYUNSIGNEDCHAR: *name = "unsigned char"; *encoding = ATE_UNSIGNED_CHAR; return true;
    case TYSIGNEDSHORTINT: *name = "short int"; *encoding = ATE_SIGNED; return true;
    case TYUNSIGNEDSHORTINT: *name = "short unsigned int"; *encoding = ATE_UNSIGNED; return true;
    case TYSIGNEDINT: *name = "int"; *encoding = ATE_SIGNED; return true;
    case TYUNSIGNEDINT: *name = "unsigned int"; *encoding = ATE_UNSIGNED; return true;
    case TYSIGNEDLONGINT: *name = "long int"; *encoding = ATE_SIGNED; return true;
    case TYUNSIGNEDLONGINT: *name = "long unsigned int"; *encoding = ATE_UNSIGNED; return true;
    case TYSIGNEDLONGLONGINT: *name = "long long int"; *encoding = ATE_SIGNED; return true;
    case TYUNSIGNEDLONGLONGINT:
        *name = "long long unsigned int"; *encoding = ATE_UNSIGNED; return true;
    case TYFLOAT: *name = "float"; *encoding = ATE_FLOAT; return true;
    case TYDOUBLE: *name = "double"; *encoding = ATE_FLOAT; return true;
    case TYLONGDOUBLE: *name = "long double"; *encoding = ATE_FLOAT; return true;
    case TYBOOL: *name = "_Bool"; *encoding = ATE_BOOLEAN; return true;
    default: return false;
    }
}

/* A structure's or union's members, with their offsets. */
void record_members(std::string &out, TYPE type)
{
    unsigned int bit_offset = 0;
    for (unsigned int n = 0;; n++) {
        MEMBER_LIST m = record_member(type, n, &bit_offset);
        if (m == NULL)
            return;
        DIE d;
        die_begin(d, TAG_MEMBER, false);
        // A member without a name gets no name attribute, so that a debugger can show the fields
        // of an anonymous structure or union as the outer one's.
        if (m->id != NULL && !is_anonymous_member(m))
            attr_string(d, AT_NAME, st_get_id_str(m->id));
        TYPE member = m->type;
        if (ty_query(member) == TYBITFIELD) {
            unsigned int width;
            TYPE object = ty_query_bitfield(member, &width);
            attr_type(d, type_label(object, m->qu));
            // A bit-field keeps its position in bits from the start of the record, and its type is
            // that of the object it is declared with; the width is given separately.
            attr_udata(d, AT_BIT_SIZE, width);
            attr_udata(d, AT_DATA_BIT_OFFSET, bit_offset);
        } else {
            attr_type(d, type_label(member, m->qu));
            // Other members start at whole bytes: bit offset 64 is written as byte 8.
            attr_udata(d, AT_DATA_MEMBER_LOCATION, bit_offset / 8);
        }
        out += die_text(d);
    }
}

/* The entry of a type without qualifiers, under label. */
std::string type_entry(TYPE type, const std::string &label)
{
    std::string out = label + ":\n";
    DIE d;
    TYPETAG tag = ty_query(type);
    const char *name;
    int encoding;
    if (basic_type(tag, &name, &encoding)) {
        die_begin(d, TAG_BASE, false);
        attr_data1(d, AT_BYTE_SIZE, (int) ty_sizeof(type));
        attr_data1(d, AT_ENCODING, encoding);
        attr_string(d, AT_NAME, name);
        return out + die_text(d);
    }
    switch (tag) {
    case TYPTR: {
        TYPE_QUALIFIER qual;
        TYPE object = ty_query_pointer(type, &qual);
        die_begin(d, TAG_POINTER, false);
        attr_data1(d, AT_BYTE_SIZE, 4);
        // The pointed-to type carries its own qualifiers, so a pointer to const char refers to the
        // entry for const char.
        attr_type(d, type_label(object, ty_query_pointer_target(type)));
        return out + die_text(d);
    }
    case TYARRAY: {
        DIMFLAG dimflag;
        unsigned int dim;
        TYPE object = ty_query_array(type, &dimflag, &dim);
        // The element type belongs to the array entry, the number of elements to its one child,
        // the subrange.
        die_begin(d, TAG_ARRAY, true);
        attr_type(d, type_label(object, NO_QUAL));
        std::string text = die_text(d);
        DIE range;
        die_begin(range, TAG_SUBRANGE, false);
        attr_type(range, type_label(ty_build_basic(TYUNSIGNEDINT), NO_QUAL));
        // The bound is the last index, 9 for 10 elements. A dimension of 0 is written as a count,
        // as 0 - 1 would wrap round to a huge bound; an array of unknown or run-time size gets
        // neither.
        if (dimflag == DIM_PRESENT && ty_query_vla_slot(type) == 0) {
            if (dim > 0)
                attr_udata(range, AT_UPPER_BOUND, dim - 1);
            else
                attr_udata(range, AT_COUNT, 0);
        }
        return out + text + die_text(range) + END_OF_CHILDREN;
    }
    case TYSTRUCT:
    case TYUNION: {
        ST_ID tagname = ty_retrieve_tagname(type);
        // Without a member list, the type is written as a mere declaration, with no size and no
        // children.
        bool complete = ty_retrieve_members(type) != NULL;
        die_begin(d, tag == TYSTRUCT ? TAG_STRUCTURE : TAG_UNION, complete);
        if (tagname != NULL)
            attr_string(d, AT_NAME, st_get_id_str(tagname));
        if (!complete) {
            attr_flag(d, AT_DECLARATION);
            return out + die_text(d);
        }
        attr_udata(d, AT_BYTE_SIZE, ty_sizeof(type));
        std::string text = die_text(d);
        record_members(text, type);
        return out + text + END_OF_CHILDREN;
    }
    case TYENUM: {
        ST_ID tagname = ty_retrieve_tagname(type);
        // The names must have been handed to b_debug_enumerators by now: the entry is made only
        // once, and names that arrive later do not get into it.
        auto names = debug.enumerators.find(type);
        bool any = names != debug.enumerators.end() && !names->second.empty();
        die_begin(d, TAG_ENUMERATION, any);
        if (tagname != NULL)
            attr_string(d, AT_NAME, st_get_id_str(tagname));
        attr_data1(d, AT_BYTE_SIZE, 4);
        attr_type(d, type_label(ty_build_basic(ty_enum_value_tag(type)), NO_QUAL));
        std::string text = die_text(d);
        if (!any)
            return out + text;
        for (const auto &name : names->second) {
            DIE e;
            die_begin(e, TAG_ENUMERATOR, false);
            attr_string(e, AT_NAME, name.first);
            // Signed, as an enumerator may be negative; the value follows as LEB128 bytes.
            attr(e, AT_CONST_VALUE, FORM_SDATA);
            for (int b : sleb_bytes(name.second))
                e.values += "\t.byte\t" + std::to_string(b) + "\n";
            text += die_text(e);
        }
        return out + text + END_OF_CHILDREN;
    }
    case TYFUNC: {
        PARAMSTYLE style;
        PARAM_LIST params;
        TYPE result = ty_query_func(type, &style, &params);
        // A (void) parameter list holds a single void parameter, which counts as none; an ellipsis
        // alone is enough to need a child.
        bool any = style == DOT_DOT_DOT || (params != NULL && ty_query(params->type) != TYVOID);
        die_begin(d, TAG_SUBROUTINE, any);
        if (style != OLDSTYLE)
            attr_flag(d, AT_PROTOTYPED);
        attr_type(d, type_label(result, NO_QUAL));
        std::string text = die_text(d);
        if (!any)
            return out + text;
        for (PARAM_LIST p = params; p != NULL; p = p->next) {
            if (ty_query(p->type) == TYVOID)
                continue;
            DIE param;
            die_begin(param, TAG_FORMAL_PARAMETER, false);
            attr_type(param, type_label(p->type, p->qu));
            text += die_text(param);
        }
        if (style == DOT_DOT_DOT) {
            DIE rest;
            die_begin(rest, TAG_UNSPECIFIED_PARAMETERS, false);
            text += die_text(rest);
        }
        return out + text + END_OF_CHILDREN;
    }
    default:
        // No entry for this kind of type; type_label turns the empty text into an empty label.
        return "";
    }
}

/* The label of the entry for type with the qualifiers qual, made once
   (the entries go to the unit's types; a type referring to itself through
   a pointer finds its label already there); "" for void, which has no
   entry. */
std::string type_label(TYPE type, int qual)
{
    if (type == NULL || ty_query(type) == TYVOID || ty_query(type) == TYERROR)
        return "";
    if (ty_query(type) == TYBITFIELD) {
        unsigned int width;
        // A bit-field's type is that of the object it is declared with; record_members writes the
        // width.
        type = ty_query_bitfield(type, &width);
    }
    auto key = std::make_pair(type, qual & CONST_VOL_QUAL);
    auto found = debug.type_labels.find(key);
    if (found != debug.type_labels.end())
        return found->second;
    std::string label = fresh_label("dt");
    // Stored before the entry is built: for a structure that holds a pointer to itself, the inner
    // request then finds this label instead of recursing without end.
    debug.type_labels[key] = label;
    if (qual & (CONST_QUAL | VOLATILE_QUAL)) {
        // One qualifier is peeled off at a time, const first: const volatile int becomes a const
        // entry that refers to a volatile entry that refers to int.
        int inner = qual & CONST_QUAL ? qual & ~CONST_QUAL : qual & ~VOLATILE_QUAL;
        std::string under = type_label(type, inner);
        DIE d;
        die_begin(d, qual & CONST_QUAL ? TAG_CONST : TAG_VOLATILE, false);
        attr_type(d, under);
        debug.types += label + ":\n" + die_text(d);
        return label;
    }
    std::string text = type_entry(type, label);
    if (text.empty()) {
        debug.type_labels[key] = "";
        return "";
    }
    // Appended only when the whole text is ready. Types met on the way have added their own
    // entries by then, so no entry lands in the middle of another.
    debug.types += text;
    return label;
}

/* The file and line the compiler's line came from. */
RUN place_of(long line)
{
    // Without a line map, the compiler's line is the source line of the first file.
    if (debug.runs.empty())
        return RUN{line, 0, line};
    // Binary search for the last run that starts at or before line, so the runs must be in
    // ascending order; a line before the first run is reckoned from the first.
    size_t lo = 0, hi = debug.runs.size();
    while (hi - lo > 1) {
        size_t mid = (lo + hi) / 2;
        if (debug.runs[mid].from <= line)
            lo = mid;
        else
            hi = mid;
    }
    const RUN &r = debug.runs[lo];
    return RUN{line, r.file, r.line + (line - r.from)};
}

/* The number of the file in the line table, given by a .file directive
   the first time: the assembler wants them from 1 without gaps. */
unsigned file_number(size_t file)
{
    // 0 means not yet numbered. The directive is emitted on first use, so callers ask for the
    // number before they write the .loc that needs it.
    if (debug.file_numbers[file] != 0)
        return debug.file_numbers[file];
    unsigned number = ++debug.files_named;
    debug.file_numbers[file] = number;
    emit("\t.file\t%u %s", number, quoted(debug.files[file]).c_str());
    return number;
}

/* Reads the line map: "N" files, their names one a line, then "FROM FILE
   LINE" runs. */
bool read_line_map(const char *path)
{
    FILE *f = fopen(path, "r");
    if (f == NULL)
        return false;
    char buf[8192];
    unsigned long count = 0;
    bool ok = fgets(buf, sizeof buf, f) != NULL && sscanf(buf, "%lu", &count) == 1;
    for (unsigned long k = 0; ok && k < count; k++) {
        // Fewer names than announced make the whole map fail.
        ok = fgets(buf, sizeof buf, f) != NULL;
        if (ok) {
            buf[strcspn(buf, "\n")] = '\0';
            debug.files.push_back(buf);
        }
    }
    long from, line;
    unsigned long file;
    while (ok && fgets(buf, sizeof buf, f) != NULL) {
        // Each run must name a file that was listed, as its number later indexes files and
        // file_numbers.
        ok = sscanf(buf, "%ld %lu %ld", &from, &file, &line) == 3 && file < count;
        if (ok)
            debug.runs.push_back(RUN{from, (size_t) file, line});
    }
    fclose(f);
    return ok;
}

/* A variable entry of the current function or the unit. */
void variable_entry(std::string &out, int tag, const char *name, TYPE type,
                    const std::vector<int> &location, bool external)
{
    DIE d;
    die_begin(d, tag, false);
    attr_string(d, AT_NAME, name);
    attr_type(d, type_label(type, NO_QUAL));
    if (external)
        attr_flag(d, AT_EXTERNAL);
    attr_expr(d, AT_LOCATION, location);
    out += die_text(d);
}

}  // namespace

// Has to run before any other code is emitted, since .Ltext0 marks the start of the unit's code,
// and before any file is numbered, since file_numbers gets its size here. Returns false when a map
// was given and could not be read.
bool b_debug_begin(const char *line_map)
{
    debug.on = true;
    if (line_map != NULL && !read_line_map(line_map))
        return false;
    // Gives place_of and the unit's name a file 0 when no map named one.
    if (debug.files.empty())
        debug.files.push_back("<stdin>");
    debug.file_numbers.assign(debug.files.size(), 0);
    emit("\t.text");
    emit(".Ltext0:");
    return true;
}

bool b_debug_on(void)
{
    return debug.on;
}

// Lines outside a function are dropped. A column that is not positive is written as 0, which means
// unknown.
void b_debug_line(int line, int column)
{
    if (!debug.on || !debug.in_function)
        return;
    RUN r = place_of(line);
    unsigned number = file_number(r.file);
    emit("\t.loc\t%u %ld %d", number, r.line, column > 0 ? column : 0);
}

// Opens the function's entry and leaves it open: parameters, locals and blocks are appended to
// debug.info as its children until b_debug_function_end closes it.
void b_debug_function_begin(const char *name, TYPE type, bool external, int line)
{
    if (!debug.on)
        return;
    PARAMSTYLE style;
    PARAM_LIST params;
    TYPE result = ty_query_func(type, &style, &params);
    RUN r = place_of(line);
    debug.in_function = true;
    debug.function_name = name;
    debug.function_end = fresh_label("dfe");
    debug.function_line = line;
    DIE d;
    die_begin(d, TAG_SUBPROGRAM, true);
    attr_string(d, AT_NAME, name);
    attr_udata(d, AT_DECL_FILE, file_number(r.file));
    attr_udata(d, AT_DECL_LINE, (unsigned long) r.line);
    if (style != OLDSTYLE)
        attr_flag(d, AT_PROTOTYPED);
    attr_type(d, type_label(result, NO_QUAL));
    if (external)
        attr_flag(d, AT_EXTERNAL);
    attr(d, AT_LOW_PC, FORM_ADDR);
    d.values += "\t.long\t" + std::string(name) + "\n";
    // Given as a constant, the high address is an offset from the low one, so this is the length
    // of the code; the end label is emitted later, by b_debug_function_end.
    attr_data4(d, AT_HIGH_PC, debug.function_end + "-" + name);
    // The frame base is %ebp plus 0, so the offsets handed to b_debug_local count from %ebp.
    attr_expr(d, AT_FRAME_BASE, {OP_BREG5, 0});
    debug.info += die_text(d);
}

void b_debug_function_entry(bool own_section)
{
    if (!debug.on || !debug.in_function)
        return;
    // Code in another section lies outside .Ltext0 to .Letext0, so b_debug_finish has to list its
    // range by itself.
    if (own_section)
        debug.other_ranges.push_back({debug.function_name, debug.function_end});
    b_debug_line(debug.function_line, 0);
}

void b_debug_function_end(void)
{
    if (!debug.on || !debug.in_function)
        return;
    // Closes blocks still open, so that their end labels exist and each list of children gets its
    // terminator before the function's own.
    while (!debug.block_ends.empty())
        b_debug_block_close();
    emit("%s:", debug.function_end.c_str());
    debug.info += END_OF_CHILDREN;
    debug.in_function = false;
}

void b_debug_local(const char *name, TYPE type, int offset, bool by_address, bool parameter)
{
    if (!debug.on || !debug.in_function)
        return;
    // An object at offset -8 from %ebp is written as the two bytes 0x91 0x78.
    std::vector<int> location = {OP_FBREG};
    for (int b : sleb_bytes(offset))
        location.push_back(b);
    // The frame slot holds the object's address and not the object, so the expression loads that
    // address from it.
    if (by_address)
        location.push_back(OP_DEREF);
    variable_entry(debug.info, parameter ? TAG_FORMAL_PARAMETER : TAG_VARIABLE, name, type,
                   location, false);
}

/* An object at a label: its location is DW_OP_addr and the label's
   address, which the value list cannot hold as a byte, so the entry is
   written here. */
static void object_at_label(const char *name, const char *label, TYPE type, bool external)
{
    DIE d;
    die_begin(d, TAG_VARIABLE, false);
    attr_string(d, AT_NAME, name);
    attr_type(d, type_label(type, NO_QUAL));
    if (external)
        attr_flag(d, AT_EXTERNAL);
    attr(d, AT_LOCATION, FORM_EXPRLOC);
    // The length is 5: one byte for the operation and four for the address, which the assembler
    // and linker fill in.
    d.values += "\t.uleb128\t5\n\t.byte\t" + std::to_string(OP_ADDR) + "\n\t.long\t" +
                std::string(label) + "\n";
    debug.info += die_text(d);
}

void b_debug_static_local(const char *name, const char *label, TYPE type)
{
    // Added while the function's entry is open, so the variable becomes its child and is visible
    // only in that scope; its storage is still at a label.
    if (debug.on && debug.in_function)
        object_at_label(name, label, type, false);
}

void b_debug_global(const char *name, TYPE type, bool external)
{
    // Only between functions, as an entry added now would otherwise become a child of the open
    // function.
    if (debug.on && !debug.in_function)
        object_at_label(name, name, type, external);
}

void b_debug_typedef(const char *name, TYPE type)
{
    if (!debug.on || debug.in_function)
        return;
    // Asked for first, as it may append entries of its own to debug.types.
    std::string under = type_label(type, NO_QUAL);
    DIE d;
    die_begin(d, TAG_TYPEDEF, false);
    attr_string(d, AT_NAME, name);
    attr_type(d, under);
    debug.types += die_text(d);
}

void b_debug_enumerators(TYPE type, const std::vector<std::pair<const char *, int>> &names)
{
    if (!debug.on)
        return;
    auto &list = debug.enumerators[type];
    // The names are copied into strings, so the caller's need not outlive the call. They are
    // appended: giving a type's list twice would show each name twice.
    for (const auto &name : names)
        list.push_back({name.first, name.second});
}

/* A block's labels go out among the line table's notes, which the
   optimizer keeps before the instruction that follows them, so that the
   code is the same with -g and without. */
void b_debug_block_open(void)
{
    if (!debug.on || !debug.in_function)
        return;
    std::string start = fresh_label("dbb"), end = fresh_label("dbe");
    emit("%s:", start.c_str());
    DIE d;
    die_begin(d, TAG_LEXICAL_BLOCK, true);
    attr(d, AT_LOW_PC, FORM_ADDR);
    d.values += "\t.long\t" + start + "\n";
    attr_data4(d, AT_HIGH_PC, end + "-" + start);
    debug.info += die_text(d);
    // Blocks close in reverse order of opening, so a stack of end labels is enough;
    // b_debug_block_close emits the last one.
    debug.block_ends.push_back(end);
}

void b_debug_block_close(void)
{
    if (!debug.on || !debug.in_function || debug.block_ends.empty())
        return;
    emit("%s:", debug.block_ends.back().c_str());
    debug.block_ends.pop_back();
    debug.info += END_OF_CHILDREN;
}

// Writes everything gathered as sections, after the last function has ended, since the end of
// .text is marked here.
void b_debug_finish(void)
{
    if (!debug.on)
        return;
    char dir[4096];
    std::string comp_dir = getcwd(dir, sizeof dir) != NULL ? dir : ".";
    DIE unit;
    die_begin(unit, TAG_COMPILE_UNIT, true);
    attr_string(unit, AT_PRODUCER, "c32");
    attr_data1(unit, AT_LANGUAGE, LANG_C99);
    attr_string(unit, AT_NAME, debug.files[0]);
    attr_string(unit, AT_COMP_DIR, comp_dir);
    attr(unit, AT_LOW_PC, FORM_ADDR);
    // With all code in .text, one low address and a length describe the unit.
    if (debug.other_ranges.empty()) {
        unit.values += "\t.long\t.Ltext0\n";
        attr_data4(unit, AT_HIGH_PC, ".Letext0-.Ltext0");
    } else {
        /* .text and the functions in sections of their own: a range list,
           its addresses from the base 0 */
        unit.values += "\t.long\t0\n";
        attr(unit, AT_RANGES, FORM_SEC_OFFSET);
        unit.values += "\t.long\t.Ldebug_ranges0\n";
    }
    attr(unit, AT_STMT_LIST, FORM_SEC_OFFSET);
    unit.values += "\t.long\t.Ldebug_line0\n";
    // Built before the sections are written, because the unit's own shape may add an abbreviation
    // to the table emitted below.
    std::string unit_text = die_text(unit);
    emit("\t.text");
    emit(".Letext0:");
    emit("\t.section\t.debug_info,\"\",@progbits");
    emit(".Ldebug_info0:");
    // The length leaves out its own four bytes, hence the start label after it.
    emit("\t.long\t.Ldebug_info_end-.Ldebug_info_start");
    emit(".Ldebug_info_start:");
    // The header goes on with the DWARF version, the offset of the abbreviations and the size of
    // an address in bytes.
    emit("\t.value\t4");
    emit("\t.long\t.Ldebug_abbrev0");
    emit("\t.byte\t4");
    // Passed as an argument and not as the format, as file names and strings in the text may
    // contain a percent sign.
    emit("%s", unit_text.c_str());
    emit("%s", debug.info.c_str());
    emit("%s", debug.types.c_str());
    // Ends the children of the compile unit: the functions, globals and types.
    emit("\t.byte\t0");
    emit(".Ldebug_info_end:");
    emit("\t.section\t.debug_abbrev,\"\",@progbits");
    emit(".Ldebug_abbrev0:");
    emit("%s", debug.abbrevs.c_str());
    // A code of 0 ends the table of abbreviations.
    emit("\t.byte\t0");
    if (!debug.other_ranges.empty()) {
        emit("\t.section\t.debug_ranges,\"\",@progbits");
        emit(".Ldebug_ranges0:");
        emit("\t.long\t.Ltext0");
        emit("\t.long\t.Letext0");
        for (const auto &range : debug.other_ranges) {
            emit("\t.long\t%s", range.first.c_str());
            emit("\t.long\t%s", range.second.c_str());
        }
        // A pair of zero addresses ends the range list.
        emit("\t.long\t0");
        emit("\t.long\t0");
    }
    emit("\t.section\t.debug_line,\"\",@progbits");
    // Only the label is placed here, for the unit's reference to the line table; the table itself
    // comes from the assembler, out of the .file and .loc directives.
    emit(".Ldebug_line0:");
}
