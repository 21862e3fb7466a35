/*
 * Adds frame scroll bars to a control by working around the base class's handling of each message.
 * The mouse goes first to the two scrollers, whose reports come back through OnScroll as a clamped
 * position for ScrollTo; the stored axis changes only when SetAxis is called. WM_NCCALCSIZE places
 * the bars and records m_insideBorder, which painting later uses.
 */
#include "platform/user/controls/scrolling_control.h"

#include "platform/kernel/system.h"
#include "platform/user/appearance.h"
#include "platform/user/painting.h"

using enum Scroller::Direction;

ScrollingControl::ScrollingControl() : m_vertical(MakeBar(Vertical)), m_horizontal(MakeBar(Horizontal)) {}

ScrollingControl::Bar ScrollingControl::MakeBar(Scroller::Direction direction) {
    // The callback captures this, so it stays bound to the control that made the bar, not to a
    // copy of it.
    return {{direction, [this, direction](ScrollCode code, int thumb) { OnScroll(direction, code, thumb); }}};
}

ScrollingControl::Bar& ScrollingControl::BarOf(Scroller::Direction direction) {
    return direction == Vertical ? m_vertical : m_horizontal;
}

LRESULT ScrollingControl::HandleMessage(const MSG& msg) {
    if (m_vertical.scroller.Track(msg) || m_horizontal.scroller.Track(msg) || PressBar(msg)) return 0;
    // Without a vertical bar the wheel goes on to the base class, whose default handling can pass
    // it to a child scroll bar or the parent.
    if (msg.message == WM_MOUSEWHEEL && m_vertical.axis.hasBar) {
        m_vertical.scroller.TurnWheel(WheelLines(msg.wParam));
        return 0;
    }
    // The base class goes first: it takes the border off the rectangle before the bars take their
    // share, and paints before the bars do.
    const LRESULT result = SystemControl::HandleMessage(msg);
    if (msg.message == WM_NCCALCSIZE) MakeRoomForBars(FromLParam<RECT>(msg.lParam));
    // A WM_PAINT that carries a device context is a printing of the client area alone; the bars
    // then come with the WM_NCPAINT that is sent for the frame.
    if (msg.message == WM_NCPAINT || (msg.message == WM_PAINT && msg.wParam == 0)) PaintBars(HDC{msg.wParam});
    return result;
}

void ScrollingControl::SetAxis(Scroller::Direction direction, const Axis& axis) {
    Bar& bar = BarOf(direction);
    bar.scroller.SetRange(axis.greatest);
    bar.scroller.SetPosition(axis.position);
    // The exchange stores the new axis and yields the old one, so the frame is recalculated only
    // when a bar appears or goes.
    if (std::exchange(bar.axis, axis).hasBar != axis.hasBar)
        SetWindowPos(hwnd(), {}, SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED);
}

void ScrollingControl::OnScroll(Scroller::Direction direction, ScrollCode code, int thumb) {
    const Axis& axis = BarOf(direction).axis;
    int position = axis.position;
    switch (code) {
        case SB_LINEUP: position -= axis.line; break;
        case SB_LINEDOWN: position += axis.line; break;
        case SB_PAGEUP: position -= axis.page; break;
        case SB_PAGEDOWN: position += axis.page; break;
        case SB_THUMBTRACK: position = thumb; break;
        default: return;
    }
    // A page of 10 up from position 3 gives -7, which becomes 0. The greatest position must not be
    // negative, as std::clamp needs ordered bounds.
    ScrollTo(direction, std::clamp(position, 0, axis.greatest));
}

/// A window that holds the mouse gets presses on its frame as if they were in its client area.
bool ScrollingControl::PressBar(const MSG& msg) {
    const bool inClient = msg.message == WM_LBUTTONDOWN || msg.message == WM_LBUTTONDBLCLK;
    if (!inClient && msg.message != WM_NCLBUTTONDOWN) return false;
    // Client messages carry client coordinates and WM_NCLBUTTONDOWN screen ones, while the
    // scrollers are asked in screen coordinates.
    const POINT onScreen = inClient ? ClientToScreen(hwnd(), UnpackPoint(msg.lParam)) : UnpackPoint(msg.lParam);
    for (Bar* bar : {&m_vertical, &m_horizontal}) {
        if (!bar->scroller.contains(onScreen)) continue;
        bar->scroller.Press(onScreen);
        return true;
    }
    return false;
}

void ScrollingControl::MakeRoomForBars(RECT& client) {
    m_insideBorder = client;
    // In the older look the window's border serves as the bars' outer frame.
    const int overlap = HasStyle(WS_BORDER) && !HasNewLook() ? 1 : 0;
    // With an overlap of 1, a client of (1, 1, 99, 79) and 16-pixel bars, outer is (0, 0, 100,
    // 80), the client shrinks to (1, 1, 84, 64), and the bars get (84, 0, 100, 65) and (0, 64, 85,
    // 80).
    const RECT outer = client.grown(overlap);
    if (m_vertical.axis.hasBar) client.right = outer.right - GetSystemMetrics(SM_CXVSCROLL);
    if (m_horizontal.axis.hasBar) client.bottom = outer.bottom - GetSystemMetrics(SM_CYHSCROLL);
    const RECT right{client.right, outer.top, outer.right, client.bottom + overlap};
    const RECT below{outer.left, client.bottom, client.right + overlap, outer.bottom};
    m_vertical.scroller.Place(hwnd(), m_vertical.axis.hasBar ? right : RECT{});
    m_horizontal.scroller.Place(hwnd(), m_horizontal.axis.hasBar ? below : RECT{});
}

void ScrollingControl::PaintBars(HDC dc) const {
    if (!m_vertical.axis.hasBar && !m_horizontal.axis.hasBar) return;
    if (!dc) return PaintBars(WindowDC{hwnd()});
    const SavedDC saved{dc};
    // The bars' places can reach one pixel into the border; the clip leaves that pixel as the
    // frame drew it.
    IntersectClipRect(dc, m_insideBorder);
    const RECT client = GetClientRect(hwnd()).moved(m_insideBorder.origin());
    // Empty unless both bars are there, since a single bar leaves either the width or the height
    // at zero.
    const RECT corner{client.right, client.bottom, m_insideBorder.right, m_insideBorder.bottom};
    if (!corner.empty()) FillRect(dc, corner, GetSysColor(COLOR_BTNFACE));
    m_vertical.scroller.Paint(dc);
    m_horizontal.scroller.Paint(dc);
}
