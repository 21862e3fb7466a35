#pragma once

#include "platform/ole/cursor.h"

/// What a cursor says about one of its columns. The defaults stand for a column that cannot be used: one that holds
/// no data, such as the bookmarks, or whose description could not be read.
struct CursorColumn {
    std::string name;
    DBCOLUMNID id = COLUMN_INVALID;
    VARTYPE type = VT_EMPTY;
    int32_t maxLength = 0;

    bool usable() const { return id != COLUMN_INVALID; }
};

/// Every column, in the cursor's order. Nothing when the cursor does not even say how many it has.
std::optional<std::vector<CursorColumn>> ReadCursorColumns(ICursor& cursor);
