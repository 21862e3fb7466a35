#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/kernel/byte_stream.h"

using ColumnTexts = std::vector<std::string>;

/// An empty row has no columns, and a delimiter at the very end starts none. An empty delimiter cuts nothing.
ColumnTexts SplitColumns(std::string_view row, std::string_view delimiter);
std::string JoinColumns(const ColumnTexts& columns, std::string_view delimiter);

/// The widths that columns have been given, in average characters. A column of width 0 is hidden.
class ColumnWidths {
public:
    static constexpr int16_t kNotSet = -1;

    /// From numbers separated by semicolons.
    static ColumnWidths Parse(std::string_view text);
    /// From what ToBytes gave; nothing when that has been damaged.
    static std::optional<ColumnWidths> FromBytes(ByteView bytes);
    /// The count, then the widths, each in 16 bits.
    Bytes ToBytes() const;

    /// Where no width is set, the length that the data source declares stands in; and where there is none of that
    /// either, a width that will do for most texts.
    int16_t Get(size_t column, int16_t declaredLength = kNotSet) const;
    void Set(size_t column, int16_t width);

private:
    std::vector<int16_t> m_widths;
};
