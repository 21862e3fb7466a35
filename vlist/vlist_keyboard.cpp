// The list's focus, and the keys that move through it.

#include "platform/user/input.h"
#include "shared/navigation_keys.h"
#include "vlist/vlist_control.h"

namespace {

/// As a mouse message would have them.
unsigned ModifierFlags() {
    return (IsKeyDown(VK_SHIFT) ? MK_SHIFT : 0) | (IsKeyDown(VK_CONTROL) ? MK_CONTROL : 0);
}

}  // namespace

bool CMXVListCtrl::PreTranslateMessage(const MSG& msg) {
    if (msg.message == WM_KEYDOWN || msg.message == WM_KEYUP) m_tip.Hide();
    const bool pagesOrSteps =
        msg.wParam == VK_PRIOR || msg.wParam == VK_NEXT || (msg.wParam >= VK_LEFT && msg.wParam <= VK_DOWN);
    return pagesOrSteps && ClaimNavigationKey(GetHwnd(), msg);
}

void CMXVListCtrl::OnSetFocus(HWND previous) {
    ShowFocusFrame(true);
    CMXBoundControl::OnSetFocus(previous);
}

void CMXVListCtrl::OnKillFocus(HWND next) {
    CMXBoundControl::OnKillFocus(next);
    ShowFocusFrame(HasFocus());
}

void CMXVListCtrl::OnKeyDown(int key) {
    if (!HandleNavKey(key)) CMXBoundControl::OnKeyDown(key);
}

/// Answers whether the key is used up and fires no KeyDown: Up and Down, and some keys that have nowhere to go.
bool CMXVListCtrl::HandleNavKey(int key) {
    const Row lastRow = m_lListCount - Row{1};
    switch (key) {
        case VK_SPACE: SelectFocusRow(); return false;
        case VK_PRIOR:
            if (lastRow >= 0) PageUp();
            return false;
        case VK_NEXT:
            if (!HasRowBelowFocus()) return true;
            PageDown();
            return false;
        case VK_END:
            if (!HasRowBelowFocus()) return true;
            JumpTo(lastRow, GreatestTopRow());
            return false;
        case VK_HOME:
            if (m_lFocusRow == 0 || lastRow < 0) return true;
            JumpTo(0, 0);
            return false;
        case VK_UP:
            if (m_lFocusRow > 0 && lastRow >= 0) StepUp();
            return true;
        case VK_DOWN:
            if (HasRowBelowFocus()) StepDown();
            return true;
        default: return false;
    }
}

void CMXVListCtrl::SelectFocusRow() {
    if (m_lFocusRow < 0 || m_lFocusRow >= m_lListCount) return;
    SelectRow(m_lFocusRow, ModifierFlags());
    ReportChoice();
}

void CMXVListCtrl::StepUp() {
    StepTo(std::min<Row>(m_lFocusRow, m_lListCount) - 1);  // the list may have shrunk
}

void CMXVListCtrl::StepDown() {
    StepTo(m_lFocusRow + 1);
}

/// The row arrived at is brought into sight, even when the wheel or the scroll bar had taken the list away from it:
/// above the top it becomes the top row, past the last row that shows whole it becomes that row.
void CMXVListCtrl::ScrollIntoView(Row row) {
    const int wholeRows = std::max(PageRows(), 1);
    if (row < m_lTopIndex) {
        SetTopRow(row);
    } else if (row >= m_lTopIndex + wholeRows) {
        SetTopRow(row - wholeRows + 1);
    }
}

void CMXVListCtrl::StepTo(Row row) {
    ScrollIntoView(row);
    if (MultiSelect{m_nMultiSelect} != MultiSelect::Simple || !HasFocus()) SelectRow(row, ModifierFlags());
    ArriveAt(row);
}

void CMXVListCtrl::PageUp() {
    SetTopRow(m_lTopIndex < m_lListIndex ? m_lTopIndex : m_lTopIndex - PageRows());
    ArriveAt(std::clamp<Row>(m_lTopIndex, 0, m_lListCount - 1));
}

void CMXVListCtrl::PageDown() {
    SetTopRow(m_lTopIndex == m_lListIndex ? m_lTopIndex : m_lTopIndex + PageRows());
    ArriveAt(std::min<Row>(VisibleRows().last, m_lListCount - 1));
}

void CMXVListCtrl::JumpTo(Row row, Row top) {
    SetTopRow(top);
    ArriveAt(row);
}

/// Whatever this changes in a single selection has been repainted or invalidated by the caller.
void CMXVListCtrl::ArriveAt(Row row) {
    m_lListIndex = row;
    if (row != m_lFocusRow) MoveFocusRow(row);
    ReportChoice();
    FireEvent(DISPID_CLICK);
}
