/*
 * Draws a tooltip directly on the screen and moves it through Idle, Waiting and Shown. Mouse
 * movement starts the hover timer, whose tick leads to Show, which saves the pixels under the box
 * before painting. The copy in m_painted is later compared with the screen to learn whether
 * something else has drawn there, which decides if putting the saved pixels back is enough.
 */
#include "shared/screen_tip.h"

#include "platform/gdi/text.h"
#include "platform/user/input.h"
#include "platform/user/painting.h"
#include "platform/user/queue.h"

namespace {

constexpr POINT kOffsetFromCursor{10, 18};
constexpr SIZE kPadding{16, 4};
constexpr COLORREF kLightYellow = RGB(255, 255, 128);

Font TipFont() {
    return Font{{.lfHeight = -8, .lfFaceName = "MS Sans Serif"}};
}

// Keeps the right and bottom edges on screen: on a 640 wide screen, a 100 wide tip for a cursor at
// x 600 wants 610 but gets 540.
RECT BoxFor(std::string_view text, POINT cursor) {
    const SIZE size = RECT::Of(GetTextExtent(TipFont().handle(), text)).grown(kPadding.cx, kPadding.cy).size();
    const POINT wanted = cursor + kOffsetFromCursor;
    return RECT::At({std::min(wanted.x, GetSystemMetrics(SM_CXSCREEN) - size.cx),
                     std::min(wanted.y, GetSystemMetrics(SM_CYSCREEN) - size.cy)},
                    size);
}

// Text wider than the screen gives BoxFor a negative left edge, and PixelsInBox must not index
// outside the framebuffer.
RECT OnScreen(const RECT& rect) {
    return rect.intersection(RECT::Of(kScreenSize));
}

}  // namespace

void CMXScreenTip::TrackMouse(POINT point) {
    if (m_control.AmbientUIDead() || !m_control.GetEnabled() || !m_control.GetHwnd()) return;
    if (m_state == TipState::Idle && !m_text.empty() && !GetCapture()) {
        StartHover(m_control.GetHwnd());
        m_state = TipState::Waiting;
    } else if (!GetClientRect(m_control.GetHwnd()).contains(point)) {
        Dismiss();
    }
}

void CMXScreenTip::Show() {
    const HWND hwnd = m_control.GetHwnd();
    // Stopped ahead of the state test, so that a tick arriving in another state ends the timer
    // too.
    KillTimer(hwnd, kHoverTimer);
    if (m_state != TipState::Waiting) return;
    if (!GetClientRect(hwnd).contains(ScreenToClient(hwnd, GetCursorPos()))) return Hide();

    m_box = BoxFor(m_text, GetCursorPos());
    const RECT covered = OnScreen(m_box);
    BitBlt(m_covered.emplace(covered.size()), RECT::Of(covered.size()), ScreenDC{}, covered.origin());
    m_coveredIsStale = false;
    m_state = TipState::Shown;
    Paint();
}

void CMXScreenTip::Redraw() {
    if (m_state != TipState::Shown) return;
    // Must precede Paint, which overwrites m_painted. The flag accumulates until the next Show.
    m_coveredIsStale |= PixelsInBox() != m_painted;
    Paint();
}

void CMXScreenTip::Paint() {
    const Font font = TipFont();
    const ScreenDC screen;
    const Selected keep{screen, font};
    FrameRect(screen, m_box, kBlack);
    FillRect(screen, m_box.shrunk(1), kLightYellow);
    SetBkMode(screen, TRANSPARENT);
    SetTextAlign(screen, TA_CENTER);
    ExtTextOut(screen, m_box.origin() + POINT{m_box.width() / 2, kPadding.cy}, ETO_CLIPPED, m_box, m_text);
    m_painted = PixelsInBox();
}

void CMXScreenTip::Hide() {
    if (m_covered) {
        // Compared before the blit changes the screen. Saved pixels may be outdated here, so the
        // windows beneath are asked to repaint.
        if (m_coveredIsStale || PixelsInBox() != m_painted) InvalidateScreen(m_box);
        BitBlt(ScreenDC{}, OnScreen(m_box), *m_covered, {});
        m_covered.reset();
    }
    if (std::exchange(m_state, TipState::Idle) != TipState::Idle) StopHover(m_control.GetHwnd());
}

void CMXScreenTip::Dismiss() {
    Hide();
    RecordTipClosed();
}

Image CMXScreenTip::PixelsInBox() const {
    const RECT box = OnScreen(m_box);
    Image pixels{box.size()};
    for (int y = 0; y < box.height(); ++y)
        std::copy_n(Framebuffer().row(box.top + y) + box.left, box.width(), pixels.row(y));
    return pixels;
}
