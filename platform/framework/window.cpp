#include "platform/framework/window.h"

#include <stdexcept>

#include "platform/kernel/diagnostics.h"
#include "platform/kernel/scoped_value.h"

Window::~Window() {
    SubclassWindow(m_hwnd, nullptr);
    if (m_ownsWindow) DestroyWindow(m_hwnd);
}

bool Window::Create(const CREATESTRUCT& description) {
    m_ownsWindow = true;
    return static_cast<bool>(CreateWindowEx(description, this));
}

void Window::Subclass(HWND hwnd) {
    SubclassWindow(m_hwnd, nullptr);
    m_ownsWindow = false;
    m_hwnd = hwnd;
    SubclassWindow(hwnd, this);
}

void Window::Destroy() {
    DestroyWindow(m_hwnd);
}

LRESULT Window::HandleMessage(const MSG& msg) {
    const Ref<IUnknown> alive = LifetimeOwner();
    const ScopedValue current{m_current, msg};
    if (!m_hwnd) m_hwnd = msg.hwnd;  // the first message comes before CreateWindowEx returns

    LRESULT result = 0;
    CatchErrors([&] {
        try {
            result = WindowProc(msg);
        } catch (const std::logic_error& mistake) {
            StopAtMistake(mistake.what());
            throw;
        }
    });
    if (msg.message == WM_NCDESTROY && msg.hwnd == m_hwnd) m_hwnd = {};
    return result;
}

LRESULT Window::DefaultWith(WPARAM wParam) const {
    return CallWindowProc({m_current.hwnd, m_current.message, wParam, m_current.lParam});
}

LRESULT Window::WindowProc(const MSG& msg) {
    switch (msg.message) {
        case WM_CREATE: return OnCreate() ? 0 : -1;
        case WM_DESTROY: OnDestroy(); break;
        case WM_SIZE: OnSize({LOWORD(msg.lParam), HIWORD(msg.lParam)}); break;
        case WM_PAINT: OnPaint(); break;
        case WM_NCPAINT: OnNcPaint(); break;
        case WM_ERASEBKGND: return OnEraseBkgnd(HDC{msg.wParam});
        case WM_SETFOCUS: OnSetFocus(HWND{msg.wParam}); break;
        case WM_KILLFOCUS: OnKillFocus(HWND{msg.wParam}); break;
        case WM_SETCURSOR: return OnSetCursor(HWND{msg.wParam}, static_cast<int16_t>(LOWORD(msg.lParam)));
        case WM_CANCELMODE: OnCancelMode(); break;
        case WM_TIMER: OnTimer(msg.wParam); break;
        case WM_COMMAND:
            OnCommand(msg.wParam, HWND{LOWORD(msg.lParam)}, static_cast<int16_t>(HIWORD(msg.lParam)));
            break;
        case WM_KEYDOWN: OnKeyDown(msg.wParam); break;
        case WM_KEYUP: OnKeyUp(msg.wParam); break;
        case WM_SYSKEYDOWN: OnSysKeyDown(msg.wParam); break;
        case WM_SYSKEYUP: OnSysKeyUp(msg.wParam); break;
        case WM_CHAR: OnChar(msg.wParam); break;
        default:
            if (!IsMouseMessage(msg.message)) return Default();
            RouteMouseMessage(msg);
    }
    return 0;
}

void Window::RouteMouseMessage(const MSG& msg) {
    const POINT point = UnpackPoint(msg.lParam);
    switch (msg.message) {
        case WM_LBUTTONDOWN: return OnLButtonDown(msg.wParam, point);
        case WM_LBUTTONUP: return OnLButtonUp(msg.wParam, point);
        case WM_LBUTTONDBLCLK: return OnLButtonDblClk(msg.wParam, point);
        case WM_RBUTTONDOWN: return OnButtonDown(kRightButton, point);
        case WM_RBUTTONUP: return OnButtonUp(kRightButton, point);
        case WM_RBUTTONDBLCLK: return OnButtonDblClk(kRightButton, point);
        case WM_MBUTTONDOWN: return OnButtonDown(kMiddleButton, point);
        case WM_MBUTTONUP: return OnButtonUp(kMiddleButton, point);
        case WM_MBUTTONDBLCLK: return OnButtonDblClk(kMiddleButton, point);
        default: return OnMouseMove(msg.wParam, point);
    }
}
