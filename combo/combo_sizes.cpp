// The sizes of the control, its rows and its drop-down list.

#include "combo/combo_ctrl.h"
#include "platform/gdi/text.h"
#include "platform/kernel/system.h"
#include "platform/user/controls/edit.h"

namespace {

constexpr int kSelectionField = -1;
constexpr int kUsualListRows = 8;

/// By how much the system makes the parts of a combo box taller than their font. It does not say so for an
/// owner-drawn one, so a plain one is measured, once.
struct ExtraHeights {
    int field = 0;
    int item = 0;
};

ExtraHeights g_extraHeights;

ExtraHeights MeasureExtraHeights(HFONT font) {
    constexpr SIZE kProbeSize{100, 0};
    Window popup;
    Window combo;
    if (!popup.Create({.text = "CMXPopupWnd", .style = WS_POPUP})) return {};
    if (!combo.Create({.className = "COMBOBOX",
                       .style = WS_CHILD | CBS_DROPDOWN,
                       .rect = RECT::Of(kProbeSize),
                       .parent = popup.GetHwnd()}))
        return {};
    combo.Send(WM_SETFONT, font.value, TRUE);
    const auto extra = [&](int part) {
        return static_cast<int>(combo.Send(CB_GETITEMHEIGHT, LOWORD(part))) - GetTextMetrics(font).tmHeight;
    };
    return {extra(kSelectionField), extra(0)};
}

void Resize(HWND hwnd, SIZE size) {
    SetWindowPos(hwnd, RECT::Of(size), SWP_NOMOVE);
}

/// What a window has beyond its client area.
SIZE FrameOf(HWND hwnd) {
    const RECT window = GetWindowRect(hwnd);
    const RECT client = GetClientRect(hwnd);
    return {window.width() - client.width(), window.height() - client.height()};
}

}  // namespace

void CMXComboBoxCtrl::MeasureFont() {
    const TEXTMETRIC metrics = GetTextMetrics(GetFontHandle());
    m_nFontHeight = metrics.tmHeight;
    m_nMaxCharWidth = std::max(1, metrics.tmMaxCharWidth);
    m_nAveCharWidth = metrics.tmAveCharWidth;
    if (g_extraHeights.field == 0) g_extraHeights = MeasureExtraHeights(GetFontHandle());
}

int CMXComboBoxCtrl::RowHeight() const {
    return m_nFontHeight + g_extraHeights.item;
}

void CMXComboBoxCtrl::SetItemHeights() const {
    Ask(CB_SETITEMHEIGHT, kSelectionField, m_nFontHeight + g_extraHeights.field);
    Ask(CB_SETITEMHEIGHT, 0, RowHeight());
}

void CMXComboBoxCtrl::OnFontChanged() {
    const int fontHeight = m_nFontHeight;
    MeasureFont();
    CMXBoundControl::OnFontChanged();
    if (HasNewLook()) m_wndEdit.Send(EM_SETMARGINS, EC_USEFONTINFO);
    SetItemHeights();
    // At run time the window's new size brings the site along; at design time another font does, so that the
    // developer sees the field whole, but the font that a new window is told of once more leaves the site alone.
    if (!InUserMode() && fontHeight != 0 && fontHeight != m_nFontHeight) SetControlSize(GetControlSize());
    if (!m_bIntegralHeight) return;
    // Only a change of size makes a combo box fit its list to the new rows.
    const SIZE size = GetWindowRect(GetHwnd()).size();
    Resize(GetHwnd(), {size.cx, size.cy + 1});
    Resize(GetHwnd(), size);
}

/// The drop-down styles keep a height of their own, which the site then takes.
bool CMXComboBoxCtrl::OnSetExtent(SIZE extent) {
    if (!CMXBoundControl::OnSetExtent(extent)) return false;
    const SIZE actual = GetWindowRect(GetHwnd()).size();
    if (GetHwnd() && actual != HimetricToPixels(extent)) SetControlSize(actual);
    return true;
}

/// A live window has its site ask again, which then takes the height that the window insists on. At design time the
/// picture fills the site as the developer sized it.
void CMXComboBoxCtrl::OnSize(SIZE client) {
    Default();
    if (InUserMode() && client.cy != GetControlSize().cy) SetControlSize({client.cx, GetControlSize().cy});
}

void CMXComboBoxCtrl::SizeDropDownList() const {
    const HWND list = m_wndList.GetHwnd();
    const int64_t wanted = LOWORD(m_lListBoxHeight) != 0 ? LOWORD(m_lListBoxHeight) : kUsualListRows * RowHeight();
    const int height =
        Saturate<int16_t>(std::min(wanted, int64_t{Ask(CB_GETCOUNT)} * RowHeight())) + FrameOf(list).cy;
    // The height decides whether there is a scroll bar, which the width must allow for.
    Resize(list, {GetWindowRect(list).width(), height});
    const int width = m_lListBoxWidth != 0 ? Saturate<int16_t>(m_lListBoxWidth) + FrameOf(list).cx
                                           : GetWindowRect(GetHwnd()).right - GetWindowRect(list).left;
    Resize(list, {width, height});
}
