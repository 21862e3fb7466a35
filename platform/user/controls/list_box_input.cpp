// How a list box answers the keyboard and the mouse.

#include "platform/user/controls/list_box_control.h"
#include "platform/user/input.h"
#include "platform/user/queue.h"

namespace {

constexpr uint16_t kDragTimer = 0xFFFD;
// While the mouse rests above or below the list, a tick moves it by one row, which makes about ten
// rows a second.
constexpr int kDragScrollMilliseconds = 100;

}  // namespace

// Answers true for any message named here, even when there was nothing to do, and OnMessage then
// goes no further.
bool ListBoxControl::OnInput(const MSG& msg) {
    const POINT point = UnpackPoint(msg.lParam);
    switch (msg.message) {
        case WM_KEYDOWN: OnKeyDown(msg.wParam); break;
        case WM_CHAR:
            SelectByKey(
                m_items.Find(std::string(1, static_cast<char>(msg.wParam)), m_selected, ListItems::Match::Prefix));
            break;
        case WM_LBUTTONDOWN:
            TakeFocus();
            BeginDrag(point);
            break;
        case WM_LBUTTONDBLCLK:
            if (ItemAt(point) == kNone) break;
            // The second click counts as a double click only on the selected item; elsewhere it
            // acts as a fresh press.
            if (ItemAt(point) == m_selected) {
                NotifyIfWanted(LBN_DBLCLK);
            } else {
                BeginDrag(point);
            }
            break;
        case WM_MOUSEMOVE: DragTo(point); break;
        // Keeps the list scrolling while the mouse stands still outside and sends no moves.
        case WM_TIMER: DragTo(ScreenToClient(hwnd(), GetCursorPos())); break;
        case WM_LBUTTONUP:
            if (!m_dragging) break;
            // Capture and timer are given up before OnPicked lets others act on the choice.
            EndDrag();
            if (m_selected != kNone) OnPicked();
            break;
        case WM_CANCELMODE: EndDrag(); break;
        default: return false;
    }
    return true;
}

void ListBoxControl::TakeFocus() {
    SetFocus(hwnd());
}

bool ListBoxControl::ShowsFocus() const {
    return GetFocus() == hwnd();
}

void ListBoxControl::OnKeyDown(int key) {
    const int last = m_items.size() - 1;
    const int page = std::max(1, VisibleRows() - 1);
    // With nothing selected, both up and down lead to item 0. In an empty list `last` is -1, which
    // SelectByKey turns away.
    const auto step = [&](int by) { SelectByKey(std::min(std::max(0, m_selected + by), last)); };
    switch (key) {
        case VK_UP:
        case VK_LEFT: return step(-1);
        case VK_DOWN:
        case VK_RIGHT: return step(1);
        case VK_PRIOR: return step(-page);
        case VK_NEXT: return step(page);
        case VK_HOME: return SelectByKey(0);
        case VK_END: return SelectByKey(last);
        default: break;
    }
}

void ListBoxControl::SelectByKey(int index) {
    if (!m_items.has(index)) return;
    const bool changed = index != m_selected;
    // Called even for the item already selected, as it may have been scrolled out of view.
    Select(index);
    if (changed) NotifyIfWanted(LBN_SELCHANGE);
}

int ListBoxControl::ItemAt(POINT point) const {
    const int index = m_top + point.y / m_rowHeight;
    // The division rounds towards zero, so a point just above the window would give the top row;
    // the test of the client area rules that out.
    return GetClientRect(hwnd()).contains(point) && m_items.has(index) ? index : kNone;
}

void ListBoxControl::BeginDrag(POINT point) {
    if (ItemAt(point) == kNone) return;
    m_dragging = true;
    // With the capture, moves and the release reach this window even when the mouse is outside it.
    SetCapture(hwnd());
    SetTimer(hwnd(), kDragTimer, kDragScrollMilliseconds);
    Select(ItemAt(point));
}

/// Above or below the list, it scrolls by a row.
void ListBoxControl::DragTo(POINT point) {
    if (!m_dragging) return;
    int index = ItemAt(point);
    if (point.y < 0) index = m_top - 1;
    // The first row below the whole ones: with the top at 3 and five rows this is 8, and Select
    // then moves the top to 4. Past either end of the list, has() fails and nothing moves.
    if (point.y >= GetClientRect(hwnd()).bottom) index = m_top + VisibleRows();
    if (m_items.has(index) && index != m_selected) Select(index);
}

void ListBoxControl::EndDrag() {
    m_dragging = false;
    KillTimer(hwnd(), kDragTimer);
    // The capture may already belong to another window, which must keep it.
    if (GetCapture() == hwnd()) ReleaseCapture();
}

void ListBoxControl::NotifyIfWanted(uint16_t code) const {
    if (HasStyle(LBS_NOTIFY)) Notify(code);
}
