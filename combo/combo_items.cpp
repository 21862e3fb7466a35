// What a program does with the items, the text and the selection.

#include "combo/combo_ctrl.h"
#include "shared/contents.h"

namespace {

// An optional argument that the caller left out arrives as a variant of type VT_ERROR.
bool IsMissing(const Variant& argument) {
    return argument.type() == VT_ERROR;
}

void RequireIndex(bool valid) {
    if (!valid) throw OleError{CTL_E_INVALIDPROPERTYARRAYINDEX};
}

}  // namespace

int32_t CMXComboBoxCtrl::Ask(unsigned message, int32_t index, LPARAM lParam) const {
    // LOWORD would cut a larger index down to a wrong but valid one, 70000 to 4464 for example, so
    // it is refused here. A control without a window answers CB_ERR too, which callers rely on in
    // place of a check of their own.
    if (!GetHwnd() || index != Saturate<int16_t>(index)) return CB_ERR;
    return static_cast<int32_t>(Send(message, LOWORD(index), lParam));
}

int32_t CMXComboBoxCtrl::Ask(unsigned message, int32_t index, std::string_view text) const {
    return Ask(message, index, ToLParam(text));
}

std::optional<std::string> CMXComboBoxCtrl::ItemText(int32_t index) const {
    std::string text;
    if (Ask(CB_GETLBTEXT, index, ToLParam(text)) == CB_ERR) return std::nullopt;
    return text;
}

// At run time the window's list is the truth, and the stored string is rebuilt from it up to the
// first index that has no item. An end mark follows the last item too. At design time, or without
// a window, the stored string is returned as it is.
std::string CMXComboBoxCtrl::GetContents() {
    if (!InUserMode() || !GetHwnd()) return m_strContents;
    m_strContents.clear();
    for (int32_t index = 0; const auto text = ItemText(index); ++index)
        m_strContents.append(*text).append(kItemEnd);
    return m_strContents;
}

void CMXComboBoxCtrl::SetContents(const std::string& contents) {
    // The string is stored first because the list is filled from it.
    m_strContents = contents;
    ForgetSavedItems();
    if (InUserMode()) FillFromContents();
    ReportAtDesignTime(kContents);
}

void CMXComboBoxCtrl::FillFromContents() const {
    // Redrawing is off while the items go in, so that the list isn't repainted for each one.
    Ask(WM_SETREDRAW, false);
    Ask(CB_RESETCONTENT);
    for (const std::string_view item : ItemsOfContents(m_strContents)) Ask(CB_ADDSTRING, 0, item);
    Ask(WM_SETREDRAW, true);
}

int32_t CMXComboBoxCtrl::AddItem(std::string_view text, const Variant& index) {
    // CB_ADDSTRING puts the item in its place in a sorted list, whereas CB_INSERTSTRING takes the
    // given position and doesn't sort. A failure leaves its negative code as the new index.
    m_lNewIndex = IsMissing(index) ? Ask(CB_ADDSTRING, 0, text) : Ask(CB_INSERTSTRING, index.As<int16_t>(), text);
    return m_lNewIndex;
}

int32_t CMXComboBoxCtrl::RemoveItem(int32_t index) {
    // The system answers with the number of items left, so 0 means that the last one has gone; a
    // failure is negative and leaves the selection alone.
    const int32_t left = Ask(CB_DELETESTRING, index);
    if (left == 0) Ask(CB_SETCURSEL, kNoItem);
    return left;
}

void CMXComboBoxCtrl::Clear() {
    Ask(CB_RESETCONTENT);
    m_lNewIndex = kNoItem;
}

std::string CMXComboBoxCtrl::GetList(int32_t index) const {
    std::optional<std::string> text = ItemText(index);
    RequireIndex(text.has_value());
    return std::move(*text);
}

// Replaces an item by removing it and inserting the new text in its place. The result of the
// removal isn't checked, so an index equal to the count adds an item: with three items, index 3
// makes a fourth.
void CMXComboBoxCtrl::SetList(int32_t index, const std::string& text) {
    RemoveItem(index);
    RequireIndex(Ask(CB_INSERTSTRING, index, text) >= 0);
}

void CMXComboBoxCtrl::SetItemData(int32_t index, int32_t data) {
    RequireIndex(Ask(CB_SETITEMDATA, index, data) != CB_ERR);
}

void CMXComboBoxCtrl::SetListIndex(int32_t index) {
    // CB_SETCURSEL answers CB_ERR even when it clears the selection as asked, so that case must
    // not count as a bad index.
    RequireIndex(Ask(CB_SETCURSEL, index) != CB_ERR || index == kNoItem);
    ReportChange(kValue);
    FireEvent(DISPID_CLICK);
}

