/* The two languages' records. */
#include "language.h"

#include <climits>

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
    /* long_double_refused */ false,
    /* long_double_size */ 8,
    /* absolute_address_constants */ false,
    /* array_address_warns */ true,
    /* implicit_declarations_refused */ false,
    /* pointee_qualifiers */ false,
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
    /* long_double_refused */ true,
    /* long_double_size */ 12,
    /* absolute_address_constants */ true,
    /* array_address_warns */ false,
    /* implicit_declarations_refused */ true,
    /* pointee_qualifiers */ true,
    /* max_block_depth */ INT_MAX,
    /* max_storage_entries */ INT_MAX,
    /* max_arglists */ INT_MAX,
    /* max_dimensions */ INT_MAX,
};

LANGUAGE_FEATURES features = specified_features;

void set_language(const LANGUAGE_FEATURES &record)
{
    features = record;
    b_set_capabilities({ record.wide_integers, record.wide_integers,
                         record.float_arguments, record.records_by_value,
                         record.max_arglists });
    st_set_max_block(record.max_block_depth);
    ty_set_storage_limit(record.max_storage_entries);
    ty_set_long_double_size(record.long_double_size);
}
