#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/kernel/byte_stream.h"

/// The widths that a list's columns have been given, in characters. A column of width 0 is hidden, and a negative
/// width is as good as none.
class ColumnWidths {
public:
    static constexpr int16_t kNotSet = -1;

    /// From numbers separated by semicolons.
    static ColumnWidths Parse(std::string_view text);
    std::string ToString() const;

    /// From what ToBytes gave; nothing when that has been damaged.
    static std::optional<ColumnWidths> FromBytes(ByteView bytes);
    /// The count, then the widths, each in 16 bits.
    Bytes ToBytes() const;

    /// Where no width is set, the one that suits the data source stands in; and where there is none of that either,
    /// a width that will do for most texts.
    int16_t Get(size_t column, int16_t fromSource = kNotSet) const;
    /// Answers whether that changed anything.
    bool Set(size_t column, int16_t width);

private:
    std::vector<int16_t> m_widths;
};
