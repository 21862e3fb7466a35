// Where the parts of a combo box lie, and the painting of what is neither its edit field nor its list.

#include "platform/kernel/system.h"
#include "platform/user/appearance.h"
#include "platform/user/controls/combo_box_control.h"
#include "platform/user/controls/combo_parts.h"
#include "platform/user/controls/item_drawing.h"
#include "platform/user/dialog_codes.h"
#include "platform/user/frame_control.h"

namespace {

constexpr int kListId = 1000;
constexpr int kEditId = 1001;
constexpr int kUsualOpenRows = 8;
constexpr int kListBorders = 2;
/// The older look sets the button off from an edit field.
constexpr int kButtonGap = 7;
constexpr int kEdgeWidth = 2;

/// From the outside of the frame to the selection field.
int FieldInset() {
    return HasNewLook() ? 3 : 2;
}

/// By how much the selection field is taller than its text.
int FieldLeading() {
    return HasNewLook() ? 2 : 3;
}

}  // namespace

// Makes the list before the edit field, which is given its handle. If either cannot be made the
// answer is false, and WM_CREATE fails.
bool ComboBoxControl::Create() {
    // CBS_DROPDOWNLIST has both kind bits set and so serves as the mask. A style with neither bit
    // counts as CBS_SIMPLE.
    m_kind = std::max(CBS_SIMPLE, GetWindowStyle(hwnd()) & CBS_DROPDOWNLIST);
    // Has to be read before SetFieldHeight, which cuts a drop-down window to its field;
    // PlaceOpenList needs the height that was asked for.
    m_createdHeight = GetWindowRect(hwnd()).height();
    const uint32_t disabled = GetWindowStyle(hwnd()) & WS_DISABLED;
    m_list = CreateWindowEx({.className = "ComboLBox",
                             .style = ListStyle() | disabled,
                             .exStyle = simple() ? WS_EX_CLIENTEDGE : 0,
                             .parent = hwnd(),
                             .id = kListId});
    if (!simple()) DetachAsPopup(m_list);
    if (m_kind != CBS_DROPDOWNLIST) {
        const uint32_t style = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | disabled | (HasNewLook() ? 0 : WS_BORDER);
        m_edit = CreateWindowEx({.className = "Edit", .style = style, .parent = hwnd(), .id = kEditId});
        if (!m_edit) return false;
        SendMessage(m_edit, EM_SETLIST, m_list.value);
    }
    SetFieldHeight(lineHeight() + FieldLeading());
    return IsWindow(m_list);
}

uint32_t ComboBoxControl::ListStyle() const {
    // Translates one style of the combo box into the list's counterpart, or into nothing. A
    // drop-down list is made without WS_VISIBLE and waits for Open to show it.
    const auto when = [&](uint32_t own, uint32_t lists) { return HasStyle(own) ? lists : 0; };
    return WS_CHILD | WS_BORDER | LBS_NOTIFY | (simple() ? WS_VISIBLE : 0) | when(WS_VSCROLL, WS_VSCROLL) |
           when(CBS_SORT, LBS_SORT) | when(CBS_OWNERDRAWFIXED, LBS_OWNERDRAWFIXED) |
           when(CBS_NOINTEGRALHEIGHT, LBS_NOINTEGRALHEIGHT) | when(CBS_DISABLENOSCROLL, LBS_DISABLENOSCROLL);
}

void ComboBoxControl::OnFontChanged() {
    for (const HWND part : {m_edit, m_list}) SendMessage(part, WM_SETFONT, font().value, 1);
    // The height follows the new font and replaces one set by CB_SETITEMHEIGHT. A line height of
    // 13 gives a field of 15 in the newer look and 16 in the older.
    SetFieldHeight(lineHeight() + FieldLeading());
}

int ComboBoxControl::SetFieldHeight(int height) {
    if (height <= 0) return CB_ERR;
    m_fieldHeight = height;
    // Neither moves nor sizes by itself, but gives WM_WINDOWPOSCHANGING the chance to put in the
    // new height. A simple combo box keeps its size, so the parts are placed explicitly below.
    SetWindowPos(hwnd(), {}, SWP_NOMOVE | SWP_NOSIZE);
    PlaceParts();
    Invalidate();
    return 0;
}

