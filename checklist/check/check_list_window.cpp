// What the check list shows and answers in its own way.

#include "checklist/check/check_list.h"

void CMXChkCtrl::DrawGlyph(HDC dc, HBITMAP sheet, POINT at, int column) const {
    RECT cell = CellOf(sheet, column, GlyphRow::CheckBox);
    // Only the system's newer boxes fill their cells; the others have a blank last column.
    if (!m_newLook || !m_threeD) --cell.right;
    CopyFromBitmap(dc, at, sheet, cell);
}

// Does not check the index, so callers must pass that of an existing item.
void CMXChkCtrl::Toggle(int16_t index) {
    m_items[index].checked = !m_items[index].checked;
    BoundPropertyChanged(kValue);
    Touch();
}

void CMXChkCtrl::OnItemClicked(int16_t index) {
    // Set before the toggle, so that whoever hears of the new Value already finds the clicked item
    // current.
    m_listIndex = index;
    Toggle(index);
}

// Moves without checking anything. The list must not be empty, as IndexFromCurrent divides by the
// count.
void CMXChkCtrl::MoveCurrentItem(int step) {
    m_listIndex = IndexFromCurrent(step);
    Touch();
}

void CMXChkCtrl::OnKeyDown(int key) {
    CMXListCtrl::OnKeyDown(key);
    if (key != VK_SPACE || !IsItemEnabled(m_listIndex)) return;
    m_spaceDownItem = m_listIndex;
    InvalidateControl();
}

void CMXChkCtrl::OnKeyUp(int key) {
    CMXListCtrl::OnKeyUp(key);
    if (key != VK_SPACE || m_spaceDownItem == kNoItem) return;
    // Taken back before the toggle, so the item is drawn released even if it turns out to be
    // disabled. It may have been disabled while the key was down, hence the second test below.
    const int16_t pressed = std::exchange(m_spaceDownItem, kNoItem);
    InvalidateControl();
    if (!IsItemEnabled(pressed)) return;
    Toggle(pressed);
    DoClick();
}

void CMXChkCtrl::OnButtonDown(int button, POINT point) {
    if (button == kLeftButton) {
        BeginPress(point);
    } else {
        m_tip.Hide();
    }
    CMXListCtrl::OnButtonDown(button, point);
}

void CMXChkCtrl::OnSetFocus(HWND previous) {
    // Comes before the event, so that a handler of MXGotFocus already finds a current item.
    EnsureCurrentItem();
    FireEvent("MXGotFocus");
    InvalidateControl();
    CMXListCtrl::OnSetFocus(previous);
}

void CMXChkCtrl::OnKillFocus(HWND next) {
    FireEvent("MXLostFocus");
    InvalidateControl();
    CMXListCtrl::OnKillFocus(next);
}
