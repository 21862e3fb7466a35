#include "vlist/columns.h"

#include "platform/kernel/ansi.h"
#include "platform/kernel/crt.h"

namespace {

constexpr int16_t kOnlyColumnWidth = 255;
constexpr int16_t kUsualColumnWidth = 10;
/// As many as the stored count can tell.
constexpr size_t kMostWidths = UINT16_MAX;

}  // namespace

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
        if (&column != &columns.front()) row += delimiter;
        row += column;
    }
    return row;
}

ColumnWidths ColumnWidths::Parse(std::string_view text) {
    ColumnWidths widths;
    for (const std::string_view piece : Split(text, ';')) {
        if (widths.m_widths.size() < kMostWidths) widths.m_widths.push_back(crt::atoi(piece));
    }
    return widths;
}

std::optional<ColumnWidths> ColumnWidths::FromBytes(ByteView bytes) {
    const std::optional<uint16_t> count = ReadAt<uint16_t>(bytes, 0);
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

int16_t ColumnWidths::Get(size_t column, int16_t declaredLength) const {
    if (column < m_widths.size() && m_widths[column] >= 0) return m_widths[column];
    if (declaredLength >= 0) return declaredLength;
    return column == 0 && m_widths.empty() ? kOnlyColumnWidth : kUsualColumnWidth;
}

void ColumnWidths::Set(size_t column, int16_t width) {
    if (column >= m_widths.size()) m_widths.resize(column + 1, kNotSet);
    m_widths[column] = std::max(width, kNotSet);
}
