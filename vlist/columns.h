#pragma once

#include <string>
#include <string_view>
#include <vector>

using ColumnTexts = std::vector<std::string>;

/// An empty row has no columns, and a delimiter at the very end starts none. An empty delimiter cuts nothing.
ColumnTexts SplitColumns(std::string_view row, std::string_view delimiter);
std::string JoinColumns(const ColumnTexts& columns, std::string_view delimiter);
