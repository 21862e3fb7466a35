#pragma once

#include "platform/gdi/geometry.h"
#include "platform/kernel/types.h"

using HWND = Handle<struct WindowObject>;
using WPARAM = uint16_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;

struct MSG {
    HWND hwnd;
    unsigned message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

/// Records travel in `lParam` by address.
template <class T>
LPARAM ToLParam(T& record) {
    return reinterpret_cast<LPARAM>(&record);
}

template <class T>
T& FromLParam(LPARAM lParam) {
    return *reinterpret_cast<T*>(lParam);  // NOLINT(performance-no-int-to-ptr)
}

/// Points travel as two signed words.
constexpr LPARAM PackPoint(POINT point) {
    return MAKELONG(Saturate<int16_t>(point.x), Saturate<int16_t>(point.y));
}
constexpr POINT UnpackPoint(LPARAM lParam) {
    return {static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
}

// In the comments, w is wParam and l is lParam; (a, b) are the low and the high word.
constexpr unsigned WM_CREATE = 0x0001;  // answering -1 fails the creation
constexpr unsigned WM_DESTROY = 0x0002;
constexpr unsigned WM_SIZE = 0x0005;        // l: the client's (width, height)
constexpr unsigned WM_ACTIVATE = 0x0006;    // w: WA_INACTIVE or WA_ACTIVE
constexpr unsigned WM_SETFOCUS = 0x0007;    // w: the window that had it
constexpr unsigned WM_KILLFOCUS = 0x0008;   // w: the window that gets it
constexpr unsigned WM_ENABLE = 0x000A;      // w: whether enabled
constexpr unsigned WM_SETREDRAW = 0x000B;   // w: whether to draw
constexpr unsigned WM_SETTEXT = 0x000C;     // l: const std::string_view
constexpr unsigned WM_GETTEXT = 0x000D;     // l: std::string to fill
constexpr unsigned WM_PAINT = 0x000F;       // w: a context to draw into instead of the window, or 0
constexpr unsigned WM_ERASEBKGND = 0x0014;  // w: the context
constexpr unsigned WM_SYSCOLORCHANGE = 0x0015;
constexpr unsigned WM_SHOWWINDOW = 0x0018;  // w: whether shown
constexpr unsigned WM_CTLCOLOR = 0x0019;    // w: the context, l: (child, kind); answers a brush
constexpr unsigned WM_CANCELMODE = 0x001F;
constexpr unsigned WM_SETCURSOR = 0x0020;  // w: the window under the cursor, l: (hit code, mouse message)
constexpr unsigned WM_DRAWITEM = 0x002B;
constexpr unsigned WM_MEASUREITEM = 0x002C;
constexpr unsigned WM_SETFONT = 0x0030;  // w: the font, l: whether to redraw
constexpr unsigned WM_GETFONT = 0x0031;
constexpr unsigned WM_WINDOWPOSCHANGING = 0x0046;  // l: the RECT that the window is about to take; may be changed
constexpr unsigned WM_NCDESTROY = 0x0082;          // the last message that a window gets
constexpr unsigned WM_NCCALCSIZE = 0x0083;         // l: the window's RECT, to be shrunk to the client area
constexpr unsigned WM_NCHITTEST = 0x0084;          // l: a screen point; answers a hit code
constexpr unsigned WM_NCPAINT = 0x0085;            // w: as for WM_PAINT
constexpr unsigned WM_NCLBUTTONDOWN = 0x00A1;      // w: the hit code, l: a screen point
constexpr unsigned WM_KEYDOWN = 0x0100;            // w: the virtual key, l: (repeat count, flags)
constexpr unsigned WM_KEYUP = 0x0101;
constexpr unsigned WM_CHAR = 0x0102;
constexpr unsigned WM_SYSKEYDOWN = 0x0104;
constexpr unsigned WM_SYSKEYUP = 0x0105;
constexpr unsigned WM_SYSCHAR = 0x0106;
constexpr unsigned WM_COMMAND = 0x0111;  // w: the item, l: (its window, notification code)
constexpr unsigned WM_TIMER = 0x0113;    // w: the timer
constexpr unsigned WM_HSCROLL = 0x0114;  // w: the scroll code, l: (thumb position, the bar's window)
constexpr unsigned WM_VSCROLL = 0x0115;
constexpr unsigned WM_MOUSEMOVE = 0x0200;  // w: MK_ flags, l: a client point
constexpr unsigned WM_LBUTTONDOWN = 0x0201;
constexpr unsigned WM_LBUTTONUP = 0x0202;
constexpr unsigned WM_LBUTTONDBLCLK = 0x0203;
constexpr unsigned WM_RBUTTONDOWN = 0x0204;
constexpr unsigned WM_RBUTTONUP = 0x0205;
constexpr unsigned WM_RBUTTONDBLCLK = 0x0206;
constexpr unsigned WM_MBUTTONDOWN = 0x0207;
constexpr unsigned WM_MBUTTONUP = 0x0208;
constexpr unsigned WM_MBUTTONDBLCLK = 0x0209;
/// w: the turn, signed, in kWheelDelta a notch, positive away from the person; l: a screen point. The window under
/// the pointer gets it; one without a vertical scroll bar passes it to its parent.
constexpr unsigned WM_MOUSEWHEEL = 0x020A;
constexpr unsigned WM_PARENTNOTIFY = 0x0210;  // w: WM_CREATE or WM_DESTROY, l: (child, its identifier)
constexpr unsigned WM_PRINT = 0x0317;         // w: the context to draw into, l: PRF_ flags
constexpr unsigned WM_USER = 0x0400;

constexpr bool IsKeyMessage(unsigned message) {
    return message >= WM_KEYDOWN && message <= WM_SYSCHAR;
}
constexpr bool IsMouseMessage(unsigned message) {
    return message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK;
}

constexpr WPARAM WA_INACTIVE = 0;
constexpr WPARAM WA_ACTIVE = 1;

constexpr LPARAM PRF_CLIENT = 0x04;
/// The visible children, with their frames.
constexpr LPARAM PRF_CHILDREN = 0x10;

// Hit codes.
constexpr int HTTRANSPARENT = -1;
constexpr int HTNOWHERE = 0;
constexpr int HTCLIENT = 1;
constexpr int HTBORDER = 18;

constexpr unsigned MK_LBUTTON = 0x01;
constexpr unsigned MK_RBUTTON = 0x02;
constexpr unsigned MK_SHIFT = 0x04;
constexpr unsigned MK_CONTROL = 0x08;
constexpr unsigned MK_MBUTTON = 0x10;

/// One notch of a mouse wheel, which scrolls three lines.
constexpr int kWheelDelta = 120;
constexpr int kWheelLines = 3;

/// What a WM_MOUSEWHEEL scrolls, in lines, positive ones up.
constexpr int WheelLines(WPARAM wParam) {
    return static_cast<int16_t>(wParam) * kWheelLines / kWheelDelta;
}

// What an edit field tells its parent through WM_COMMAND.
constexpr uint16_t EN_SETFOCUS = 0x0100;
constexpr uint16_t EN_KILLFOCUS = 0x0200;
constexpr uint16_t EN_CHANGE = 0x0300;
constexpr uint16_t EN_UPDATE = 0x0400;
constexpr uint16_t EN_MAXTEXT = 0x0501;

// Virtual keys. Those of letters and digits are their upper-case characters.
constexpr int VK_LBUTTON = 0x01;
constexpr int VK_RBUTTON = 0x02;
constexpr int VK_MBUTTON = 0x04;
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_PRIOR = 0x21;
constexpr int VK_NEXT = 0x22;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_INSERT = 0x2D;
constexpr int VK_DELETE = 0x2E;
constexpr int VK_F4 = 0x73;
