#pragma once

#include "platform/framework/control.h"
#include "shared/hover.h"

/// A tooltip that is no window: it is painted straight onto the screen, over pixels that it puts back later.
/// Its control must hide it when it is disabled, when its mode is cancelled and when its window is destroyed.
class CMXScreenTip {
public:
    /// `text` is the control's ToolTip.
    CMXScreenTip(const Control& control, const std::string& text) : m_control(control), m_text(text) {}

    TipState state() const { return m_state; }

    /// For WM_MOUSEMOVE.
    void TrackMouse(POINT point);
    /// For WM_TIMER with kHoverTimer, which it stops.
    void Show();
    /// Paints a shown tip again, after the control has painted over it.
    void Redraw();
    /// Does nothing while idle.
    void Hide();
    /// Hides it because the person has turned to something else, which also makes the next tip come sooner.
    void Dismiss();

private:
    Image PixelsInBox() const;
    void Paint();

    const Control& m_control;
    const std::string& m_text;
    TipState m_state = TipState::Idle;
    RECT m_box;
    std::optional<BitmapDC> m_covered;
    /// The box as the tip left it, to tell whether a window has painted there since.
    Image m_painted;
    bool m_coveredIsStale = false;
};
