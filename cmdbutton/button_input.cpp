// Pressing and releasing the button by mouse and keyboard, and the click that follows.

#include "cmdbutton/command_button.h"
#include "platform/user/mnemonic.h"
#include "shared/mouse_pointer.h"

namespace {

bool g_arrowWasSet = false;

bool IsPressingKey(int key) {
    return key == VK_SPACE || key == VK_RETURN;
}

/// Whether the person has begun to do something, which ends a tip.
bool StartsAction(unsigned message) {
    return message == WM_LBUTTONDOWN || message == WM_MBUTTONDOWN || message == WM_RBUTTONDOWN ||
           message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
}

/// Only the letters "a" to "z" have keys that are named by their capitals.
uint8_t KeyOf(char character) {
    return character >= 'a' && character <= 'z' ? AnsiUpper(character) : character;
}

}  // namespace

LRESULT CMXCmdCtrl::WindowProc(const MSG& msg) {
    if (StartsAction(msg.message) || msg.message == WM_DESTROY) HideTip();
    const LRESULT result = Control::WindowProc(msg);
    if (msg.message == WM_ACTIVATE && msg.wParam == WA_INACTIVE) HideTip();
    if (msg.message == WM_SETFOCUS || msg.message == WM_KILLFOCUS || msg.message == WM_SYSCOLORCHANGE)
        InvalidateControl();
    return result;
}

void CMXCmdCtrl::PressButton() {
    if (!AcceptsInput()) return;
    if (AmbientUserMode()) {
        if (m_mouseFocus && GetHwnd()) SetFocus(GetHwnd());
        SetCapture(GetHwnd());
    }
    BeginPress();
}

/// A toggle that was down goes on looking so until it is released.
void CMXCmdCtrl::BeginPress() {
    m_pressed = true;
    m_buttonState = m_toggle && IsDown() ? kButtonUp : kButtonDown;
    if (IsDown()) Redraw(Stale::Layout);
}

void CMXCmdCtrl::EndPress() {
    m_pressed = false;
    if (!m_toggle) m_buttonState = kButtonUp;
    Redraw(Stale::Layout);
}

void CMXCmdCtrl::ReleaseButton() {
    if (!AcceptsInput()) return;
    if (AmbientUserMode()) ReleaseCapture();
    if (m_pressed) EndPress();
}

/// A held button is pressed only while the pointer is over it.
void CMXCmdCtrl::FollowPointer(POINT point) {
    const bool inside = GetClientRect(GetHwnd()).contains(point);
    if (inside == m_pressed) return;
    m_pressed = inside;
    if (m_toggle) {
        FlipButtonState();
    } else {
        m_buttonState = inside ? kButtonDown : kButtonUp;
    }
    Redraw(Stale::Layout);
}

void CMXCmdCtrl::FlipButtonState() {
    m_buttonState = IsDown() ? kButtonUp : kButtonDown;
}

void CMXCmdCtrl::DoClickAction() {
    if (!AcceptsInput()) return;
    if (dataMethod() == DataMethod::None) return FireEvent(DISPID_CLICK);
    int16_t cancel = 0;
    FireEvent(dispid::kQueryMethod, std::ref(cancel));
    if (cancel != 0) return;
    FireEvent(DISPID_CLICK);
    ExecuteDataMethod();
}

void CMXCmdCtrl::OnLButtonDown(unsigned, POINT point) {
    const HWND window = GetHwnd();
    PressButton();
    if (IsKeyDown(VK_LBUTTON)) TrackButton(kLeftButton, point);
    if (GetHwnd() == window) Default();
}

void CMXCmdCtrl::OnLButtonDblClk(unsigned flags, POINT point) {
    PressButton();
    Control::OnLButtonDblClk(flags, point);
}

void CMXCmdCtrl::OnLButtonUp(unsigned flags, POINT point) {
    ReleaseButton();
    Control::OnLButtonUp(flags, point);
}

void CMXCmdCtrl::OnMouseMove(unsigned flags, POINT point) {
    TrackHover(point);
    if (!AcceptsInput()) return;
    if (!std::exchange(g_arrowWasSet, true)) SetCursor(LoadCursor(IDC_ARROW));
    if (GetCapture() == GetHwnd() && (flags & MK_LBUTTON)) return FollowPointer(point);
    Control::OnMouseMove(flags, point);
}

void CMXCmdCtrl::OnKeyDown(int key) {
    if (m_buttonEnabled && IsPressingKey(key)) BeginPress();
    Control::OnKeyDown(key);
}

void CMXCmdCtrl::OnKeyUp(int key) {
    if (m_buttonEnabled && std::exchange(m_pressed, false) && IsPressingKey(key)) {
        EndPress();
        DoClickAction();
    }
    Control::OnKeyUp(key);
}

void CMXCmdCtrl::OnCancelMode() {
    Control::OnCancelMode();
    HideTip();
    ReleaseButton();
}

bool CMXCmdCtrl::OnSetCursor(HWND window, int hitCode) {
    if (m_mousePointer == 0 || !IsOverClientArea(*this, window, hitCode) || !AmbientUserMode())
        return Control::OnSetCursor(window, hitCode);
    if (m_mousePointer > kLastSystemPointer) return ShowCursorIfAny(CursorFromIcon(m_mouseIcon));
    return ShowCursorIfAny(StandardPointer(m_mousePointer)) || ShowCursorIfAny(LoadCursor(IDC_ARROW));
}

CONTROLINFO CMXCmdCtrl::OnGetControlInfo() {
    constexpr uint16_t kClickCommand = 1;
    return {{ACCEL{FVIRTKEY | FALT | kLastAccelerator, KeyOf(MarkedCharacterOf(GetCaption())), kClickCommand}}};
}

void CMXCmdCtrl::OnMnemonic(const MSG& msg) {
    DoClickAction();
    // The window of a disabled button would still take the focus, and the click may just have disabled it.
    if (AcceptsInput()) Control::OnMnemonic(msg);
}
