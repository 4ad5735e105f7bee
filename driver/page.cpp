/*
 * Turns a page description into one HTML string, which pg_html builds strictly from front to back:
 * head and style, header, side index, source pane, one pane for each assembly column, then the
 * data and the script. The writers all append to the same string and share nothing else, so the
 * order of the calls is the order of the page. The panes and the script meet through element ids:
 * "sN" for source line N and "cCbB" for block B of column C, which the script finds through the
 * MAP table. The first column's map decides the number of source lines, the function list and the
 * colours that later columns borrow.
 */
#include "page.h"

#include <algorithm>
#include <cstdio>

/* What each back-end operation does, for a reader who meets it in the page
   for the first time; shown when the pointer rests on its heading.  The
   evaluation stack holds every operand in an 8-byte slot. */
static const struct {
    // Written by write_map as a bare JavaScript property name, so it has to be a valid identifier.
    // It must also equal the first word of the operation's heading, the key by which the script
    // looks up the meaning.
    const char *name;
    // Written by write_map between double quotes with no escaping, so it must hold no double
    // quote, backslash or line break. The script shows it as plain text, so HTML entities would
    // appear literally.
    const char *meaning;
} operations[] = {
    {"b_alloc_arglist", "make room for a call's arguments, the stack aligned to 16 bytes"},
    {"b_alloc_local_vars", "reserve the frame's local variables below %ebp"},
    {"b_alloc_return_value", "reserve a frame slot for the function's result"},
    {"b_arith_rel_op", "pop two values, push the result of the operator on them"},
    {"b_assign", "pop a value and an address, store the value there, push the value"},
    {"b_bitfield_inc_dec", "increment or decrement a bit-field"},
    {"b_bitfield_load", "replace the address on top by the bit-field it holds"},
    {"b_bitfield_store", "store into a bit-field, leaving the other bits of its word"},
    {"b_clear_block", "pop an address, set the bytes there to zero"},
    {"b_close_array_decl", "end an array's data, now that its size is known"},
    {"b_cond_jump", "pop a value, jump to the label when it is zero (or not zero)"},
    {"b_convert", "convert the value on top from one type to another"},
    {"b_copy_block", "pop an address, copy the bytes there to the address below it"},
    {"b_data_string", "the characters of a string literal, as data"},
    {"b_data_wide_string", "the characters of a wide string literal, as data"},
    {"b_dealloc_local_vars", "give back the space of a block's local variables"},
    {"b_deref", "replace the address on top by the value stored there"},
    {"b_dispatch", "a step of a switch: jump when the value on top matches a case"},
    {"b_duplicate", "push a copy of the value on top"},
    {"b_encode_return", "leave the function, its value in %eax (or on the x87 stack)"},
    {"b_func_epilogue", "the end of a function: restore the caller's frame and return"},
    {"b_func_prologue", "the start of a function: save the caller's %ebp, set up its own frame"},
    {"b_funcall_by_name", "call a function by name, then push its result"},
    {"b_funcall_by_ptr", "pop a function's address, call it, then push its result"},
    {"b_global_decl", "storage for an object that other files can see"},
    {"b_inc_dec", "pop an address, increment or decrement what it holds, push a value"},
    {"b_init_formal_param_offset", "start counting the parameters' places"},
    {"b_jump", "jump to a label"},
    {"b_keep_top_below", "move the value on top below the locals reserved so far"},
    {"b_load_arg", "pop a value into its place among the call's arguments"},
    {"b_load_arg_block", "copy a structure into its place among the call's arguments"},
    {"b_logical_not", "replace the value on top by 1 if it is zero, else by 0"},
    {"b_negate", "replace the value on top by its negation"},
    {"b_offset", "add a constant to the address on top (a member's place)"},
    {"b_open_array_decl", "start an array whose initializer gives its size"},
    {"b_pop", "throw away the value on top (a statement's result that is not used)"},
    {"b_ptr_arith_op", "pointer arithmetic: the integer scaled by the size of what is pointed to"},
    {"b_push_const_double", "push a floating constant"},
    {"b_push_const_int", "push an integer constant"},
    {"b_push_const_string", "put a string literal in read-only data"},
    {"b_push_const_wide_string", "put a wide string literal in read-only data"},
    {"b_push_ext_addr", "push the address of a global object, function or literal"},
    {"b_push_loc_addr", "push the address of a local variable or parameter: %ebp + offset"},
    {"b_raise_third", "bring the value under the top two up to the top"},
    {"b_set_stack_pointer", "put the stack pointer below every local: jumps may land here"},
    {"b_static_func_prologue", "the start of a function private to the file"},
    {"b_static_global_decl", "storage for an object private to the file"},
    {"b_static_local", "storage for a static local variable"},
    {"b_static_local_close", "back to the code after a static local's initial values"},
    {"b_static_local_open", "start the initial values of a static local variable"},
    {"b_store_formal_block", "note the place of a structure parameter in the frame"},
    {"b_store_formal_param", "note the place of a parameter in the frame"},
    {"b_store_promoted_param", "a parameter the caller promoted (a float passed as a double)"},
    {"b_store_result_pointer", "the hidden parameter: where to put a structure result"},
};

