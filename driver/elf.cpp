#include "elf.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace {

const uint32_t SHT_SYMTAB = 2, SHT_STRTAB = 3, SHT_REL = 9, SHT_NOBITS = 8;
const uint32_t SHF_INFO_LINK = 0x40;
const uint16_t SHN_ABS = 0xfff1, SHN_COMMON = 0xfff2;
const size_t HEADER_SIZE = 52, SECTION_HEADER_SIZE = 40;

/* One entry of the section header table, before it is written. */
struct HEADER {
    uint32_t name, type, flags, offset, size, link, info, align, entsize;
};

void put16(std::string &out, uint32_t v)
{
    out.push_back((char)(v & 0xff));
    out.push_back((char)(v >> 8 & 0xff));
}

void put32(std::string &out, uint32_t v)
{
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}


/* A string table: the names in the order added, each once, and a name
   that ends another one taking no room of its own (".text" is the end of
   ".rel.text"), as the GNU assembler lays its tables out. */
struct STRINGS {
    std::vector<std::string> names;
    std::unordered_map<std::string, uint32_t> ids;

    /* The id of S, for offset() once the table is finished. */
    uint32_t add(const std::string &s)
    {
        auto it = ids.emplace(s, (uint32_t)names.size());
        if (it.second)
            names.push_back(s);
        return it.first->second;
    }

    std::vector<uint32_t> offsets;

    /* The table's bytes; then offset(id) is where each name is. */
    std::string finish()
    {
        size_t n = names.size();
        std::vector<std::string> reversed(n);
        std::vector<uint32_t> order(n), container(n);
        for (size_t k = 0; k < n; k++) {
            reversed[k].assign(names[k].rbegin(), names[k].rend());
            order[k] = (uint32_t)k;
            container[k] = (uint32_t)k;
        }
        std::sort(order.begin(), order.end(),
                  [&](uint32_t a, uint32_t b) { return reversed[a] < reversed[b]; });
        for (size_t k = n; k-- > 1;) {
            const std::string &shorter = reversed[order[k - 1]], &longer = reversed[order[k]];
            if (longer.compare(0, shorter.size(), shorter) == 0)
                container[order[k - 1]] = container[order[k]];
        }
        std::string text(1, '\0');
        offsets.assign(n, 0);
        for (size_t k = 0; k < n; k++)
            if (container[k] == k && !names[k].empty()) {
                offsets[k] = (uint32_t)text.size();
                text += names[k];
                text.push_back('\0');
            }
        for (size_t k = 0; k < n; k++)
            if (container[k] != k)
                offsets[k] = offsets[container[k]] +
                             (uint32_t)(names[container[k]].size() - names[k].size());
        return text;
    }

    uint32_t offset(uint32_t id) const { return names[id].empty() ? 0 : offsets[id]; }
};

/* The symbol table's bytes, its names in STRTAB, and the new index of
   each symbol: the locals first.  FIRST_GLOBAL is the index of the first
   global. */
std::string symbol_table(const EL_OBJECT &obj, const std::vector<uint32_t> &section_index,
                         std::string &strtab, std::vector<uint32_t> &index, uint32_t &first_global)
{
    std::vector<size_t> order;
    for (int pass = 0; pass < 2; pass++) {
        if (pass == 1)
            first_global = (uint32_t)order.size() + 1;
        for (size_t k = 0; k < obj.symbols.size(); k++)
            if ((obj.symbols[k].binding == 0) == (pass == 0))
                order.push_back(k);
    }
    STRINGS names;
    std::vector<uint32_t> name_ids;
    index.assign(obj.symbols.size(), 0);
    for (size_t k = 0; k < order.size(); k++) {
        index[order[k]] = (uint32_t)k + 1;
        name_ids.push_back(names.add(obj.symbols[order[k]].name));
    }
    strtab = names.finish();
    std::string out(16, '\0');
    for (size_t k = 0; k < order.size(); k++) {
        const EL_SYMBOL &s = obj.symbols[order[k]];
        put32(out, names.offset(name_ids[k]));
        put32(out, s.value);
        put32(out, s.size);
        out.push_back((char)(s.binding << 4 | s.type));
        out.push_back((char)s.visibility);
        uint32_t shndx = s.section >= 0             ? section_index[s.section]
                         : s.section == EL_ABSOLUTE ? SHN_ABS
                         : s.section == EL_COMMON   ? SHN_COMMON
                                                    : 0;
        put16(out, shndx);
    }
    return out;
}

std::string relocation_table(const EL_SECTION &sec, const std::vector<uint32_t> &index)
{
    std::string out;
    for (const EL_RELOCATION &r : sec.relocations) {
        put32(out, r.offset);
        put32(out, index[r.symbol] << 8 | r.type);
    }
    return out;
}

void put_header(std::string &out, const HEADER &h)
{
    for (uint32_t v : {h.name, h.type, h.flags, 0u, h.offset, h.size, h.link, h.info, h.align,
                       h.entsize})
        put32(out, v);
}

