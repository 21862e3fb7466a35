#include "platform/framework/stock.h"

#include "platform/framework/control.h"
#include "platform/user/input.h"

namespace {

Member Declare(DISPID id) {
    constexpr unsigned kRequestEdit = Member::kRequestEdit;
    switch (id) {
        case DISPID_BACKCOLOR:
            return property(id, "BackColor", &Control::GetBackColor, &Control::SetBackColor).bindable(kRequestEdit);
        case DISPID_FORECOLOR:
            return property(id, "ForeColor", &Control::GetForeColor, &Control::SetForeColor).bindable(kRequestEdit);
        case DISPID_ENABLED:
            return property(id, "Enabled", &Control::GetEnabled, &Control::SetEnabled).bindable(kRequestEdit);
        case DISPID_CAPTION:
            return property(id, "Caption", &Control::GetCaption, &Control::SetCaption).bindable(kRequestEdit);
        case DISPID_BORDERSTYLE:
            return property(id, "BorderStyle", &Control::GetWindowBorder, &Control::SetWindowBorder)
                .bindable(kRequestEdit);
        case DISPID_FONT: return property(id, "Font", &Control::GetFont, &Control::SetFont).bindable();
        case DISPID_HWND: return property(id, "hWnd", [](Control& control) { return control.GetHwnd(); });
        case DISPID_REFRESH: return method(id, "Refresh", &Control::Refresh);
        case DISPID_DOCLICK: return method(id, "DoClick", &Control::DoClick);
        default: throw OleError{DISP_E_MEMBERNOTFOUND};
    }
}

int16_t MaskOf(int first, int second, int third) {
    return static_cast<int16_t>((IsKeyDown(first) ? 1 : 0) | (IsKeyDown(second) ? 2 : 0) |
                                (IsKeyDown(third) ? 4 : 0));
}

}  // namespace

Member stockMember(DISPID id) {
    return Declare(id).with(Member::kStock);
}

Member stockEvent(DISPID id) {
    const Parameter shift = byValue<int16_t>("Shift");
    const std::vector key{byReference<int16_t>("KeyCode"), shift};
    const std::vector mouse{byValue<int16_t>("Button"), shift, byValue<int32_t>("X"), byValue<int32_t>("Y")};
    switch (id) {
        case DISPID_CLICK: return event(id, "Click");
        case DISPID_DBLCLICK: return event(id, "DblClick");
        case DISPID_KEYDOWN: return event(id, "KeyDown", key);
        case DISPID_KEYPRESS: return event(id, "KeyPress", {byReference<int16_t>("KeyAscii")});
        case DISPID_KEYUP: return event(id, "KeyUp", key);
        case DISPID_MOUSEDOWN: return event(id, "MouseDown", mouse);
        case DISPID_MOUSEMOVE: return event(id, "MouseMove", mouse);
        case DISPID_MOUSEUP: return event(id, "MouseUp", mouse);
        case DISPID_ERROREVENT:
            return event(
                id, "Error",
                {byValue<int16_t>("Number"), byReference<std::string>("Description"), byValue<int32_t>("Scode"),
                 byValue<std::string>("Source"), byValue<std::string>("HelpFile"), byValue<int32_t>("HelpContext"),
                 byReference<bool>("CancelDisplay")});
        default: throw OleError{DISP_E_MEMBERNOTFOUND};
    }
}

int16_t GetShiftState() {
    return MaskOf(VK_SHIFT, VK_CONTROL, VK_MENU);
}

int16_t GetButtonState() {
    return MaskOf(VK_LBUTTON, VK_RBUTTON, VK_MBUTTON);
}
