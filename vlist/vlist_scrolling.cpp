// The list's two scroll bars, and what they scroll.

#include "platform/user/painting.h"
#include "vlist/vlist_control.h"

namespace {

/// Thumb positions are percentages, because a list may have more rows than a bar has positions.
constexpr int kThumbRange = 100;
// Both bars get this id, so only their window handles tell them apart.
constexpr int kScrollBarId = 1;

HWND CreateScrollBar(HWND parent, uint32_t direction, const RECT& rect) {
    const HWND bar = CreateWindowEx({.className = "ScrollBar",
                                     .style = WS_CHILD | direction,
                                     .rect = rect,
                                     .parent = parent,
                                     .id = kScrollBarId});
    SetScrollRange(bar, kThumbRange);
    return bar;
}

void PlaceScrollBar(HWND bar, const RECT& rect) {
    SetWindowPos(bar, rect);
    UpdateWindow(bar);
}

// Position 50 of 200 puts the thumb at 25. A greatest position of 0 gives 0 instead of a division
// by zero, and an unchanged thumb is not set again.
void MoveThumb(HWND bar, int64_t position, int64_t greatest) {
    const auto thumb = static_cast<int>(greatest > 0 ? position * kThumbRange / greatest : 0);
    if (thumb != GetScrollPos(bar)) SetScrollPos(bar, thumb);
}

/// What a bar scrolls, in rows or in pixels.
struct ScrollAxis {
    // Sixty-four bits keep the products with the thumb range from overflowing: row 30,000,000
    // times 100 no longer fits in 32.
    int64_t position;
    int64_t greatest;
    int line;
    int page;

    /// Where a bar's message wants it to go, which may be past either end.
    std::optional<int64_t> Target(WPARAM code, int thumb) const {
        switch (code) {
            case SB_LINEUP: return position - line;
            case SB_LINEDOWN: return position + line;
            case SB_PAGEUP: return position - page;
            case SB_PAGEDOWN: return position + page;
            // The reverse of MoveThumb, and as coarse as a percentage: with a greatest position of
            // 1000, thumb 25 means 250 and 26 means 260.
            case SB_THUMBTRACK: return greatest * thumb / kThumbRange;
            case SB_TOP: return 0;
            case SB_BOTTOM: return greatest;
            // Other codes, such as SB_ENDSCROLL, move nothing.
            default: return std::nullopt;
        }
    }
};

}  // namespace

void CMXVListCtrl::CreateScrollBars() {
    // Comes first because SyncVScroll compares the row count with the visible rows. Bars that
    // already exist are kept, so a second call creates none.
    ComputeVisibleRows();
    if (!m_vScroll) {
        m_vScroll = CreateScrollBar(GetHwnd(), SBS_VERT, Layout().GetVScrollRect());
        SyncVScroll();
        ShowWindow(m_vScroll, true);
    }
    if (!m_hScroll) {
        m_hScroll = CreateScrollBar(GetHwnd(), SBS_HORZ, Layout().GetHScrollRect());
        // Passing the current offset back clamps it to the present width and sets the new bar's
        // thumb.
        SetLeftOffset(m_nLeftOffset);
        ShowWindow(m_hScroll, m_bHScroll != FALSE);
    }
}

void CMXVListCtrl::PlaceVScroll() const {
    PlaceScrollBar(m_vScroll, Layout().GetVScrollRect());
}

void CMXVListCtrl::PlaceHScroll() const {
    PlaceScrollBar(m_hScroll, Layout().GetHScrollRect());
}

void CMXVListCtrl::ShowVScroll(bool show) const {
    if (!m_vScroll || Layout().hasVerticalBar == show) return;
    ShowWindow(m_vScroll, show);
    PlaceHScroll();
    // The rows change their width, and with it their frame and the gap beside the bar.
    InvalidateControl();
}

void CMXVListCtrl::FitVScrollToCount() {
    SyncVScroll();
    // The bar appears as soon as the count reaches a page: with PageRows() at 10, ten rows show it
    // and nine hide it.
    ShowVScroll(m_lListCount >= PageRows());
}

int64_t CMXVListCtrl::GreatestLeftOffset() const {
    // Content 500 wide in a list of 300 can move by 200; content that fits cannot move. A negative
    // list width counts as 0.
    return std::max<int64_t>(int64_t{m_nContentWidth} - std::max(Layout().GetListRect().width(), 0), 0);
}

void CMXVListCtrl::SyncVScroll() {
    if (!m_vScroll) return;
    // Callers may store any row beforehand, since it is brought into range here.
    m_lTopIndex = std::clamp<Row>(m_lTopIndex, 0, GreatestTopRow());
    // If all rows fit, a greatest position of 0 keeps the thumb at the top.
    MoveThumb(m_vScroll, m_lTopIndex, m_lListCount > m_nVisibleRows ? GreatestTopRow() : 0);
}

void CMXVListCtrl::SetTopRow(Row row) {
    if (!m_vScroll) return;
    m_lTopIndex = row;
    SyncVScroll();
    InvalidateList(false);
}

void CMXVListCtrl::SetLeftOffset(int64_t offset) {
    if (!m_hScroll) return;
    const int64_t greatest = GreatestLeftOffset();
    // Clamped before narrowing to int, so a target far past either end cannot wrap.
    const int previous = std::exchange(m_nLeftOffset, static_cast<int>(std::clamp<int64_t>(offset, 0, greatest)));
    MoveThumb(m_hScroll, m_nLeftOffset, greatest);
    if (m_nLeftOffset != previous) InvalidateList(false);
}

void CMXVListCtrl::OnVScroll(WPARAM code, int thumb) {
    const ScrollAxis rows{m_lTopIndex, GreatestTopRow(), 1, PageRows()};
    // The target may be out of range: a page of 10 up from row 3 gives -7, which SetTopRow turns
    // into 0.
    if (const auto target = rows.Target(code, thumb)) SetTopRow(*target);
}

void CMXVListCtrl::OnHScroll(WPARAM code, int thumb) {
    // A line is one average character wide, and a page is the width of the list.
    const ScrollAxis pixels{m_nLeftOffset, GreatestLeftOffset(), m_nAveCharWidth, Layout().GetListRect().width()};
    if (const auto target = pixels.Target(code, thumb)) SetLeftOffset(*target);
}
