#pragma once

#include "platform/user/windows.h"

// The window class "ScrollBar". It tells its parent what the person asks for through WM_HSCROLL or WM_VSCROLL, and
// never moves its own position or takes the focus.

constexpr uint32_t SBS_HORZ = 0x0;
constexpr uint32_t SBS_VERT = 0x1;

/// Give a list box, a combo box's list or an edit of several lines a scroll bar in its frame.
constexpr uint32_t WS_VSCROLL = 0x00200000;
constexpr uint32_t WS_HSCROLL = 0x00100000;

/// On a horizontal bar, up is left and down is right.
enum ScrollCode : WPARAM {
    SB_LINEUP,
    SB_LINEDOWN,
    SB_PAGEUP,
    SB_PAGEDOWN,
    SB_THUMBPOSITION,
    SB_THUMBTRACK,
    SB_TOP,
    SB_BOTTOM,
    SB_ENDSCROLL,
};

constexpr unsigned SBM_SETPOS = WM_USER;  // l: the position, which is held to the range
constexpr unsigned SBM_GETPOS = WM_USER + 1;
constexpr unsigned SBM_SETRANGE = WM_USER + 2;  // l: the greatest position; the least is 0

inline void SetScrollRange(HWND bar, int greatest) {
    SendMessage(bar, SBM_SETRANGE, 0, greatest);
}
inline void SetScrollPos(HWND bar, int position) {
    SendMessage(bar, SBM_SETPOS, 0, position);
}
inline int GetScrollPos(HWND bar) {
    return static_cast<int>(SendMessage(bar, SBM_GETPOS));
}
