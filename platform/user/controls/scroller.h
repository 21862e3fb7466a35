#pragma once

#include <functional>
#include <optional>

#include "platform/gdi/device_context.h"
#include "platform/user/controls/scroll_bar.h"

/// The picture and the mouse handling of a scroll bar, whether it fills a window or lies in a window's frame.
class Scroller {
public:
    enum class Direction { Horizontal, Vertical };
    /// The position counts for the two thumb codes only.
    using Listener = std::function<void(ScrollCode code, int position)>;

    Scroller(Direction direction, Listener listener) : m_direction(direction), m_listener(std::move(listener)) {}

    /// Measured from the window's outer corner. An empty rectangle hides the bar.
    void Place(HWND hwnd, const RECT& rect);
    bool contains(POINT onScreen) const { return m_rect.contains(ToWindow(onScreen)); }

    /// A bar whose greatest position is 0 is shown as inactive.
    void SetRange(int greatest);
    void SetPosition(int position) { m_position = std::clamp(position, 0, m_greatest); }
    int position() const { return m_position; }

    void Paint(HDC dc) const;
    /// Where the thumb is drawn, if the bar shows one.
    std::optional<RECT> ThumbArea() const;

    /// The left button went down on the bar, which holds the mouse until the button comes up.
    void Press(POINT onScreen);
    /// Sees the window's messages first, and answers true for those that belong to a press.
    bool Track(const MSG& msg) { return m_grip && TrackPress(msg); }
    /// Scrolls as a press of an arrow would: by lines, negative ones down, and then the end of the scroll. An
    /// inactive bar, or one held by a press, does nothing.
    void TurnWheel(int lines);

private:
    /// A stretch along the bar.
    struct Span {
        int start;
        int end;
    };

    bool vertical() const { return m_direction == Direction::Vertical; }
    bool active() const { return m_greatest > 0 && IsWindowEnabled(m_hwnd); }
    int length() const { return vertical() ? m_rect.height() : m_rect.width(); }
    int thickness() const { return vertical() ? m_rect.width() : m_rect.height(); }
    POINT ToWindow(POINT onScreen) const { return onScreen - GetWindowRect(m_hwnd).origin(); }
    int OffsetOf(POINT onScreen) const;
    RECT RectOf(Span span) const;

    int ArrowLength() const;
    /// Where the thumb's first edge can be.
    Span Travel() const;
    std::optional<Span> Thumb() const;
    /// SB_THUMBTRACK stands for the thumb.
    std::optional<ScrollCode> PartAt(POINT onScreen) const;

    bool TrackPress(const MSG& msg);
    void PaintShaft(HDC dc) const;
    void Redraw() const;
    void Move(POINT onScreen);
    void DragThumb(POINT onScreen);
    void Repeat(int nextInMilliseconds);
    void Release();

    Direction m_direction;
    Listener m_listener;
    HWND m_hwnd;
    RECT m_rect;
    int m_greatest = 0;
    int m_position = 0;

    struct Grip {
        ScrollCode part;
        /// An open list takes the mouse back afterwards.
        HWND previousCapture;
        POINT onScreen;
        int offsetInThumb = 0;
        int thumbStart = 0;
        int thumbPosition = 0;
    };
    std::optional<Grip> m_grip;
};
