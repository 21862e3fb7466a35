// A control's window, and the stock events that its messages give.

#include "platform/framework/control.h"
#include "platform/user/input.h"
#include "platform/user/painting.h"

namespace {

/// The parent of a subclassed system window, which hands that window's notifications back to it.
class Reflector : public Window {
public:
    explicit Reflector(Control& control) : m_control(control) {}

private:
    Ref<IUnknown> LifetimeOwner() override { return m_control.identity(); }

    LRESULT WindowProc(const MSG& msg) override {
        const auto reflected = {WM_COMMAND, WM_DRAWITEM, WM_MEASUREITEM, WM_CTLCOLOR};
        if (std::ranges::find(reflected, msg.message) == reflected.end()) return Window::WindowProc(msg);
        return m_control.Send(OCM_BASE + msg.message, msg.wParam, msg.lParam);
    }

    void OnSetFocus(HWND) override { SetFocus(m_control.GetHwnd()); }

    bool OnEraseBkgnd(HDC dc) override {
        FillRect(dc, GetClientRect(GetHwnd()), TranslateColor(m_control.AmbientBackColor()));
        return true;
    }

    Control& m_control;
};

}  // namespace

void Control::CreateControlWindow() {
    if (GetHwnd() || !m_clientSite) return;
    CREATESTRUCT description{
        .style = WS_CHILD | (m_enabled ? 0 : WS_DISABLED) | (m_windowBorder != 0 ? WS_BORDER : 0),
        .rect = GetRectInContainer(),
        .parent = m_clientSite->GetWindow(),
        .id = m_clientSite->GetControlId(),
    };
    PreCreateWindow(description);

    if (!description.className.empty()) {
        if (!m_reflector) m_reflector = std::make_unique<Reflector>(*this);
        if (!m_reflector->GetHwnd()) {
            m_reflector->Create({.style = WS_CHILD | WS_VISIBLE,
                                 .rect = description.rect,
                                 .parent = description.parent,
                                 .id = description.id});
        }
        description.parent = m_reflector->GetHwnd();
        description.rect = RECT::Of(m_size);
    }
    if (!Create(description)) return;
    OnFontChanged();
    ShowWindow(GetHwnd(), true);
}

void Control::RecreateControlWindow() {
    if (!GetHwnd()) return;
    const bool hadFocus = IsSelfOrChild(GetHwnd(), GetFocus());
    Destroy();
    if (IsWindow(GetHwnd()) || (m_reflector && !m_reflector->GetHwnd())) return;  // closed meanwhile
    CreateControlWindow();
    if (hadFocus) SetFocus(GetHwnd());
}

void Control::DestroyControlWindow() {
    m_buttonsDown = 0;
    DestroyWindow(GetOuterWindow());
}

HWND Control::GetOuterWindow() const {
    return m_reflector ? m_reflector->GetHwnd() : GetHwnd();
}

bool Control::HasFocus() const {
    return GetHwnd() && GetFocus() == GetHwnd();
}

void Control::SetControlSize(SIZE size) {
    if (m_clientSite) {
        OnSetExtent(PixelsToHimetric(size));
    } else {
        ApplyControlSize(size);
    }
}

void Control::ApplyControlSize(SIZE size) {
    m_size = {std::clamp<int>(size.cx, 0, INT16_MAX), std::clamp<int>(size.cy, 0, INT16_MAX)};
    PlaceWindow();
}

void Control::PlaceWindow() {
    SetWindowPos(GetOuterWindow(), GetRectInContainer());
    if (m_reflector) SetWindowPos(GetHwnd(), RECT::Of(m_size));
}

bool Control::OnSetExtent(SIZE extent) {
    ApplyControlSize(HimetricToPixels(extent));
    return true;
}

void Control::InvalidateControl(const std::optional<RECT>& rect) const {
    InvalidateRect(GetHwnd(), rect);
}

void Control::Refresh() {
    InvalidateControl();
    UpdateWindow(GetHwnd());
}

void Control::OnPaint() {
    if (m_reflector) {
        Default();
    } else {
        PaintByOnDraw();
    }
}

void Control::PaintByOnDraw() {
    const PaintDC dc{CurrentMessage()};
    OnDraw(dc, GetClientRect(GetHwnd()), dc.invalid());
}

void Control::TakeFocus() {
    if (!(m_class.miscStatus & OLEMISC_ACTSLIKELABEL) && !IsSelfOrChild(GetHwnd(), GetFocus()) && GetHwnd())
        SetFocus(GetHwnd());
}

void Control::UIDeactivate() const {
    if (IsSelfOrChild(GetHwnd(), GetFocus())) SetFocus(GetParent(GetOuterWindow()));
}

void Control::OnMnemonic(const MSG&) {
    TakeFocus();
}

void Control::OnSetFocus(HWND) {
    Default();
    NotifyFocus(true);
}

void Control::OnKillFocus(HWND) {
    Default();
    NotifyFocus(false);
}

void Control::OnCancelMode() {
    m_buttonsDown = 0;
    Default();
}

void Control::FireKeyEvent(DISPID event, int key) {
    auto keyCode = static_cast<int16_t>(key);
    FireEvent(event, std::ref(keyCode), GetShiftState());
    if (keyCode != 0) DefaultWith(keyCode);
}

void Control::OnChar(int character) {
    auto keyAscii = static_cast<int16_t>(character);
    FireEvent(DISPID_KEYPRESS, std::ref(keyAscii));
    if (keyAscii != 0) DefaultWith(keyAscii);
}

void Control::OnMouseMove(unsigned, POINT point) {
    FireEvent(DISPID_MOUSEMOVE, GetButtonState(), GetShiftState(), point.x, point.y);
    Default();
}

void Control::OnButtonDown(int button, POINT point) {
    TakeFocus();
    TrackButton(button, point);
    Default();
}

void Control::TrackButton(int button, POINT point) {
    SetCapture(GetHwnd());
    m_buttonsDown = (m_buttonsDown & GetButtonState()) | button;  // a release may have gone elsewhere
    m_buttonsDoubleClicked &= ~button;
    FireEvent(DISPID_MOUSEDOWN, static_cast<int16_t>(button), GetShiftState(), point.x, point.y);
}

void Control::OnButtonUp(int button, POINT point) {
    Default();
    if (!(m_buttonsDown & button)) return;
    m_buttonsDown &= ~button;
    if (m_buttonsDown == 0 && GetCapture() == GetHwnd()) ReleaseCapture();
    FireEvent(DISPID_MOUSEUP, static_cast<int16_t>(button), GetShiftState(), point.x, point.y);
    if (button == kLeftButton && !(m_buttonsDoubleClicked & button) && GetClientRect(GetHwnd()).contains(point))
        OnClick();
}

void Control::OnButtonDblClk(int button, POINT point) {
    if (button == kLeftButton && m_class.type.events.Find(DISPID_DBLCLICK)) {
        SetCapture(GetHwnd());
        m_buttonsDown |= button;
        m_buttonsDoubleClicked |= button;
        FireEvent(DISPID_DBLCLICK);
    } else {
        TrackButton(button, point);  // where there is no DblClick, it is a second click
    }
    Default();
}
