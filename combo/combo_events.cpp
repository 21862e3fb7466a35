// What the person does, as the system's combo box tells it: the events, and the search while typing.

#include "combo/combo_ctrl.h"
#include "platform/kernel/scoped_value.h"
#include "platform/user/painting.h"
#include "platform/user/queue.h"

void CMXComboBoxCtrl::OnNotification(uint16_t code) {
    switch (code) {
        case CBN_SELCHANGE: PostMessage(GetHwnd(), kSelectionChanged); break;
        case CBN_DBLCLK: FireEvent(DISPID_DBLCLICK); break;
        case CBN_EDITCHANGE: OnEditChanged(); break;
        case CBN_DROPDOWN:
            // In this order, so that the list is sized for the items that the handler adds.
            PostMessage(GetHwnd(), kFireDropDown);
            PostMessage(GetHwnd(), kSizeList);
            break;
        case CBN_CLOSEUP: FireEvent(kCloseUp); break;
        default: break;
    }
}

void CMXComboBoxCtrl::OnSelectionChanged() {
    m_nHighlight = kNoItem;
    ReportChange(kValue);
    if (GetHwnd()) FireEvent(DISPID_CLICK);
    if (GetHwnd()) FireEvent(kChange);
}

void CMXComboBoxCtrl::OnEditChanged() {
    if (m_nAutoSearch == kUniqueMatch) {
        CompleteUniqueMatch(GetWindowText(GetHwnd()));
    } else if (m_nAutoSearch == kIncrementalSearch) {
        SearchIncrementally(GetWindowText(GetHwnd()));
    }
    if (m_nValueCol < 0) ReportChange(kValue);
    if (GetHwnd()) FireEvent(kChange);
}

void CMXComboBoxCtrl::CompleteUniqueMatch(const std::string& typed) {
    const int32_t match = Ask(CB_FINDSTRING, kNoItem, typed);
    if (match == CB_ERR || Ask(CB_FINDSTRING, match, typed) != match) {
        SelectQuietly(kNoItem);
    } else {
        // The completed part is selected, so that typing on replaces it.
        const int caret = GetEditSelection().start;
        if (m_nStyle == kDropdownCombo || Ask(CB_GETCURSEL) != match) Ask(CB_SETCURSEL, match);
        SetEditSelection(caret, INT16_MAX);
    }
    ReportChange(kValue);
}

void CMXComboBoxCtrl::SearchIncrementally(const std::string& typed) {
    if (typed.empty()) return;
    if (m_nStyle == kDropdownCombo) Ask(CB_SHOWDROPDOWN, true);
    const int32_t match = Ask(CB_FINDSTRING, kNoItem, typed);
    if (m_nHighlight != kNoItem) InvalidateRect(m_wndList.GetHwnd());
    if (match == CB_ERR) return;
    m_nHighlight = match;
    SelectQuietly(match);
}

void CMXComboBoxCtrl::SelectQuietly(int32_t index) {
    const ScopedValue searching{m_bSearching, true};
    Ask(CB_SETCURSEL, index);
}
