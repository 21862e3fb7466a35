// What the option list shows and answers in its own way.

#include "checklist/option/option_list.h"

void CMXOptCtrl::DrawGlyph(HDC dc, HBITMAP sheet, POINT at, int column) const {
    const RECT cell = CellOf(sheet, column, GlyphRow::OptionButton);
    if (!m_newLook || m_threeD) return CopyFromBitmap(dc, at, sheet, cell);

    // Through the mask, so that the background shows around the circle.
    const SavedDC saved{dc};
    SetBkColor(dc, kWhite);
    SetTextColor(dc, kBlack);
    CopyFromBitmap(dc, at, m_glyphs->mask, RECT::Of(cell.size()), SRCAND);
    CopyFromBitmap(dc, at, sheet, cell, SRCPAINT);
}

void CMXOptCtrl::Choose(int16_t index) {
    m_listIndex = index;
    Touch();
    ReportSelection();
}

void CMXOptCtrl::MoveCurrentItem(int step) {
    const int16_t next = IndexFromCurrent(step);
    // One disabled item is passed over, but no second.
    if (HasItem(next)) Choose(IsItemEnabled(next) ? next : IndexFromCurrent(2 * step));
}

void CMXOptCtrl::ReportMnemonic() {
    for (const DISPID id : {DISPID{kSelected}, DISPID{kListIndex}, DISPID{kValue}}) BoundPropertyChanged(id);
}

void CMXOptCtrl::OnButtonDown(int button, POINT point) {
    // The press takes the focus itself, so that the focus knows it comes from a press.
    if (button == kLeftButton) {
        BeginPress(point);
    } else {
        m_tip.Dismiss();
    }
    CMXListCtrl::OnButtonDown(button, point);
}

void CMXOptCtrl::OnSetFocus(HWND previous) {
    CMXListCtrl::OnSetFocus(previous);
    m_tip.Dismiss();
    EnsureCurrentItem();
    if (!IsFocusFromMnemonic()) ReportSelection();
    FireEvent("MXGotFocus");
    InvalidateControl();
}

void CMXOptCtrl::OnKillFocus(HWND next) {
    CMXListCtrl::OnKillFocus(next);
    m_tip.Dismiss();
    FireEvent("MXLostFocus");
    InvalidateControl();
}
