/*
 * Keeps what declarations say about symbols, so that it can be asked for by C name or by assembly
 * name. note_symbol_attributes merges each declaration into one record per identifier and files
 * that record under its current assembly name. The lookups read these tables while code and data
 * are written, and write_symbol_attributes walks them once at the end of the unit. Calls that
 * never return are tracked in a set of their own, apart from the records.
 */
#include "attributes.h"

#include <map>
#include <unordered_set>
#include <unordered_map>

#include "backend-x86.h"
#include "message.h"

// The larger alignment wins, flags can only be turned on, and a string is replaced only by one
// that is not empty, so a later plain declaration takes nothing away.
void ATTRIBUTES::merge(const ATTRIBUTES &other)
{
    align = other.align > align ? other.align : align;
    packed = packed || other.packed;
    by_alignas = by_alignas || other.by_alignas;
    weak = weak || other.weak;
    constructor = constructor || other.constructor;
    destructor = destructor || other.destructor;
    noreturn = noreturn || other.noreturn;
    if (!other.section.empty())
        section = other.section;
    if (!other.alias.empty())
        alias = other.alias;
    if (!other.visibility.empty())
        visibility = other.visibility;
    if (!other.asm_name.empty())
        asm_name = other.asm_name;
}

// packed, by_alignas and noreturn do not count here: on their own they make no symbol record.
bool ATTRIBUTES::names_symbol() const
{
    return align != 0 || weak || constructor || destructor || !section.empty()
        || !alias.empty() || !visibility.empty() || !asm_name.empty();
}

struct SYMBOL_RECORD {
    ATTRIBUTES attrs;
    BOOLEAN is_function;
    char *name;
};

/* The symbols by their C names, and the same records by assembly names;
   the map keeps the order of the output stable. */
static std::unordered_map<ST_ID, SYMBOL_RECORD> symbols;
static std::map<std::string, ST_ID> by_assembly_name;
/* The functions declared noreturn. */
static std::unordered_set<ST_ID> noreturn_functions;

BOOLEAN is_noreturn_function(ST_ID id)
{
    return noreturn_functions.count(id) != 0;
}

void note_symbol_attributes(ST_ID id, const ATTRIBUTES &attrs, BOOLEAN is_function)
{
    // Done before the early return below, since noreturn alone makes no record and would be lost.
    if (attrs.noreturn && is_function)
        noreturn_functions.insert(id);
    auto known = symbols.find(id);
    if (known == symbols.end()) {
        if (!attrs.names_symbol())
            return;
        known = symbols.emplace(id, SYMBOL_RECORD{ ATTRIBUTES(), is_function,
                                                   st_get_id_str(id) }).first;
    }
    SYMBOL_RECORD &r = known->second;
    if (!attrs.asm_name.empty() && !r.attrs.asm_name.empty()
        && attrs.asm_name != r.attrs.asm_name)
        error("conflicting assembly names for `%s'", st_get_id_str(id));
    if (!attrs.asm_name.empty() && r.attrs.asm_name.empty()) {
        // The record was filed under its C name before the label came; without the erase the
        // symbol would be listed twice, once under each name.
        if (by_assembly_name.count(r.name) != 0 && r.name == st_get_id_str(id))
            by_assembly_name.erase(r.name);
        r.name = st_save_string(attrs.asm_name.c_str());
    }
    r.attrs.merge(attrs);
    by_assembly_name[r.name] = id;
}

char *assembly_name(ST_ID id)
{
    auto known = symbols.find(id);
    return known != symbols.end() ? known->second.name : st_get_id_str(id);
}

static const SYMBOL_RECORD *record_of(const char *asm_name)
{
    auto known = by_assembly_name.find(asm_name);
    return known == by_assembly_name.end() ? NULL : &symbols.at(known->second);
}

unsigned int symbol_alignment(const char *asm_name)
{
    const SYMBOL_RECORD *r = record_of(asm_name);
    return r != NULL ? r->attrs.align : 0;
}

// The pointer leads into the record's own string, so it holds only until a later declaration
// changes the section.
const char *symbol_section(const char *asm_name)
{
    const SYMBOL_RECORD *r = record_of(asm_name);
    return r != NULL ? r->attrs.section.c_str() : "";
}

void write_symbol_attributes(void)
{
    for (const auto &named : by_assembly_name) {
        const SYMBOL_RECORD &r = symbols.at(named.second);
        const ATTRIBUTES &a = r.attrs;
        if (!a.alias.empty()) {
            int block;
            // The alias names its target by C name; assembly_name then turns that into the
            // target's label, which an __asm__ may have changed.
            ST_ID target = st_lookup_id(a.alias.c_str());
            ST_DR dr = target != NULL ? st_lookup(target, &block) : NULL;
            if (dr == NULL || (dr->tag != GDECL && dr->tag != FDECL))
                error("`%s' aliased to undefined symbol `%s'", st_get_id_str(named.second),
                      a.alias.c_str());
            else
                b_alias_symbol(r.name, assembly_name(target));
        }
        if (a.weak)
            b_weak_symbol(r.name);
        if (!a.visibility.empty())
            b_symbol_visibility(r.name, a.visibility.c_str());
        if (a.constructor)
            b_init_array_entry(r.name, FALSE);
        if (a.destructor)
            b_init_array_entry(r.name, TRUE);
    }
}
