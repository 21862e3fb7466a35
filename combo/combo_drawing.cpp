// The control's colours and borders, and its design-time picture.

#include "combo/combo_ctrl.h"
#include "platform/gdi/text.h"
#include "platform/kernel/system.h"
#include "platform/user/frame_control.h"
#include "platform/user/painting.h"
#include "platform/user/system_bitmaps.h"
#include "shared/metafile_writer.h"

namespace {

constexpr int kEdgeWidth = 2;
constexpr int kTextIndent = 2;

// Only the left edge moves: with a scroll bar 17 pixels wide, a rectangle from 0 to 100 gives a
// button from 83 to 100, as high as the rectangle passed in.
RECT ButtonAtRightOf(RECT rect) {
    rect.left = rect.right - GetSystemMetrics(SM_CXVSCROLL);
    return rect;
}

// The arrow is centred by halving what the button has left over: 17 pixels less a 9-pixel bitmap
// gives an inset of 4. If the bitmap can't be described, its size counts as zero and the button
// stays blank. The selection is declared last, so it ends before the DC and the bitmap that it
// refers to.
void DrawOlderButton(HDC dc, const RECT& button) {
    DrawBlankButton(dc, button);
    const Bitmap arrow = LoadBitmap(OBM_COMBO);
    const SIZE size = GetObject(arrow).value_or(BITMAP{}).size;
    const MemoryDC source;
    const Selected selected{source, arrow};
    const POINT inset{(button.width() - size.cx) / 2, (button.height() - size.cy) / 2};
    BitBlt(dc, RECT::At(button.origin() + inset, size), source, {});
}

}  // namespace

// The brush handed back still belongs to the control, which replaces it when the colour changes.
HBRUSH CMXComboBoxCtrl::OnCtlColor(HDC dc, HWND asker) const {
    SetTextColor(dc, TranslateColor(m_foreColor));
    SetBkMode(dc, TRANSPARENT);
    // Without the new look, a drop-down combo's own window shows the container's colour around its
    // edit field; in the other cases the control's own back colour applies.
    const bool besideEditField = asker == GetHwnd() && m_nStyle == kDropdownCombo && !HasNewLook();
    return besideEditField ? m_brushAmbient : m_brushBack;
}

// Returns what is left inside the border, so that a caller can fill it next. With the new look at
// run time nothing is drawn and the rectangle comes back whole.
RECT CMXComboBoxCtrl::DrawBorderEffect(HDC dc, const RECT& rect, bool overList) const {
    if (HasNewLook() && InUserMode()) return rect;
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
    // The three-dimensional appearance overrides the chosen border effect.
    const int effect = m_nAppearance == kThreeD ? int{kLowered} : m_nBorderEffect;
    if (effect == kRaised) return DrawBevel(dc, rect, light, shadow);
    if (effect != kLowered) return DrawBevel(dc, rect, frame, frame);
    const RECT inside = DrawBevel(dc, rect, shadow, light);
    // Above a list, the strip between the inner and the outer bottom edge is repainted in the
    // shadow colour, up to the inner right edge.
    if (overList) FillRect(dc, {rect.left, inside.bottom, inside.right, rect.bottom}, shadow);
    return inside;
}

void CMXComboBoxCtrl::DrawBorderEffectAround(HWND hwnd, bool overList) const {
    // A window DC has its origin at the window's corner, so only the size is taken from the screen
    // rectangle.
    DrawBorderEffect(WindowDC{hwnd}, RECT::Of(GetWindowRect(hwnd).size()), overList);
}

void CMXComboBoxCtrl::OnNcPaint() {
    // The system paints its frame first; in the other order it would cover this border.
    Default();
    if (m_nStyle == kDropdownList) DrawBorderEffectAround(GetHwnd());
}

void CMXComboBoxCtrl::RefreshFrames() const {
    InvalidateRect(m_wndEdit.GetHwnd());
    // SWP_FRAMECHANGED has a window work out and repaint its frame although neither its size nor
    // its position changes.
    for (const HWND hwnd : {GetHwnd(), m_wndList.GetHwnd(), m_wndEdit.GetHwnd()})
        SetWindowPos(hwnd, {}, SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED);
    InvalidateControl();
}

