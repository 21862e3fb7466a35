/*
 * Answers for a selection in which a row's own mark overrules the range, so Count corrects the
 * range's size by the marks that disagree.
 */
#include "vlist/row_selection.h"

bool RowSelection::Contains(Row row) const {
    const auto mark = m_mapSelected.find(row);
    return mark != m_mapSelected.end() ? mark->second : m_range.contains(row);
}

int64_t RowSelection::Count() const {
    // Starting at 0 keeps the unset range, -1 to -1, from counting as one row.
    int64_t count = RowRange{std::max<Row>(m_range.first, 0), m_range.last}.size();
    for (const auto& [row, selected] : m_mapSelected) {
        if (row >= 0 && selected != m_range.contains(row)) count += selected ? 1 : -1;
    }
    return count;
}

std::vector<Row> RowSelection::MarkedRowsIn(const RowRange& rows) const {
    std::vector<Row> marked;
    for (auto mark = m_mapSelected.lower_bound(rows.first); mark != m_mapSelected.end() && mark->first <= rows.last;
         ++mark)
        marked.push_back(mark->first);
    return marked;
}

void RowSelection::ReduceTo(Row row) {
    m_mapSelected.clear();
    m_range = {row, row};
}
