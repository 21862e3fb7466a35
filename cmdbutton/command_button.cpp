// The button's life, and what it answers to its container.

#include "cmdbutton/command_button.h"

#include "resources/cmdbutton/strings.h"
#include "shared/control_module.h"
#include "shared/saved_defaults.h"

namespace {

/// By BorderStyle.
constexpr std::array kBorderStyleNames{IDS_BORDER_NONE, IDS_BORDER_ROUNDED, IDS_BORDER_SQUARE};

}  // namespace

CMXCmdCtrl::CMXCmdCtrl() : Control(ThisModule(), Class()) {
    ApplySavedSize(*this, ThisModule().GetSettings(), IDS_KEY_WIDTH, IDS_KEY_HEIGHT);
}

void* CMXCmdCtrl::FindInterface(const IID& iid) {
    void* found = Control::FindInterface(iid);
    return found ? found : m_xNotifyDBEvents.Match(iid);
}

// The layout is recomputed before the control is invalidated, so that the next paint uses the new
// one. Layout therefore includes everything that Pixels does.
void CMXCmdCtrl::Redraw(Stale stale) {
    if (stale == Stale::Layout) RecalcLayout();
    if (stale != Stale::Nothing) InvalidateControl();
}

// The layout follows the base class's handling of the extent, and is redone even when that refuses
// it.
bool CMXCmdCtrl::OnSetExtent(SIZE extent) {
    const bool accepted = Control::OnSetExtent(extent);
    RecalcLayout();
    return accepted;
}

void CMXCmdCtrl::OnAmbientPropertyChange(DISPID id) {
    if (id == DISPID_AMBIENT_DISPLAYASDEFAULT) Redraw(Stale::Pixels);
    // DISPID_UNKNOWN means that several ambient properties may have changed. The full redraw here
    // covers the default ring too, which by itself needs only new pixels.
    if (id == DISPID_AMBIENT_UIDEAD || id == DISPID_AMBIENT_USERMODE || id == DISPID_UNKNOWN) Redraw(Stale::Layout);
    Control::OnAmbientPropertyChange(id);
}

// The caption carries the mnemonic, so the container is told to ask for the control's keyboard
// information again.
void CMXCmdCtrl::OnTextChanged() {
    RecalcLayout();
    Control::OnTextChanged();
    ControlInfoChanged();
}

void CMXCmdCtrl::OnFontChanged() {
    RecalcLayout();
    Control::OnFontChanged();
}

std::optional<std::string> CMXCmdCtrl::OnGetDisplayString(DISPID id) {
    if (id == DISPID_FONT) return std::nullopt;
    if (id != DISPID_BORDERSTYLE) return Control::OnGetDisplayString(id);
    // A stored style outside 0 to 2, such as 7, is named as square, which also keeps the index
    // inside the array.
    return std::string{LoadString(kBorderStyleNames[EnumOr(m_borderStyle, kSquareBorder, kSquareBorder)])};
}

std::optional<PageOfProperty> CMXCmdCtrl::OnMapPropertyToPage(DISPID id) {
    switch (id) {
        // These colours go to whichever page the base class gives for BackColor.
        case dispid::kLightColor:
        case dispid::kShadeColor:
        case dispid::kBorderColor:
        case dispid::kChiselColor:
        case dispid::kDisabledColor: return Control::OnMapPropertyToPage(DISPID_BACKCOLOR);
        case dispid::kPicture:
        case dispid::kPictureDown:
        case dispid::kPictureDisabled:
        case dispid::kMouseIcon: return PageOfProperty{CLSID_PicturePropPage};
        default: return Control::OnMapPropertyToPage(id);
    }
}

std::vector<PredefinedString> CMXCmdCtrl::OnGetPredefinedStrings(DISPID id) {
    std::vector<PredefinedString> strings;
    if (id != DISPID_BORDERSTYLE) return strings;
    // The cookies count 0, 1, 2 in the order of the names and so equal the BorderStyle values.
    // OnGetPredefinedValue relies on this when it returns the cookie itself.
    for (uint32_t cookie = 0; const int name : kBorderStyleNames)
        strings.push_back({std::string{LoadString(name)}, cookie++});
    return strings;
}

std::optional<Variant> CMXCmdCtrl::OnGetPredefinedValue(DISPID id, uint32_t cookie) {
    // The cookie comes from the caller, so 3 and above give no value.
    if (id != DISPID_BORDERSTYLE || cookie >= kBorderStyleNames.size()) return std::nullopt;
    return static_cast<int32_t>(cookie);
}
