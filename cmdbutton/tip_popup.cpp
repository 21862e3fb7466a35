#include "cmdbutton/tip_popup.h"

#include "platform/gdi/text.h"
#include "platform/user/appearance.h"
#include "platform/user/painting.h"

namespace {

constexpr int kFontPoints = 8;
constexpr int kPointsPerInch = 72;
constexpr int kTopMargin = 1;
constexpr size_t kLongestText = 255;
constexpr COLORREF kBackground = RGB(255, 255, 128);

POINT PositionFor(SIZE size, POINT cursor) {
    const POINT wanted{cursor.x - size.cx / 2, cursor.y + GetSystemMetrics(SM_CYMENU) * 5 / 4};
    const POINT farthest{GetSystemMetrics(SM_CXSCREEN) - size.cx, GetSystemMetrics(SM_CYSCREEN) - size.cy};
    return {wanted.x > farthest.x ? farthest.x : std::max(wanted.x, 0), std::min(wanted.y, farthest.y)};
}

}  // namespace

CMXTipPopupWnd::CMXTipPopupWnd()
    : m_font({.lfHeight = -MulDiv(kFontPoints, kPixelsPerInch, kPointsPerInch), .lfFaceName = "MS Sans Serif"}) {}

void CMXTipPopupWnd::Create(HWND owner, std::string_view text, POINT cursor) {
    const SIZE size =
        RECT::Of(GetTextExtent(m_font.handle(), text))
            .grown(2 * GetSystemMetrics(SM_CXBORDER) + SpaceWidth(), 2 * GetSystemMetrics(SM_CYBORDER) + kTopMargin)
            .size();
    Window::Create({.text = text,
                    .style = WS_POPUP | WS_BORDER,
                    .rect = RECT::At(PositionFor(size, cursor), size),
                    .parent = owner});
    ShowWindow(GetHwnd(), true);
}

void CMXTipPopupWnd::OnPaint() {
    const PaintDC dc{CurrentMessage()};
    const Selected keep{dc, m_font};
    FillRect(dc, GetClientRect(GetHwnd()), kBackground);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kBlack);
    TextOut(dc, {SpaceWidth(), kTopMargin}, GetWindowText(GetHwnd()).substr(0, kLongestText));
}

int CMXTipPopupWnd::SpaceWidth() const {
    return GetTextExtent(m_font.handle(), " ").cx;
}
