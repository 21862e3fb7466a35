// Clicking and dragging in the list, and its tip.

#include "platform/user/input.h"
#include "platform/user/queue.h"
#include "vlist/vlist_control.h"

namespace {

// The identifier of the auto-scroll timer is the drag's MK_ flags and these.
constexpr uint16_t kScrollTimer = 0x4000;
constexpr uint16_t kDownward = 0x8000;

constexpr int kScrollPeriod = 1;
/// The strip below the headings that still counts as above the rows.
constexpr int kBelowBand = 4;
// Handed to the tip in place of the real point while the mouse is over a scroll bar, since no
// client point is negative here.
constexpr POINT kOutside{-1, -1};

}  // namespace

// Only the height counts, not the column. With top row 20, rows 13 pixels high and a point 30
// pixels below the list's top, 30 / 13 gives 2 and so row 22. Headings, border and the blank space
// after the last row give kNoRow.
Row CMXVListCtrl::RowFromPoint(POINT point) const {
    const RECT list = Layout().GetListRect();
    if (point.y < list.top || point.y >= list.bottom) return kNoRow;
    const Row row = m_lTopIndex + (point.y - list.top) / m_nItemHeight;
    return row < m_lListCount ? row : kNoRow;
}

void CMXVListCtrl::OnLButtonDown(unsigned flags, POINT point) {
    DismissTip();
    if (PassPressToScrollBar(point)) return;
    // A plain press in an extended list forgets the anchor before SelectRow runs; with Shift or
    // Ctrl the anchor has to survive.
    if (MultiSelect{m_nMultiSelect} == MultiSelect::Extended && !(flags & (MK_SHIFT | MK_CONTROL)))
        m_lAnchorRow = kNoRow;
    SelectRow(RowFromPoint(point), flags);
    CMXBoundControl::OnLButtonDown(flags, point);
}

void CMXVListCtrl::OnLButtonUp(unsigned flags, POINT point) {
    // Letting go outside the rows leaves the current row as the drag left it.
    if (const Row row = RowFromPoint(point); row != kNoRow) MakeCurrent(row);
    m_tip.Hide();  // without the capture it would not see the mouse leave
    if (GetCapture() == GetHwnd()) ReleaseCapture();
    StopAutoScroll();
    ReportChoice();
    CMXBoundControl::OnLButtonUp(flags, point);
}

void CMXVListCtrl::OnButtonDown(int button, POINT point) {
    DismissTip();
    CMXBoundControl::OnButtonDown(button, point);
}

void CMXVListCtrl::OnButtonDblClk(int button, POINT point) {
    DismissTip();
    if (!PassPressToScrollBar(point)) CMXBoundControl::OnButtonDblClk(button, point);
}

void CMXVListCtrl::OnMouseMove(unsigned flags, POINT point) {
    m_tip.TrackMouse(ScrollBarAt(point) ? kOutside : point);
    if (flags & MK_LBUTTON) TrackDrag(flags, point);
    CMXBoundControl::OnMouseMove(flags, point);
}

void CMXVListCtrl::OnCancelMode() {
    m_tip.Hide();
    StopAutoScroll();
    CMXBoundControl::OnCancelMode();
}

void CMXVListCtrl::OnTimer(uint16_t id) {
    if (id == kHoverTimer) {
        m_tip.Show();
    } else if (id == m_nScrollTimer) {
        // The timer's identifier carries all that a tick needs: 0xC001 is kScrollTimer, kDownward
        // and MK_LBUTTON, so it scrolls down with flags 1.
        AutoScroll((id & kDownward) != 0, id & ~(kScrollTimer | kDownward));
    }
}

HWND CMXVListCtrl::ScrollBarAt(POINT point) const {
    for (const HWND bar : {m_hScroll, m_vScroll}) {
        if (IsWindowVisible(bar) && GetWindowRect(bar).contains(ClientToScreen(GetHwnd(), point))) return bar;
    }
    return {};
}

/// A press on a bar comes here while the tip has the capture. Answers whether this was one.
bool CMXVListCtrl::PassPressToScrollBar(POINT point) const {
    const HWND bar = ScrollBarAt(point);
    if (!bar) return false;
    const POINT onBar = ScreenToClient(bar, ClientToScreen(GetHwnd(), point));
    // The bar gets the very message being handled, with its key flags; only the point is converted
    // to the bar's own coordinates.
    SendMessage(bar, CurrentMessage().message, CurrentMessage().wParam, PackPoint(onBar));
    return true;
}

void CMXVListCtrl::DismissTip() {
    if (m_tip.state() != TipState::Idle) m_tip.Dismiss();
}

// A drag back onto a row ends the auto-scroll, and a move within the focus row does nothing more.
// In a simple list the drag moves just the focus frame and selects nothing.
void CMXVListCtrl::TrackDrag(unsigned flags, POINT point) {
    const Row row = RowFromPoint(point);
    if (row != kNoRow) StopAutoScroll();
    if (row == m_lFocusRow) return;
    if (row == kNoRow) {
        if (GetCapture() == GetHwnd()) StartAutoScroll(flags, point);
    } else if (MultiSelect{m_nMultiSelect} == MultiSelect::Simple) {
        MoveFocusRow(row);
    } else {
        SelectRow(row, flags);
    }
}

void CMXVListCtrl::StartAutoScroll(unsigned flags, POINT point) {
    // The caller has found no row here, so the point lies above or below the rows, and this only
    // has to tell which.
    const bool down = m_headings.empty() ? point.y > 0 : point.y >= Layout().GetBandHeight() + kBelowBand;
    // Direction and keys are part of the identifier, so a change of either needs a new timer. The
    // old one must be killed first, while its identifier is still known.
    StopAutoScroll();
    m_nScrollTimer = static_cast<uint16_t>(flags | kScrollTimer | (down ? kDownward : 0));
    SetTimer(GetHwnd(), m_nScrollTimer, kScrollPeriod);
}

void CMXVListCtrl::StopAutoScroll() {
    if (m_nScrollTimer != 0) KillTimer(GetHwnd(), std::exchange(m_nScrollTimer, 0));
}

// Moves one row per tick. Downward the list scrolls only once the next row is past the visible
// ones: with rows 5 to 14 in view and the focus on 14, row 15 makes 6 the top. Upward the new top
// row is taken, wherever the focus was.
void CMXVListCtrl::AutoScroll(bool down, unsigned flags) {
    Row row = m_lFocusRow + 1;
    if (down) {
        if (!HasRowBelowFocus()) return;
        if (row > VisibleRows().last) SetTopRow(m_lTopIndex + 1);
    } else {
        if (m_lListCount <= 0 || (m_lTopIndex <= 0 && m_lFocusRow == 0)) return;
        if (m_lTopIndex > 0) SetTopRow(m_lTopIndex - 1);
        row = m_lTopIndex;
    }
    MoveFocusRow(row);
    SelectRow(row, flags);
    MakeCurrent(row);
}
