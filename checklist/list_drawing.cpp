// How a list paints and prints itself.

#include "checklist/list_control.h"
#include "platform/gdi/text.h"
#include "shared/metafile_writer.h"

namespace {

/// What the texts keep clear of at the list's right and bottom edges.
constexpr SIZE kFrameAllowance{3, 2};
// The focus rectangle stands this far outside the text, so the test for what needs repainting must
// count it too.
constexpr int kFocusMargin = 2;

}  // namespace

struct CMXListCtrl::RowLayout {
    RECT glyph;
    RECT text;
    /// No text is drawn below this.
    int textLimit = 0;

    // The text limit stays put, as it belongs to the list's bottom edge and not to the row.
    RowLayout lowered(int by) const { return {glyph.moved({0, by}), text.moved({0, by}), textLimit}; }

    bool reaches(const RECT& area) const {
        return std::min(glyph.top, text.top - kFocusMargin) < area.bottom &&
               std::max(glyph.bottom, text.bottom + kFocusMargin) > area.top;
    }
};

void CMXListCtrl::OnDraw(HDC dc, const RECT& bounds, const RECT&) {
    // Painted aside and copied at once, so that nothing flickers. What lies beyond the clipping needs no pixels.
    const RECT clip = GetClipBox(dc);
    // The area keeps the top left corner of the bounds, so that the list can be drawn from 0, 0
    // without an offset. With bounds from 0 to 200 and a clipping from 50 to 80, the bitmap is 80
    // wide.
    const RECT needed = bounds.intersection({bounds.left, bounds.top, clip.right, clip.bottom});
    const BitmapDC picture{needed.size()};
    if (!picture) return;
    // The whole size, even if the bitmap is smaller: glyphs at the right and the text limit are
    // placed by it.
    DrawList(picture, bounds.size());
    BitBlt(dc, needed, picture, {});
}

void CMXListCtrl::OnDrawMetafile(HDC metafile, const RECT& bounds) {
    DrawThroughBitmap(metafile, bounds, GetControlSize(), Background(),
                      [this](HDC dc, const RECT& whole) { DrawList(dc, whole.size()); });
}

void CMXListCtrl::DrawList(HDC dc, SIZE size) const {
    const SavedDC saved{dc};
    FillRect(dc, RECT::Of(size), Background());
    SetBkColor(dc, Background());

    if (m_borderStyle != 0) {
        // The top line runs through the middle of the caption, which is drawn at 0: with a font 16
        // high, the frame starts at 8.
        const int middleOfCaption = GetTextMetrics(GetFontHandle()).tmHeight / 2;
        DrawFrame(dc, {0, middleOfCaption, size.cx, size.cy}, FrameEffect{m_borderEffect},
                  TranslateColor(GetForeColor()), TranslateColor(m_shadowColor));
    }
    // The caption comes after the frame, whose line it covers, and after the items, which select a
    // font of their own.
    DrawItems(dc, size);

    SelectObject(dc, GetFontHandle());
    SetTextColor(dc, CaptionColor());
    DrawFrameCaption(dc, m_frameCaption, size.cx, Alignment{m_alignment});
}

COLORREF CMXListCtrl::CaptionColor() const {
    if (GetEnabled()) return TranslateColor(GetForeColor());
    // The 3-D background is itself light gray, so a disabled caption needs the darker gray there.
    return m_threeD ? kGray : kLightGray;
}

CMXListCtrl::RowLayout CMXListCtrl::FirstRow(SIZE size) const {
    const SIZE cell = CellSize(GlyphSheet());
    const int textHeight = GetTextMetrics(m_itemFont.handle()).tmHeight;
    // Centres the text on the glyph. With a top margin of 20, a glyph 12 high and a text 16 high,
    // -5 / 2 gives -2, so the text starts at 18.
    const int textTop = m_topMargin + (cell.cy - textHeight - 1) / 2;
    const RECT glyph =
        RECT::At({GlyphsAtRight() ? size.cx - m_leftMargin - cell.cx : m_leftMargin, m_topMargin}, cell);
    // In a list 200 wide with a margin of 16, a gap of 4 and a glyph 14 wide, the text runs from
    // 34 to 197, or with the glyph at the right from 16 to 166.
    const int textLeft = GlyphsAtRight() ? m_leftMargin : glyph.right + m_itemGap;
    const int textRight = GlyphsAtRight() ? glyph.left - m_itemGap : size.cx - kFrameAllowance.cx;
    return {glyph, {textLeft, textTop, textRight, textTop + textHeight}, size.cy - kFrameAllowance.cy};
}

void CMXListCtrl::DrawItems(HDC dc, SIZE size) const {
    SelectObject(dc, m_itemFont.handle());
    const RowLayout first = FirstRow(size);
    const RECT visible = GetClipBox(dc);
    for (int index = 0; index < GetListCount(); ++index) {
        const RowLayout row = first.lowered(index * m_spacing);
        if (row.reaches(visible)) DrawItem(dc, index, row);
    }
}

void CMXListCtrl::DrawItem(HDC dc, int index, const RowLayout& row) const {
    const CMXListItem& item = m_items[index];
    // Before the glyph, which takes the text's colours if it is monochrome.
    SetTextColor(dc, GetEnabled() && item.enabled ? TranslateColor(m_itemForeColor) : kGray);
    DrawGlyph(dc, GlyphSheet(), row.glyph.origin(), GlyphColumn(IsSet(index), IsPressed(index)));
    // Such an item shows no focus rectangle either, even when it is current.
    if (item.text.empty()) return;

    RECT box = row.text;
    // In a list 90 high the limit is 88, so a text from 82 to 98 is cut at 88.
    box.bottom = std::min(box.bottom, row.textLimit);
    const RECT occupied = DrawText(dc, item.caption(), box, DT_SINGLELINE);
    if (index == m_listIndex && HasFocus()) DrawFocusRect(dc, occupied.grown(kFocusMargin));
}
