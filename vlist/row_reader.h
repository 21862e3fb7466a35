#pragma once

#include "platform/ole/cursor.h"
#include "vlist/columns.h"
#include "vlist/row.h"

/// Reads blocks of rows through a clone of a cursor, so that the cursor itself stays on its row.
class RowReader {
public:
    /// The texts of the fields of up to `count` rows, in one move. None after any failure.
    std::vector<ColumnTexts> Read(IUnknown& source, std::span<const DBCOLUMNID> fields, Row first, size_t count);

    /// Lets go of the clone, which is kept from one read to the next. It must be called when the source changes.
    void Reset() { *this = {}; }

private:
    Ref<ICursorMove> CloneOf(IUnknown& source);

    Ref<ICursorScroll> m_pScrollCursor;
    Ref<ICursorMove> m_pRowCursor;
};

/// At most as many as a list can have. Nothing when the source fails; `known` when it answers without a count.
std::optional<int32_t> CountCursorRows(IUnknown& source, int32_t known);