int ComboBoxControl::OuterFieldHeight() const {
    return m_fieldHeight + 2 * FieldInset();
}

RECT ComboBoxControl::OuterField() const {
    return RECT::Of({GetClientRect(hwnd()).width(), OuterFieldHeight()});
}

RECT ComboBoxControl::ButtonRect() const {
    RECT button = OuterField().shrunk(HasNewLook() ? kEdgeWidth : 0);
    // In the simple style the button has no width, and its left side is the field's right side.
    button.left = button.right - (simple() ? 0 : GetSystemMetrics(SM_CXVSCROLL));
    return button;
}

RECT ComboBoxControl::EditRect() const {
    RECT edit = OuterField().shrunk(HasNewLook() ? FieldInset() : 0);
    // For a newer look 100 wide with a scroll bar width of 16, the button spans x 82 to 98 and the
    // edit field ends at 81.
    if (!simple()) edit.right = ButtonRect().left - (HasNewLook() ? 1 : kButtonGap);
    return edit;
}

void ComboBoxControl::PlaceParts() {
    SetWindowPos(m_edit, EditRect());
    RECT below = GetClientRect(hwnd());
    below.top = OuterFieldHeight();
    // Only the simple style keeps its list inside the window, in client coordinates; PlaceOpenList
    // places the others in screen coordinates.
    if (simple()) SetWindowPos(m_list, below);
}

void ComboBoxControl::PlaceOpenList() const {
    const auto row = static_cast<int>(SendMessage(m_list, LB_GETITEMHEIGHT));
    const auto count = static_cast<int>(SendMessage(m_list, LB_GETCOUNT));
    // Created 120 high with an outer field of 21, the list has room for 97. With rows of 13, three
    // items give 39 + 2 = 41, and twenty fill 97 + 2 = 99.
    int room = m_createdHeight - OuterFieldHeight() - kListBorders;
    // A window created hardly taller than its field leaves no room for a row, so eight rows are
    // allowed.
    if (room < row) room = kUsualOpenRows * row;
    const RECT field = GetWindowRect(hwnd());
    // An empty list still opens one row high.
    const int height = std::min(room, std::max(1, count) * row) + kListBorders;
    SetWindowPos(m_list, RECT::At({field.left, field.bottom}, {field.width(), height}));
}

void ComboBoxControl::Paint(HDC dc) {
    if (HasNewLook()) {
        FillBackground(dc, DrawEdge(dc, OuterField(), EDGE_SUNKEN), CTLCOLOR_EDIT, COLOR_WINDOW);
    } else if (m_edit) {
        // In the older look the edit field has its own border, and the gap before the button shows
        // the dialog's face.
        FillBackground(dc, OuterField(), CTLCOLOR_STATIC, COLOR_BTNFACE);
    } else {
        FillBackground(dc, OuterField(), CTLCOLOR_EDIT, COLOR_WINDOW);
        FrameRect(dc, OuterField(), GetSysColor(COLOR_WINDOWFRAME));
    }
    if (!m_edit) PaintSelectionField(dc);
    const FrameState usable = m_buttonDown ? FrameState::Pushed : FrameState::Normal;
    DrawFrameControl(dc, ButtonRect(), DFCS_SCROLLCOMBOBOX,
                     IsWindowEnabled(hwnd()) ? usable : FrameState::Inactive);
}

void ComboBoxControl::PaintSelectionField(HDC dc) {
    DRAWITEMSTRUCT item{Selection(), 0, dc, OuterField().shrunk(FieldInset())};
    item.rcItem.right = ButtonRect().left - 1;
    if (item.rcItem.empty()) return;
    // While the list is open the field shows no highlight.
    if (m_focused && !m_open) item.itemState = ODS_SELECTED | ODS_FOCUS;
    // Replaces the focus and selection flags instead of adding to them.
    if (!IsWindowEnabled(hwnd())) item.itemState = ODS_DISABLED;
    if (HasStyle(CBS_OWNERDRAWFIXED)) {
        // Sent under the combo box's control ID, as Forward does for the list's rows, so the
        // parent can draw both with one handler.
        SendMessage(GetParent(hwnd()), WM_DRAWITEM, GetDlgCtrlID(hwnd()), ToLParam(item));
    } else {
        DrawPlainItem(item, SelectedText());
    }
}
