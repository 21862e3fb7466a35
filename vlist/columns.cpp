/*
 * Cuts a row into texts at its delimiters and joins them again; "a;b;" splits into two columns
 * that join as "a;b".
 */
#include "vlist/columns.h"

ColumnTexts SplitColumns(std::string_view row, std::string_view delimiter) {
    ColumnTexts columns;
    while (!row.empty()) {
        const size_t end = delimiter.empty() ? std::string_view::npos : row.find(delimiter);
        columns.emplace_back(row.substr(0, end));
        if (end == std::string_view::npos) break;
        row.remove_prefix(end + delimiter.size());
    }
    return columns;
}

std::string JoinColumns(const ColumnTexts& columns, std::string_view delimiter) {
    std::string row;
    for (const std::string& column : columns) {
        // Compares addresses, not texts, so a later column equal to the first still gets its
        // delimiter.
        if (&column != &columns.front()) row += delimiter;
        row += column;
    }
    return row;
}