void put_file_header(std::string &out, uint32_t section_headers, uint32_t count,
                     uint32_t shstrndx)
{
    static const unsigned char ident[16] = {0x7f, 'E', 'L', 'F', 1, 1, 1};
    out.append((const char *)ident, sizeof ident);
    put16(out, 1);   /* ET_REL */
    put16(out, 3);   /* EM_386 */
    put32(out, 1);   /* EV_CURRENT */
    put32(out, 0);   /* entry */
    put32(out, 0);   /* program headers */
    put32(out, section_headers);
    put32(out, 0);   /* flags */
    put16(out, HEADER_SIZE);
    put16(out, 0);
    put16(out, 0);
    put16(out, SECTION_HEADER_SIZE);
    put16(out, count);
    put16(out, shstrndx);
}

}  // namespace

/* Where the file's parts go: FROM bytes of TEXT at OFFSET (none when TEXT
   is null: padding). */
struct PIECE {
    uint32_t offset;
    const std::string *text;
};

/* The layout: the file header, each section's contents, the symbol and
   string tables, the relocations, the section names, then the section
   header table: the null entry, each section followed by its
   relocations, the symbol table, its strings and the section names. */
bool el_write(const EL_OBJECT &obj, const std::function<bool(const char *, size_t)> &write)
{
    std::vector<HEADER> headers(1, HEADER{});
    std::vector<uint32_t> section_index(obj.sections.size());
    std::vector<int> rel_header(obj.sections.size(), -1);
    STRINGS shnames;
    uint32_t symtab_name = shnames.add(".symtab"), strtab_name = shnames.add(".strtab"),
             shstrtab_name = shnames.add(".shstrtab");
    for (size_t k = 0; k < obj.sections.size(); k++) {
        const EL_SECTION &s = obj.sections[k];
        section_index[k] = (uint32_t)headers.size();
        headers.push_back(HEADER{shnames.add(s.name), s.type, s.flags, 0,
                                 s.type == SHT_NOBITS ? s.size : (uint32_t)s.data.size(), 0, 0,
                                 s.align, s.entsize});
        if (!s.relocations.empty()) {
            rel_header[k] = (int)headers.size();
            headers.push_back(HEADER{shnames.add(".rel" + s.name), SHT_REL, SHF_INFO_LINK, 0, 0,
                                     0, section_index[k], 4, 8});
        }
    }
    uint32_t symtab = (uint32_t)headers.size();
    headers.push_back(HEADER{symtab_name, SHT_SYMTAB, 0, 0, 0, symtab + 1, 0, 4, 16});
    headers.push_back(HEADER{strtab_name, SHT_STRTAB, 0, 0, 0, 0, 0, 1, 0});
    uint32_t shstrtab = (uint32_t)headers.size();
    headers.push_back(HEADER{shstrtab_name, SHT_STRTAB, 0, 0, 0, 0, 0, 1, 0});
    std::string shstrtab_text = shnames.finish();
    for (HEADER &h : headers)
        h.name = shnames.offset(h.name);
    headers[0].name = 0;

    std::vector<PIECE> pieces;
    uint32_t at = HEADER_SIZE;
    auto place = [&](HEADER &h, const std::string *text, uint32_t align) {
        at = (at + align - 1) / align * align;
        h.offset = at;
        if (h.type != SHT_NOBITS) {
            h.size = (uint32_t)text->size();
            pieces.push_back(PIECE{at, text});
            at += h.size;
        }
    };
    for (size_t k = 0; k < obj.sections.size(); k++) {
        HEADER &h = headers[section_index[k]];
        place(h, &obj.sections[k].data, h.align == 0 ? 1 : h.align);
    }
    std::string strtab_text;
    std::vector<uint32_t> index;
    uint32_t first_global = 0;
    std::string symbols = symbol_table(obj, section_index, strtab_text, index, first_global);
    headers[symtab].info = first_global;
    place(headers[symtab], &symbols, 4);
    place(headers[symtab + 1], &strtab_text, 1);
    std::vector<std::string> tables(obj.sections.size());
    for (size_t k = 0; k < obj.sections.size(); k++)
        if (rel_header[k] >= 0) {
            tables[k] = relocation_table(obj.sections[k], index);
            headers[rel_header[k]].link = symtab;
            place(headers[rel_header[k]], &tables[k], 4);
        }
    place(headers[shstrtab], &shstrtab_text, 1);
    uint32_t section_headers = (at + 3) / 4 * 4;

    std::string head;
    put_file_header(head, section_headers, (uint32_t)headers.size(), shstrtab);
    static const char zeros[16] = {};
    uint32_t written = 0;
    auto put = [&](const char *p, size_t n) {
        written += (uint32_t)n;
        return n == 0 || write(p, n);
    };
    /* padding up to offset, in pieces of zeros (a section may align to
       more than their 16 bytes) */
    auto pad = [&](uint32_t offset) {
        bool done = true;
        while (done && written < offset)
            done = put(zeros, std::min<size_t>(sizeof zeros, offset - written));
        return done;
    };
    bool ok = put(head.data(), head.size());
    for (const PIECE &piece : pieces) {
        ok = ok && pad(piece.offset);
        ok = ok && put(piece.text->data(), piece.text->size());
    }
    ok = ok && pad(section_headers);
    std::string table;
    for (const HEADER &h : headers)
        put_header(table, h);
    return ok && put(table.data(), table.size());
}
