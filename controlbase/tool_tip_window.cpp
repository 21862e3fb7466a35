/*
 * Shows a tip near the mouse once it has rested over the owner, and hides it when the mouse
 * leaves, rests too long or presses a button. Relayed moves start a poll timer and restart the
 * rest; OnTimer then compares the cursor with the owner's rectangle, since a mouse that has left
 * sends the owner no more moves. m_bDone limits the tip to one showing in each stay, and the first
 * move after polling has stopped clears it.
 */
#include "controlbase/tool_tip_window.h"

#include "platform/gdi/text.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/system.h"
#include "platform/user/appearance.h"
#include "platform/user/input.h"
#include "platform/user/painting.h"
#include "platform/user/queue.h"

namespace {

constexpr uint16_t kPollTimer = 0x7FFF;
constexpr int kPollPeriod = 250;
constexpr int kRestBeforeShowing = 500;
constexpr int kRestBeforeHiding = 3500;
constexpr COLORREF kPaleYellow = RGB(255, 255, 225);

/// The system of this minor version has colours for tips.
bool HasTipColors() {
    constexpr uint16_t kMinorVersionMask = 0xFF00;
    // GetVersion has the minor version in the high byte of its low word. The major version is not
    // compared.
    return (GetVersion() & kMinorVersionMask) == (kWindows395 & kMinorVersionMask);
}

POINT TextMargin(HFONT font) {
    return {GetTextExtent(font, " ").cx, 1};
}

}  // namespace

bool CMXToolTipWnd::Create(const Window& owner, std::string_view text) {
    m_strText = text;
    m_pOwner = &owner;
    if (!GetHwnd() &&
        !Window::Create({.style = WS_POPUP | WS_BORDER, .parent = GetTopLevelWindow(owner.GetHwnd())}))
        return false;

    // The window's size includes its border, so that is added here. OnPaint uses the text margin
    // alone, because client coordinates begin inside the border.
    const POINT margin = TextMargin(m_hFont) + POINT{GetSystemMetrics(SM_CXBORDER), GetSystemMetrics(SM_CYBORDER)};
    m_rect = RECT::Of(RECT::Of(GetTextExtent(m_hFont, m_strText)).grown(margin.x, margin.y).size());
    SetWindowPos(GetHwnd(), m_rect, SWP_NOMOVE);
    InvalidateRect(GetHwnd());  // another text of the same size
    return true;
}

void CMXToolTipWnd::Close() {
    m_strText.clear();
    Destroy();
}

void CMXToolTipWnd::OnDestroy() {
    // This also zeroes m_nTimer. Otherwise NoteMouseMove would take polling to be running and set
    // no timer for the next window.
    StopPolling();
    Window::OnDestroy();
}

void CMXToolTipWnd::RelayEvent(const MSG& msg) {
    if (!GetHwnd() || !IsMouseMessage(msg.message)) return;
    switch (msg.message) {
        case WM_MOUSEMOVE: NoteMouseMove(msg.hwnd); break;
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        // The first press of the double click has hidden the tip already.
        case WM_MBUTTONDBLCLK: break;
        default: Hide();
    }
}

void CMXToolTipWnd::NoteMouseMove(HWND window) {
    m_hovered = window;
    if (m_nTimer == 0) {
        m_bDone = false;
        m_nTimer = kPollTimer;
        SetTimer(GetHwnd(), m_nTimer, kPollPeriod);
    }
    // Once the tip has shown, moves no longer count, so it goes about 3500 ms after the last move
    // before it.
    if (!m_bDone) m_dwRestStart = GetTickCount();
}

void CMXToolTipWnd::OnTimer(uint16_t id) {
    // A timer message still queued after StopPolling finds m_nTimer at 0 and is dropped.
    if (id != m_nTimer) return;
    const POINT cursor = GetCursorPos();
    const int64_t rest = GetTickCount() - m_dwRestStart;
    if (!IsOverOwner(cursor) && !IsOverOwnersPopup(cursor)) {
        Hide();
        StopPolling();
    } else if (rest > kRestBeforeHiding) {
        // Polling goes on, which keeps m_bDone set until the mouse leaves.
        Hide();
    } else if (!m_bDone && rest > kRestBeforeShowing) {
        ShowNear(cursor);
    }
}

bool CMXToolTipWnd::IsOverOwner(POINT cursor) const {
    return GetWindowRect(m_pOwner->GetHwnd()).contains(cursor);
}

bool CMXToolTipWnd::IsOverOwnersPopup(POINT cursor) const {
    return !IsOverOwner(cursor) && IsWindowVisible(m_hovered) && GetWindowRect(m_hovered).contains(cursor);
}

void CMXToolTipWnd::ShowNear(POINT cursor) {
    // On a screen 640 wide, a tip 100 wide starts at 540 for a cursor at 600. Without room below
    // the cursor, it goes above.
    POINT corner{std::min(cursor.x, GetSystemMetrics(SM_CXSCREEN) - m_rect.width()),
                 cursor.y + GetSystemMetrics(SM_CYICON) / 2};
    if (corner.y + m_rect.height() > GetSystemMetrics(SM_CYSCREEN)) corner.y = cursor.y - m_rect.height();
    SetWindowPos(GetHwnd(), m_rect.moved(corner), SWP_NOSIZE);
    if (IsOverOwnersPopup(cursor)) BringWindowToTop(GetHwnd());
    ShowWindow(GetHwnd(), true);
    UpdateWindow(GetHwnd());
    m_bDone = true;
}

void CMXToolTipWnd::Hide() {
    ShowWindow(GetHwnd(), false);
    m_bDone = true;
}

void CMXToolTipWnd::StopPolling() {
    KillTimer(GetHwnd(), std::exchange(m_nTimer, 0));
}

void CMXToolTipWnd::OnPaint() {
    const PaintDC dc{CurrentMessage()};
    const Selected keep{dc, m_hFont};
    FillRect(dc, GetClientRect(GetHwnd()), HasTipColors() ? GetSysColor(COLOR_INFOBK) : kPaleYellow);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, HasTipColors() ? GetSysColor(COLOR_INFOTEXT) : kBlack);
    TextOut(dc, TextMargin(m_hFont), m_strText);
}
