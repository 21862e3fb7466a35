// Painting the list: whole, or one row at a time. Both must leave the same pixels.

#include "platform/gdi/text.h"
#include "platform/user/painting.h"
#include "shared/metafile_writer.h"
#include "vlist/vlist_control.h"

namespace {

constexpr POINT kDesignNameOrigin{4, 4};
/// Where the first column starts.
constexpr int kLeftMargin = 1;

void SetColors(HDC dc, OLE_COLOR back, OLE_COLOR text) {
    SetBkColor(dc, TranslateColor(back));
    SetTextColor(dc, TranslateColor(text));
}

// Opaque text output without any text fills the rectangle with the current background color, so
// SetColors has to come first.
void FillWithBackground(HDC dc, const RECT& rect) {
    ExtTextOut(dc, {}, ETO_OPAQUE, rect, {});
}

}  // namespace

// Worked out afresh at each call, so a changed row height, heading or bar counts at once. The
// vertical bar is judged by its own style bit, which stays set even while a parent window is
// hidden.
ListLayout CMXVListCtrl::Layout() const {
    return {.window = GetControlSize(),
            .rowHeight = m_nItemHeight,
            .borderEffect = Effect{m_nBorderEffect},
            .headingsEffect = Effect{m_nHeadingsEffect},
            .hasWindowBorder = m_windowBorder != 0,
            .hasHeadings = !m_headings.empty(),
            .hasVerticalBar = (GetWindowStyle(m_vScroll) & WS_VISIBLE) != 0,
            .hasHorizontalBar = m_bHScroll != FALSE};
}

// The width is in average characters, not pixels. Only a column of the bound cursor also passes
// its greatest length.
int16_t CMXVListCtrl::ColumnWidth(size_t column) const {
    if (!m_pListDataSource || column >= GetColumns().size()) return m_colWidths.Get(column);
    return m_colWidths.Get(column, static_cast<int16_t>(GetColumns()[column].maxLength));
}

void CMXVListCtrl::InvalidateList(bool erase) const {
    const ListLayout layout = Layout();
    if (layout.hasHeadings) InvalidateRect(GetHwnd(), layout.GetHeadingRect(), erase);
    InvalidateRect(GetHwnd(), layout.GetListRect(), erase);
}

// True tells the system that the background is done, so it does not erase again with the class
// brush.
bool CMXVListCtrl::OnEraseBkgnd(HDC dc) {
    FillRect(dc, RECT::Of(GetControlSize()), TranslateColor(m_backColor));
    return true;
}

void CMXVListCtrl::OnDraw(HDC dc, const RECT& bounds, const RECT&) {
    // The bars are made at the first paint in run mode; a list being designed gets none here.
    if ((!m_vScroll || !m_hScroll) && InUserMode()) CreateScrollBars();
    PaintList(dc, bounds);
    m_tip.Redraw();
}

void CMXVListCtrl::OnDrawMetafile(HDC metafile, const RECT& bounds) {
    DrawThroughBitmap(metafile, bounds, GetControlSize(), TranslateColor(m_backColor), [&](HDC dc, RECT area) {
        const SavedDC saved{dc};
        if (m_windowBorder != 0) {
            // No window draws the border here, so it is drawn by hand and the list gets what is
            // left inside it.
            FrameRect(dc, area, GetSysColor(COLOR_WINDOWFRAME));
            area = area.shrunk(1);
        }
        if (area.empty()) return;
        IntersectClipRect(dc, area);
        // PaintList works from a corner at 0, 0, so the coordinates are shifted to the inner area.
        // The clipping above is set before that, in the unshifted ones.
        SetMapping(dc, RECT::Of(area.size()), area);
        PaintList(dc, RECT::Of(area.size()));
    });
}

void CMXVListCtrl::PaintList(HDC dc, const RECT& bounds) {
    const ListLayout layout = Layout();
    const bool running = InUserMode();
    const bool plain = layout.headingsEffect == Effect::Plain;
    // A list being designed shows the band even without headings, unless the effect is plain.
    // Plain headings have no frame of their own, so the border effect then begins at the top and
    // runs round them too.
    const bool framedBand = !plain && (layout.hasHeadings || !running);
    const int bandBottom = bounds.top + (framedBand ? layout.GetBandHeight() : 0);
    const COLORREF shadow = TranslateColor(m_clrShadow);

    // Fills the whole bounds, so it must come before the effects, which would otherwise be painted
    // over.
    if (!running) PaintDesignFace(dc, bounds);
    if (framedBand)
        DrawEffect(dc, {bounds.left, bounds.top, bounds.right, bandBottom}, layout.headingsEffect, shadow);
    if (running && (plain || framedBand)) PaintHeadings(dc);
    DrawEffect(dc, {bounds.left, bandBottom, bounds.right, bounds.bottom}, layout.borderEffect, shadow);
    if (!running) return;
    FillRect(dc, layout.GetCornerRect(), GetSysColor(COLOR_BTNFACE));
    PaintRows(dc);
}

void CMXVListCtrl::PaintDesignFace(HDC dc, const RECT& bounds) const {
    const SavedDC saved{dc};
    SelectObject(dc, m_hListFont);
    SetColors(dc, m_backColor, m_foreColor);
    FillWithBackground(dc, bounds);
    TextOut(dc, bounds.origin() + kDesignNameOrigin, AmbientDisplayName());
}

