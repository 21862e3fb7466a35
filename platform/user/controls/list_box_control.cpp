/*
 * Turns window messages into changes of the item list, the selection and the top row, and paints
 * the rows that result. Messages pass through the item handler first, then the input handler, then
 * the switch for the window itself. Changes to the items or the scroll position end in Refresh,
 * which works out the scroll range from the item count and the window's height. Insertions may
 * postpone that by setting m_rangeBehind, and the next message of another kind catches up before
 * it is handled.
 */
#include "platform/user/controls/list_box_control.h"

#include "platform/user/appearance.h"
#include "platform/user/controls/item_drawing.h"
#include "platform/user/dialog_codes.h"

namespace {

std::string_view TextOf(const MSG& msg) {
    return FromLParam<const std::string_view>(msg.lParam);
}

// Only the low 16 bits count, with their sign, so 0xFFFF arrives as -1, which is kNone.
int IndexOf(const MSG& msg) {
    return static_cast<int16_t>(msg.wParam);
}

}  // namespace

LRESULT ListBoxControl::HandleMessage(const MSG& msg) {
    // Anything but a further insertion may look at the bar, or at what it is worked out from.
    if (m_rangeBehind && msg.message != LB_ADDSTRING && msg.message != LB_INSERTSTRING) Refresh();
    return ScrollingControl::HandleMessage(msg);
}

LRESULT ListBoxControl::OnMessage(const MSG& msg) {
    // An empty optional means that the message is not about items, which keeps it apart from an
    // answer of 0.
    if (const auto result = OnItemMessage(msg)) return *result;
    if (OnInput(msg)) return 0;
    switch (msg.message) {
        case WM_CREATE: Create(); break;
        case WM_WINDOWPOSCHANGING: KeepWholeRows(FromLParam<RECT>(msg.lParam)); break;
        // Falls through because Refresh does no more than clear m_rangeBehind while redrawing is
        // off; turning it on has to make up for all that was skipped.
        case WM_SETREDRAW: m_redraw = msg.wParam != 0; [[fallthrough]];
        case WM_SIZE: Refresh(); break;
        case WM_SETFOCUS:
        case WM_KILLFOCUS: Invalidate(); break;
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case LB_SETITEMHEIGHT: return SetRowHeight(LOWORD(msg.lParam));
        case LB_GETITEMHEIGHT: return m_rowHeight;
        default: return SystemControl::OnMessage(msg);
    }
    return 0;
}

std::optional<LRESULT> ListBoxControl::OnItemMessage(const MSG& msg) {
    const int index = IndexOf(msg);
    switch (msg.message) {
        case LB_ADDSTRING:
            // Without LBS_SORT, kNone makes Insert append.
            return Insert(HasStyle(LBS_SORT) ? m_items.SortedPosition(TextOf(msg)) : kNone, TextOf(msg));
        case LB_INSERTSTRING: return Insert(index, TextOf(msg));
        case LB_DELETESTRING: return Delete(index);
        case LB_RESETCONTENT: Reset(); return 0;
        case LB_SETCURSEL: return Select(index);
        case LB_GETCURSEL: return m_selected;
        case LB_GETCOUNT: return m_items.size();
        case LB_FINDSTRING: return m_items.Find(TextOf(msg), index, ListItems::Match::Prefix);
        case LB_FINDSTRINGEXACT: return m_items.Find(TextOf(msg), index, ListItems::Match::Whole);
        case LB_GETTEXT:
            if (!m_items.has(index)) return LB_ERR;
            // `lParam` points to the caller's std::string, which is overwritten and then measured.
            return std::ssize(FromLParam<std::string>(msg.lParam) = m_items.text(index));
        case LB_GETITEMDATA: return m_items.has(index) ? m_items.data(index) : LB_ERR;
        case LB_SETITEMDATA:
            if (!m_items.has(index)) return LB_ERR;
            m_items.data(index) = static_cast<int32_t>(msg.lParam);
            return 0;
        default: return std::nullopt;
    }
}

void ListBoxControl::Create() {
    // Must come before SetRowHeight, which sizes the window to this height.
    m_wantedHeight = GetWindowRect(hwnd()).height();
    // The line height is only a proposal that an owner may overwrite through the pointer. If the
    // owner leaves 0 or less there, SetRowHeight refuses it and rows keep their initial height of
    // 1.
    MEASUREITEMSTRUCT row{lineHeight()};
    if (HasStyle(LBS_OWNERDRAWFIXED))
        SendMessage(GetParent(hwnd()), WM_MEASUREITEM, GetDlgCtrlID(hwnd()), ToLParam(row));
    SetRowHeight(row.itemHeight);
}

int ListBoxControl::Insert(int index, std::string_view text) {
    if (index == kNone) index = m_items.size();
    if (index < 0 || index > m_items.size()) return LB_ERR;
    if (m_items.size() == ListItems::kCapacity) return LB_ERRSPACE;
    m_items.Insert(index, text);
    // The selection stays with its item: with 3 selected, an insertion at 3 makes it 4 and one at
    // 4 changes nothing. With nothing selected, -1 is below any index that gets here.
    if (m_selected >= index) ++m_selected;
    RefreshGrown();
    return index;
}

int ListBoxControl::Delete(int index) {
    if (!m_items.has(index)) return LB_ERR;
    m_items.Erase(index);
    // With 3 selected, deleting 1 makes it 2, deleting 3 selects nothing and deleting 5 leaves it
    // alone.
    if (m_selected >= index) m_selected = m_selected == index ? kNone : m_selected - 1;
    Refresh();
    return m_items.size();
}

