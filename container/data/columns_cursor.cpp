/*
 * Presents the columns of a table as the rows of a small cursor that is read forward once.
 * MakeColumnsCursor builds the rows up front; the caller then picks attributes with SetBindings,
 * and GetNextRows delivers them through Bindings and moves on. Each data column's identifier
 * carries its position, which ColumnIndex later turns back into an index.
 */
#include "container/data/columns_cursor.h"

#include "container/data/bindings.h"
#include "container/data/position.h"
#include "platform/kernel/ansi.h"

namespace {

constexpr GUID kDataColumns = "{5D1E7C40-3B92-4A6F-9C17-08E4B2D6A351}"_guid;

struct Description {
    Variant name;
    DBCOLUMNID id;
    int32_t type = VT_EMPTY;
    int32_t maxLength = 0;

    /// Throws for a binding that asks for anything else.
    Field For(const DBCOLUMNBINDING& binding) const {
        const DBCOLUMNID& wanted = binding.columnID;
        // The identifier and its binding type must come together, since Bindings takes the field's
        // alternative by the type that was bound.
        if ((wanted == COLUMN_COLUMNID) != (binding.dwDataType == DBTYPE_COLUMNID))
            throw OleError{DB_E_BADBINDINFO};
        if (wanted == COLUMN_COLUMNID) return id;
        if (wanted == COLUMN_NAME) return name;
        if (wanted == COLUMN_TYPE) return Variant{type};
        if (wanted == COLUMN_MAXLENGTH) return Variant{maxLength};
        if (wanted == COLUMN_DATACOLUMN) return Variant{id != COLUMN_BMK};
        throw OleError{DB_E_BADCOLUMNID};
    }
};

class ColumnsCursor : public Object<ICursor> {
public:
    explicit ColumnsCursor(std::vector<Description> rows) : m_rows(std::move(rows)) {}

    HRESULT GetColumnsCursor(Ref<ICursor>& /*columns*/, uint32_t& /*count*/) override { return DB_E_NOTSUPPORTED; }

    HRESULT SetBindings(std::span<const DBCOLUMNBINDING> bindings, size_t rowLength) override {
        return CatchErrors([&] {
            // Describing one row as a trial refuses an unknown attribute here instead of at the
            // first fetch. There is a last row even for a table without columns, that of the
            // bookmarks. When either step throws, the earlier bindings stay.
            Describe(m_rows.back(), bindings);
            m_bindings = Bindings{bindings, rowLength};
        });
    }

    HRESULT GetNextRows(DBFETCHROWS& fetch) override {
        const size_t available = m_rows.size() - m_next;
        const HRESULT result = CatchErrors([&] {
            m_bindings.Fetch(fetch, available,
                             [&](size_t n) { return Describe(m_rows[m_next + n], m_bindings.all()); });
            // Moves on by what was delivered, so rows that did not fit come with the next call,
            // and a failed fetch skips none.
            m_next += fetch.cRowsReturned;
        });
        // With 4 rows left, asking for 10 returns 4 and reports the end. Asking for exactly 4
        // gives S_OK, and the next call returns none and reports the end.
        return result == S_OK && fetch.cRowsRequested > available ? DB_S_ENDOFCURSOR : result;
    }

private:
    static std::vector<Field> Describe(const Description& row, std::span<const DBCOLUMNBINDING> bindings) {
        std::vector<Field> fields;
        for (const DBCOLUMNBINDING& binding : bindings) fields.push_back(row.For(binding));
        return fields;
    }

    std::vector<Description> m_rows;
    size_t m_next = 0;
    Bindings m_bindings;
};

}  // namespace

size_t ColumnIndex(const DBCOLUMNID& id, size_t count) {
    if (id.guid != kDataColumns || id.lNumber >= count) throw OleError{DB_E_BADCOLUMNID, "No such column"};
    return id.lNumber;
}

void MakeColumnsCursor(std::span<const Column> columns, Ref<ICursor>& cursor, uint32_t& count) {
    std::vector<Description> rows;
    for (uint32_t number = 0; const Column& column : columns) {
        // Numbers count from 0 in the order of the columns, which ColumnIndex relies on.
        const DBCOLUMNID id{kDataColumns, DBCOLKIND_GUID_NUMBER, number++};
        rows.push_back({Utf8ToAnsi(column.name), id, column.type, column.maxLength});
    }
    rows.push_back({Variant::OfType(VT_NULL), COLUMN_BMK, VT_BYTES, Position::kBookmarkSize});
    // Taken before the rows are moved away, and it includes the bookmark row: 3 columns give 4.
    count = static_cast<uint32_t>(rows.size());
    cursor = Make<ColumnsCursor>(std::move(rows));
}
