#pragma once

#include "shared/cursor_columns.h"

/// The positions of the columns that a list of fields asks for, in its order. A field is a column's name, in any
/// case, or else its number from 0; one that is neither is passed over. An empty list asks for every usable column.
std::vector<size_t> MapFieldsToColumns(std::string_view fields, std::string_view separators,
                                       std::span<const CursorColumn> columns);
