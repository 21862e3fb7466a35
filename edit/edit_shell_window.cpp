// An edit's window: which messages go to the engine, and whether before or after the framework.

#include "edit/edit_shell.h"
#include "platform/kernel/system.h"
#include "platform/user/input.h"
#include "platform/user/menu.h"
#include "shared/metafile_writer.h"
#include "shared/navigation_keys.h"

namespace {

enum EditCommand : uint16_t {
    ID_EDIT_CLEAR = 0xE120,
    ID_EDIT_COPY = 0xE122,
    ID_EDIT_CUT = 0xE123,
    ID_EDIT_PASTE = 0xE125,
    ID_EDIT_SELECT_ALL = 0xE12A,
    ID_EDIT_UNDO = 0xE12B,
};

}  // namespace

void CMXEditShell::OnDrawMetafile(HDC metafile, const RECT& bounds) {
    DrawThroughBitmap(metafile, bounds, GetControlSize(), TranslateColor(GetBackColor()),
                      [this](HDC dc, const RECT& all) { OnDraw(dc, all, all); });
}

void CMXEditShell::OnEnabledChanged() {
    InvalidateControl();
}

void CMXEditShell::OnFontChanged() {
    UpdateFontMetrics();
    Control::OnFontChanged();
}

bool CMXEditShell::OnSetExtent(SIZE extent) {
    const bool accepted = Control::OnSetExtent(extent);
    UpdateFontMetrics();
    return accepted;
}

bool CMXEditShell::PreTranslateMessage(const MSG& msg) {
    return ClaimNavigationKey(GetHwnd(), msg);
}

void CMXEditShell::OnDestroy() {
    m_tip.Hide();
    Control::OnDestroy();
}

/// Also comes when the control is disabled.
void CMXEditShell::OnCancelMode() {
    m_tip.Hide();
    Control::OnCancelMode();
}

bool CMXEditShell::OnEraseBkgnd(HDC dc) {
    CMXEditEngine::OnEraseBkgnd(dc);
    return true;
}

void CMXEditShell::OnSetFocus(HWND previous) {
    Control::OnSetFocus(previous);
    CMXEditEngine::OnSetFocus();
}

void CMXEditShell::OnKillFocus(HWND next) {
    CMXEditEngine::OnKillFocus(next);
    Control::OnKillFocus(next);
}

bool CMXEditShell::OnSetCursor(HWND window, int hitCode) {
    const std::optional<bool> answer = m_mouse.OnSetCursor(*this, window, hitCode);
    return answer ? *answer : Control::OnSetCursor(window, hitCode);
}

void CMXEditShell::OnTimer(uint16_t id) {
    if (id == kHoverTimer) m_tip.Show();
    Control::OnTimer(id);
}

void CMXEditShell::OnSysKeyDown(int key) {
    m_tip.Hide();
    CMXEditEngine::OnSysKeyDown(key);
    Control::OnSysKeyDown(key);
}

void CMXEditShell::OnMouseMove(unsigned flags, POINT point) {
    CMXEditEngine::OnMouseMove(flags, point);
    Control::OnMouseMove(flags, point);
}

void CMXEditShell::OnLButtonDown(unsigned flags, POINT point) {
    CMXEditEngine::OnLButtonDown(flags, point);
    Control::OnButtonDown(kLeftButton, point);
    if (HasValue() && GetHwnd()) SetFocus(GetHwnd());
}

void CMXEditShell::OnLButtonUp(unsigned flags, POINT point) {
    CMXEditEngine::OnLButtonUp();
    Control::OnLButtonUp(flags, point);
}

void CMXEditShell::OnLButtonDblClk(unsigned flags, POINT point) {
    CMXEditEngine::OnLButtonDblClk(point);
    Control::OnLButtonDblClk(flags, point);
}

void CMXEditShell::OnButtonDown(int button, POINT point) {
    m_tip.Dismiss();
    Control::OnButtonDown(button, point);
}

void CMXEditShell::OnButtonUp(int button, POINT point) {
    if (button == kRightButton) ShowEditMenu(point);
    Control::OnButtonUp(button, point);
}

void CMXEditShell::ShowEditMenu(POINT point) const {
    if (!HasNewLook() || !AmbientUserMode()) return;
    const MenuItem items[]{
        {ID_EDIT_UNDO, LoadString(IDS_MENU_UNDO)},
        {},
        {ID_EDIT_CUT, LoadString(IDS_MENU_CUT)},
        {ID_EDIT_COPY, LoadString(IDS_MENU_COPY)},
        {ID_EDIT_PASTE, LoadString(IDS_MENU_PASTE)},
        {ID_EDIT_CLEAR, LoadString(IDS_MENU_DELETE)},
        {},
        {ID_EDIT_SELECT_ALL, LoadString(IDS_MENU_SELECT_ALL)},
    };
    TrackPopupMenu(items, ClientToScreen(GetHwnd(), point), GetHwnd());
}

void CMXEditShell::OnCommand(int id, HWND, int) {
    if (id == ID_EDIT_UNDO) Undo();
    if (id == ID_EDIT_CUT && HasSelection()) EditCut();
    if (id == ID_EDIT_COPY) EditCopy();
    if (id == ID_EDIT_PASTE) EditPaste();
    if (id == ID_EDIT_CLEAR && HasSelection()) EditDelete();
    if (id == ID_EDIT_SELECT_ALL) SelectAll();
}
