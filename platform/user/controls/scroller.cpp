/*
 * Lays out, paints and operates a scroll bar, measuring along its length so that one set of sums
 * serves both directions. Press records a Grip and takes the mouse; from then on Track feeds
 * messages to TrackPress until Release clears the Grip. Scrolling requests go out through the
 * listener, and m_position moves only when the owner calls SetPosition or SetRange. Mouse points
 * come in screen coordinates, while m_rect counts from the window's corner.
 */
#include "platform/user/controls/scroller.h"

#include "platform/kernel/system.h"
#include "platform/user/appearance.h"
#include "platform/user/frame_control.h"
#include "platform/user/input.h"
#include "platform/user/painting.h"
#include "platform/user/queue.h"

namespace {

constexpr uint16_t kRepeatTimer = 0xFFFE;
// The longer first wait lets a short click scroll just once.
constexpr int kFirstRepeatMilliseconds = 400;
constexpr int kRepeatMilliseconds = 50;

/// In the older look the thumb shares a frame line with the arrow that it touches.
int SharedLine() {
    return HasNewLook() ? 0 : 1;
}

}  // namespace

void Scroller::Place(HWND hwnd, const RECT& rect) {
    m_hwnd = hwnd;
    m_rect = rect;
}

void Scroller::SetRange(int greatest) {
    m_greatest = std::max(0, greatest);
    // Holds the old position to the new range: 15 becomes 10 when the greatest position drops to
    // 10.
    SetPosition(m_position);
}

int Scroller::OffsetOf(POINT onScreen) const {
    const POINT inBar = ToWindow(onScreen) - m_rect.origin();
    return vertical() ? inBar.y : inBar.x;
}

RECT Scroller::RectOf(Span span) const {
    if (vertical()) return {m_rect.left, m_rect.top + span.start, m_rect.right, m_rect.top + span.end};
    return {m_rect.left + span.start, m_rect.top, m_rect.left + span.end, m_rect.bottom};
}

int Scroller::ArrowLength() const {
    // On a bar 20 long and 16 thick each arrow gets 10, so the two never overlap.
    return std::min(thickness(), length() / 2);
}

Scroller::Span Scroller::Travel() const {
    const int margin = ArrowLength() - SharedLine();
    // A bar 100 long and 16 thick gives 16 to 68 in the newer look. In the older one the margin is
    // a pixel smaller, which gives 15 to 69.
    return {margin, length() - margin - thickness()};
}

std::optional<Scroller::Span> Scroller::Thumb() const {
    const Span travel = Travel();
    // Between arrows that leave no room the bar has no thumb, which also keeps the divisor in
    // DragThumb above 0 when a drag begins.
    if (!active() || travel.end <= travel.start) return std::nullopt;
    const bool dragged = m_grip && m_grip->part == SB_THUMBTRACK;
    const int start =
        dragged ? m_grip->thumbStart : travel.start + MulDiv(m_position, travel.end - travel.start, m_greatest);
    return Span{start, start + thickness()};
}

std::optional<ScrollCode> Scroller::PartAt(POINT onScreen) const {
    if (!active() || !contains(onScreen)) return std::nullopt;
    const int offset = OffsetOf(onScreen);
    if (offset < ArrowLength()) return SB_LINEUP;
    if (offset >= length() - ArrowLength()) return SB_LINEDOWN;
    // Without a thumb, an empty span in the middle splits the shaft into a half that pages up and
    // one that pages down.
    const Span thumb = Thumb().value_or(Span{length() / 2, length() / 2});
    if (offset < thumb.start) return SB_PAGEUP;
    return offset < thumb.end ? SB_THUMBTRACK : SB_PAGEDOWN;
}

void Scroller::Paint(HDC dc) const {
    if (m_rect.empty()) return;
    const auto stateOf = [&](ScrollCode arrow) {
        if (!active()) return FrameState::Inactive;
        // A held arrow comes up again while the mouse is off it.
        const bool pushed = m_grip && m_grip->part == arrow && PartAt(m_grip->onScreen) == arrow;
        return pushed ? FrameState::Pushed : FrameState::Normal;
    };
    // Comes first, as in the older look the arrows are drawn over the ends of the shaft.
    PaintShaft(dc);
    DrawFrameControl(dc, RectOf({0, ArrowLength()}), vertical() ? DFCS_SCROLLUP : DFCS_SCROLLLEFT,
                     stateOf(SB_LINEUP));
    DrawFrameControl(dc, RectOf({length() - ArrowLength(), length()}),
                     vertical() ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT, stateOf(SB_LINEDOWN));
    if (const auto thumb = Thumb()) DrawBlankButton(dc, RectOf(*thumb));
}

