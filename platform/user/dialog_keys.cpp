#include "platform/user/dialog_keys.h"

#include "platform/user/controls/button.h"
#include "platform/user/controls/edit.h"
#include "platform/user/controls/static.h"
#include "platform/user/dialog_codes.h"
#include "platform/user/host.h"
#include "platform/user/input.h"
#include "platform/user/mnemonic.h"

namespace {

using Items = std::vector<HWND>;

bool HoldsItems(HWND hwnd) {
    return (GetWindowExStyle(hwnd) & WS_EX_CONTROLPARENT) != 0;
}

bool HoldsFocus(HWND item) {
    return IsSelfOrChild(item, GetFocus());
}

bool TakesFocus(HWND item) {
    return IsWindowEnabled(item) && !(DialogCodeOf(item) & DLGC_STATIC);
}

/// Of a group of option buttons, Tab stops at the checked one, or at the first while none is.
bool IsTabStop(HWND item) {
    if (!TakesFocus(item)) return false;
    if (!(DialogCodeOf(item) & DLGC_RADIOBUTTON)) return (GetWindowStyle(item) & WS_TABSTOP) != 0;
    Items options = GetDlgGroup(item);
    std::erase_if(options, [](HWND other) { return !(DialogCodeOf(other) & DLGC_RADIOBUTTON); });
    const auto checked = std::ranges::find_if(options, [](HWND other) { return SendMessage(other, BM_GETCHECK); });
    return item == (checked == options.end() ? options.front() : *checked);
}

/// All the items, round from the one after `current` to that one itself.
Items Following(Items items, auto isCurrent, bool backwards = false) {
    if (backwards) std::ranges::reverse(items);
    const auto current = std::ranges::find_if(items, isCurrent);
    if (current != items.end()) std::rotate(items.begin(), current + 1, items.end());
    return items;
}

HWND First(const Items& items, auto matches) {
    const auto found = std::ranges::find_if(items, matches);
    return found == items.end() ? HWND{} : *found;
}

void MoveInGroup(HWND dialog, bool backwards) {
    const Items group = GetDlgGroup(First(GetDlgItems(dialog), HoldsFocus));
    const HWND next = First(Following(group, HoldsFocus, backwards), TakesFocus);
    GotoDlgCtrl(next);
    if (DialogCodeOf(next) & DLGC_RADIOBUTTON) SendMessage(next, BM_CLICK);
}

void PressDefaultButton(HWND dialog) {
    const HWND button = GetDefaultButton(dialog);
    if (IsWindowEnabled(button)) {
        SendMessage(button, BM_CLICK);
    } else {
        MessageBeep();
    }
}

bool OnKeyDown(HWND dialog, int key, LRESULT focusCode) {
    switch (key) {
        case VK_TAB:
            GotoDlgCtrl(First(Following(GetDlgItems(dialog), HoldsFocus, IsKeyDown(VK_SHIFT)), IsTabStop));
            return true;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            if (focusCode & DLGC_WANTARROWS) return false;
            MoveInGroup(dialog, key == VK_LEFT || key == VK_UP);
            return true;
        case VK_RETURN: PressDefaultButton(dialog); return true;
        case VK_ESCAPE: SendMessage(dialog, WM_COMMAND, IDCANCEL); return true;
        default: return false;
    }
}

bool HasMnemonic(HWND item, char typed) {
    const LRESULT code = DialogCodeOf(item);
    const bool labelled = (code & DLGC_BUTTON) || ((code & DLGC_STATIC) && !(GetWindowStyle(item) & SS_NOPREFIX));
    return labelled && IsWindowEnabled(item) && MnemonicOf(GetWindowText(item)) == AnsiUpper(typed);
}

}  // namespace

bool PressMnemonic(HWND dialog, char typed) {
    const Items items = GetDlgItems(dialog);
    Items matches = Following(items, HoldsFocus);
    std::erase_if(matches, [&](HWND item) { return !HasMnemonic(item, typed); });
    if (matches.empty()) return false;

    const HWND match = matches.front();
    if (DialogCodeOf(match) & DLGC_STATIC) {
        GotoDlgCtrl(First(Following(items, [&](HWND item) { return item == match; }), TakesFocus));
    } else {
        GotoDlgCtrl(match);
        if (matches.size() == 1) SendMessage(match, BM_CLICK);
    }
    return true;
}

bool IsDialogMessage(HWND dialog, const MSG& msg) {
    if (!IsKeyMessage(msg.message) || !IsSelfOrChild(dialog, msg.hwnd)) return false;
    const LRESULT code = SendMessage(msg.hwnd, WM_GETDLGCODE, msg.wParam, ToLParam(msg));
    const auto typed = static_cast<char>(msg.wParam);
    if (msg.message == WM_SYSCHAR) return PressMnemonic(dialog, typed);
    if (code & DLGC_WANTMESSAGE) return false;
    if (msg.message == WM_CHAR) return !(code & DLGC_WANTCHARS) && PressMnemonic(dialog, typed);
    return msg.message == WM_KEYDOWN && OnKeyDown(dialog, msg.wParam, code);
}

std::vector<HWND> GetDlgItems(HWND dialog) {
    Items items;
    for (const HWND child : GetChildWindows(dialog)) {
        if (!(GetWindowStyle(child) & WS_VISIBLE)) continue;
        std::ranges::copy(HoldsItems(child) ? GetDlgItems(child) : Items{child}, std::back_inserter(items));
    }
    return items;
}

std::vector<HWND> GetDlgGroup(HWND item) {
    Items group;
    for (const HWND sibling : GetDlgItems(GetParent(item))) {
        if (GetWindowStyle(sibling) & WS_GROUP) {
            if (std::ranges::count(group, item) != 0) break;
            group.clear();
        }
        group.push_back(sibling);
    }
    return std::ranges::count(group, item) != 0 ? group : Items{item};
}

HWND DialogOf(HWND item) {
    HWND dialog = GetParent(item);
    while (HoldsItems(dialog)) dialog = GetParent(dialog);
    return dialog;
}

LRESULT DialogCodeOf(HWND item) {
    return SendMessage(item, WM_GETDLGCODE);
}

bool IsPushButton(HWND item) {
    return (DialogCodeOf(item) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

HWND GetDefaultButton(HWND dialog) {
    const Items items = GetDlgItems(dialog);
    const HWND focused = First(items, HoldsFocus);
    if (IsPushButton(focused)) return focused;
    return First(items, [](HWND item) { return DialogCodeOf(item) & DLGC_DEFPUSHBUTTON; });
}

void GotoDlgCtrl(HWND item) {
    if (!item) return;
    if (DialogCodeOf(item) & DLGC_HASSETSEL) SendMessage(item, EM_SETSEL, 0, kWholeText);
    SetFocus(item);
}

void GotoFirstDlgCtrl(HWND dialog) {
    GotoDlgCtrl(First(GetDlgItems(dialog), IsTabStop));
}
