#include "cmdbutton/button_frame.h"

#include "cmdbutton/button_types.h"

namespace {

RECT DrawRing(HDC dc, const RECT& rect, COLORREF color) {
    FrameRect(dc, rect, color);
    return rect.shrunk(1);
}

void FillTopAndLeft(HDC dc, const RECT& rect, int width, COLORREF color) {
    FillRect(dc, {rect.left, rect.top, rect.left + width, rect.bottom}, color);
    FillRect(dc, {rect.left, rect.top, rect.right, rect.top + width}, color);
}

}  // namespace

void DrawNewerFrame(HDC dc, RECT rect, const FrameColors& colors, bool down, bool marked) {
    if (marked) rect = DrawRing(dc, rect, colors.border);
    if (down) {
        FrameRect(dc, rect, colors.shade);
    } else {
        DrawBevel(dc, DrawBevel(dc, rect, GetSysColor(COLOR_3DLIGHT), colors.border), colors.light, colors.shade);
    }
}

RECT DrawBorder(HDC dc, const RECT& rect, COLORREF color, std::optional<COLORREF> behind, bool marked) {
    const RECT inside = DrawRing(dc, rect, color);
    if (behind) {
        for (const int x : {rect.left, rect.right - 1}) {
            for (const int y : {rect.top, rect.bottom - 1}) SetPixel(dc, {x, y}, *behind);
        }
    }
    return marked ? DrawRing(dc, inside, color) : inside;
}

void DrawRingBevel(HDC dc, RECT rect, const FrameColors& colors, bool down, int rings) {
    for (; rings > 0 && !rect.empty(); --rings) {
        if (down) return FillTopAndLeft(dc, rect, 1, colors.shade);
        rect = DrawBevel(dc, rect, colors.light, colors.shade);
    }
}

void DrawBarBevel(HDC dc, const RECT& rect, const FrameColors& colors, bool down) {
    if (down) return FillTopAndLeft(dc, rect, kBarBevelWidth, colors.shade);
    const RECT inner = DrawBevel(dc, rect, colors.light, colors.shade);
    FillRect(dc, {inner.right - 1, inner.top, inner.right, inner.bottom}, colors.shade);
    FillRect(dc, {inner.left, inner.bottom - 1, inner.right, inner.bottom}, colors.shade);
}