std::optional<RECT> Scroller::ThumbArea() const {
    const auto thumb = Thumb();
    return thumb ? std::optional{RectOf(*thumb)} : std::nullopt;
}

void Scroller::PaintShaft(HDC dc) const {
    const RECT shaft = RectOf({ArrowLength() - SharedLine(), length() - ArrowLength() + SharedLine()});
    FillRect(dc, shaft, GetSysColor(HasNewLook() ? COLOR_3DLIGHT : COLOR_SCROLLBAR));
    if (!HasNewLook()) FrameRect(dc, shaft, GetSysColor(COLOR_WINDOWFRAME));
}

void Scroller::Redraw() const {
    InvalidateRect(m_hwnd, std::nullopt, false);
}

void Scroller::Press(POINT onScreen) {
    const std::optional<ScrollCode> part = PartAt(onScreen);
    if (!part || m_grip) return;
    const int thumbStart = Thumb().value_or(Span{}).start;
    // The previous capture must be read before SetCapture replaces it. The last field starts at
    // the present position, so a thumb let go without a move reports where it already was.
    m_grip = Grip{*part, GetCapture(), onScreen, OffsetOf(onScreen) - thumbStart, thumbStart, m_position};
    SetCapture(m_hwnd);
    Redraw();
    // Scrolls once immediately and starts the timer; it needs the grip that was set above.
    if (*part != SB_THUMBTRACK) Repeat(kFirstRepeatMilliseconds);
}

bool Scroller::TrackPress(const MSG& msg) {
    // Once the capture is lost the button's release may never arrive, so the press ends here.
    // Answering false leaves the message to its usual handling.
    if (msg.message == WM_CANCELMODE || GetCapture() != m_hwnd) {
        Release();
        return false;
    }
    const bool tick = msg.message == WM_TIMER && msg.wParam == kRepeatTimer;
    if (tick) Repeat(kRepeatMilliseconds);
    if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP)
        Move(ClientToScreen(m_hwnd, UnpackPoint(msg.lParam)));
    if (msg.message == WM_LBUTTONUP) Release();
    return tick || IsMouseMessage(msg.message);
}

void Scroller::TurnWheel(int lines) {
    if (!active() || m_grip || lines == 0) return;
    // The listener may destroy the window, and this object with it, so the handle is copied and
    // tested before each further call. Three lines up send SB_LINEUP three times and then one
    // SB_ENDSCROLL.
    const HWND hwnd = m_hwnd;
    for (int line = 0; line < std::abs(lines) && IsWindow(hwnd); ++line)
        m_listener(lines > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
    if (IsWindow(hwnd)) m_listener(SB_ENDSCROLL, 0);
}

void Scroller::Move(POINT onScreen) {
    // A move to the same point would only cause needless painting.
    if (std::exchange(m_grip->onScreen, onScreen) == onScreen) return;
    if (m_grip->part == SB_THUMBTRACK) return DragThumb(onScreen);
    Redraw();
}

void Scroller::DragThumb(POINT onScreen) {
    const Span travel = Travel();
    m_grip->thumbStart = std::max(travel.start, std::min(OffsetOf(onScreen) - m_grip->offsetInThumb, travel.end));
    // The reverse of the sum in Thumb: with a travel of 16 to 68 and a greatest position of 10, a
    // thumb at 42 gives 5.
    const int position = MulDiv(m_grip->thumbStart - travel.start, m_greatest, travel.end - travel.start);
    Redraw();
    // Several pixels may share one position, and the listener hears only of a new one.
    if (std::exchange(m_grip->thumbPosition, position) != position) m_listener(SB_THUMBTRACK, position);
}

/// Paging stops by itself once the thumb has reached the mouse.
void Scroller::Repeat(int nextInMilliseconds) {
    // Set anew at each tick, which is how the first, longer wait gives way to the short one.
    SetTimer(m_hwnd, kRepeatTimer, nextInMilliseconds);
    // Off the pressed part nothing is sent, but the timer runs on and scrolling resumes when the
    // mouse returns.
    if (PartAt(m_grip->onScreen) == m_grip->part) m_listener(m_grip->part, 0);
}

void Scroller::Release() {
    // The grip is taken out first, so that a call that comes back here while the capture changes
    // or the listener runs finds nothing left to release.
    const std::optional<Grip> grip = std::exchange(m_grip, std::nullopt);
    if (!grip) return;
    KillTimer(m_hwnd, kRepeatTimer);
    if (GetCapture() == m_hwnd) {
        ReleaseCapture();
        SetCapture(grip->previousCapture);
    }
    Redraw();
    // The final position goes out before the end of the scroll, which closes every press.
    if (grip->part == SB_THUMBTRACK) m_listener(SB_THUMBPOSITION, grip->thumbPosition);
    m_listener(SB_ENDSCROLL, 0);
}
