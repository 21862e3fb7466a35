/*
 * Lets a list box serve as the list of a combo box. In a popup, messages go first to the popup
 * handling, and what that does not use up goes on to the plain list box. The window does not show
 * or hide itself: it sends CB_SHOWDROPDOWN to its parent, the combo box, and reads its own visible
 * style to learn whether it is open.
 */
#include "platform/user/controls/combo_list_control.h"

#include "platform/user/controls/combo_parts.h"
#include "platform/user/input.h"

LRESULT ComboListControl::OnMessage(const MSG& msg) {
    const bool popup = HasStyle(WS_POPUP);
    if (popup && OnPopupMessage(msg)) return 0;
    const LRESULT result = ListBoxControl::OnMessage(msg);
    // The list box goes first, so the place is worked out from the height it leaves in the
    // rectangle.
    if (popup && msg.message == WM_WINDOWPOSCHANGING) KeepBesideField(FromLParam<RECT>(msg.lParam));
    return result;
}

void ComboListControl::TakeFocus() {
    if (!IsSelfOrChild(GetParent(hwnd()), GetFocus())) SetFocus(GetParent(hwnd()));
}

void ComboListControl::OnPicked() {
    Notify(LBN_PICKED);
}

bool ComboListControl::OnPopupMessage(const MSG& msg) {
    const POINT point = UnpackPoint(msg.lParam);
    switch (msg.message) {
        case WM_KEYDOWN: return OnPopupKey(msg.wParam);
        case WM_SYSKEYDOWN:
            if (msg.wParam == VK_UP || msg.wParam == VK_DOWN) Open(!open());
            return true;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
            // The open list holds the mouse, so presses outside it arrive here too. They close it,
            // as does a press on a disabled list.
            if (GetClientRect(hwnd()).contains(point) && IsWindowEnabled(hwnd())) return false;
            Open(false);
            return true;
        case WM_MOUSEMOVE:
            // The button may have gone down on the field, so a drag can start here without a press
            // on the list.
            if ((msg.wParam & MK_LBUTTON) && !dragging()) BeginDrag(point);
            return false;
        case WM_LBUTTONUP: Notify(LBN_RELEASED); return false;
        case WM_CANCELMODE: Open(false); return false;
        case LB_SHOWCURSEL: ScrollSelectionToTop(); return true;
        default: return false;
    }
}

bool ComboListControl::OnPopupKey(int key) {
    const bool extended = SendMessage(GetParent(hwnd()), CB_GETEXTENDEDUI) != 0;
    if (key == VK_RETURN || key == VK_ESCAPE) {
        Open(false);
    } else if (key == VK_F4) {
        if (!extended) Open(!open());
    } else if (extended && !open()) {
        // The other keys are used up without effect, so they do not reach the list box while the
        // list is closed.
        if (key == VK_DOWN) Open(true);
    } else {
        return false;
    }
    return true;
}

void ComboListControl::Open(bool open) const {
    SendMessage(GetParent(hwnd()), CB_SHOWDROPDOWN, open);
}

/// Below the field, unless it would leave the screen there and has room above.
void ComboListControl::KeepBesideField(RECT& window) const {
    const RECT field = GetWindowRect(GetParent(hwnd()));
    // On a screen 600 high, with a field from 500 to 520, a list of 100 would end at 620 and goes
    // above, to 400. A list of 550 fits neither way and stays below.
    const bool above = field.bottom + window.height() > kScreenSize.cy && window.height() <= field.top;
    window = RECT::At({window.left, above ? field.top - window.height() : field.bottom}, window.size());
}
