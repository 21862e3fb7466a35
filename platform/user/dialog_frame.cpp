#include "platform/user/dialog_frame.h"

#include "platform/gdi/text.h"
#include "platform/kernel/system.h"
#include "platform/user/appearance.h"
#include "platform/user/dialog_keys.h"
#include "platform/user/input.h"
#include "platform/user/painting.h"

namespace {

constexpr int kTitleHeight = 18;

// clang-format off
constexpr std::string_view kCloseCross[]{
    "##    ##",
    " ##  ## ",
    "  ####  ",
    "   ##   ",
    "  ####  ",
    " ##  ## ",
    "##    ##",
};
// clang-format on

int BorderWidth() {
    return HasNewLook() ? 3 : 5;
}

RECT ClientArea(const RECT& window) {
    RECT client = window.shrunk(BorderWidth());
    client.top += kTitleHeight + 1;
    return client;
}

RECT TitleBar(const RECT& window) {
    const RECT inside = window.shrunk(BorderWidth());
    return RECT::At(inside.origin(), {inside.width(), kTitleHeight});
}

RECT CloseBox(const RECT& window) {
    const RECT bar = TitleBar(window);
    if (HasNewLook()) return RECT{bar.right - kTitleHeight - 2, bar.top, bar.right, bar.bottom}.shrunk(2);
    return RECT::At(bar.origin(), {kTitleHeight, kTitleHeight});
}

void PaintClassicBorder(HDC dc, const RECT& window) {
    FillRect(dc, window, GetSysColor(COLOR_ACTIVECAPTION));
    FrameRect(dc, window, GetSysColor(COLOR_WINDOWFRAME));
    FrameRect(dc, TitleBar(window).grown(1), GetSysColor(COLOR_WINDOW));

    const RECT box = CloseBox(window);
    const RECT slot = RECT::At(box.origin() + POINT{2, 7}, {13, 3});
    FillRect(dc, box, GetSysColor(COLOR_BTNFACE));
    FillRect(dc, slot.moved({1, 1}), GetSysColor(COLOR_BTNSHADOW));
    FillRect(dc, slot, GetSysColor(COLOR_WINDOW));
    FrameRect(dc, slot, GetSysColor(COLOR_WINDOWFRAME));
}

void PaintNewBorder(HDC dc, const RECT& window) {
    FillRect(dc, DrawEdge(dc, window, EDGE_RAISED), GetSysColor(COLOR_BTNFACE));
    FillRect(dc, TitleBar(window), GetSysColor(COLOR_ACTIVECAPTION));

    const RECT face = DrawEdge(dc, CloseBox(window), EDGE_RAISED);
    const Image cross = ImageFromArtwork(kCloseCross);
    FillRect(dc, face, GetSysColor(COLOR_BTNFACE));
    DrawIcon(dc, RECT::At(face.origin() + POINT{2, 1}, cross.size()), Icon{cross});
}

void PaintTitle(HDC dc, const RECT& window, std::string_view title) {
    const Font font{{.lfHeight = HasNewLook() ? -11 : -13, .lfWeight = FW_BOLD}};
    const Selected selected{dc, font};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_CAPTIONTEXT));
    RECT room = TitleBar(window).grown(-2, 0);
    if (HasNewLook()) {
        room.right = CloseBox(window).left;
    } else {
        room.left = CloseBox(window).right;
    }
    DrawText(dc, title, room, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (HasNewLook() ? DT_LEFT : DT_CENTER));
}

/// Each side is painted by itself, so that the client area stays as it is.
void Paint(HWND hwnd) {
    const WindowDC dc{hwnd};
    const RECT window = RECT::Of(GetWindowRect(hwnd).size());
    Region frame{window};
    frame.Subtract(ClientArea(window));
    for (const RECT& side : frame.rects()) {
        const SavedDC saved{dc};
        IntersectClipRect(dc, side);
        (HasNewLook() ? PaintNewBorder : PaintClassicBorder)(dc, window);
        PaintTitle(dc, window, GetWindowText(hwnd));
    }
}

}  // namespace

SIZE DialogFrame::OuterSize(SIZE client) {
    const RECT shortfall = ClientArea({});
    return {client.cx - shortfall.width(), client.cy - shortfall.height()};
}

std::optional<LRESULT> DialogFrame::HandleMessage(const MSG& msg) {
    const bool dragging = GetCapture() == msg.hwnd;
    switch (msg.message) {
        case WM_NCCALCSIZE: FromLParam<RECT>(msg.lParam) = ClientArea(FromLParam<RECT>(msg.lParam)); break;
        case WM_NCPAINT: Paint(msg.hwnd); break;
        case WM_NCLBUTTONDOWN: OnButtonDown(msg.hwnd, UnpackPoint(msg.lParam)); break;
        case WM_MOUSEMOVE:
            if (dragging) SetWindowPos(msg.hwnd, RECT::At(GetCursorPos() - m_grip, {}), SWP_NOSIZE);
            break;
        case WM_LBUTTONUP:
            if (dragging) ReleaseCapture();
            break;
        default: return std::nullopt;
    }
    return 0;
}

void DialogFrame::OnButtonDown(HWND hwnd, POINT onScreen) {
    const RECT window = GetWindowRect(hwnd);
    if (CloseBox(window).contains(onScreen)) {
        SendMessage(hwnd, WM_COMMAND, IDCANCEL);
    } else if (TitleBar(window).contains(onScreen)) {
        m_grip = onScreen - window.origin();
        SetCapture(hwnd);
    }
}
