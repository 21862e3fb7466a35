#include "combo/columns.h"

#include <utility>

#include "platform/kernel/ansi.h"
#include "platform/kernel/crt.h"

char DelimiterFrom(std::string_view colDelim) {
    return colDelim.empty() ? '\t' : colDelim.front();
}

std::string_view ColumnOf(std::string_view item, char delimiter, int column) {
    if (column < 0) return item;
    const std::vector<std::string_view> columns = Split(item, delimiter);
    return column < std::ssize(columns) ? columns[column] : item;
}

ColumnWidths::ColumnWidths(std::string_view text) {
    for (const std::string_view piece : Split(text, ';')) m_widths.push_back(crt::atoi(piece));
}

std::string ColumnWidths::ToString() const {
    std::string text;
    for (const int16_t width : m_widths) text += (text.empty() ? "" : ";") + std::to_string(width);
    return text;
}

std::optional<int16_t> ColumnWidths::Find(size_t column) const {
    if (column >= m_widths.size() || m_widths[column] < 0) return std::nullopt;
    return m_widths[column];
}

bool ColumnWidths::Set(size_t column, int16_t width) {
    const bool grows = column >= m_widths.size();
    if (grows) m_widths.resize(column + 1, kNotGiven);
    return std::exchange(m_widths[column], width) != width || grows;
}
