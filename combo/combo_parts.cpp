/*
 * Stands between the system's combo box and its inner windows, the edit field and the list.
 * Messages pass through the tooltip relay on their way to the handlers, which fire the owner's
 * events and then mostly let the default processing go on. An event's handler may destroy the
 * window, so code that goes on after one checks for that first.
 */
#include "combo/combo_parts.h"

#include "combo/combo_ctrl.h"
#include "platform/user/controls/edit.h"
#include "platform/user/input.h"

LRESULT CMXComboPart::WindowProc(const MSG& msg) {
    m_pOwner->RelayToToolTip(msg);
    return Window::WindowProc(msg);
}

Ref<IUnknown> CMXComboPart::LifetimeOwner() {
    return m_pOwner->identity();
}

LRESULT CMXComboEdit::WindowProc(const MSG& msg) {
    // During a search, selecting an item would make the combo box overwrite what was typed and
    // move the caret, so both messages are swallowed.
    if (m_pOwner->m_bSearching && (msg.message == WM_SETTEXT || msg.message == EM_SETSEL)) return 0;
    if (msg.message != WM_SETTEXT) return CMXComboPart::WindowProc(msg);
    const std::string_view shown = m_pOwner->TextForEditField(FromLParam<const std::string_view>(msg.lParam));
    return CallWindowProc({msg.hwnd, WM_SETTEXT, 0, ToLParam(shown)});
}

void CMXComboEdit::OnKeyDown(int key) {
    ReportKey(DISPID_KEYDOWN, key);
}

void CMXComboEdit::OnKeyUp(int key) {
    ReportKey(DISPID_KEYUP, key);
}

/// The handler only observes: the field gets the key as it arrived.
void CMXComboEdit::ReportKey(int event, int key) {
    m_pOwner->FireEvent(event, static_cast<int16_t>(key), GetShiftState());
    Default();
}

void CMXComboEdit::OnChar(int character) {
    auto keyAscii = static_cast<int16_t>(character);
    // Passed by reference, so that the handler can change the key or set it to 0 to drop it.
    m_pOwner->FireEvent(DISPID_KEYPRESS, std::ref(keyAscii));
    if (keyAscii == 0 || !stillExists()) return;
    if (keyAscii == VK_RETURN) {
        m_pOwner->Ask(CB_SHOWDROPDOWN, false);
    } else {
        DefaultWith(keyAscii);
    }
}

void CMXComboEdit::OnMouseMove(unsigned, POINT point) {
    m_pOwner->FireEvent(DISPID_MOUSEMOVE, GetButtonState(), GetShiftState(), point.x, point.y);
    Default();
}

void CMXComboEdit::OnSetFocus(HWND) {
    Default();
    m_pOwner->NotifyFocus(true);
}

void CMXComboEdit::OnKillFocus(HWND next) {
    // NewItem is offered only if the focus goes to an existing window.
    const bool keepFocus = IsWindow(next) && OfferNewItem();
    if (!stillExists()) return;
    if (keepFocus) SetFocus(GetHwnd());
    // The handler may also have given the focus back itself.
    if (GetFocus() == GetHwnd()) return;
    Default();
    m_pOwner->NotifyFocus(false);
}

bool CMXComboEdit::OfferNewItem() {
    const std::string text = GetWindowText(m_pOwner->GetHwnd());
    // The search matches beginnings, so "App" counts as known if there is an item "Apple".
    if (text.empty() || m_pOwner->Ask(CB_FINDSTRING, CMXComboBoxCtrl::kNoItem, text) != CB_ERR) return false;
    int16_t keepFocus = 0;
    m_pOwner->FireEvent(CMXComboBoxCtrl::kNewItem, text, std::ref(keepFocus));
    return keepFocus != 0;
}

void CMXComboEdit::OnNcPaint() {
    Default();
    m_pOwner->DrawBorderEffectAround(GetHwnd());
}

void CMXComboEdit::OnPaint() {
    Default();
    m_pOwner->DrawBorderEffectAround(GetHwnd(), m_pOwner->m_nStyle == CMXComboBoxCtrl::kSimpleCombo);
}

void CMXComboList::OnNcPaint() {
    Default();
    if (m_pOwner->m_nStyle == CMXComboBoxCtrl::kSimpleCombo) m_pOwner->DrawBorderEffectAround(GetHwnd());
}
