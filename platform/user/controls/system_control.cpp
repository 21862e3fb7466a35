/*
 * Gives controls their common message handling: HandleMessage records the window and passes the
 * message to OnMessage, which keeps the font and prepares the device context for Paint. The
 * helpers act on the recorded window, so they need a message to have arrived first.
 */
#include "platform/user/controls/system_control.h"

#include "platform/gdi/text.h"
#include "platform/user/appearance.h"
#include "platform/user/painting.h"

LRESULT SystemControl::HandleMessage(const MSG& msg) {
    m_hwnd = msg.hwnd;
    return OnMessage(msg);
}

LRESULT SystemControl::OnMessage(const MSG& msg) {
    switch (msg.message) {
        case WM_GETFONT: return m_font.value;
        case WM_SETFONT:
            m_font = HFONT{msg.wParam};
            OnFontChanged();
            Invalidate();
            return 0;
        case WM_ENABLE: Invalidate(); return 0;
        case WM_PAINT: {
            const PaintDC dc{msg};
            // Destroyed before the PaintDC, so the font and background mode set below are undone
            // while the context is still there.
            const SavedDC saved{dc};
            SelectObject(dc, m_font);
            SetBkMode(dc, TRANSPARENT);
            Paint(dc);
            return 0;
        }
        default: return DefWindowProc(msg);
    }
}

int SystemControl::lineHeight() const {
    // At least 1, so that a caller can divide by it.
    return std::max(1, GetTextMetrics(m_font).tmHeight);
}

void SystemControl::Invalidate() const {
    InvalidateRect(m_hwnd, std::nullopt, false);
}

void SystemControl::Notify(uint16_t code) const {
    SendMessage(GetParent(m_hwnd), WM_COMMAND, GetDlgCtrlID(m_hwnd), MAKELONG(m_hwnd.value, code));
}

void SystemControl::FillBackground(HDC dc, const RECT& rect, uint16_t kind, int usualColor) const {
    // Set before the parent is asked, so that its answer to WM_CTLCOLOR can replace the colour;
    // the grey of a disabled control comes last and overrides both.
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    const HBRUSH brush{LOWORD(SendMessage(GetParent(m_hwnd), WM_CTLCOLOR, dc.value, MAKELONG(m_hwnd.value, kind)))};
    if (brush) {
        FillRect(dc, rect, brush);
    } else {
        FillRect(dc, rect, GetSysColor(usualColor));
    }
    if (!IsWindowEnabled(m_hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
}
