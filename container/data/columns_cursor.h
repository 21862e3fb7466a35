#pragma once

#include "container/data/column.h"
#include "platform/ole/cursor.h"

/// The position of the data column that has this identifier, among `count`. Throws DB_E_BADCOLUMNID.
size_t ColumnIndex(const DBCOLUMNID& id, size_t count);

/// The cursor whose rows describe these data columns and then the column of bookmarks.
void MakeColumnsCursor(std::span<const Column> columns, Ref<ICursor>& cursor, uint32_t& count);
