// The input that a form keeps from its controls: Tab, mnemonics, Enter, the focus that a disabled control gives up,
// and the mouse in design mode.

#include "container/form/form.h"
#include "platform/framework/stock.h"
#include "platform/user/input.h"
#include "platform/user/queue.h"

namespace {

/// Each site once, starting at a tab index and wrapping round.
Ref<Site> FindFrom(const std::vector<Ref<Site>>& order, int start, int step, auto matches) {
    const int count = static_cast<int>(order.size());
    for (int i = 0; i < count; ++i) {
        const Ref<Site>& site = order[((start + i * step) % count + count) % count];
        if (matches(*site)) return site;
    }
    return {};
}

bool IsTabStop(const Site& site) {
    return site.tabStop() && !site.ActsLike(OLEMISC_ACTSLIKELABEL) && site.IsEnabled();
}

bool HasMnemonic(Site& site, int key) {
    return std::ranges::any_of(site.GetControlInfo().accelerators,
                               [&](const ACCEL& entry) { return entry.key == key && (entry.fVirt & FALT); });
}

}  // namespace

bool Form::PreTranslateMessage(const MSG& msg) {
    if (IsKeyMessage(msg.message)) return IsSelfOrChild(GetHwnd(), msg.hwnd) && TranslateKey(msg);
    // In design mode the mouse belongs to the designer.
    if (m_userMode || !IsSelfOrChild(GetHwnd(), msg.hwnd)) return false;
    if (msg.message == WM_LBUTTONDBLCLK) ShowPropertiesAt(ScreenToClient(GetHwnd(), GetCursorPos()));
    return IsMouseMessage(msg.message) || msg.message == WM_NCLBUTTONDOWN;
}

/// By place rather than by window, because the mouse passes through a disabled control.
void Form::ShowPropertiesAt(POINT point) const {
    const auto isThere = [&](const Site& site) { return site.GetRect().contains(point); };
    if (const Ref<Site> site = FindFrom(m_sites, -1, -1, isThere))
        site->control<IOleObject>()->DoVerb(OLEIVERB_PROPERTIES);
}

bool Form::TranslateKey(const MSG& msg) {
    const Ref<Site> focused = SiteOf(msg.hwnd);
    if (focused && focused->control<IOleInPlaceObject>()->TranslateAccelerator(msg)) return true;
    if (!m_userMode) return false;

    if (msg.message == WM_SYSKEYDOWN) return PressMnemonic(msg, focused ? focused->tabIndex() + 1 : 0);
    if (msg.message != WM_KEYDOWN) return false;
    if (msg.wParam == VK_RETURN) return PressDefaultButton(focused.get());
    if (msg.wParam != VK_TAB || IsKeyDown(VK_CONTROL)) return false;

    const int step = IsKeyDown(VK_SHIFT) ? -1 : 1;
    FocusTabStop(focused ? focused->tabIndex() + step : std::min(step, 0), step);
    return true;
}

void Form::FocusTabStop(int tabIndex, int step) const {
    if (const Ref<Site> site = FindFrom(InTabOrder(), tabIndex, step, IsTabStop))
        site->control<IOleObject>()->DoVerb(OLEIVERB_UIACTIVATE);
}

void Form::OnFocusLost(Site& site) {
    if (m_userMode) PostMessage(GetHwnd(), kHandOnFocus, site.GetControlId());
}

void Form::OnClicking(Site& site) {
    if (m_userMode && site.ActsLike(OLEMISC_ACTSLIKEBUTTON) && !site.IsAddingRow())
        PostMessage(GetHwnd(), kGoToNewRow, site.GetControlId());
}

Ref<Site> Form::SiteWithId(int controlId) const {
    const auto found =
        std::ranges::find_if(m_sites, [&](const Ref<Site>& site) { return site->GetControlId() == controlId; });
    return found == m_sites.end() ? Ref<Site>{} : *found;
}

