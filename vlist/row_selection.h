#pragma once

#include <map>
#include <vector>

#include "vlist/row.h"

/// A multiple selection: one range of any length, and single rows that are marked as in or out whatever the range.
class RowSelection {
public:
    bool Contains(Row row) const;
    /// Of the rows from 0 on.
    int64_t Count() const;

    const RowRange& range() const { return m_range; }
    void SetRange(const RowRange& range) { m_range = range; }

    void Mark(Row row, bool selected) { m_mapSelected[row] = selected; }
    void Unmark(Row row) { m_mapSelected.erase(row); }
    /// In ascending order.
    std::vector<Row> MarkedRowsIn(const RowRange& rows) const;

    /// Leaves that row selected and no other.
    void ReduceTo(Row row);

private:
    RowRange m_range;
    std::map<Row, bool> m_mapSelected;
};
