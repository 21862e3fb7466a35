/*
 * Checks how a list of field names or numbers is turned into column positions, in the order of the
 * list.
 */
#include "controlbase/field_list.h"

#include <gmock/gmock.h>

TEST(FieldList, ChoosesColumnsByNameOrNumber) {
    const auto data = [](const char* name) { return CursorColumn{name, MetadataColumn(1)}; };
    const std::vector<CursorColumn> columns{data("Id"), data("Last Name"), {}, data("0"), data("ID")};
    // Names match whatever their case, and the first match wins. A name goes before a number, so 0
    // finds position 3. The blank column is left out of an empty list but can be chosen as 2. The
    // long numbers would become 1 if cut to 16, 32 or 64 bits.
    const struct {
        std::string_view fields;
        std::string_view separators;
        std::vector<size_t> positions;
    } cases[]{
        {"", ",;", {0, 1, 3, 4}},
        {";,", ",;", {}},
        {",last name;;id,ID;", ",;", {1, 0, 0}},
        {"Last Name, 04", ", ;", {4}},
        {"Id, 1", ",;", {0}},
        {"0;2", ",;", {3, 2}},
        {"5;1x;-1;+1;65537;4294967297;18446744073709551617", ",;", {}},
    };
    for (const auto& [fields, separators, positions] : cases)
        EXPECT_EQ(MapFieldsToColumns(fields, separators, columns), positions) << fields;
}