void Form::HandOnFocus(int controlId) const {
    const Ref<Site> lost = SiteWithId(controlId);
    if (!m_userMode || !lost || lost->IsEnabled()) return;
    if (const HWND focus = GetFocus(); focus && focus != GetHwnd()) return;  // taken meanwhile
    if (const Ref<Site> field = FirstFieldOfNewRow(*lost)) {
        field->control<IOleObject>()->DoVerb(OLEIVERB_UIACTIVATE);
    } else {
        FocusTabStop(lost->tabIndex() + 1, 1);
    }
}

void Form::GoToNewRow(int controlId) const {
    const Ref<Site> button = SiteWithId(controlId);
    if (!m_userMode || !button) return;
    if (const Ref<Site> field = FirstFieldOfNewRow(*button))
        field->control<IOleObject>()->DoVerb(OLEIVERB_UIACTIVATE);
}

/// The first control of the tab order that shows a field of the row that the site's source is adding, and that the
/// person can type into; null when the source is adding none.
Ref<Site> Form::FirstFieldOfNewRow(const Site& site) const {
    if (!site.IsAddingRow()) return {};
    return FindFrom(InTabOrder(), 0, 1, [&](Site& field) {
        return IsTabStop(field) && !field.ActsLike(OLEMISC_ACTSLIKEBUTTON) && field.SharesSourceWith(site) &&
               field.TakesTyping();
    });
}

bool Form::PressMnemonic(const MSG& msg, int fromTabIndex) {
    const Ref<Site> owner = FindFrom(InTabOrder(), fromTabIndex, 1,
                                     [&](Site& site) { return HasMnemonic(site, msg.wParam) && site.IsEnabled(); });
    if (!owner) return false;
    if (owner->ActsLike(OLEMISC_ACTSLIKELABEL)) {
        FocusTabStop(owner->tabIndex(), 1);
    } else {
        m_refusedField.emplace();
        owner->control<IOleControl>()->OnMnemonic(msg);
        // A button takes the focus once it has been clicked.
        if (const Ref<Site> field = std::exchange(m_refusedField, std::nullopt).value_or(Ref<Site>{});
            field && field->IsEnabled())
            field->control<IOleObject>()->DoVerb(OLEIVERB_UIACTIVATE);
    }
    return true;
}

void Form::FocusRefusedField(Site& field) {
    if (!m_userMode || !field.IsEnabled()) return;
    field.control<IOleObject>()->DoVerb(OLEIVERB_UIACTIVATE);
    if (m_refusedField) *m_refusedField = &field;
}

bool Form::PressDefaultButton(Site* focused) {
    if (focused &&
        (focused->ActsLike(OLEMISC_ACTSLIKEBUTTON) || (focused->GetControlInfo().dwFlags & CTRLINFO_EATS_RETURN)))
        return false;
    const Ref<Site> button =
        FindFrom(m_sites, 0, 1, [](const Site& site) { return site.isDefault() && site.IsEnabled(); });
    // Clicked as its DoClick method does, so that the focus stays where it is, as in a dialog box.
    if (button) CatchErrors([&] { Invoke(*button->control(), DISPID_DOCLICK, InvokeKind::Method); });
    return static_cast<bool>(button);
}

void Form::SetDefaultButton(Site& site, bool isDefault) {
    if (!site.ActsLike(OLEMISC_ACTSLIKEBUTTON)) throw OleError{CTL_E_SETNOTPERMITTED};
    for (const Ref<Site>& other : m_sites)
        other->SetDefault(other.get() == &site ? isDefault : other->isDefault() && !isDefault);
    ShowDefaultButton();
}

void Form::ShowDefaultButton() {
    const Ref<Site> focused = SiteOf(GetFocus());
    const bool buttonHasFocus = focused && focused->ActsLike(OLEMISC_ACTSLIKEBUTTON);
    for (const Ref<Site>& site : m_sites)
        site->DisplayAsDefault(site->isDefault() && (!buttonHasFocus || site == focused));
}
