#include "combo/columns.h"

#include "platform/kernel/ansi.h"

char DelimiterFrom(std::string_view colDelim) {
    return colDelim.empty() ? '\t' : colDelim.front();
}

std::string_view ColumnOf(std::string_view item, char delimiter, int column) {
    if (column < 0) return item;
    const std::vector<std::string_view> columns = Split(item, delimiter);
    return column < std::ssize(columns) ? columns[column] : item;
}