void CMXComboBoxCtrl::OnDraw(HDC dc, const RECT& bounds, const RECT& invalid) {
    // The system's combo box can be lower than the site.
    RECT below = GetClientRect(GetOuterWindow());
    // With an outer window 30 pixels high and a combo box of 24, the strip from 24 to 30 is
    // filled.
    below.top = GetClientRect(GetHwnd()).bottom;
    if (!below.empty()) FillRect(ClientDC{GetOuterWindow()}, below, m_brushAmbient);

    if (m_nStyle == kSimpleCombo || !InUserMode()) FillRect(dc, invalid, m_brushAmbient);
    if (!InUserMode()) return DrawPicture(dc, bounds);
    DrawControlWindow(dc, bounds);
    // The border comes after the window's contents, which would otherwise paint over it.
    if (m_nStyle == kDropdownList) DrawBorderEffect(dc, bounds);
}

void CMXComboBoxCtrl::OnDrawMetafile(HDC metafile, const RECT& bounds) {
    // The window must exist before drawing, because the picture takes the places of its parts from
    // the real windows.
    CreateControlWindow();
    DrawThroughBitmap(metafile, bounds, GetControlSize(), TranslateColor(AmbientBackColor()),
                      [&](HDC dc, const RECT& site) {
                          const RECT window = GetHwnd() ? GetClientRect(GetHwnd()) : site;
                          OnDraw(dc, window, window);
                      });
}

void CMXComboBoxCtrl::DrawPicture(HDC dc, const RECT& bounds) {
    // The font, the colours and the background mode set below are undone when this goes out of
    // scope.
    const SavedDC saved{dc};
    RECT field = HasNewLook() ? DrawNewerFrame(dc, bounds) : DrawOlderFrame(dc, bounds);
    FillRect(dc, field, m_brushBack);
    SelectObject(dc, GetFontHandle());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, TranslateColor(m_foreColor));
    field.left += kTextIndent;
    DrawText(dc, m_nStyle == kDropdownList ? AmbientDisplayName() : m_strText, field,
             DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);

    if (m_nStyle != kSimpleCombo || !m_wndList.GetHwnd()) return;
    const RECT list = PartInPicture(m_wndList.GetHwnd(), bounds);
    FillRect(dc, HasNewLook() ? DrawEdge(dc, list, EDGE_SUNKEN) : DrawBorderEffect(dc, list), m_brushBack);
}

// Carries a part's offset within the control over to the picture: a control at (200, 100) on the
// screen and a part at (203, 104) put the part 3 right of and 4 below the origin of the bounds.
// Without a part, the whole bounds serve.
RECT CMXComboBoxCtrl::PartInPicture(HWND part, const RECT& bounds) const {
    return part ? GetWindowRect(part).moved(bounds.origin() - GetWindowRect(GetHwnd()).origin()) : bounds;
}

RECT CMXComboBoxCtrl::DrawNewerFrame(HDC dc, const RECT& bounds) const {
    RECT field = m_wndEdit.GetHwnd() ? PartInPicture(m_wndEdit.GetHwnd(), bounds).grown(1)
                                     : PartInPicture(GetHwnd(), bounds).shrunk(kEdgeWidth);
    RECT frame = bounds;
    // The frame gets the same margin below the field as above it: with bounds from 0 and a field
    // from 3 to 20, it ends at 23. The list lies below that.
    if (m_nStyle == kSimpleCombo) frame.bottom = field.bottom + field.top - bounds.top;
    const RECT button = ButtonAtRightOf(DrawEdge(dc, frame, EDGE_SUNKEN));
    if (m_nStyle == kSimpleCombo) return field;
    DrawFrameControl(dc, button, DFCS_SCROLLCOMBOBOX);
    field.right = button.left;
    return field;
}

RECT CMXComboBoxCtrl::DrawOlderFrame(HDC dc, const RECT& bounds) const {
    RECT field = PartInPicture(m_wndEdit.GetHwnd() ? m_wndEdit.GetHwnd() : GetHwnd(), bounds);
    const RECT button = ButtonAtRightOf(RECT::At(bounds.origin(), {bounds.width(), field.height()}));
    if (m_nStyle != kSimpleCombo) DrawOlderButton(dc, button);
    // Only a drop-down list needs this: it has no edit field whose window already leaves room for
    // the button.
    if (m_nStyle == kDropdownList) field.right = button.left;
    return DrawBorderEffect(dc, field);
}
