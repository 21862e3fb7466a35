#pragma once

#include <string_view>

// An item is one line of text, which a delimiter cuts into columns.

/// The first character of ColDelim, or else a tab.
char DelimiterFrom(std::string_view colDelim);

/// The whole item when it has no such column.
std::string_view ColumnOf(std::string_view item, char delimiter, int column);
