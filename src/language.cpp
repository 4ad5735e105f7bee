/* The two languages' records. */
#include "language.h"

#include <climits>
#include <cstring>

#include "backend-x86.h"
#include "symtab.h"
#include "types.h"

const LANGUAGE_FEATURES specified_features = {
    /* wide_integers */ false,
    /* prototypes */ false,
    /* short_circuit */ false,
    /* const_objects */ false,
    /* string_operands */ false,
    /* division_by_zero_runs */ false,
    /* scalar_tests */ false,
    /* skip_erroneous_code */ false,
    /* main_returns_zero */ false,
    /* block_initializers */ false,
    /* array_element_checks */ false,
    /* float_constants */ false,
    /* unnamed_parameters */ false,
    /* string_initializers */ false,
    /* address_initializers */ false,
    /* wide_characters */ false,
    /* float_arguments */ false,
    /* records_by_value */ false,
    /* void_objects_refused */ false,
    /* stepped_pointee_checks */ false,
    /* headless_bodies_in_text */ false,
    /* redeclarations */ false,
    /* void_pointers */ false,
    /* pointer_mismatch_warns */ false,
    /* unsigned_sizeof */ false,
    /* calls_before_compound_target */ false,
    /* open_array_arithmetic_refused */ false,
    /* long_double_size */ 8,
    /* extended_long_double */ false,
    /* absolute_address_constants */ false,
    /* array_address_warns */ true,
    /* implicit_declarations_refused */ false,
    /* returns_twice_calls */ false,
    /* constant_test_branches */ false,
    /* pragmas */ false,
    /* pointee_qualifiers */ false,
    /* long_longs */ false,
    /* block_items */ false,
    /* flexible_array_members */ false,
    /* hex_float_constants */ false,
    /* variable_length_arrays */ false,
    /* zero_length_arrays_refused */ false,
    /* zero_length_members */ false,
    /* implicit_declarations */ false,
    /* enum_bitfields */ false,
    /* address_integers */ false,
    /* escape_range_warnings */ false,
    /* type_name_labels */ false,
    /* file_scope_classes_checked */ false,
    /* void_return_values_discarded */ false,
    /* unsigned_enums */ false,
    /* ordered_initializers */ false,
    /* gnu_diagnostics */ false,
    /* return_value_warnings */ false,
    /* converted_constant_initializers */ false,
    /* long_strings_truncated */ false,
    /* empty_initializer_lists */ false,
    /* typedef_redefinitions */ false,
    /* mixed_void_branches */ false,
    /* omitted_middle_operands */ false,
    /* local_label_declarations */ false,
    /* float_constant_arithmetic */ false,
    /* colon_designators */ false,
    /* unused_value_warnings */ false,
    /* dead_code_dropped */ false,
    /* fabs_in_place */ false,
    /* max_block_depth */ 10,
    /* max_storage_entries */ 500,
    /* max_arglists */ 128,
    /* max_dimensions */ 20,
};

/* The full language's capacities are bounded by memory alone. */
const LANGUAGE_FEATURES full_features = {
    /* wide_integers */ true,
    /* prototypes */ true,
    /* short_circuit */ true,
    /* const_objects */ true,
    /* string_operands */ true,
    /* division_by_zero_runs */ true,
    /* scalar_tests */ true,
    /* skip_erroneous_code */ true,
    /* main_returns_zero */ true,
    /* block_initializers */ true,
    /* array_element_checks */ true,
    /* float_constants */ true,
    /* unnamed_parameters */ true,
    /* string_initializers */ true,
    /* address_initializers */ true,
    /* wide_characters */ true,
    /* float_arguments */ true,
    /* records_by_value */ true,
    /* void_objects_refused */ true,
    /* stepped_pointee_checks */ true,
    /* headless_bodies_in_text */ true,
    /* redeclarations */ true,
    /* void_pointers */ true,
    /* pointer_mismatch_warns */ true,
    /* unsigned_sizeof */ true,
    /* calls_before_compound_target */ true,
    /* open_array_arithmetic_refused */ true,
    /* long_double_size */ 12,
    /* extended_long_double */ true,
    /* absolute_address_constants */ true,
    /* array_address_warns */ false,
    /* implicit_declarations_refused */ true,
    /* returns_twice_calls */ true,
    /* constant_test_branches */ true,
    /* pragmas */ true,
    /* pointee_qualifiers */ true,
    /* long_longs */ true,
    /* block_items */ true,
    /* flexible_array_members */ true,
    /* hex_float_constants */ true,
    /* variable_length_arrays */ true,
    /* zero_length_arrays_refused */ true,
    /* zero_length_members */ true,
    /* implicit_declarations */ false,
    /* enum_bitfields */ true,
    /* address_integers */ true,
    /* escape_range_warnings */ true,
    /* type_name_labels */ true,
    /* file_scope_classes_checked */ true,
    /* void_return_values_discarded */ true,
    /* unsigned_enums */ true,
    /* ordered_initializers */ true,
    /* gnu_diagnostics */ true,
    /* return_value_warnings */ true,
    /* converted_constant_initializers */ true,
    /* long_strings_truncated */ true,
    /* empty_initializer_lists */ true,
    /* typedef_redefinitions */ true,
    /* mixed_void_branches */ true,
    /* omitted_middle_operands */ true,
    /* local_label_declarations */ true,
    /* float_constant_arithmetic */ true,
    /* colon_designators */ true,
    /* unused_value_warnings */ true,
    /* dead_code_dropped */ true,
    /* fabs_in_place */ true,
    /* max_block_depth */ INT_MAX,
    /* max_storage_entries */ INT_MAX,
    /* max_arglists */ INT_MAX,
    /* max_dimensions */ INT_MAX,
};

bool full_features_of_standard(const char *name, LANGUAGE_FEATURES *record)
{
    static const struct {
        const char *name;
        bool c89;
    } standards[] = {
        {"c89", true}, {"c90", true}, {"gnu89", true}, {"c99", false}, {"gnu99", false},
        {"c11", false}, {"gnu11", false}, {"c17", false}, {"gnu17", false},
    };
    for (const auto &s : standards)
        if (strcmp(name, s.name) == 0) {
            *record = full_features;
            record->implicit_declarations = s.c89;
            return true;
        }
    return false;
}

LANGUAGE_FEATURES features = specified_features;

void set_language(const LANGUAGE_FEATURES &record)
{
    features = record;
    b_set_capabilities({ record.wide_integers, record.wide_integers,
                         record.float_arguments, record.records_by_value,
                         record.max_arglists, record.returns_twice_calls,
                         record.variable_length_arrays });
    st_set_max_block(record.max_block_depth);
    ty_set_storage_limit(record.max_storage_entries);
    ty_set_long_double_size(record.long_double_size);
}
