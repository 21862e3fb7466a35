/*
 * Splits a list of fields at its separators and looks up each piece among the cursor's columns,
 * first by name and then by number.
 */
#include "controlbase/field_list.h"

#include <charconv>

#include "platform/kernel/ansi.h"

namespace {

std::optional<size_t> FindColumn(std::string_view field, std::span<const CursorColumn> columns) {
    // A name goes before a number: a column called "2" is found by that name even at position 5.
    for (size_t i = 0; i < columns.size(); ++i) {
        if (EqualsIgnoreCase(columns[i].name, field)) return i;
    }
    size_t number = 0;
    const auto [end, error] = std::from_chars(field.begin(), field.end(), number);
    // The number must fill the whole field, so "3x" gives nothing, and neither does "-1", as
    // size_t takes no sign. Of four columns, "3" is the last.
    if (error != std::errc{} || end != field.end() || number >= columns.size()) return std::nullopt;
    return number;
}

std::vector<size_t> UsableColumns(std::span<const CursorColumn> columns) {
    std::vector<size_t> positions;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].usable()) positions.push_back(i);
    }
    return positions;
}

}  // namespace

std::vector<size_t> MapFieldsToColumns(std::string_view fields, std::string_view separators,
                                       std::span<const CursorColumn> columns) {
    if (fields.empty()) return UsableColumns(columns);
    std::vector<size_t> positions;
    for (size_t start = fields.find_first_not_of(separators); start != std::string_view::npos;) {
        const size_t end = fields.find_first_of(separators, start);
        if (const auto position = FindColumn(fields.substr(start, end - start), columns))
            positions.push_back(*position);
        // After the last field `end` is npos: substr has clipped the length to what was left, and
        // this search from npos finds nothing, which ends the loop.
        start = fields.find_first_not_of(separators, end);
    }
    return positions;
}
