/*
 * Runs a combo box by passing messages between the window, its edit field, its list and its
 * parent. OnMessage offers each message first to Forward, then to OnComboMessage and OnInput, and
 * handles what they decline. Notices from the parts come back as WM_COMMAND and are turned into
 * the CBN_ codes for the parent. The flags m_focused and m_open change before the parent is told,
 * so that calls nested inside its handlers see the new state.
 */
#include "platform/user/controls/combo_box_control.h"

#include "platform/kernel/system.h"
#include "platform/user/appearance.h"
#include "platform/user/controls/combo_parts.h"
#include "platform/user/dialog_codes.h"
#include "platform/user/input.h"

namespace {

constexpr int kSelectionField = -1;

/// The list's message that answers a message of the combo box as it stands; 0 when there is none.
unsigned ListMessageFor(unsigned message) {
    switch (message) {
        case CB_ADDSTRING: return LB_ADDSTRING;
        case CB_INSERTSTRING: return LB_INSERTSTRING;
        case CB_DELETESTRING: return LB_DELETESTRING;
        case CB_GETCOUNT: return LB_GETCOUNT;
        case CB_GETCURSEL: return LB_GETCURSEL;
        case CB_GETLBTEXT: return LB_GETTEXT;
        case CB_FINDSTRING: return LB_FINDSTRING;
        case CB_FINDSTRINGEXACT: return LB_FINDSTRINGEXACT;
        case CB_GETITEMDATA: return LB_GETITEMDATA;
        case CB_SETITEMDATA: return LB_SETITEMDATA;
        case WM_SETREDRAW: return WM_SETREDRAW;
        default: return 0;
    }
}

// A combo box without an edit field answers these messages with CB_ERR, WM_SETTEXT among them; see
// Forward.
unsigned EditMessageFor(unsigned message) {
    switch (message) {
        case CB_GETEDITSEL: return EM_GETSEL;
        case CB_SETEDITSEL: return EM_SETSEL;
        case CB_LIMITTEXT: return EM_LIMITTEXT;
        case WM_SETTEXT: return WM_SETTEXT;
        default: return 0;
    }
}

}  // namespace

LRESULT ComboBoxControl::OnMessage(const MSG& msg) {
    // Forward ends the handling of this message, so the repaint has to be asked for here. Without
    // an edit field the selection field shows the list's selection, which the deletion may change.
    if (msg.message == CB_DELETESTRING && !m_edit) Invalidate();
    if (const auto result = Forward(msg)) return *result;
    if (const auto result = OnComboMessage(msg)) return *result;
    if (const auto result = OnInput(msg)) return *result;
    switch (msg.message) {
        // An answer of -1 makes the creation of the window fail.
        case WM_CREATE: return Create() ? 0 : -1;
        case WM_GETTEXT:
            FromLParam<std::string>(msg.lParam) = m_edit ? GetWindowText(m_edit) : SelectedText();
            return 1;
        // The frames belong to the field and the list, whatever the window's styles say.
        case WM_NCCALCSIZE:
        case WM_NCPAINT: return 0;
        case WM_WINDOWPOSCHANGING:
            // Whatever height is asked for, a drop-down style gets that of its field: a field
            // height of 15 in the newer look gives 15 + 2 * 3 = 21.
            if (RECT& window = FromLParam<RECT>(msg.lParam); !simple())
                window.bottom = window.top + OuterFieldHeight();
            return 0;
        case WM_SIZE: PlaceParts(); return 0;
        case WM_PAINT:
            SystemControl::OnMessage(msg);
            // The older system is asked to print this way, and a picture without the parts would be blank.
            if (msg.wParam != 0 && !HasNewLook()) DefWindowProc({hwnd(), WM_PRINT, msg.wParam, PRF_CHILDREN});
            return 0;
        case WM_ERASEBKGND:
            if (simple()) FillBackground(HDC{msg.wParam}, GetClientRect(hwnd()), CTLCOLOR_STATIC, COLOR_BTNFACE);
            return 0;
        case WM_ENABLE:
            for (const HWND part : {m_edit, m_list}) EnableWindow(part, msg.wParam != 0);
            break;
        case WM_SHOWWINDOW:
        case WM_CANCELMODE: Close(); break;
        case WM_COMMAND:
            if (HWND{LOWORD(msg.lParam)} == m_edit) OnEditNotification(HIWORD(msg.lParam));
            if (HWND{LOWORD(msg.lParam)} == m_list) OnListNotification(HIWORD(msg.lParam));
            return 0;
        default: break;
    }
    return SystemControl::OnMessage(msg);
}

