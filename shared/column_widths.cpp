/*
 * Keeps column widths as a vector of 16-bit numbers and converts them to and from a text and a
 * block of bytes. Get resolves what is missing or negative, so the vector may hold kNotSet for
 * columns that were merely skipped.
 */
#include "shared/column_widths.h"

#include <utility>

#include "platform/kernel/ansi.h"
#include "platform/kernel/crt.h"

namespace {

constexpr int16_t kOnlyColumnWidth = 255;
constexpr int16_t kUsualColumnWidth = 10;
/// As many as the stored count can tell.
constexpr size_t kMostWidths = UINT16_MAX;

}  // namespace

ColumnWidths ColumnWidths::Parse(std::string_view text) {
    ColumnWidths widths;
    for (const std::string_view piece : Split(text, ';')) {
        // Further widths are dropped, since the count that ToBytes writes has only 16 bits.
        if (widths.m_widths.size() < kMostWidths) widths.m_widths.push_back(crt::atoi(piece));
    }
    return widths;
}

std::string ColumnWidths::ToString() const {
    std::string text;
    for (const int16_t width : m_widths) text += (text.empty() ? "" : ";") + std::to_string(width);
    return text;
}

std::optional<ColumnWidths> ColumnWidths::FromBytes(ByteView bytes) {
    const std::optional<uint16_t> count = ReadAt<uint16_t>(bytes, 0);
    // The size has to match exactly: a count of 3 needs 2 + 3 * 2 = 8 bytes. This check also keeps
    // the reads below, which are dereferenced untested, inside the block.
    if (!count || bytes.size() != sizeof *count + *count * sizeof(int16_t)) return std::nullopt;
    ColumnWidths widths;
    for (size_t offset = sizeof *count; offset < bytes.size(); offset += sizeof(int16_t))
        widths.m_widths.push_back(*ReadAt<int16_t>(bytes, offset));
    return widths;
}

Bytes ColumnWidths::ToBytes() const {
    Bytes bytes;
    Append<uint16_t>(bytes, m_widths.size());
    for (const int16_t width : m_widths) Append<int16_t>(bytes, width);
    return bytes;
}

int16_t ColumnWidths::Get(size_t column, int16_t fromSource) const {
    if (column < m_widths.size() && m_widths[column] >= 0) return m_widths[column];
    if (fromSource >= 0) return fromSource;
    // Only column 0 of an empty list gets 255. With widths {20, -1} and no source width, columns 1
    // and 5 both get 10.
    return column == 0 && m_widths.empty() ? kOnlyColumnWidth : kUsualColumnWidth;
}

bool ColumnWidths::Set(size_t column, int16_t width) {
    // Taken before the resize, after which the column is always inside. Setting column 2 of an
    // empty list stores -1, -1 and the width; growing counts as a change even when the width is
    // kNotSet.
    const bool grows = column >= m_widths.size();
    if (grows) m_widths.resize(column + 1, kNotSet);
    return std::exchange(m_widths[column], width) != width || grows;
}
