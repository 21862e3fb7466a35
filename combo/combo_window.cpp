// The control's window: how it is made, what it hands on to its successor, and where its messages go.

#include "combo/combo_ctrl.h"
#include "platform/kernel/system.h"
#include "platform/user/queue.h"

// Turns the control's properties into window styles. Windows reads these while it makes the
// window, so a change to such a property takes effect only with a new window; OnDestroy and
// OnCreate carry the list over.
void CMXComboBoxCtrl::PreCreateWindow(CREATESTRUCT& description) {
    // Indexed by m_nStyle, so the order must follow that property and not the system's own
    // numbering: 1 picks CBS_SIMPLE. An index above 2 would read past the array.
    constexpr std::array kSystemStyles{CBS_DROPDOWN, CBS_SIMPLE, CBS_DROPDOWNLIST};
    description.className = "COMBOBOX";
    // CBS_HASSTRINGS makes an owner-drawn list keep its texts, which the searches and the saving
    // by text depend on.
    description.style |= kSystemStyles[m_nStyle] | CBS_AUTOHSCROLL | CBS_HASSTRINGS | WS_VSCROLL;
    if (InUserMode()) description.style |= CBS_OWNERDRAWFIXED;
    if (m_bSorted) description.style |= CBS_SORT;
    if (!m_bIntegralHeight) description.style |= CBS_NOINTEGRALHEIGHT;
    if (m_bDisableNoScroll) description.style |= CBS_DISABLENOSCROLL;
    if (HasNewLook()) description.exStyle |= WS_EX_CLIENTEDGE;
}

// The order counts: the list must be filled before an item can be selected, and the saved items
// are dropped last because RestoreSelection may still compare with them.
bool CMXComboBoxCtrl::OnCreate() {
    if (!CMXBoundControl::OnCreate()) return false;
    if (!InUserMode()) {
        // The design-time picture stands for all three windows.
        for (const HWND part : GetChildWindows(GetHwnd())) ShowWindow(part, false);
    }
    // Zero means no limit was set, so the system's default stays.
    if (m_nMaxLength != 0) Ask(CB_LIMITTEXT, m_nMaxLength);
    Ask(CB_SETEXTENDEDUI, m_bExtended);
    SetItemHeights();
    RestoreList();
    RestoreSelection();
    ForgetSavedItems();
    return true;
}

void CMXComboBoxCtrl::OnChildCreated(HWND child) {
    if (GetClassName(child) == "Edit") {
        m_wndEdit.Subclass(child);
    } else {
        // Any child that is not an edit is taken for the list.
        m_wndList.Subclass(child);
        // Posted, not sent, because the list is still being created when its parent is notified. A
        // simple combo's list does not drop down and needs no such sizing.
        if (m_nStyle != kSimpleCombo) PostMessage(GetHwnd(), kSizeList);
    }
}

void CMXComboBoxCtrl::OnDestroy() {
    CMXBoundControl::OnDestroy();
    if (!InUserMode()) return;
    GetContents();
    GetText();
    m_nSavedIndex = Ask(CB_GETCURSEL);
    m_savedItems.clear();
    // The number saved so far is the next index to ask for. Text and data are both read before the
    // push, so they belong to the same item, and the first index without a text ends the loop.
    while (auto text = ItemText(static_cast<int32_t>(m_savedItems.size())))
        m_savedItems.push_back({std::move(*text), Ask(CB_GETITEMDATA, static_cast<int32_t>(m_savedItems.size()))});
}

/// The new list may be in another order than the old one, so the selection and the data go with their item.
void CMXComboBoxCtrl::RestoreList() {
    if (m_pListDataSource) return BindListFields();
    if (m_savedItems.empty()) return FillFromContents();
    int selected = kNoItem;
    for (int oldIndex = 0; const SavedItem& item : m_savedItems) {
        const int32_t index = Ask(CB_ADDSTRING, 0, item.text);
        Ask(CB_SETITEMDATA, index, item.data);
        // An item inserted at or before the selected one pushes it down. If "pear" was selected at
        // 0 and the new list is sorted, adding "apple" at 0 moves the selection to 1.
        if (index <= selected) ++selected;
        if (oldIndex++ == m_nSavedIndex) selected = index;
    }
    m_nSavedIndex = selected;
    // With nothing saved, RestoreSelection takes the new index as it is.
    m_savedItems.clear();
}