std::optional<LRESULT> ComboBoxControl::Forward(const MSG& msg) const {
    if (const unsigned message = ListMessageFor(msg.message))
        return SendMessage(m_list, message, msg.wParam, msg.lParam);
    if (const unsigned message = EditMessageFor(msg.message))
        return m_edit ? SendMessage(m_edit, message, msg.wParam, msg.lParam) : CB_ERR;
    // The list asks its parent, this window, to measure and draw items. The program's window gets
    // the request under the combo box's own control ID, not the list's.
    if (msg.message == WM_DRAWITEM || msg.message == WM_MEASUREITEM)
        return SendMessage(GetParent(hwnd()), msg.message, GetDlgCtrlID(hwnd()), msg.lParam);
    if (msg.message == WM_CTLCOLOR) return SendMessage(GetParent(hwnd()), msg.message, msg.wParam, msg.lParam);
    return std::nullopt;
}

std::optional<LRESULT> ComboBoxControl::OnComboMessage(const MSG& msg) {
    // The index is a signed low word: 0xFFFF becomes -1, which means no item or, for the height
    // messages, the selection field.
    const int index = static_cast<int16_t>(msg.wParam);
    switch (msg.message) {
        case CB_SETCURSEL: return Select(index);
        case CB_SELECTSTRING: {
            const auto found = static_cast<int>(SendMessage(m_list, LB_FINDSTRING, msg.wParam, msg.lParam));
            return found == LB_ERR ? CB_ERR : Select(found);
        }
        case CB_RESETCONTENT:
            SendMessage(m_list, LB_RESETCONTENT);
            // The list has no selection now, so this empties the field.
            ShowSelection();
            return 0;
        case CB_SHOWDROPDOWN: msg.wParam != 0 ? Open() : Close(); return 1;
        case CB_GETDROPPEDSTATE: return m_open;
        case CB_SETEXTENDEDUI: m_extended = msg.wParam != 0; return 0;
        case CB_GETEXTENDEDUI: return m_extended;
        case CB_SETITEMHEIGHT:
            if (index == kSelectionField) return SetFieldHeight(LOWORD(msg.lParam));
            return SendMessage(m_list, LB_SETITEMHEIGHT, 0, msg.lParam);
        case CB_GETITEMHEIGHT:
            return index == kSelectionField ? m_fieldHeight : SendMessage(m_list, LB_GETITEMHEIGHT);
        default: return std::nullopt;
    }
}

std::optional<LRESULT> ComboBoxControl::OnInput(const MSG& msg) {
    switch (msg.message) {
        case WM_GETDLGCODE: {
            // Only an open list claims Enter and Escape; otherwise the dialog keeps them for its
            // own buttons.
            const bool closes = m_open && (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE);
            return DLGC_WANTARROWS | DLGC_WANTCHARS | (closes ? DLGC_WANTMESSAGE : 0);
        }
        // With an edit field the focus moves on to it, and SetFocused is reached through its
        // EN_SETFOCUS.
        case WM_SETFOCUS: m_edit ? SetFocus(m_edit) : SetFocused(true); return 0;
        case WM_KILLFOCUS:
            // Focus that passes between the combo box and its own parts does not count as lost.
            if (!IsSelfOrChild(hwnd(), GetFocus())) SetFocused(false);
            return 0;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_CHAR: return SendMessage(m_edit ? m_edit : m_list, msg.message, msg.wParam, msg.lParam);
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: OnButtonDown(UnpackPoint(msg.lParam)); return 0;
        default: return std::nullopt;
    }
}

void ComboBoxControl::OnEditNotification(uint16_t code) {
    if (code == EN_SETFOCUS) SetFocused(true);
    if (code == EN_KILLFOCUS && !IsSelfOrChild(hwnd(), GetFocus())) SetFocused(false);
    if (code != EN_CHANGE) return;
    // Typed text no longer stands for the selected item, so the selection is cleared. It stays
    // only when the list is open and the edit field has become empty.
    if (!m_open || !GetWindowText(m_edit).empty()) SendMessage(m_list, LB_SETCURSEL, LOWORD(-1));
    Notify(CBN_EDITCHANGE);
}

