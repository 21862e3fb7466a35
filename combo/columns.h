#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An item is one line of text, which a delimiter cuts into columns.

/// The first character of ColDelim, or else a tab.
char DelimiterFrom(std::string_view colDelim);

/// The whole item when it has no such column.
std::string_view ColumnOf(std::string_view item, char delimiter, int column);

/// The widths that columns were given. A width of 0 hides its column.
class ColumnWidths {
public:
    ColumnWidths() = default;
    /// From numbers between semicolons.
    explicit ColumnWidths(std::string_view text);

    std::string ToString() const;
    bool empty() const { return m_widths.empty(); }

    /// Nothing for a column without a width of its own.
    std::optional<int16_t> Find(size_t column) const;
    /// Answers whether that changed anything.
    bool Set(size_t column, int16_t width);

private:
    static constexpr int16_t kNotGiven = -1;

    std::vector<int16_t> m_widths;
};
