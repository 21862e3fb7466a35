/*
 * Answers the messages that a window's own procedure leaves over, such as those for text, frame,
 * hit testing, cursor and wheel. DefWindowProc finds the window and hands the longer cases to
 * helpers. FrameWidth serves both the client area's calculation and the frame's painting, so the
 * two agree. Cursor and wheel messages climb to the parent, while printing descends through the
 * children.
 */
#include "platform/kernel/ansi.h"
#include "platform/kernel/system.h"
#include "platform/user/appearance.h"
#include "platform/user/controls/scroll_bar.h"
#include "platform/user/input.h"
#include "platform/user/internal.h"
#include "platform/user/painting.h"

namespace {

bool HasClientEdge(const WindowObject& window) {
    return (window.exStyle & WS_EX_CLIENTEDGE) && HasNewLook();
}

int FrameWidth(const WindowObject& window) {
    // The client edge replaces the plain border instead of adding to it, so a window with both
    // styles has a frame of 2, not 3.
    if (HasClientEdge(window)) return 2;
    return window.style & WS_BORDER ? 1 : 0;
}

void PaintFrame(const WindowObject& window, HDC dc) {
    if (FrameWidth(window) == 0) return;
    if (!dc) return PaintFrame(window, WindowDC{window.handle});
    const RECT frame = RECT::Of(window.rect.size());
    if (HasClientEdge(window)) {
        DrawEdge(dc, frame, EDGE_SUNKEN);
    } else {
        FrameRect(dc, frame, GetSysColor(COLOR_WINDOWFRAME));
    }
}

/// Until the end of a SavedDC, (0, 0) is the rectangle's corner and nothing outside it is drawn.
void DrawOnlyIn(HDC dc, const RECT& rect) {
    // Clipping comes first, while the rectangle still means what the caller meant; the mapping
    // then moves the origin.
    IntersectClipRect(dc, rect);
    SetMapping(dc, RECT::Of(rect.size()), rect);
}

void Print(HWND hwnd, HDC dc, LPARAM flags) {
    // A subclass prints its window from inside its own painting, and so must not be asked to paint again.
    if (flags & PRF_CLIENT) CallWindowProc({hwnd, WM_PAINT, dc.value});
    if (!(flags & PRF_CHILDREN)) return;
    for (const HWND handle : GetChildWindows(hwnd)) {
        const WindowObject* child = FindWindow(handle);
        if (!child || !child->shown()) continue;
        // Copied before any procedure runs, so that child is not read again after code that might
        // destroy the window.
        const RECT client = child->client;
        const SavedDC saved{dc};
        DrawOnlyIn(dc, child->rect);
        CallWindowProc({handle, WM_NCPAINT, dc.value});
        // This nests in the mapping above: for a child at (10, 20) whose client area starts at (2,
        // 2), drawing at (0, 0) now lands on (12, 22) of the parent.
        DrawOnlyIn(dc, client);
        SendMessage(handle, WM_PRINT, dc.value, PRF_CLIENT | PRF_CHILDREN);
    }
}

int HitTest(const WindowObject& window, POINT onScreen) {
    // The client area lies within the outer rectangle and so is tested first. What remains, scroll
    // bars in the frame included, counts as border.
    if (window.ClientOnScreen().contains(onScreen)) return HTCLIENT;
    return window.OnScreen().contains(onScreen) ? HTBORDER : HTNOWHERE;
}

bool IsVerticalScrollBar(HWND hwnd) {
    return EqualsIgnoreCase(GetClassName(hwnd), "ScrollBar") && (GetWindowStyle(hwnd) & SBS_VERT) &&
           IsWindowVisible(hwnd) && IsWindowEnabled(hwnd);
}

/// A window whose vertical scroll bar is a child window of its own scrolls by that bar.
LRESULT PassWheelOn(const WindowObject& window, const MSG& msg) {
    for (const HWND child : GetChildWindows(msg.hwnd)) {
        // The bar has to handle the wheel itself: left to DefWindowProc, the message would climb
        // back to this window and be sent down again without end.
        if (IsVerticalScrollBar(child)) return SendMessage(child, msg.message, msg.wParam, msg.lParam);
    }
    if (!(window.style & WS_CHILD)) return 0;
    return SendMessage(window.parent->handle, msg.message, msg.wParam, msg.lParam);
}

/// The parent has the first word.
bool ChooseCursor(const WindowObject& window, const MSG& msg) {
    // Each parent asks its own parent in turn, so the outermost window answers first, and a true
    // result stops the rest.
    if ((window.style & WS_CHILD) && SendMessage(window.parent->handle, msg.message, msg.wParam, msg.lParam))
        return true;
    // wParam names the window under the pointer, so an ancestor that merely passes the message on
    // does not set the arrow.
    if (HWND{msg.wParam} == msg.hwnd) SetCursor(LoadCursor(IDC_ARROW));
    return false;
}

}  // namespace

LRESULT DefWindowProc(const MSG& msg) {
    WindowObject* window = FindWindow(msg.hwnd);
    if (!window) return 0;
    switch (msg.message) {
        case WM_SETTEXT: window->text = FromLParam<const std::string_view>(msg.lParam); return 1;
        case WM_GETTEXT: FromLParam<std::string>(msg.lParam) = window->text; return 1;
        case WM_NCCALCSIZE:
            FromLParam<RECT>(msg.lParam) = FromLParam<RECT>(msg.lParam).shrunk(FrameWidth(*window));
            break;
        case WM_NCPAINT: PaintFrame(*window, HDC{msg.wParam}); break;
        case WM_PRINT: Print(msg.hwnd, HDC{msg.wParam}, msg.lParam); break;
        case WM_NCHITTEST: return HitTest(*window, UnpackPoint(msg.lParam));
        case WM_SETCURSOR: return ChooseCursor(*window, msg);
        case WM_MOUSEWHEEL: return PassWheelOn(*window, msg);
        case WM_PAINT: static_cast<void>(PaintDC{msg}); break;
        case WM_ERASEBKGND:
            // Only the desktop is filled here; other windows get no background from the default.
            if (window == &Desktop()) FillRect(HDC{msg.wParam}, window->client, GetSysColor(COLOR_BACKGROUND));
            break;
        case WM_CANCELMODE:
            if (GetCapture() == msg.hwnd) ReleaseCapture();
            break;
        default: break;
    }
    return 0;
}