int32_t CMXComboBoxCtrl::Search(unsigned message, std::string_view text, const Variant& startAfter) {
    // The system searches from the item after the given one and wraps round to the top; kNoItem
    // starts with the first item.
    m_lFoundIndex = Ask(message, IsMissing(startAfter) ? kNoItem : startAfter.As<int16_t>(), text);
    return m_lFoundIndex;
}

void CMXComboBoxCtrl::SetSearchString(const std::string& text) {
    m_strSearchString = text;
    // Assigning the string also runs the search, whose result stays in m_lFoundIndex.
    Search(CB_FINDSTRING, text, static_cast<int16_t>(m_lStartSearch));
}

std::string CMXComboBoxCtrl::GetText() {
    if (InUserMode() && GetHwnd()) m_strText = GetWindowText(GetHwnd());
    return m_strText;
}

void CMXComboBoxCtrl::SetText(const std::string& text) {
    RequireEditField();
    m_strText = text;
    ReportChange(DISPID_TEXT);
    // A text that is already shown is left alone. Otherwise the first item that begins with it is
    // selected, and only if there is none does the text go into the field without a selection.
    if (GetWindowText(GetHwnd()) != text && Ask(CB_SELECTSTRING, kNoItem, text) == CB_ERR) {
        Ask(CB_SETCURSEL, kNoItem);
        SetWindowText(GetHwnd(), text);
    }
    if (!InUserMode()) InvalidateControl();
    FireEvent(kChange);
}

std::string CMXComboBoxCtrl::GetValue() const {
    const std::optional<std::string> item = ItemText(Ask(CB_GETCURSEL));
    return item ? std::string{GetColumnText(*item)} : GetWindowText(GetHwnd());
}

void CMXComboBoxCtrl::SetValue(const std::string& value) {
    int32_t found = kNoItem;
    // Without a window the count is CB_ERR, which is negative, so the loop doesn't run. The first
    // matching item wins, whatever its case.
    for (int32_t index = 0, count = Ask(CB_GETCOUNT); index < count && found == kNoItem; ++index) {
        if (EqualsIgnoreCase(GetColumnText(GetList(index)), value)) found = index;
    }
    Ask(CB_SETCURSEL, found);
    // A drop-down list has no field that could hold a value outside its items.
    if (found == kNoItem && m_nStyle != kDropdownList) SetWindowText(GetHwnd(), value);
    ReportChange(kValue);
}

void CMXComboBoxCtrl::RequireEditField() const {
    if (m_nStyle == kDropdownList) throw OleError{CTL_E_SETNOTSUPPORTED};
}

CMXComboBoxCtrl::TextSelection CMXComboBoxCtrl::GetEditSelection() const {
    RequireEditField();
    const int32_t both = Ask(CB_GETEDITSEL);
    // The start is in the low word and the end in the high one: 0x00050002 means 2 to 5. CB_ERR
    // gives -1 for both, which GetSelectedPart turns away.
    return {static_cast<int16_t>(LOWORD(both)), static_cast<int16_t>(HIWORD(both))};
}

void CMXComboBoxCtrl::SetEditSelection(int start, int end) const {
    // Saturating keeps a large position at the far end, 40000 becoming 32767, where a plain cut
    // would make it negative.
    Ask(CB_SETEDITSEL, 0, MAKELONG(Saturate<int16_t>(start), Saturate<int16_t>(end)));
}

/// The end stays, unless the start passes it: the field would then swap the two, and select the text before the
/// start.
void CMXComboBoxCtrl::SetSelStart(int16_t start) {
    SetEditSelection(start, std::max(start, GetEditSelection().end));
}

std::optional<CMXComboBoxCtrl::TextSelection> CMXComboBoxCtrl::GetSelectedPart(const std::string& text) const {
    // A window that is being remade may have no edit field to say where the selection is.
    const TextSelection selection = GetEditSelection();
    if (selection.start < 0 || selection.end < selection.start || selection.end > std::ssize(text))
        return std::nullopt;
    return selection;
}

std::string CMXComboBoxCtrl::GetSelText() const {
    const std::string text = GetWindowText(GetHwnd());
    const auto selection = GetSelectedPart(text);
    return selection ? text.substr(selection->start, selection->end - selection->start) : "";
}

// Puts the text in place of the selected part: "hello" with 1 to 3 selected and "a" given becomes
// "halo". An empty selection inserts at the caret.
void CMXComboBoxCtrl::SetSelText(const std::string& text) {
    std::string shown = GetWindowText(GetHwnd());
    const auto selection = GetSelectedPart(shown);
    if (!GetHwnd() || !selection) return;
    SetWindowText(GetHwnd(), shown.replace(selection->start, selection->end - selection->start, text));
}
