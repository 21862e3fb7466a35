/*
 * Wraps a Scroller that stays empty until OnMessage creates it from the window's style; Paint
 * relies on that having happened.
 */
#pragma once

#include "platform/user/controls/scroller.h"
#include "platform/user/controls/system_control.h"

/// The procedure of the class "ScrollBar".
class ScrollBarControl : public SystemControl {
private:
    LRESULT OnMessage(const MSG& msg) override;
    void Paint(HDC dc) override { m_scroller->Paint(dc); }
    void Create();
    void MoveThumb(int position);

    std::optional<Scroller> m_scroller;
};
