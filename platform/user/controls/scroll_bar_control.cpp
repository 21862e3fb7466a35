/*
 * Connects a window to a Scroller, which does the drawing and the mouse work. Messages go to a
 * press in progress first, then to the switch, and what the Scroller reports is sent on to the
 * parent. The position changes only through SBM_SETPOS, or when a smaller range cuts it.
 */
#include "platform/user/controls/scroll_bar_control.h"

#include "platform/user/painting.h"

LRESULT ScrollBarControl::OnMessage(const MSG& msg) {
    // The first message creates the scroller, and the style at that moment fixes the direction.
    if (!m_scroller) Create();
    if (m_scroller->Track(msg)) return 0;
    switch (msg.message) {
        case WM_SIZE: m_scroller->Place(hwnd(), GetClientRect(hwnd())); break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: m_scroller->Press(ClientToScreen(hwnd(), UnpackPoint(msg.lParam))); break;
        case WM_MOUSEWHEEL:
            if (!HasStyle(SBS_VERT)) return SystemControl::OnMessage(msg);
            m_scroller->TurnWheel(WheelLines(msg.wParam));
            break;
        case SBM_GETPOS: return m_scroller->position();
        // Held to 16 bits because the parent later gets the position in one half of `lParam`.
        case SBM_SETPOS: MoveThumb(Saturate<int16_t>(msg.lParam)); break;
        case SBM_SETRANGE:
            m_scroller->SetRange(Saturate<int16_t>(msg.lParam));
            Invalidate();
            break;
        default: return SystemControl::OnMessage(msg);
    }
    return 0;
}

/// All else stays as it is: what the thumb leaves and what it comes to are drawn again.
void ScrollBarControl::MoveThumb(int position) {
    // Has to be read before the position changes, or the old place would stay painted.
    const std::optional<RECT> left = m_scroller->ThumbArea();
    m_scroller->SetPosition(position);
    const std::optional<RECT> reached = m_scroller->ThumbArea();
    if (!left || !reached) return Invalidate();
    InvalidateRect(hwnd(), left, false);
    InvalidateRect(hwnd(), reached, false);
}

void ScrollBarControl::Create() {
    const bool vertical = HasStyle(SBS_VERT);
    const auto tellParent = [this, vertical](ScrollCode code, int position) {
        // The low word is the position, the high word the bar's handle.
        SendMessage(GetParent(hwnd()), vertical ? WM_VSCROLL : WM_HSCROLL, code, MAKELONG(position, hwnd().value));
    };
    m_scroller.emplace(vertical ? Scroller::Direction::Vertical : Scroller::Direction::Horizontal, tellParent);
}
