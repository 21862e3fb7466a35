#pragma once

#include "container/data/row_keys.h"
#include "platform/ole/cursor.h"

/// Where a cursor stands among the rows.
struct Position {
    /// 0 is the beginning, the rows count from 1, and anything after the last of them is the end.
    size_t number = 0;
    /// The cursor stands where this row was: just before `number`.
    std::optional<RowId> deleted{};

    static constexpr size_t kBookmarkSize = 16;

    static Position End(const RowKeys& rows) { return {rows.size() + 1}; }

    /// The index of the row that the cursor stands on, if it does.
    std::optional<size_t> Row(const RowKeys& rows) const;
    /// The same, but without a row that throws.
    size_t RequireRow(const RowKeys& rows) const;

    /// Stops at either end. Throws for a bookmark that is none, or whose row has gone.
    Position Moved(const RowKeys& rows, Bookmark from, int64_t offset) const;
    Bytes ToBookmark(const RowKeys& rows) const;
};
