// What reading and writing the list's properties does.

#include "resources/vlist/resources.h"
#include "shared/mouse_pointer.h"
#include "vlist/vlist_control.h"

namespace {

/// The code of these two errors is just the number of their text.
constexpr HRESULT kRunTimeOnlyError = IDS_RUN_TIME_ONLY;
constexpr HRESULT kInvalidValueError = IDS_INVALID_VALUE;

}  // namespace

// DISPID_UNKNOWN tells the container that properties changed without naming one, so setters whose
// property must be named report that as well.
void CMXVListCtrl::ReportAll() {
    BoundPropertyChanged(DISPID_UNKNOWN);
    SetModifiedFlag();
}

void CMXVListCtrl::ReportAndRepaint() {
    ReportAll();
    InvalidateControl();
}

void CMXVListCtrl::RequireRunMode() const {
    if (!InUserMode()) ThrowError(kRunTimeOnlyError, IDS_RUN_TIME_ONLY);
}

// Refuses negative numbers only; there is no upper limit, so callers must cope with an index past
// the end.
size_t CMXVListCtrl::CheckedIndex(int32_t index) const {
    if (index < 0) ThrowError(kInvalidValueError, IDS_INVALID_VALUE);
    return index;
}

void CMXVListCtrl::OnColWidthsChanged() {
    m_colWidths = ColumnWidths::Parse(m_strColWidths);
    ReportAll();
}

void CMXVListCtrl::SetColWidth(int16_t column, int16_t width) {
    m_colWidths.Set(CheckedIndex(column), width);
    // No erasing is needed, because the rows and headings fill their own background.
    InvalidateList(false);
    ReportAll();
}

// An index out of range reads as an empty heading, whereas writing to a negative one is an error.
std::string CMXVListCtrl::GetColumnHeading(int16_t index) const {
    return index >= 0 && index < std::ssize(m_headings) ? m_headings[index] : std::string{};
}

void CMXVListCtrl::SetColumnHeading(int16_t index, std::string text) {
    // Grows but never shrinks: setting heading 4 of an empty list makes five, the first four
    // blank.
    m_headings.resize(std::max(m_headings.size(), CheckedIndex(index) + 1));
    m_headings[index] = std::move(text);
    ReportAll();
}

void CMXVListCtrl::SetListCount(int32_t count) {
    if (count < 0) ThrowError(kInvalidValueError, IDS_INVALID_VALUE);
    m_lListCount = count;
    ReportAll();
    // The count must be stored by now, as the bar is fitted to it. Before the first paint there
    // may be no bar yet.
    if (m_vScroll && InUserMode()) FitVScrollToCount();
    PlaceHScroll();
    InvalidateList(true);
}

int32_t CMXVListCtrl::GetListIndex() const {
    RequireRunMode();
    // A multiple selection may have no current row; the focus row is then given instead. A single
    // one answers kNoRow.
    const bool focusStandsIn = MultiSelect{m_nMultiSelect} != MultiSelect::None && m_lListIndex == kNoRow;
    return Saturate<int32_t>(focusStandsIn ? m_lFocusRow : m_lListIndex);
}

void CMXVListCtrl::SetListIndex(int32_t row) {
    RequireRunMode();
    // A row without text is refused silently. Finding that out may fetch the row and so run a
    // handler.
    if (row < kNoRow || GetRowText(row).empty()) return;
    if (row < m_lTopIndex) {
        m_lTopIndex = row;
    } else if (row > m_lTopIndex + m_nVisibleRows) {
        // With ten visible rows PageRows is 9, so going to row 15 from the top makes 7 the top
        // row, and row 15 comes just before the last visible one.
        m_lTopIndex = Row{row} - PageRows() + 1;
    }
    m_lListIndex = row;
    SetTopRow(m_lTopIndex);
    ReportAll();
    BoundPropertyChanged(kListIndex);
    BoundPropertyChanged(kValue);
}

int32_t CMXVListCtrl::GetTopIndex() const {
    RequireRunMode();
    return Saturate<int32_t>(m_lTopIndex);
}

void CMXVListCtrl::SetTopIndex(int32_t row) {
    RequireRunMode();
    SetTopRow(row);
    ReportAll();
}