void CMXComboBoxCtrl::RestoreSelection() {
    // A data source may have put another text at the old index. The item is then looked up by its
    // exact text, and if that fails, the control is treated as having no selection.
    int32_t index = m_nSavedIndex;
    // Items are still saved when a data source filled the list instead.
    if (index != kNoItem && index < std::ssize(m_savedItems) && ItemText(index) != m_savedItems[index].text)
        index = Ask(CB_FINDSTRINGEXACT, kNoItem, m_savedItems[index].text);
    if (index != kNoItem) {
        Ask(CB_SETCURSEL, index);
    } else if (m_nStyle != kDropdownList) {
        // Scrolls a simple combo's list to the text without leaving an item selected.
        Ask(CB_SELECTSTRING, kNoItem, m_strText);
        // Removing the selection also empties the edit field, which is why the text is set after
        // it.
        Ask(CB_SETCURSEL, kNoItem);
        SetWindowText(GetHwnd(), m_strText);
    }
}

void CMXComboBoxCtrl::ForgetSavedItems() {
    m_savedItems.clear();
    m_nSavedIndex = kNoItem;
}

// A case that breaks out of the switch answers 0 and does not reach the base class.
LRESULT CMXComboBoxCtrl::WindowProc(const MSG& msg) {
    switch (msg.message) {
        case kSizeList: SizeDropDownList(); break;
        case kSelectionChanged: OnSelectionChanged(); break;
        case kDataEvent: OnDataEvent(static_cast<uint32_t>(msg.lParam)); break;
        case kFireDropDown: FireEvent(kDropDown); break;
        // The parent's notifications come back with OCM_BASE added. The code is in the high word
        // of lParam, beside the window handle in the low word.
        case OCM_BASE + WM_COMMAND: OnNotification(HIWORD(msg.lParam)); break;
        case OCM_BASE + WM_DRAWITEM: DrawItem(FromLParam<const DRAWITEMSTRUCT>(msg.lParam)); break;
        case WM_CTLCOLOR: return OnCtlColor(HDC{msg.wParam}, HWND{LOWORD(msg.lParam)}).value;
        case WM_PARENTNOTIFY:
            if (msg.wParam == WM_CREATE) OnChildCreated(HWND{LOWORD(msg.lParam)});
            break;
        default: return CMXBoundControl::WindowProc(msg);
    }
    return 0;
}

bool CMXComboBoxCtrl::PreTranslateMessage(const MSG& msg) {
    if (msg.message != WM_KEYDOWN && msg.message != WM_KEYUP) return false;
    // The range from VK_PRIOR to VK_DOWN covers Page Up, Page Down, End, Home and the four arrows.
    // Sending them straight to their window keeps the container from using them for its own
    // navigation.
    if (msg.wParam == VK_RETURN || (msg.wParam >= VK_PRIOR && msg.wParam <= VK_DOWN)) {
        SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
        return true;
    }
    // Escape is taken only while the list is down. Its key-up then finds the list closed and goes
    // on to the container.
    if (msg.wParam != VK_ESCAPE || !IsDropped()) return false;
    Ask(CB_SHOWDROPDOWN, false);
    return true;
}

void CMXComboBoxCtrl::OnChar(int character) {
    if (m_nStyle == kDropdownList && character == VK_RETURN) {
        Ask(CB_SHOWDROPDOWN, false);
    } else {
        CMXBoundControl::OnChar(character);
    }
}

// In the styles with an edit field, that field tells the site about the focus.

void CMXComboBoxCtrl::OnSetFocus(HWND) {
    Default();
    if (!m_wndEdit.GetHwnd()) NotifyFocus(true);
}

void CMXComboBoxCtrl::OnKillFocus(HWND) {
    Default();
    if (!m_wndEdit.GetHwnd()) NotifyFocus(false);
}
