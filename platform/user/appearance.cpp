/*
 * Answers questions about system colours and sizes from fixed values, and draws the bevels made of
 * those colours. Colours come from a table indexed by the COLOR_ constants, while the scroll bar
 * sizes also depend on HasNewLook. DrawEdge stacks two DrawBevel rings, the second drawn inside
 * the rectangle that the first returned.
 */
#include "platform/user/appearance.h"

#include <array>

#include "platform/kernel/system.h"

namespace {

constexpr COLORREF kNavy = RGB(0, 0, 128);

// The position in this list is the index, so an entry moved or left out shifts the constants after
// it onto wrong colours: COLOR_HIGHLIGHT, 13, is the fourteenth entry.
constexpr std::array<COLORREF, kSystemColorCount> kSystemColors{
    kLightGray,          // scroll bar
    RGB(0, 128, 128),    // desktop
    kNavy,               // active caption
    kGray,               // inactive caption
    kLightGray,          // menu
    kWhite,              // window
    kBlack,              // window frame
    kBlack,              // menu text
    kBlack,              // window text
    kWhite,              // caption text
    kLightGray,          // active border
    kLightGray,          // inactive border
    kGray,               // application workspace
    kNavy,               // highlight
    kWhite,              // highlighted text
    kLightGray,          // button face
    kGray,               // button shadow
    kGray,               // gray text
    kBlack,              // button text
    kLightGray,          // inactive caption text
    kWhite,              // button highlight
    kBlack,              // dark shadow
    RGB(223, 223, 223),  // light
    kBlack,              // tip text
    RGB(255, 255, 225),  // tip background
};

}  // namespace

COLORREF GetSysColor(int index) {
    return index >= 0 && index < kSystemColorCount ? kSystemColors[index] : kBlack;
}

int GetSystemMetrics(SystemMetric metric) {
    switch (metric) {
        case SM_CXSCREEN: return kScreenSize.cx;
        case SM_CYSCREEN: return kScreenSize.cy;
        case SM_CXVSCROLL:
        case SM_CYHSCROLL: return HasNewLook() ? 16 : 17;
        case SM_CXBORDER:
        case SM_CYBORDER: return 1;
        case SM_CYICON: return 32;
        case SM_CYMENU: return 18;
    }
    return 0;
}

// The top and left lines stop one pixel short and the other two run the full length: in a 10 by 10
// rectangle at the origin the top line covers x 0 to 8 and the right line x 9. An empty rectangle
// comes back unchanged, with nothing drawn.
RECT DrawBevel(HDC dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight) {
    if (rect.empty()) return rect;
    FillRect(dc, {rect.left, rect.top, rect.right - 1, rect.top + 1}, topLeft);
    FillRect(dc, {rect.left, rect.top, rect.left + 1, rect.bottom - 1}, topLeft);
    FillRect(dc, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
    FillRect(dc, {rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
    return rect.shrunk(1);
}

RECT DrawEdge(HDC dc, const RECT& rect, Edge edge) {
    const auto ring = [dc](const RECT& around, int topLeft, int bottomRight) {
        return DrawBevel(dc, around, GetSysColor(topLeft), GetSysColor(bottomRight));
    };
    // The nested call runs first and draws the outer ring; a 20 by 10 rectangle leaves 16 by 6.
    if (edge == EDGE_RAISED)
        return ring(ring(rect, COLOR_3DLIGHT, COLOR_WINDOWFRAME), COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
    return ring(ring(rect, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT), COLOR_WINDOWFRAME, COLOR_3DLIGHT);
}