// Takes the first row whose value matches, reading from row 0, so a late match in a long list
// means fetching many rows. Without a match the current row is deselected.
void CMXVListCtrl::SetValue(const std::string& value) {
    if (!GetHwnd()) throw OleError{CTL_E_SETNOTSUPPORTED};
    if (MultiSelect{m_nMultiSelect} != MultiSelect::None) ThrowError(CTL_E_INVALIDPROPERTYVALUE, IDS_INVALID_VALUE);
    // Through the rows that the list has now: a handler of QueryItem could add rows faster than they are read.
    const int32_t count = m_lListCount;
    for (int32_t row = 0; row < count && GetHwnd(); ++row) {
        // A row that lacks the value column gives no value at all, which differs even from an
        // empty string, so it never matches. GetList turns the same case into an empty text.
        if (ValueOfRow(row) != value) continue;
        SetListIndex(row);
        return SelectRow(row, MK_LBUTTON);
    }
    if (m_lListIndex != kNoRow) SelectRow(kNoRow, MK_LBUTTON);
}

std::string CMXVListCtrl::GetList(int32_t row) {
    return row >= 0 ? ValueOfRow(row).value_or("") : "";
}

// For columns "a" and "b" and a tab as delimiter, the whole row gives both joined by the tab, and
// value column 1 gives "b".
std::optional<std::string> CMXVListCtrl::ValueOfRow(Row row) {
    const ColumnTexts columns = SplitRow(row);
    if (m_nValueCol == kWholeRow) return JoinColumns(columns, m_strColDelim);
    if (m_nValueCol < 0 || m_nValueCol >= std::ssize(columns)) return std::nullopt;
    return columns[m_nValueCol];
}

// A row that was never given data reads as 0, and asking does not add an entry.
int32_t CMXVListCtrl::GetItemData(int32_t row) const {
    const auto found = m_mapItemData.find(row);
    return found != m_mapItemData.end() ? found->second : 0;
}

void CMXVListCtrl::SetItemData(int32_t row, int32_t data) {
    m_mapItemData[row] = data;
    ReportAll();
}

void CMXVListCtrl::SetSelected(int32_t row, bool selected) {
    SetRowSelected(row, selected);
    ReportAll();
}

void CMXVListCtrl::OnCacheSizeChanged() {
    m_rowCache.SetMaxCount(m_lCacheSize);
    ReportAll();
}

void CMXVListCtrl::OnBorderEffectChanged() {
    ReportAll();
    RearrangeForEffects();
}

// A border effect changes the room inside the control, so both bars are placed anew before the
// repaint.
void CMXVListCtrl::RearrangeForEffects() {
    PlaceVScroll();
    PlaceHScroll();
    InvalidateControl();
}

void CMXVListCtrl::OnHScrollChanged() {
    ShowWindow(m_hScroll, m_bHScroll != FALSE);
    ReportAndRepaint();
}

void CMXVListCtrl::SetHeadingsFont(const Ref<IFont>& font) {
    m_fontHeadings.SetFont(font);
    ReportAndRepaint();
}

void CMXVListCtrl::OnToolTipChanged() {
    m_tip.Hide();
    ReportAll();
    BoundPropertyChanged(kToolTip);
}

void CMXVListCtrl::SetMousePointer(int16_t pointer) {
    // The type library has two numbers for the custom pointer: this one, and the one after the system's.
    constexpr int16_t kCustomPointer = 99;
    // Accepts 0 to 15 and 99; anything else throws before the stored pointer changes.
    if ((pointer < 0 || pointer > kLastSystemPointer + 1) && pointer != kCustomPointer)
        ThrowError(CTL_E_INVALIDPROPERTYVALUE, IDS_BAD_MOUSE_POINTER);
    m_nMousePointer = pointer;
    RefreshCursor(GetHwnd());
    ReportAll();
    BoundPropertyChanged(kMousePointer);
}

// The cache is emptied before the count is reported, so that a handler of the change finds no old
// rows there. The anchor goes too, since it would name a row that is gone.
void CMXVListCtrl::Clear() {
    m_rowCache.RemoveAll();
    SetListCount(0);
    m_lAnchorRow = kNoRow;
    m_lTopIndex = 0;
    MoveFocusRow(0);
}
