// The keys, the mouse and the mnemonics, as far as both lists answer them alike.

#include "checklist/list_control.h"
#include "platform/gdi/text.h"
#include "platform/kernel/scoped_value.h"
#include "platform/user/painting.h"
#include "resources/checklist/enumerations.h"
#include "shared/mouse_pointer.h"
#include "shared/navigation_keys.h"

namespace {

// The hit tests reckon with this glyph and the system font, whatever the list is drawn with.
constexpr SIZE kNominalGlyph{14, 12};

bool Spans(int left, int width, int x) {
    return x >= left && x - left < width;
}

}  // namespace

bool CMXListCtrl::PreTranslateMessage(const MSG& msg) {
    return ClaimNavigationKey(GetHwnd(), msg);
}

void CMXListCtrl::OnKeyDown(int key) {
    Control::OnKeyDown(key);
    // MoveCurrentItem relies on a list that is not empty. The test follows the base call, so it
    // sees the items as that call left them.
    if (m_items.empty()) return;
    if (key == VK_LEFT || key == VK_UP) MoveCurrentItem(-1);
    if (key == VK_RIGHT || key == VK_DOWN) MoveCurrentItem(1);
}

CONTROLINFO CMXListCtrl::OnGetControlInfo() {
    m_mnemonics = {m_frameCaption, m_contents};
    return {m_mnemonics.accelerators(), CTRLINFO_EATS_RETURN | CTRLINFO_EATS_ESCAPE};
}

void CMXListCtrl::OnMnemonic(const MSG& msg) {
    const std::optional<int16_t> item = m_mnemonics.ItemFor(msg.wParam);
    if (!item) return;
    // Not bounded here: the number comes from the contents as the container was last told them,
    // and the items may have changed since.
    m_listIndex = *item;
    DoClick();
    {
        // While the base call runs, a focus that arrives counts as brought by the mnemonic, so
        // EnsureCurrentItem leaves the choice alone.
        const ScopedValue naming{m_focusCause, FocusCause::Mnemonic};
        Control::OnMnemonic(msg);
    }
    SetModifiedFlag();
    ReportMnemonic();
    InvalidateControl();
}

void CMXListCtrl::EnsureCurrentItem() {
    // During a press or a mnemonic the current item is settled elsewhere, so the first item must
    // not get in first.
    if (m_focusCause == FocusCause::Other && !m_mouseDown && m_listIndex == kNoItem) m_listIndex = 0;
}

void CMXListCtrl::OnEnabledChanged() {
    Control::OnEnabledChanged();
    if (GetEnabled()) return;
    // A press under way ends here without a click.
    AbandonMouse();
    UIDeactivate();
}

int16_t CMXListCtrl::RowAt(int y, int firstRowTop) const {
    // A point above the first row has to be refused before the division, which rounds towards zero
    // and would give row 0. The test of the spacing keeps out a division by zero.
    if (y < firstRowTop || m_spacing <= 0) return kNoItem;
    // With the first row at 20 and a spacing of 16, a y of 55 gives 35 / 16, which is row 2.
    const int row = (y - firstRowTop) / m_spacing;
    return HasItem(row) ? static_cast<int16_t>(row) : kNoItem;
}

int16_t CMXListCtrl::HitTestGlyph(POINT point) const {
    // In a list 200 wide with a margin of 16, a glyph at the right is hit from 170 to 183.
    // Vertically the whole row counts, not just the glyph.
    const int left = GlyphsAtRight() ? GetControlSize().cx - m_leftMargin - kNominalGlyph.cx : m_leftMargin;
    return Spans(left, kNominalGlyph.cx, point.x) ? RowAt(point.y, m_topMargin) : kNoItem;
}

int16_t CMXListCtrl::HitTestCaption(POINT point) const {
    const HFONT font = GetStockObject(SYSTEM_FONT);
    const int16_t row = RowAt(point.y, m_topMargin + (kNominalGlyph.cy - GetTextMetrics(font).tmHeight) / 2);
    if (row == kNoItem) return kNoItem;
    const int left = m_leftMargin + (GlyphsAtRight() ? 0 : kNominalGlyph.cx);
    return Spans(left, GetTextExtent(font, m_items[row].caption()).cx, point.x) ? row : kNoItem;
}

bool CMXListCtrl::TrackHotItem(POINT point) {
    int16_t hit = HitTestGlyph(point);
    if (hit == kNoItem) hit = HitTestCaption(point);
    // Over empty space or a disabled item the hot item stays as it was, so a press dragged there
    // still belongs to the item last hot.
    if (hit == m_hotItem || !IsItemEnabled(hit)) return false;
    m_hotItem = hit;
    return true;
}

void CMXListCtrl::BeginPress(POINT point) {
    m_tip.Hide();
    if (GetHwnd()) {
        const ScopedValue pressing{m_focusCause, FocusCause::Press};
        SetFocus(GetHwnd());
    }
    // Setting the focus runs other handlers at once, and the window may be gone afterwards, so it
    // is checked again.
    if (!GetHwnd() || !TrackHotItem(point)) return;
    m_mouseDownItem = m_hotItem;
    m_mouseDown = true;
    // With the capture, the moves and the release arrive even when the mouse has left the list.
    SetCapture(GetHwnd());
    InvalidateControl();
}

void CMXListCtrl::OnMouseMove(unsigned flags, POINT point) {
    Control::OnMouseMove(flags, point);
    m_tip.TrackMouse(point);
    if (m_mouseDown && TrackHotItem(point)) Refresh();
}

void CMXListCtrl::OnLButtonUp(unsigned flags, POINT point) {
    if (m_mouseDown) EndPress(point);
    InvalidateControl();
    Control::OnLButtonUp(flags, point);
}

void CMXListCtrl::EndPress(POINT point) {
    ReleaseCapture();
    // Cleared before the click is reported, so that a repaint during the report no longer shows
    // the item as pressed.
    m_mouseDown = false;
    TrackHotItem(point);
    // The items may have become fewer during the press, so the index is checked again.
    if (HasItem(m_hotItem) && m_hotItem == m_mouseDownItem) OnItemClicked(m_hotItem);
    // The next press needs this: TrackHotItem answers false for an item that is already hot, and
    // the press would not start.
    m_hotItem = m_mouseDownItem = kNoItem;
    SetModifiedFlag();
}

void CMXListCtrl::AbandonMouse() {
    m_tip.Hide();
    m_hotItem = m_mouseDownItem = kNoItem;
    if (std::exchange(m_mouseDown, false)) InvalidateControl();
}

void CMXListCtrl::OnCancelMode() {
    AbandonMouse();
    Control::OnCancelMode();
}

void CMXListCtrl::OnDestroy() {
    AbandonMouse();
    Control::OnDestroy();
}

void CMXListCtrl::OnTimer(uint16_t id) {
    if (id == kHoverTimer) m_tip.Show();
    Control::OnTimer(id);
}

bool CMXListCtrl::OnSetCursor(HWND window, int hitCode) {
    const bool chosen = m_mousePointer > 0 && m_mousePointer <= kCustomPointer;
    if (!chosen || !AmbientUserMode() || !IsOverClientArea(*this, window, hitCode))
        return Control::OnSetCursor(window, hitCode);
    if (m_mousePointer == kCustomPointer) return ShowCursorIfAny(CursorFromIcon(m_mouseIcon));
    // A standard pointer that cannot be shown gives way to the arrow.
    return ShowCursorIfAny(StandardPointer(m_mousePointer)) || ShowCursorIfAny(LoadCursor(IDC_ARROW));
}
