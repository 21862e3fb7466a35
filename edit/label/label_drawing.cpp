/*
 * Paints the label in layers and keeps its window's transparent style in step with the chosen
 * background. OnDraw fills the background, lets DrawBorders draw the edges and answer the
 * rectangle left inside them, then puts a caption or an etched line there. A metafile gets its
 * picture from the same OnDraw. With a transparent background neither the erasing nor the drawing
 * fills anything, so the text lies on what is already there.
 */
#include "edit/label/label_control.h"
#include "platform/gdi/text.h"
#include "shared/metafile_writer.h"

namespace {

constexpr COLORREF kLight = kWhite;
constexpr COLORREF kDark = RGB(0x82, 0x82, 0x82);
/// How far a bump's ends keep from the border.
constexpr int kBumpMargin = 3;

/// A white dot in every second column of every second row.
Brush TextureBrush() {
    constexpr std::string_view kTile[]{"-.", "--"};
    return Brush{Bitmap{ImageFromArtwork(kTile)}.handle()};
}

/// A dark line, and a light one a step to its side.
void DrawBump(HDC dc, POINT from, POINT to, POINT aside) {
    Polyline(dc, kDark, {from, to});
    Polyline(dc, kLight, {from + aside, to + aside});
}

}  // namespace

uint32_t CMXLabelCtrl::WithTransparency(uint32_t exStyle) const {
    return m_backgroundStyle == kTransparentBack ? exStyle | WS_EX_TRANSPARENT : exStyle & ~WS_EX_TRANSPARENT;
}

/// Invalidating a transparent window has what lies under it painted first.
void CMXLabelCtrl::RedrawLabel() const {
    // The background can have changed since the window was created, so the style bit is worked out
    // again here, before the repaint is asked for.
    SetWindowExStyle(GetHwnd(), WithTransparency(GetWindowExStyle(GetHwnd())));
    InvalidateControl();
}

bool CMXLabelCtrl::OnEraseBkgnd(HDC dc) {
    if (m_backgroundStyle != kTransparentBack)
        FillRect(dc, GetClientRect(GetHwnd()), TranslateColor(GetBackColor()));
    // The answer is true even when nothing was filled, or Windows would count the background as
    // still to be erased.
    return true;
}

void CMXLabelCtrl::OnDrawMetafile(HDC metafile, const RECT& bounds) {
    DrawThroughBitmap(metafile, bounds, GetControlSize(), TranslateColor(GetBackColor()),
                      [this](HDC dc, const RECT& all) { OnDraw(dc, all, all); });
}

void CMXLabelCtrl::OnDraw(HDC dc, const RECT& bounds, const RECT&) {
    DrawBackground(dc, bounds);
    const RECT inside = DrawBorders(dc, bounds);
    const RECT span = inside.shrunk(kBumpMargin);
    // For bounds of 100 by 21 without borders, the span runs from 3 to 97 and from 3 to 18, so a
    // horizontal bump is dark at y = 10 and light at y = 11.
    const POINT middle = span.origin() + POINT{span.width() / 2, span.height() / 2};
    // A loaded style that is none of the three draws neither text nor line.
    if (m_labelStyle == kCaption) DrawCaption(dc, inside);
    if (m_labelStyle == kHorizontalBump) DrawBump(dc, {span.left, middle.y}, {span.right, middle.y}, {0, 1});
    if (m_labelStyle == kVerticalBump) DrawBump(dc, {middle.x, span.top}, {middle.x, span.bottom}, {1, 0});
}

void CMXLabelCtrl::DrawBackground(HDC dc, const RECT& bounds) const {
    if (m_backgroundStyle == kNormalBack) FillRect(dc, bounds, TranslateColor(GetBackColor()));
    if (m_backgroundStyle == kTextureBack) FillRect(dc, bounds, TextureBrush());
}

RECT CMXLabelCtrl::DrawBorders(HDC dc, RECT bounds) const {
    if (m_borderEffect != kNoEffect) {
        const auto [left, top, right, bottom] = bounds;
        // Drop has its dark edges at the top and left, and another effect has them at the bottom
        // and right. The lower left corner belongs to both lines and takes the colour of the
        // second.
        Polyline(dc, m_borderEffect == kDrop ? kDark : kLight, {{left, bottom - 1}, {left, top}, {right, top}});
        Polyline(dc, m_borderEffect == kDrop ? kLight : kDark,
                 {{left, bottom - 1}, {right - 1, bottom - 1}, {right - 1, top}});
        bounds = bounds.shrunk(1);
    }
    // Effect and border nest, each taking a pixel per side: 100 by 20 with both leaves 96 by 16.
    if (m_borderStyle == 0) return bounds;
    FrameRect(dc, bounds, kBlack);
    return bounds.shrunk(1);
}

void CMXLabelCtrl::DrawCaption(HDC dc, const RECT& inside) const {
    // DT_VCENTER works only with DT_SINGLELINE, so wrapped text starts at the top.
    const unsigned layout =
        m_wordWrap ? DT_WORDBREAK | DT_EXPANDTABS | DT_EXTERNALLEADING : DT_SINGLELINE | DT_VCENTER;
    const unsigned alignment = m_alignment == kCenter ? DT_CENTER : m_alignment == kRight ? DT_RIGHT : DT_LEFT;
    const auto draw = [&](const RECT& rect, COLORREF color) {
        SetTextColor(dc, color);
        DrawText(dc, GetCaption(), rect, layout | alignment);
    };
    const auto indented = [](const RECT& rect) {
        return RECT{rect.left + 1, rect.top + 1, rect.right, rect.bottom};
    };

    const SavedDC saved{dc};
    SelectObject(dc, GetFontHandle());
    SetBkMode(dc, TRANSPARENT);
    // The text stands one pixel in, which leaves room for a raised copy at offset 0; an inset copy
    // falls at offset 2.
    const RECT text = indented(inside);
    if (!GetEnabled()) return draw(text, GetSysColor(COLOR_GRAYTEXT));

    const COLORREF foreColor = TranslateColor(GetForeColor());
    if (m_chiselText == kRaised) {
        draw(text.moved({-1, -1}), TranslateColor(m_chiselColor));
    } else if (m_chiselText != kNoChisel) {
        // A loaded value outside the enum lands here too and doubles the text in its own colour.
        // The copy goes first so that the text covers it.
        draw(indented(text), m_chiselText == kInset ? TranslateColor(m_chiselColor) : foreColor);
    }
    draw(text, foreColor);
}
