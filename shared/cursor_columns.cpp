/*
 * Asks a cursor for a second cursor that describes its columns, and turns each row of that into a
 * CursorColumn. The bindings give the offset in MetadataRow at which each value lands, so the
 * struct and the table have to change together.
 */
#include "shared/cursor_columns.h"

namespace {

constexpr size_t kNameSize = 128;

struct MetadataRow {
    const char* name = nullptr;
    DBCOLUMNID id;
    // 32 bits wide because it is bound as VT_I4; it is narrowed to a VARTYPE only after the fetch.
    int32_t type = VT_EMPTY;
    int32_t maxLength = 0;
    BOOL isData = FALSE;
};

constexpr std::array<DBCOLUMNBINDING, 5> kMetadataBindings{{
    {.columnID = COLUMN_NAME, .obData = offsetof(MetadataRow, name), .cbMaxLen = kNameSize},
    {.columnID = COLUMN_COLUMNID, .obData = offsetof(MetadataRow, id), .dwDataType = DBTYPE_COLUMNID},
    {.columnID = COLUMN_TYPE, .obData = offsetof(MetadataRow, type), .dwDataType = VT_I4},
    {.columnID = COLUMN_MAXLENGTH, .obData = offsetof(MetadataRow, maxLength), .dwDataType = VT_I4},
    {.columnID = COLUMN_DATACOLUMN, .obData = offsetof(MetadataRow, isData), .dwDataType = VT_BOOL},
}};

CursorColumn ReadNextColumn(ICursor& metadata) {
    MetadataRow row;
    std::array<char, kNameSize> name{};
    DBFETCHROWS fetch = FetchInto(row, name);
    // A failed fetch and a column without data both give the unusable default, which still takes
    // its place in the list.
    if (metadata.GetNextRows(fetch) != S_OK || !row.isData) return {};
    return {row.name ? row.name : "", row.id, static_cast<VARTYPE>(row.type), row.maxLength};
}

}  // namespace

std::optional<std::vector<CursorColumn>> ReadCursorColumns(ICursor& cursor) {
    Ref<ICursor> metadata;
    uint32_t count = 0;
    if (FAILED(cursor.GetColumnsCursor(metadata, count))) return std::nullopt;

    std::vector<CursorColumn> columns(count);
    // If the bindings are refused, every column stays at its defaults, and the caller still learns
    // how many there are.
    if (SUCCEEDED(metadata->SetBindings(kMetadataBindings, sizeof(MetadataRow))))
        std::ranges::generate(columns, [&] { return ReadNextColumn(*metadata); });
    return columns;
}