void CMXVListCtrl::PaintHeadings(HDC dc) const {
    const RECT rect = Layout().GetHeadingTextRect();
    const SavedDC saved{dc};
    SelectObject(dc, m_hListFont);
    IntersectClipRect(dc, rect);
    FillRect(dc, rect, TranslateColor(m_clrHeadingsBack));
    if (Effect{m_nHeadingsEffect} == Effect::Plain) {
        SetColors(dc, m_backColor, m_foreColor);
    } else {
        SetColors(dc, m_clrHeadingsBack, m_clrHeadingsFore);
    }
    // Drawn by the same code as the rows and with the same left offset, so the headings stay above
    // their columns when the list scrolls sideways.
    DrawColumns(dc, rect, m_headings);
}

void CMXVListCtrl::PaintRows(HDC dc) {
    // The order matters: the count of visible rows decides whether the bar shows, and the bar in
    // turn changes the layout that is taken next.
    ComputeVisibleRows();
    ShowVScroll(m_lListCount >= PageRows());
    const ListLayout layout = Layout();
    // A copy, so that the loop keeps to its range even if a handler scrolls the list while a row
    // is fetched.
    const RowRange rows = VisibleRows();
    const SavedDC saved{dc};
    IntersectClipRect(dc, layout.GetListRect());
    m_nContentWidth = 0;
    for (int place = 0; place < rows.size(); ++place)
        DrawRow(dc, layout.GetRowRect(place), rows.first + place, SplitRow(rows.first + place));
    SetLeftOffset(m_nLeftOffset);  // these rows may be narrower than those that it was set for
}

void CMXVListCtrl::RedrawRow(Row row) {
    if (!VisibleRows().contains(row) || !GetHwnd()) return;
    // The text is fetched before the place is worked out and the device context opened, because a
    // handler may move the row meanwhile.
    const ColumnTexts columns = SplitRow(row);
    if (!VisibleRows().contains(row)) return;  // a handler has scrolled
    const RECT rect = Layout().GetRowRect(static_cast<int>(row - m_lTopIndex));
    const ClientDC dc{GetHwnd()};
    IntersectClipRect(dc, rect);
    DrawRow(dc, rect, row, columns);
}

void CMXVListCtrl::DrawRow(HDC dc, const RECT& rect, Row row, const ColumnTexts& columns) {
    if (IsRowSelected(row)) {
        SetColors(dc, SystemColor(COLOR_HIGHLIGHT), SystemColor(COLOR_HIGHLIGHTTEXT));
    } else {
        SetColors(dc, m_backColor, GetEnabled() ? m_foreColor : SystemColor(COLOR_GRAYTEXT));
    }
    const Selected keep{dc, m_hListFont};
    const int64_t width = DrawColumns(dc, rect, columns);
    m_nContentWidth = std::max(m_nContentWidth, Saturate<int>(width));

    // Rows are repainted without erasing, so what the columns leave out may still show an earlier row or frame.
    const int uncovered = width > 0 ? kLeftMargin - m_nLeftOffset : rect.right;
    // At left offset 0 this clears the one-pixel margin before the first column; when all columns
    // have no width, it clears the whole row. A row without columns has been filled by
    // DrawColumns.
    if (!columns.empty()) FillRect(dc, {rect.left, rect.top, uncovered, rect.bottom}, TranslateColor(m_backColor));
    // The frame comes last, as the fills would wipe it out, and just once, as a second drawing
    // would remove it.
    if (row == m_lFocusRow && m_focusFrameShown) DrawFocusRect(dc, rect);
}

/// Answers the width of all the columns together.
int64_t CMXVListCtrl::DrawColumns(HDC dc, const RECT& rect, const ColumnTexts& columns) const {
    if (columns.empty()) FillWithBackground(dc, rect);
    const int64_t start = kLeftMargin - m_nLeftOffset;
    // Kept in 64 bits so that many wide columns cannot overflow the sum. With offset 30, a
    // character width of 6 and two columns of 10, the cells run from -29 to 31 and from 31 to 91,
    // and the answer is 120. Cells out of sight are not drawn but still count.
    int64_t x = start;
    for (size_t i = 0; i < columns.size(); ++i) {
        const int width = ColumnWidth(i) * m_nAveCharWidth;
        if (width > 0 && x < rect.right && x + width > 0) {
            const RECT cell{static_cast<int>(x), rect.top, static_cast<int>(x + width), rect.bottom};
            ExtTextOut(dc, {rect.left + cell.left, rect.top}, ETO_OPAQUE | ETO_CLIPPED, cell, columns[i]);
        }
        x += width;
    }
    if (x > start && x < rect.right) {
        // The rest of the row is filled from slightly inside the last column: if that ends at 121
        // and a character is 6 wide, from 116.
        const auto left = static_cast<int>(std::max<int64_t>(x - m_nAveCharWidth + 1, 0));
        FillWithBackground(dc, {left, rect.top, rect.right, rect.bottom});
    }
    return x - start;
}

void CMXVListCtrl::ShowFocusFrame(bool show) {
    // Toggles only on a real change, since drawing the frame twice would remove it.
    if (std::exchange(m_focusFrameShown, show) != show) ToggleFocusFrame();
}

// The old frame is inverted away while m_lFocusRow still names its row; setting the row first
// would leave that frame on the screen.
void CMXVListCtrl::MoveFocusRow(Row row) {
    if (m_focusFrameShown) ToggleFocusFrame();
    m_lFocusRow = row;
    if (m_focusFrameShown) ToggleFocusFrame();
}

void CMXVListCtrl::ToggleFocusFrame() {
    ComputeVisibleRows();
    if (VisibleRows().contains(m_lFocusRow))
        DrawFocusRect(ClientDC{GetHwnd()}, Layout().GetRowRect(static_cast<int>(m_lFocusRow - m_lTopIndex)));
}
