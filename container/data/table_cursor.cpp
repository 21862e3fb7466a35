/*
 * Serves a table's rows through a cursor. The client sets its bindings; Move then works out the
 * target, and GoTo fetches the requested rows field by field as bound and stores the new position.
 * Cursors made by Clone work on the same table, each with a position and bindings of its own.
 */
#include "container/data/table_cursor.h"

#include "container/data/columns_cursor.h"
#include "container/data/field_values.h"

HRESULT TableCursor::GetColumnsCursor(Ref<ICursor>& columns, uint32_t& count) {
    return CatchErrors([&] { MakeColumnsCursor(m_table->columns(), columns, count); });
}

HRESULT TableCursor::SetBindings(std::span<const DBCOLUMNBINDING> bindings, size_t rowLength) {
    return CatchErrors([&] {
        // The whole set is checked before m_bindings is replaced, so a refused one leaves the
        // former in force.
        for (const DBCOLUMNBINDING& binding : bindings) {
            ColumnIndex(binding.columnID, m_table->columns().size());
            if (binding.dwDataType == DBTYPE_COLUMNID) throw OleError{DB_E_BADBINDINFO};
        }
        m_bindings = Bindings{bindings, rowLength};
    });
}

HRESULT TableCursor::Move(Bookmark from, int64_t offset, DBFETCHROWS* fetch) {
    if (fetch) fetch->cRowsReturned = 0;
    return CatchResult([&] { return GoTo(m_position.Moved(m_table->rows(), from, offset), fetch); });
}

HRESULT TableCursor::GoTo(Position target, DBFETCHROWS* fetch) {
    const RowKeys& rows = m_table->rows();
    if (target.deleted) target.RequireRow(rows);
    if (const auto first = target.Row(rows); first && fetch && fetch->cRowsRequested > 0) {
        const size_t available = rows.size() - *first;
        m_bindings.Fetch(*fetch, available, [&](size_t n) { return ReadFields(*first + n); });
        // With 10 rows and a start at index 7, 3 are available: a request for 5 runs out and goes
        // to End, while one for 3 gives Position{10}.
        const bool ranOut = fetch->cRowsReturned == available && fetch->cRowsRequested > available;
        target = ranOut ? Position::End(rows) : Position{*first + fetch->cRowsReturned};
    }
    // Set last, so that a fetch that throws leaves the cursor where it was.
    m_position = target;
    return target.Row(rows) ? S_OK : DB_S_ENDOFCURSOR;
}

std::vector<Field> TableCursor::ReadFields(size_t row) const {
    const std::vector<Column>& columns = m_table->columns();
    // A row that somebody else has deleted keeps its place until the next requery, with every field null.
    const SqlRow values = m_table->Find(row).value_or(SqlRow(columns.size()));
    std::vector<Field> fields;
    for (const DBCOLUMNBINDING& binding : m_bindings.all()) {
        const size_t index = ColumnIndex(binding.columnID, columns.size());
        fields.emplace_back((binding.dwDataType == VT_LPSTR ? ReadText : ReadValue)(columns[index], values[index]));
    }
    return fields;
}

HRESULT TableCursor::GetBookmark(const DBCOLUMNID& column, size_t maxLength, Bytes& bookmark) {
    if (column != COLUMN_BMK) return DB_E_BADCOLUMNID;
    return CatchErrors([&] {
        Bytes current = m_position.ToBookmark(m_table->rows());
        // Thrown before the assignment, so the caller's bookmark is untouched when the buffer is
        // too small.
        if (current.size() > maxLength) throw OleError{DB_E_BUFFERTOOSMALL};
        bookmark = std::move(current);
    });
}

HRESULT TableCursor::Clone(Ref<ICursorMove>& clone) {
    // Only the table and the position are handed on, not the bindings.
    return CatchErrors([&] { clone = Make<TableCursor>(m_table, m_position); });
}

HRESULT TableCursor::GetApproximateCount(uint64_t& count, uint32_t& fullyPopulated) {
    // Counts the loaded keys: rows that others have added since the last Reload are missing, and
    // rows they have deleted still count.
    count = m_table->rows().size();
    fullyPopulated = 1;
    return S_OK;
}
