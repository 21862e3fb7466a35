#pragma once

#include "platform/user/controls/scroller.h"
#include "platform/user/controls/system_control.h"

/// A control that can have scroll bars in its frame. They are no windows of their own.
class ScrollingControl : public SystemControl {
public:
    ScrollingControl();
    LRESULT HandleMessage(const MSG& msg) override;

protected:
    /// How far the contents are scrolled along one direction, in whatever unit suits the control.
    struct Axis {
        int position = 0;
        int greatest = 0;
        int line = 1;
        int page = 1;
        bool hasBar = false;
    };

    /// The person has worked a scroll bar; the position is within the axis.
    virtual void ScrollTo(Scroller::Direction direction, int position) = 0;

    /// The bars show it at the next painting.
    void SetAxis(Scroller::Direction direction, const Axis& axis);
    const Axis& AxisOf(Scroller::Direction direction) const {
        return direction == Scroller::Direction::Vertical ? m_vertical.axis : m_horizontal.axis;
    }

private:
    struct Bar {
        Scroller scroller;
        Axis axis;
    };

    Bar& BarOf(Scroller::Direction direction);
    Bar MakeBar(Scroller::Direction direction);
    void OnScroll(Scroller::Direction direction, ScrollCode code, int thumb);
    bool PressBar(const MSG& msg);
    void MakeRoomForBars(RECT& client);
    void PaintBars(HDC dc) const;

    Bar m_vertical;
    Bar m_horizontal;
    /// The client area and the bars, from the window's outer corner.
    RECT m_insideBorder;
};
