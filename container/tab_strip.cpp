/*
 * Draws a row of tabs and turns clicks and arrow keys into calls of the callback. It does not move
 * the mark itself: the owner decides whether to change and then calls SetCurrent, so a refused
 * change leaves the strip as it was. Painting and hit testing share TabRect, so what is clicked
 * matches what is drawn.
 */
#include "container/tab_strip.h"

#include "platform/gdi/text.h"
#include "platform/user/appearance.h"
#include "platform/user/dialog_codes.h"
#include "platform/user/dialog_keys.h"
#include "platform/user/input.h"
#include "platform/user/painting.h"

namespace {

constexpr int kTextMargin = 8;
/// Of a raised edge.
constexpr int kEdgeWidth = 2;

}  // namespace

TabStrip::TabStrip(std::vector<std::string> captions, std::function<void(size_t)> choose)
    : m_captions(std::move(captions)), m_choose(std::move(choose)) {}

TabStrip::~TabStrip() {
    DestroyWindow(m_hwnd);
}

void TabStrip::Create(HWND parent, POINT at, int panelWidth) {
    m_hwnd = CreateWindowEx({.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP,
                             .rect = RECT::At(at, {panelWidth, kHeight}),
                             .parent = parent},
                            this);
}

void TabStrip::SetCurrent(size_t index) {
    m_current = index;
    InvalidateRect(m_hwnd);
}

LRESULT TabStrip::HandleMessage(const MSG& msg) {
    switch (msg.message) {
        // Without this code the dialog would use the arrow keys to move between its controls.
        case WM_GETDLGCODE: return DLGC_WANTARROWS;
        case WM_PAINT: Paint(PaintDC{msg}); break;
        case WM_SETFOCUS:
        // The focus rectangle appears or goes with the focus, so the strip is painted again.
        case WM_KILLFOCUS: InvalidateRect(m_hwnd); break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: OnButtonDown(UnpackPoint(msg.lParam)); break;
        case WM_KEYDOWN: OnKeyDown(msg.wParam); break;
        default: return DefWindowProc(msg);
    }
    return 0;
}

RECT TabStrip::TabRect(size_t index) const {
    // Starts as an empty box, and each pass begins where the last tab ended. Captions 30 and 40
    // pixels wide give tabs 46 and 56 wide, side by side.
    RECT tab{0, kRaise, kRaise, kHeight - kEdgeWidth};
    for (size_t i = 0; i <= index; ++i) {
        tab.left = tab.right;
        tab.right += GetTextExtent(GetStockObject(ANSI_VAR_FONT), m_captions[i]).cx + 2 * kTextMargin;
    }
    return tab;
}

void TabStrip::OnButtonDown(POINT point) const {
    for (size_t i = 0; i < m_captions.size(); ++i) {
        if (TabRect(i).contains(point)) return m_choose(i);
    }
}

void TabStrip::OnKeyDown(int key) const {
    if (key == VK_LEFT && m_current > 0) m_choose(m_current - 1);
    // Written as a sum because size() - 1 would wrap round for an empty strip.
    if (key == VK_RIGHT && m_current + 1 < m_captions.size()) m_choose(m_current + 1);
}

void TabStrip::Paint(HDC dc) const {
    const RECT client = GetClientRect(m_hwnd);
    const Selected font{dc, GetStockObject(ANSI_VAR_FONT)};
    SetBkMode(dc, TRANSPARENT);
    FillRect(dc, client, GetSysColor(COLOR_BTNFACE));
    // The box is deliberately taller than the strip, so only the panel's top and side edges show
    // here.
    DrawEdge(dc, {0, kHeight - kEdgeWidth, client.right, 2 * kHeight}, EDGE_RAISED);
    for (size_t i = 0; i < m_captions.size(); ++i) {
        if (i != m_current) PaintTab(dc, i);
    }
    // Painted last, since the current tab is larger and has to cover the edges of its neighbours.
    PaintTab(dc, m_current);
}

/// A tab is a raised box whose bottom is cut off. The current one reaches through the panel's edge.
void TabStrip::PaintTab(HDC dc, size_t index) const {
    const RECT tab = TabRect(index).grown(index == m_current ? kRaise : 0);
    const SavedDC saved{dc};
    IntersectClipRect(dc, tab);
    // The box reaches one edge width below the clip region, which cuts off its bottom line.
    FillRect(dc, DrawEdge(dc, {tab.left, tab.top, tab.right, tab.bottom + kEdgeWidth}, EDGE_RAISED),
             GetSysColor(COLOR_BTNFACE));
    // The height is that of the tab before it is grown, so the current caption rises with its tab
    // by kRaise.
    const RECT face = RECT::At(tab.origin() + POINT{0, 1}, {tab.width(), TabRect(index).height()});
    DrawText(dc, m_captions[index], face, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
    if (index == m_current && GetFocus() == m_hwnd) DrawFocusRect(dc, face.grown(-2 * kEdgeWidth, -kEdgeWidth));
}