/* The colour bands: neighbouring blocks take neighbouring colours. */
static const int BAND_COLOURS = 6;

// Appends S to OUT as HTML text. Since the double quote is replaced too, the result also fits in
// an attribute value, but only one delimited by double quotes: the apostrophe passes through
// unchanged.
static void escape(std::string &out, const std::string &s)
{
    for (char c : s)
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        // A NUL byte is dropped, as HTML has no way to carry one.
        case '\0': break;
        default: out += c;
        }
}

// The same text as a value, for use inside a concatenation; escape itself avoids the temporary
// string where the text can go straight to the output.
static std::string escaped(const std::string &s)
{
    std::string out;
    escape(out, s);
    return out;
}

// Several rules depend on the code below. The classes k0 to k5 must match BAND_COLOURS, and e, w
// and n are the letters of severity_class. Blocks outside the view are not laid out
// (content-visibility), so their height is estimated from --a or --c, the row counts that
// write_block sets, times the 18px row; changing the row height means changing it in each of these
// places. The rule for sel follows the one for hl, so a line that is both shows as selected.
static const char STYLE[] = R"(
*{box-sizing:border-box}
body{margin:0;font:14px/1.4 system-ui,sans-serif;color:#222;background:#fff;height:100vh;
 display:flex;flex-direction:column}
header{padding:6px 12px;border-bottom:1px solid #ccc;background:#f4f4f4;display:flex;gap:18px;
 align-items:baseline;flex-wrap:wrap}