void ListBoxControl::Reset() {
    m_items.Clear();
    m_selected = kNone;
    SetTop(0);
}

int ListBoxControl::Select(int index) {
    if (index != kNone && !m_items.has(index)) return LB_ERR;
    m_selected = index;
    // Scrolls no further than it takes to show the whole row. With five rows and the top at 0,
    // selecting 7 moves the top to 3; with the top at 9 it moves to 7. VisibleRows is at least 1,
    // so the lower bound cannot pass the upper one.
    SetTop(index == kNone ? m_top : std::clamp(m_top, index - VisibleRows() + 1, index));
    return index;
}

void ListBoxControl::OnFontChanged() {
    // The row height of an owner-drawn list is the owner's choice and outlives a change of font.
    if (!HasStyle(LBS_OWNERDRAWFIXED)) SetRowHeight(lineHeight());
}

int ListBoxControl::SetRowHeight(int height) {
    if (height <= 0) return LB_ERR;
    m_rowHeight = height;
    // Asks for the wanted height, not the present one, so that KeepWholeRows cuts from the full
    // height again and repeated changes do not shrink the window step by step.
    SetWindowPos(hwnd(), RECT::Of({GetWindowRect(hwnd()).width(), m_wantedHeight}), SWP_NOMOVE);
    // Needed even if the window keeps its size, as the number of visible rows may still have
    // changed.
    Refresh();
    return 0;
}

void ListBoxControl::KeepWholeRows(RECT& window) {
    // A height equal to the present one comes from a move or a change of width. Taking it over
    // would replace the wanted height by the one already cut.
    if (window.height() != GetWindowRect(hwnd()).height()) m_wantedHeight = window.height();
    RECT client = window;
    // Takes the frame off, since only the client area has to hold whole rows.
    DefWindowProc({hwnd(), WM_NCCALCSIZE, 0, ToLParam(client)});
    // A client height of 98 with rows of 16 has 2 left over, which come off the bottom. A client
    // area lower than one row is not cut, or nothing would remain of it.
    if (!HasStyle(LBS_NOINTEGRALHEIGHT) && client.height() > m_rowHeight)
        window.bottom -= client.height() % m_rowHeight;
}

int ListBoxControl::VisibleRows() const {
    // A row that is cut off at the bottom does not count. The least answer of 1 keeps paging and
    // the bounds in Select meaningful in a tiny window.
    return std::max(1, GetClientRect(hwnd()).height() / m_rowHeight);
}

void ListBoxControl::SetTop(int top) {
    // Only the lower bound is held here; Refresh holds the upper one, once redrawing is on.
    m_top = std::max(0, top);
    Refresh();
}

void ListBoxControl::Refresh() {
    m_rangeBehind = false;
    if (!m_redraw) return;
    const int rows = VisibleRows();
    // 20 items in 6 rows give 14, the top row at which the last item is just in view. The page is
    // then 5, so that one row stays visible from page to page.
    const int greatest = std::max(0, m_items.size() - rows);
    m_top = std::min(m_top, greatest);
    SetAxis(Scroller::Direction::Vertical,
            {.position = m_top,
             .greatest = greatest,
             .page = std::max(1, rows - 1),
             .hasBar = (greatest > 0 && HasStyle(WS_VSCROLL)) || HasStyle(LBS_DISABLENOSCROLL)});
    Invalidate();
}

// An insertion leaves the top row where it is and only raises the greatest scroll position, which the bar
// shows at its next painting; whether there is a bar changes the client area, which anyone can see at once.
void ListBoxControl::RefreshGrown() {
    // When a bar may have to appear, the full refresh cannot wait.
    if (!m_redraw || !BarStaysAsItIs()) return Refresh();
    m_rangeBehind = true;
    Invalidate();
}

bool ListBoxControl::BarStaysAsItIs() const {
    const uint32_t style = GetWindowStyle(hwnd());
    const bool always = style & LBS_DISABLENOSCROLL;
    const bool wanted = style & WS_VSCROLL;
    const Axis& axis = AxisOf(Scroller::Direction::Vertical);
    // The greatest position only grows with the items, so once above 0 it stays there.
    if (wanted && !always && axis.greatest == 0) return false;
    // Compares the bar as last set up with what the style asks for now, so a changed style also
    // leads to a full refresh.
    return axis.hasBar == (wanted || always);
}

void ListBoxControl::Paint(HDC dc) {
    const RECT client = GetClientRect(hwnd());
    FillBackground(dc, client, CTLCOLOR_LISTBOX, COLOR_WINDOW);
    RECT row = RECT::Of({client.width(), m_rowHeight});
    // Goes on while a row's top edge is inside, so a last row that fits only in part is drawn too.
    for (int index = m_top; m_items.has(index) && row.top < client.bottom; ++index) {
        PaintRow(dc, index, row);
        row = row.moved({0, m_rowHeight});
    }
}

void ListBoxControl::PaintRow(HDC dc, int index, const RECT& rect) {
    DRAWITEMSTRUCT item{index, 0, dc, rect};
    if (index == m_selected) item.itemState |= ODS_SELECTED;
    if (!IsWindowEnabled(hwnd())) item.itemState |= ODS_DISABLED;
    // With nothing selected, the first item shows the focus.
    if (index == std::max(0, m_selected) && ShowsFocus()) item.itemState |= ODS_FOCUS;
    if (HasStyle(LBS_OWNERDRAWFIXED)) {
        SendMessage(GetParent(hwnd()), WM_DRAWITEM, GetDlgCtrlID(hwnd()), ToLParam(item));
    } else {
        DrawPlainItem(item, m_items.text(index));
    }
}
