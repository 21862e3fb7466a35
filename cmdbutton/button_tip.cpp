// When the button's tip comes and goes.

#include "cmdbutton/command_button.h"
#include "platform/user/input.h"
#include "platform/user/queue.h"

// Starts the wait once: the state leaves Idle here, so further moves inside the button do not
// restart it. No wait starts while a window of this thread has the mouse captured, as during a
// press.
void CMXCmdCtrl::TrackHover(POINT point) {
    if (m_tipState == TipState::Idle && !m_toolTip.empty() && !GetCapture()) {
        StartHover(GetHwnd());
        m_tipState = TipState::Waiting;
    } else if (!GetClientRect(GetHwnd()).contains(point)) {
        HideTip();
        RecordTipClosed();
    }
}

void CMXCmdCtrl::OnTimer(uint16_t) {
    // A Windows timer repeats until it is killed, and one hover is to show one tip.
    KillTimer(GetHwnd(), kHoverTimer);
    ShowTip();
    Default();
}

void CMXCmdCtrl::ShowTip() {
    const POINT cursor = GetCursorPos();
    if (!GetClientRect(GetHwnd()).contains(ScreenToClient(GetHwnd(), cursor))) return;
    m_tipWindow.emplace().Create(GetHwnd(), m_toolTip, cursor);
    m_tipState = TipState::Shown;
}

void CMXCmdCtrl::HideTip() {
    // The state is already Idle before the window goes, so a repeated call returns here.
    if (std::exchange(m_tipState, TipState::Idle) == TipState::Idle) return;
    m_tipWindow.reset();
    StopHover(GetHwnd());
}
