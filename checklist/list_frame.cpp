/*
 * Draws the border around a list in the style its effect selects, and the caption that interrupts
 * the border's top line. A frame's right and bottom edges lie just outside it, hence the many "-
 * 1". The caption is measured in the font already selected in the context, and has to be drawn
 * after the frame.
 */
#include "checklist/list_frame.h"

#include "platform/gdi/text.h"

namespace {

void DrawOutline(HDC dc, const RECT& rect, COLORREF color) {
    const auto [l, t, r, b] = rect;
    Polyline(dc, color, {{l, t}, {r - 1, t}, {r - 1, b - 1}, {l, b - 1}, {l, t}});
}

// GDI leaves out a polyline's last point, so the top right corner keeps the first colour.
void DrawSlope(HDC dc, const RECT& frame, COLORREF topLeft, COLORREF bottomRight) {
    const auto [l, t, r, b] = frame;
    Polyline(dc, topLeft, {{l, b - 2}, {l, t}, {r, t}});
    Polyline(dc, bottomRight, {{l, b - 1}, {r - 1, b - 1}, {r - 1, t}});
}

// In a frame 100 wide the outline ends at column 97, and the shadow runs along column 98 and back
// along 99.
void DrawDropShadow(HDC dc, const RECT& frame, COLORREF line, COLORREF shadow) {
    const auto [l, t, r, b] = frame;
    DrawOutline(dc, {l, t, r - 2, b - 2}, line);
    Polyline(dc, shadow,
             {{l + 2, b - 2}, {r - 2, b - 2}, {r - 2, t + 2}, {r - 1, t + 2}, {r - 1, b - 1}, {l + 2, b - 1}});
}

void DrawGroove(HDC dc, const RECT& frame) {
    const auto [l, t, r, b] = frame;
    Polyline(dc, kGray, {{l, b - 2}, {l, t}, {r - 2, t}});
    Polyline(dc, kGray, {{l + 2, b - 2}, {r - 2, b - 2}, {r - 2, t + 1}});
    DrawOutline(dc, {l + 1, t + 1, r, b}, kWhite);
}

// The extent counts a "&" at full width, so half of that comes off, once however many there are:
// 60 with a "&" of 8 gives 60 - 4 + 2 = 58.
int CaptionWidth(HDC dc, std::string_view text) {
    constexpr int kSlack = 2;
    const int prefix = text.find('&') != std::string_view::npos ? GetTextExtent(dc, "&").cx / 2 : 0;
    return GetTextExtent(dc, text).cx - prefix + kSlack;
}

int CaptionLeft(int freeWidth, int indent, Alignment alignment) {
    switch (alignment) {
        case Alignment::Right: return freeWidth - indent;
        case Alignment::Center: return freeWidth / 2;
        // Left, and any unknown number that was loaded.
        default: return indent;
    }
}

}  // namespace

void DrawFrame(HDC dc, const RECT& frame, FrameEffect effect, COLORREF foreColor, COLORREF shadowColor) {
    switch (effect) {
        case FrameEffect::None: return DrawOutline(dc, frame, foreColor);
        case FrameEffect::Raised: return DrawSlope(dc, frame, kWhite, kGray);
        case FrameEffect::Lowered: return DrawSlope(dc, frame, kGray, kWhite);
        case FrameEffect::DropShadow: return DrawDropShadow(dc, frame, foreColor, shadowColor);
        case FrameEffect::Inset: return DrawGroove(dc, frame);
    }
}

void DrawFrameCaption(HDC dc, std::string_view caption, int listWidth, Alignment alignment) {
    if (caption.empty()) return;
    const std::string text = std::string{" "}.append(caption).append(" ");
    const int width = CaptionWidth(dc, text);
    const int left = CaptionLeft(listWidth - width, GetTextExtent(dc, " ").cx / 2, alignment);
    DrawText(dc, text, RECT::At({left + 1, 0}, {width, GetTextMetrics(dc).tmHeight}), DT_SINGLELINE);
}
