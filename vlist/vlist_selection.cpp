// The three styles of selection. A change repaints the rows that it concerns at once, if they can be seen.

#include "vlist/vlist_control.h"

bool CMXVListCtrl::IsRowSelected(Row row) const {
    return MultiSelect{m_nMultiSelect} == MultiSelect::None ? row == m_lListIndex : m_selection.Contains(row);
}

int32_t CMXVListCtrl::CountSelected() const {
    if (MultiSelect{m_nMultiSelect} == MultiSelect::None) return m_lListIndex == kNoRow ? 0 : 1;
    return Saturate<int32_t>(m_selection.Count());
}

void CMXVListCtrl::SetRowSelected(Row row, bool selected) {
    const MultiSelect style{m_nMultiSelect};
    if (style == MultiSelect::Simple && !selected) {
        m_selection.Unmark(row);
    } else if (style == MultiSelect::Simple || style == MultiSelect::Extended) {
        m_selection.Mark(row, selected);
    }
    RedrawRow(row);
}

/// What a click on the row does, or a key that stands for one. The flags are those of a mouse message.
void CMXVListCtrl::SelectRow(Row row, unsigned flags) {
    switch (MultiSelect{m_nMultiSelect}) {
        case MultiSelect::None: return SelectSingleRow(row);
        case MultiSelect::Simple: return ToggleRow(row);
        case MultiSelect::Extended: return SelectInExtendedList(row, flags);
    }
}

void CMXVListCtrl::SelectSingleRow(Row row) {
    MoveFocusRow(row);
    RedrawRow(std::exchange(m_lListIndex, row));
    RedrawRow(row);
}

void CMXVListCtrl::SelectInExtendedList(Row row, unsigned flags) {
    if (flags & MK_CONTROL) {
        m_lAnchorRow = row;
        ToggleRow(row);
    } else if ((flags & MK_SHIFT) && row == kNoRow) {
        return;
    } else if ((flags & (MK_LBUTTON | MK_SHIFT)) && m_lAnchorRow != kNoRow) {
        ExtendSelection(row);
    } else {
        RestartSelection(row);
    }
}

void CMXVListCtrl::ToggleRow(Row row) {
    m_lListIndex = row;
    MoveFocusRow(row);
    SetRowSelected(row, !IsRowSelected(row));
}

/// The range runs from the anchor to the row. Rows that were toggled singly stay as they are.
void CMXVListCtrl::ExtendSelection(Row row) {
    if (row == kNoRow) return;
    const Row anchor = m_lAnchorRow;
    const RowRange before = m_selection.range();
    const RowRange after = RowRange::Between(anchor, row);
    m_selection.SetRange(after);
    MoveFocusRow(row);
    RedrawRows(before, after);
    RedrawRows(after, before);
    if (row == anchor) return;
    RedrawRow(row);
    RedrawRow(anchor);
}

void CMXVListCtrl::RestartSelection(Row row) {
    const std::vector<Row> marked = m_selection.MarkedRowsIn(VisibleRows());
    const RowRange range = m_selection.range();
    m_selection.ReduceTo(row);
    m_lListIndex = m_lAnchorRow = row;
    MoveFocusRow(row);
    for (const Row cleared : marked) RedrawRow(cleared);
    RedrawRows(range);
    RedrawRow(row);
}

void CMXVListCtrl::RedrawRows(const RowRange& rows, const RowRange& except) {
    const RowRange visible = rows.intersection(VisibleRows());
    for (Row row = visible.first; row <= visible.last; ++row) {
        if (!except.contains(row)) RedrawRow(row);
    }
}

/// Sets ListIndex, without scrolling and without touching a multiple selection.
void CMXVListCtrl::MakeCurrent(Row row) {
    const Row previous = std::exchange(m_lListIndex, row);
    if (previous == row || MultiSelect{m_nMultiSelect} != MultiSelect::None) return;
    RedrawRow(previous);
    RedrawRow(row);
}

/// Tells the container that the person has chosen a row.
void CMXVListCtrl::ReportChoice() {
    BoundPropertyChanged(kValue);
    BoundPropertyChanged(kListIndex);
    ReportAll();
}