void ComboBoxControl::OnListNotification(uint16_t code) {
    switch (code) {
        case LBN_SELCHANGE:
        case LBN_PICKED:
            // The field is brought up to date before any notice, so the parent reads the new text.
            // For LBN_PICKED an open list closes next, which puts CBN_CLOSEUP ahead of
            // CBN_SELCHANGE.
            ShowSelection();
            if (code == LBN_PICKED) Close();
            Notify(CBN_SELCHANGE);
            break;
        case LBN_DBLCLK: Notify(CBN_DBLCLK); break;
        case LBN_RELEASED:
            if (std::exchange(m_buttonDown, false)) Invalidate();
            break;
        default: break;
    }
}

void ComboBoxControl::OnButtonDown(POINT point) {
    if (!IsSelfOrChild(hwnd(), GetFocus())) SetFocus(hwnd());
    // With an edit field only the button opens the list; without one the whole field does. If the
    // focus did not arrive, the click is dropped.
    if (!m_focused || simple() || (m_edit && !ButtonRect().contains(point))) return;
    if (m_open) return Close();
    // Set before Open, which asks for the repaint that shows the button pushed. A press beside the
    // button opens the list with the button up.
    m_buttonDown = ButtonRect().contains(point);
    Open();
}

void ComboBoxControl::SetFocused(bool focused) {
    // The window's own focus messages and the edit field's notices both lead here; a repeated
    // state sends the parent nothing.
    if (std::exchange(m_focused, focused) == focused) return;
    if (focused) {
        SendMessage(m_edit, EM_SETSEL, 0, kWholeText);
    } else {
        // CBN_CLOSEUP therefore precedes CBN_KILLFOCUS.
        Close();
    }
    if (!m_edit) Invalidate();
    Notify(focused ? CBN_SETFOCUS : CBN_KILLFOCUS);
}

int ComboBoxControl::Select(int index) {
    const auto result = static_cast<int>(SendMessage(m_list, LB_SETCURSEL, LOWORD(index)));
    // A refused index, such as 99 in a list of 5, answers LB_ERR and leaves the field alone.
    // Clearing with -1 answers -1 as well, which matches, so the field is emptied.
    if (result == index) ShowSelection();
    return result;
}

int ComboBoxControl::Selection() const {
    return static_cast<int>(SendMessage(m_list, LB_GETCURSEL));
}

std::string ComboBoxControl::SelectedText() const {
    std::string text;
    SendMessage(m_list, LB_GETTEXT, LOWORD(Selection()), ToLParam(text));
    return text;
}

void ComboBoxControl::ShowSelection() {
    // Without an edit field the text is fetched from the list at painting time, so a repaint is
    // enough.
    if (!m_edit) return Invalidate();
    SetWindowText(m_edit, SelectedText());
    if (m_focused) SendMessage(m_edit, EM_SETSEL, 0, kWholeText);
}

void ComboBoxControl::Open() {
    if (simple() || m_open || !IsWindowVisible(hwnd())) return;
    // Whoever holds the mouse, another open list perhaps, has to let go first.
    SendMessage(GetCapture(), WM_CANCELMODE);
    // Set before the notice, so that an Open nested in the parent's handler returns at once.
    m_open = true;
    Notify(CBN_DROPDOWN);
    // The parent may have closed the list again in its handler. It may also have filled it there,
    // so the height is worked out only afterwards.
    if (!m_open) return;
    PlaceOpenList();
    SendMessage(m_list, LB_SHOWCURSEL);
    BringWindowToTop(m_list);
    ShowWindow(m_list, true);
    // The list gets the mouse, so that it also sees clicks outside itself.
    SetCapture(m_list);
    Invalidate();
}

void ComboBoxControl::Close() {
    // Clearing the flag first makes a nested Close return, so the parent gets one CBN_CLOSEUP for
    // each closing.
    if (!std::exchange(m_open, false)) return;
    m_buttonDown = false;
    // Open gave the list the mouse; this asks it to let go before it is hidden.
    SendMessage(m_list, WM_CANCELMODE);
    ShowWindow(m_list, false);
    Invalidate();
    Notify(CBN_CLOSEUP);
}
