#pragma once

#include "container/data/bindings.h"
#include "container/data/position.h"
#include "container/data/table.h"

/// A cursor that only reads: a data source's clone, and the reading half of the source itself.
class TableCursor : public Object<ICursorScroll> {
public:
    TableCursor(std::shared_ptr<Table> table, Position position)
        : m_table(std::move(table)), m_position(position) {}

    HRESULT GetColumnsCursor(Ref<ICursor>& columns, uint32_t& count) override;
    HRESULT SetBindings(std::span<const DBCOLUMNBINDING> bindings, size_t rowLength) override;
    HRESULT GetNextRows(DBFETCHROWS& fetch) override { return Move(DBBMK_CURRENT, 1, &fetch); }
    HRESULT Move(Bookmark from, int64_t offset, DBFETCHROWS* fetch = nullptr) override;
    HRESULT GetBookmark(const DBCOLUMNID& column, size_t maxLength, Bytes& bookmark) override;
    HRESULT Clone(Ref<ICursorMove>& clone) override;
    HRESULT GetApproximateCount(uint64_t& count, uint32_t& fullyPopulated) override;

protected:
    /// Goes there and fetches. Answers S_OK or DB_S_ENDOFCURSOR; after throwing, the cursor is where it was.
    HRESULT GoTo(Position target, DBFETCHROWS* fetch);

    const std::shared_ptr<Table> m_table;
    Position m_position;

private:
    std::vector<Field> ReadFields(size_t row) const;

    Bindings m_bindings;
};
