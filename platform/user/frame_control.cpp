#include "platform/user/frame_control.h"

#include <array>

#include "platform/kernel/system.h"
#include "platform/user/appearance.h"

namespace {

/// An arrow is a stack of strokes, from its tip backwards, each reaching this far to either side of its axis.
constexpr int kGap = -1;
constexpr std::array kTriangle{0, 1, 2, 3};
constexpr std::array kShaftedArrow{0, 1, 2, 3, 1, 1, 1};
constexpr std::array kUnderlinedArrow{3, kGap, 0, 1, 2, 3, 1, 1, 1};

std::span<const int> StrokesOf(FrameControl control) {
    if (HasNewLook()) return kTriangle;
    if (control == DFCS_SCROLLCOMBOBOX) return kUnderlinedArrow;
    return kShaftedArrow;
}

void DrawArrow(HDC dc, const RECT& button, FrameControl control, COLORREF color) {
    const std::span<const int> strokes = StrokesOf(control);
    const auto length = static_cast<int>(strokes.size());
    const bool sideways = control == DFCS_SCROLLLEFT || control == DFCS_SCROLLRIGHT;
    const bool tipFirst = control == DFCS_SCROLLUP || control == DFCS_SCROLLLEFT;
    const POINT middle = button.origin() + POINT{(button.width() - 1) / 2, (button.height() - 1) / 2};
    for (int i = 0; i < length; ++i) {
        const int reach = strokes[tipFirst ? i : length - 1 - i];
        const int along = i - (length - 1) / 2;
        const RECT stroke =
            sideways ? RECT{along, -reach, along + 1, reach + 1} : RECT{-reach, along, reach + 1, along + 1};
        if (reach != kGap) FillRect(dc, stroke.moved(middle), color);
    }
}

RECT DrawOlderRim(HDC dc, const RECT& rect, FrameState state) {
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    FrameRect(dc, rect, GetSysColor(COLOR_WINDOWFRAME));
    if (state == FrameState::Pushed) return DrawBevel(dc, rect.shrunk(1), shadow, face);
    return DrawBevel(dc, DrawBevel(dc, rect.shrunk(1), GetSysColor(COLOR_BTNHIGHLIGHT), shadow), face, shadow);
}

RECT DrawNewerRim(HDC dc, const RECT& rect, FrameState state) {
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    return state == FrameState::Pushed ? DrawBevel(dc, rect, shadow, shadow) : DrawEdge(dc, rect, EDGE_RAISED);
}

}  // namespace

void DrawBlankButton(HDC dc, const RECT& rect, FrameState state) {
    const RECT face = HasNewLook() ? DrawNewerRim(dc, rect, state) : DrawOlderRim(dc, rect, state);
    if (!face.empty()) FillRect(dc, face, GetSysColor(COLOR_BTNFACE));
}

void DrawFrameControl(HDC dc, const RECT& rect, FrameControl control, FrameState state) {
    if (rect.empty()) return;
    const SavedDC saved{dc};
    IntersectClipRect(dc, rect);
    DrawBlankButton(dc, rect, state);
    const RECT shifted = rect.moved({1, 1});
    if (state == FrameState::Inactive) {
        DrawArrow(dc, shifted, control, GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawArrow(dc, rect, control, GetSysColor(COLOR_BTNSHADOW));
    } else {
        DrawArrow(dc, state == FrameState::Pushed ? shifted : rect, control, GetSysColor(COLOR_BTNTEXT));
    }
}
