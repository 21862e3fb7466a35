// The stock properties, and what a designer is told about them.

#include "platform/framework/control.h"

namespace {

// The index is the property's value and also the cookie given to a designer, so the order matters.
// SetWindowBorder has its own check for 0 and 1, which a further style would have to pass.
constexpr std::array kBorderStyleNames{"0 - None", "1 - Fixed Single"};

void CheckColor(OLE_COLOR color) {
    if (!IsValidColor(color)) throw OleError{CTL_E_INVALIDPROPERTYVALUE};
}

}  // namespace

bool Control::DeclaresStock(DISPID id) const {
    const Member* member = m_class.type.dispatch.Find(id);
    // A member with a stock number but without the stock flag does not count, so the base leaves
    // its storage to the control.
    return member && member->has(Member::kStock);
}

template <class T>
void Control::ChangeStockProperty(DISPID id, T& member, const T& value, void (Control::*changed)()) {
    // Setting the present value again asks nobody and reports nothing.
    if (member == value) return;
    // Must precede the assignment: a refusal throws, and the member, the modified flag and the
    // window stay untouched.
    RequestEdit(id);
    member = value;
    SetModifiedFlag();
    (this->*changed)();
    // Reported last, so a sink that reads the control back finds the change already applied.
    BoundPropertyChanged(id);
}

void Control::SetBackColor(OLE_COLOR color) {
    CheckColor(color);
    ChangeStockProperty(DISPID_BACKCOLOR, m_backColor, color, &Control::OnBackColorChanged);
}

void Control::SetForeColor(OLE_COLOR color) {
    CheckColor(color);
    ChangeStockProperty(DISPID_FORECOLOR, m_foreColor, color, &Control::OnForeColorChanged);
}

void Control::SetCaption(const std::string& caption) {
    ChangeStockProperty(DISPID_CAPTION, m_caption, caption, &Control::OnTextChanged);
}

void Control::SetEnabled(bool enabled) {
    ChangeStockProperty(DISPID_ENABLED, m_enabled, enabled, &Control::ApplyEnabled);
}

void Control::ApplyEnabled() {
    OnEnabledChanged();
    EnableWindow(GetHwnd(), m_enabled);
}

void Control::SetWindowBorder(int16_t style) {
    if (style != 0 && style != 1) throw OleError{CTL_E_INVALIDPROPERTYVALUE};
    ChangeStockProperty(DISPID_BORDERSTYLE, m_windowBorder, style, &Control::ApplyWindowBorder);
}

void Control::ApplyWindowBorder() {
    // The old border bit is cleared before the new one is put in, and the other styles are kept.
    SetWindowStyle(GetHwnd(), (GetWindowStyle(GetHwnd()) & ~WS_BORDER) | (m_windowBorder != 0 ? WS_BORDER : 0));
    // A style change alone does not redraw the frame; SWP_FRAMECHANGED makes the system work it
    // out anew, with size and position kept.
    SetWindowPos(GetHwnd(), {}, SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED);
}

void Control::SetFont(const Ref<IFont>& font) {
    // The holder keeps the font, so ChangeStockProperty has no part here, and each call is
    // reported, even one with the same font.
    m_font.SetFont(font);
    BoundPropertyChanged(DISPID_FONT);
}

void Control::OnFontObjectChanged() {
    // The font's callback can arrive outside a container call, when Run holds nothing, and the
    // handlers below may release the control.
    const Ref<IUnknown> alive = identity();
    SetModifiedFlag();
    OnFontChanged();
    // A control that changes its own font says for itself which of its properties that was.
    if (!m_font.changingItself()) BoundPropertyChanged(DISPID_FONT);
}

void Control::OnFontChanged() {
    Send(WM_SETFONT, m_font.handle().value, TRUE);
    InvalidateControl();
}

std::optional<std::string> Control::OnGetDisplayString(DISPID id) {
    if (id == DISPID_FONT) return m_font.description().name;
    const Member* member = id == DISPID_BORDERSTYLE ? m_class.type.dispatch.Find(id) : nullptr;
    if (!member) return std::nullopt;
    // Read through the member's getter, not m_windowBorder, so a class with its own BorderStyle is
    // described by its own value. Whatever converts to true shows the second name.
    return kBorderStyleNames[member->get(*this, {}).As<bool>() ? 1 : 0];
}

std::optional<PageOfProperty> Control::OnMapPropertyToPage(DISPID id) {
    if (id == DISPID_FONT) return PageOfProperty{CLSID_FontPropPage};
    if (id == DISPID_BACKCOLOR || id == DISPID_FORECOLOR) return PageOfProperty{CLSID_ColorPropPage, true};
    return std::nullopt;
}

std::vector<PredefinedString> Control::OnGetPredefinedStrings(DISPID id) {
    if (id != DISPID_BORDERSTYLE) return {};
    return {{kBorderStyleNames[0], 0}, {kBorderStyleNames[1], 1}};
}

std::optional<Variant> Control::OnGetPredefinedValue(DISPID id, uint32_t cookie) {
    // Cookies are the values themselves: 1 gives the int16_t 1, while 2 is past the names and
    // gives nothing.
    if (id != DISPID_BORDERSTYLE || cookie >= kBorderStyleNames.size()) return std::nullopt;
    return static_cast<int16_t>(cookie);
}
