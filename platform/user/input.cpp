#include "platform/user/input.h"

#include <bitset>

#include "platform/kernel/system.h"
#include "platform/user/internal.h"

namespace {

HWND g_focus;
/// False between the change of focus and the WM_SETFOCUS that tells of it.
bool g_focusAnnounced = false;
HWND g_active;
HWND g_capture;
std::bitset<256> g_keysDown;
POINT g_cursorPosition{kScreenSize.cx - 1, kScreenSize.cy - 1};
HCURSOR g_cursor{IDC_ARROW};

bool CanTakeFocus(const WindowObject* window) {
    if (!window) return false;
    for (; window; window = window->parent) {
        if (window->dying || (window->style & WS_DISABLED)) return false;
    }
    return true;
}

HWND RootOf(HWND hwnd) {
    while (GetWindowStyle(hwnd) & WS_CHILD) hwnd = GetParent(hwnd);
    return hwnd;
}

}  // namespace

HWND GetFocus() {
    return g_focus;
}

void SetFocus(HWND hwnd) {
    if (hwnd == g_focus || (hwnd && !CanTakeFocus(FindWindow(hwnd)))) return;
    if (hwnd) SetActiveWindow(RootOf(hwnd));
    const HWND previous = std::exchange(g_focus, hwnd);
    if (std::exchange(g_focusAnnounced, false)) SendMessage(previous, WM_KILLFOCUS, hwnd.value);
    if (g_focus != hwnd || g_focusAnnounced || !hwnd) return;
    g_focusAnnounced = true;
    SendMessage(hwnd, WM_SETFOCUS, previous.value);
}

HWND GetActiveWindow() {
    return g_active;
}

void SetActiveWindow(HWND hwnd) {
    if (hwnd == g_active) return;
    SendMessage(std::exchange(g_active, hwnd), WM_ACTIVATE, WA_INACTIVE);
    SendMessage(hwnd, WM_ACTIVATE, WA_ACTIVE);
}

HWND GetCapture() {
    return IsWindow(g_capture) ? g_capture : HWND{};
}

void SetCapture(HWND hwnd) {
    if (IsWindow(hwnd)) g_capture = hwnd;
}

void ReleaseCapture() {
    g_capture = {};
}

void WithdrawInput(HWND hwnd) {
    if (IsSelfOrChild(hwnd, g_capture)) ReleaseCapture();
    if (IsSelfOrChild(hwnd, g_focus)) SetFocus({});
    if (hwnd == g_active) SetActiveWindow(RootOf(GetParent(hwnd)));
}

bool IsKeyDown(int virtualKey) {
    return g_keysDown[static_cast<uint8_t>(virtualKey)];
}

void SetKeyState(int virtualKey, bool down) {
    g_keysDown[static_cast<uint8_t>(virtualKey)] = down;
}

POINT GetCursorPos() {
    return g_cursorPosition;
}

void SetCursorPos(POINT onScreen) {
    g_cursorPosition = onScreen;
}

HCURSOR LoadCursor(SystemCursor shape) {
    return shape == IDC_NO && !HasNewLook() ? HCURSOR{} : HCURSOR{shape};
}

void SetCursor(HCURSOR cursor) {
    g_cursor = cursor;
}

HCURSOR GetCursor() {
    return g_cursor;
}