header h1{font-size:16px;margin:0}
header .tell{color:#555;font-size:13px}
main{flex:1;display:flex;min-height:0}
nav{width:170px;overflow:auto;border-right:1px solid #ccc;padding:6px 8px;font-size:13px}
nav h2{font-size:13px;margin:8px 0 4px}
nav a{display:block;color:#0645ad;text-decoration:none;font-family:monospace;padding:1px 0}
nav a:hover{text-decoration:underline}
nav .e{color:#b00}nav .w{color:#8a5a00}
.pane{flex:1;overflow:auto;min-width:0;border-right:1px solid #ccc}
.pane h2{position:sticky;top:0;margin:0;padding:4px 8px;font-size:13px;background:#eee;
 border-bottom:1px solid #ccc;z-index:1}
.code{font:13px/18px ui-monospace,Menlo,Consolas,monospace;tab-size:8;white-space:pre}
.s,.b{width:max-content;min-width:100%;content-visibility:auto}
.s{padding-right:8px;cursor:pointer;height:18px;contain-intrinsic-block-size:auto 18px}
.s b{display:inline-block;width:4.5em;padding-right:.8em;text-align:right;color:#999;
 font-weight:normal;user-select:none}
.s.x b{color:#bbb}
.b{margin:0;padding:0 8px;cursor:pointer;border-left:4px solid transparent;font:inherit;
 contain-intrinsic-block-size:auto calc(var(--a) * 18px)}
.b i{display:block;font-style:normal;color:#555;font-family:system-ui,sans-serif;font-size:12px;
 box-shadow:inset 0 1px #ccc}
.b i:first-child{box-shadow:none}
.noops .b i{display:none}
.noops .b{contain-intrinsic-block-size:auto calc(var(--c) * 18px)}
.k0{background:#fff6d9}.k1{background:#e4f3ff}.k2{background:#e9f8e4}
.k3{background:#fbe8f3}.k4{background:#efe9ff}.k5{background:#e2f6f4}
.hl{background:#ffe08a!important}
.sel{background:#ffc94a!important;border-left-color:#c77800}
.s.sel b,.s.hl b{color:#333}
.dg{font:12px/16px system-ui,sans-serif;padding:2px 8px 2px 5.3em;white-space:pre-wrap}
.dg.e{background:#fde2e2;color:#900}.dg.w{background:#fff1d6;color:#7a4b00}
.dg.n{background:#eef;color:#335}
.s.err b{color:#c00;font-weight:bold}
#why{background:#333;color:#fff;font-size:12px;padding:3px 10px;min-height:1.7em}
details{font-size:13px;color:#333}
details p{margin:4px 0;max-width:70em}
)";

static const char SCRIPT[] = R"(
(function(){
var d=document,cols=MAP.length,sel=0;
function src(n){return d.getElementById('s'+n)}
function blk(c,n){var b=MAP[c][n];return b>=0?d.getElementById('c'+c+'b'+b):null}
function lines(e){return e?[+e.dataset.f,+e.dataset.t]:null}
/* The elements of source line N: its lines (the whole statement) and its blocks. */
function group(n){
 var g=[],r=null;
 for(var c=0;c<cols;c++){var b=blk(c,n);if(b){g.push(b);if(!r)r=lines(b)}}
 if(!r)r=[n,n];
 for(var k=r[0];k<=r[1];k++){var s=src(k);if(s)g.push(s)}
 return g;
}
var marked={hl:[0,[]],sel:[0,[]]};
/* Gives the elements of line N (none for 0) the class CLS, and takes it
   from those that had it. */
function mark(n,cls){
 var m=marked[cls];if(m[0]===n)return;
 m[1].forEach(function(e){e.classList.remove(cls)});
 m[0]=n;m[1]=n>0?group(n):[];
 m[1].forEach(function(e){e.classList.add(cls)});
}
function show(e){
 var p=e.closest('.pane'),t=e.offsetTop-p.offsetTop,h=p.clientHeight;
 if(t<p.scrollTop+30||t+e.offsetHeight>p.scrollTop+h)p.scrollTop=t-h/3;
}
function select(n,from){
 sel=n;mark(n,'sel');d.body.dataset.selected=n;
 group(n).forEach(function(e){if(!from||e.closest('.pane')!==from)show(e)});
}
function lineOf(e){
 var s=e.closest('.s');if(s)return +s.id.slice(1);
 var b=e.closest('.b');return b?+b.dataset.t:0;
}
d.addEventListener('mouseover',function(ev){
 var n=lineOf(ev.target);mark(n,'hl');
 var i=ev.target.closest('.b i'),w=d.getElementById('why');
 if(w)w.textContent=i&&WHY[i.dataset.op]?i.dataset.op+': '+WHY[i.dataset.op]:
  n?'line '+n:'';
});
d.addEventListener('click',function(ev){
 var a=ev.target.closest('a[href^="#L"]');
 if(a){ev.preventDefault();var n=+a.getAttribute('href').slice(2);select(n);
  history.replaceState(null,'','#L'+n);return}
 var n=lineOf(ev.target);if(!n)return;
 if(n===sel){n=0;mark(0,'sel');sel=0;delete d.body.dataset.selected;
  history.replaceState(null,'',location.pathname);return}
 select(n,ev.target.closest('.pane'));history.replaceState(null,'','#L'+n);
});
d.getElementById('ops').addEventListener('change',function(){
 d.body.classList.toggle('noops',!this.checked)});
d.querySelector('main').style.display='';
function fromHash(){var m=/^#L(\d+)$/.exec(location.hash);if(m)select(+m[1])}
window.addEventListener('hashchange',fromHash);
fromHash();
})();
)";

/* The colour class of each block of the first column, by block. */
static std::string band(size_t block)
{
    // Blocks 0 and 6 share k0, block 7 gets k1: a colour returns after six blocks, and two
    // consecutive blocks never have the same one.
    return "k" + std::to_string(block % BAND_COLOURS);
}

// The letter is a class name in STYLE, used both for the message under a source line and for its
// link in the index.
static char severity_class(PG_SEVERITY s)
{
    return s == PG_ERROR ? 'e' : s == PG_WARNING ? 'w' : 'n';
}

/* The line a diagnostic stands under: its own, the last for one past the
   end (the compiler's end of input), or 0 for none. */
static long line_of(const PG_DIAGNOSTIC &dg, long lines)
{
    return dg.line < 1 ? 0 : std::min(dg.line, lines);
}

/* The diagnostics by line: at[N] those of line N (0: of no line). */
static std::vector<std::vector<const PG_DIAGNOSTIC *>> by_line(const PG_PAGE &page, long lines)
{
    // One slot more than there are lines, because slot 0 is taken by the diagnostics without a
    // line. The slots hold pointers into page.diagnostics, valid only while that vector is
    // unchanged, and keep its order within each line.
    std::vector<std::vector<const PG_DIAGNOSTIC *>> at(lines + 1);
    for (const PG_DIAGNOSTIC &dg : page.diagnostics)
        at[line_of(dg, lines)].push_back(&dg);
    return at;
}

static void write_diagnostic(std::string &out, const PG_PAGE &page, const PG_DIAGNOSTIC &dg)
{
    out += "<div class=\"dg ";
    out += severity_class(dg.severity);
    out += "\">";
    // The column's title is shown only when there are several columns; with a single one it would
    // tell the reader nothing.
    if (page.columns.size() > 1 && !dg.column.empty())
        out += "[" + escaped(dg.column) + "] ";
    escape(out, dg.text);
    out += "</div>";
}

/* The source pane: each line numbered, in the colour of its block in the
   first column, with its diagnostics under it.  Line N is the element
   "sN", so that the address #LN selects it without the browser's own
   scrolling to an anchor. */
static void write_source(std::string &out, const PG_PAGE &page)
{
    const CM_MAP &map = page.columns[0].map;
    std::vector<std::string> lines = cm_source_lines(page.source);
    // Makes the text agree with the map's line count: missing lines become empty and surplus ones
    // are cut, so that lines[n - 1] exists for each n of the loop below.
    lines.resize(map.source_lines);
    auto diagnostics = by_line(page, map.source_lines);
    out += "<div class=\"pane code\" id=\"source\"><h2>" + escaped(page.file) + "</h2>";
    for (const PG_DIAGNOSTIC *dg : diagnostics[0])
        write_diagnostic(out, page, *dg);
    for (long n = 1; n <= map.source_lines; n++) {
        // block_of is indexed by the line number counted from 1, unlike the vector of texts; a
        // negative entry means that the line produced no code.
        long b = map.block_of[n];
        bool has_error = false;
        // Looked up before the line is written, because an error changes the class of the line's
        // own element while the messages only come after it.
        for (const PG_DIAGNOSTIC *dg : diagnostics[n])
            has_error = has_error || dg->severity == PG_ERROR;
        out += "<div id=\"s" + std::to_string(n) + "\" class=\"s";
        // The class attribute is still open here: it gets the band, or x for a line without code,
        // and the next statement adds err if needed and closes it.
        out += b >= 0 ? " " + band(b) : " x";
        out += has_error ? " err\">" : "\">";
        out += "<b>" + std::to_string(n) + "</b>";
        escape(out, lines[n - 1]);
        out += "</div>";
        for (const PG_DIAGNOSTIC *dg : diagnostics[n])
            write_diagnostic(out, page, *dg);
    }
    out += "</div>";
}

/* The operation's name and arguments from its comment and continuation
   lines, "\t\t\t\t# b_NAME (...)": the text after the #, spaces shrunk. */
static std::string heading_text(const std::string &s)
{
    std::string text;
    // When there is no #, find returns npos, and adding 1 wraps to 0, so the whole string is
    // taken.
    size_t k = s.find('#') + 1;
    // A space is kept only after a character that is not a space, which drops the leading ones and
    // shrinks each run to one: "#  b_deref   (int)" gives "b_deref (int)". Only the space
    // character is treated so; a tab after the # is copied.
    for (; k < s.size(); k++)
        if (s[k] != ' ' || (!text.empty() && text.back() != ' '))
            text += s[k];
    return text;
}

/* One block: its operations' headings, each over its instructions. */
static void write_block(std::string &out, const CM_MAP &map, size_t k, const std::string &cls,
                        size_t column)
{
    // The block's lines are the half-open range from first to end in map.lines.
    const CM_BLOCK &b = map.blocks[k];
    // The rows are counted ahead because the opening tag needs them. Continuation lines are left
    // out, as they are joined to their heading. With 2 headings and 7 instructions, --a is 9 and
    // --c is 7, so STYLE reserves 162px, or 126px while headings are hidden.
    size_t headings = 0, code = 0;
    for (size_t at = b.first; at < b.end; at++) {
        code += map.lines[at].kind == CM_CODE;
        headings += map.lines[at].kind == CM_OPERATION;
    }
    // The id must keep the form that the script's blk puts together, and data-f and data-t are the
    // source lines its group lights up.
    out += "<pre class=\"b " + cls + "\" id=\"c" + std::to_string(column) + "b" +
           std::to_string(k) + "\" data-f=\"" + std::to_string(b.first_line) + "\" data-t=\"" +
           std::to_string(b.last_line) + "\" style=\"--a:" + std::to_string(headings + code) +
           ";--c:" + std::to_string(code) + "\">";
    for (size_t at = b.first; at < b.end; at++) {
        const CM_LINE &line = map.lines[at];
        if (line.kind == CM_CODE) {
            escape(out, line.text);
            // Instructions sit in a pre element and need their own line break; a heading needs
            // none, since STYLE displays it as a block.
            out += '\n';
            continue;
        }
        std::string text = heading_text(line.text);
        // Moves the outer loop's index over the continuation lines as it joins them, so they are
        // not written again as headings. The test against b.end keeps the join within this block.
        while (at + 1 < b.end && map.lines[at + 1].kind == CM_CONTINUED)
            text += " " + heading_text(map.lines[++at].text);
        // The first word, or the whole text when it has no space. The script uses it as the key
        // into WHY; for a name not in the table the bar shows just the line number.
        std::string name = text.substr(0, text.find(' '));
        out += "<i data-op=\"" + escaped(name) + "\">" + escaped(text) + "</i>";
    }
    out += "</pre>";
}

/* The colour class of a block of a later column: that of the first
   column's block of the same source line, so that both sides agree. */
static std::string column_band(const PG_PAGE &page, const CM_BLOCK &b)
{
    const CM_MAP &first = page.columns[0].map;
    for (long n = b.last_line; n >= b.first_line; n--)
        if (n < (long)first.block_of.size() && first.block_of[n] >= 0)
            return band(first.block_of[n]);
    // No line of the block produced code in the first column, so there is no colour to share;
    // STYLE gives a block of class x no background.
    return "x";
}

static void write_column(std::string &out, const PG_PAGE &page, size_t c)
{
    const PG_COLUMN &col = page.columns[c];
    out += "<div class=\"pane code asm\" id=\"asm" + std::to_string(c) + "\"><h2>" +
           escaped(col.title) + "</h2>";
    // The first column is coloured by block number, the same rule that write_source applies, and
    // each later one by looking up the first. The column number goes along so that block ids stay
    // distinct across panes.
    for (size_t k = 0; k < col.map.blocks.size(); k++)
        write_block(out, col.map, k, c == 0 ? band(k) : column_band(page, col.map.blocks[k]), c);
    out += "</div>";
}

/* The side index: the functions, then the lines with diagnostics. */
static void write_index(std::string &out, const PG_PAGE &page)
{
    // The links name #LN, which is no element's id: the script catches the click and selects the
    // line. The functions come from the first column alone.
    out += "<nav><h2>Functions</h2>";
    for (const CM_FUNCTION &f : page.columns[0].map.functions)
        out += "<a href=\"#L" + std::to_string(f.source_line) + "\">" + escaped(f.name) + "</a>";
    if (page.columns[0].map.functions.empty())
        out += "<span class=\"tell\">none</span>";
    if (!page.diagnostics.empty())
        out += "<h2>Diagnostics</h2>";
    for (const PG_DIAGNOSTIC &dg : page.diagnostics) {
        long n = line_of(dg, page.columns[0].map.source_lines);
        // A diagnostic without a line has nothing to link to and appears only at the top of the
        // source pane. Each of the others gets a link of its own, so a line with two messages is
        // listed twice.
        if (n > 0)
            out += "<a class=\"" + std::string(1, severity_class(dg.severity)) + "\" href=\"#L" +
                   std::to_string(n) + "\">line " + std::to_string(n) + "</a>";
    }
    out += "</nav>";
}

/* Which block each source line belongs to, for each column: the script's
   only data besides the page itself. */
static void write_map(std::string &out, const PG_PAGE &page)
{
    out += "var MAP=[";
    for (const PG_COLUMN &col : page.columns) {
        out += "[-1";
        for (long n = 1; n < (long)col.map.block_of.size(); n++)
            out += "," + std::to_string(col.map.block_of[n]);
        // The comma after the last column adds no element in JavaScript, so MAP.length is still
        // the number of columns.
        out += "],";
    }
    out += "];\nvar WHY={";
    for (const auto &op : operations)
        out += std::string(op.name) + ":\"" + op.meaning + "\",";
    out += "};\n";
}

// Inserted into the page without escaping, so it has to be valid HTML itself.
static const char INTRO[] =
    "<details><summary>How to read this page</summary>"
    "<p>The source is on the left, the 32-bit x86 assembly the compiler made of it on the right. "
    "Each source line and the instructions written while it was read share a colour band; "
    "lines without a band produced no code. Point at a line on either side to see its "
    "partner; click to keep it selected (the address then names the line, #L12, so the page "
    "can be opened there).</p>"
    "<p>The code is a stack machine: each value is pushed into an 8-byte slot of the stack "
    "(%esp), operations pop their operands and push their result; %ebp points at the "
    "function's frame, where parameters sit above (8(%ebp), 12(%ebp), ...) and local "
    "variables below (-8(%ebp), ...). The grey headings name the compiler's back-end "
    "operations, each over the instructions that carry it out; the bar at the bottom says "
    "what the one under the pointer does.</p></details>";

// PAGE must have at least one column: columns[0] is read here and by the writers without a check.
std::string pg_html(const PG_PAGE &page)
{
    std::string out;
    // An estimate that spares most reallocations, not a limit: 10000 bytes of source and 3000
    // assembly lines reserve 176384 bytes, and the string still grows if the page needs more.
    out.reserve(page.source.size() * 4 + page.columns[0].map.lines.size() * 40 + 16384);
    out += "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width\">"
           "<title>" + escaped(page.file) + " explained</title><style>";
    out += STYLE;
    out += "</style></head><body><header><h1>" + escaped(page.file) + "</h1>";
    // Notes are counted in neither total, though they are shown under their lines.
    size_t errors = 0, warnings = 0;
    for (const PG_DIAGNOSTIC &dg : page.diagnostics) {
        errors += dg.severity == PG_ERROR;
        warnings += dg.severity == PG_WARNING;
    }
    // Large enough for two 20-digit counts with their words, which take 58 characters.
    char counts[96];
    snprintf(counts, sizeof counts, "%zu error%s, %zu warning%s", errors, errors == 1 ? "" : "s",
             warnings, warnings == 1 ? "" : "s");
    out += "<span class=\"tell\">" + std::string(counts) + "</span>";
    // The script attaches to this box by the id "ops" and expects it to exist; it starts checked,
    // matching a page whose body lacks the noops class.
    out += "<label><input type=\"checkbox\" id=\"ops\" checked> operation headings</label>";
    out += INTRO;
    // The panes stay hidden until the script has attached its handlers and clears the inline
    // style. Without scripting nothing would clear it, so the noscript rule shows them, with
    // !important to override the inline style.
    out += "</header><noscript><style>main{display:flex!important}</style></noscript>"
           "<main style=\"display:none\">";
    write_index(out, page);
    write_source(out, page);
    for (size_t c = 0; c < page.columns.size(); c++)
        write_column(out, page, c);
    out += "</main><div id=\"why\"></div><script>\n";
    // The tables have to come first in the script element, since SCRIPT reads MAP.length in its
    // first statement; both follow the panes because SCRIPT looks up elements as it runs.
    write_map(out, page);
    out += SCRIPT;
    out += "</script></body></html>\n";
    return out;
}
